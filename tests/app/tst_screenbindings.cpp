// Every screen the program has is reachable: a menu item that names a screen built in
// the tree opens it (the bindings of the executable), none says "not available".
#include "app/menutree.h"
#include "app/screenregistry.h"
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
};

TAMSELL_TEST(TstScreenBindings)
#include "tst_screenbindings.moc"
