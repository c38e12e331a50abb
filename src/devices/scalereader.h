#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <optional>

class QTimer;

// The serial weighing scale of the counter. One reader per scale screen; the
// screen owns it and calls request() when its weight box wants a reading.
//
// A reading: empty the port's buffers, send DC1, wait, take everything that
// came back and cut the weight text out of it by the reply rule. The wait ends
// by a timer: the screen's events go on meanwhile, and nothing nests an event
// loop. The result arrives by readingReady(); the screen turns the text into
// kilograms with readingWeight().
namespace devices {

// How the weight text is cut out of a reply. Replies shorter than 4
// characters give the empty text under every rule.
enum class ScaleRule {
    None,                 // unknown scale: always empty
    FirstSeven,           // SCALE_TYPE 1: the first 7 characters
    FromPlus,             // SCALE_TYPE 2: 7 characters from the first "+" (empty without one)
    AfterCarriageReturn,  // p = position of the first CR (0 if none): p + 6 characters after it
    SevenAfterReturn,     // the 7 characters after the first CR; the first 7 when none came
    SixHundredths,        // the scale sends unasked: nothing is requested nor cleared; the first 6
                          // characters received are hundredths of a kilogram ("0.000"); "0" when none
};

// The rule the branch settings key SCALE_TYPE names: 1 or 2 by its numeric
// value, any other value (or no number) gives None.
ScaleRule scaleRuleForType(const QString &scaleType);

// The reading a reply gives under a rule (SixHundredths: any length counts).
QString cutScaleReply(const QByteArray &reply, ScaleRule rule);

// The weight in kilograms of a reading: its leading number after a plus sign, blanks,
// tabs and line feeds passed over wherever they stand, 0 when there is none.
double readingWeight(const QString &reading);

// The port settings text "speed,parity,data bits,stop bits", e.g. "9600,n,8,1".
struct ScalePortSettings {
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};
// Nothing when the text is not of that form (a load failure for the screen).
std::optional<ScalePortSettings> parseScalePortSettings(const QString &text);

// The device of COM port number n: the alias of n ([COMPORTS] of the branch
// settings file, keys are the numbers), else the n-th of the system's serial
// ports in name order, else empty.
QString scalePortDevice(int number, const QMap<QString, QString> &aliases, const QStringList &systemPorts);
QStringList systemSerialPorts();
// The same with the system's serial ports listed only when no alias names the port: the
// listing walks the system's whole device tree (thousands of file look-ups), and a branch
// whose settings file names its scale's port needs none of it.
QString scalePortDevice(int number, const QMap<QString, QString> &aliases);

class ScaleReader : public QObject {
    Q_OBJECT
public:
    explicit ScaleReader(QObject *parent = nullptr);
    ~ScaleReader() override;

    // Device path or name, settings, the wait before the reply is read, the rule.
    void configure(const QString &device, const ScalePortSettings &settings, int waitMs, ScaleRule rule);

    // Opens the port when it is closed. False with the reason when it cannot.
    bool open(QString *error = nullptr);
    void close();  // also drops a reading in progress
    bool isOpen() const;

    // Starts one reading. False (and nothing happens) while a reading runs, or
    // when the port is closed and cannot be opened again.
    bool request();
    bool busy() const;
    // Drops the reading in progress: it ends without readingReady (the weight
    // box lost the focus, the entry was cancelled, the screen closed). A reading of
    // a scale that sends unasked still takes what came before it.
    void cancel();

signals:
    // The end of a reading: the weight text, possibly empty (no scale, a short
    // or unusable reply, or the port failed during the wait).
    void readingReady(const QString &reading);

private:
    void finishReading();
    void portError(QSerialPort::SerialPortError error);

    QSerialPort *m_port;
    QTimer *m_wait;
    QString m_device;
    ScalePortSettings m_settings;
    ScaleRule m_rule = ScaleRule::None;
    bool m_failed = false;  // the port failed during this reading
};

}  // namespace devices
