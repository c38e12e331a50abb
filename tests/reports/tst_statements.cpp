#include "data/transaction.h"
#include "reports/engine/reportgridmodel.h"
#include "reports/statements/core/bookingreport.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"
#include "setup/demobookings.h"

#include <QtTest>
#include <atomic>

using namespace reports;

namespace {
QDateTime at(int day, const QString &time = QStringLiteral("10:00:00"))
{
    return QDateTime(QDate(2026, 12, day), QTime::fromString(time, QStringLiteral("HH:mm:ss")));
}

StatementFilter filter(bool headOffice)
{
    StatementFilter f;
    f.mode = QStringLiteral("Paid");
    f.from = QDate(2026, 12, 10);
    f.to = QDate(2026, 12, 11);
    f.headOffice = headOffice;
    f.userBranch = f.loginBranch = QStringLiteral("MO");
    f.officeType = QStringLiteral("BRANCH");
    return f;
}

QStringList numbers(QSqlDatabase db, const ReportQuery &q)
{
    QStringList out;
    for (const QVariantList &r : run(db, statementPrintDefinition(), q).rows) out << r[0].toString();
    return out;
}

// The same run held by column: every value as the list holds it (its type and null
// included), the same totals.
void compareByColumn(QSqlDatabase db, ReportDefinition def, const ReportQuery &q, const ReportData &lists)
{
    def.byColumn = true;
    const ReportData table = run(db, def, q);
    QVERIFY(table.rows.isEmpty());
    QCOMPARE(table.rowCount(), lists.rowCount());
    QCOMPARE(table.totals, lists.totals);
    for (int r = 0; r < lists.rowCount(); ++r) {
        const QVariantList row = table.row(r);
        QCOMPARE(row.size(), lists.rows[r].size());
        for (int c = 0; c < row.size(); ++c) {
            const QVariant &want = lists.rows[r][c];
            const QString where = QStringLiteral("row %1 column %2").arg(r).arg(c);
            QVERIFY2(row[c].metaType() == want.metaType() && row[c].isNull() == want.isNull() && row[c] == want, qPrintable(where));
            QVERIFY2(table.value(r, c) == want, qPrintable(where));
        }
    }
}

// Bookings around the range 10-11 Dec: kinds, branches, a cancelled one, the edges of the days.
void loadRange(QSqlDatabase db)
{
    auto b = [&](qint64 n, const QDateTime &when, auto &&change) {
        FixtureBooking x;
        x.number = n;
        x.at = when;
        change(x);
        insertBooking(db, x);
    };
    auto same = [](FixtureBooking &) {};
    b(101, at(10, "00:00:00"), same);
    b(102, at(11, "23:59:59"), same);                                   // the To date's last second
    b(103, at(12, "00:00:00"), same);                                   // the day after: out
    b(104, at(9, "23:59:59"), same);                                    // the day before: out
    b(105, at(10), [](FixtureBooking &x) { x.cancel = 1; });            // cancelled: out
    b(106, at(10), [](FixtureBooking &x) { x.branch = x.bookedBranch = "EKM"; x.sub = "EKMCC1"; });
    b(107, at(10), [](FixtureBooking &x) { x.mode = "To Pay"; });
    b(108, at(10), [](FixtureBooking &x) { x.payment = "UPI"; x.sub = "MOPBO"; });
    b(109, at(11), [](FixtureBooking &x) { x.mode = "Acct. Party"; x.party = "P1"; });
    b(110, at(11), [](FixtureBooking &x) { x.mode = "Acct. Party"; x.party = "P2"; x.bookingMode = "Manual"; });
    b(111, at(11), [](FixtureBooking &x) { x.mode = "Acct. Party"; x.party = "P'%_"; x.branch = "EKM"; });
}
}  // namespace

class TstStatements : public QObject {
    Q_OBJECT
private slots:
    void queries_data()
    {
        testsupport::addEngineColumn();
    }
    // Statement kind x head office / branch x filter; cancelled and out-of-range rows never show.
    void queries()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("stmt"));
        loadRange(db);

        StatementFilter ho = filter(true), br = filter(false);
        QCOMPARE(numbers(db, modeStatementQuery(ho)), QStringList({"101", "102", "106", "108"}));
        QCOMPARE(numbers(db, modeStatementQuery(br)), QStringList({"101", "102", "108"}));
        br.branch = "EKM";  // another branch than the user's selects nothing in branch mode
        QCOMPARE(numbers(db, modeStatementQuery(br)), QStringList());
        ho.payment = "UPI";
        QCOMPARE(numbers(db, modeStatementQuery(ho)), QStringList({"108"}));
        ho.payment.clear();
        ho.subBranch = "MOCC1";
        QCOMPARE(numbers(db, modeStatementQuery(ho)), QStringList({"101", "102"}));
        ho = filter(true);
        ho.mode = "To Pay";
        QCOMPARE(numbers(db, modeStatementQuery(ho)), QStringList({"107"}));

        // Branch-wise account party: computer numbers only; party text with ' % _ selects exactly its rows.
        StatementFilter acct = filter(true);
        QCOMPARE(numbers(db, branchWiseStatementQuery(acct)), QStringList({"109", "111"}));
        acct.party = "P'%_";
        QCOMPARE(numbers(db, branchWiseStatementQuery(acct)), QStringList({"111"}));
        acct.party = "P%";
        QCOMPARE(numbers(db, branchWiseStatementQuery(acct)), QStringList());
        acct.party = "P_";
        QCOMPARE(numbers(db, branchWiseStatementQuery(acct)), QStringList());

        // Reprints: the overall account-party statement ignores branch and payment boxes.
        StatementFilter r = filter(true);
        r.branch = "XX";
        r.payment = "XX";
        QCOMPARE(numbers(db, reprintQuery(StatementKind::OverallAcct, r)), QStringList({"109", "110", "111"}));
        r = filter(false);
        r.rate = "XX";  // the mode statement's reprint ignores the rate type
        QCOMPARE(numbers(db, reprintQuery(StatementKind::Mode, r)), QStringList({"101", "102", "108"}));

        // Lists of the Enter chain.
        QCOMPARE(statementListValues(db, StatementList::Branch, filter(true)), QStringList({"EKM", "MO"}));
        QCOMPARE(statementListValues(db, StatementList::Branch, filter(false)), QStringList({"MO"}));
        QCOMPARE(statementListValues(db, StatementList::Payment, filter(true)), QStringList({"Cash", "UPI"}));
        StatementFilter cc = filter(false);
        cc.officeType = "PBO";
        cc.centre = "MOPBO";
        QCOMPARE(statementListValues(db, StatementList::SubBranch, cc), QStringList({"MOPBO"}));
        QCOMPARE(statementListValues(db, StatementList::Party, filter(true)), QStringList({"P'%_", "P1", "P2"}));

        // Closed days: the day itself for the user's branch only.
        db::exec(db, "INSERT INTO TBL_PROCESS_DETAILS (BDate, BCode) VALUES (?, 'MO')", {QDateTime(kDay, QTime(0, 0))});
        QVERIFY(isClosedDay(db, kDay, "MO"));
        QVERIFY(!isClosedDay(db, kDay, "EKM"));
        QVERIFY(!isClosedDay(db, kDay.addDays(1), "MO"));

        // A booking without a sub-branch: its empty entry heads the list on both engines.
        FixtureBooking none;
        none.number = 112;
        none.at = at(10);
        none.sub = QString();
        insertBooking(db, none);
        QCOMPARE(statementListValues(db, StatementList::SubBranch, filter(true)), QStringList({"", "EKMCC1", "MOCC1", "MOPBO"}));
    }

    // Three bookings: rows 1-3, an empty row 4, "Total" and the sum in row 5; a null amount
    // is empty (or "0.00" in the branch-wise grid) and adds nothing. Stored out of number
    // order, they are listed and numbered in it.
    void grid_data() { testsupport::addEngineColumn(); }
    void grid()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("grid"));
        FixtureBooking x;
        x.at = at(10);
        for (auto [n, amount] : {std::pair<qint64, QVariant>{3, 549.2}, {1, 12.3}, {2, QVariant()}}) {
            x.number = n;
            x.amount = amount;
            insertBooking(db, x);
        }
        ReportGridModel m;
        const ReportData data = run(db, modeStatementDefinition(), modeStatementQuery(filter(true)));
        m.setReport(modeStatementDefinition(), data);
        QCOMPARE(m.gridRows(), 6);  // n + 3 with the heading row
        QCOMPARE(m.text(0, 0), QStringLiteral("1"));
        QCOMPARE(m.text(0, 1), QStringLiteral("1"));
        QCOMPARE(m.text(2, 0), QStringLiteral("3"));
        QCOMPARE(m.text(2, 1), QStringLiteral("3"));
        QCOMPARE(m.text(0, 4), QStringLiteral("1.500"));
        QCOMPARE(m.text(0, 5), QStringLiteral("12.30"));
        QCOMPARE(m.text(1, 5), QString());
        QCOMPARE(m.text(0, 10), QStringLiteral("10:00:00"));
        QCOMPARE(m.text(3, 3), QString());
        QCOMPARE(m.text(4, 3), QStringLiteral("Total"));
        QCOMPARE(m.text(4, 5), QStringLiteral("561.50"));
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Consign.No"));

        const ReportData branchWise =
            run(db, branchWiseStatementDefinition(), modeStatementQuery(filter(true)));
        m.setReport(branchWiseStatementDefinition(), branchWise);
        QCOMPARE(m.text(1, 5), QStringLiteral("0.00"));
        QCOMPARE(m.text(4, 5), QStringLiteral("561.50"));
    }

    // A month is read a few days at a time side by side: every booking once (the edges
    // of the runs of days included), in number order, numbered 1..n, totalled exactly,
    // as when the parts are read one after the other inside a transaction.
    void monthReadInParts_data() { testsupport::addEngineColumn(); }
    void monthReadInParts()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("gcnMain"));
        QList<QDateTime> times = {at(1, "00:00:00"), at(31, "23:59:59")};
        for (int day : {7, 10, 15, 20, 23}) times << at(day, "23:59:59") << at(day + 1, "00:00:00");
        for (int day = 2; day <= 30; day += 3) times << at(day);
        std::sort(times.begin(), times.end());
        StatementFilter f = filter(false);
        f.from = QDate(2026, 12, 1);
        f.to = QDate(2026, 12, 31);
        // The rows as lists (the form a shaper reshapes); compareByColumn reads them by column too.
        ReportDefinition def = modeStatementDefinition();
        def.byColumn = false;
        // Later days with lower numbers (the program puts the parts in order), then with
        // higher ones (the parts come in order and are only numbered again).
        for (const bool rising : {false, true}) {
            db::exec(db, QStringLiteral("DELETE FROM Invoice"));
            FixtureBooking x;
            qint64 paise = 0;
            for (int i = 0; i < times.size(); ++i) {
                x.number = rising ? 1000 + i : 1000 + qint64(times.size()) - i;
                x.at = times[i];
                x.amount = double(x.number) / 100;
                paise += x.number;
                insertBooking(db, x);
            }
            x.at = at(12);
            x.number = 2000;
            x.cancel = 1;
            insertBooking(db, x);  // cancelled: out
            const ReportData parts = run(db, def, modeStatementQuery(f));
            QCOMPARE(parts.rows.size(), times.size());
            const qint64 first = rising ? 1000 : 1001;
            for (int r = 0; r < parts.rows.size(); ++r) {
                QCOMPARE(parts.rows[r][0].toInt(), r + 1);
                QCOMPARE(parts.rows[r][1].toLongLong(), first + r);
            }
            QCOMPARE(parts.total(5), paise);
            compareByColumn(db, def, modeStatementQuery(f), parts);
            if (QTest::currentTestFailed()) return;
            // Shaped as each part is read, by a shaper of the part's own: every row once,
            // the rows still in number order and numbered again, the totals of the values read.
            std::atomic<int> made{0}, shaped{0};
            const ReportData shapedParts = run(db, def, modeStatementQuery(f), {}, [&] {
                ++made;
                return [&, seen = 0](QVariantList &r) mutable {
                    ++shaped;
                    r[0] = -++seen;
                    r[1] = QStringLiteral("N%1").arg(r.at(1).toLongLong());
                };
            });
            QVERIFY(made.load() > 1);
            QCOMPARE(shaped.load(), times.size());
            QCOMPARE(shapedParts.rows.size(), parts.rows.size());
            for (int r = 0; r < shapedParts.rows.size(); ++r) {
                QCOMPARE(shapedParts.rows[r][0].toInt(), r + 1);
                QCOMPARE(shapedParts.rows[r][1].toString(), QStringLiteral("N%1").arg(first + r));
            }
            QCOMPARE(shapedParts.totals, parts.totals);
            db::Transaction whole(db, db::Transaction::Kind::Snapshot);
            const ReportData one = run(db, def, modeStatementQuery(f));
            QCOMPARE(one.rows, parts.rows);
            QCOMPARE(one.totals, parts.totals);
        }
    }

    // A month's read in parts cancelled while its parts still stream in leaves nothing on
    // the connections (the parts' own are kept for the next read): the next read, as
    // lists and by column, has every row.
    void monthReadCancelled_data() { testsupport::addEngineColumn(); }
    void monthReadCancelled()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("gcnMain"));
        db::exec(db, QStringLiteral("DELETE FROM Invoice"));
        const int n = 20000;
        const QString columns = QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BookingTime, TransactionMode, BranchCode, "
                                               "BookingMode, CancelStatus, FromAddress1) ");
        db::exec(db, db::isSqlite(db)
                         ? QStringLiteral("WITH RECURSIVE r(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM r WHERE g < %1) %2"
                                          "SELECT 5000000 + g, strftime('%Y-%m-%d %H:%M:%f', '2026-12-01', '+' || (g % 31) || ' days'), "
                                          "'10:00:00', 'Paid', 'MO', 'Computer', 0, 'SENDER ' || g FROM r")
                               .arg(n).arg(columns)
                         : columns + QStringLiteral("SELECT 5000000 + g, TIMESTAMP '2026-12-01' + (g % 31) * INTERVAL '1 day', '10:00:00', "
                                                    "'Paid', 'MO', 'Computer', 0, 'SENDER ' || g FROM generate_series(1, %1) g")
                                          .arg(n));
        ReportDefinition def;
        for (const char *field : {"ConsignmentNo", "BookingDate", "FromAddress1"})
            def.columns << Column{QString(), 0, Align::Left, Format::Text, QLatin1String(field), {}, false};
        ReportQuery q;
        q.select = QStringLiteral("SELECT ConsignmentNo, BookingDate, FromAddress1 FROM Invoice");
        q.dayColumn = QStringLiteral("BookingDate");
        q.from = QDate(2026, 12, 1);
        q.to = QDate(2026, 12, 31);
        q.orderBy = QStringLiteral("ConsignmentNo");
        QVERIFY(dayParts(q, 4).size() > 1);
        int told = 0;
        const ReportData cancelled = run(db, def, q, [&](int) { return ++told > 1 ? false : true; });
        QVERIFY(cancelled.cancelled);
        QVERIFY(told > 0);
        for (const bool byColumn : {false, true}) {
            def.byColumn = byColumn;
            const ReportData all = run(db, def, q);
            QVERIFY(!all.cancelled);
            QCOMPARE(all.rowCount(), n);
            for (int r = 0; r < n; r += 997) QCOMPARE(all.value(r, 0).toLongLong(), 5000001 + r);
            QCOMPARE(all.value(n - 1, 2).toString(), QStringLiteral("SENDER %1").arg(n));
        }
        QCOMPARE(db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Invoice")).toInt(), n);
    }

    // A month whose statement orders its rows by the booking day first is read in runs of
    // days side by side too: the rows, their numbering and totals are the statement's own
    // when run whole (ties of one moment kept in the statement's order), also when they are
    // grouped with the day among the keys (a moment's group summed once); a tail that
    // orders otherwise, or groups without the day, reads whole.
    void monthOrderedByDay_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("tail");
        for (const char *engine : {"sqlite", "postgres"})
            for (const char *tail : {"ORDER BY BookingDate, ConsignmentNo", "ORDER BY BookingDate DESC, ConsignmentNo",
                                     "ORDER BY BookingDate, Amount DESC, ConsignmentNo", "GROUP BY BookingDate ORDER BY BookingDate",
                                     "GROUP BY BranchCode, BookingDate ORDER BY BookingDate, BranchCode",
                                     "GROUP BY BranchCode ORDER BY BranchCode"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(engine), QLatin1String(tail))))
                    << QString::fromLatin1(engine) << QString::fromLatin1(tail);
    }
    void monthOrderedByDay()
    {
        QFETCH(QString, tail);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("gcnMain"));
        db::exec(db, QStringLiteral("DELETE FROM Invoice"));
        QList<QDateTime> times = {at(1, "00:00:00"), at(31, "23:59:59"), at(16), at(16)};
        for (int day : {7, 10, 15, 20, 23}) times << at(day, "23:59:59") << at(day + 1, "00:00:00");
        for (int day = 2; day <= 30; day += 3) times << at(day);
        FixtureBooking x;
        for (int i = 0; i < times.size(); ++i) {
            x.number = 5000 - i;  // later days, lower numbers
            x.at = times[i];
            x.amount = 10 + i % 4;
            insertBooking(db, x);
        }
        ReportDefinition def;
        def.columns = {{QStringLiteral("Sl"), 600, Align::Right, Format::Serial, {}, {}, false},
                       {QStringLiteral("Day"), 1200, Align::Left, Format::Day, QStringLiteral("BookingDate"), {}, true},
                       {QStringLiteral("No"), 1200, Align::Right, Format::Integer, QStringLiteral("ConsignmentNo"), {}, false},
                       {QStringLiteral("Amount"), 1200, Align::Right, Format::Money, QStringLiteral("Amount"), {}, true},
                       {QStringLiteral("None"), 600, Align::Left, Format::Text, QStringLiteral("NoSuchColumn"), {}, false}};
        ReportQuery q;
        const bool grouped = tail.startsWith(QLatin1String("GROUP"));
        q.select = grouped ? QStringLiteral("SELECT MIN(BookingDate) AS FirstAt, MIN(ConsignmentNo) AS ConsignmentNo, "
                                            "SUM(Amount) AS Amount FROM Invoice")
                           : QStringLiteral("SELECT BookingDate, ConsignmentNo, Amount FROM Invoice");
        q.dayColumn = QStringLiteral("BookingDate");
        q.from = QDate(2026, 12, 1);
        q.to = QDate(2026, 12, 31);
        q.tail = tail;
        const ReportData read = run(db, def, q);
        QList<qint64> whole;
        qint64 paise = 0;
        for (QSqlQuery r = db::exec(db, q.sql(db::dialect(db)), q.values()); r.next();) {
            whole << r.value(1).toLongLong();
            paise += *toPaise(r.value(2));
        }
        QCOMPARE(whole.size(), grouped ? tail.contains(QLatin1String("BookingDate")) ? times.size() - 1 : 1 : times.size());
        QCOMPARE(read.rows.size(), whole.size());
        for (int i = 0; i < whole.size(); ++i) {
            QCOMPARE(read.rows[i][0].toInt(), i + 1);
            QCOMPARE(read.rows[i][2].toLongLong(), whole[i]);
        }
        QCOMPARE(read.total(3), paise);
        QCOMPARE(read.total(1), qint64(whole.size()));  // a day column's total counts its rows
        compareByColumn(db, def, q, read);
    }

    void exactMoney_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QVariant("1234.50") << "1234.50";
        QTest::newRow("float") << QVariant(0.1 + 0.2) << "0.30";
        QTest::newRow("negative") << QVariant("-0.05") << "-0.05";
        QTest::newRow("three places") << QVariant("2.675") << "2.68";
        QTest::newRow("negative float") << QVariant(-0.05) << "-0.05";
        QTest::newRow("whole number") << QVariant(qint64(12)) << "12.00";
        QTest::newRow("int") << QVariant(-3) << "-3.00";
        QTest::newRow("number text") << QVariant(QByteArray("7.5")) << "7.50";
    }
    void exactMoney()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(moneyText(*toPaise(value)), text);
    }

    // The 80-column print, laser and dot matrix, 43 rows (two pages); the range 2-2 holds
    // the full print's page 2; wide numbers are never cut.
    void goldenPrint()
    {
        StatementPrint p;
        p.company = "Zavonex Couriers";
        p.workBranchName = "Marine Drive";
        p.city = "Kochi";
        p.titleLine = "Paid Statement From 10-12-2026 To 11-12-2026";
        p.filterLines = {modeFilterLine(p.style, "MO")};
        p.printedAt = "2026-12-16 14:05:09";
        for (int i = 1; i <= 43; ++i)
            p.rows.rows << QVariantList{qint64(50101000 + i), QStringLiteral("SENDER NUMBER %1 WITH A LONG NAME").arg(i),
                                        "KOCHI", 1.5 * i, i == 5 ? QVariant() : QVariant(10.25 * i)};
        compareGolden("statement_dotmatrix", statementDocument(p).toText());
        QCOMPARE(statementPages(43), 2);
        QCOMPARE(statementPages(42), 1);
        QVERIFY(statementDocument(p, 2, 2).toText().contains(" 43  50101043"));

        p.style = ReportStyle::forPrinter("LASER");
        p.filterLines = {branchWiseFilterLine(p.style, "MO", "P1")};
        p.serialWidth = 4;
        p.nullAmount = "0.00";
        p.branchWiseTotal = true;
        p.rows.rows[0][4] = 123456.75;  // wider than the amount field
        compareGolden("statement_laser", statementDocument(p).toText());
    }

    // The demo month: every statement kind has rows, some cancelled, some without an amount;
    // the same month always gives the same rows.
    void demoMonth_data() { testsupport::addEngineColumn(); }
    void demoMonth()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("demo"));
        setup::generateDemoBookings(db, QDate(2026, 12, 1), 300, QDate(2026, 12, 31));
        for (const char *mode : {"Paid", "Acct. Party", "To Pay", "Not Paid", "I.O.C."}) {
            StatementFilter f = filter(true);
            f.mode = QString::fromLatin1(mode);
            f.from = QDate(2026, 12, 1);
            f.to = QDate(2026, 12, 31);
            QVERIFY2(!numbers(db, modeStatementQuery(f)).isEmpty(), mode);
        }
        QVERIFY(db::scalar(db, "SELECT COUNT(*) FROM Invoice WHERE CancelStatus = 1").toInt() > 0);
        QVERIFY(db::scalar(db, "SELECT COUNT(*) FROM Invoice WHERE Amount IS NULL").toInt() > 0);
        const QVariant sum = db::scalar(db, "SELECT SUM(CAST(ROUND(Amount * 100) AS BIGINT)) FROM Invoice");
        QCOMPARE(sum.toLongLong(), 9477900LL);
    }

    void centring_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("blanks");
        QTest::newRow("40/13") << 40 << 13 << 14;
        QTest::newRow("40/15") << 40 << 15 << 12;
        QTest::newRow("90/15") << 90 << 15 << 38;
        QTest::newRow("too long") << 40 << 50 << 0;
    }
    void centring()
    {
        QFETCH(int, width);
        QFETCH(int, length);
        QFETCH(int, blanks);
        ReportStyle s;
        s.lineWidth = width;
        const QString line = s.centred(QString(length, 'X'));
        QCOMPARE(line.indexOf('X'), blanks);
    }
};

TAMSELL_TEST(TstStatements)
#include "tst_statements.moc"
