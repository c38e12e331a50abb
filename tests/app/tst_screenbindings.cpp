// Every screen the program has is reachable: a menu item that names a screen built in
// the tree opens it (the bindings of the executable), none says "not available".
#include "app/menutree.h"
#include "app/screenregistry.h"
#include "app/shell.h"
#include "common/message.h"
#include "manifest/weights/weightentrywindow.h"
#include "session/session.h"
#include "support/testmain.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

void bindScreens();

namespace {

// The screen names ("frm...") the screens' sources give themselves; the shell's own
// folder names screens too (the menu table, the bindings), so it is left out.
QSet<QString> screenNamesInTheTree()
{
    const QString src = qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/src");
    const QRegularExpression name(QStringLiteral("\"(frm[A-Za-z0-9_]+)\""));
    QSet<QString> names;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(src + QStringLiteral("/app/"))) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = name.globalMatch(text); m.hasNext();) names.insert(m.next().captured(1));
    }
    return names;
}

}  // namespace

class TstScreenBindings : public QObject {
    Q_OBJECT
private slots:
    void everyBuiltScreenHasItsMenuItems()
    {
        auto &reg = app::ScreenRegistry::instance();
        reg.reset();
        bindScreens();
        const QSet<QString> built = screenNamesInTheTree();
        QVERIFY2(built.contains(QStringLiteral("frmConversion")), "the sources were not found");
        QStringList unbound;
        int checked = 0;
        for (const app::MenuEntry &e : app::menuTree()) {
            if (e.screen.isEmpty() || !built.contains(e.screen)) continue;
            ++checked;
            if (!reg.isBound(e.name, e.screen)) unbound << e.name + QLatin1Char('|') + e.screen;
        }
        QVERIFY2(unbound.isEmpty(), qPrintable(unbound.join(u' ')));
        QVERIFY(checked > 30);
        QVERIFY(reg.isBound(QStringLiteral("mnuManifestConversion"), QStringLiteral("frmConversion")));
        reg.reset();
    }

    // The app weight entry's "Correction Log Report" opens the correction log report as
    // its menu item does, modeless.
    void correctionLogOpensTheReport()
    {
        auto &reg = app::ScreenRegistry::instance();
        reg.reset();
        bindScreens();
        resetSession();
        QList<std::pair<QString, bool>> shown;
        reg.setShowHook([&shown](QWidget *screen, bool modal) { shown.append({screen->objectName(), modal}); });
        QVERIFY(manifest::WeightEntryWindow::openCorrectionLog);
        manifest::WeightEntryWindow::openCorrectionLog(nullptr);
        reg.setShowHook({});
        QCOMPARE(shown, (QList<std::pair<QString, bool>>{{QStringLiteral("frmSetPiecesLogRpt"), false}}));
        reg.reset();
    }

    // The manual consignment entry of a user without any mode right: the message, no
    // screen, and the program ends.
    void manualEntryWithoutModeRightEnds()
    {
        auto &reg = app::ScreenRegistry::instance();
        reg.reset();
        bindScreens();
        resetSession();
        int ended = 0;
        app::setEndProgramHook([&ended] { ++ended; });
        ui::MessageCapture messages;
        QWidget *w = reg.open(QStringLiteral("mnu_Manual_Con_entry"), QStringLiteral("frmConsignEntryWOAdds"), false, {}, nullptr);
        app::setEndProgramHook({});
        QVERIFY(!w);
        QCOMPARE(ended, 1);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Permission Denied! Contact Your Administrator")});
        QCOMPARE(messages.last().title, QStringLiteral("Consignment Entry"));
        reg.reset();
    }
};

TAMSELL_TEST(TstScreenBindings)
#include "tst_screenbindings.moc"
