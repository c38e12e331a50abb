/*
 * Checks the outstanding statement from stored bookings to printed pages. The database tests fill
 * a month of their own, read it with readOutstanding and compare the lines with fixed grid texts
 * or with a reference query over the same rows. The printing tests need no database: printOf makes
 * up the statement, and the page texts are searched for rows, headings and totals. Statement lines
 * hold whole paise and the rate is in millionths of a percent, so sums and taxes compare exactly.
 */
#include "reports/statements/core/outstanding.h"
#include "reports/engine/reportgridmodel.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
// Stores a booking that the statement for branch MO takes in unless the caller passes another
// branch. The amount is a QVariant so that QVariant() can stand for a null one; other amounts are
// in rupees.
void book(QSqlDatabase db, qint64 n, const QString &party, const QVariant &amount, int cancel = 0,
          const QString &branch = QStringLiteral("MO"))
{
    FixtureBooking b;
    b.number = n;
    b.at = QDateTime(QDate(2026, 12, 3), QTime(10, 0));
    b.mode = QStringLiteral("Acct. Party");
    b.party = party;
    b.amount = amount;
    b.cancel = cancel;
    b.branch = branch;
    insertBooking(db, b);
}

// Party i gets 2 bookings and 500.00, with 61.50 tax when i is odd. Two parties therefore total 4
// bookings, 1000.00, 61.50 and 1061.50, the figures golden() looks for. Taxes are written in, not
// computed.
OutstandingPrint printOf(int parties)
{
    // Of these values only RWKDEC26 carries the month that pages() expects in the heading as
    // DEC'26.
    OutstandingPrint p{ReportStyle::forPrinter("DOT"), "Zavonex Couriers", "Kochi", "MAIN", "RWKDEC26", {}};
    p.statement.rateMicro = 12300000;
    for (int i = 0; i < parties; ++i)
        p.statement.lines << OutstandingLine{QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                                             QStringLiteral("PARTY %1").arg(i + 1), "B1", 2, 50000, i % 2 ? 6150 : 0};
    return p;
}

}  // namespace

class TstOutstanding : public QObject {
    Q_OBJECT
private slots:
    // Three parties: taxed (active, flag), inactive (name kept, no tax), unknown ("0");
    // cancelled rows and null amounts count; another branch and mode stay out; the
    // latest rate (12 + 3/10) applies; grid rows 1-3, an empty row, Grand Total in row 5.
    void statement_data() { testsupport::addEngineColumn(); }
    void statement()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("outstanding"));
        // Must run before the rates are inserted: with no rate row the read still succeeds and
        // reports the gap through the flag.
        QVERIFY(readOutstanding(db, "MO").rateMissing);
        // The later rate starts after the December bookings and is still the one used: 12.3% of
        // 500.00 is 61.50, where the earlier 10.2% would give 51.00.
        db::exec(db, "INSERT INTO ServiceTax (EffectDate, TaxRate, OtherTaxRate) VALUES (?, 10, 2), (?, 12, 3)",
                 {QDateTime(QDate(2026, 4, 1), QTime(0, 0)), QDateTime(QDate(2027, 6, 1), QTime(0, 0))});
        // BETA has the tax flag but is inactive, so this row shows that both conditions are needed
        // for tax.
        db::exec(db, "INSERT INTO PartyMaster (PartyCode, PartyName, ServiceTax, ActiveStatus) VALUES "
                     "('A1', 'ALPHA', 1, 1), ('B1', 'BETA', 1, 0)");
        // With two bills for a party the line shows the lower number, 0007.
        db::exec(db, "INSERT INTO MonthlyInvoice (PartyCode, BillNo) VALUES ('A1', 'MO/12/0007'), ('A1', 'MO/12/0009')");
        book(db, 1, "A1", 300.0);
        book(db, 2, "A1", 200.0, 1);
        book(db, 3, "B1", 500.0);
        book(db, 4, "C9", QVariant());
        // Were the KC booking let in, A1 would show 1400.00 instead of 300.00 + 200.00 = 500.00.
        book(db, 5, "A1", 900.0, 0, "KC");
        const Outstanding o = readOutstanding(db, "MO");
        QCOMPARE(o.rateMicro, 12300000);
        QCOMPARE(o.lines.size(), 3);
        ReportGridModel m;
        m.setReport(outstandingDefinition(), outstandingGridData(o));
        QCOMPARE(m.gridRows(), 6);
        const QStringList a{"1", "A1", "ALPHA", "MO/12/0007", "2", "500.00", "61.50", "561.50"};
        const QStringList b{"2", "B1", "BETA", "", "1", "500.00", "0.00", "500.00"};
        const QStringList c{"3", "C9", "0", "", "1", "0.00", "0.00", "0.00"};
        const QStringList total{"", "", "Grand Total", "", "4", "1000.00", "61.50", "1061.50"};
        // Row 4 is the total, as row 3 is the blank one. Its count of 4 is 2 + 1 + 1: the booking
        // with a null amount adds a document but no money.
        for (const auto &[row, expected] : {std::pair{0, a}, std::pair{1, b}, std::pair{2, c}, std::pair{4, total}})
            for (int col = 0; col < 8; ++col) QCOMPARE(m.text(row, col), expected[col]);
        QCOMPARE(m.text(3, 2), QString());
    }

    // The sums per party are those of the statement that joined every booking to its
    // party and bill before grouping: a code booked in other letter cases, a booking
    // without a party, a party without a master row, bills of another case.
    void sumsBeforeTheJoin_data() { testsupport::addEngineColumn(); }
    void sumsBeforeTheJoin()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("outstanding_sums"));
        db::exec(db, "INSERT INTO PartyMaster (PartyCode, PartyName, ServiceTax, ActiveStatus) VALUES "
                     "('A1', 'ALPHA', 1, 1), ('B1', 'BETA', 0, 1)");
        // The bill is stored under a1 while the master has A1, so the bill must be matched without
        // regard to case.
        db::exec(db, "INSERT INTO MonthlyInvoice (PartyCode, BillNo) VALUES ('a1', 'MO/12/0003'), ('B1', 'MO/12/0001')");
        db::exec(db, "INSERT INTO ServiceTax (EffectDate, TaxRate, OtherTaxRate) VALUES (?, 12, 3)", {QDateTime(QDate(2026, 4, 1), QTime(0, 0))});
        book(db, 1, "A1", 300.0);
        book(db, 2, "a1", 200.25);
        book(db, 3, "B1", 500.0);
        book(db, 4, "b1", QVariant());
        book(db, 5, QString(), 70.0);
        book(db, 6, "Z9", 10.0);
        book(db, 7, "Z9", 10.0, 1);
        // The reference result. Bills are cut to one per party before the join, since a party with
        // two bills would otherwise have its bookings counted twice. Each amount is rounded to
        // paise before summing, and the order matters because the lists are compared position by
        // position.
        QSqlQuery old = db::exec(
            db, "SELECT i.PartyCode, CASE WHEN p.PartyCode IS NULL THEN '0' ELSE p.PartyName END, b.BillNo, "
                "CASE WHEN p.ActiveStatus = 1 AND p.ServiceTax <> 0 THEN 1 ELSE 0 END, COUNT(i.ConsignmentNo), "
                "SUM(CAST(ROUND(i.Amount * 100) AS BIGINT)) "
                "FROM Invoice i LEFT JOIN PartyMaster p ON p.PartyCode = i.PartyCode "
                "LEFT JOIN (SELECT PartyCode, MIN(BillNo) AS BillNo FROM MonthlyInvoice GROUP BY PartyCode) b "
                "ON b.PartyCode = i.PartyCode WHERE i.TransactionMode = 'Acct. Party' AND i.BranchCode = ? "
                "GROUP BY i.PartyCode, p.PartyCode, p.PartyName, b.BillNo, p.ActiveStatus, p.ServiceTax ORDER BY i.PartyCode",
            {QStringLiteral("MO")});
        QStringList expected;
        // A group may come back as A1 or a1, so codes are upper-cased on both sides. Tax is taken
        // once on the party's sum: 30000 + 20025 = 50025 paise at 12.3% is 6153.075, giving 6153.
        while (old.next())
            expected << QStringList{old.value(0).toString().toUpper(), old.value(1).toString(), old.value(2).toString(),
                                    QString::number(old.value(4).toLongLong()), QString::number(old.value(5).toLongLong()),
                                    QString::number(old.value(3).toInt() == 1 ? serviceTax(old.value(5).toLongLong(), 12300000) : 0)}
                            .join(QLatin1Char('|'));
        QStringList got;
        for (const OutstandingLine &l : readOutstanding(db, "MO").lines)
            got << QStringList{l.party.toUpper(), l.name, l.billNo, QString::number(l.docs), QString::number(l.paise), QString::number(l.taxPaise)}
                       .join(QLatin1Char('|'));
        QCOMPARE(got, expected);
        // Keeps two empty lists from passing as equal. The four are no party, A1, B1 and Z9.
        QVERIFY(got.size() >= 4);
    }

    // The lines are the ones the statement that joined the party master and the bills to
    // every booking before grouping gave: bookings without a party and with an empty code,
    // a party without a master row, one with several bills, a null amount, a code in
    // another case, cancelled bookings, another branch and mode.
    void sameAsJoinedPerBooking_data() { testsupport::addEngineColumn(); }
    void sameAsJoinedPerBooking()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("outstanding_same"));
        // At 18% the A1 sum of 51025 paise gives exactly 9184.5, which half-to-even rounding makes
        // 9184.
        db::exec(db, "INSERT INTO ServiceTax (EffectDate, TaxRate, OtherTaxRate) VALUES (?, 18, 0)", {QDateTime(QDate(2026, 4, 1), QTime(0, 0))});
        db::exec(db, "INSERT INTO PartyMaster (PartyCode, PartyName, ServiceTax, ActiveStatus) VALUES "
                     "('A1', 'ALPHA', 1, 1), ('B1', 'BETA', 0, 1), ('D4', 'DELTA', 1, 0)");
        // The higher bill goes in first, so taking the first stored bill instead of the lowest
        // would show. Z9 has a bill but no booking and must not get a line.
        db::exec(db, "INSERT INTO MonthlyInvoice (PartyCode, BillNo) VALUES ('A1', 'MO/12/0009'), ('A1', 'MO/12/0007'), "
                     "('B1', 'MO/12/0001'), ('Z9', 'MO/12/0002')");
        qint64 n = 0;
        // The first element fixes the tuple type for the braced ones after it. The code '-' is a
        // placeholder that the UPDATE below turns into NULL.
        for (const auto &[party, amount, cancel, branch] :
             {std::tuple{QStringLiteral("A1"), QVariant(300.25), 0, "MO"}, {QStringLiteral("A1"), QVariant(200.0), 1, "MO"},
              {QStringLiteral("a1"), QVariant(10.0), 0, "MO"}, {QStringLiteral("B1"), QVariant(), 0, "MO"},
              {QStringLiteral("B1"), QVariant(99.99), 0, "MO"}, {QStringLiteral("C9"), QVariant(45.5), 0, "MO"},
              {QStringLiteral("-"), QVariant(12.0), 0, "MO"}, {QStringLiteral("-"), QVariant(8.0), 0, "MO"},
              {QStringLiteral(""), QVariant(5.0), 0, "MO"}, {QStringLiteral("D4"), QVariant(70.0), 0, "MO"},
              {QStringLiteral("A1"), QVariant(900.0), 0, "KC"}})
            book(db, ++n, party, amount, cancel, QString::fromLatin1(branch));
        // Same party and branch but another mode: counting it would lift A1 from 510.25 to 560.25.
        FixtureBooking paid;
        paid.number = ++n;
        paid.at = QDateTime(QDate(2026, 12, 3), QTime(11, 0));
        paid.mode = QStringLiteral("Paid");
        paid.party = QStringLiteral("A1");
        paid.amount = 50.0;
        insertBooking(db, paid);
        // Has to come before both reads. The two bookings then form one line of 20.00 without a
        // party, apart from the empty code's line.
        db::exec(db, "UPDATE Invoice SET PartyCode = NULL WHERE PartyCode = '-'");
        QSqlQuery joined = db::exec(
            db,
            "SELECT i.PartyCode, CASE WHEN p.PartyCode IS NULL THEN '0' ELSE p.PartyName END, b.BillNo, "
            "CASE WHEN p.ActiveStatus = 1 AND p.ServiceTax <> 0 THEN 1 ELSE 0 END, COUNT(i.ConsignmentNo), "
            "SUM(CAST(ROUND(i.Amount * 100) AS BIGINT)) "
            "FROM Invoice i LEFT JOIN PartyMaster p ON p.PartyCode = i.PartyCode "
            "LEFT JOIN (SELECT PartyCode, MIN(BillNo) AS BillNo FROM MonthlyInvoice GROUP BY PartyCode) b ON b.PartyCode = i.PartyCode "
            "WHERE i.TransactionMode = 'Acct. Party' AND i.BranchCode = ? "
            "GROUP BY i.PartyCode, p.PartyCode, p.PartyName, b.BillNo, p.ActiveStatus, p.ServiceTax ORDER BY i.PartyCode",
            {QStringLiteral("MO")});
        QList<QVariantList> expected;
        while (joined.next()) expected.append({joined.value(0), joined.value(1), joined.value(2), joined.value(3), joined.value(4), joined.value(5)});
        // The rows are already copied, so the result can be released before readOutstanding
        // queries the same connection.
        joined.finish();
        const Outstanding o = readOutstanding(db, "MO");
        int at = 0;
        for (const QVariantList &e : std::as_const(expected)) {
            // Stops the test before an index past the end; surplus lines are caught by the size
            // check after the loop.
            QVERIFY(at < o.lines.size());
            const OutstandingLine &l = o.lines[at++];
            QCOMPARE(l.party.toUpper(), e[0].toString().toUpper());
            QCOMPARE(l.name, e[1].toString());
            QCOMPARE(l.billNo, e[2].toString());
            QCOMPARE(l.docs, e[4].toLongLong());
            QCOMPARE(l.paise, e[5].toLongLong());
            QCOMPARE(l.taxPaise, e[3].toInt() == 1 ? serviceTax(l.paise, o.rateMicro) : 0);
        }
        QCOMPARE(at, o.lines.size());
        QCOMPARE(at, 6);  // no party, an empty code, A1 (both cases), B1, C9, D4
    }

    void tax_data()
    {
        // The tax is paise * rate / 100000000, rounded half to even: 50000 * 12300000 / 100000000
        // = 6150.
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<qint64>("rate");
        QTest::addColumn<qint64>("tax");
        QTest::newRow("12.3% of 500") << 50000LL << 12300000LL << 6150LL;
        QTest::newRow("half to even down") << 50LL << 1000000LL << 0LL;     // 0.5 paise
        QTest::newRow("half to even up") << 150LL << 1000000LL << 2LL;      // 1.5 paise
        QTest::newRow("no rate") << 50000LL << 0LL << 0LL;
        // The product is about 1.5e18, still within qint64; the exact tax of 14999999999.85 rounds
        // up.
        QTest::newRow("large") << 99999999999LL << 15000000LL << 15000000000LL;
    }
    void tax()
    {
        QFETCH(qint64, paise);
        QFETCH(qint64, rate);
        QFETCH(qint64, tax);
        QCOMPARE(serviceTax(paise, rate), tax);
    }

    // Full print: 50 lines a page, the totals after the row always (a page of their own at
    // 50); range print: the same pages and serials, the totals (the party lines' sums)
    // only when the range reaches the last page.
    void pages_data()
    {
        QTest::addColumn<int>("parties");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");   // 0: the full print
        QTest::addColumn<QList<int>>("perPage");
        QTest::addColumn<bool>("totals");
        // The 0 is a page with totals but no party lines.
        QTest::newRow("full 50") << 50 << 1 << 0 << QList<int>{50, 0} << true;
        QTest::newRow("full 51") << 51 << 1 << 0 << QList<int>{50, 1} << true;
        // A range has no separate totals page: 50 parties make one page, and the totals stand on
        // it.
        QTest::newRow("range 50 1-1") << 50 << 1 << 1 << QList<int>{50} << true;
        QTest::newRow("range 51 2-2") << 51 << 2 << 2 << QList<int>{1} << true;
        // 120 parties fill pages of 50, 50 and 20, so page 2 is not the last and carries no
        // totals.
        QTest::newRow("range 120 2-2") << 120 << 2 << 2 << QList<int>{50} << false;
    }
    void pages()
    {
        QFETCH(int, parties);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, perPage);
        QFETCH(bool, totals);
        const OutstandingPrint p = printOf(parties);
        const QStringList pages = pageTexts(last ? outstandingRangeDocument(p, first, last) : outstandingDocument(p));
        QCOMPARE(pages.size(), perPage.size());
        for (int i = 0; i < pages.size(); ++i) {
            // Matches once per party line: the name holds the word between spaces, while codes
            // such as P000 do not.
            QCOMPARE(pages[i].count(QStringLiteral(" PARTY ")), perPage[i]);
            QVERIFY(pages[i].contains(QStringLiteral("Page No: ") + QString::number(first + i)));
            QVERIFY(pages[i].contains(QStringLiteral("MAIN -  Outstanding Statement for the Month DEC'26")));
        }
        QCOMPARE(pages.last().contains(QStringLiteral("Total ")), totals);
        // Serials run on across pages, so page 2 opens with 50 + 1 = 51 even when page 1 is not
        // printed.
        if (first == 2) QVERIFY(pages.first().contains(QStringLiteral("  51 PARTY 51 ")));
        // Counts pages that hold party lines, not the full print's extra totals page: 50 parties
        // give 1, 51 give 2.
        QCOMPARE(outstandingPages(parties), (parties - 1) / 50 + 1);
    }

    // Golden page: the totals line under its fields; a range's totals sum the party lines.
    void golden()
    {
        OutstandingPrint p = printOf(2);
        // Replaces the DOT style from printOf, so the golden page and the range below both use
        // LASER.
        p.style = ReportStyle::forPrinter("LASER");
        compareGolden(QStringLiteral("outstanding_laser"), outstandingDocument(p).toText());
        const QString range = pageTexts(outstandingRangeDocument(p, 1, 1)).join(QString());
        QVERIFY(range.contains(QStringLiteral("Total                         4  1000.00  61.50  1061.50")));
    }
};

TAMSELL_TEST(TstOutstanding)
#include "tst_outstanding.moc"
