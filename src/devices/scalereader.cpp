#include "devices/scalereader.h"

#include <QCollator>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QTimer>
#include <algorithm>

namespace devices {

namespace {
constexpr char kRequest = 17;  // DC1
constexpr int kShortestReply = 4;
}  // namespace

ScaleRule scaleRuleForType(const QString &scaleType)
{
    static const QRegularExpression number(QStringLiteral("^\\s*\\+?(\\d+)(\\.0*)?\\s*$"));
    const auto m = number.match(scaleType);
    if (!m.hasMatch()) return ScaleRule::None;
    const QString digits = m.captured(1);
    if (digits.toInt() == 1) return ScaleRule::FirstSeven;
    if (digits.toInt() == 2) return ScaleRule::FromPlus;
    return ScaleRule::None;
}

QString cutScaleReply(const QByteArray &reply, ScaleRule rule)
{
    // The scale speaks ASCII; Latin-1 keeps one character per byte, so the
    // positions below are positions in the reply.
    const QString input = QString::fromLatin1(reply);
    if (rule == ScaleRule::SixHundredths) {
        if (input.isEmpty()) return QStringLiteral("0");
        static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
        const auto m = number.match(input.left(6));
        return QString::number(m.hasMatch() ? m.captured(1).toDouble() / 100 : 0.0, 'f', 3);
    }
    if (input.size() < kShortestReply) return {};
    switch (rule) {
    case ScaleRule::FirstSeven:
        return input.left(7);
    case ScaleRule::FromPlus: {
        const qsizetype plus = input.indexOf(u'+');
        return plus < 0 ? QString() : input.mid(plus, 7);
    }
    case ScaleRule::AfterCarriageReturn: {
        const qsizetype p = input.indexOf(u'\r') + 1;  // 1-based, 0 when none
        return input.mid(p, p + 6);
    }
    case ScaleRule::SevenAfterReturn:
        return input.mid(input.indexOf(u'\r') + 1, 7);
    case ScaleRule::SixHundredths:
    case ScaleRule::None:
        break;
    }
    return {};
}

double readingWeight(const QString &reading)
{
    // Blanks, tabs and line feeds count for nothing wherever they stand ("1 2.5 kg" weighs
    // 12.5 kg); a carriage return or any other sign ends the number.
    static const QRegularExpression passedOver(QStringLiteral("[ \\t\\n]"));
    QString text = reading;
    text.remove(passedOver);
    static const QRegularExpression re(QStringLiteral("^\\s*\\+?((\\d+\\.?\\d*)|(\\.\\d+))"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

std::optional<ScalePortSettings> parseScalePortSettings(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4) return std::nullopt;
    ScalePortSettings s;
    bool ok = false;
    s.baudRate = parts.at(0).trimmed().toInt(&ok);
    if (!ok || s.baudRate <= 0) return std::nullopt;

    const QString parity = parts.at(1).trimmed().toLower();
    if (parity == u"n") s.parity = QSerialPort::NoParity;
    else if (parity == u"e") s.parity = QSerialPort::EvenParity;
    else if (parity == u"o") s.parity = QSerialPort::OddParity;
    else if (parity == u"m") s.parity = QSerialPort::MarkParity;
    else if (parity == u"s") s.parity = QSerialPort::SpaceParity;
    else return std::nullopt;

    const int bits = parts.at(2).trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8) return std::nullopt;
    s.dataBits = static_cast<QSerialPort::DataBits>(bits);

    const QString stop = parts.at(3).trimmed();
    if (stop == u"1") s.stopBits = QSerialPort::OneStop;
    else if (stop == u"1.5") s.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == u"2") s.stopBits = QSerialPort::TwoStop;
    else return std::nullopt;
    return s;
}

QString scalePortDevice(int number, const QMap<QString, QString> &aliases, const QStringList &systemPorts)
{
    const QString alias = aliases.value(QString::number(number)).trimmed();
    if (!alias.isEmpty()) return alias;
    if (number >= 1 && number <= systemPorts.size()) return systemPorts.at(number - 1);
    return {};
}

QString scalePortDevice(int number, const QMap<QString, QString> &aliases)
{
    if (!aliases.value(QString::number(number)).trimmed().isEmpty()) return scalePortDevice(number, aliases, QStringList());
    return scalePortDevice(number, aliases, systemSerialPorts());
}

QStringList systemSerialPorts()
{
    QStringList ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) ports << info.systemLocation();
    QCollator natural;
    natural.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), natural);
    return ports;
}

ScaleReader::ScaleReader(QObject *parent)
    : QObject(parent), m_port(new QSerialPort(this)), m_wait(new QTimer(this))
{
    m_wait->setSingleShot(true);
    m_wait->setTimerType(Qt::PreciseTimer);  // the reading is taken at its wait's end, not up to 5 % later or earlier
    connect(m_wait, &QTimer::timeout, this, &ScaleReader::finishReading);
    connect(m_port, &QSerialPort::errorOccurred, this, &ScaleReader::portError);
}

ScaleReader::~ScaleReader()
{
    close();
}

void ScaleReader::configure(const QString &device, const ScalePortSettings &settings, int waitMs, ScaleRule rule)
{
    cancel();
    if (device != m_device && m_port->isOpen()) m_port->close();
    m_device = device;
    m_settings = settings;
    m_wait->setInterval(waitMs);
    m_rule = rule;
}

bool ScaleReader::open(QString *error)
{
    if (m_port->isOpen()) return true;
    m_port->clearError();
    m_port->setPortName(m_device);
    const bool ok = !m_device.isEmpty() && m_port->open(QIODevice::ReadWrite) &&
                    m_port->setBaudRate(m_settings.baudRate) && m_port->setParity(m_settings.parity) &&
                    m_port->setDataBits(m_settings.dataBits) && m_port->setStopBits(m_settings.stopBits) &&
                    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (ok) return true;
    if (error) *error = m_device.isEmpty() ? QStringLiteral("no serial port") : m_port->errorString();
    if (m_port->isOpen()) m_port->close();
    return false;
}

void ScaleReader::close()
{
    cancel();
    if (m_port->isOpen()) m_port->close();
}

bool ScaleReader::isOpen() const
{
    return m_port->isOpen();
}

bool ScaleReader::busy() const
{
    return m_wait->isActive();
}

bool ScaleReader::request()
{
    if (busy()) return false;
    if (!open()) return false;
    m_failed = false;
    if (m_rule == ScaleRule::SixHundredths) {  // nothing is asked: what came since the last reading
        m_wait->start(0);
        return true;
    }
    // What the scale sent before this request, and anything still unsent, is
    // not part of this reading.
    m_port->clear(QSerialPort::AllDirections);
    m_port->readAll();
    m_port->write(&kRequest, 1);
    m_wait->start();
    return true;
}

void ScaleReader::cancel()
{
    if (!m_wait->isActive()) return;
    m_wait->stop();
    // A scale that sends unasked is read the moment a reading is asked for: the reading
    // dropped has taken what came all the same, so the next one holds only what the scale
    // sends after it (never the parcel weighed before).
    if (m_rule == ScaleRule::SixHundredths && !m_failed && m_port->isOpen()) {
        m_port->waitForReadyRead(0);
        m_port->readAll();
    }
}

void ScaleReader::finishReading()
{
    QByteArray reply;
    if (!m_failed && m_port->isOpen()) {
        m_port->waitForReadyRead(0);  // what reached the driver since the last event, without waiting
        reply = m_port->readAll();
    }
    emit readingReady(m_failed ? QString() : cutScaleReply(reply, m_rule));
}

void ScaleReader::portError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) return;
    if (!m_port->isOpen()) return;  // reported by open() to its caller
    // A lost or failing port: this reading ends empty at its time, and the next
    // request opens the port again.
    m_failed = true;
    QTimer::singleShot(0, m_port, [port = m_port] {
        if (port->isOpen()) port->close();
    });
}

}  // namespace devices
