// Every screen's acceptance table (tests/acceptance/tables, README.md beside this file):
// each case on a fresh demo database, from its start state, the screen opened as its
// menu item opens it and driven by the operator's keys.
#include "table.h"

#include "app/login.h"
#include "app/mainwindow.h"
#include "app/menutree.h"
#include "app/screenregistry.h"
#include "app/shell.h"
#include "app/startup.h"
#include "common/enterkey.h"
#include "common/windowfocus.h"
#include "common/frmhelpnew.h"
#include "common/message.h"
#include "common/programstyle.h"
#include "common/shellform.h"
#include "data/database.h"
#include "data/programclock.h"
#include "devices/scalereader.h"
#include "print/frmmultipgpreview.h"
#include "print/previewtarget.h"
#include "print/printjob.h"
#include "road/road.h"
#include "road/sessionfields.h"
#include "road/windowlooks.h"
#include "session/screenargs.h"
#include "session/session.h"
#include "setup/setup.h"
#include "support/fakescale.h"
#include "support/keys.h"
#include "support/scaleclock.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <optional>

void bindScreens();

namespace {

QString folder()
{
    return qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/tests/acceptance");
}

// The tables to run: all, or the one (and case) TAMSELL_ACCEPTANCE_TABLE names
// ("frmInvBooking" or "frmInvBooking:a booked number is refused").
QStringList tablePaths(QString *onlyCase)
{
    const QString wanted = qEnvironmentVariable("TAMSELL_ACCEPTANCE_TABLE");
    const qsizetype colon = wanted.indexOf(QLatin1Char(':'));
    *onlyCase = colon < 0 ? QString() : wanted.mid(colon + 1);
    const QString table = colon < 0 ? wanted : wanted.left(colon);
    const QDir dir(folder() + QStringLiteral("/tables"));
    QStringList paths;
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        if (table.isEmpty() || QFileInfo(name).completeBaseName() == table) paths << dir.filePath(name);
    return paths;
}

// How many single-letter edits turn one name into the other, capitals aside.
qsizetype editDistance(const QString &a, const QString &b)
{
    const QString x = a.toLower(), y = b.toLower();
    QList<qsizetype> row(y.size() + 1);
    for (qsizetype j = 0; j <= y.size(); ++j) row[j] = j;
    for (qsizetype i = 1; i <= x.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x.at(i - 1) == y.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

// The names nearest to a mistyped one, nearest first (at most five); a name whose
// beginning is near it (a name typed short) counts as near.
QStringList nearestNames(const QString &wanted, QStringList names)
{
    const auto distance = [&wanted](const QString &name) {
        return std::min(editDistance(wanted, name), editDistance(wanted, name.left(wanted.size())) + 1);
    };
    std::stable_sort(names.begin(), names.end(),
                     [&distance](const QString &a, const QString &b) { return distance(a) < distance(b); });
    return names.mid(0, 5);
}

// Why TAMSELL_ACCEPTANCE_TABLE names nothing to run: the table or the case not found, with
// the nearest names; empty when it names something (or nothing is asked).
QString unknownChoice(const QStringList &paths, const QString &onlyCase)
{
    const QString wanted = qEnvironmentVariable("TAMSELL_ACCEPTANCE_TABLE");
    const QString table = wanted.section(QLatin1Char(':'), 0, 0);
    if (paths.isEmpty()) {
        QStringList tables;
        for (const QString &name : QDir(folder() + QStringLiteral("/tables")).entryList({QStringLiteral("*.txt")}, QDir::Files))
            tables << QFileInfo(name).completeBaseName();
        return QStringLiteral("TAMSELL_ACCEPTANCE_TABLE: no table \"%1\" in %2/tables; the nearest: %3")
            .arg(table, folder(), nearestNames(table, tables).join(QStringLiteral(", ")));
    }
    if (onlyCase.isEmpty()) return {};
    const acceptance::Table t = acceptance::readTable(paths.first());
    QStringList names;
    for (const acceptance::Case &c : t.cases) {
        if (c.name == onlyCase) return {};
        names << c.name;
    }
    QStringList nearest;
    for (const QString &name : nearestNames(onlyCase, names)) nearest << QLatin1Char('"') + name + QLatin1Char('"');
    return QStringLiteral("TAMSELL_ACCEPTANCE_TABLE: the table %1 has no case \"%2\"; its nearest cases: %3")
        .arg(t.file, onlyCase, nearest.join(QStringLiteral(", ")));
}

bool isSetupStep(const QString &step)
{
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    return verb == QLatin1String("session") || verb == QLatin1String("sql") || verb == QLatin1String("configsql")
        || verb == QLatin1String("setting") || verb == QLatin1String("clock");
}

// The real-dialog mode (README.md): real message boxes under an X server with a window manager.
bool realDialogs()
{
    return qEnvironmentVariableIntValue("TAMSELL_REAL_DIALOGS") == 1;
}

// The engines the cases run on: TAMSELL_ACCEPTANCE_ENGINES (comma-separated), else both.
QStringList engines()
{
    const QString only = qEnvironmentVariable("TAMSELL_ACCEPTANCE_ENGINES");
    return only.isEmpty() ? QStringList{QStringLiteral("sqlite"), QStringLiteral("postgres")} : only.split(QLatin1Char(','));
}

// Puts KEY=VALUE first in [SECTION] of a settings file (the first one read wins).
void setIniValue(const QString &path, const QString &section, const QString &key, const QString &value)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    qsizetype at = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).trimmed().compare(header, Qt::CaseInsensitive) == 0) at = i;
    if (at < 0) {
        lines << header;
        at = lines.size() - 1;
    }
    lines.insert(at + 1, key + QLatin1Char('=') + value);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join(QLatin1Char('\n')).toUtf8());
}

// The menu item that opens a screen: the one named, else the first of the menu table.
QString itemFor(const QString &screen, const QString &named)
{
    if (!named.isEmpty()) return named;
    for (const app::MenuEntry &e : app::menuTree())
        if (e.kind == app::MenuKind::Command && e.screen == screen) return e.name;
    return {};
}

// The screens whose scale sends on its own, never asked for a reading.
const QStringList kUnaskedScaleScreens{QStringLiteral("frmScaleHotcMFScan")};

// A scale reading that the last step started ends before the next step: the screen's
// handler waits for its reading as the operator does, with the events served meanwhile.
// The reading ends as soon as the fake scale has answered, with the bytes the end of its
// wait would find.
void settleScaleReading(QWidget *window, const testsupport::FakeScale &scale)
{
    if (!window) return;
    for (devices::ScaleReader *r : window->findChildren<devices::ScaleReader *>()) {
        if (!r->busy()) continue;
        QSignalSpy ended(r, &devices::ScaleReader::readingReady);
        (void)testsupport::endReading(r, scale);
        (void)QTest::qWaitFor([&] { return !r->busy() || !ended.isEmpty(); }, 3000);
    }
}

// Closes and deletes every window a case left, the main window aside: its case deletes
// it (its close would end the program).
void closeWindows()
{
    const auto mainWindow = [](QWidget *w) { return qobject_cast<app::MainWindow *>(w) != nullptr; };
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || mainWindow(w)) continue;
        w->close();
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!mainWindow(w)) w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Offscreen, the screen is the counter PCs' (1366 x 768, tests/acceptance/counterscreen.json),
// not the platform's own square of 800: the screens are sized and placed on it as at the
// counter. Set before the application starts.
const bool g_counterScreen = [] {
    const QString source = qEnvironmentVariable("TAMSELL_SOURCE_DIR");
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen") && !source.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + source.toLocal8Bit() + "/tests/acceptance/counterscreen.json");
    return true;
}();

// A window just shown, once it is the active one, as the operator waits to see it before
// the next key or click. (The window itself has the focus: QWindow::isActive, and so
// qWaitForWindowActive, count a window active while the one it is a dialog of is, so a
// screen over the main window would count before the window manager has made it active.)
void waitActive(QWidget *w)
{
    QApplication::setActiveWindow(w);
    const auto focused = [w] { return w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle(); };
    (void)QTest::qWaitForWindowExposed(w, 1000);
    if (!QTest::qWaitFor(focused, 1000)) {
        w->activateWindow();  // as the operator clicks it
        (void)QTest::qWaitFor(focused, 5000);
    }
}

// The program's main window after the login, as the program shows it (maximised over the
// screen's free area), the window its menu opens the screens from.
std::unique_ptr<app::MainWindow> showMainWindow()
{
    auto main = std::make_unique<app::MainWindow>();
    main->showMaximized();
    (void)QTest::qWaitForWindowExposed(main.get());
    // a window manager maximises it a moment later: the screens open over it once it has
    const QRect free = main->screen()->availableGeometry();
    (void)QTest::qWaitFor([&] { return main->frameGeometry().size() == free.size(); }, 2000);
    waitActive(main.get());
    return main;
}

}  // namespace

class TstAcceptance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The screens open as the program shows them: with the installation's pictures.
        common::setPictureFolder(qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/src/app/pictures"));
        QApplication::setStyle(common::programStyle());  // the program's one look
        common::installEnterPressesButtons(*static_cast<QApplication *>(QCoreApplication::instance()));
        common::installFocusAcrossMessages(*static_cast<QApplication *>(QCoreApplication::instance()));
        // The window as a whole: its access keys once each, every control in reach.
        testsupport::addRoadVerb(QStringLiteral("looks"), [](testsupport::RoadState &s, const QString &) {
            if (!s.window) return QStringLiteral("<the screen did not open>");
            // TAMSELL_LOOKS_SHOTS=<folder>: a picture of each window as it opened, to look at.
            if (const QString shots = qEnvironmentVariable("TAMSELL_LOOKS_SHOTS"); !shots.isEmpty())
                s.window->grab().save(QDir(shots).filePath(s.window->objectName() + QStringLiteral(".png")));
            return (testsupport::accessKeysGivenTwice(s.window) + testsupport::outOfReach(s.window) + testsupport::listsCut(s.window))
                .join(QStringLiteral("; "));
        });
        // `dropdown NAME`: the drop-down list, opened, shows each of its entries whole.
        testsupport::addRoadVerb(QStringLiteral("dropdown"), [](testsupport::RoadState &s, const QString &arg) {
            if (!s.window) return QStringLiteral("<the screen did not open>");
            auto *c = s.window->findChild<QComboBox *>(arg.trimmed());
            if (!c) return QStringLiteral("<no drop-down list %1>").arg(arg.trimmed());
            const int whole = testsupport::entriesShownWhole(c), shown = std::min(c->count(), c->maxVisibleItems());
            return whole == shown ? QString() : QStringLiteral("%1 of %2 entries shown whole").arg(whole).arg(shown);
        });
        // `whole NAME`: the label's or box's text shows whole, once the window has laid
        // itself out anew.
        testsupport::addRoadVerb(QStringLiteral("whole"), [](testsupport::RoadState &s, const QString &name) {
            if (!s.window) return QStringLiteral("<the screen did not open>");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QWidget *w = testsupport::findControl(s.window, name);
            return w ? testsupport::cutText(w) : QStringLiteral("<no control %1>").arg(name);
        });
        // `label NAME=CAPTION`: the window holds one label of that name, reading CAPTION as
        // shown (a link's text without its markup).
        testsupport::addRoadVerb(QStringLiteral("label"), [](testsupport::RoadState &s, const QString &arg) {
            if (!s.window) return QStringLiteral("<the screen did not open>");
            const QString name = arg.section(u'=', 0, 0), caption = arg.section(u'=', 1);
            const QList<QLabel *> found = s.window->findChildren<QLabel *>(name);
            if (found.size() != 1) return QStringLiteral("%1 labels named %2").arg(found.size()).arg(name);
            QString shown = found.first()->text();
            if (Qt::mightBeRichText(shown)) shown = QTextDocumentFragment::fromHtml(shown).toPlainText();
            // blanks at the end do not show (and a table line cannot end in one)
            const auto visible = [](QString t) {
                while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
                return t;
            };
            return visible(shown) == visible(caption) ? QString() : QStringLiteral("%1 reads \"%2\"").arg(name, shown);
        });
        // Where a control stands and how it reads, as the operator sees the window.
        const auto shownPlace = [](testsupport::RoadState &s, const QString &name, QString &why) -> std::optional<QRect> {
            QWidget *w = s.window ? testsupport::findControl(s.window, name.trimmed()) : nullptr;
            if (!w || !w->isVisible()) {
                why = !s.window ? QStringLiteral("<the screen did not open>")
                                : !w ? QStringLiteral("<no control %1>").arg(name.trimmed()) : name.trimmed() + QStringLiteral(" is hidden");
                return std::nullopt;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return QRect(w->mapTo(s.window, QPoint()), w->size());
        };
        // `above A B`: A stands higher on the window than B. `leftof A B`: A stands left of B
        // on B's row.
        for (const char *verb : {"above", "leftof"})
            testsupport::addRoadVerb(QLatin1String(verb), [shownPlace, verb](testsupport::RoadState &s, const QString &arg) {
                const QStringList two = arg.simplified().split(u' ');
                if (two.size() != 2) return QStringLiteral("<two control names wanted>");
                QString why;
                const auto a = shownPlace(s, two.at(0), why), b = shownPlace(s, two.at(1), why);
                if (!a || !b) return why;
                const bool holds = qstrcmp(verb, "above") == 0 ? a->top() < b->top()
                                                               : a->right() < b->left() && a->top() <= b->bottom() && b->top() <= a->bottom();
                return holds ? QString() : QStringLiteral("%1 at %2,%3; %4 at %5,%6").arg(two.at(0)).arg(a->x()).arg(a->y()).arg(two.at(1)).arg(b->x()).arg(b->y());
            });
        // The caption the operator reads for a control: the nearest label left of it on its
        // row, else the nearest above it.
        const auto captionOf = [shownPlace](testsupport::RoadState &s, const QString &name, QString &why) -> const QLabel * {
            const auto at = shownPlace(s, name, why);
            if (!at) return nullptr;
            const QLabel *left = nullptr, *up = nullptr;
            QRect leftAt, upAt;
            for (const QLabel *l : s.window->findChildren<QLabel *>()) {
                if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
                const QRect r(l->mapTo(s.window, QPoint()), l->size());
                if (r.right() <= at->left() + 2 && r.center().y() >= at->top() && r.center().y() <= at->bottom()) {
                    if (!left || r.right() > leftAt.right()) left = l, leftAt = r;
                } else if (r.bottom() <= at->top() + 2 && r.left() < at->right() && at->left() < r.right()) {
                    if (!up || r.bottom() > upAt.bottom()) up = l, upAt = r;
                }
            }
            const QLabel *l = left ? left : up;
            if (!l) why = name.trimmed() + QStringLiteral(" has no caption");
            return l;
        };
        // `beside NAME=CAPTION`: the caption the operator reads for NAME is CAPTION, as the
        // label shows it.
        testsupport::addRoadVerb(QStringLiteral("beside"), [captionOf](testsupport::RoadState &s, const QString &arg) {
            const QString name = arg.section(u'=', 0, 0), caption = arg.section(u'=', 1);
            QString why;
            const QLabel *l = captionOf(s, name, why);
            if (!l) return why;
            QString shown = l->text();
            if (Qt::mightBeRichText(shown)) shown = QTextDocumentFragment::fromHtml(shown).toPlainText();
            // a label's "&" marks an access key only where the label has a buddy ("&&" shows one
            // "&"); without one it shows as written
            if (l->buddy()) shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
            return shown.trimmed() == caption.trimmed() ? QString() : QStringLiteral("%1 reads \"%2\"").arg(name, shown);
        });
        // `boldbeside NAME`: the caption the operator reads for NAME is in bold.
        testsupport::addRoadVerb(QStringLiteral("boldbeside"), [captionOf](testsupport::RoadState &s, const QString &name) {
            QString why;
            const QLabel *l = captionOf(s, name, why);
            if (!l) return why;
            return l->font().bold() ? QString() : QStringLiteral("the caption \"%1\" of %2 is not bold").arg(l->text(), name.trimmed());
        });
        // `large NAME` / `bold NAME`: NAME's text is in a larger type than the window's own /
        // in bold.
        for (const char *verb : {"large", "bold"})
            testsupport::addRoadVerb(QLatin1String(verb), [verb](testsupport::RoadState &s, const QString &name) {
                if (!s.window) return QStringLiteral("<the screen did not open>");
                QWidget *w = testsupport::findControl(s.window, name.trimmed());
                if (!w) return QStringLiteral("<no control %1>").arg(name.trimmed());
                const bool holds = qstrcmp(verb, "bold") == 0 ? w->font().bold() : w->font().pointSizeF() > s.window->font().pointSizeF();
                return holds ? QString() : QStringLiteral("%1 in %2 pt%3").arg(name.trimmed()).arg(w->font().pointSizeF()).arg(w->font().bold() ? QStringLiteral(" bold") : QString());
            });
    }

    // Every table reads as the format says, names a start state that exists and a screen
    // that a menu item (or the login) opens.
    void tablesAreWellFormed()
    {
        QString onlyCase;
        QStringList errors;
        const auto starts = acceptance::readStarts(folder() + QStringLiteral("/starts"), &errors);
        auto &reg = app::ScreenRegistry::instance();
        reg.reset();
        bindScreens();
        const QStringList paths = tablePaths(&onlyCase);
        QVERIFY2(!paths.isEmpty(), "no table found");
        for (const QString &path : paths) {
            const acceptance::Table t = acceptance::readTable(path);
            errors << t.errors;
            if (t.file != t.screen) errors << t.file + QStringLiteral(": the file is named for another screen");
            if (t.screen != QLatin1String("frmLogin") && !reg.isBound(itemFor(t.screen, t.item), t.screen))
                errors << t.file + QStringLiteral(": no screen is bound for ") + t.screen;
            if (t.cases.isEmpty()) errors << t.file + QStringLiteral(": no case");
            QSet<QString> names;
            for (const acceptance::Case &c : t.cases) {
                const QString start = c.start.isEmpty() ? t.start : c.start;
                if (!starts.contains(start)) errors << QStringLiteral("%1:%2: no start state \"%3\"").arg(t.file).arg(c.line).arg(start);
                if (names.contains(c.name)) errors << QStringLiteral("%1:%2: a second case \"%3\"").arg(t.file).arg(c.line).arg(c.name);
                names.insert(c.name);
            }
        }
        reg.reset();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    void cases_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("notFound");
        QString onlyCase;
        const QStringList paths = tablePaths(&onlyCase);
        // A table or case name that is not found fails by its name, not for want of rows.
        if (const QString unknown = unknownChoice(paths, onlyCase); !unknown.isEmpty()) {
            QTest::addRow("not found") << QString() << QString() << -1 << unknown;
            return;
        }
        for (const QString &engine : engines())
            for (const QString &path : paths) {
                const acceptance::Table t = acceptance::readTable(path);
                for (int i = 0; i < t.cases.size(); ++i)
                    if (onlyCase.isEmpty() || t.cases.at(i).name == onlyCase)
                        QTest::addRow("%s: %s: %s", qPrintable(engine), qPrintable(t.file), qPrintable(t.cases.at(i).name))
                            << engine << path << i << QString();
            }
    }

    void cases()
    {
        QFETCH(QString, path);
        QFETCH(int, index);
        QFETCH(QString, notFound);
        if (!notFound.isEmpty()) QFAIL(qPrintable(notFound));
        const acceptance::Table table = acceptance::readTable(path);
        const acceptance::Case &c = table.cases.at(index);
        if (realDialogs() && !c.captured.isEmpty()) QSKIP(qPrintable(QStringLiteral("captured only: ") + c.captured));
        run(table, c);
    }

    // Every screen a menu item opens, on the demo: no access key given twice by the
    // controls it shows, and the window and each of them whole on a 1366 x 768 screen.
    void everyScreenLooks_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("headOffice");
        auto &reg = app::ScreenRegistry::instance();
        reg.reset();
        bindScreens();
        QList<std::tuple<QString, screenargs::ScreenArgs, bool>> seen;
        const QString only = qEnvironmentVariable("TAMSELL_SCREEN_ITEM");
        for (const app::MenuEntry &e : app::menuTree()) {
            if (e.kind != app::MenuKind::Command || e.screen.isEmpty() || !reg.isBound(e.name, e.screen)) continue;
            if (!only.isEmpty() && e.name != only && e.screen != only) continue;
            // One item a screen and argument: the others open the same window.
            const auto key = std::make_tuple(e.screen, e.args, e.headOfficeOnly);
            if (seen.contains(key)) continue;
            seen << key;
            QTest::addRow("sqlite: %s %s", qPrintable(e.name), qPrintable(e.screen))
                << QStringLiteral("sqlite") << e.name << e.screen << e.headOfficeOnly;
        }
        reg.reset();
    }
    void everyScreenLooks()
    {
        QFETCH(QString, item);
        QFETCH(QString, screen);
        QFETCH(bool, headOffice);
        acceptance::Table table;
        table.file = table.screen = screen;
        table.item = item;
        table.start = headOffice ? QStringLiteral("headoffice") : QStringLiteral("counter");
        acceptance::Case c;
        c.name = QStringLiteral("looks");
        c.steps = {QStringLiteral("looks")};
        run(table, c);
    }

    // The labels in front of the fields carry the names the screens give them, with their
    // captions: one row a label (screen, menu item when several open it, start state, name,
    // caption). A screen is opened as its menu item opens it on the demo; the preview window
    // and the lookup list, which every screen shares, are made directly.
    void namedLabels_data()
    {
        QTest::addColumn<QString>("engine");  // the labels are the same on either engine
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        struct Opened {
            const char *screen;
            const char *item = "";         // empty: the first menu item that opens it
            const char *start = "counter";  // the start state (starts/*.txt)
        };
        const auto rows = [](Opened at, std::initializer_list<const char *> labels) {
            for (const char *l : labels) {
                const QString label = QString::fromLatin1(l);
                QTest::addRow("%s %s", at.screen, qPrintable(label.section(u'=', 0, 0)))
                    << QStringLiteral("sqlite") << QString::fromLatin1(at.screen) << QString::fromLatin1(at.item)
                    << QString::fromLatin1(at.start) << label.section(u'=', 0, 0) << label.section(u'=', 1);
            }
        };
        // counter booking screens
        rows({"frmInvBookingConcession", "mnu_preprint_concession"},
             {"lblPostal=Pincode", "Label2=District", "lblPin=Pincode", "Label3=Sorting Code", "lblConsignorAddr=Consignor Address :",
              "lblConsigneeAddr=Consignee Address :", "lblManifestKey=F4 - Manifest Close", "lblF3ManifestKey=F3 - All MF Close",
              "Label27=Payment Type Change"});
        rows({"frmInvBookingManualNo"},
             {"lblDestination=City Code", "Label1=Destination", "lblPostal=Pincode", "Label2=District", "lblPin=Pincode",
              "Label3=Sorting Code", "lblConsigneeAddr=Consignee Address :", "lblPreConNoCaption=Pre. Con No :", "lblDate1=Date:",
              "lblTime1=Time:"});
        rows({"frmInvORVBooking"}, {"lblPostal=Pincode", "lblPin=Pincode", "lblDate1=Date:", "lblTime1=Time:",
                                    "lblPreConNoCaption=Pre. Con No :"});
        rows({"frmInvBookingAuto"},
             {"lblBranch=Branch        :", "lblChoice=Booking Type", "lblConsignNo=C.N. No :", "lblPreConNoCaption=Pre. Con No :",
              "lblDate1=Date :", "lblTime1=Time :", "lblRegion=Region"});
        rows({"frmCityInvBookingWeight"}, {"lblPostal=Pincode", "Label2=District", "lblPin=Pincode", "Label3=Sorting Code"});
        rows({"frmInvBookingWeightMF"}, {"lblConsignorAddr=Consignor Address :", "lblConsigneeAddr=Consignee Address :"});
        rows({"frmInvMassBooking"}, {"lblConsignorAddr=Consignor Address :", "lblConsigneeAddr=Consignee Address :"});
        rows({"frmConsignEntryWOAdds"}, {"lblFind=F3 - Find", "lblFindStatus=Esc - Cancel"});
        // manifests
        rows({"frmScannerManifest"},
             {"lblManifestDate=Manifest Date :", "lblDestination=Destination     :", "lblManifestBy=Manifest By    :",
              "lblWeight=Weight            :", "lblRemarks=Remarks         :", "lblConsignNo=Consign.No    :", "lblDelete=DELETE",
              "lblDate=Date", "lblConNo=Con. No"});
        rows({"frmHotcMFScan"}, {"lblDelete=DELETE", "lblDate=Date", "lblConNo=Con. No"});
        rows({"frmScaleHotcMFScan2"}, {"lblDelete=DELETE", "lblDate=Date", "lblConNo=Con. No"});
        rows({"frmMCManifest"}, {"lblDelete=DELETE", "lblDate=Date", "lblConNo=Con. No."});
        rows({"frmManualHotcManifest"}, {"lblDelete=DELETE"});
        rows({"frmScannerManifest35Docs"}, {"lblDelete=DELETE"});
        // reprints and the consignment query
        rows({"frmReprint", "mnuBillCancel", "reprint"},
             {"lblDateCaption=Date :", "lblTimeCaption=Time :", "lblBranchNameCaption=Branch :",
              "lblTransactionModeCaption=Transaction Mode: ", "lblRegionCaption=Region :", "lblDestinationCaption=Destination :",
              "lblConsignor=Consignor Address :", "lblConsignee=Consignee Address :", "lblWeightCaption=Weight :",
              "lblDocumentTypeCaption=Type :", "lblPiecesCaption=Pieces :", "lblAmountCaption=Amount :", "lblNonDoc=Non Doc. Contains",
              "lbl1=1.", "lbl2=2.", "lbl3=3.", "lblValueCaption=Value"});
        rows({"frmPODFormReprint", "", "reprint"}, {"lblTitle=P.O.D. Form Reprint"});
        rows({"frmManifestQuery"},
             {"lblConsignNo=C No ", "lblBookedDate=Date", "lblBookingMode=Mode ", "lblDestination1=Destination", "lblAmount1=Amount",
              "lblWeight1=Weight", "lblDocType=Doc. Type", "lblBranchName1=Branch Name", "lblPickup1=Pickup", "lblPodDate1=POD Date",
              "lblFAddress=From Address", "lblToAddrs=To Address", "lblStatus=Status"});
        // weight entry, cash count, reports
        rows({"frmAppsWeightEntry"}, {"lblLabel=Con./ Ref No.", "lblGridStatus=  Esc - Cancel"});
        // windows every screen shares, made as a print or a lookup makes them (no start state)
        rows({"frmMultiPgPreview", "", ""}, {"Label1=1\n-- of --\n1", "Label2=To", "Label3=Print Options",
                                              "Label4= Select a Directory: ", "Label5=Goto Page#\n(1 to 1)", "lblPrintingPg="});
        rows({"frmHelpNew", "", ""}, {"Label1=Type in your search", "Label2=Search on"});
        rows({"frmManifestView", "", "manifest"},
             {"lblTitle=Manifest Print and View", "lblManifestDate=Date              :", "lblPrintMode=Print Mode   :",
              "lblDestination=Destination  :", "lblPacketNo=Packet No    :", "lblManifestNoHead=Manifest No :", "lblManifestNo=-",
              "lblEsc=Esc - Cancel"});
        rows({"frmManifestPrintBarcode", "", "manifest"},
             {"lblTitle=Manifest Print and View - Barcode MF No.", "lblManifestDate=Date              :",
              "lblPrintMode=Print Mode   :", "lblDestination=Destination  :", "lblPacketNo=Packet No    :",
              "lblManifestNoHead=Manifest No :", "lblEsc=Esc - Cancel"});
        rows({"frmManifestBulkPrint", "", "manifest"},
             {"lblTitle=Manifest Bulk Print", "lblManifestDate=Date              :", "lblPrintMode=Print Mode   :",
              "lblDestination=Destination  :", "lblPacketNo=Packet No    :", "lblManifestNoHead=Manifest No :",
              "lblEsc=Esc - Cancel"});
        rows({"frmDenomination"},
             {"lblDate=Date :", "lbl1000=1000 X", "lbl500=500 X", "lbl100=100 X", "lbl50=50 X", "lbl20=20 X", "lbl10=10 X", "lbl5=5 X",
              "lbl2=2 X", "lbl1=1 X", "lblP50=0.50 X", "lblP25=0.25 X", "lblP20=0.20 X", "lblP10=0.10 X", "lblP5=0.05 X",
              "lblTotalAmount=Total Amount"});
        rows({"frmCancelReport"}, {"lblDate=Bk Date", "Label2=Branch", "Label1=Print", "lblStaffName=Staff Name : "});
        rows({"frmCollectionStatus"}, {"lblPrint=Print", "lblStaffName=Staff Name : "});
        rows({"frmCumConsBkRpt"}, {"lblEntryDate=From", "lblToDate=To", "Label1=Branch :"});
        rows({"frmDeletedRpt"}, {"lblRDateDate=From Entrty Date", "Label1=To Entrty Date", "lblRsNo=Entry Type"});
        rows({"frmDailyCollectionRpt"}, {"lblCollectionStatus=Date"});
        rows({"frmUserCollection"}, {"lblCollectionStatus=Report Date :", "Label1=Booked Branch"});
        rows({"frmSystemWiseCollectionReport"}, {"lblCollectionStatus=Report Date :", "Label1=System Name"});
        rows({"frmBookingStmt"}, {"lblBDate=Tran Date"});
    }
    void namedLabels()
    {
        QFETCH(QString, screen);
        QFETCH(QString, item);
        QFETCH(QString, start);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        if (start.isEmpty()) {
            const std::unique_ptr<QWidget> w = sharedWindow(screen);
            const QList<QLabel *> found = w->findChildren<QLabel *>(label);
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.first()->text(), caption);
            return;
        }
        acceptance::Table table;
        table.file = table.screen = screen;
        table.item = item;
        table.start = start;
        acceptance::Case c;
        c.name = QStringLiteral("label");
        // the bill cancel item acts only in head-office mode
        if (item == u"mnuBillCancel") c.steps << QStringLiteral("session gblnHeadOffice=1");
        c.steps << QStringLiteral("label %1=%2").arg(label, caption);
        run(table, c);
    }

    // The other controls of the windows every screen shares carry their names too: the
    // window itself and each control, of the kind it is (control arrays aside).
    void namedControls_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        const auto rows = [](const char *screen, std::initializer_list<std::pair<const char *, const char *>> controls) {
            for (const auto &[name, kind] : controls)
                QTest::addRow("%s %s", screen, name)
                    << QString::fromLatin1(screen) << QString::fromLatin1(name) << QString::fromLatin1(kind);
        };
        rows("frmMultiPgPreview",
             {{"frmMultiPgPreview", "QDialog"}, {"Picture1", "QLabel"}, {"picFullPage", "QLabel"}, {"Picture2", "QFrame"},
              {"cmd_quit", "QPushButton"}, {"cmd_print", "QPushButton"}, {"cmdFullPage", "QPushButton"},
              {"cmdGoTo", "QPushButton"}, {"picGoto", "QFrame"}, {"txtGoto", "QLineEdit"}, {"cmdGotoOK", "QPushButton"},
              {"picPrintOptions", "QFrame"}, {"txtFrom", "QLineEdit"}, {"txtTo", "QLineEdit"}, {"cmdPrint", "QPushButton"},
              {"picGetFolder", "QFrame"}, {"Dir1", "QListWidget"}, {"cmdNewFolder", "QPushButton"},
              {"cmdUpOne", "QPushButton"}, {"cmdOpen", "QPushButton"}, {"cmdQuit", "QPushButton"}});
        rows("frmHelpNew", {{"frmHelpNew", "QDialog"}, {"txtSearch", "QLineEdit"}, {"Grid", "QTableView"},
                            {"cmd_ok", "QPushButton"}, {"cmd_cancel", "QPushButton"}});
    }
    void namedControls()
    {
        QFETCH(QString, screen);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        const std::unique_ptr<QWidget> w = sharedWindow(screen);
        QList<QWidget *> found = w->findChildren<QWidget *>(name);
        if (w->objectName() == name) found << w.get();
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first()->inherits(qPrintable(kind)), found.first()->metaObject()->className());
    }

    void cleanup()
    {
        closeWindows();
        appclock::release();
        for (const char *name : {"gcnMain", "gcnConfig", "gcnStartup"}) db::close(QLatin1String(name));
    }

private:
    // The preview window (over one blank page) or the lookup list, made as a print or a
    // lookup makes them.
    static std::unique_ptr<QWidget> sharedWindow(const QString &screen)
    {
        if (screen == u"frmHelpNew") return std::make_unique<LookupWindow>();
        auto page = std::make_shared<print::PreviewTarget>(QSizeF(8.5, 11), print::JobRequest{.printerName = "ANY"});
        page->finish();
        return std::make_unique<PreviewWindow>(page);
    }

    void run(const acceptance::Table &table, const acceptance::Case &c)
    {
        TEST_SERVER(server);
        const QString where = QStringLiteral("%1:%2 \"%3\"").arg(table.file).arg(c.line).arg(c.name);
        QStringList errors;
        const auto starts = acceptance::readStarts(folder() + QStringLiteral("/starts"), &errors);
        const QString startName = c.start.isEmpty() ? table.start : c.start;
        QVERIFY2(starts.contains(startName), qPrintable(where + QStringLiteral(": no start state ") + startName));

        // The start state's steps, then the case's own set-up steps before its first window step.
        QStringList setup = starts.value(startName);
        qsizetype first = 0;
        while (first < c.steps.size() && isSetupStep(c.steps.at(first))) setup << c.steps.at(first++);

        server.loadDemo();
        resetSession();
        // The program's clock stands still from here: at this moment, or where the case sets it.
        appclock::fix(QDateTime::currentDateTime());
        QTemporaryDir home;
        ui::MessageCapture messages;
        messages.answersToQuestionsOnly = true;
        if (realDialogs()) testsupport::useRealDialogs(messages);
        print::JobCapture prints;
        Session &s = session();
        const QString settings = home.filePath(QStringLiteral("settings"));
        bool headOffice = false;
        QString host = QStringLiteral("COUNTER-7");
        QStringList login, later;
        QList<std::pair<QString, QString>> overrides;
        for (const QString &step : setup) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0), arg = step.section(QLatin1Char(' '), 1);
            if (verb == QLatin1String("headoffice")) headOffice = true;
            else if (verb == QLatin1String("host")) host = arg;
            else if (verb == QLatin1String("login")) login = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            else if (verb == QLatin1String("clock")) {
                testsupport::RoadState none;
                none.messages = &messages;
                const QString failed = testsupport::runStep(none, step);
                QVERIFY2(failed.isEmpty(), qPrintable(where + QStringLiteral(": ") + failed));
            }
            else if (verb == QLatin1String("setting")) {
                const qsizetype eq = arg.indexOf(QLatin1Char('='));
                overrides.append({arg.left(eq), arg.mid(eq + 1)});
            } else later << step;
        }
        setup::writeDemoSettings(settings, server.dbServer(), home.filePath(QStringLiteral("prints")),
                                 home.filePath(QStringLiteral("reports")), headOffice);
        // The scale of port 1: a fake one, silent until a "scale" step gives its line.
        testsupport::FakeScale scale;
        QVERIFY(QFile::link(scale.device(), home.filePath(QStringLiteral("scale-port"))));
        // A screen whose scale sends unasked finds the line waiting before each action, as
        // such a scale keeps sending.
        const bool unasked = kUnaskedScaleScreens.contains(table.screen);
        testsupport::addRoadVerb(QStringLiteral("scale"), [&scale, unasked](testsupport::RoadState &, const QString &line) {
            const QByteArray bytes = line.toLatin1().replace("\\r", "\r").replace("\\n", "\n");
            if (unasked) scale.sendUnasked(bytes);
            else scale.setReply({{50, bytes}});
            return QString();
        });
        // `tick N`: the screen's scale timer runs N times, each reading it starts ending before the next.
        testsupport::addRoadVerb(QStringLiteral("tick"), [&scale](testsupport::RoadState &st, const QString &n) {
            bool ok = false;
            const int ticks = n.toInt(&ok);
            if (!ok || ticks < 1) return QStringLiteral("<not a number of ticks>");
            for (int i = 0; i < ticks; ++i) {
                const QList<appclock::Timer *> timers = appclock::Timer::running(st.window, appclock::kScaleRole);
                if (timers.isEmpty()) return QStringLiteral("<no scale timer runs>");
                const qint64 due = timers.first()->interval();
                scale.topUp();
                appclock::advance(std::max<qint64>(due, 1));
                QCoreApplication::processEvents();
                settleScaleReading(st.window, scale);
            }
            return QString();
        });
        for (const auto &[key, value] : overrides) {
            const QStringList sk = key.split(QLatin1Char('/'));
            setIniValue(QDir(settings).filePath(app::kConfigIniName), sk.value(0), sk.value(1), value);
        }
        QVERIFY(app::ReadServerSettings(s, settings).isEmpty());
        app::OpenConfigConnection(s);
        s.gstrHostName = host;
        QVERIFY(app::ReadInvoiceSettings(s).isEmpty());
        s.gstrXmlFolder = home.filePath(QStringLiteral("XML")) + QLatin1Char('/');
        s.gstrExportFolder = home.filePath(QStringLiteral("export")) + QLatin1Char('/');
        QVERIFY2(app::StartUp(s), qPrintable(where + QStringLiteral(": the start-up failed: ") + messages.texts().join(u'|')));
        if (!login.isEmpty()) {
            const auto pw = app::passwordStep(s, gcnConfig(), login.value(0), login.value(1));
            QVERIFY2(pw.ok, qPrintable(where + QStringLiteral(": the login refused: ") + pw.message));
            std::optional<app::Centre> centre;
            if (pw.centreFlag && !pw.centres.isEmpty()) {
                const QString wanted = login.value(2, s.gstrIniSubBranchCode);
                centre = pw.centres.first();
                for (const app::Centre &ce : pw.centres)
                    if (ce.code == wanted) centre = ce;
            }
            const auto ok = app::okStep(s, gcnConfig(), login.value(0), login.value(1), pw.centreFlag, centre);
            QVERIFY2(ok.ok, qPrintable(where + QStringLiteral(": the login refused: ") + ok.message));
        }
        testsupport::RoadState state;
        app::setEndProgramHook([&state] {
            state.ended = true;
            for (QWidget *w : QApplication::topLevelWidgets()) w->hide();
        });
        state.messages = &messages;
        state.prints = &prints;
        // The manifest mode and type in force when a screen that no menu item opens is shown
        // (a Print-View button passes on what its entry screen's item set), and the
        // Counter Booking Cancel switch (what that item set when it last ran).
        screenargs::ScreenArgs shownWith;
        for (const QString &step : later) {
            const QString field = step.section(QLatin1Char(' '), 1).section(QLatin1Char('='), 0, 0).trimmed();
            static const QMap<QString, QString> shownFields{{QStringLiteral("gstrManifestMode"), QStringLiteral("manifestMode")},
                                                            {QStringLiteral("gstrManifestType"), QStringLiteral("manifestType")},
                                                            {QStringLiteral("gblnBillCancel"), QStringLiteral("billCancel")}};
            if (step.section(QLatin1Char(' '), 0, 0) == QLatin1String("session") && shownFields.contains(field)) {
                QString value = step.section(QLatin1Char('='), 1).trimmed();
                if (field.startsWith(QLatin1String("gbln")))
                    value = value == QLatin1String("1") ? QStringLiteral("True") : value == QLatin1String("0") ? QStringLiteral("False") : value;
                const QString failed = screenargs::setOption(shownWith, shownFields.value(field), value);
                QVERIFY2(failed.isEmpty(), qPrintable(where + QStringLiteral(": ") + failed));
                continue;
            }
            const QString failed = testsupport::runStep(state, step);
            if (!failed.isEmpty() && !c.differs.isEmpty()) {
                // A known difference that shows already in the case's set-up.
                app::setEndProgramHook({});
                qInfo("%s: differs (%s): %s", qPrintable(where), qPrintable(c.differs), qPrintable(failed));
                return;
            }
            QVERIFY2(failed.isEmpty(), qPrintable(where + QStringLiteral(": ") + failed));
        }
        messages.clear();

        // The screen, as its menu item opens it from the main window (the login window
        // opens before it, with no owner).
        std::unique_ptr<app::MainWindow> mainWindow;
        if (table.screen != QLatin1String("frmLogin")) mainWindow = showMainWindow();
        auto &reg = app::ScreenRegistry::instance();
        reg.reset();
        bindScreens();
        QPointer<QWidget> opened;
        reg.setShowHook([&opened](QWidget *w, bool) {
            opened = w;
            common::placeOverOwner(w);  // placed and sized over its owner as the program shows it
            w->show();
        });
        const auto openScreen = [&] {
            opened = nullptr;
            if (table.screen == QLatin1String("frmLogin")) {
                auto *w = new app::LoginWindow;
                w->show();
                opened = w;
            } else {
                QString item = itemFor(table.screen, c.item.isEmpty() ? table.item : c.item);
                if (item == QLatin1String("-")) item.clear();  // `item -`: opened as by no menu item
                if (item.isEmpty()) {
                    // A screen that another screen or a key of the main window opens, not a menu item:
                    // manifesting at save as the session's status says, as a menu item would pass it.
                    shownWith.manifestsAtSave = s.gintMfBookingStatus == 1;
                    reg.open({}, table.screen, true, shownWith, mainWindow.get());
                } else {
                    const app::MenuEntry *e = app::findMenuEntry(item);
                    const qsizetype before = messages.messages.size();
                    if (e && e->prompt != app::NamePrompt::None) messages.queueInput(s.gstrOperatorName);
                    app::runMenuCommand(item, mainWindow.get());
                    for (qsizetype i = messages.messages.size() - 1; i >= before; --i)
                        if (messages.messages.at(i).isInput && messages.messages.at(i).text == QLatin1String("Enter Your Name"))
                            messages.messages.removeAt(i);
                    // The item opens another screen, whose button opens this one: opened over it.
                    if (e && e->screen != table.screen && opened) {
                        QWidget *opener = opened;
                        waitActive(opener);  // the operator presses its button once it shows
                        opened = nullptr;
                        reg.open({}, table.screen, true, {}, opener);
                    }
                }
            }
            if (opened) waitActive(opened);
        };
        openScreen();
        state.window = opened;
        state.countFrom = state.actionFrom = 0;
        // `reopen`: the window closed as its close button closes it, and opened again as before.
        testsupport::addRoadVerb(QStringLiteral("reopen"), [&](testsupport::RoadState &st, const QString &) {
            if (!st.window) return QStringLiteral("<the screen is not open>");
            st.actionFrom = messages.messages.size();
            st.window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            if (st.window && st.window->isVisible()) return QStringLiteral("<the screen did not close>");
            openScreen();
            st.window = opened;
            return opened ? QString() : QStringLiteral("<the screen did not open again>");
        });
        QString failed;
        for (qsizetype i = first; i < c.steps.size() && failed.isEmpty(); ++i) {
            static const QStringList actions{QStringLiteral("type"), QStringLiteral("keys"), QStringLiteral("key"),
                                             QStringLiteral("click"), QStringLiteral("press"), QStringLiteral("set"),
                                             QStringLiteral("wait")};
            if (actions.contains(c.steps.at(i).trimmed().section(QLatin1Char(' '), 0, 0))) scale.topUp();
            failed = testsupport::runStep(state, c.steps.at(i));
            settleScaleReading(state.window, scale);
        }
        closeWindows();
        mainWindow.reset();
        reg.setShowHook({});
        reg.reset();
        app::setEndProgramHook({});
        if (!c.differs.isEmpty()) {
            // A known difference: the case must still fail, so that its mend is seen.
            QVERIFY2(!failed.isEmpty(), qPrintable(where + QStringLiteral(": holds now; take its \"differs\" line out")));
            qInfo("%s: differs (%s): %s", qPrintable(where), qPrintable(c.differs), qPrintable(failed));
            return;
        }
        QVERIFY2(failed.isEmpty(), qPrintable(where + QStringLiteral(": ") + failed));
    }
};

TAMSELL_TEST(TstAcceptance)
#include "tst_acceptance.moc"
