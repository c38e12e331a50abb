#include "common/frmhelpnew.h"
#include "common/message.h"
#include "data/database.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace {
const QString kHelpMonth = QStringLiteral("RWKDEC26");

QSqlDatabase openWithParties(const testsupport::TestServer &server)
{
    QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), kHelpMonth);
    db::exec(cn, "CREATE TABLE t_party (PartyCode VARCHAR(10), PartyName VARCHAR(40), City VARCHAR(20), Active INTEGER)");
    const QList<QVariantList> rows = {{"AB100", "Abraham Stores", "Kochi", 1}, {"ab200", "Abel Traders", "Thrissur", 1},
                                      {"AC300", "Acme Parcels", "Kochi", 1},   {"BX400", "Bexley", "Aluva", 1},
                                      {"AB500", "Abbot Old", "Kochi", 0}};
    for (const QVariantList &r : rows) db::exec(cn, "INSERT INTO t_party VALUES (?, ?, ?, ?)", r);
    return cn;
}

QStringList gridColumn(const LookupWindow &d, int col)
{
    QStringList out;
    auto *m = d.Grid->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, col).data().toString();
    return out;
}
}  // namespace

class TstHelpDialog : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    void searchAndPick_data() { testsupport::addEngineColumn(); }
    void searchAndPick()
    {
        TEST_SERVER(server);
        server.createEmpty({kHelpMonth});
        QSqlDatabase cn = openWithParties(server);
        LookupWindow d;
        // The statement's own condition holds an OR: the search must not slip past it.
        QVERIFY(d.load(cn, {.select = "SELECT PartyCode, PartyName, City FROM t_party",
                            .where = "Active = ? OR City = ?", .orderBy = "PartyCode", .values = {1, "Nowhere"},
                            .fields = {"PartyCode", "PartyName", "City"}, .caption = "Party",
                            .headings = {"Code", "Name ", ""}, .widthsTwips = {1200, 60, 1500}}));
        QCOMPARE(d.windowTitle(), QStringLiteral("Party - Help "));
        QCOMPARE(d.OptSearch[1]->text(), QStringLiteral("Name "));
        QCOMPARE(d.Grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name "));
        QCOMPARE(d.rowCount(), 4);
        // A heading wider than its column's width widens the column: it reads whole.
        QVERIFY(d.Grid->columnWidth(1) >= d.Grid->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Name ")));
        // Typed letters come out in capitals; the first column filters without regard to case,
        // the statement's own condition and order stay.
        QTest::keyClicks(d.txtSearch, "ab'");
        QCOMPARE(d.txtSearch->text(), QStringLiteral("AB"));
        QCOMPARE(gridColumn(d, 0), (QStringList{"AB100", "ab200"}));
        // Deleting the text brings every row back.
        QTest::keyClick(d.txtSearch, Qt::Key_Backspace);
        QTest::keyClick(d.txtSearch, Qt::Key_Backspace);
        QCOMPARE(d.rowCount(), 4);
        // The second option searches the second column.
        d.OptSearch[1]->setChecked(true);
        QTest::keyClicks(d.txtSearch, "acme");
        QCOMPARE(gridColumn(d, 0), (QStringList{"AC300"}));
        // Enter right after typing chooses the first listed row.
        QTest::keyClick(d.txtSearch, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.picked(), (QStringList{"AC300", "Acme Parcels", "Kochi"}));
    }

    // The older callers' whole statements, split at the first "where" and "order by".
    void statementParts_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QString>("searched");
        QTest::newRow("all parts") << "SELECT a FROM t Where x = ? order by a" << "SELECT a FROM t" << "x = ?" << "a"
                                   << "SELECT a FROM t WHERE (x = ?) AND c = ? ORDER BY a";
        QTest::newRow("order only") << "SELECT a FROM t ORDER BY a" << "SELECT a FROM t" << "" << "a"
                                    << "SELECT a FROM t WHERE c = ? ORDER BY a";
        QTest::newRow("condition only") << "SELECT a FROM t WHERE x = 1" << "SELECT a FROM t" << "x = 1" << ""
                                        << "SELECT a FROM t WHERE (x = 1) AND c = ?";
        QTest::newRow("neither") << "SELECT a FROM t" << "SELECT a FROM t" << "" << ""
                                 << "SELECT a FROM t WHERE c = ?";
    }
    void statementParts()
    {
        QFETCH(QString, sql);
        QFETCH(QString, select);
        QFETCH(QString, where);
        QFETCH(QString, orderBy);
        QFETCH(QString, searched);
        const common::LookupQuery q = common::LookupQuery::fromStatement(sql);
        QCOMPARE(q.select, select);
        QCOMPARE(q.where, where);
        QCOMPARE(q.orderBy, orderBy);
        QCOMPARE(q.statement("c = ?"), searched);
    }

    void emptyAndCancel_data() { testsupport::addEngineColumn(); }
    void emptyAndCancel()
    {
        TEST_SERVER(server);
        server.createEmpty({kHelpMonth});
        QSqlDatabase cn = openWithParties(server);
        {
            // A statement without rows: nothing to show.
            LookupWindow d;
            QVERIFY(!d.load(cn, {.select = "SELECT PartyCode, PartyName, City FROM t_party", .where = "City = ?",
                                 .values = {"Nowhere"}, .fields = {"PartyCode", "PartyName", "City"}}));
        }
        {
            // A search that matches nothing, then OK: "Invalid Search Code", values empty.
            ui::MessageCapture capture;
            LookupWindow d;
            QVERIFY(d.load(cn, {.select = "SELECT PartyCode, PartyName, City FROM t_party", .orderBy = "PartyCode",
                                .fields = {"PartyCode", "PartyName", "City"}}));
            QTest::keyClicks(d.txtSearch, "ZZ");
            QCOMPARE(d.rowCount(), 0);
            d.cmd_ok->click();
            QCOMPARE(capture.last().text, QStringLiteral("Invalid Search Code"));
            QCOMPARE(capture.last().icon, ui::Icon::Critical);
            QVERIFY(!d.picked());
        }
        {
            // Esc cancels with empty values; a double click on a filled cell picks.
            LookupWindow d;
            QVERIFY(d.load(cn, {.select = "SELECT PartyCode, PartyName, City FROM t_party",
                                .fields = {"PartyCode", "PartyName", "City"}}));
            QTest::keyClick(d.txtSearch, Qt::Key_Escape);
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QVERIFY(!d.picked());
            d.setResult(QDialog::Accepted);
            QTest::keyClick(&d, Qt::Key_Escape);  // from anywhere in the window
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QVERIFY(!d.picked());
        }
    }

    void gridExecuteModal_data() { testsupport::addEngineColumn(); }
    void gridExecuteModal()
    {
        TEST_SERVER(server);
        server.createEmpty({kHelpMonth});
        openWithParties(server);
        // The screens' call: the open monthly connection, the modal list, a pick in the grid.
        QTimer::singleShot(0, [] {
            auto *d = qobject_cast<LookupWindow *>(QApplication::activeModalWidget());
            if (!d) return;
            d->Grid->setCurrentIndex(d->Grid->model()->index(1, 0));
            QTest::keyClick(d->Grid, Qt::Key_Return);  // the grid sends typing back to the search: Enter chooses
        });
        const std::optional<QStringList> row = LookupWindow::pick(
            {.select = "SELECT PartyCode, PartyName, City FROM t_party", .where = "Active = ? AND City = ?",
             .orderBy = "PartyCode", .values = {1, "Kochi"}, .fields = {"PartyCode", "PartyName", "City"},
             .caption = "Party", .headings = {"Code", "Name", "City"}, .widthsTwips = {1000, 2000, 1000}},
            db::connection(QStringLiteral("gcnMain")));
        QCOMPARE(row, (QStringList{"AC300", "Acme Parcels", "Kochi"}));

        // A whole statement, split into its parts: Enter in the search picks the first row.
        QTimer::singleShot(0, [] {
            if (auto *d = qobject_cast<LookupWindow *>(QApplication::activeModalWidget())) QTest::keyClick(d->txtSearch, Qt::Key_Return);
        });
        common::LookupQuery whole = common::LookupQuery::fromStatement(
            "SELECT PartyCode, PartyName, City FROM t_party WHERE Active = ? AND City = ? ORDER BY PartyCode");
        whole.values = {1, "Kochi"};
        whole.fields = {"PartyCode", "PartyName", "City"};
        QCOMPARE(LookupWindow::pick(whole, db::connection(QStringLiteral("gcnMain"))),
                 (QStringList{"AB100", "Abraham Stores", "Kochi"}));
    }
};

TAMSELL_TEST(TstHelpDialog)
#include "tst_helpdialog.moc"
