/*
 * Drives the report windows as a user would, with key presses and button handlers, and checks what
 * they show, tell, print and export. Most tests fill a test server, capture messages (and print
 * jobs where they print), build one window, set its dates and then compare grid, messages and jobs
 * after each step, so the steps within a test depend on those before them. A small declared report
 * made here stands in for the general screen behaviour, while the real windows are used for their
 * own texts, labels and tab order. Session and main connection are shared by all tests and are
 * reset after each one.
 */
#include "common/message.h"
#include "print/printjob.h"
#include "reports/statements/frmdailypaid.h"
#include "reports/bookingtypes/frmappbookings.h"
#include "reports/bookingtypes/frmbookingtypekinds.h"
#include "reports/books/frmbookingnoreport.h"
#include "reports/books/frmmissingconno.h"
#include "reports/collections/frmcollectionstatus.h"
#include "reports/manifests/frmcutsheet.h"
#include "reports/mismatches/frmmismatch.h"
#include "reports/statements/frmbookingreport.h"
#include "reports/statements/frmbookingreportbranch.h"
#include "reports/statements/frmdailyoverall.h"
#include "reports/statements/frmoutstanding.h"
#include "reports/statements/frmstatementbooking.h"
#include "reports/collections/frmcollectionblocks.h"
#include "reports/manifests/frmhotcdocs.h"
#include "reports/statements/frmpaidstatement.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <algorithm>

using namespace reports;

namespace {
// The screens' fixture, the bookings made on one machine.
void setUp(testsupport::TestServer &server, bool headOffice)
{
    setUpReportScreens(server, headOffice);
    // Runs after the fixture has filled Invoice, since an UPDATE touches only rows already there.
    db::exec(gcnMain(), "UPDATE Invoice SET MachineID = 'PC1'");
}

// The key event is delivered before keyClick returns, so a test may check the list or message it
// causes on the very next line.
void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

// The pointer the last read of numbersDeclaration() ran under (none: Qt::ArrowCursor).
Qt::CursorShape g_readPointer = Qt::ArrowCursor;

// The reports' tables gone: every read fails.
void breakDatabase() { db::exec(gcnMain(), "DROP TABLE Invoice"); }

// The report screens whose labels carry names, by the screen's name.
std::unique_ptr<QWidget> namedLabelScreen(const QString &name)
{
    using screenargs::Statement;
    using screenargs::TransactionMode;
    // The screen gets no parent, so the returned pointer is its only owner.
    const auto declared = [](ReportDeclaration d) { return std::make_unique<ReportScreen>(nullptr, std::move(d)); };
    if (name == "frmInvoiceMismatch") return declared(mismatchDeclaration(MismatchKind::InvoiceByDate));
    if (name == "frmInvoiceMismatchConWise") return declared(mismatchDeclaration(MismatchKind::InvoiceByRange));
    if (name == "frmManifestMismatch") return declared(mismatchDeclaration(MismatchKind::ManifestByDate));
    if (name == "frmManifestMisMatchConWise") return declared(mismatchDeclaration(MismatchKind::ManifestByRange));
    if (name == "frmBookingReport") return declared(bookingReportDeclaration(Statement{TransactionMode::Paid, false, "Paid"}));
    if (name == "frmBookingReportBranch")
        return declared(bookingReportBranchDeclaration(Statement{TransactionMode::AcctParty, true, {}}));
    if (name == "frmDailyReport") return declared(dailyOverallDeclaration());
    if (name == "frmHODailyReport") return declared(hoDailyOverallDeclaration());
    if (name == "frmManifestDetails") return declared(outstandingDeclaration());
    if (name == "frmConcessionReport") return declared(concessionDeclaration());
    if (name == "frmOrvPremiumStaffReport") return declared(orvaneStaffDeclaration());
    if (name == "frmMangoReport") return declared(mangoDeclaration());
    if (name == "frmAppsReport") return declared(appBookingsDeclaration(AppBookingKind::App));
    if (name == "frmCollectionStatus") return declared(collectionStatusDeclaration());
    if (name == "frmBookingNoReport") return declared(bookingNoReportDeclaration(std::make_shared<BookingNoState>()));
    if (name == "frmMissConNo") return declared(missingConNoDeclaration(std::make_shared<MissingShown>()));
    if (name == "frmManifestReport") return declared(manifestSummaryDeclaration(screenargs::Scope::User));
    if (name == "frmManifestHubReport") return declared(cutSheetDeclaration());
    if (name == "frmManifestPktReport") return declared(packetsReportDeclaration());
    // These two have window classes of their own and are built directly instead of from a
    // declaration.
    if (name == "frmManifestHubHOTCReport") return std::make_unique<CutSheetHotcWindow>();
    if (name == "frmStatementBooking") return std::make_unique<StatementBookingWindow>();
    // An unknown name gives null, which namedLabels() turns into a failed row, so a row added to
    // its table needs a line here too.
    return nullptr;
}

// A declared report of the fixture's bookings: number and amount, totalled.
ReportDeclaration numbersDeclaration(QList<QVariantList> *activated)
{
    // The screen's own work (filling, refusing, totalling, exporting) is left out here; this only
    // supplies the filters, the columns, the read and the texts it works from.
    ReportDeclaration d;
    d.objectName = QStringLiteral("frmNumbers");
    d.title = QStringLiteral("Numbers");
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From"));
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBranch"), QStringLiteral("Branch Code"));
    // Lists the branch codes found in the bookings of any day, as the date passed in is not used.
    // The fixture's bookings give one code, hence the count of 1 in declaredScreen().
    branch.fill = [](QSqlDatabase cn, const FilterValues &) {
        QStringList out;
        QSqlQuery q = db::exec(cn, "SELECT DISTINCT BranchCode FROM Invoice ORDER BY BranchCode");
        while (q.next()) out << q.value(0).toString();
        return out;
    };
    // A blank branch stops both Enter on the list and Preview with this text, so the read below is
    // not reached without a branch.
    branch.required = true;
    branch.requiredText = QStringLiteral("Select Branch");
    d.filters = {from, branch};
    // The last name of each column, n and a, must match the aliases in the SELECT below. The first
    // width of 300 is deliberately narrower than its caption, which layout() relies on.
    d.definition.columns = {{QStringLiteral("Consignment No"), 300, Align::Left, Format::Integer, QStringLiteral("n")},
                            {QStringLiteral("Amount"), 1200, Align::Right, Format::Money, QStringLiteral("a"), {}, true}};
    d.definition.shape.totalCaptionColumn = 0;
    // The definition is copied into the read at this point, so columns and the total's caption
    // column have to be set above; a later change to d.definition would not reach the query.
    d.read = [def = d.definition](QSqlDatabase cn, const FilterValues &v) {
        // overrideCursor() is null when no override is set, so it is tested before its shape is
        // taken. The value is kept in a global because the pointer is restored before Preview
        // returns to the test.
        g_readPointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        ReportQuery q;
        q.select = QStringLiteral("SELECT ConsignmentNo AS n, Amount AS a FROM Invoice");
        q.dayColumn = QStringLiteral("BookingDate");
        // Both ends are the From date, so the report covers a single day.
        q.from = q.to = v.from;
        q.conditions = {{QStringLiteral("BranchCode = ?"), v.text(QStringLiteral("cboBranch"))}};
        q.tail = QStringLiteral("ORDER BY ConsignmentNo");
        ReportResult r;
        r.grid = run(cn, def, q);
        // This flag, not the grid itself, tells the screen that nothing was found, which leads to
        // the message below and leaves the earlier grid standing.
        r.empty = r.grid.rows.isEmpty();
        return r;
    };
    // The %1 becomes the From date: for 11 December 2026 the text is "Nothing on 11-Dec-2026".
    d.emptyPreview = {QStringLiteral("Nothing on %1"), QStringLiteral("Preview")};
    // Gives the name without its ending: the 10th makes "Numbers_10-Dec", and the written file is
    // "Numbers_10-Dec.xlsx".
    d.excelFile = [](const FilterValues &v) { return QStringLiteral("Numbers_") + v.from.toString(QStringLiteral("dd-MMM")); };
    // Only the pointer is kept, so the caller's list must outlive the screen; the tests declare
    // the list before the window for this.
    d.rowAction = [activated](const FilterValues &, const QVariantList &row) { activated->append(row); };
    return d;
}
}  // namespace

// Where a test captures messages or print jobs, the capture is declared before the window. Locals
// are destroyed in reverse order, so the capture is still there for whatever the window tells
// until its end.
class TstReportScreens : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each data row, once the test's locals are gone. It
    // frees the connection name for the next setUp() and drops session values a test has changed,
    // such as the export folder or the head office flag.
    void cleanup()
    {
        QSqlDatabase::removeDatabase(QStringLiteral("gcnMain"));
        resetSession();
    }

    // A declared screen by keyboard: the road fills the list, a required list refuses a
    // blank, Preview shows the grid with its total, Enter and a double-click on a data row
    // run the row action (the total row does not), Excel writes the shown grid, and an
    // empty day is told with its date, the grid shown before staying. Each read runs
    // under the busy pointer, which is gone again afterwards.
    void declaredScreen_data() { testsupport::addEngineColumn(); }
    void declaredScreen()
    {
        TEST_SERVER(server);
        setUp(server, true);
        QTemporaryDir exports;
        // The export goes to a temporary folder that is deleted with everything in it when the
        // test ends.
        session().gstrExportFolder = exports.path();
        ui::MessageCapture messages;
        QList<QVariantList> activated;
        ReportScreen w(nullptr, numbersDeclaration(&activated));
        auto *branch = static_cast<QComboBox *>(w.filterControl(QStringLiteral("cboBranch")));
        w.dtpFromDate->setDate(kDay);
        // Enter on the date fills the branch list but selects nothing, so the Enter on the list
        // that follows is still refused.
        enter(w.dtpFromDate);
        QCOMPARE(branch->count(), 1);
        enter(branch);
        QCOMPARE(messages.last().text, QStringLiteral("Select Branch"));
        w.cmdPreview_Click();
        // The refused Enter was the first message and the refused Preview is the second. The count
        // stays at 2 until the empty day further down.
        QCOMPARE(messages.messages.size(), 2);
        QVERIFY(w.msgReportPreview->isHidden());
        branch->setCurrentIndex(0);
        // The pointer is a global and may still hold the wait shape from the previous data row,
        // which would let the next check pass without a read.
        g_readPointer = Qt::ArrowCursor;
        w.cmdPreview_Click();
        QCOMPARE(g_readPointer, Qt::WaitCursor);
        QVERIFY(!QApplication::overrideCursor());
        // gridRows() counts the heading: one heading, three bookings, one row between and one
        // total make 6. The index rows used below start after the heading, so the bookings are 0
        // to 2 and the total is 4.
        QCOMPARE(w.grid()->gridRows(), 1 + 3 + 1 + 1);
        QCOMPARE(w.grid()->text(4, 1), QStringLiteral("300.00"));
        w.msgReportPreview->setCurrentIndex(w.grid()->index(1, 0));
        enter(w.msgReportPreview);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated[0].value(0).toLongLong(), 7002LL);
        // Enter on the total row must add nothing. The double-click after it brings the list to 2
        // entries; had the total row run the action, there would be 3.
        w.msgReportPreview->setCurrentIndex(w.grid()->index(4, 0));
        enter(w.msgReportPreview);
        emit w.msgReportPreview->doubleClicked(w.grid()->index(2, 1));
        QCOMPARE(activated.size(), 2);
        QCOMPARE(activated[1].value(0).toLongLong(), 7003LL);
        // The status label does not exist until the first export, so finding it later proves that
        // the export made it.
        QVERIFY(!w.findChild<QLabel *>(QStringLiteral("lblStatus")));
        const QString file = w.cmdExcel_Click();
        QVERIFY(file.endsWith(QStringLiteral("Numbers_10-Dec.xlsx")));
        QVERIFY(QFile::exists(file));
        // The status line says where the workbook went; no message is shown for it.
        QCOMPARE(messages.messages.size(), 2);
        const QLabel *status = w.findChild<QLabel *>(QStringLiteral("lblStatus"));
        QVERIFY(status && !status->isHidden());
        QCOMPARE(status->text(), QStringLiteral("Excel file written to ") + QDir::toNativeSeparators(file));
        // The fixture has no bookings for this branch on the next day, so this Preview takes the
        // empty path.
        w.dtpFromDate->setDate(kDay.addDays(1));
        w.cmdPreview_Click();
        QCOMPARE(messages.last().text, QStringLiteral("Nothing on 11-Dec-2026"));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w.grid()->gridRows(), 6);  // the day shown before stays
    }

    // A bar of maximum 500 shows from the first progress a read tells (its first rows) and
    // steps with each row it tells, back to 0 after 500 and up again; at the end it stands
    // at 500, hidden. A read that tells nothing never shows it.
    void progressBar()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        setUp(server, true);
        ui::MessageCapture messages;
        QList<QVariantList> activated;
        ReportDeclaration d = numbersDeclaration(&activated);
        // Takes off the required branch list, the last filter. With it left in and blank, Preview
        // would be refused and the read never run.
        d.filters.removeLast();
        d.progressName = QStringLiteral("PrgBar");
        d.progressMaximum = 500;
        QList<std::pair<bool, int>> seen;  // shown, value after each row told
        // The read has to look at the bar of a window that is built only after the declaration. It
        // captures this pointer by reference, so the pointer must be set before Preview is
        // clicked.
        ReportScreen *screen = nullptr;
        d.read = [&](QSqlDatabase, const FilterValues &v) {
            auto *bar = screen->findChild<QProgressBar *>(QStringLiteral("PrgBar"));
            // Taken before any progress is told, so this first entry must show the bar still
            // hidden.
            seen.append({!bar->isHidden(), bar->value()});
            v.progress(0);
            seen.append({!bar->isHidden(), bar->value()});
            // 1200 rows take the bar past its maximum twice, at rows 501 and 1002, so the step
            // back to 0 is seen more than once.
            for (int row = 1; row <= 1200; ++row) {
                v.progress(row);
                seen.append({!bar->isHidden(), bar->value()});
            }
            ReportResult r;
            r.grid.rows = {{7001, 100}};
            // Marks the day as found, so the screen goes on to show the one row instead of telling
            // that there is nothing.
            r.empty = false;
            return r;
        };
        ReportScreen w(nullptr, d);
        screen = &w;
        auto *bar = w.findChild<QProgressBar *>(QStringLiteral("PrgBar"));
        QVERIFY(bar && bar->isHidden());
        QCOMPARE(bar->maximum(), 500);
        w.cmdPreview_Click();
        // One entry before any progress, one for progress(0) and 1200 for the rows make 1202.
        QCOMPARE(seen.size(), 1202);
        QVERIFY(!seen[0].first);
        // With the first entry gone, the index equals the row told. The bar then stands at the row
        // modulo 501: row 500 gives 500, row 501 gives 0, and row 1200 gives 1200 - 1002 = 198.
        seen.removeFirst();
        QVERIFY(std::all_of(seen.cbegin(), seen.cend(), [](const auto &s) { return s.first; }));
        QCOMPARE(seen[0].second, 0);
        QCOMPARE(seen[499].second, 499);
        QCOMPARE(seen[500].second, 500);
        QCOMPARE(seen[501].second, 0);
        QCOMPARE(seen[502].second, 1);
        QCOMPARE(seen[1002].second, 0);
        QCOMPARE(seen[1200].second, 198);
        QVERIFY(bar->isHidden());
        QCOMPARE(bar->value(), 500);
        // A read that finds nothing to tell leaves the bar hidden throughout.
        seen.clear();
        // This read never calls progress(); it only notes whether the bar is hidden while it runs.
        d.read = [&](QSqlDatabase, const FilterValues &) {
            seen.append({!screen->findChild<QProgressBar *>(QStringLiteral("PrgBar"))->isHidden(), 0});
            return ReportResult{};
        };
        ReportScreen quiet(nullptr, d);
        // The pointer must move to the new window first, or the read would look at the bar of the
        // earlier one.
        screen = &quiet;
        quiet.cmdPreview_Click();
        QCOMPARE(seen.size(), 1);
        QVERIFY(!seen[0].first);
        QVERIFY(quiet.findChild<QProgressBar *>(QStringLiteral("PrgBar"))->isHidden());
    }

    // The filters keep their places when the grid appears, and no header is cut.
    void layout()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        setUp(server, true);
        ui::MessageCapture messages;
        QList<QVariantList> activated;
        ReportScreen w(nullptr, numbersDeclaration(&activated));
        w.show();
        // The layout settles only when events are processed, so positions are taken after this and
        // again after the same call further down. Without it the two would not be comparable.
        QCoreApplication::processEvents();
        auto *branch = static_cast<QComboBox *>(w.filterControl(QStringLiteral("cboBranch")));
        // Positions are measured from the window's own corner, so a move of the whole window on
        // the desktop does not count.
        const QPoint before = branch->mapTo(&w, QPoint());
        const QPoint buttons = w.cmdPreview->mapTo(&w, QPoint());
        w.dtpFromDate->setDate(kDay);
        enter(w.dtpFromDate);
        branch->setCurrentIndex(0);
        w.cmdPreview_Click();
        QCoreApplication::processEvents();
        QVERIFY(w.msgReportPreview->isVisible());
        QCOMPARE(branch->mapTo(&w, QPoint()), before);
        QCOMPARE(w.cmdPreview->mapTo(&w, QPoint()), buttons);
        // A column narrower than its caption (300 twips) is widened to it.
        QHeaderView *header = w.msgReportPreview->horizontalHeader();
        for (int c = 0; c < w.grid()->columnCount(); ++c)
            QVERIFY2(w.msgReportPreview->columnWidth(c) >= header->sectionSizeHint(c), qPrintable(QString::number(c)));
    }

    // The paid statement (declared): the road from the From date to the branch list,
    // its empty texts, and a failed read told once under the company's name, nothing printed.
    void paidStatement_data() { testsupport::addEngineColumn(); }
    void paidStatement()
    {
        TEST_SERVER(server);
        setUp(server, true);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        PaidStatementWindow w;
        w.dtpFromDate->setDate(kDay);
        // Enter on each date in turn is the road that fills the branch list; setting the dates
        // alone is not relied on for it.
        enter(w.dtpFromDate);
        w.dtpToDate->setDate(kDay);
        enter(w.dtpToDate);
        QCOMPARE(w.cboBranch->count(), 1);
        w.cmdPreview_Click();
        QVERIFY(w.grid()->dataRows() > 0);
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN3"));
        // To is moved before From, so the range does not run backwards between the two lines.
        w.dtpToDate->setDate(kDay.addDays(1));
        w.dtpFromDate->setDate(kDay.addDays(1));
        // No branch is chosen, yet Preview goes ahead and reports the empty day, so here the
        // branch is not required.
        w.cboBranch->setCurrentIndex(-1);
        w.cmdPreview_Click();
        // Preview and Print word the empty day differently, down to the double space and the full
        // stop, and both texts are compared exactly.
        QCOMPARE(messages.last().text, QStringLiteral("There is No Records in  11-Dec-2026."));
        QCOMPARE(messages.last().title, QStringLiteral("Report Preview"));
        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is no Record in 11-Dec-2026"));
        // Enter on the To date fills the list again, now for a day without bookings, and that has
        // a message of its own.
        enter(w.dtpToDate);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Branch Details"));
        breakDatabase();
        // Clears the earlier messages so that the count below shows the failure told exactly once.
        // The job count still stands at 1 from the successful print above.
        messages.clear();
        w.cmdPrint_Click();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().title, QStringLiteral("Zavonex Couriers"));
        QCOMPARE(jobs.jobs.size(), 1);
    }

    // The daily paid statement (declared): a branch may not print; the head office prints ZVN2.
    void bookingStatement_data() { testsupport::addEngineColumn(); }
    void bookingStatement()
    {
        TEST_SERVER(server);
        setUp(server, false);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        DailyPaidWindow w;
        // The window and its grid carry object names that differ from the class and member names,
        // so a lookup by object name must use these.
        QCOMPARE(w.objectName(), QStringLiteral("frmBookingStmt"));
        QCOMPARE(w.msgReportPreview->objectName(), QStringLiteral("msgGrid"));
        w.dtpDate->setDate(kDay);
        w.cmdView_Click();
        // A branch may still view the statement; only printing is refused.
        QVERIFY(w.grid()->dataRows() > 0);
        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, kPrintInBranchText);
        QCOMPARE(jobs.jobs.size(), 0);
        // The flag is changed while the window is open, and the next print obeys it. This holds
        // only if the right to print is asked at each print and not stored when the window is
        // built.
        session().gblnHeadOffice = true;
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN2"));
    }

    // Every cell holds its text: the daily paid statement's amount in words, far longer than
    // its column's width, widens the column to it.
    void cellsHoldTheirText()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        setUp(server, true);
        ui::MessageCapture messages;
        DailyPaidWindow w;
        w.dtpDate->setDate(kDay);
        w.cmdView_Click();
        QVERIFY(w.grid()->dataRows() > 0);
        int cells = 0;
        // Text is measured in the grid's own font, since a width taken with another font would say
        // nothing about whether the cell cuts it.
        const QFontMetrics metrics(w.msgReportPreview->font());
        // Runs over all rows of the model, not only the data rows, because the amount in words
        // stands in a row of its own.
        for (int r = 0; r < w.grid()->rowCount(); ++r)
            for (int c = 0; c < w.grid()->columnCount(); ++c) {
                const QString text = w.grid()->text(r, c);
                if (text.isEmpty()) continue;
                ++cells;
                QVERIFY2(w.msgReportPreview->columnWidth(c) >= metrics.horizontalAdvance(text), qPrintable(text));
            }
        // Guards against an empty pass: if every cell were blank, the loop above would have
        // checked nothing.
        QVERIFY(cells > 0);
        bool words = false;
        // Makes sure the long text was among the cells measured, in column 2. Without it the test
        // could pass on short texts alone.
        for (int r = 0; r < w.grid()->rowCount(); ++r) words = words || w.grid()->text(r, 2).startsWith(QStringLiteral("Amount in Words"));
        QVERIFY(words);
    }

    // The system-wise collection's print when the database fails: told once under the
    // company's name, nothing printed, the grid as it was.
    void systemWisePrintFailure_data() { testsupport::addEngineColumn(); }
    void systemWisePrintFailure()
    {
        TEST_SERVER(server);
        setUp(server, true);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        CollectionBlocksWindow w(CollectionBlocksWindow::Kind::System, {screenargs::Scope::Overall, {}});
        w.dtpCollectionDate->setDate(kDay);
        w.cmdView->click();
        const int rows = w.grid()->gridRows();
        // A count of 1 could be the heading alone, so more than 1 shows there is a grid whose
        // survival can be checked after the failure.
        QVERIFY(rows > 1);
        // The table is dropped between View and Print, so Print has to read again to fail;
        // printing from the shown grid would leave a job behind.
        breakDatabase();
        w.cmdPrint_Click();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().title, QStringLiteral("Zavonex Couriers"));
        QCOMPARE(int(messages.last().icon), int(ui::Icon::Critical));
        QCOMPARE(jobs.jobs.size(), 0);
        QCOMPARE(w.grid()->gridRows(), rows);
    }

    // The labels in front of the filters carry the names the screens give them, with
    // their captions (the shared filter layout makes them; the window names them).
    void namedLabels_data()
    {
        QTest::addColumn<QStringList>("labels");  // "name=caption"
        // The screen's name serves as the row's tag, and namedLabels() reads it back to choose the
        // window, so the two spellings must agree.
        const auto row = [](const char *screen, QStringList labels) { QTest::newRow(screen) << labels; };
        // Spaces at the start or end of a caption are part of it and are compared as they stand,
        // as in " MF To Date ".
        row("frmInvoiceMismatch", {"lblFromDate=MF From Date", "lblTODate= MF To Date ", "lblDate=Booking F Date",
                                   "Label1=Booking To Date"});
        row("frmInvoiceMismatchConWise", {"lblStartConNo=Cons. No. From", "lblEndConNo=To"});
        row("frmManifestMismatch", {"lblDate=Booking Date ", "Label2=M.F From Date", "Label1=M.F To Date"});
        row("frmManifestMisMatchConWise", {"lblStartConNo=Consign. No. From", "lblEndConNo=To"});
        row("frmBookingReport", {"lblReportDate=From BK Date", "lblToDate=To BK Date", "Label1=Branch Code",
                                 "Label4=Sub Branch", "Label2=Booking Mode", "Label3=Payment", "Label5=Rate Type"});
        row("frmBookingReportBranch",
            {"lblReportDate=From BK Date", "Label2=To BK Date", "Label1=Branch Code:", "lblParty=Party Code"});
        row("frmDailyReport", {"lblBDate=Tran Date", "Label1=Branch", "Label3=Sub Branch"});
        row("frmHODailyReport", {"lblBDate=Tran Date", "Label1=Booked Branch"});
        row("frmManifestDetails", {"lblDate=M.F Date", "lblDestin=Destination"});
        row("frmConcessionReport", {"lblReportDate=From BK Date", "lblToDate=To BK Date", "Label3=Booking Type",
                                    "Label1=Branch Code", "Label2=Party Code"});
        row("frmOrvPremiumStaffReport",
            {"lblReportDate=From BK Date", "lblToDate=To BK Date", "Label1=Branch Code", "Label2=Pickup Staff"});
        row("frmMangoReport", {"lblReportDate=From BK Date", "lblToDate=To BK Date", "Label1=Branch Code"});
        row("frmAppsReport", {"lblReportDate=From BK Date", "lblToDate=To BK Date"});
        row("frmCollectionStatus", {"lblCollectionStatus=Date", "Label1=Booked Branch"});
        row("frmBookingNoReport", {"lblCollectionStatus=Booking Date", "Label1=Booked Branch"});
        row("frmMissConNo", {"lblEntryDate=ConNo Book Entry Date", "lblMDate=Manifest Date", "lblBCode=Branch Code"});
        row("frmManifestReport", {"lblDate=Date", "lblOption=User"});
        row("frmManifestHubReport", {"lblDate=Date", "lblHub=Hub Dest"});
        row("frmManifestPktReport", {"lblDate=O.M.F Date"});
        row("frmManifestHubHOTCReport", {"lblDate=Date", "lblHub=Hub Dest", "lblFrameTitle=OTC Details",
                                         "lblOTCName=OTC Name", "lblVecNo=Vec. No"});
        row("frmStatementBooking", {"Label1=Account party Statement Booking", "Label5=Database", "Label2=Branch",
                                    "Label4=Prev Consign No.", "Label3=Consignment No"});
    }
    void namedLabels()
    {
        QFETCH(QStringList, labels);
        // The windows are built without a test server, so building one must not need an open
        // database.
        const std::unique_ptr<QWidget> w = namedLabelScreen(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(w);
        for (const QString &l : labels) {
            const QString name = l.section(u'=', 0, 0);
            const QList<QLabel *> found = w->findChildren<QLabel *>(name);
            // Exactly one label may carry the name. A missing label and a doubled one both fail,
            // and the message gives the number found.
            QVERIFY2(found.size() == 1, qPrintable(name + u' ' + QString::number(found.size())));
            // Takes everything after the first equals sign, so a caption could itself contain one.
            QCOMPARE(found[0]->text(), l.section(u'=', 1));
        }
    }

    // The HOTC documents reports: Tab runs from the date over the buttons and the shown
    // grid (leaving it, not walking its cells) to the other filters, and round to the date.
    void hotcDocsTabOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("order");
        // The part of the round shared by all three kinds. Two of them go on to the Excel button
        // and the region list before coming back to the date.
        const QStringList head{"dtpDate", "cmdScreen", "cmdPrint", "cmdExit", "msgHOTC", "cboDest", "txtWeight"};
        QTest::newRow("overall") << int(HotcDocsKind::Overall) << head + QStringList{"cmdExcel", "cboRegion"};
        QTest::newRow("HOTC only") << int(HotcDocsKind::HotcOnly) << head;
        QTest::newRow("regional office") << int(HotcDocsKind::RegionalOffice) << head + QStringList{"cmdExcel", "cboRegion"};
    }
    void hotcDocsTabOrder()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, order);
        HotcDocsWindow w{static_cast<HotcDocsKind>(kind)};
        ReportData rows;
        // Two rows of several cells give Tab somewhere to go inside the grid; if it walked the
        // cells, the grid's name would appear more than once in the list.
        rows.rows = {{1, "RWK", 50640010, "COK", 2.5, 64003, 1}, {2, "RWK", 50640011, "COK", 2.5, 64003, 1}};
        w.grid()->setReport(hotcDocsDefinition(), rows);
        w.msgReportPreview->setEnabled(true);  // as a view with rows leaves it
        w.msgReportPreview->show();
        w.show();
        QApplication::setActiveWindow(&w);
        // The application has a focus widget only while one of its windows is active, and the
        // lines below use that widget without testing it for null.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.dtpDate->setFocus();
        w.msgReportPreview->setCurrentIndex(w.grid()->index(0, 0));
        QStringList walked{QApplication::focusWidget()->objectName()};
        // One press for each name: with 7 names, 7 presses give 8 entries including the start, and
        // the last must be the date again.
        for (int i = 0; i < order.size(); ++i) {
            // Each key goes to the widget that holds the focus at that moment, so a widget that
            // swallows Tab shows up as a repeated name.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, order + QStringList{"dtpDate"});
    }
};

TAMSELL_TEST(TstReportScreens)
#include "tst_reportscreens.moc"
