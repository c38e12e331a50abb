/*
 * Keeps one window for each key and shows it modal or modeless when its menu item is opened. In
 * open an item's own binding wins over the screen's, and that choice forms the key under which the
 * instance, its argument and its last item are stored. The window then goes to the show hook if
 * one is set, else to showScreen. Instances are held by QPointer, so a window deleted elsewhere
 * reads as null and the next open loads it anew.
 */
#include "app/screenregistry.h"

#include "common/message.h"
#include "common/shellform.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>

namespace app {

namespace {
// Ends a local event loop when the watched window hides or goes away.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget *w, QEventLoop *loop) : m_loop(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returning false below lets the window still handle the event; the watcher just ends the
        // loop.
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close) m_loop->quit();
        return false;
    }

private:
    QEventLoop *m_loop;
};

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
    // A plain widget has no exec, so this local loop holds the caller until the window hides,
    // closes or is destroyed.
    QEventLoop loop;
    HideWatcher watcher(w, &loop);
    // The window may be deleted while the loop runs; the guard then reads null and the clean-up is
    // skipped.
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
                              QWidget *parent)
{
    const bool byItem = m_byItem.contains(item);
    // The prefix keeps an item "abc" ("item:abc") apart from a screen named "abc".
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
    // Copied out of the hash first: a modal show runs an event loop, where another open can insert
    // and move the entry w refers to.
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

}  // namespace app
