#include "app/screenregistry.h"

#include "common/message.h"
#include "common/shellform.h"

#include <QDate>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QVariant>

namespace app {

namespace {
// Ends a local event loop when the watched window hides or goes away.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget *w, QEventLoop *loop) : m_loop(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close) m_loop->quit();
        return false;
    }

private:
    QEventLoop *m_loop;
};

QDate parseStatementDate(const QString &text)
{
    static const QStringList months = {QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
                                       QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
                                       QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"),
                                       QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3) return {};
    return QDate(2000 + parts.at(2).toInt(), months.indexOf(parts.at(1).toUpper()) + 1, parts.at(0).toInt());
}

void showScreen(QWidget *w, bool modal)
{
    common::placeOverOwner(w);
    if (!modal) {
        w->show();
        w->raise();
        w->activateWindow();
        return;
    }
    if (auto *dlg = qobject_cast<QDialog *>(w)) {
        dlg->exec();
        return;
    }
    if (w->isVisible()) {  // already open modeless: bring it forward
        w->raise();
        w->activateWindow();
        return;
    }
    QEventLoop loop;
    HideWatcher watcher(w, &loop);
    QPointer<QWidget> guard(w);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    loop.exec();
    if (guard) {
        guard->removeEventFilter(&watcher);
        guard->setWindowModality(Qt::NonModal);
    }
}
}  // namespace

ScreenRegistry &ScreenRegistry::instance()
{
    static ScreenRegistry r;
    return r;
}

void ScreenRegistry::bindScreen(const QString &screen, ScreenFactory factory)
{
    m_byScreen.insert(screen, std::move(factory));
}

void ScreenRegistry::bindItem(const QString &item, ScreenFactory factory)
{
    m_byItem.insert(item, std::move(factory));
}

bool ScreenRegistry::isBound(const QString &item, const QString &screen) const
{
    return m_byItem.contains(item) || (!screen.isEmpty() && m_byScreen.contains(screen));
}

QWidget *ScreenRegistry::open(const QString &item, const QString &screen, bool modal, const screenargs::ScreenArgs &args,
                              const QMap<QString, QString> &properties, QWidget *parent)
{
    const bool byItem = m_byItem.contains(item);
    const QString key = byItem ? QStringLiteral("item:") + item : screen;
    if (!byItem && (screen.isEmpty() || !m_byScreen.contains(screen))) {
        ui::showMessage(kScreenNotAvailable, {}, ui::Icon::Information, ui::Buttons::Ok, parent);
        return nullptr;
    }
    QPointer<QWidget> &w = m_instances[key];
    if (w && !w->isVisible() && m_args.value(key) != args) delete w.data();  // loaded for another argument
    if (!w) {
        w = (byItem ? m_byItem.value(item) : m_byScreen.value(screen))(parent, args);
        if (!w) return nullptr;
        // Screens are windows of their own over the main window.
        if (!w->isWindow()) w->setWindowFlag(Qt::Window, true);
        if (!args.caption.isEmpty()) w->setWindowTitle(args.caption);
        m_args.insert(key, args);
    }
    m_lastItem.insert(key, item);
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) applyScreenProperty(w, it.key(), it.value());
    QWidget *shown = w;
    if (m_showHook) m_showHook(shown, modal);
    else showScreen(shown, modal);
    return shown;
}

QWidget *ScreenRegistry::loaded(const QString &screen) const
{
    return m_instances.value(screen).data();
}

QStringList ScreenRegistry::openItems() const
{
    QStringList items;
    for (auto it = m_instances.cbegin(); it != m_instances.cend(); ++it)
        if (it.value() && it.value()->isVisible()) items << m_lastItem.value(it.key());
    return items;
}

void ScreenRegistry::reset()
{
    for (auto &w : m_instances)
        if (w) delete w.data();
    m_instances.clear();
    m_byScreen.clear();
    m_byItem.clear();
    m_lastItem.clear();
    m_args.clear();
    m_showHook = {};
}

void applyScreenProperty(QWidget *screen, const QString &key, const QString &value)
{
    const int dot = key.indexOf(QLatin1Char('.'));
    const QString object = key.left(dot), property = key.mid(dot + 1);
    QObject *target = screen->objectName() == object ? screen : screen->findChild<QObject *>(object);
    if (!target) return;  // the screen has no such control
    auto *widget = qobject_cast<QWidget *>(target);
    if (property == QLatin1String("visible") && widget) {
        widget->setVisible(value == QLatin1String("True"));
    } else if (property == QLatin1String("left") && widget) {
        widget->move(value.toInt() / 15, widget->y());  // twips to pixels at 96 dpi
    } else if (property == QLatin1String("date")) {
        target->setProperty("date", parseStatementDate(value));
    } else {
        target->setProperty(property.toLatin1().constData(), value);
    }
}

}  // namespace app
