#include "reports/collections/core/collectionblocks.h"
#include "reports/collections/core/collectionstatus.h"
#include "reports/engine/reportgridmodel.h"
#include "reports/collections/core/dailycollection.h"
#include "data/database.h"
#include "reports/statements/core/paidstatement.h"
#include "support/golden.h"
#include "support/testdb.h"
#include "print/core/linedocument.h"
#include "print/core/printtarget.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
struct Row {
    qint64 number;
    QString mode = QStringLiteral("Paid");
    QVariant amount = 100.0;
    QString user = QStringLiteral("ANU");
    QString machine = QStringLiteral("PC1");
    int cancel = 0;
    QVariant type = QStringLiteral("Normal");
    QVariant payment = QStringLiteral("Cash");
    QString bookingMode = QStringLiteral("Computer");
    QVariant packing = {};
    int main = 1;
};

void book(QSqlDatabase db, const Row &r, const QDate &day = kDay)
{
    FixtureBooking b;
    b.number = r.number;
    b.at = QDateTime(day, QTime(10, 0).addSecs(int(r.number % 1000)));
    b.mode = r.mode;
    b.amount = r.amount;
    b.cancel = r.cancel;
    b.bookingMode = r.bookingMode;
    insertBooking(db, b);
    db::exec(db, "UPDATE Invoice SET CreateUser = ?, MachineID = ?, BOOKING_TYPE = ?, PAYMENT_TYPE = ?, PACKING_CHARGE = ?, "
                 "MainStatus = ?, CityCode = 'TCR' WHERE ConsignmentNo = ?",
             {r.user, r.machine, r.type, r.payment, r.packing, r.main, r.number});
}

}  // namespace

class TstCollectionReports : public QObject {
    Q_OBJECT
private slots:
    // The collection report: figures by type, mode and payment (cancelled in), Acct. Party
    // amounts shown 0.00, the cancelled block and net grand total, runs per combination
    // (101-110 Paid with 106 Acct gives Paid 101-110 and Acct 106-106), the last time.
    void dailyCollection_data() { testsupport::addEngineColumn(); }
    void dailyCollection()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("collection"));
        for (qint64 n = 101; n <= 110; ++n)
            book(db, {n, n == 106 ? "Acct. Party" : "Paid", n == 106 ? 999.0 : 10.05, "ANU", n < 105 ? "PC1" : "PC2",
                      n == 103 ? 1 : 0});
        book(db, {120, "Paid", 5.0, "ANU", "PC1", 0, QVariant(), QVariant(), "Manual", 2.5});
        DailyCollection c = readDailyCollection(db, {kDay});
        QCOMPARE(gridLines(dailyCollectionRows(c, false)),
                 (QStringList{"1|Paid-|CASH||1|5.00|2.50", "2|Acct-Normal|Cash||1|0.00|0.00", "3|Paid-Normal|Cash||9|90.45|0.00",
                              "||||--------|--------|--------", "|TOTAL|||11|95.45|2.50", "|Cancel ConNo.",
                              "|Paid-Normal|Cash||1|10.05|0.00", "||||--------|--------|--------", "|Grand Total|||10|85.40|2.50",
                              "||||--------|--------|--------", "|Booked Cons.", "|Paid-Normal|Cash||101|110",
                              "|Acct-Normal|Cash||106|106", "|Paid-|CASH||120|120", "|Last Bk Time:||10:01:50"}));
        // Detailed: the machine splits figures and runs; a filter narrows everything.
        c = readDailyCollection(db, {kDay, {}, {}, {}, {}, "PC1", true});
        const QStringList lines = gridLines(dailyCollectionRows(c, true));
        QVERIFY(lines.contains("|Paid-Normal|Cash|PC1|101|104"));
        QVERIFY(!lines.contains("|Paid-Normal|Cash|PC2|105|110"));
        QVERIFY(readDailyCollection(db, {kDay.addDays(1)}).figures.isEmpty());
        QCOMPARE(dailyCollectionList(db, CollectionList::System, {kDay}, {true}), (QStringList{"PC1", "PC2"}));
        QCOMPARE(dailyCollectionList(db, CollectionList::Branch, {kDay}, {false, "EKM"}), QStringList{});

        // The printout: a run's last number through the amount format; numbers longer than
        // their field print whole, the label giving way.
        DailyCollectionPrint p{{kDay, "MO", {}, {}, {}, {}}, {}, "10-Dec-26", dailyCollectionRows(c, true)};
        p.grid.insert(p.grid.size() - 1, QVariantList{"", "To Pay-Normal", "Cash", "", "1234567890123", "1234567890125", ""});
        testsupport::compareGolden("reports", "daily_collection_roll", dailyCollectionDocument(p).toText());
        for (const QString &line : pageTexts(dailyCollectionDocument(p)).join('\n').split('\n'))
            QVERIFY2(line.size() <= 40, qPrintable(line));
        // It has no page length of its own: on sheets shorter than it, it goes on to the
        // next sheet and ends with its print line.
        print::RecordingTarget sheets(QSizeF(3.0, 2.0));
        print::paintLineDocument(dailyCollectionDocument(p), sheets);
        QVERIFY(sheets.pages().size() > 1);
        QVERIFY2(sheets.toText().contains(QLatin1String("Print Date/Time: 10-Dec-26")), qPrintable(sheets.toText()));
    }

    // The figures and the cancelled figures (on SQLite totalled from the rows the runs are
    // read from) are the rows the grouping statements give: case variants of one
    // combination on one line showing each value's least spelling (from different rows),
    // a cancelled block with spellings of its own, null types, amounts and packing, a
    // missing payment as "CASH", the day's first and last second in and its neighbours'
    // out; and the runs as their statement gives them; cumulative and detailed, with a
    // payment chosen and without.
    void figuresAsGrouped_data() { testsupport::addEngineColumn(); }
    void figuresAsGrouped()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("asgrouped"));
        const QList<Row> rows{
            {301, "Paid", 10.005, "ANU", "PC1", 0, "normal", "Cash"},
            {302, "PAID", 20.0, "ANU", "pc1", 1, "Normal", "CASH"},
            {303, "Paid", 30.0, "ANU", "PC1", 1, "NORMAL", "cash", "Manual", 2.5},
            {304, "Paid", QVariant(), "ANU", "PC2", 0, QVariant(), QVariant()},
            {305, "paid", 5.0, "ANU", "PC2", 1, QVariant(), ""},
            {306, "Acct. Party", 99.99, "ANU", "PC1", 0, "Normal", "Credit", "Computer", 1.25},
            {307, "ACCT. PARTY", 1.0, "ANU", "PC2", 1, "Normal", "CREDIT"},
            {308, "To Pay", 7.5, "ANU", "PC1", 0, "Express", "Cash"},
            {310, "Paid", 40.0, "ANU", "PC1", 0, "Normal", "Cash", "App"},
        };
        for (const Row &r : rows) book(db, r);
        // The day's edges: its first and last second in, the neighbours' out.
        const auto at = [&](const Row &r, const QDateTime &when) {
            book(db, r);
            db::exec(db, "UPDATE Invoice SET BookingDate = ? WHERE ConsignmentNo = ?", {when, r.number});
        };
        at({320, "Paid", 1.0, "ANU", "PC1", 1, "Normal", "Cash"}, QDateTime(kDay, QTime(0, 0)));
        at({321, "Paid", 2.0, "ANU", "PC1", 0, "Normal", "Cash"}, QDateTime(kDay, QTime(23, 59, 59)));
        at({322, "Paid", 4.0, "ANU", "PC1", 1, "Normal", "Cash"}, QDateTime(kDay.addDays(1), QTime(0, 0)));
        at({323, "Paid", 8.0, "ANU", "PC1", 0, "Normal", "Cash"}, QDateTime(kDay.addDays(-1), QTime(23, 59, 59)));

        const QString payment = QStringLiteral("NULLIF(PAYMENT_TYPE, '')");
        const auto grouped = [&](bool detailed, const QString &chosen, bool cancelledOnly) {
            QStringList cols{QStringLiteral("BOOKING_TYPE"), QStringLiteral("TransactionMode"), payment};
            if (detailed) cols << QStringLiteral("MachineID");
            QStringList shown, keys, order;
            for (const QString &c : cols) {
                shown << QStringLiteral("MIN(%1)").arg(c);
                keys << QStringLiteral("UPPER(%1)").arg(c);
                order << QStringLiteral("COALESCE(MIN(%1), '')").arg(c);
            }
            QString sql = QStringLiteral("SELECT %1, COUNT(ConsignmentNo), COALESCE(SUM(CAST(ROUND(Amount * 100) AS BIGINT)), 0), "
                                         "COALESCE(SUM(CAST(ROUND(PACKING_CHARGE * 100) AS BIGINT)), 0) FROM Invoice "
                                         "WHERE BookingDate >= ? AND BookingDate < ? AND BookingMode IN ('Computer', 'Manual')")
                              .arg(shown.join(", "));
            QVariantList values = dayRange(kDay);
            if (!chosen.isEmpty()) {
                sql += QStringLiteral(" AND UPPER(%1) = UPPER(?)").arg(payment);
                values << chosen;
            }
            if (cancelledOnly) sql += QStringLiteral(" AND CancelStatus = 1");
            sql += QStringLiteral(" GROUP BY %1 ORDER BY %2").arg(keys.join(", "), order.join(", "));
            QSqlQuery q = db::exec(db, sql, values);
            QList<CollectionGroup> out;
            const int n = int(cols.size());
            while (q.next())
                out << CollectionGroup{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                       detailed ? q.value(3).toString() : QString(), q.value(n).toLongLong(),
                                       q.value(n + 1).toLongLong(), q.value(n + 2).toLongLong()};
            return out;
        };
        // The runs as the runs' own statement gives them (the rows read out of number
        // order: the day's first second holds a later number).
        const auto statementRuns = [&](bool detailed, const QString &chosen) {
            QStringList cols{QStringLiteral("BOOKING_TYPE"), QStringLiteral("TransactionMode"), payment};
            if (detailed) cols << QStringLiteral("MachineID");
            ReportQuery sel;
            sel.select = QStringLiteral("FROM Invoice");
            sel.dayColumn = QStringLiteral("BookingDate");
            sel.from = sel.to = kDay;
            sel.conditions = {{QStringLiteral("BookingMode IN ('Computer', 'Manual')"), {}, true},
                              {QStringLiteral("UPPER(%1) = UPPER(?)").arg(payment), chosen}};
            QSqlQuery q = db::exec(db, numberRunsSql(db::dialect(db), sel, cols), sel.values());
            QStringList out;
            const int n = int(cols.size());
            while (q.next()) {
                QStringList line;
                for (int i = 0; i < n; ++i) line << q.value(i).toString();
                out << (line << q.value(n).toString() << q.value(n + 1).toString()).join('|');
            }
            return out;
        };
        const auto runLines = [](const QList<NumberRun> &runs) {
            QStringList out;
            for (const NumberRun &r : runs) out << (QStringList(r.group) << QString::number(r.start) << QString::number(r.end)).join('|');
            return out;
        };
        const auto lines = [](const QList<CollectionGroup> &groups) {
            QStringList out;
            for (const CollectionGroup &g : groups)
                out << QStringList{g.type, g.mode, g.payment, g.machine, QString::number(g.docs), QString::number(g.paise),
                                   QString::number(g.packing)}.join('|');
            return out;
        };
        for (const bool detailed : {false, true}) {
            for (const QString &chosen : {QString(), QStringLiteral("cash")}) {
                DailyCollectionFilter f{kDay};
                f.detailed = detailed;
                f.payment = chosen;
                const DailyCollection c = readDailyCollection(db, f);
                const QString what = QStringLiteral("detailed %1, payment '%2'").arg(detailed).arg(chosen);
                QCOMPARE(lines(c.figures), lines(grouped(detailed, chosen, false)));
                QCOMPARE(lines(c.cancelled), lines(grouped(detailed, chosen, true)));
                QCOMPARE(runLines(c.runs), statementRuns(detailed, chosen));
                QVERIFY2(!c.cancelled.isEmpty(), qPrintable(what));
            }
        }
        // The least spelling of each value, over the rows of the line only.
        const DailyCollection c = readDailyCollection(db, {kDay});
        const QStringList all = lines(c.figures), cancelled = lines(c.cancelled);
        QVERIFY2(!all.filter(QRegularExpression("^NORMAL\\|PAID\\|CASH\\|\\|5\\|\\d+\\|250$")).isEmpty(), qPrintable(all.join('\n')));
        QVERIFY2(cancelled.contains("NORMAL|PAID|CASH||3|5100|250"), qPrintable(cancelled.join('\n')));
    }

    // User-wise: a block per user (an all-cancelled user has Total 0), the grand total in
    // the overall scope only; the individual scope keeps the login user's runs.
    // Texts that differ only in case are one line, one run, one list entry and one
    // filter value, as the server compares them: "PAID"/"Paid" and "CASH"/"Cash"/"cash";
    // a booking without a payment type (null or empty) shows "CASH" but is a line, a run
    // and a list entry of its own (the empty one), and a chosen "cash" leaves it out.
    void caseInsensitiveGroups_data() { testsupport::addEngineColumn(); }
    void caseInsensitiveGroups()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("foldedcase"));
        book(db, {201, "Paid", 10.0, "ANU", "PC1", 0, "Normal", "CASH"});
        book(db, {202, "PAID", 10.0, "anu", "pc1", 0, "NORMAL", "Cash"});
        book(db, {203, "Paid", 10.0, "ANU", "PC1", 0, "Normal", "cash"});
        book(db, {204, "Paid", 10.0, "ANU", "PC1", 0, "Normal", QVariant()});
        book(db, {205, "Paid", 10.0, "ANU", "PC1", 0, "Normal", ""});
        const auto upper = [](const QStringList &lines) {
            QStringList out;
            for (const QString &l : lines) out << l.toUpper();
            return out;
        };
        // (the least spellings order the lines: "NORMAL" of the cash line before "Normal")
        const QStringList all{"1|PAID-NORMAL|CASH||3|30.00|0.00", "2|PAID-NORMAL|CASH||2|20.00|0.00",
                              "||||--------|--------|--------", "|TOTAL|||5|50.00|0.00", "", "||||--------|--------|--------",
                              "|BOOKED CONS.", "|PAID-NORMAL|CASH||201|203", "|PAID-NORMAL|CASH||204|205", "|LAST BK TIME:||10:03:25"};
        const QStringList shown = upper(gridLines(dailyCollectionRows(readDailyCollection(db, {kDay}), false)));
        QCOMPARE(shown.size(), all.size());
        QCOMPARE(shown.mid(0, 7), all.mid(0, 7));
        // the order of the runs inside one stretch is the engine's
        QCOMPARE(QSet<QString>(shown.begin() + 7, shown.begin() + 9), QSet<QString>(all.begin() + 7, all.begin() + 9));
        QCOMPARE(shown.mid(9), all.mid(9));
        const QStringList expected{"1|PAID-NORMAL|CASH||3|30.00|0.00", "||||--------|--------|--------",
                                   "|TOTAL|||3|30.00|0.00", "", "||||--------|--------|--------", "|BOOKED CONS.",
                                   "|PAID-NORMAL|CASH||201|203", "|LAST BK TIME:||10:03:23"};
        for (const char *chosen : {"cash", "CASH"}) {
            DailyCollectionFilter f{kDay};
            f.payment = QString::fromLatin1(chosen);
            f.user = QStringLiteral("Anu");
            f.system = QStringLiteral("PC1");
            QCOMPARE(upper(gridLines(dailyCollectionRows(readDailyCollection(db, f), false))), expected);
        }
        const QStringList payments = dailyCollectionList(db, CollectionList::Payment, {kDay}, {true});
        QCOMPARE(payments.size(), qsizetype(2));
        QCOMPARE(payments.value(0), QString());
        QCOMPARE(payments.value(1).toUpper(), QStringLiteral("CASH"));
        for (const CollectionList which : {CollectionList::User, CollectionList::System})
            QCOMPARE(dailyCollectionList(db, which, {kDay}, {true}).size(), qsizetype(1));
        const CollectionStatus status = readCollectionStatus(db, {kDay, {}});
        QCOMPARE(status.modes.size(), 1);
        QCOMPARE(status.modes[0].docs, qint64(5));
        QCOMPARE(status.users.size(), 1);
        QCOMPARE(status.users[0].docs, qint64(5));
    }

    void userCollection_data() { testsupport::addEngineColumn(); }
    void userCollection()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("collection"));
        book(db, {101, "Paid", 10.0, "ANU"});
        book(db, {102, "To Pay", 5.5, "ANU"});
        book(db, {103, "Paid", 7.0, "BINU", "PC1", 1});
        book(db, {104, "Paid", 1.0, "ANU"});
        book(db, {105, "Paid", 2.0, "CIJU", "PC1", 0, "Normal", "Cash", "Computer", {}, 0});
        BlockReport r = readUserCollection(db, {kDay, {}, false, {}});
        QCOMPARE(gridLines(userCollectionRows(r, true)),
                 (QStringList{"1|ANU|Paid|2|11.00", "||To Pay|1|5.50", "", "||Total|3|16.50", "", "2|BINU", "||Total|0|0.00", "",
                              "3|CIJU", "||Total|0|0.00", "", "", "||Grand Total|3|16.50"}));
        QCOMPARE(r.runs.size(), 1);
        QCOMPARE(r.runs[0].end, 104);
        r = readUserCollection(db, {kDay, {}, true, "ANU"});
        QCOMPARE(r.blocks.size(), 1);
        QCOMPARE(r.runs.size(), 2);
        QCOMPARE(gridLines(userCollectionRows(r, false)).last(), QString());

        // 30 mode lines: page 1 holds 24 under its heading, page 2 the rest.
        BlockReport many;
        for (int u = 0; u < 6; ++u) {
            CollectionBlock b{QStringLiteral("USER%1").arg(u), {}};
            for (int i = 0; i < 5; ++i) b.lines << BlockLine{{}, QStringLiteral("MODE%1").arg(i), 1, 100};
            many.blocks << b;
        }
        const BlockPrint p{ReportStyle::forPrinter("LASER"), "Zavonex Couriers", "Main Office", "Kochi", kDay, true, {}};
        const auto pages = pageTexts(userCollectionDocument(p, many));
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].count("MODE"), 24);
        QVERIFY(pages[1].contains("Page No: 2"));
        testsupport::compareGolden("reports", "user_collection", userCollectionDocument(p, readUserCollection(db, {kDay, {}, false, {}})).toText());
    }

    // System-wise: machines with user/mode lines, a machine without live rows gets its
    // total right below, four mode totals and the grand total after the last total row.
    void systemCollection_data() { testsupport::addEngineColumn(); }
    void systemCollection()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("collection"));
        book(db, {101, "Paid", 10.0, "ANU", "PC1"});
        book(db, {102, "I.O.C.", 4.0, "BINU", "PC1"});
        book(db, {103, "To Pay", 3.0, "ANU", "PC1"});
        book(db, {104, "Paid", 7.0, "ANU", "PC2", 1});
        book(db, {105, "Paid", 1.0, "ANU", "PC3", 0, "Normal", "Cash", "Manual"});
        const BlockReport r = readSystemCollection(db, {kDay, {}});
        const ReportData grid = systemCollectionRows(r);
        QCOMPARE(gridLines(grid.rows),
                 (QStringList{"1|PC1|BINU|I.O.C.|1|4.00", "||ANU|Paid|1|10.00", "||ANU|To Pay|1|3.00", "", "|||Total|3|17.00", "",
                              "2|PC2", "|||Total|0|0.00", "", "", "|||Paid Total||10.00", "|||Acct Total||0.00",
                              "|||IOC Total||4.00", "|||Not Paid Total||0.00", "|||Grand Total|3|17.00"}));
        // Each machine's total cells are shaded in the grid; the mode and grand totals are not.
        ReportGridModel model;
        model.setReport(systemCollectionDefinition(), grid);
        QStringList shaded;
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                if (model.index(row, column).data(Qt::BackgroundRole).value<QColor>() == QColor(255, 255, 192))
                    shaded << QStringLiteral("%1,%2").arg(row).arg(column);
        QCOMPARE(shaded, (QStringList{"4,3", "4,4", "4,5", "7,3", "7,4", "7,5"}));
        QCOMPARE(systemCollectionMachines(db, kDay), (QStringList{"PC1", "PC2", "PC3"}));
        QCOMPARE(readSystemCollection(db, {kDay, "PC2"}).runs.size(), 1);
        const BlockPrint p{ReportStyle::forPrinter(""), "Zavonex Couriers", "Main Office", "Kochi", kDay, true,
                           "2026-12-10 18:00:00"};
        testsupport::compareGolden("reports", "system_collection", systemCollectionDocument(p, r).toText());
    }

    // Both block reports keep the first eight runs: with nine the eighth still ends at the
    // number before its gap (115-116) and the ninth (119) is dropped, on the screen and the print.
    void blockRunsKeepEight_data() { testsupport::addEngineColumn(); }
    void blockRunsKeepEight()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("collection"));
        for (const qint64 n : {101, 103, 105, 107, 109, 111, 113, 115, 116, 119}) book(db, {n});
        const BlockReport machines = readSystemCollection(db, {kDay, {}});
        const BlockReport users = readUserCollection(db, {kDay, {}, false, {}});
        for (const BlockReport *r : {&machines, &users}) {
            QCOMPARE(r->runs.size(), qsizetype(8));
            QCOMPARE(r->runs[6].start, qint64(113));
            QCOMPARE(r->runs[7].start, qint64(115));
            QCOMPARE(r->runs[7].end, qint64(116));
        }
        const BlockPrint p{ReportStyle::forPrinter(""), "Zavonex Couriers", "Main Office", "Kochi", kDay, true,
                           "2026-12-10 18:00:00"};
        for (const QString &text : {systemCollectionDocument(p, machines).toText(), userCollectionDocument(p, users).toText()}) {
            QVERIFY(text.contains(QStringLiteral("116")));
            QVERIFY(!text.contains(QStringLiteral("119")));
        }
    }

    // Paid statement: two consignments a row in number order, packing count and total, type
    // totals with a null type as "Normal" first; the print breaks after 65 lines (130 / 131).
    void paidStatement_data() { testsupport::addEngineColumn(); }
    void paidStatement()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("collection"));
        book(db, {101, "Paid", 100.0, "ANU", "PC1", 0, QVariant(), "Cash", "Computer", 5.0});
        book(db, {102, "Paid", 1234.5, "ANU", "PC1", 0, "Normal"});
        book(db, {103, "Paid", 20.0, "ANU", "PC1", 0, "Concession"});
        book(db, {104, "Paid", 50.0, "ANU", "PC1", 1});
        book(db, {105, "To Pay", 50.0});
        const PaidStatement s = readPaidStatement(db, {kDay, kDay, {}});
        QCOMPARE(gridLines(paidStatementRows(s)),
                 (QStringList{"1|101|TCR|1.500|100.00|2|102|TCR|1.500|1234.50", "3|103|TCR|1.500|20.00", "||Packing Docs|1|5.00",
                              "|||Total|1359.50", "|||Normal|100.00", "|||Concession|20.00", "|||Normal|1234.50"}));
        QCOMPARE(paidStatementBranches(db, kDay, kDay), QStringList{"MO"});
        const PaidStatementPrint p{ReportStyle::forPrinter("LASER"), "Zavonex Couriers", "Kochi", "Main Office",
                                   {kDay, kDay, "MO"}, "2026-12-10 18:00:00"};
        testsupport::compareGolden("reports", "paid_new_format", paidStatementDocument(p, s).toText());
        // Stored last but numbered first; packing charges in two booking types.
        book(db, {100, "Paid", 10.0, "ANU", "PC1", 0, "Concession", "Cash", "Computer", 2.5});
        db::exec(db, "UPDATE Invoice SET BookingDate = ? WHERE ConsignmentNo = 100", {QDateTime(kDay, QTime(23, 0))});
        const PaidStatement more = readPaidStatement(db, {kDay, kDay, {}});
        QCOMPARE(more.lines.size(), 4);
        QCOMPARE(more.lines[0].number, 100);
        QCOMPARE(more.lines[3].number, 103);
        QCOMPARE(more.packingDocs, 2);
        QCOMPARE(more.packingPaise, 750);
        QCOMPARE(more.totalPaise(), 137200);
        QCOMPARE(more.types, (QList<std::pair<QString, qint64>>{{"Normal", 10000}, {"Concession", 3000}, {"Normal", 123450}}));
        for (const int n : {130, 131}) {
            PaidStatement big;
            for (int i = 0; i < n; ++i) big.lines << PaidConsignment{1000 + i, "TCR", 1500, 10000};
            const auto pages = pageTexts(paidStatementDocument(p, big));
            QCOMPARE(pages.size(), 2);
            QVERIFY(pages[1].contains("Packing Docs:0"));
            QCOMPARE(pages[1].contains(" 131 1130"), n == 131);
        }
    }

    // The screen's grid, each cell made when asked for, holds the rows written out: an
    // odd and an even count (the empty row after the last full pair), a consignment
    // without weight or amount, no type and several types.
    void paidStatementTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("odd") << 3
                             << QStringList{"1|1000|TCR|1.500|100.00|2|1001|EKM", "3|1002|TCR|1.500|100.00",
                                            "||Packing Docs|1|2.50", "|||Total|202.50", "|||Normal|100.00", "|||Concession|100.00"};
        QTest::newRow("even") << 2
                              << QStringList{"1|1000|TCR|1.500|100.00|2|1001|EKM", "", "||Packing Docs|1|2.50", "|||Total|102.50",
                                             "|||Normal|100.00", "|||Concession|100.00"};
    }
    void paidStatementTable()
    {
        QFETCH(int, count);
        QFETCH(QStringList, lines);
        PaidStatement s;
        for (int i = 0; i < count; ++i)
            s.lines << (i == 1 ? PaidConsignment{1001, "EKM", {}, {}} : PaidConsignment{1000 + i, "TCR", 1500, 10000});
        s.amountPaise = 10000 * (count - 1);
        s.packingDocs = 1;
        s.packingPaise = 250;
        s.types = {{"Normal", 10000}, {"Concession", 10000}};
        const QList<QVariantList> rows = paidStatementRows(s);
        QCOMPARE(gridLines(rows), lines);
        ReportData shown;
        shown.table = reports::paidStatementTable(s);
        QCOMPARE(shown.rowCount(), int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) QCOMPARE(shown.row(r), rows[r]);
    }
};

TAMSELL_TEST(TstCollectionReports)
#include "tst_collectionreports.moc"
