#include "reports/statements/core/dailyoverall.h"
#include "reports/engine/reportgridmodel.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
void book(QSqlDatabase db, qint64 n, const QString &mode, const QVariant &amount, const QString &sub, int cancel = 0,
          const QString &branch = QStringLiteral("MO"), const QVariant &packing = {})
{
    FixtureBooking b;
    b.number = n;
    b.at = QDateTime(kDay, QTime(23, 59, 59));
    b.mode = mode;
    b.amount = amount;
    b.sub = sub;
    b.cancel = cancel;
    b.bookedBranch = branch;
    insertBooking(db, b);
    if (packing.isValid())
        db::exec(db, "UPDATE Invoice SET PACKING_TYPE = 'NORMAL', PACKING_CHARGE = ? WHERE ConsignmentNo = ?", {packing, n});
}

void bookEntry(QSqlDatabase db, const QString &branch, const QString &type, qint64 start, qint64 end, const QString &staff = "RAVI")
{
    db::exec(db, "INSERT INTO ConNoBookMaster (EntryDate, BranchCode, StaffName, ConsStartNo, ConsEndNo, BookType, TotalDocs, "
                 "PaidAmount) VALUES (?,?,?,?,?,?,?,?)",
             {kDay, branch, staff, start, end, type, end - start + 1, 12.5});
}

void runsheet(QSqlDatabase db, const QString &area, int printed, const QList<std::pair<qint64, QVariant>> &lines)
{
    const QDateTime at(kDay, QTime(9, 0));
    db::exec(db, "INSERT INTO runsheetmaster (RunsheetDate, BranchCode, AreaCode, StaffCode, RunsheetNo, RunsheetPrintStatus) "
                 "VALUES (?, 'MO', ?, 'S1', ?, ?)",
             {at, area, area, printed});
    for (const auto &[cons, reason] : lines)
        db::exec(db, "INSERT INTO RunSheetDetails (RunsheetDate, AreaCode, StaffCode, RunsheetNo, ConsignmentNo, ReasonCode) "
                     "VALUES (?, ?, 'S1', ?, ?, ?)",
                 {at, area, area, cons, reason});
}

// A branch's day: bookings of four modes (one cancelled, one of the next day), books of
// three types, run sheets (delivered, not, unreported, excluded area, unprinted), manifests.
QSqlDatabase fixture(testsupport::TestServer &server)
{
    QSqlDatabase db = openMonth(server, QStringLiteral("overall"));
    for (const auto &[code, main] : {std::pair{"KC", 0}, std::pair{"MO", 1}, std::pair{"EKM", 0}})
        db::exec(db, "INSERT INTO RWKAdminConfig.BranchMaster (BranchCode, BranchName, MainBranch) VALUES (?, ?, ?)",
                 {code, code, main});
    db::exec(db, "INSERT INTO RWKAdminConfig.TBL_SUB_BRANCH_MASTER (BRANCH_CODE, SUB_BRANCH_CODE) VALUES ('MO', 'MOCC1')");
    book(db, 1, "Paid", 100.05, "MOCC1", 0, "MO", 10.0);
    book(db, 2, "Paid", 200.0, "MOPBO", 1);
    book(db, 3, "Acct. Party", 999.0, "MOCC1", 0, "MO", 7.5);
    book(db, 4, "To Pay", QVariant(), "MOCC1");
    book(db, 5, "I.O.C.", 0.0, "EKMCC", 0, "EKM");
    FixtureBooking late;
    late.number = 6;
    late.at = QDateTime(kDay.addDays(1), QTime(0, 0));
    insertBooking(db, late);
    bookEntry(db, "MO", "CASH", 1001, 1050);
    bookEntry(db, "MO", "CASH", 2001, 2025);
    bookEntry(db, "MO", "CREDIT", 3001, 3100);
    bookEntry(db, "MO", "CANCEL", 4001, 4001);
    db::exec(db, "INSERT INTO RUN_LED_EXCEPTION_AREA (AREACODE) VALUES ('X1')");
    runsheet(db, "A1", 1, {{11, "DE"}, {12, "RT"}, {13, QVariant()}});
    runsheet(db, "X1", 1, {{14, "DE"}});
    runsheet(db, "U1", 0, {{15, "DE"}});
    for (int i = 0; i < 3; ++i)
        db::exec(db, "INSERT INTO Run_LocalManifest (ManifestDate, BranchCode) VALUES (?, 'MO')", {QDateTime(kDay, QTime(8, i))});
    db::exec(db, "INSERT INTO Misscellaneous (PendingDate, BranchCode) VALUES (?, 'MO')", {QDateTime(kDay, QTime(8, 0))});
    return db;
}
}  // namespace

class TstDailyOverall : public QObject {
    Q_OBJECT
private slots:
    // The screen's sections: cancelled bookings counted, Acct. Party as 0.00, books listed
    // with cash/credit totals (CANCEL in neither), run-sheet counts without the excluded
    // area or the unprinted sheet; the sub-branch narrows bookings, and books by the master.
    void grid_data() { testsupport::addEngineColumn(); }
    void grid()
    {
        TEST_SERVER(server);
        QSqlDatabase db = fixture(server);
        DailyOverall r = readDailyOverall(db, {kDay, "MO", "", "BRANCH", ""});
        const QStringList lines = gridLines(dailyOverallGridRows(r));
        const QStringList expected{
            "|Computer Booking Details",
            "Sl No.|Tranasction Mode|No. Of Docs|Booking Amount",
            "1|Acct. Party|1|0.00",
            "2|Paid|2|300.05",
            "3|To Pay|1|0.00",
            "",
            "|Consignment Book Entry",
            "Sl No.|Book Type|Cons Start No.|Cons End No.|No.Of Docs.|Amount",
            "1|CANCEL|4001|4001|1|12.50|RAVI",
            "2|CASH|1001|1050|50|12.50|RAVI",
            "3|CASH|2001|2025|25|12.50|RAVI",
            "4|CREDIT|3001|3100|100|12.50|RAVI",
            "",
            "|Total No.Of Cash Docs|75",
            "|Total No.Of Credit Docs|100",
            "",
            "|Runsheet - Local Manifest Entry", "Sl No|Particulars|No.Of Docs", "1|Local Manifest Docs|3", "",
            "|Runsheet - Misscellaneous Entry", "Sl No|Particulars|No.Of Docs", "1|Misscellaneous Docs|1", "",
            "|Runsheet Entry", "Sl No|Particulars|No.Of Docs", "1|Runsheet Docs.|3", "",
            "|Runsheet Non Delivery Entry", "Sl No|Particulars|No.Of Docs", "1|Non Delivery Docs.|1", "",
            "|Runsheet Delivery Details", "Sl No|Particulars|No.Of Docs", "1|Runsheet Delivery Docs.|1", "",
            ""};
        QCOMPARE(lines, expected);

        // A chosen sub-branch narrows the bookings; its master row keeps the books. The print
        // covers the whole branch for a BRANCH login; a centre's login stays on its centre.
        r = readDailyOverall(db, {kDay, "MO", "MOCC1", "BRANCH", ""});
        QCOMPARE(r.bookings.size(), 3);
        QCOMPARE(r.bookings[1].docs, 1);
        QCOMPARE(r.books.size(), 4);
        QCOMPARE(readDailyOverall(db, {kDay, "MO", "MOCC1", "BRANCH", ""}, true).bookings[1].docs, 2);
        r = readDailyOverall(db, {kDay, "MO", "MOPBO", "BRANCH", ""});
        QVERIFY(r.books.isEmpty());
        r = readDailyOverall(db, {kDay, "MO", "", "PBO", "MOPBO"}, true);
        QCOMPARE(r.bookings.size(), 1);
        QCOMPARE(r.packing.size(), 2);
        QVERIFY(r.books.isEmpty());

        // An empty day: titles and headings, the manifest counts 0, two blanks before section 3.
        r = readDailyOverall(db, {kDay.addDays(-1), "MO", "", "BRANCH", ""});
        const QStringList empty = gridLines(dailyOverallGridRows(r));
        QCOMPARE(empty.mid(0, 7), (QStringList{"|Computer Booking Details", "Sl No.|Tranasction Mode|No. Of Docs|Booking Amount", "",
                                               "|Consignment Book Entry",
                                               "Sl No.|Book Type|Cons Start No.|Cons End No.|No.Of Docs.|Amount", "", ""}));
        QVERIFY(empty.contains("1|Local Manifest Docs|0"));
        QVERIFY(!empty.contains("1|Runsheet Docs.|0"));

        QCOMPARE(dailySubBranches(db, kDay, "MO", false, {}), (QStringList{"MOCC1"}));
        QCOMPARE(dailyBookedBranches(db, kDay), (QStringList{"EKM", "MO"}));
    }

    // The day's bookings by mode as grouped through the mode index: modes apart by
    // case alone, a mode of none, amounts on a half paisa and none, cancelled ones, the
    // day's first and last instants and the instants either side, another booked branch,
    // the packing lines of the print; the same lines, totals and order.
    void modesAsGroupedByIndex_data() { testsupport::addEngineColumn(); }
    void modesAsGroupedByIndex()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("overallmodes"));
        const QList<std::tuple<QVariant, QVariant, QDateTime, QString>> rows{
            {"Paid", 100.005, QDateTime(kDay, QTime(0, 0)), "MO"},          {"PAID", 2.675, QDateTime(kDay, QTime(23, 59, 59, 999)), "MO"},
            {"paid", QVariant(), QDateTime(kDay, QTime(12, 0)), "mo"},      {QVariant(), 5.5, QDateTime(kDay, QTime(9, 0)), "MO"},
            {"To Pay", 0.0, QDateTime(kDay, QTime(10, 0)), "MO"},           {"Acct. Party", 12.345, QDateTime(kDay, QTime(11, 0)), "MO"},
            {"Paid", 7.0, QDateTime(kDay.addDays(1), QTime(0, 0)), "MO"},   {"Paid", 9.0, QDateTime(kDay.addDays(-1), QTime(23, 59, 59, 999)), "MO"},
            {"I.O.C.", 1.0, QDateTime(kDay, QTime(13, 0)), "EKM"},          {"Paid", 0.015, QDateTime(kDay, QTime(14, 0)), "MO"}};
        qint64 n = 0;
        for (const auto &[mode, amount, at, booked] : rows) {
            ++n;
            db::exec(db, "INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, TransactionMode, BranchCode, SUB_BRANCHCODE, "
                         "Amount, CancelStatus, Booked_Branch, PACKING_TYPE, PACKING_CHARGE) VALUES (?,?,?,?,'MO','MOCC1',?,?,?,?,?)",
                     {n, at, at.time().toString("HH:mm:ss"), mode, amount, int(n % 4 == 0), booked, n % 3 ? "NORMAL" : "OTHER",
                      amount});
        }
        const auto asIndexGroups = [&](const QString &amount, const QString &condition) {
            QStringList out;
            QSqlQuery q = db::exec(db,
                                   "SELECT TransactionMode, COUNT(ConsignmentNo), " + kPaise.arg(amount) +
                                       " FROM Invoice" + QString(db::isSqlite(db) ? " INDEXED BY ix_Invoice_ModeDate" : "") + " WHERE BookingDate >= ? AND BookingDate < ? AND Booked_Branch = ?" +
                                       condition + " GROUP BY TransactionMode ORDER BY TransactionMode",
                                   dayRange(kDay) + QVariantList{"MO"});
            while (q.next())
                out << q.value(0).toString() + "|" + QString::number(q.value(1).toLongLong()) + "|" + QString::number(q.value(2).toLongLong());
            return out;
        };
        const auto lines = [](const QList<ModeLine> &modes) {
            QStringList out;
            for (const ModeLine &m : modes) out << m.mode + "|" + QString::number(m.docs) + "|" + QString::number(m.paise);
            return out;
        };
        const DailyOverall r = readDailyOverall(db, {kDay, "MO", "", "BRANCH", ""}, true);
        QCOMPARE(lines(r.bookings), asIndexGroups("Amount", ""));
        QCOMPARE(lines(r.packing), asIndexGroups("PACKING_CHARGE", " AND PACKING_TYPE = 'NORMAL'"));
        QCOMPARE(r.bookings.size(), 6);
    }

    // The print: packing lines number on from the bookings, totals with the margin twice,
    // and the book section breaks past 15300 twips with the heading and its titles again.
    void print_data() { testsupport::addEngineColumn(); }
    void print()
    {
        TEST_SERVER(server);
        QSqlDatabase db = fixture(server);
        DailyOverallPrint p{ReportStyle::forPrinter("LASER"), "Zavonex Couriers", "Kochi", kDay, "MO",
                            "2026-12-10 18:00:00", readDailyOverall(db, {kDay, "MO", "MOCC1", "BRANCH", ""}, true)};
        compareGolden(QStringLiteral("daily_overall_laser"), dailyOverallDocument(p).toText());
        for (int i = 0; i < 60; ++i)
            p.report.books << BookLine{"CASH", 10000 + i * 50, 10049 + i * 50, 50, 0, "STAFF NAME LONGER THAN THIRTY CHARS"};
        const print::LineDocument doc = dailyOverallDocument(p);
        const auto pages = doc.pages();
        QCOMPARE(pages.size(), 2);
        int books = 0;
        for (const auto &l : pages[0].lines) books += lineText(l).contains(QStringLiteral("STAFF NAME"));
        QVERIFY2(books > 20 && books < 60, qPrintable(QString::number(books)));
        QVERIFY(lineText(pages[1].lines[1]).endsWith(QStringLiteral("Page No: 2")));
        QCOMPARE(lineText(pages[1].lines[6]), QStringLiteral("  Consignment Booking Details"));
        QVERIFY(lineText(pages[1].lines.last()).startsWith(QStringLiteral("  Print Out Date/Time :  2026-12-10")));
        QVERIFY(!doc.toText().contains(QStringLiteral("THIRTY CHARS")));
    }

    // Every branch of the master, the main branch first, one empty row at the end; a
    // figure without rows stays empty; one branch chosen gives its row alone.
    void cumulative_data() { testsupport::addEngineColumn(); }
    void cumulative()
    {
        TEST_SERVER(server);
        QSqlDatabase db = fixture(server);
        QStringList lines = gridLines(readDailyCumulative(db, kDay, {}));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("1|MO|2|1||75|100|3||4|2|1|1"));
        QCOMPARE(lines[1], QStringLiteral("2|EKM|||1"));
        QCOMPARE(lines[2], QStringLiteral("3|KC"));
        QCOMPARE(lines[3], QString());
        lines = gridLines(readDailyCumulative(db, kDay, "EKM"));
        QCOMPARE(lines, (QStringList{"1|EKM|||1", ""}));
        QCOMPARE(gridLines(readDailyCumulative(db, kDay, "ZZ")), QStringList{""});
    }

    // A branch's bookings stored under its code spelt with a trailing blank or in small
    // letters count in its one row: no group's figure takes the place of another's.
    void cumulativeSpellings_data() { testsupport::addEngineColumn(); }
    void cumulativeSpellings()
    {
        TEST_SERVER(server);
        QSqlDatabase db = fixture(server);
        qint64 n = 9000;
        for (const QString &booked : {QStringLiteral("MO "), QStringLiteral("mo "), QStringLiteral(" MO")})
            db::exec(db, "INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, TransactionMode, BranchCode, SUB_BRANCHCODE, "
                         "Amount, CancelStatus, Booked_Branch) VALUES (?,?,'10:00:00','Paid','MO','MOCC1',10,0,?)",
                     {++n, QDateTime(kDay, QTime(10, 0)), booked});
        const QStringList lines = gridLines(readDailyCumulative(db, kDay, {}));
        QCOMPARE(lines[0], QStringLiteral("1|MO|5|1||75|100|3||4|2|1|1"));
    }
};

TAMSELL_TEST(TstDailyOverall)
#include "tst_dailyoverall.moc"
