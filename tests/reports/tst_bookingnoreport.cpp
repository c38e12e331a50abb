#include "common/message.h"
#include "print/printjob.h"
#include "reports/books/core/bookingnoreport.h"
#include "reports/books/frmbookingnoreport.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QtTest>

using namespace reports;

namespace {
// A live computer booking of kDay in MO by an operator.
void bookNumbered(QSqlDatabase db, qint64 n, const QString &mode = QStringLiteral("Paid"), const QString &by = QStringLiteral("RAVI"),
          double amount = 100.0)
{
    FixtureBooking b;
    b.number = n;
    b.at = QDateTime(kDay, QTime(10, 0));
    b.mode = mode;
    b.amount = amount;
    insertBooking(db, b);
    db::exec(db, "UPDATE Invoice SET Booked_By = ? WHERE ConsignmentNo = ?", {by, n});
}

QStringList runLines(QSqlDatabase db, bool checkDigit)
{
    return gridLines(bookingNoGridRows(readBookingNoRuns(db, {kDay, QStringLiteral("MO"), checkDigit, {}})));
}

QList<QVariantList> registerRows(QSqlDatabase db)
{
    QList<QVariantList> out;
    auto q = db::exec(db, "SELECT EntryDate, BranchCode, StaffName, ConsStartNo, ConsEndNo, BookType, TotalDocs, "
                          "CAST(ROUND(PaidAmount * 100) AS BIGINT), CreateDate FROM ConNoBookMaster ORDER BY ConsStartNo, ConsEndNo");
    while (q.next())
        out << QVariantList{db::toDate(q.value(0)), q.value(1).toString(), q.value(2).toString(), q.value(3).toLongLong(),
                            q.value(4).toLongLong(), q.value(5).toString(), q.value(6).toLongLong(), q.value(7).toLongLong(),
                            q.value(8).isNull()};
    return out;
}

QStringList modelLines(const ReportGridModel &m)
{
    QList<QVariantList> rows;
    for (int r = 0; r < m.rowCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < m.columnCount(); ++c) row << m.text(r, c);
        rows << row;
    }
    return gridLines(rows);
}

BookingNoPrint printOf(const QString &printer, int runs)
{
    BookingNoPrint p{ReportStyle::forPrinter(printer), "Zavonex Couriers", "Kochi", kDay, "MO", "2026-12-10 18:30:05", {}};
    BookingNoRuns r;
    for (int i = 0; i < runs; ++i) r.runs << NumberRun{{"Paid", "RAVI"}, 5000000001LL + 10 * i, 5000000005LL + 10 * i, 5, {50000}};
    r.paidDocs = 5 * runs;
    r.paidPaise = 50000LL * runs;
    p.rows = bookingNoGridRows(r);
    return p;
}
}  // namespace

class TstBookingNoReport : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { closeReportScreens(); }

    // The fold, in number order: a booking continues the run before it when its mode and
    // operator are the run's and its key (the number without the check digit under LASER)
    // is the last booking's plus 1; each total row counts only its own mode.
    void runs_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("checkDigit");
        QTest::addColumn<QStringList>("bookings");  // number/mode/operator/amount
        QTest::addColumn<QStringList>("expected");
        const QString paid0 = "||Total Paid Docs|0|0.00", acct0 = "||Total Acct Docs|0|0.00";
        for (const QString engine : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
            const auto row = [&](const char *name, bool cd, QStringList in, QStringList out) {
                QTest::newRow(qPrintable(engine + u' ' + QString::fromLatin1(name))) << engine << cd << in << out;
            };
            row("N, N+1, N+3", false, {"501/Paid/RAVI/10", "502/Paid/RAVI/20", "504/Paid/RAVI/5"},
                {"501|502|Paid|2|30.00|RAVI", "504|504|Paid|1|5.00|RAVI", "||Total Paid Docs|3|35.00", acct0});
            row("laser keys", true, {"5013/Paid/RAVI/1", "5027/Paid/RAVI/1", "5030/Paid/RAVI/1", "5031/Paid/RAVI/1"},
                {"5013|5030|Paid|3|3.00|RAVI", "5031|5031|Paid|1|1.00|RAVI", "||Total Paid Docs|4|4.00", acct0});
            row("mode or operator change", false,
                {"601/Paid/RAVI/10", "602/Acct. Party/RAVI/30", "603/Paid/RAVI/10", "604/Paid/ANU/10", "605/To Pay/ANU/7"},
                {"601|601|Paid|1|10.00|RAVI", "602|602|Acct. Party|1|0.00|RAVI", "603|603|Paid|1|10.00|RAVI",
                 "604|604|Paid|1|10.00|ANU", "605|605|To Pay|1|7.00|ANU", "||Total Paid Docs|3|30.00",
                 "||Total Acct Docs|1|30.00"});
            row("above 2^31", false, {"4294967296/Paid/RAVI/1", "4294967297/Paid/RAVI/1"},
                {"4294967296|4294967297|Paid|2|2.00|RAVI", "||Total Paid Docs|2|2.00", acct0});
            row("none", false, {}, {paid0, acct0});
            // Folded in number order: a run ends at the booking before it in number order,
            // whoever booked it and whatever its mode.
            row("laser, another operator between", true, {"5011/Paid/RAVI/1", "5015/Paid/ANU/2", "5021/Paid/RAVI/4"},
                {"5011|5011|Paid|1|1.00|RAVI", "5015|5015|Paid|1|2.00|ANU", "5021|5021|Paid|1|4.00|RAVI",
                 "||Total Paid Docs|3|7.00", acct0});
            row("laser, a key met again", true, {"5013/Paid/RAVI/1", "5035/Paid/RAVI/2", "5036/Paid/RAVI/4"},
                {"5013|5013|Paid|1|1.00|RAVI", "5035|5035|Paid|1|2.00|RAVI", "5036|5036|Paid|1|4.00|RAVI",
                 "||Total Paid Docs|3|7.00", acct0});
            row("laser, another mode between", true,
                {"7011/Paid/RAVI/10", "7015/Acct. Party/RAVI/30", "7021/Paid/RAVI/10", "7034/Paid/RAVI/5"},
                {"7011|7011|Paid|1|10.00|RAVI", "7015|7015|Acct. Party|1|0.00|RAVI", "7021|7034|Paid|2|15.00|RAVI",
                 "||Total Paid Docs|3|25.00", "||Total Acct Docs|1|30.00"});
            row("operators interleaved", false, {"801/Paid/RAVI/1", "802/Paid/ANU/2", "803/Paid/RAVI/3", "804/Acct. Party/ANU/4"},
                {"801|801|Paid|1|1.00|RAVI", "802|802|Paid|1|2.00|ANU", "803|803|Paid|1|3.00|RAVI",
                 "804|804|Acct. Party|1|0.00|ANU", "||Total Paid Docs|3|6.00", "||Total Acct Docs|1|4.00"});
            row("a mode change inside a run", false,
                {"701/Paid/RAVI/10", "702/Paid/RAVI/10", "703/To Pay/RAVI/7", "704/Paid/RAVI/10", "705/Paid/RAVI/10"},
                {"701|702|Paid|2|20.00|RAVI", "703|703|To Pay|1|7.00|RAVI", "704|705|Paid|2|20.00|RAVI",
                 "||Total Paid Docs|4|40.00", acct0});
        }
    }
    void runs()
    {
        QFETCH(bool, checkDigit);
        QFETCH(QStringList, bookings);
        QFETCH(QStringList, expected);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("runs"));
        for (const QString &b : bookings) {
            const QStringList f = b.split(u'/');
            bookNumbered(db, f[0].toLongLong(), f[1], f[2], f[3].toDouble());
        }
        // Never listed: a cancelled, a manual, a not-main and another branch's booking.
        bookNumbered(db, 9001);
        db::exec(db, "UPDATE Invoice SET CancelStatus = 1 WHERE ConsignmentNo = 9001");
        bookNumbered(db, 9002);
        db::exec(db, "UPDATE Invoice SET BookingMode = 'Manual' WHERE ConsignmentNo = 9002");
        bookNumbered(db, 9003);
        db::exec(db, "UPDATE Invoice SET MainStatus = 0 WHERE ConsignmentNo = 9003");
        bookNumbered(db, 9004);
        db::exec(db, "UPDATE Invoice SET Booked_Branch = 'EKM' WHERE ConsignmentNo = 9004");
        QCOMPARE(runLines(db, checkDigit), expected);
        // The grid holds the same rows by column.
        const ReportData grid = bookingNoGrid(readBookingNoRuns(db, {kDay, QStringLiteral("MO"), checkDigit, {}}));
        QVERIFY(grid.rows.isEmpty());
        QList<QVariantList> shown;
        for (int r = 0; r < grid.rowCount(); ++r) shown << grid.row(r);
        QCOMPARE(gridLines(shown), expected);
    }

    // Each run is entered once, with its mode's book type; the same start and end again is
    // refused by its numbers, a book of the same start and another end is not.
    void enterBooks_data() { testsupport::addEngineColumn(); }
    void enterBooks()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("books"));
        const auto entry = [](qint64 start, qint64 end, const QString &mode, qint64 docs, qint64 paise) {
            return BookEntry{kDay, "MO", "RAVI", mode, start, end, docs, paise, "PC1", "ADMIN"};
        };
        QCOMPARE(enterBook(db, entry(101, 150, "Paid", 50, 123456)), QString());
        QCOMPARE(enterBook(db, entry(101, 150, "Paid", 50, 123456)),
                 QStringLiteral("101 - 150 This Consignment No. Series Already Exist"));
        QCOMPARE(enterBook(db, entry(101, 120, "Acct. Party", 20, 0)), QString());
        QCOMPARE(enterBook(db, entry(5000000001LL, 5000000001LL, "I.O.C.", 1, 5000)), QString());
        QCOMPARE(enterBook(db, entry(201, 203, "To Pay", 3, 900)), QString());
        const QList<QVariantList> rows = registerRows(db);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], (QVariantList{kDay, "MO", "RAVI", 101LL, 120LL, "CREDIT", 20LL, 0LL, false}));
        QCOMPARE(rows[1], (QVariantList{kDay, "MO", "RAVI", 101LL, 150LL, "CASH", 50LL, 123456LL, false}));
        QCOMPARE(rows[2], (QVariantList{kDay, "MO", "RAVI", 201LL, 203LL, "", 3LL, 900LL, false}));
        QCOMPARE(rows[3], (QVariantList{kDay, "MO", "RAVI", 5000000001LL, 5000000001LL, "FOC", 1LL, 5000LL, false}));
    }

    // The screen by keyboard in a branch: View enables Book Update and Print; Book Update
    // after the date was changed writes the View's runs under the date then shown;
    // a second Book Update refuses every run; Print is refused in the branch.
    void screen_data() { testsupport::addEngineColumn(); }
    void screen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, false);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        session().gstrHostName = QStringLiteral("PC7");
        db::exec(db, "UPDATE Invoice SET Booked_By = 'RAVI'");
        ui::MessageCapture messages;
        print::JobCapture jobs;
        BookingNoReportWindow w;
        QVERIFY(!w.cmdBookUpdate->isEnabled());
        QVERIFY(!w.cmdPrint->isEnabled());
        w.dtpCollectionDate->setDate(kDay);
        QTest::keyClick(w.dtpCollectionDate, Qt::Key_Return);
        QCOMPARE(w.cboBranchCode->count(), 1);
        QTest::keyClick(w.cboBranchCode, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("Select Branch Code"));
        w.cboBranchCode->setCurrentIndex(0);
        w.cmdView_Click();
        QCOMPARE(modelLines(*w.grid()),
                 (QStringList{"7001|7001|Paid|1|100.00|RAVI", "7002|7002|Acct. Party|1|0.00|RAVI",
                              "||Total Paid Docs|1|100.00", "||Total Acct Docs|1|100.00"}));
        QVERIFY(w.cmdBookUpdate->isEnabled());
        QVERIFY(w.cmdPrint->isEnabled());

        messages.clear();
        w.cmdBookUpdate_Click();  // no staff name typed
        QCOMPARE(messages.texts(), (QStringList{"Enter Staff Name", "Enter Staff Name"}));
        QVERIFY(registerRows(db).isEmpty());

        w.dtpCollectionDate->setDate(kDay.addDays(1));
        messages.clear();
        messages.queueInput(QStringLiteral("ANY"));
        w.cmdBookUpdate_Click();
        QCOMPARE(messages.last().text, QStringLiteral("Consignment Book Entry updated"));
        QCOMPARE(registerRows(db), (QList<QVariantList>{{kDay.addDays(1), "MO", "RAVI", 7001LL, 7001LL, "CASH", 1LL, 10000LL, false},
                                                        {kDay.addDays(1), "MO", "RAVI", 7002LL, 7002LL, "CREDIT", 1LL, 0LL, false}}));
        QCOMPARE(db::scalar(db, "SELECT MachineId FROM ConNoBookMaster WHERE ConsStartNo = 7001").toString(), QStringLiteral("PC7"));

        messages.clear();
        messages.queueInput(QStringLiteral("ANY"));
        w.cmdBookUpdate_Click();
        QCOMPARE(messages.texts(), (QStringList{"Enter Staff Name", "7001 - 7001 This Consignment No. Series Already Exist",
                                                "7002 - 7002 This Consignment No. Series Already Exist",
                                                "Consignment Book Entry updated"}));
        QCOMPARE(registerRows(db).size(), 2);

        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, kPrintInBranchText);
        QVERIFY(jobs.jobs.isEmpty());
        session().gblnHeadOffice = true;
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN3"));
    }

    // Pages at the break of 51 lines: 51 grid rows fill a page and the closing lines stand
    // on a page of their own; 52 put one row and the closing lines on the second page.
    void pages_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<int>("runs");
        QTest::newRow("dot 51") << "DOT" << 49;
        QTest::newRow("laser 52") << "LASER" << 50;
        QTest::newRow("dot 3") << "DOT" << 1;
    }
    void pages()
    {
        QFETCH(QString, printer);
        QFETCH(int, runs);
        const print::LineDocument doc = bookingNoDocument(printOf(printer, runs));
        QCOMPARE(doc.pages().size(), runs >= 49 ? 2 : 1);
        compareGolden(QStringLiteral("bookingno_%1_%2").arg(printer.toLower()).arg(runs + 2), pageTexts(doc).join("\n\f\n"));
    }
};

TAMSELL_TEST(TstBookingNoReport)
#include "tst_bookingnoreport.moc"
