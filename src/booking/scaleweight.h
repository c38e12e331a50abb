#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

#include "devices/scalereader.h"

// The weight block of the booking screens that weigh parcels on the counter's scale:
// a document's weight is typed (up to the document limit), a parcel's weight comes from
// the scale only. The block owns the scale reader and its life with the screen: set up
// and opened at load, closed when the screen is deactivated or closed, opened again when
// it is activated; a reading is requested when the weight box of a parcel gets the focus
// and at every tick of the screen's clock while it keeps it, and a reading that ends
// after the box lost the focus is dropped, so the weight shown is the weight charged.
namespace booking {

// The largest weight of a document for the region chosen: 0.25 kg when the region reads
// "NORTH" (trimmed, in upper case), else 0.5 kg.
double docWeightLimit(const QString &region);

// Enter in the weight box.
struct WeightEntry {
    enum class Verdict {
        Empty,         // nothing typed or read: nothing happens
        NotPositive,   // "Weight Should be greater than Zero."
        OverDocLimit,  // a document above the limit: "Select the correct Document Type"
        Accepted,
    } verdict = Verdict::Empty;
    QString text;       // Accepted: the box's new text ("2.000", ".75" -> "0.750")
    double weight = 0;  // Accepted: the weight charged
};
WeightEntry checkWeightEntry(const QString &text, bool document, double docLimit);

// Whether the weight box is locked for typing once the contents' value is taken (the
// scale's reading alone fills it): a document of a "Paid" "Normal" or of an "Orvane"
// booking is typed; every other consignment is weighed, unless the branch has a scale
// exception. Types and mode are compared trimmed.
bool weightLockedAfterContents(const QString &bookingType, const QString &mode, const QString &docType,
                               bool scaleException);

// What the reading rule of these screens and their wait are.
inline constexpr int kScaleWaitMs = 500;

// " Use Comport - n": the port of that number cannot be opened.
QString comPortMessage(int port);

class ScaleWeight : public QObject {
    Q_OBJECT
public:
    // The weight box and the document type box of the screen; the form owns the block.
    ScaleWeight(QLineEdit *weight, QComboBox *type, QWidget *form);
    ~ScaleWeight() override;

    enum class SetUp { Open, BadSettings, NoPort };
    // The load's port set-up: settings text ("9600,n,8,1"), COM port number, the device
    // aliases of port numbers and the system's serial ports (the n-th when no alias).
    SetUp setUp(const QString &settings, int port, const QMap<QString, QString> &aliases,
                const QStringList &systemPorts);
    // The same from the session and the branch settings file.
    SetUp setUpFromSession();
    int port() const { return m_port; }
    // The wait and the reply rule of the readings (before the set-up; by default the
    // weigh screens' own: 0.5 s, after the first CR).
    void setReadingRule(int waitMs, devices::ScaleRule rule);
    // A parcel's weight may also be typed (the branch has a scale exception).
    void setTypedParcels(bool typed) { m_typedParcels = typed; }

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
    // True when the key is a character the box does not take (a parcel's weight).
    bool dropsKey(const QKeyEvent *e) const;
    bool document() const;
    // Enter in the mode or type box: the document limit of the region chosen.
    void setLimitFor(const QString &region) { gdblDocWeightLimit = docWeightLimit(region); }
    // Load, New and reset: no document limit until a mode or type is confirmed.
    void resetLimit() { gdblDocWeightLimit = 0; }

    devices::ScaleReader *reader() const { return m_reader; }

    double gdblDocWeightLimit = 0;  // the largest weight of a document, kilograms
    double mdblScaleWeight = 0;     // the reading taken when the box last got the focus
    int mintScalePoll = 0;          // 1 while the box polls the scale

signals:
    // A reading was written into the box.
    void weightShown(double weight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void gotFocus();
    void lostFocus();
    void readingReady(const QString &reading);
    bool ownModal() const;

    QLineEdit *m_box;
    QComboBox *m_type;
    QWidget *m_form;
    devices::ScaleReader *m_reader;
    int m_port = 0;
    bool m_configured = false;  // the set-up succeeded
    bool m_closedByDeactivation = false;
    bool m_firstReading = false;  // the reading of the focus, before the polling starts
    bool m_typedParcels = false;
    int m_waitMs = kScaleWaitMs;
    devices::ScaleRule m_rule = devices::ScaleRule::AfterCarriageReturn;
};

}  // namespace booking
