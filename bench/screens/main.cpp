// Every screen a menu item opens, timed from the item's command until its window is first
// painted ("shown") and until the operator's first key is handled ("key": the load, the
// showing and whatever the screen does before it takes a key), on SQLite and PostgreSQL,
// on the demo or on a generated month.
//
//     build/bench/screens demo          the demo installation (its bookings included)
//     build/bench/screens [N]           the demo's masters and a generated month of N
//                                       bookings (default 1,000,000; TAMSELL_BENCH_KEEP
//                                       reuses a kept month of N or more, as bench/reports)
//
// Every item is opened on the head office's installation ("(HO)"), and those a branch has
// on the branch installation too, as ADMIN; messages are answered as a test would (OK, the operator's name),
// prints are recorded, not printed. The table lists every item, slowest first;
// TAMSELL_BENCH_SCREENS=a,b opens only those items (or screens).
#include "benchsupport.h"

#include "app/login.h"
#include "app/mainwindow.h"
#include "app/menutree.h"
#include "app/screenregistry.h"
#include "app/shell.h"
#include "app/startup.h"
#include "common/message.h"
#include "data/database.h"
#include "print/printjob.h"
#include "session/session.h"
#include "setup/demobookings.h"
#include "setup/setup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QProcess>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>

void bindScreens();

namespace {

struct Timing {
    QString item, screen;
    double keyMs = 0;    // the command until the screen has handled its first key
    double shownMs = 0;  // the command until the window is first painted
    double enterMs = 0;  // the slowest Enter of the walk down its boxes
    QString enterAt;     // where that Enter was pressed
    bool opened = false;
};

// Waits for a key posted to the focused control (or the window) to be delivered: every
// event the screen queued before it (a deferred load) has run by then; and notes the
// window's first paint.
class FirstKey : public QObject {
public:
    bool seen = false;
    QPointer<QWidget> window;
    QElapsedTimer *clock = nullptr;
    double paintedMs = -1;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F24) seen = true;
        if (e->type() == QEvent::Paint && paintedMs < 0 && clock && window && o->isWidgetType()
            && static_cast<QWidget *>(o)->window() == window)
            paintedMs = clock->nsecsElapsed() / 1e6;
        return false;
    }
};

bool logIn(Session &s, const QString &settings)
{
    if (!app::ReadServerSettings(s, settings).isEmpty()) return false;
    app::OpenConfigConnection(s);
    s.gstrHostName = QStringLiteral("COUNTER-7");
    if (!app::ReadInvoiceSettings(s).isEmpty()) return false;
    if (!app::StartUp(s)) return false;
    const auto pw = app::passwordStep(s, gcnConfig(), QStringLiteral("ADMIN"), QStringLiteral("admin123"));
    if (!pw.ok) return false;
    std::optional<app::Centre> centre;
    if (pw.centreFlag && !pw.centres.isEmpty()) centre = pw.centres.first();
    const auto ok = app::okStep(s, gcnConfig(), QStringLiteral("ADMIN"), QStringLiteral("admin123"), pw.centreFlag, centre);
    s.gstrOperatorName = QStringLiteral("RAJESH");
    return ok.ok;
}

void closeAll()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    for (QWidget *w : QApplication::topLevelWidgets()) w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QList<Timing> timeScreens(const db::ServerSetting &dbServer, bool headOffice)
{
    QList<Timing> out;
    QTemporaryDir home;
    const QString settings = home.filePath(QStringLiteral("settings"));
    setup::writeDemoSettings(settings, dbServer, home.filePath(QStringLiteral("prints")), home.filePath(QStringLiteral("reports")),
                             headOffice);
    // The counter's scale, as ./run.sh starts it: the weight screens open on it.
    QProcess scale;
    const QString fake = QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/tamsell-fakescale");
    if (QFileInfo::exists(fake)) {
        scale.start(fake, {home.filePath(QStringLiteral("scale-port")), QStringLiteral("1.250"), QStringLiteral("--both")});
        for (int i = 0; i < 50 && !QFileInfo::exists(home.filePath(QStringLiteral("scale-port"))); ++i) QThread::msleep(20);
    }
    resetSession();
    ui::MessageCapture messages;
    messages.answersToQuestionsOnly = true;
    print::JobCapture prints;
    Session &s = session();
    if (!logIn(s, settings)) {
        std::fprintf(stderr, "the login failed: %s\n", qPrintable(messages.texts().join(u'|')));
        return out;
    }
    s.gstrXmlFolder = home.filePath(QStringLiteral("XML")) + QLatin1Char('/');
    s.gstrExportFolder = home.filePath(QStringLiteral("export")) + QLatin1Char('/');
    app::setEndProgramHook([] {});
    auto &reg = app::ScreenRegistry::instance();
    const QStringList only = qEnvironmentVariable("TAMSELL_BENCH_SCREENS").split(u',', Qt::SkipEmptyParts);
    FirstKey key;
    qApp->installEventFilter(&key);
    for (const app::MenuEntry &e : app::menuTree()) {
        // The head office opens every item; a branch only its own.
        if (e.kind != app::MenuKind::Command || e.screen.isEmpty() || (e.headOfficeOnly && !headOffice)) continue;
        if (!only.isEmpty() && !only.contains(e.name) && !only.contains(e.screen)) continue;
        reg.reset();
        bindScreens();
        if (!reg.isBound(e.name, e.screen)) continue;
        QPointer<QWidget> opened;
        QElapsedTimer clock;
        key.clock = &clock;
        key.paintedMs = -1;
        reg.setShowHook([&opened, &key](QWidget *w, bool) {
            opened = key.window = w;
            w->show();
        });
        messages.clear();
        for (int i = 0; i < 4; ++i) messages.queueInput(s.gstrOperatorName);
        Timing t{e.name + (headOffice ? QStringLiteral(" (HO)") : QString()), e.screen};
        clock.start();
        app::runMenuCommand(e.name, nullptr);
        if (opened) {
            t.opened = true;
            QApplication::setActiveWindow(opened);
            QWidget *to = QApplication::focusWidget() && QApplication::focusWidget()->window() == opened ? QApplication::focusWidget()
                                                                                                         : opened.data();
            key.seen = false;
            QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_F24, Qt::NoModifier));
            while (!key.seen && clock.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        t.keyMs = clock.nsecsElapsed() / 1e6;
        t.shownMs = key.paintedMs < 0 ? t.keyMs : key.paintedMs;
        // The operator's Enter down the boxes, as far as the first button or grid (an Enter
        // there would run the screen's command): each Enter until its events have run.
        for (int i = 0; opened && i < 8; ++i) {
            QWidget *at = QApplication::focusWidget();
            if (!at || at->window() != opened || qobject_cast<QAbstractButton *>(at) || qobject_cast<QAbstractItemView *>(at)) break;
            const QString name = at->objectName();
            QElapsedTimer enter;
            enter.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier), release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(at, &press);
            QApplication::sendEvent(at, &release);
            key.seen = false;
            if (opened) QCoreApplication::postEvent(opened, new QKeyEvent(QEvent::KeyPress, Qt::Key_F24, Qt::NoModifier));
            while (!key.seen && enter.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const double ms = enter.nsecsElapsed() / 1e6;
            if (ms > t.enterMs) {
                t.enterMs = ms;
                t.enterAt = name;
            }
            if (QApplication::focusWidget() == at) break;  // refused: the box keeps the focus
        }
        out << t;
        reg.setShowHook({});
        closeAll();
        reg.reset();
    }
    qApp->removeEventFilter(&key);
    app::setEndProgramHook({});
    for (const char *name : {"gcnMain", "gcnConfig", "gcnStartup"}) db::close(QLatin1String(name));
    scale.terminate();
    scale.waitForFinished(3000);
    return out;
}

void run(const QString &label, const db::ServerSetting &dbServer, int n, bool demo)
{
    const QDate today = QDate::currentDate();
    QElapsedTimer load;
    load.start();
    if (demo) {
        setup::loadDemo(dbServer, today, true);
        std::printf("%s: the demo loaded in %.1f s\n", qPrintable(label), load.elapsed() / 1000.0);
    } else {
        qint64 stored = 0;
        try {
            const auto r = db::firstRow(db::open(QStringLiteral("bench_count"), dbServer, db::monthDatabaseName(today)),
                                        QStringLiteral("SELECT COUNT(*) FROM Invoice"));
            stored = r ? r->value(0).toLongLong() : 0;
        } catch (const db::DbError &) {
        }
        db::close(QStringLiteral("bench_count"));
        if (!qEnvironmentVariableIsEmpty("TAMSELL_BENCH_KEEP") && stored >= n) {
            std::printf("%s: the kept month of %lld bookings reused\n", qPrintable(label), static_cast<long long>(stored));
        } else {
            setup::loadDemo(dbServer, today, false);
            {
                QSqlDatabase main = db::open(QStringLiteral("bench_month"), dbServer, db::monthDatabaseName(today));
                setup::generateDemoBookings(main, today, n, QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1));
                // A month's bookings came in over a month: the server's own upkeep (autovacuum) has
                // long marked their pages all-visible, so an index that holds a query's columns
                // answers it alone, as it does on the counters' server.
                db::exec(main, db::isSqlite(main) ? QStringLiteral("ANALYZE") : QStringLiteral("VACUUM ANALYZE"));
                if (db::isSqlite(main)) db::exec(main, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            }
            db::close(QStringLiteral("bench_month"));
            std::printf("%s: %d bookings loaded in %.1f s\n", qPrintable(label), n, load.elapsed() / 1000.0);
        }
    }
    QList<Timing> all = timeScreens(dbServer, false) + timeScreens(dbServer, true);
    std::sort(all.begin(), all.end(), [](const Timing &a, const Timing &b) { return a.keyMs > b.keyMs; });
    std::printf("%s, %s: %lld items\n", qPrintable(label), demo ? "the demo" : qPrintable(QStringLiteral("%1 bookings").arg(n)),
                static_cast<long long>(all.size()));
    std::printf("  %-34s %-30s %9s %9s %9s  %s\n", "item", "screen", "shown ms", "key ms", "Enter ms", "(at)");
    for (const Timing &t : all)
        std::printf("  %-34s %-30s %9.0f %9.0f %9.0f  %s%s\n", qPrintable(t.item), qPrintable(t.screen), t.shownMs, t.keyMs,
                    t.enterMs, qPrintable(t.enterAt), t.opened ? "" : "  (no window)");
    const auto slowEnter = std::max_element(all.cbegin(), all.cend(), [](const Timing &a, const Timing &b) { return a.enterMs < b.enterMs; });
    if (slowEnter != all.cend())
        std::printf("%s: the slowest Enter, %s (%s) at %s: %.0f ms; %lld over 300 ms\n", qPrintable(label), qPrintable(slowEnter->item),
                    qPrintable(slowEnter->screen), qPrintable(slowEnter->enterAt), slowEnter->enterMs,
                    static_cast<long long>(std::count_if(all.cbegin(), all.cend(), [](const Timing &t) { return t.enterMs > 300; })));
    if (!all.isEmpty())
        std::printf("%s: the slowest to take its first key, %s (%s): %.0f ms; %lld over 300 ms\n", qPrintable(label), qPrintable(all.first().item),
                    qPrintable(all.first().screen), all.first().keyMs,
                    static_cast<long long>(std::count_if(all.cbegin(), all.cend(), [](const Timing &t) { return t.keyMs > 300; })));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool demo = app.arguments().contains(QStringLiteral("demo"));
    return bench::runOnEngines(app.arguments(), 1000000,
                               [demo](const QString &label, const db::ServerSetting &dbServer, int n) { run(label, dbServer, n, demo); });
}
