/*
 * Fills a weight box from the scale while the box has the focus. After a set-up, focus entering
 * the box requests a first reading; readingReady stores it and switches polling on, and tick()
 * then asks for further readings until the focus leaves. deactivate() closes the port and
 * activate() reopens it only if deactivate() had closed it. For a document the scale leaves the
 * box alone, because its weight is typed.
 */
#include "booking/scaleweight.h"

#include "booking/charges.h"
#include "devices/scalereader.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace booking {

double docWeightLimit(const QString &region)
{
    return region.trimmed() == QLatin1String("NORTH") ? 0.25 : 0.5;
}

WeightEntry checkWeightEntry(const QString &text, bool document, double docLimit)
{
    WeightEntry w;
    QString t = text.trimmed();
    if (t.isEmpty()) return w;
    if (charges::fieldValue(t) <= 0) {
        w.verdict = WeightEntry::Verdict::NotPositive;
        return w;
    }
    if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    const double value = charges::fieldValue(t);
    if (document && value > docLimit) {
        w.verdict = WeightEntry::Verdict::OverDocLimit;
        return w;
    }
    w.verdict = WeightEntry::Verdict::Accepted;
    w.text = QString::number(value, 'f', 3);
    // Taken from the rounded text, not from the value, so the weight charged is the one displayed.
    w.weight = charges::fieldValue(w.text);
    return w;
}

bool weightLockedAfterContents(const QString &bookingType, const QString &mode, const QString &docType,
                               bool scaleException)
{
    if (scaleException) return false;
    const QString type = bookingType.trimmed();
    const bool typedDocuments = (type == u"Normal" && mode.trimmed() == u"Paid") || type == u"Orvane";
    return !(typedDocuments && docType.trimmed() == u"Doc");
}

QString comPortMessage(int port)
{
    return QStringLiteral(" Use Comport - ") + QString::number(port);
}

// Qt parentage gives the form this object and this object the reader, so neither is deleted by
// hand. The box and the type list are only borrowed.
ScaleWeight::ScaleWeight(QLineEdit *weight, QComboBox *type, QWidget *form)
    : QObject(form), m_box(weight), m_type(type), m_form(form), m_reader(new devices::ScaleReader(this))
{
    m_box->installEventFilter(this);
    connect(m_reader, &devices::ScaleReader::readingReady, this, &ScaleWeight::readingReady);
}

ScaleWeight::~ScaleWeight() = default;

ScaleWeight::SetUp ScaleWeight::setUp(const QString &settings, int port, const QMap<QString, QString> &aliases,
                                      const QStringList &systemPorts)
{
    m_port = port;
    // Cleared before the settings are parsed, so bad settings leave no weight, polling or
    // configured port from an earlier set-up.
    m_configured = false;
    mdblScaleWeight = 0;
    mintScalePoll = 0;
    const auto parsed = devices::parseScalePortSettings(settings);
    if (!parsed) return SetUp::BadSettings;
    // The weigh screens read every scale by one rule, whatever the branch's scale type says.
    m_reader->configure(devices::scalePortDevice(port, aliases, systemPorts), *parsed, m_waitMs, m_rule);
    m_configured = true;
    return m_reader->open() ? SetUp::Open : SetUp::NoPort;
}

ScaleWeight::SetUp ScaleWeight::setUpFromSession()
{
    const Session &s = session();
    return setUp(s.gstrScaleSettings, s.gintScalePort,
                 print::readIniSection(s.gstrConfigIni, devices::kScalePortAliasSection),
                 devices::systemSerialPorts());
}

// Only stores the values; the reader receives them at the next setUp(), so call this first.
void ScaleWeight::setReadingRule(int waitMs, devices::ScaleRule rule)
{
    m_waitMs = waitMs;
    m_rule = rule;
}

// True also when there was nothing to reopen, so it does not prove that a port is open. After a
// failed reopening the flag stays set and the next activation tries again.
bool ScaleWeight::activate()
{
    if (!m_closedByDeactivation) return true;
    if (!m_configured || !m_reader->open()) return false;
    m_closedByDeactivation = false;
    return true;
}

// A message box whose parent lies in the form's window deactivates that window too, but the screen
// is still in use.
bool ScaleWeight::ownModal() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->parentWidget() && modal->parentWidget()->window() == m_form->window();
}

void ScaleWeight::deactivate()
{
    // The flag below is set only when an open port is really closed here, otherwise activate()
    // would open one that was not in use.
    if (ownModal() || !m_reader->isOpen()) return;
    m_reader->close();
    m_closedByDeactivation = true;
}

void ScaleWeight::close()
{
    m_reader->close();
    // A deliberate close is final: without this, the next activation would reopen the port.
    m_closedByDeactivation = false;
}

bool ScaleWeight::isOpen() const
{
    return m_reader->isOpen();
}

bool ScaleWeight::document() const
{
    return m_type->currentText().trimmed() == QLatin1String("Doc");
}

bool ScaleWeight::dropsKey(const QKeyEvent *e) const
{
    if (document() || m_typedParcels) return false;
    const QString t = e->text();
    // Backspace and Enter carry control characters, which are not printable, and so pass, as do
    // Ctrl and Alt shortcuts.
    return !t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void ScaleWeight::tick()
{
    if (mintScalePoll == 1 && m_box->hasFocus()) m_reader->request();  // refused while a reading runs
}

bool ScaleWeight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box) {
        // The event type is tested first because only focus events may be cast to QFocusEvent.
        const auto reason = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut
                                ? static_cast<QFocusEvent *>(event)->reason()
                                : Qt::OtherFocusReason;
        // A window coming or going (a message box of the screen) is no move of the focus.
        const bool window = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (event->type() == QEvent::FocusIn && !window) gotFocus();
        else if (event->type() == QEvent::FocusOut) {
            m_reader->cancel();  // a reading ending now would write a weight nobody charges
            // When only the window changes, the polling flag stays set, so tick() resumes once the
            // box has the focus again.
            if (!window) lostFocus();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScaleWeight::gotFocus()
{
    if (document()) return;
    // Set before the request, since the fallback on the next line calls readingReady at once and
    // must count as the first reading.
    m_firstReading = true;
    if (!m_reader->request()) readingReady(QString());  // no port: no weight
}

void ScaleWeight::lostFocus()
{
    mintScalePoll = 0;
    m_firstReading = false;
}

void ScaleWeight::readingReady(const QString &reading)
{
    // The focus or the type may have changed while the reading ran; a late one must not overwrite
    // a typed weight.
    if (!m_box->hasFocus() || document()) return;
    const double w = devices::readingWeight(reading);
    // Only the first reading after the focus arrives is kept in mdblScaleWeight; polled ones
    // change the box and are signalled.
    if (m_firstReading) {
        mdblScaleWeight = w;
        m_firstReading = false;
        mintScalePoll = 1;
    }
    m_box->setText(QString::number(w, 'f', 3));
    m_box->selectAll();
    emit weightShown(w);
}

}  // namespace booking
