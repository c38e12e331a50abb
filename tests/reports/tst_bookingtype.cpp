#include "reports/bookingtypes/core/bookingtype.h"
#include "reports/bookingtypes/frmbookingtype.h"
#include "reports/engine/reportgridmodel.h"
#include "reports/engine/reportrunner.h"
#include "data/database.h"
#include "data/dialect.h"
#include "common/message.h"
#include "print/printjob.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace reports;

namespace {
// A live booking of kDay (or `day`) with its city, party, type and mode.
void bookTyped(QSqlDatabase db, qint64 n, const QString &mode, double amount, const QString &type = QStringLiteral("NORMAL"),
          const QString &branch = QStringLiteral("MO"), const QDate &day = kDay, int cancel = 0)
{
    FixtureBooking b;
    b.number = n;
    b.at = QDateTime(day, QTime(0, 0));
    b.mode = mode;
    b.branch = branch;
    b.amount = amount;
    b.weight = 2.25;
    b.cancel = cancel;
    b.party = mode == QLatin1String("Acct. Party") ? QStringLiteral("P001") : QString();
    insertBooking(db, b);
    db::exec(db, "UPDATE Invoice SET CityCode = 'COK', BOOKING_TYPE = ?, PartyCode = ? WHERE ConsignmentNo = ?",
             {type, b.party.isEmpty() ? QVariant() : QVariant(b.party), n});
}

BookingTypeFilter all(bool detailed = true) { return {kDay, kDay.addDays(2), {}, {}, {}, detailed}; }


BookingTypePrint printOf(int rows, const QString &branch, bool detailed = true)
{
    BookingTypePrint p{ReportStyle::forPrinter("DOT"), "Zavonex Couriers", "Main", "Kochi", "2026-12-12 17:42:09",
                       {kDay, kDay.addDays(2), branch, "NORMAL", {}, detailed}, {}};
    for (int i = 0; i < rows; ++i) {
        if (detailed) p.rows.rows << QVariantList{i + 1, QDateTime(kDay, QTime(0, 0)), 5000000001LL + i, "COK", i % 2 ? "P001" : QVariant(),
                                                  2.25, i % 2 ? 0 : 120.5, "MO"};
        else p.rows.rows << QVariantList{i + 1, QDateTime(kDay.addDays(i % 3), QTime(0, 0)), "MO", "Paid", 3, 361.5};
    }
    p.rows.totals = QList<qint64>(8, 0);
    p.rows.totals[detailed ? 6 : 5] = (detailed ? 12050LL : 36150LL) * rows;  // account parties' amounts included
    return p;
}
}  // namespace

class TstBookingType : public QObject {
    Q_OBJECT
private slots:
    // A month's statements on SQLite under a counter month's planner statistics (those of
    // a month of a million bookings): the cumulative one with no type chosen is read from
    // ix_Invoice_Correction alone, and the staff-wise one of a type by its days in
    // ix_Stmt_TypeGroups, not by a walk of the correction index that reads the rows of
    // most of its entries (the live mark in that index taken for a narrow filter).
    void monthPlans()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        if (!server.available()) QSKIP(qPrintable(server.reason()));
        QSqlDatabase db = openMonth(server, QStringLiteral("plans"));
        const QList<std::pair<const char *, const char *>> stats{
            {"ix_Invoice_DateMode", "1000034 30305 15626 5320 5320 2612"},
            {"ix_Stmt_TypeGroups", "1000034 200007 7875 5209 1069 536 272 196 9"},
            {"ix_Invoice_Sender", "1000034 17242 794"},
            {"ix_Invoice_BranchModeParty", "1000034 500017 100004 52634 2268 44"},
            {"ix_Invoice_PincodeDay", "955891 29872 1 1 1 1 1 1 1 1 1 1"},
            {"ix_Invoice_PremiumSet", "80020 1 1"},
            {"ix_Invoice_Correction", "1000034 500017 15626 3206 3206 1608 37"},
            {"ix_Query_Invoice_SenderUpper", "1000034 17545"},
            {"ix_Stmt_TypeDate", "1000034 200007 7875 1"},
            {"ix_Invoice_MachineModeNo", "1000034 166673 111115 1"},
            {"ix_Invoice_PartyDate", "1000034 166673 7753"},
            {"ix_Invoice_DateNo", "1000034 30305 1"},
            {"ix_Invoice_ModeDate", "1000034 200007 6370"},
            {"ix_Invoice_Machine", "1000034 166673 111115 111115 7463 2"},
            {"sqlite_autoindex_Invoice_1", "1000034 1"}};
        setPlannerStatistics(db, QStringLiteral("Invoice"), stats);
        const auto plan = [&](const ReportQuery &q) { return queryPlan(db, q); };
        const QDate first(2026, 12, 1), last(2026, 12, 31);
        BookingTypeFilter cumulative{first, last};
        cumulative.detailed = false;
        const QString sums = plan(dayParts(bookingTypeQuery(cumulative), 2).front());
        QVERIFY2(sums.contains(QLatin1String("COVERING INDEX ix_Invoice_Correction")), qPrintable(sums));
        const QString staff = plan(bookingTypeQuery(cumulative, orvaneStaffKind()));
        QVERIFY2(staff.contains(QLatin1String("COVERING INDEX ix_Stmt_TypeGroups")), qPrintable(staff));
    }

    // Ten live bookings: a detailed grid of 13 rows, "Acct. Party" shown 0.00 yet in the
    // total; cumulative per day, branch and mode; each filter narrows, cancelled rows never
    // show; the cascade lists the values of the choices made before it.
    void grids_data() { testsupport::addEngineColumn(); }
    void grids()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("btype"));
        for (int i = 1; i <= 8; ++i) bookTyped(db, 100 + i, QStringLiteral("Paid"), 100);
        bookTyped(db, 109, QStringLiteral("Acct. Party"), 250, QStringLiteral("BULK"));
        bookTyped(db, 110, QStringLiteral("Paid"), 50, QStringLiteral("NORMAL"), QStringLiteral("EKM"), kDay.addDays(1));
        bookTyped(db, 111, QStringLiteral("Paid"), 70, QStringLiteral("NORMAL"), QStringLiteral("MO"), kDay, 1);
        bookTyped(db, 112, QStringLiteral("Paid"), 70, QStringLiteral("NORMAL"), QStringLiteral("MO"), kDay.addDays(3));

        const ReportData detailed = readBookingType(db, all());
        const QStringList grid = gridText(bookingTypeDefinition(true), detailed);
        QCOMPARE(grid.size(), 13);
        QCOMPARE(grid[1], QStringLiteral("1|10-12-26|101|COK||2.250|100.00|MO"));
        QCOMPARE(grid[9], QStringLiteral("9|10-12-26|109|COK|P001|2.250|0.00|MO"));
        QCOMPARE(grid[11], QStringLiteral("|||||||"));
        QCOMPARE(grid[12].section(QLatin1Char('|'), 3, 3), QStringLiteral("Total"));
        QCOMPARE(grid[12].section(QLatin1Char('|'), 6, 6), QStringLiteral("1100.00"));

        const QStringList cumulative = gridText(bookingTypeDefinition(false), readBookingType(db, all(false)));
        QCOMPARE(cumulative.mid(1, 3), (QStringList{"1|10-12-26|MO|Acct. Party|1|250.00", "2|10-12-26|MO|Paid|8|800.00",
                                                    "3|11-12-26|EKM|Paid|1|50.00"}));
        QCOMPARE(cumulative.last(), QStringLiteral("||Total|||1100.00"));

        BookingTypeFilter f = all();
        f.branch = QStringLiteral("MO");
        f.type = QStringLiteral("BULK");
        QCOMPARE(readBookingType(db, f).rowCount(), 1);
        f.type.clear();
        f.mode = QStringLiteral("Manual");
        QCOMPARE(readBookingType(db, f).rowCount(), 0);

        QCOMPARE(listValues(db, bookingTypeListQuery(BookingTypeList::Branch, all())), (QStringList{"EKM", "MO"}));
        f = all();
        f.branch = QStringLiteral("MO");
        f.type = QStringLiteral("ignored");
        QCOMPARE(listValues(db, bookingTypeListQuery(BookingTypeList::Type, f)), (QStringList{"BULK", "NORMAL"}));
        f.type = QStringLiteral("BULK");
        QCOMPARE(listValues(db, bookingTypeListQuery(BookingTypeList::Mode, f)), (QStringList{"Computer"}));
    }

    // The account-party rule on the stored modes as counters left them: a mode padded with
    // blanks is an account party's (0.00 shown, the amount in the total), another case of
    // the letters or no mode is not; an account party without an amount shows 0.00, any
    // other booking without one an empty cell.
    void accountPartyLines_data() { testsupport::addEngineColumn(); }
    void accountPartyLines()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("btacct"));
        bookTyped(db, 101, QStringLiteral("Acct. Party"), 250);
        bookTyped(db, 102, QStringLiteral("Acct. Party  "), 100);
        bookTyped(db, 103, QStringLiteral("acct. party"), 70);
        bookTyped(db, 104, QStringLiteral("Paid"), 30);
        bookTyped(db, 105, QStringLiteral("Acct. Party"), 0);
        bookTyped(db, 106, QStringLiteral("Paid"), 0);
        db::exec(db, "UPDATE Invoice SET TransactionMode = NULL WHERE ConsignmentNo = 104");
        db::exec(db, "UPDATE Invoice SET Amount = NULL WHERE ConsignmentNo IN (105, 106)");
        const QStringList grid = gridText(bookingTypeDefinition(true), readBookingType(db, all()));
        QCOMPARE(grid.mid(1, 6), (QStringList{"1|10-12-26|101|COK|P001|2.250|0.00|MO", "2|10-12-26|102|COK||2.250|0.00|MO",
                                              "3|10-12-26|103|COK||2.250|70.00|MO", "4|10-12-26|104|COK||2.250|30.00|MO",
                                              "5|10-12-26|105|COK|P001|2.250|0.00|MO", "6|10-12-26|106|COK||2.250||MO"}));
        QCOMPARE(grid.last().section(QLatin1Char('|'), 6, 6), QStringLiteral("450.00"));
        // Amounts hidden: every line and the total 0.00.
        BookingTypeFilter hidden = all();
        hidden.hideAmounts = true;
        const QStringList none = gridText(bookingTypeDefinition(true), readBookingType(db, hidden));
        for (int r = 1; r <= 6; ++r) QCOMPARE(none[r].section(QLatin1Char('|'), 6, 6), QStringLiteral("0.00"));
        QCOMPARE(none.last().section(QLatin1Char('|'), 6, 6), QStringLiteral("0.00"));
    }

    // The printed statement: 50 lines a page, the totals on a page of their own after a
    // full page; the branch column and its caption left out when a branch is chosen.
    void pages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<int>("pages");
        QTest::newRow("50 rows, all branches") << 50 << QString() << true << 2;
        QTest::newRow("51 rows, one branch") << 51 << QStringLiteral("MO") << true << 2;
        QTest::newRow("cumulative") << 4 << QString() << false << 1;
    }
    void pages()
    {
        QFETCH(int, rows);
        QFETCH(QString, branch);
        QFETCH(bool, detailed);
        QFETCH(int, pages);
        const QStringList text = pageTexts(bookingTypeDocument(printOf(rows, branch, detailed)));
        QCOMPARE(text.size(), pages);
        compareGolden(QStringLiteral("booking_type_%1_%2%3").arg(detailed ? "detailed" : "cumulative").arg(rows).arg(branch),
                      text.join(QStringLiteral("\n<page>\n")));
    }

    // The screen: the cascade on Enter, the option checked when the road reaches it, Preview
    // with neither option does nothing, Preview and Print of the detailed statement, Excel
    // named by the option.
    void screen_data() { testsupport::addEngineColumn(); }
    void screen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        db::exec(db, "UPDATE Invoice SET CityCode = 'COK', BOOKING_TYPE = 'NORMAL'");
        ui::MessageCapture messages;
        print::JobCapture jobs;
        BookingTypeWindow w;
        w.show();
        w.dtpFromDate->setDate(kDay);
        w.dtpToDate->setDate(kDay);
        w.cmdPreview_Click();
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(w.msgReportPreview->isHidden());
        const auto enter = [](QWidget *c) { QTest::keyClick(c, Qt::Key_Return); };
        enter(w.dtpToDate);
        QCOMPARE(w.cboBranch->count(), 1);
        enter(w.cboBranch);
        QCOMPARE(w.cboBookingType->itemText(0), QStringLiteral("NORMAL"));
        enter(w.cboBookingType);
        enter(w.cboBookingMode);
        QVERIFY(w.optDetail->isChecked());
        enter(w.optDetail);
        w.cmdPreview_Click();
        QCOMPARE(w.grid()->gridRows(), 2 + 3);  // the cancelled booking left out
        w.optCumulative->setChecked(true);
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN3"));
        w.dtpFromDate->setDate(kDay.addDays(5));
        w.dtpToDate->setDate(kDay.addDays(5));
        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is no Record in 15-Dec-2026"));
        QCOMPARE(jobs.jobs.size(), 1);
    }
};

TAMSELL_TEST(TstBookingType)
#include "tst_bookingtype.moc"
