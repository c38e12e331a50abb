/*
 * Builds and drives the small window shown while a database answer is awaited. showSlow creates it
 * the first time and names the server. The waiting code then polls cancelled, whose flag the
 * window's button or its rejection sets, and ends with hideSlow. The window is only hidden between
 * waits, so a later showSlow uses it again.
 */
#include "common/slowservernotice.h"

#include "data/database.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace common {

namespace {
std::function<void(SlowServerNotice &)> &shownHook()
{
    static std::function<void(SlowServerNotice &)> hook;
    return hook;
}
}  // namespace

QString slowServerText(const QString &connectionName)
{
    const QSqlDatabase cn = db::connection(connectionName);
    // An invalid or unlisted connection gets general words, which the next line turns into "The
    // database server is slow to answer."
    QString server = cn.isValid() && db::isListed(cn) ? db::serverOf(cn).describe() : QStringLiteral("the database server");
    server[0] = server[0].toUpper();
    return server + QStringLiteral(" is slow to answer.\nStill waiting for its answer: Cancel stops the wait.");
}

SlowServerNotice::SlowServerNotice(QWidget *screen) : m_screen(screen) {}

SlowServerNotice::~SlowServerNotice()
{
    // Already null when the screen's window, its parent, was destroyed first; otherwise the window
    // goes here, together with the connections whose handlers write to this object.
    delete m_window.data();
}

void SlowServerNotice::setShownHook(std::function<void(SlowServerNotice &)> hook)
{
    shownHook() = std::move(hook);
}

QString SlowServerNotice::text() const
{
    return m_text ? m_text->text() : QString();
}

void SlowServerNotice::showSlow(const QString &connectionName)
{
    if (!m_window) {
        QWidget *over = m_screen ? m_screen->window() : nullptr;
        m_window = new QDialog(over, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        m_window->setObjectName(QStringLiteral("frmSlowServer"));
        m_window->setWindowTitle(over && !over->windowTitle().isEmpty() ? over->windowTitle() : QStringLiteral("ZVN-TESSALY"));
        // Set before show(), since Qt applies a changed modality only when the window is next
        // shown.
        m_window->setWindowModality(Qt::ApplicationModal);
        auto *icon = new QLabel(m_window);
        icon->setPixmap(m_window->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
        m_text = new QLabel(m_window);
        m_text->setObjectName(QStringLiteral("lblSlowServer"));
        m_text->setWordWrap(true);
        m_cancel = new QPushButton(QStringLiteral("&Cancel"), m_window);
        m_cancel->setObjectName(QStringLiteral("cmdCancel"));
        m_cancel->setDefault(true);
        auto *line = new QHBoxLayout;
        line->addWidget(icon, 0, Qt::AlignTop);
        line->addWidget(m_text, 1);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(m_cancel);
        auto *all = new QVBoxLayout(m_window);
        all->addLayout(line);
        all->addLayout(buttons);
        m_window->setMinimumWidth(420);
        // Cancel, Esc (the dialog's reject) and the close box all cancel.
        QObject::connect(m_cancel, &QPushButton::clicked, m_window, [this] { m_cancelled = true; });
        // Both handlers only set the flag: a click leaves the window up until hideSlow, while a
        // rejection has already hidden it.
        QObject::connect(m_window, &QDialog::rejected, m_window, [this] { m_cancelled = true; });
    }
    // Written at each showing, as a reused window may now stand for another connection.
    m_text->setText(slowServerText(connectionName));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_cancel->setFocus();
    // Comes last, so that the hook finds the window visible and can press its button at once.
    if (shownHook()) shownHook()(*this);
}

void SlowServerNotice::hideSlow()
{
    if (m_window) m_window->hide();
}

}  // namespace common
