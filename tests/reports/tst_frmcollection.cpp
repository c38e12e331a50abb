/*
 * Opens the collection and paid statement windows on generated bookings and checks that each one
 * shows a result once its button is clicked. setUp has to run before any window is built: it loads
 * the server, fills the session and opens the month database under the connection name gcnMain.
 * The date it returns, the first of the current month, is then set in every window before the
 * click that reads it. Pictures are a by-product and decide no check.
 */
#include "reports/collections/frmcollectionblocks.h"
#include "reports/collections/frmcollectionstatus.h"
#include "reports/collections/frmdailycollection.h"
#include "reports/statements/frmpaidstatement.h"
#include "session/session.h"
#include "setup/demobookings.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"
#include "support_fixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <QScrollArea>

using namespace reports;

namespace {
// The demo month with its generated bookings, in head-office mode.
QDate setUp(testsupport::TestServer &server)
{
    server.loadDemo();
    resetSession();
    const QDate today = testsupport::today();
    Session &s = session();
    s.gblnHeadOffice = true;
    // The month database is named after today, and the name has to be in the session before
    // db::open reads it a few lines down.
    s.gstrMonthDb = db::monthDatabaseName(today);
    s.gstrBranchCode = s.gstrUserBranchCode = QStringLiteral("MO");
    s.gstrOfficeType = QStringLiteral("BRANCH");
    s.gstrCompanyName = QStringLiteral("Zavonex Couriers");
    s.gstrCompanyCity = QStringLiteral("Kochi");
    QSqlDatabase db = db::open(QStringLiteral("gcnMain"), server.dbServer(), s.gstrMonthDb);
    setup::generateDemoBookings(db, today, 300, today);
    return QDate(today.year(), today.month(), 1);
}

// TAMSELL_SHOTS=<folder> keeps a picture of each screen.
void shot(QWidget &w, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAMSELL_SHOTS");
    // Pending events are handled even when no folder is set, so the windows go through the same
    // steps with and without pictures.
    QCoreApplication::processEvents();
    // The result of save is ignored and the folder is not created, so a missing folder costs the
    // picture but does not fail the test.
    if (!folder.isEmpty()) w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
}  // namespace

class TstFrmCollection : public QObject {
    Q_OBJECT
private slots:
    // Each collection screen shows the demo month's first day: a grid and its number runs.
    void screens()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        const QDate day = setUp(server);

        CollectionStatusWindow status;
        status.show();
        status.dtpCollectionDate->setDate(day);
        status.cmdView->click();
        // isVisible is true only while the parent window is shown too, which is why show() comes
        // first.
        QVERIFY(status.msgReportPreview->isVisible());
        QVERIFY(status.grid()->text(0, 1).size() > 0);
        QVERIFY(!status.lblStartNo->text().isEmpty());
        status.cmdStock->click();
        QVERIFY(status.panelGrid(CollectionStatusWindow::StockView)->dataRows() > 0);
        shot(status, QStringLiteral("collection_status"));
        // A day of many runs scrolls in a few lines.
        const auto *runs = status.findChild<QScrollArea *>(QStringLiteral("scrRuns"));
        // The pointer is tested first, so a renamed scroll area fails the check instead of
        // crashing. A viewport shorter than its content means the runs really have to scroll.
        QVERIFY(runs && runs->viewport()->height() < runs->widget()->height());
        status.cmdDetailView->click();
        // The branch-wise detail shows in a grid of its own, the mode-wise one hidden.
        QCOMPARE(status.viewGrid(CollectionStatusWindow::DetailView)->definition().columns.value(0).caption,
                 QStringLiteral("PickUp Center"));
        QVERIFY(!status.msgReportPreview->isVisible());

        DailyCollectionWindow daily;
        daily.show();
        daily.dtpDate->setDate(day);
        daily.cmdShow->click();
        QVERIFY(daily.cmdPrint->isEnabled());
        shot(daily, QStringLiteral("daily_collection"));

        for (const auto kind : {CollectionBlocksWindow::Kind::User, CollectionBlocksWindow::Kind::System}) {
            CollectionBlocksWindow w(kind, {screenargs::Scope::Overall, {}});
            w.show();
            w.dtpCollectionDate->setDate(day);
            w.cmdView->click();
            QVERIFY(w.msgReportPreview->isVisible());
            shot(w, kind == CollectionBlocksWindow::Kind::User ? QStringLiteral("user_collection")
                                                                 : QStringLiteral("system_collection"));
        }

        PaidStatementWindow paid;
        paid.show();
        paid.dtpFromDate->setDate(day);
        // The two dates differ, so a range is asked for: the 1st to the 3rd of the month.
        paid.dtpToDate->setDate(day.addDays(2));
        paid.cmdPreview->click();
        QVERIFY(paid.msgReportPreview->isVisible());
        shot(paid, QStringLiteral("paid_new_format"));
    }
};

TAMSELL_TEST(TstFrmCollection)
#include "tst_frmcollection.moc"
