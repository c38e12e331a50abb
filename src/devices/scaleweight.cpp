#include "devices/scaleweight.h"

#include "session/session.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace devices {

QString comPortMessage(int port)
{
    return QStringLiteral(" Use Comport - ") + QString::number(port);
}

ScaleWeight::ScaleWeight(QLineEdit *weight, std::function<bool()> typed, QWidget *form)
    : QObject(form), m_box(weight), m_typed(std::move(typed)), m_form(form), m_reader(new ScaleReader(this))
{
    m_box->installEventFilter(this);
    connect(m_reader, &ScaleReader::readingReady, this, &ScaleWeight::readingReady);
}

ScaleWeight::~ScaleWeight() = default;

ScaleWeight::SetUp ScaleWeight::setUp(const QString &settings, int port, const QMap<QString, QString> &aliases,
                                      const QStringList &systemPorts)
{
    return setUpOn(settings, port, [&] { return scalePortDevice(port, aliases, systemPorts); });
}

ScaleWeight::SetUp ScaleWeight::setUp(const QString &settings, int port, const QMap<QString, QString> &aliases)
{
    return setUpOn(settings, port, [&] { return scalePortDevice(port, aliases); });
}

ScaleWeight::SetUp ScaleWeight::setUpOn(const QString &settings, int port, const std::function<QString()> &device)
{
    m_port = port;
    m_configured = false;
    mdblScaleWeight = 0;
    mintScalePoll = 0;
    const auto parsed = parseScalePortSettings(settings);
    if (!parsed) return SetUp::BadSettings;
    // The weigh screens read every scale by one rule, whatever the branch's scale type says.
    m_reader->configure(device(), *parsed, m_waitMs, m_rule);
    m_configured = true;
    return m_reader->open() ? SetUp::Open : SetUp::NoPort;
}

ScaleWeight::SetUp ScaleWeight::setUpFromSession()
{
    const Session &s = session();
    return setUp(s.gstrScaleSettings, s.gintScalePort, s.installation.comPorts);
}

void ScaleWeight::setReadingRule(int waitMs, ScaleRule rule)
{
    m_waitMs = waitMs;
    m_rule = rule;
}

bool ScaleWeight::activate()
{
    if (!m_closedByDeactivation) return true;
    if (!m_configured || !m_reader->open()) return false;
    m_closedByDeactivation = false;
    return true;
}

bool ScaleWeight::ownModal() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->parentWidget() && modal->parentWidget()->window() == m_form->window();
}

void ScaleWeight::deactivate()
{
    if (ownModal() || !m_reader->isOpen()) return;
    m_reader->close();
    m_closedByDeactivation = true;
}

void ScaleWeight::close()
{
    m_reader->close();
    m_closedByDeactivation = false;
}

bool ScaleWeight::isOpen() const
{
    return m_reader->isOpen();
}

bool ScaleWeight::dropsKey(const QKeyEvent *e) const
{
    if (typedNow() || m_typedParcels) return false;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void ScaleWeight::tick()
{
    if (mintScalePoll == 1 && (m_box->hasFocus() || m_following) && m_reader->request())  // refused while a reading runs
        m_tickReading = true;
}

void ScaleWeight::readAgain()
{
    m_tickReading = false;
    if (!m_reader->busy() && !m_reader->request()) readingReady(QString());  // no port: no weight
}

void ScaleWeight::resetWeight(const QString &text)
{
    m_reader->cancel();
    m_tickReading = false;
    mdblScaleWeight = 0;
    if (m_box->hasFocus() && !typedNow()) {
        m_firstReading = false;
        mintScalePoll = 1;
    }
    m_box->setText(text);
    if (m_box->hasFocus()) m_box->selectAll();
}

bool ScaleWeight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box) {
        // A window coming or going (a message box of the screen, the window shown) is no
        // move of the focus: the reading starts when a move gives the box the focus.
        const auto reason = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut
                                ? static_cast<QFocusEvent *>(event)->reason()
                                : Qt::OtherFocusReason;
        const bool window = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (event->type() == QEvent::FocusIn && !window) gotFocus();
        else if (event->type() == QEvent::FocusOut && !m_following) {
            m_reader->cancel();  // a reading ending now would write a weight nobody charges
            if (!window) lostFocus();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScaleWeight::gotFocus()
{
    if (typedNow()) return;
    // A fresh reading each time the box gets the focus: the last reading is 0 again, and a
    // reading still running (a tick's, or one asked for before the box lost the focus) is
    // dropped, so nothing the scale said before this focus reaches the box.
    mdblScaleWeight = 0;
    m_reader->cancel();
    m_firstReading = true;
    m_tickReading = false;
    if (m_noWeightUntilRead) {
        m_box->setText(QStringLiteral("0.000"));
        m_box->selectAll();
    }
    if (!m_reader->request()) readingReady(QString());  // no port: no weight
}

void ScaleWeight::lostFocus()
{
    mintScalePoll = 0;
    m_firstReading = false;
}

void ScaleWeight::readingReady(const QString &reading)
{
    const bool followed = m_following && mintScalePoll == 1;
    if ((!m_box->hasFocus() && !followed) || typedNow()) return;
    const double w = readingWeight(reading);
    const bool raw = m_rawTicks && m_tickReading && !m_firstReading;
    m_tickReading = false;
    if (m_firstReading) {
        mdblScaleWeight = w;
        m_firstReading = false;
        mintScalePoll = 1;
    }
    m_box->setText(raw ? reading : QString::number(w, 'f', 3));
    if (m_box->hasFocus()) m_box->selectAll();
    emit weightShown(w);
}

}  // namespace devices
