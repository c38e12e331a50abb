#pragma once

#include "devices/scalereader.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

// The weight box of a screen that weighs on the counter's scale (the booking screens'
// parcels, the manifest screens' scale weight): while the screen's `typed` rule says so
// (a booking's document) the weight is typed, else it comes from the scale only. The
// block owns the scale reader and its life with the screen: set up and opened at load,
// closed when the screen is deactivated or closed, opened again when it is activated; a
// reading is requested when the box of a weighed consignment gets the focus and at every
// tick of the screen's clock while it keeps it, and a reading that ends after the box
// lost the focus is dropped, so the weight shown is the weight charged.
namespace devices {

// What the reading rule of these screens and their wait are.
inline constexpr int kScaleWaitMs = 500;

// " Use Comport - n": the port of that number cannot be opened.
QString comPortMessage(int port);

class ScaleWeight : public QObject {
    Q_OBJECT
public:
    // The weight box of the form, which owns the block; `typed` tells whether the box
    // takes a typed weight now (no reading then); none: always weighed.
    ScaleWeight(QLineEdit *weight, std::function<bool()> typed, QWidget *form);
    ~ScaleWeight() override;

    enum class SetUp { Open, BadSettings, NoPort };
    // The load's port set-up: settings text ("9600,n,8,1"), COM port number, the device
    // aliases of port numbers and the system's serial ports (the n-th when no alias).
    SetUp setUp(const QString &settings, int port, const QMap<QString, QString> &aliases,
                const QStringList &systemPorts);
    // The same with the system's serial ports listed only when no alias names the port
    // (scalePortDevice).
    SetUp setUp(const QString &settings, int port, const QMap<QString, QString> &aliases);
    // The same from the session and the branch settings file.
    SetUp setUpFromSession();
    int port() const { return m_port; }
    // The wait and the reply rule of the readings (before the set-up; by default the
    // weigh screens' own: 0.5 s, after the first CR).
    void setReadingRule(int waitMs, devices::ScaleRule rule);
    // A weighed consignment's weight may also be typed (the branch has a scale exception).
    void setTypedParcels(bool typed) { m_typedParcels = typed; }
    // After the box's first focus, each tick keeps writing the reading into it wherever
    // the focus is, until the screen closes (one reading at a time).
    void setFollowing(bool following) { m_following = following; }
    // A tick's reading goes into the box as the scale gave it (the focus's and readAgain()'s
    // readings show kilograms with three decimals).
    void setRawTicks(bool raw) { m_rawTicks = raw; }
    // While the reading of the box's focus runs the box shows "0.000": an Enter before the
    // scale has answered is refused as no weight, never taken as the text the box held
    // before (the entry's default, an earlier reading).
    void setNoWeightUntilRead(bool on) { m_noWeightUntilRead = on; }
    // One more reading into the box now, shown with three decimals (Enter on a zero weight);
    // a reading already running serves it.
    void readAgain();
    // The box shows `text` and the weight is 0 again; a reading still running is dropped.
    // While the box has the focus the polling goes on.
    void resetWeight(const QString &text);

    // The screen became the active window: the port closed by a deactivation is opened
    // again; false when it cannot be (the screen says comPortMessage() and stays).
    bool activate();
    // Another window became the active one (the screen's own message boxes do not count).
    void deactivate();
    // Exit: the port is closed and stays closed.
    void close();
    bool isOpen() const;

    // The screen's clock tick: while the box polls, one reading (none while one runs).
    void tick();
    // True when the key is a character the box does not take (a weighed consignment).
    bool dropsKey(const QKeyEvent *e) const;
    // The box takes a typed weight now (the screen's rule).
    bool typedNow() const { return m_typed && m_typed(); }
    // The largest typed weight (a booking's document limit); 0: none set.
    void setTypedLimit(double limit) { gdblDocWeightLimit = limit; }
    // Load, New and reset: no limit until a mode or type is confirmed.
    void resetLimit() { gdblDocWeightLimit = 0; }

    devices::ScaleReader *reader() const { return m_reader; }

    double gdblDocWeightLimit = 0;  // the largest typed weight, kilograms
    double mdblScaleWeight = 0;     // the reading taken when the box last got the focus
    int mintScalePoll = 0;          // 1 while the box polls the scale

signals:
    // A reading was written into the box.
    void weightShown(double weight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SetUp setUpOn(const QString &settings, int port, const std::function<QString()> &device);
    void gotFocus();
    void lostFocus();
    void readingReady(const QString &reading);
    bool ownModal() const;

    QLineEdit *m_box;
    std::function<bool()> m_typed;
    QWidget *m_form;
    devices::ScaleReader *m_reader;
    int m_port = 0;
    bool m_configured = false;  // the set-up succeeded
    bool m_closedByDeactivation = false;
    bool m_firstReading = false;  // the reading of the focus, before the polling starts
    bool m_typedParcels = false;
    bool m_following = false;
    bool m_rawTicks = false;
    bool m_noWeightUntilRead = false;
    bool m_tickReading = false;  // the reading running is a tick's
    int m_waitMs = kScaleWaitMs;
    devices::ScaleRule m_rule = devices::ScaleRule::AfterCarriageReturn;
};

}  // namespace devices
