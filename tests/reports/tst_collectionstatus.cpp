#include "data/database.h"
#include "reports/collections/core/collectionstatus.h"
#include "reports/engine/numberruns.h"
#include "support/golden.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
struct Row {
    qint64 number;
    QString mode = QStringLiteral("Paid");
    QVariant amount = 100.0;
    QString branch = QStringLiteral("MO");
    int cancel = 0;
    QString by = QStringLiteral("ANU");
    QVariant packing = {};
};

void book(QSqlDatabase db, const Row &r)
{
    FixtureBooking b;
    b.number = r.number;
    b.at = QDateTime(kDay, QTime(23, 59, 59));
    b.mode = r.mode;
    b.amount = r.amount;
    b.branch = r.branch;
    b.bookedBranch = QStringLiteral("MO");
    b.cancel = r.cancel;
    insertBooking(db, b);
    db::exec(db, "UPDATE Invoice SET Booked_By = ?, PACKING_CHARGE = ? WHERE ConsignmentNo = ?", {r.by, r.packing, r.number});
}

QSqlDatabase open(testsupport::TestServer &server)
{
    QSqlDatabase db = openMonth(server, QStringLiteral("collection"));
    for (const char *code : {"MO", "EKM"})
        db::exec(db, "INSERT INTO RWKAdminConfig.BranchMaster (BranchCode, BranchName) VALUES (?, ?)",
                 {code, QString::fromLatin1(code) + QStringLiteral(" BRANCH")});
    return db;
}

QStringList runText(const QList<NumberRun> &runs)
{
    QStringList out;
    for (const NumberRun &r : runs) out << (r.group.isEmpty() ? QString() : r.group.join(u'/') + u' ') + QString::number(r.start) + u'-' + QString::number(r.end);
    return out;
}
}  // namespace

class TstCollectionStatus : public QObject {
    Q_OBJECT
private slots:
    // Number runs, never capped: gaps, a single number, nine runs, a cancelled booking
    // inside a run, numbers above 2^31, and the split per mode of 101-110 with 106 apart.
    void runs_data() { testsupport::addEngineColumn(); }
    void runs()
    {
        TEST_SERVER(server);
        QSqlDatabase db = open(server);
        const qint64 big = 3000000000LL;
        const QList<std::pair<QList<Row>, QStringList>> cases{
            {{{1001}, {1002}, {1003}, {1004}, {1005}, {1010}, {1011}, {1012}}, {"1001-1005", "1010-1012"}},
            {{{501}}, {"501-501"}},
            {{{10}, {12}, {14}, {16}, {18}, {20}, {22}, {24}, {26}},
             {"10-10", "12-12", "14-14", "16-16", "18-18", "20-20", "22-22", "24-24", "26-26"}},
            {{{301}, {302, "Paid", 5.0, "MO", 1}, {303}}, {"301-303"}},
            {{{big - 1}, {big}, {big + 2}}, {"2999999999-3000000000", "3000000002-3000000002"}},
        };
        for (const auto &[rows, expected] : cases) {
            db::exec(db, "DELETE FROM Invoice");
            for (const Row &r : rows) book(db, r);
            QCOMPARE(runText(collectionRuns(db, {kDay, {}})), expected);
        }
        // Split per combination: Seq counts over the whole selection.
        db::exec(db, "DELETE FROM Invoice");
        for (qint64 n = 101; n <= 110; ++n) book(db, {n, n == 106 ? "Acct. Party" : "Paid"});
        ReportQuery all;
        all.select = QStringLiteral("FROM Invoice");
        QCOMPARE(runText(readNumberRuns(db, all, {"TransactionMode"})),
                 (QStringList{"Paid 101-110", "Acct. Party 106-106"}));
        QCOMPARE(runText(readNumberRuns(db, all)), QStringList{"101-110"});
    }

    // The runs as the statement works them out and as SQLite's reading works them out in
    // the program, alike for every shape: letter case folded (a group shows its least
    // spelling), empty splits, a number key, runs per combination, counts and sums.
    void runsAsTheStatement_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<bool>("checkDigit");
        QTest::addColumn<bool>("caseless");
        QTest::addColumn<bool>("inOrder");
        QTest::newRow("cut into combinations") << false << false << true << false;
        QTest::newRow("per combination") << true << false << true << false;
        QTest::newRow("check digit") << true << true << true << false;
        QTest::newRow("values as they are") << false << false << false << false;
        QTest::newRow("in number order") << false << false << true << true;
        QTest::newRow("in number order, check digit") << false << true << true << true;
        QTest::newRow("in number order, values as they are") << false << false << false << true;
    }
    void runsAsTheStatement()
    {
        QFETCH(bool, perGroup);
        QFETCH(bool, checkDigit);
        QFETCH(bool, caseless);
        QFETCH(bool, inOrder);
        testsupport::TestServer server(QStringLiteral("sqlite"));
        QSqlDatabase db = open(server);
        const QList<Row> rows{{101, "Paid", 10.0, "MO", 0, "anu"},   {102, "PAID", 20.5, "MO", 0, "ANU"}, {103, "Paid", QVariant(), "MO", 0, "Anu"},
                              {104, "To Pay", 5.0, "MO", 0, "ANU"}, {105, "paid", 1.0, "MO", 0, "BINU"}, {107, "Paid"},
                              {108, "Paid", 2.0, "MO", 0, "anu"},   {110, "To Pay"},                     {111, "Paid", 3.0, "MO", 1, "ANU"},
                              {1230, "Paid"},                       {1241, "Paid"},                      {1252, "Acct. Party"},
                              // under the check digit the keys 126, 128, 128: the last row's
                              // stretch is an earlier run's (1263's), not the one before's
                              {1263, "Paid"},                       {1281, "Paid"},                      {1282, "Paid"}};
        for (const Row &r : rows) book(db, r);
        db::exec(db, "UPDATE Invoice SET Booked_By = NULL WHERE ConsignmentNo IN (107, 110)");
        ReportQuery all;
        all.select = QStringLiteral("FROM Invoice");
        const QStringList split{QStringLiteral("TransactionMode"), QStringLiteral("Booked_By")};
        RunShape shape;
        shape.perGroup = perGroup;
        shape.inOrder = inOrder;
        shape.caseless = caseless;
        shape.key = checkDigit ? QStringLiteral("(ConsignmentNo / 10)") : QString();
        shape.count = true;
        shape.sums = {QStringLiteral("CAST(ROUND(Amount * 100) AS BIGINT)")};
        QList<NumberRun> statement;
        QSqlQuery q = db::exec(db, numberRunsSql(db::dialect(db), all, split, QStringLiteral("ConsignmentNo"), shape), all.values());
        while (q.next()) {
            NumberRun r;
            r.group = {q.value(0).toString(), q.value(1).toString()};
            r.start = q.value(2).toLongLong();
            r.end = q.value(3).toLongLong();
            r.count = q.value(4).toLongLong();
            r.sums = {q.value(5).toLongLong()};
            statement << r;
        }
        QVERIFY(statement.size() > 3);
        QCOMPARE(readNumberRuns(db, all, split, QStringLiteral("ConsignmentNo"), shape), statement);
    }

    // The mode grid: n modes, two empty rows, Total, an empty row, the Paid operators, an
    // empty row. Cancelled bookings are out of the figures, in the runs; amounts add exactly.
    void grid_data() { testsupport::addEngineColumn(); }
    void grid()
    {
        TEST_SERVER(server);
        QSqlDatabase db = open(server);
        for (int i = 0; i < 7; ++i) book(db, {1 + i, "Paid", 0.05, "MO", 0, i < 3 ? "ANU" : "BINU"});
        book(db, {8, "Paid", 900.0, "MO", 1});
        book(db, {9, "To Pay", QVariant(), "MO", 0, "ANU", 12.5});
        book(db, {10, "Acct. Party", 40.10, "EKM"});
        const CollectionStatus s = readCollectionStatus(db, {kDay, {}});
        QCOMPARE(gridLines(collectionStatusRows(s)),
                 (QStringList{"1|Acct. Party|1|40.10|0.00", "2|Paid|7|0.35|0.00", "3|To Pay|1|0.00|12.50", "", "",
                              "|Total|9|40.45|12.50", "", "1|ANU|3|0.15|0.00", "2|BINU|4|0.20|0.00", ""}));
        QCOMPARE(runText(s.runs), QStringList{"1-10"});

        // No Paid booking: the grid ends after Total and the two empty rows.
        db::exec(db, "DELETE FROM Invoice WHERE TransactionMode = 'Paid'");
        QCOMPARE(gridLines(collectionStatusRows(readCollectionStatus(db, {kDay, {}}))),
                 (QStringList{"1|Acct. Party|1|40.10|0.00", "2|To Pay|1|0.00|12.50", "", "", "|Total|2|40.10|12.50", "", ""}));
        // Another booked branch, and a day without counted bookings.
        QVERIFY(readCollectionStatus(db, {kDay, "EKM"}).modes.isEmpty());
        QVERIFY(readCollectionStatus(db, {kDay.addDays(1), {}}).modes.isEmpty());
        QCOMPARE(collectionBranches(db, kDay), QStringList{"MO"});
    }

    // Branch-wise: own groups first (name on the first), other groups each followed by an
    // empty row, three empty rows, the totals. A branch missing from the master has no name.
    void branchDetail_data() { testsupport::addEngineColumn(); }
    void branchDetail()
    {
        TEST_SERVER(server);
        QSqlDatabase db = open(server);
        book(db, {1, "Paid", 10.0, "MO"});
        book(db, {2, "To Pay", 20.0, "MO"});
        book(db, {3, "Paid", 30.0, "EKM", 0, "ANU", 1.0});
        BranchDetail d = readBranchDetail(db, {kDay, {}}, "MO");
        QCOMPARE(gridLines(branchDetailRows(d)),
                 (QStringList{"MO BRANCH|Paid|1|10.00|0.00", "|To Pay|1|20.00|0.00", "", "EKM BRANCH|Paid|1|30.00|1.00", "",
                              "", "", "|Total Amount||60.00|1.00", "|Total Doc|3", ""}));
        book(db, {4, "Paid", 5.0, "ZZZ"});
        d = readBranchDetail(db, {kDay, {}}, "KC");
        QCOMPARE(gridLines(branchDetailRows(d)),
                 (QStringList{"EKM BRANCH|Paid|1|30.00|1.00", "", "MO BRANCH|Paid|1|10.00|0.00", "", "MO BRANCH|To Pay|1|20.00|0.00",
                              "", "|Paid|1|5.00|0.00", "", "", "", "|Total Amount||65.00|1.00", "|Total Doc|4"}));
    }

    // Stock: every unused run of each series with unused numbers (per issue day), a
    // one-number run counts 1 slip, the branch narrows; no series: nothing to list.
    void stock_data() { testsupport::addEngineColumn(); }
    void stock()
    {
        TEST_SERVER(server);
        QSqlDatabase db = open(server);
        db::exec(db, "INSERT INTO RWKAdminConfig.InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, "
                     "IssueDate) VALUES ('MO', 100, 109, 'Computer', '2024-06-01 00:00:00'), "
                     "('EKM', 200, 204, 'Computer', '2024-06-01 00:00:00')");
        const auto issue = [&](qint64 n, int used, const char *branch, const char *day = "2024-06-03 00:00:00") {
            db::exec(db, "INSERT INTO RWKAdminConfig.tab_Consignment_Master (ConsignmentNo, BranchCode, ISSUE_DATE, Acct_Status) "
                         "VALUES (?, ?, ?, ?)",
                     {n, branch, QString::fromLatin1(day), used});
        };
        for (qint64 n = 100; n <= 109; ++n) issue(n, n == 103 || n == 105 ? 1 : 0, "MO");
        for (qint64 n = 200; n <= 204; ++n) issue(n, n < 204 ? 1 : 0, "EKM");
        BookStock s = readBookStock(db, {});
        QVERIFY(s.anySeries);
        QCOMPARE(gridLines(bookStockRows(s.ranges)),
                 (QStringList{"03-06-2024|100|109|100|102|3", "03-06-2024|100|109|104|104|1", "03-06-2024|100|109|106|109|4",
                              "03-06-2024|200|204|204|204|1"}));
        QCOMPARE(readBookStock(db, "EKM").ranges.size(), 1);
        QVERIFY(!readBookStock(db, "KC").anySeries);
    }

    // The statement (golden) and the branch report's pages: the first closes after the
    // 22nd other group without own groups, after the 21st with one; 22 a later page.
    void prints_data() { testsupport::addEngineColumn(); }
    void prints()
    {
        TEST_SERVER(server);
        QSqlDatabase db = open(server);
        book(db, {50101001, "Paid", 100.0, "MO", 0, "ANU", 10.0});
        book(db, {50101002, "Paid", 250.5, "MO", 1});
        book(db, {50101005, "To Pay", 75.25, "EKM"});
        CollectionPrint p{ReportStyle::forPrinter("LASER"), "Zavonex Couriers", "Kochi", "Main Office", {kDay, {}},
                          "SURESH", "2026-12-10 18:00:00", QDate(2026, 12, 11)};
        const QList<StockRange> stock{{"03-06-2024", 50101000, 50104999, 50101003, 50101004},
                                      {"03-06-2024", 50101000, 50104999, 50101006, 50104999}};
        testsupport::compareGolden("reports", "collection_statement",
                                   collectionStatementDocument(p, readCollectionStatus(db, p.filter), stock).toText());
        testsupport::compareGolden("reports", "collection_branchwise",
                                   branchCollectionDocument(p, readBranchDetail(db, p.filter, "MO")).toText());

        for (const int own : {0, 1}) {
            BranchDetail d;
            for (int i = 0; i < own; ++i) d.own << BranchGroup{"MO", "MAIN", {"Paid", 1, 100, 0}};
            for (int i = 0; i < 45; ++i) d.others << BranchGroup{"B", QStringLiteral("BRANCH %1").arg(i, 2, 10, QChar('0')), {"Paid", 1, 100, 0}};
            const auto pages = pageTexts(branchCollectionDocument(p, d));
            QCOMPARE(pages.size(), 3);
            QCOMPARE(pages[0].count(QStringLiteral("BRANCH ")), 22 - own);
            QCOMPARE(pages[1].count(QStringLiteral("BRANCH ")), 22);
            QVERIFY(pages[1].contains(QStringLiteral("Previous Page Total")));
            QCOMPARE(pages[2].count(QStringLiteral("Total Amount")), 1);
        }
        // Own lines that fill the first page: it still breaks, after one branch (the page
        // count once ran past 45 and never broke again, every branch on the first page).
        BranchDetail full;
        for (int i = 0; i < 44; ++i) full.own << BranchGroup{"MO", "MAIN", {"Paid", 1, 100, 0}};
        for (int i = 0; i < 3; ++i) full.others << BranchGroup{"B", QStringLiteral("BRANCH %1").arg(i), {"Paid", 1, 100, 0}};
        const auto pages = pageTexts(branchCollectionDocument(p, full));
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].count(QStringLiteral("BRANCH ")), 1);
        QCOMPARE(pages[1].count(QStringLiteral("BRANCH ")), 2);
        QVERIFY(pages[1].contains(QStringLiteral("Previous Page Total")));
    }
};

TAMSELL_TEST(TstCollectionStatus)
#include "tst_collectionstatus.moc"
