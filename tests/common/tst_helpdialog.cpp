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
const QString kMonth = QStringLiteral("RWKDEC26");

QSqlDatabase openWithParties(const testsupport::TestServer &server)
{
    QSqlDatabase cn = db::open(QStringLiteral("gcnMain"), server.dbServer(), kMonth);
    db::exec(cn, "CREATE TABLE t_party (PartyCode VARCHAR(10), PartyName VARCHAR(40), City VARCHAR(20), Active INTEGER)");
    const QList<QVariantList> rows = {{"AB100", "Abraham Stores", "Kochi", 1}, {"ab200", "Abel Traders", "Thrissur", 1},
                                      {"AC300", "Acme Parcels", "Kochi", 1},   {"BX400", "Bexley", "Aluva", 1},
                                      {"AB500", "Abbot Old", "Kochi", 0}};
    for (const QVariantList &r : rows) db::exec(cn, "INSERT INTO t_party VALUES (?, ?, ?, ?)", r);
    return cn;
}

QStringList column(const frmHelpNew &d, int col)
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
        server.createEmpty({kMonth});
        QSqlDatabase cn = openWithParties(server);
        frmHelpNew d;
        QVERIFY(d.load(cn, "SELECT PartyCode, PartyName, City FROM t_party Where Active = ? order by PartyCode", {1},
                       {"PartyCode", "PartyName", "City"}, "Party", {"Code", "Name ", ""}, {1200, 3000, 1500}));
        QCOMPARE(d.windowTitle(), QStringLiteral("Party - Help "));
        QCOMPARE(d.OptSearch[1]->text(), QStringLiteral("Name "));
        QCOMPARE(d.Grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name "));
        QCOMPARE(d.queryHead(), QStringLiteral("SELECT PartyCode, PartyName, City FROM t_party "));
        QCOMPARE(d.queryCondition(), QStringLiteral(" Where Active = ?  "));
        QCOMPARE(d.queryOrder(), QStringLiteral(" order by PartyCode "));
        QCOMPARE(d.rowCount(), 4);
        // Typed letters come out in capitals; the first column filters without regard to case,
        // the statement's own condition and order stay.
        QTest::keyClicks(d.txtSearch, "ab'");
        QCOMPARE(d.txtSearch->text(), QStringLiteral("AB"));
        QCOMPARE(column(d, 0), (QStringList{"AB100", "ab200"}));
        // Deleting the text brings every row back.
        QTest::keyClick(d.txtSearch, Qt::Key_Backspace);
        QTest::keyClick(d.txtSearch, Qt::Key_Backspace);
        QCOMPARE(d.rowCount(), 4);
        // The second option searches the second column.
        d.OptSearch[1]->setChecked(true);
        QTest::keyClicks(d.txtSearch, "acme");
        QCOMPARE(column(d, 0), (QStringList{"AC300"}));
        // Enter right after typing chooses the first listed row.
        QTest::keyClick(d.txtSearch, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(session().gstrHelpValue1, QStringLiteral("AC300"));
        QCOMPARE(session().gstrHelpValue2, QStringLiteral("Acme Parcels"));
        QCOMPARE(session().gstrHelpValue3, QStringLiteral("Kochi"));
    }

    void emptyAndCancel_data() { testsupport::addEngineColumn(); }
    void emptyAndCancel()
    {
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        QSqlDatabase cn = openWithParties(server);
        {
            // A statement without rows: nothing to show.
            frmHelpNew d;
            QVERIFY(!d.load(cn, "SELECT PartyCode, PartyName, City FROM t_party WHERE City = ? ORDER BY PartyCode",
                            {"Nowhere"}, {"PartyCode", "PartyName", "City"}, "Party", {"Code", "Name", "City"}, {}));
        }
        {
            // A search that matches nothing, then OK: "Invalid Search Code", values empty.
            ui::MessageCapture capture;
            frmHelpNew d;
            QVERIFY(d.load(cn, "SELECT PartyCode, PartyName, City FROM t_party ORDER BY PartyCode", {},
                           {"PartyCode", "PartyName", "City"}, "Party", {"Code", "Name", "City"}, {}));
            QCOMPARE(d.queryCondition(), QString());
            QCOMPARE(d.queryOrder(), QStringLiteral("ORDER BY PartyCode"));
            QTest::keyClicks(d.txtSearch, "ZZ");
            QCOMPARE(d.rowCount(), 0);
            session().gstrHelpValue1 = "stale";
            d.cmd_ok->click();
            QCOMPARE(capture.last().text, QStringLiteral("Invalid Search Code"));
            QCOMPARE(capture.last().icon, ui::Icon::Critical);
            QCOMPARE(session().gstrHelpValue1, QString());
        }
        {
            // Esc cancels with empty values; a double click on a filled cell picks.
            frmHelpNew d;
            QVERIFY(d.load(cn, "SELECT PartyCode, PartyName, City FROM t_party", {}, {"PartyCode", "PartyName", "City"},
                           "Party", {"Code", "Name", "City"}, {}));
            session().gstrHelpValue1 = "x";
            QTest::keyClick(d.txtSearch, Qt::Key_Escape);
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QCOMPARE(session().gstrHelpValue1, QString());
            session().gstrHelpValue3 = "y";
            QTest::keyClick(&d, Qt::Key_Escape);  // from anywhere in the window
            QCOMPARE(session().gstrHelpValue3, QString());
        }
    }

    void gridExecuteModal_data() { testsupport::addEngineColumn(); }
    void gridExecuteModal()
    {
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        openWithParties(server);
        // The screens' call: the open monthly connection, the modal list, a pick in the grid.
        QTimer::singleShot(0, [] {
            auto *d = qobject_cast<frmHelpNew *>(QApplication::activeModalWidget());
            if (!d) return;
            d->Grid->setCurrentIndex(d->Grid->model()->index(1, 0));
            QTest::keyClick(d->Grid, Qt::Key_Return);  // the grid sends typing back to the search: Enter chooses
        });
        frmHelpNew::GridExecute("SELECT PartyCode, PartyName, City FROM t_party WHERE Active = ? AND City = ? ORDER BY PartyCode",
                                "PartyCode", "PartyName", "City", "Party", "Code", "Name", "City", 1000, 2000, 1000,
                                "t_party", {1, "Kochi"});
        QCOMPARE(session().gstrHelpValue1, QStringLiteral("AC300"));
    }
};

TAMSELL_TEST(TstHelpDialog)
#include "tst_helpdialog.moc"
