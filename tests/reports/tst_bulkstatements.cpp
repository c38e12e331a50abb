#include "data/schema.h"
#include "data/transaction.h"
#include "reports/bulk/core/bulkstatement.h"
#include "reports/bulk/core/datewisestatement.h"
#include "support/testmain.h"
#include "support_screens.h"
#include "common/message.h"
#include "print/printjob.h"
#include "reports/bulk/frmdatewisestatement.h"
#include "reports/bulk/frmbulkstatement.h"
#include "reports/screen/reportscreen.h"
#include "support_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace reports;

namespace {
struct Bulk {
    qint64 number;
    QString mode = QStringLiteral("Acct. Party");
    QString party = QStringLiteral("BP1");
    QString sender = QStringLiteral("BULK TRADERS");
    double amount = 100;
    QDate day = kDay;
    QString bookingMode = QStringLiteral("Computer");
    int cancel = 0;
};

void bookBulk(QSqlDatabase db, const Bulk &b)
{
    FixtureBooking f;
    f.number = b.number;
    f.at = QDateTime(b.day, QTime(0, 0));
    f.mode = b.mode;
    f.party = b.party;
    f.name = b.sender;
    f.amount = b.amount;
    f.weight = 0.5;
    f.bookingMode = b.bookingMode;
    f.cancel = b.cancel;
    insertBooking(db, f);
    db::exec(db, "UPDATE Invoice SET ToAddress1 = ?, ToAddress2 = ?, CityCode = 'COK' WHERE ConsignmentNo = ?",
             {QStringLiteral("CONSIGNEE %1").arg(b.number), b.number % 2 ? QVariant() : QVariant(QStringLiteral("MG ROAD")), b.number});
}

void bulkPrintParty(QSqlDatabase db, const QString &code, int flag = 1)
{
    db::exec(db, "INSERT INTO Bulk_Print_Party_Details (PartyCode, BranchCode, Bulk_Print) VALUES (?, 'MO', ?)", {code, flag});
}

BulkFilter days(BulkKind kind, const QString &key, bool admin = true, bool ticked = true)
{
    BulkFilter f;
    f.kind = kind;
    f.from = kDay;
    f.to = kDay.addDays(2);
    f.key = key;
    f.administrator = admin;
    f.amountTicked = ticked;
    return f;
}

// n rows of the printed statement, amounts 1.00, 2.00, ... (row r: r rupees).
QList<BulkRow> bulkRows(int n)
{
    QList<BulkRow> out;
    for (int r = 1; r <= n; ++r)
        out << BulkRow{50200000 + r, kDay, QStringLiteral("CONSIGNEE %1").arg(r), r % 2 ? QString() : QStringLiteral("MG ROAD"),
                       QStringLiteral("COK"), 500, qint64(r) * 100};
    return out;
}

BulkPrint bulkPrintOf(BulkKind kind, int n, bool admin = true, int first = 1, int last = 0, const QString &style = QStringLiteral("DOT"))
{
    BulkPrint p;
    p.style = ReportStyle::forPrinter(style);
    p.company = QStringLiteral("Quimbly Couriers");
    p.city = QStringLiteral("Thiruvananthapuram");
    p.phone = QStringLiteral("0471-2300000");
    p.companyGst = QStringLiteral("32AAACQ1234F1Z5");
    p.printedAt = QStringLiteral("2026-12-12 10:15:00");
    p.filter = days(kind, kind == BulkKind::Party ? QStringLiteral("BP1") : QStringLiteral("CASH SENDER"), admin);
    p.filter.entry = kind == BulkKind::Party ? bulkPartyEntry(QStringLiteral("BP1"), QStringLiteral("BULK TRADERS"))
                                             : QStringLiteral("CASH SENDER");
    p.recipientGst = kind == BulkKind::CashSender ? QStringLiteral("32ABCDE1234F1Z9") : QString();
    p.rows = bulkRows(n);
    p.firstPage = first;
    p.lastPage = last;
    return p;
}

DatewisePrint datewisePrint(const QString &style = QStringLiteral("DOT"), bool admin = true)
{
    DatewisePrint p;
    p.style = ReportStyle::forPrinter(style);
    p.company = QStringLiteral("Quimbly Couriers");
    p.city = QStringLiteral("Thiruvananthapuram");
    p.branchPhone = QStringLiteral("0471-2300000");
    p.companyPhone = QStringLiteral("0471-2999999");
    p.printedAt = QStringLiteral("2026-12-12 10:15:00");
    p.filter.from = kDay;
    p.filter.to = kDay.addDays(2);
    p.filter.administrator = admin;
    p.filter.amountTicked = true;
    p.filter.piecesTicked = true;
    return p;
}

DatewiseParty datewiseParty(const QString &code, int n)
{
    DatewiseParty party{QStringLiteral("PARTY ") + code, code, {}};
    for (int r = 1; r <= n; ++r)
        party.rows << DatewiseRow{50300000 + r, kDay, QStringLiteral("CONSIGNEE %1").arg(r), r % 2 ? QString() : QStringLiteral("MG ROAD"),
                                  r % 3 ? 200 : 1500, 2000, r == 2, 1, qint64(r) * 100};
    return party;
}
}  // namespace

class TstBulkStatements : public QObject {
    Q_OBJECT
private slots:
    // The party list takes the live, non-manual account bookings of bulk-print parties in
    // the range: a party once for each sender name, none for a blank name; the grid keys
    // on the code and is n + 3 rows. The sender list of a branch leaves out the bulk
    // parties' cash bookings but keeps those without a party code.
    void lists_data() { testsupport::addEngineColumn(); }
    void lists()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("bulklists"));
        bulkPrintParty(db, QStringLiteral("BP1"));
        bulkPrintParty(db, QStringLiteral("BP2"), 0);
        bookBulk(db, {1});
        bookBulk(db, {2, "Acct. Party", "BP1", "BULK TRADERS LTD"});
        bookBulk(db, {3, "Acct. Party", "BP1", "  "});
        bookBulk(db, {4, "Acct. Party", "BP2", "NOT IN BULK"});
        bookBulk(db, {5, "Acct. Party", "BP1", "MANUAL", 10, kDay, "Manual"});
        bookBulk(db, {6, "Acct. Party", "BP1", "CANCELLED", 10, kDay, "Computer", 1});
        bookBulk(db, {7, "Acct. Party", "BP1", "LATER", 10, kDay.addDays(5)});
        bookBulk(db, {8, "Paid", "BP1", "PAID UNDER PARTY"});
        bookBulk(db, {9, "Paid", "BP9", "BULK MASTER PARTY"});
        bookBulk(db, {10, "Paid", QString(), "WALK IN"});
        db::exec(db, "INSERT INTO Bulk_PartyMaster (PartyCode, PartyName, ActiveStatus) VALUES ('BP9', 'BULK MASTER PARTY', 1)");

        QStringList texts;
        for (const BulkListEntry &e : bulkList(db, days(BulkKind::Party, {}))) texts << e.text + QLatin1Char('=') + e.key;
        QCOMPARE(texts, (QStringList{bulkPartyEntry("BP1", "BULK TRADERS") + "=BP1", bulkPartyEntry("BP1", "BULK TRADERS LTD") + "=BP1"}));
        QCOMPARE(texts.first().size(), 50 + 4);

        const BulkFilter party = days(BulkKind::Party, QStringLiteral("BP1"));
        QCOMPARE(gridText(bulkGridDefinition(party), readBulkGrid(db, party)).size(), 1 + 3 + 2);  // 3 bookings
        QCOMPARE(bulkMonthCount(db, party), 5);  // any mode, any day; not manual, not cancelled

        BulkFilter branch = days(BulkKind::CashSender, {});
        branch.headOffice = false;
        QStringList senders;
        for (const BulkListEntry &e : bulkList(db, branch)) senders << e.key;
        QCOMPARE(senders, (QStringList{"PAID UNDER PARTY", "WALK IN"}));
        branch.headOffice = true;
        QCOMPARE(bulkList(db, branch).size(), 3);
    }

    // Amounts: the cells for an administrator with Amount ticked, the total for every
    // administrator; the party grid's column has no width for other users.
    void amounts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("twips");
        const int party = int(BulkKind::Party), cash = int(BulkKind::CashSender);
        QTest::newRow("party admin ticked") << party << true << true << "1|CONSIGNEE 1||1|0.500|100.00|COK" << "||Total|||300.00" << 1200;
        QTest::newRow("party admin not ticked") << party << true << false << "1|CONSIGNEE 1||1|0.500||COK" << "||Total|||300.00" << 1200;
        QTest::newRow("party user ticked") << party << false << true << "1|CONSIGNEE 1||1|0.500||COK" << "||Total" << 0;
        QTest::newRow("cash user ticked") << cash << false << true << "1|10-12-26|CONSIGNEE 1||1|0.500||COK" << "|||Total" << 1200;
        QTest::newRow("cash admin ticked") << cash << true << true << "1|10-12-26|CONSIGNEE 1||1|0.500|100.00|COK" << "|||Total|||300.00" << 1200;
    }
    void amounts()
    {
        QFETCH(int, kind);
        QFETCH(bool, admin);
        QFETCH(bool, ticked);
        QFETCH(QString, first);
        QFETCH(QString, total);
        QFETCH(int, twips);
        testsupport::TestServer server(QStringLiteral("sqlite"));
        QVERIFY2(server.available(), qPrintable(server.reason()));
        QSqlDatabase db = openMonth(server, QStringLiteral("bulkamounts"));
        const bool cash = BulkKind(kind) == BulkKind::CashSender;
        for (int n = 1; n <= 3; ++n) bookBulk(db, {n, cash ? "Paid" : "Acct. Party", "BP1", cash ? "CASH SENDER" : "BULK TRADERS", 100});
        const BulkFilter f = days(BulkKind(kind), cash ? QStringLiteral("CASH SENDER") : QStringLiteral("BP1"), admin, ticked);
        const ReportDefinition def = bulkGridDefinition(f);
        const QStringList grid = gridText(def, readBulkGrid(db, f));
        auto trimmedRow = [](QString row) {
            while (row.endsWith(QLatin1Char('|'))) row.chop(1);
            return row;
        };
        QCOMPARE(grid.value(1), first);
        QCOMPARE(trimmedRow(grid.last()), total);
        QCOMPARE(def.columns[cash ? 6 : 5].twips, twips);
    }

    // The printed rows' days, by numbers, whatever form the stored stamp has: the day of
    // the stamp as its stored text converts to one (a "T" for the blank, a day alone, a
    // year of three digits, no such day, other separators, a day first).
    void printedDays()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        QVERIFY2(server.available(), qPrintable(server.reason()));
        QSqlDatabase db = openMonth(server, QStringLiteral("bulkdays"));
        const QStringList stamps{"2026-12-10 10:00:00.000", "2026-12-11T08:30:00", "2026-12-12", "0999-12-10 10:00:00",
                                 "2026-02-30 10:00:00", "2026/12/13 10:00", "10-12-2026 10:00", "2026-12-1410:00", "+026-12-10 10:00",
                                 "2026-1a-10"};
        for (int i = 0; i < stamps.size(); ++i) {
            bookBulk(db, {101 + i});
            db::exec(db, "UPDATE Invoice SET BookingDate = ? WHERE ConsignmentNo = ?", {stamps[i], 101 + i});
        }
        BulkFilter f = days(BulkKind::Party, QStringLiteral("BP1"));
        f.byNumber = true;
        f.fromNo = 101;
        f.toNo = 101 + stamps.size();
        const QList<BulkRow> rows = readBulkStatement(db, f);
        QCOMPARE(rows.size(), stamps.size());
        for (const BulkRow &r : rows) {
            const QString &stored = stamps[int(r.number - 101)];
            QVERIFY2(r.day == QVariant(stored).toDate(), qPrintable(stored + QStringLiteral(": ") + r.day.toString()));
        }
        const auto first = std::find_if(rows.cbegin(), rows.cend(), [](const BulkRow &r) { return r.number == 101; });
        QVERIFY(first != rows.cend());
        QCOMPARE(first->day, QDate(2026, 12, 10));
    }

    // The printed statement: 25 two-line rows a page (50 one-line rows for a sender), the
    // amount brought forward and carried over, the total and the print time after the last
    // row; a page range prints exactly those pages, brought forward from the rows before.
    void goldens_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("golden");
        const int party = int(BulkKind::Party), cash = int(BulkKind::CashSender);
        QTest::newRow("party 25") << party << 25 << true << 1 << 0 << "DOT" << "bulk_party_25";
        QTest::newRow("party 26") << party << 26 << true << 1 << 0 << "DOT" << "bulk_party_26";
        QTest::newRow("party reprint 2-2 of 60") << party << 60 << true << 2 << 2 << "LASER" << "bulk_party_reprint_2_2";
        QTest::newRow("party 26 not an administrator") << party << 26 << false << 1 << 0 << "DOT" << "bulk_party_26_plain";
        QTest::newRow("sender 50") << cash << 50 << true << 1 << 0 << "DOT" << "bulk_cash_50";
        QTest::newRow("sender 51") << cash << 51 << true << 1 << 0 << "LASER" << "bulk_cash_51";
        QTest::newRow("sender reprint 2-3 of 120") << cash << 120 << true << 2 << 3 << "DOT" << "bulk_cash_reprint_2_3";
        // Pages past the range's last row (the month has more): each with its heading, the
        // whole range brought forward and carried over, no booking and no print-out line;
        // the page right after a range that fills its last page closes with the total.
        QTest::newRow("party reprint 2-3 past 10") << party << 10 << true << 2 << 3 << "DOT" << "bulk_party_reprint_past_last";
        QTest::newRow("party reprint 2-2 after a full 25") << party << 25 << true << 2 << 2 << "DOT" << "bulk_party_reprint_after_full";
        QTest::newRow("sender reprint 2-2 past 10 not an administrator") << cash << 10 << false << 2 << 2 << "DOT"
                                                                          << "bulk_cash_reprint_past_last_plain";
    }
    void goldens()
    {
        QFETCH(int, kind);
        QFETCH(int, rows);
        QFETCH(bool, admin);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, style);
        QFETCH(QString, golden);
        compareGolden(golden, bulkStatementDocument(bulkPrintOf(BulkKind(kind), rows, admin, first, last, style)).toText());
    }

    // The full demo's rows load on both engines and give each statement its pages: the
    // bulk-print party's 30 bookings (two pages), the cash sender's 55 with its GST number.
    void demoRows_data() { testsupport::addEngineColumn(); }
    void demoRows()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("bulkdemo"));
        QFile f(qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/seed/month_full/320_bulk_print.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString script = QString::fromUtf8(f.readAll());
        for (int d = 0; d < 3; ++d) script.replace(QStringLiteral("@DAY%1@").arg(d), kDay.addDays(d).toString(Qt::ISODate));
        db::exec(db, "INSERT INTO Bulk_PartyMaster (PartyCode, PartyName, ActiveStatus) VALUES ('BK001', 'KERALA STATE LOTTERIES', 1)");
        db::schema::runScript(server.dbServer(), kMonth, script);
        BulkFilter party = days(BulkKind::Party, {});
        QCOMPARE(bulkList(db, party).size(), 1);
        party.key = QStringLiteral("BK001");
        QCOMPARE(bulkPageCount(bulkMonthCount(db, party), BulkKind::Party), 2);
        BulkFilter cash = days(BulkKind::CashSender, QStringLiteral("MALABAR CASHEW EXPORTS"));
        QCOMPARE(readBulkStatement(db, cash).size(), 55);
        QCOMPARE(cashPartyOf(db, cash.key).gst, QStringLiteral("32AAFCM7788K1Z3"));
    }

    // Numbers are never cut: a total of 123456.78 prints whole and widens its field.
    void wideTotal()
    {
        BulkPrint p = bulkPrintOf(BulkKind::Party, 1);
        p.rows[0].paise = 12345678;
        const QStringList pages = pageTexts(bulkStatementDocument(p));
        QVERIFY(pages.value(0).contains(QStringLiteral("Total : ") + QString(32, ' ') + QStringLiteral("123456.78")));
    }

    // The sender's print run: the statement party and its GST number looked up afresh; the
    // reprint of pages 2-3 of 120 bookings writes bookings 51-120 only, and only those of
    // the statement party's code; no GST number writes nothing. A sender longer than 40
    // characters, and one holding ', % and _, selects exactly its own rows.
    void senderRun_data() { testsupport::addEngineColumn(); }
    void senderRun()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("bulksender"));
        const QString sender = QStringLiteral("KERALA HANDLOOM WEAVERS' CO-OPERATIVE SOCIETY");  // 45 characters
        QCOMPARE(sender.size(), 45);
        {
            db::Transaction t(db);
            for (int n = 1; n <= 120; ++n) bookBulk(db, {n, "Paid", n == 60 ? "OTHER" : "HW01", sender, 10});
            bookBulk(db, {500, "Paid", "HW01", sender.left(40), 10});
            bookBulk(db, {501, "Paid", QString(), "A'B%C_D", 10});
            bookBulk(db, {502, "Paid", QString(), "A'BX%CYD", 10});
            db::exec(db, "INSERT INTO Bulk_PartyMaster (PartyCode, PartyName, ActiveStatus) VALUES ('HW01', ?, 1)", {sender});
            db::exec(db, "INSERT INTO tbl_Cash_Party_GST_Master (PartyCode, GST_No, Active_Status) VALUES ('HW01', '32HWCS1234A1Z2', 1)");
            t.commit();
        }
        BulkFilter f = days(BulkKind::CashSender, {});
        const QList<BulkListEntry> list = bulkList(db, f);
        QCOMPARE(list.size(), 4);
        const BulkListEntry whole = list.value(3);  // ordered by name: the 45-character one after its 40
        QCOMPARE(whole.text, sender.left(40));
        QCOMPARE(whole.key, sender);
        f.key = whole.key;
        QCOMPARE(bulkMonthCount(db, f), 120);
        const QList<BulkRow> statement = readBulkStatement(db, f);
        QCOMPARE(statement.size(), 120);
        QCOMPARE(bulkPageCount(120, BulkKind::CashSender), 3);

        const CashParty party = cashPartyOf(db, sender);
        QCOMPARE(party.code, QStringLiteral("HW01"));
        QCOMPARE(party.gst, QStringLiteral("32HWCS1234A1Z2"));
        writeRecipientGst(db, party, bulkPrintedRows(statement, BulkKind::CashSender, 2, 3));
        const auto written = [&](const char *where) {
            return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CUST_GST_ID = '32HWCS1234A1Z2' AND %1").arg(QLatin1String(where))).toInt();
        };
        QCOMPARE(written("ConsignmentNo BETWEEN 51 AND 120"), 69);  // 60 is another party's
        QCOMPARE(written("(ConsignmentNo < 51 OR ConsignmentNo > 120)"), 0);
        writeRecipientGst(db, party, bulkPrintedRows(statement, BulkKind::CashSender, 2, 3));  // a reprint writes again
        QCOMPARE(written("1 = 1"), 69);
        writeRecipientGst(db, cashPartyOf(db, QStringLiteral("NO SUCH PARTY")), statement);
        QCOMPARE(written("1 = 1"), 69);

        f.key = QStringLiteral("A'B%C_D");
        const QList<BulkRow> odd = readBulkStatement(db, f);
        QCOMPARE(odd.size(), 1);
        QCOMPARE(odd.first().number, 501);

        // By booking stamp (its day and time), then number.
        for (const auto &[n, day] : {std::pair{510, 0}, {505, 1}, {507, 2}, {506, 2}, {508, 1}, {503, 1}})
            bookBulk(db, {n, "Paid", QString(), "DAY ORDER", 10, kDay.addDays(day)});
        for (const auto &[n, at] : {std::pair{508, QTime(9, 0)}, {503, QTime(18, 30)}})
            db::exec(db, "UPDATE Invoice SET BookingDate = ? WHERE ConsignmentNo = ?", {QDateTime(kDay.addDays(1), at), n});
        f.key = QStringLiteral("DAY ORDER");
        QList<qint64> order;
        for (const BulkRow &r : readBulkStatement(db, f)) order << r.number;
        QCOMPARE(order, (QList<qint64>{510, 505, 508, 503, 506, 507}));
    }

    // A range of more than a week is read in runs of days side by side and joined: the
    // rows come in the server's order of booking stamp and number (a stamp's day and time,
    // equal stamps by number, numbers not booked in day order), every cell as the server
    // holds it (a missing second address, whole and fractional amounts and weights).
    void printRowsOverWeeks_data() { testsupport::addEngineColumn(); }
    void printRowsOverWeeks()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("bulkweeks"));
        {
            db::Transaction t(db);
            for (int n = 1; n <= 60; ++n) {
                const int day = (n * 7) % 20;  // days 0-19 of the month, out of number order
                bookBulk(db, {n, "Acct. Party", "BP1", "WEEKS", 10.0 + n, QDate(2026, 12, 1).addDays(day)});
                const QTime at = n % 3 == 0 ? QTime(0, 0) : QTime(8 + n % 5, n % 2 ? 0 : 30);
                db::exec(db, "UPDATE Invoice SET BookingDate = ?, Weight = ?, Amount = ?, CityCode = ? WHERE ConsignmentNo = ?",
                         {QDateTime(QDate(2026, 12, 1).addDays(day), at), n % 4 ? QVariant(0.25 * n) : QVariant(n),
                          n % 5 ? QVariant(12.5 + n) : QVariant(40), n % 6 ? QStringLiteral("COK") : QStringLiteral("TVM"), n});
            }
            t.commit();
        }
        BulkFilter f;
        f.kind = BulkKind::Party;
        f.from = QDate(2026, 12, 1);
        f.to = QDate(2026, 12, 31);
        f.key = QStringLiteral("BP1");
        const QList<BulkRow> rows = readBulkStatement(db, f);
        QSqlQuery expected = db::exec(db, "SELECT ConsignmentNo, BookingDate, ToAddress1, ToAddress2, CityCode, Weight, Amount FROM Invoice "
                                          "WHERE PartyCode = 'BP1' ORDER BY BookingDate, ConsignmentNo");
        int at = 0;
        for (; expected.next(); ++at) {
            QVERIFY(at < rows.size());
            const BulkRow &r = rows[at];
            QCOMPARE(r.number, expected.value(0).toLongLong());
            QCOMPARE(r.day, expected.value(1).toDate());
            QCOMPARE(r.to1, expected.value(2).toString());
            QCOMPARE(r.to2, expected.value(3).toString());
            QVERIFY(r.to2.isNull() == expected.value(3).isNull());
            QCOMPARE(r.city, expected.value(4).toString());
            QCOMPARE(r.milli, toMilli(expected.value(5)).value_or(-1));
            QCOMPARE(r.paise, toPaise(expected.value(6)).value_or(-1));
        }
        QCOMPARE(at, 60);
        QCOMPARE(rows.size(), 60);
    }

    // The date-wise lists: the branches (a branch installation only its own), the parties
    // as 51-character entries of live, non-manual account bookings of bulk-print parties;
    // a party's grid of every branch, n + 3 rows, the volumetric weight, pieces with two
    // decimals, the third consignee line after a comma, amounts an administrator's.
    void datewiseLists_data() { testsupport::addEngineColumn(); }
    void datewiseLists()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("datewise"));
        bulkPrintParty(db, QStringLiteral("BP1"));
        bookBulk(db, {1});
        bookBulk(db, {2, "Acct. Party", "BP1", "BULK TRADERS", 50, kDay.addDays(1)});
        bookBulk(db, {3, "Acct. Party", "BP2", "NOT PRINTED IN BULK"});
        bookBulk(db, {4, "Acct. Party", "BP1", "BULK TRADERS", 10, kDay, "Manual"});
        db::exec(db, "UPDATE Invoice SET BranchCode = 'EKM', VOL_METRIC_STATUS = 1, TOT_WEIGHT = 3.5, Pieces = 2, ToAddress3 = NULL "
                     "WHERE ConsignmentNo = 2");
        DatewiseFilter f;
        f.from = kDay;
        f.to = kDay.addDays(2);
        QCOMPARE(datewiseBranches(db, f), (QStringList{"EKM", "MO"}));
        f.headOffice = false;
        f.userBranch = QStringLiteral("MO");
        QCOMPARE(datewiseBranches(db, f), QStringList{"MO"});
        f.branch = QStringLiteral("EKM");
        const QStringList parties = datewiseParties(db, f);
        QCOMPARE(parties, QStringList{datewiseEntry("BULK TRADERS", "BP1")});
        QCOMPARE(parties.first().size(), 51);
        QCOMPARE(datewiseCodeOf(parties.first()), QStringLiteral("BP1"));

        f.weightTicked = f.piecesTicked = f.toAddress3 = true;
        f.amountTicked = true;
        const QStringList grid = gridText(datewiseGridDefinition(), readDatewiseGrid(db, f, QStringLiteral("BP1")));
        QCOMPARE(grid.size(), 1 + 2 + 2);
        QCOMPARE(grid.value(2), QStringLiteral("2|11-12-26|CONSIGNEE 2|MG ROAD,|2|3.500||2.00"));
        QCOMPARE(grid.last(), QStringLiteral("|||Total||||"));
        f.administrator = true;
        QCOMPARE(gridText(datewiseGridDefinition(), readDatewiseGrid(db, f, QStringLiteral("BP1"))).last(),
                 QStringLiteral("|||Total|||150.00|"));
        QCOMPARE(readDatewiseRows(db, f, QStringLiteral("BP1")).size(), 2);
    }

    // The date-wise prints: the continuous format's line budget (29 rows on a page, the
    // 30th turns it, two parties on one page, a party that finds the page full), the
    // weight field ("Parcel" above a quarter kilo unless Weight is ticked), and the laser
    // format's 55 rows a page with its volumetric weight.
    void datewiseGoldens_data()
    {
        QTest::addColumn<QString>("parties");  // rows of each party
        QTest::addColumn<bool>("laser");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("golden");
        QTest::newRow("new 29") << "29" << false << true << "datewise_new_29";
        QTest::newRow("new 30 at its budget") << "30" << false << true << "datewise_new_30";
        QTest::newRow("new two parties") << "5 5" << false << false << "datewise_new_two";
        QTest::newRow("new party after a full page") << "24 3" << false << true << "datewise_new_turn";
        QTest::newRow("laser 56") << "56" << true << true << "datewise_laser_56";
    }
    void datewiseGoldens()
    {
        QFETCH(QString, parties);
        QFETCH(bool, laser);
        QFETCH(bool, admin);
        QFETCH(QString, golden);
        const DatewisePrint p = datewisePrint(laser ? QStringLiteral("LASER") : QStringLiteral("DOT"), admin);
        QList<DatewiseParty> list;
        for (const QString &n : parties.split(' ')) list << datewiseParty(QStringLiteral("BP%1").arg(list.size() + 1), n.toInt());
        compareGolden(golden, laser ? datewiseLaserDocument(p, list.first()).toText() : datewiseNewDocument(p, list).toText());
    }

    // The date-wise page-wise format: 25 two-line rows a page, the amount brought forward
    // and carried over (an administrator's with Amount ticked; another user with Amount
    // ticked gets only the brought-forward space, without Amount an empty line), the total
    // after the last row; a reprint numbers its sheets from 1 and closes with the print
    // time after the carried-over block, as does a page count short of the rows.
    void datewisePageGoldens_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("golden");
        QTest::newRow("25") << 25 << true << true << 1 << 1 << "datewise_page_25";
        QTest::newRow("26") << 26 << true << true << 1 << 2 << "datewise_page_26";
        QTest::newRow("reprint 2-2 of 60") << 60 << true << true << 2 << 2 << "datewise_page_reprint_2_2";
        QTest::newRow("26 not an administrator") << 26 << false << true << 1 << 2 << "datewise_page_26_plain";
        QTest::newRow("26 Amount not ticked") << 26 << true << false << 1 << 2 << "datewise_page_26_unticked";
        QTest::newRow("count short of the rows") << 30 << true << true << 1 << 1 << "datewise_page_short";
    }
    void datewisePageGoldens()
    {
        QFETCH(int, rows);
        QFETCH(bool, admin);
        QFETCH(bool, ticked);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, golden);
        DatewisePrint p = datewisePrint(QStringLiteral("DOT"), admin);
        p.filter.amountTicked = ticked;
        compareGolden(golden, datewisePageDocument(p, datewiseParty(QStringLiteral("BP1"), rows), first, last).toText());
    }

    // A page range past the statement's last row ends at that row with the total; one that
    // starts past it prints the page's heading and carry lines of every row, no row and no
    // total; a party without rows prints nothing.
    void datewisePageRanges()
    {
        const DatewisePrint p = datewisePrint();
        const DatewiseParty party = datewiseParty(QStringLiteral("BP1"), 30);
        const QStringList pages = pageTexts(datewisePageDocument(p, party, 2, 9));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(QStringLiteral("Brought Forward ") + QString(22, ' ') + QStringLiteral("  325.00")));
        QVERIFY(pages.first().contains(QStringLiteral("Total : ") + QString(32, ' ') + QStringLiteral("  465.00")));
        QVERIFY(!pages.first().contains(QStringLiteral("Carried over")));
        const QStringList past = pageTexts(datewisePageDocument(p, party, 3, 3));
        QCOMPARE(past.size(), 1);
        QVERIFY(past.first().contains(QString(68, ' ') + QStringLiteral("Page No: 1")));
        QVERIFY(past.first().contains(QStringLiteral("Brought Forward ") + QString(22, ' ') + QStringLiteral("  465.00")));
        QVERIFY(past.first().contains(QStringLiteral("Carried over") + QString(26, ' ') + QStringLiteral("  465.00")));
        QVERIFY(!past.first().contains(QStringLiteral("Total : ")));
        QVERIFY(past.first().trimmed().endsWith(QStringLiteral("Print Out Date/Time :  ") + p.printedAt));
        QVERIFY(datewisePageDocument(p, datewiseParty(QStringLiteral("BP2"), 0), 1, 1).isEmpty());
        QCOMPARE(datewisePageCount(25), 1);
        QCOMPARE(datewisePageCount(26), 2);
        QCOMPARE(datewisePageCount(0), 0);
    }

    // The screens by keyboard: the sender statement's number range (the dates off the
    // road), the list of a 45-character sender shown in 40 and keyed whole, the grid, the
    // print of every page with the GST number written, the reprint frame's page count from
    // the sender's month; the date-wise screen's list, Screen and Print New of two parties
    // in one job.
    void screens_data() { testsupport::addEngineColumn(); }
    void screens()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        session().gstrUserCategory = QStringLiteral("Administrator");
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        const QString sender = QStringLiteral("KERALA HANDLOOM WEAVERS' CO-OPERATIVE SOCIETY");
        for (int n = 101; n <= 103; ++n) bookBulk(db, {n, "Paid", "HW01", sender, 10});
        bookBulk(db, {104, "Paid", "HW01", sender, 10, kDay.addDays(20)});
        db::exec(db, "INSERT INTO Bulk_PartyMaster (PartyCode, PartyName, ActiveStatus) VALUES ('HW01', ?, 1)", {sender});
        db::exec(db, "INSERT INTO tbl_Cash_Party_GST_Master (PartyCode, GST_No, Active_Status) VALUES ('HW01', '32HWCS1234A1Z2', 1)");
        ui::MessageCapture messages;
        print::JobCapture jobs;
        const auto enter = [](QWidget *c) { QTest::keyClick(c, Qt::Key_Return); };
        {
            ReportScreen w(nullptr, bulkStatementDeclaration(BulkKind::CashSender));
            w.show();
            auto *byNumber = w.findChild<QRadioButton *>(QStringLiteral("optConNo"));
            byNumber->setChecked(true);
            enter(byNumber);
            auto *from = w.findChild<QLineEdit *>(QStringLiteral("txtFromCNo")), *to = w.findChild<QLineEdit *>(QStringLiteral("txtToCNo"));
            QCOMPARE(w.focusWidget(), from);
            QVERIFY(!w.dtpFromDate->isEnabled());
            QTest::keyClicks(from, "101");
            enter(from);
            QTest::keyClicks(to, "103");
            enter(to);
            QComboBox *party = w.list(QStringLiteral("cboPartyName"));
            QCOMPARE(party->count(), 1);
            QCOMPARE(party->currentText(), sender.left(40));
            QCOMPARE(w.focusWidget(), party);
            enter(party);
            auto *amount = w.findChild<QCheckBox *>(QStringLiteral("chkAmount"));
            QCOMPARE(w.focusWidget(), amount);
            amount->setChecked(true);
            w.cmdPreview_Click();
            QCOMPARE(w.grid()->gridRows(), 1 + 3 + 2);
            QCOMPARE(w.grid()->text(0, 6), QStringLiteral("10.00"));
            enter(w.msgReportPreview);  // Enter on the grid enables Print and RePrint
            w.cmdPrint_Click();
            QCOMPARE(jobs.jobs.size(), 1);
            QCOMPARE(db::scalar(db, "SELECT COUNT(*) FROM Invoice WHERE CUST_GST_ID = '32HWCS1234A1Z2'").toInt(), 3);
            QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdRePrint")), Qt::LeftButton);
            auto *start = w.findChild<QLineEdit *>(QStringLiteral("txtStartPageNo"));
            QVERIFY(start && start->isVisible());
            QTest::keyClicks(start, "2");
            enter(start);
            QCOMPARE(messages.last().text, QStringLiteral("Starting Page Cannot be  Greater Than  Total Pages"));
        }
        bulkPrintParty(db, QStringLiteral("BP1"));
        bulkPrintParty(db, QStringLiteral("BP2"));
        bookBulk(db, {201, "Acct. Party", "BP1", "ALPHA PARTY"});
        bookBulk(db, {202, "Acct. Party", "BP2", "BETA PARTY"});
        {
            DatewiseStatementWindow w;
            w.show();
            w.dtpFromDate->setDate(kDay);
            w.dtpToDate->setDate(kDay);
            enter(w.dtpToDate);
            QCOMPARE(w.cboBranch->count(), 1);
            enter(w.cboBranch);
            QCOMPARE(w.lstPartyName->count(), 2);
            QCOMPARE(w.lstPartyName->item(0)->text(), datewiseEntry("ALPHA PARTY", "BP1"));
            w.cmdSelect_Click();
            w.cmdScreen_Click();
            QCOMPARE(w.lblPartyName->text(), QStringLiteral("BETA PARTY"));
            QCOMPARE(w.grid()->gridRows(), 1 + 1 + 2);
            messages.clear();
            const qsizetype before = jobs.jobs.size();
            w.cmdPrintNew_Click();
            QCOMPARE(messages.texts(), (QStringList{"BP1", "BP2"}));
            QCOMPARE(jobs.jobs.size(), before + 1);
        }
        closeReportScreens();
    }

    // The sender statement's print writes the GST number into each booking right after the
    // booking's line prints: a write that fails ends the print there, the bookings printed
    // before it keep their number, the failed one and those after it are neither printed
    // nor written, and the failure is told.
    void gstWrittenAsPrinted_data() { testsupport::addEngineColumn(); }
    void gstWrittenAsPrinted()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        const QString sender = QStringLiteral("HANDLOOM HOUSE");
        for (int n = 101; n <= 104; ++n) bookBulk(db, {n, "Paid", "HW01", sender, 10});
        db::exec(db, "INSERT INTO Bulk_PartyMaster (PartyCode, PartyName, ActiveStatus) VALUES ('HW01', ?, 1)", {sender});
        db::exec(db, "INSERT INTO tbl_Cash_Party_GST_Master (PartyCode, GST_No, Active_Status) VALUES ('HW01', '32HWCS1234A1Z2', 1)");
        db::exec(db, server.dbServer().engine == db::Engine::SQLite
                         ? QStringLiteral("CREATE TRIGGER %1.gst_refused BEFORE UPDATE OF CUST_GST_ID ON Invoice WHEN NEW.ConsignmentNo = 103"
                                          " BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(kMonth)
                         : QStringLiteral("ALTER TABLE Invoice ADD CONSTRAINT gst_refused CHECK (CUST_GST_ID IS NULL OR ConsignmentNo <> 103)"));
        ui::MessageCapture messages;
        print::JobCapture jobs;
        {
            ReportScreen w(nullptr, bulkStatementDeclaration(BulkKind::CashSender));
            w.show();
            auto *byDate = w.findChild<QRadioButton *>(QStringLiteral("optDate"));
            byDate->setChecked(true);
            QTest::keyClick(byDate, Qt::Key_Return);
            w.dtpFromDate->setDate(kDay);
            w.dtpToDate->setDate(kDay);
            QTest::keyClick(w.dtpFromDate, Qt::Key_Return);
            QTest::keyClick(w.dtpToDate, Qt::Key_Return);
            QCOMPARE(w.list(QStringLiteral("cboPartyName"))->currentText().trimmed(), sender);
            w.cmdPreview_Click();
            QTest::keyClick(w.msgReportPreview, Qt::Key_Return);
            messages.clear();
            w.cmdPrint_Click();
        }
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.last().text.contains(QLatin1String("refused"), Qt::CaseInsensitive),
                 qPrintable(messages.last().text));
        QCOMPARE(jobs.jobs.size(), 1);
        const QString printed = jobs.jobs.first().toText();
        QVERIFY(printed.contains(QLatin1String("101")) && printed.contains(QLatin1String("103")));
        QVERIFY(!printed.contains(QLatin1String("104")));
        const auto gst = [&](int number) {
            return db::scalar(db, "SELECT CUST_GST_ID FROM Invoice WHERE ConsignmentNo = ?", {number}).toString();
        };
        QCOMPARE(gst(101), QStringLiteral("32HWCS1234A1Z2"));
        QCOMPARE(gst(102), QStringLiteral("32HWCS1234A1Z2"));
        QCOMPARE(gst(103), QString());
        QCOMPARE(gst(104), QString());
        closeReportScreens();
    }

    // The date-wise screen's page-wise print, never shown: its page count is the party's
    // of the working branch, any day, with an amount; RePrint's frame checks its boxes and
    // prints the range; Print All prints a job a party and tells a party without bookings
    // of the branch.
    void pageWiseScreen_data() { testsupport::addEngineColumn(); }
    void pageWiseScreen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        session().gstrUserCategory = QStringLiteral("Administrator");
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        bulkPrintParty(db, QStringLiteral("BP1"));
        bulkPrintParty(db, QStringLiteral("BP2"));
        {
            db::Transaction t(db);
            for (int n = 1; n <= 80; ++n) bookBulk(db, {300 + n, "Acct. Party", "BP1", "ALPHA PARTY", double(n)});
            bookBulk(db, {400, "Acct. Party", "BP1", "ALPHA PARTY", 0});                  // no amount: not counted
            bookBulk(db, {401, "Acct. Party", "BP1", "ALPHA PARTY", 5, kDay.addDays(1)});  // another day: counted
            bookBulk(db, {402, "Acct. Party", "BP2", "BETA PARTY"});
            t.commit();
        }
        db::exec(db, "UPDATE Invoice SET BranchCode = 'EKM' WHERE ConsignmentNo IN (380, 402)");
        QCOMPARE(datewisePrintCount(db, QStringLiteral("BP1"), QStringLiteral("MO")), 80);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        const auto enter = [](QWidget *c) { QTest::keyClick(c, Qt::Key_Return); };
        DatewiseStatementWindow w;
        w.show();
        for (QWidget *hidden : {static_cast<QWidget *>(w.cmdPrint), static_cast<QWidget *>(w.cmdPrintAll),
                                static_cast<QWidget *>(w.cmdReprint), static_cast<QWidget *>(w.fraReprint)})
            QVERIFY(!hidden->isVisible());
        w.dtpFromDate->setDate(kDay);
        w.dtpToDate->setDate(kDay);
        enter(w.dtpToDate);
        enter(w.cboBranch);
        QCOMPARE(w.lstPartyName->count(), 2);
        w.chkAmount->setChecked(true);
        w.lblPartyName->setText(QStringLiteral("-"));
        w.cmdReprint_Click();
        QCOMPARE(w.lblPartyName->text(), QString());
        QCOMPARE(w.focusWidget(), w.lstPartyName);

        w.lstPartyName->item(0)->setCheckState(Qt::Checked);
        w.cmdReprint_Click();
        QCOMPARE(w.totalPages(), 4);
        QVERIFY(w.fraReprint->isVisible());
        QCOMPARE(w.focusWidget(), w.txtStartPageNo);
        QVERIFY(!w.cmdFraReprint->isEnabled());
        messages.clear();
        QTest::keyClicks(w.txtStartPageNo, "x0");
        enter(w.txtStartPageNo);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(w.focusWidget(), w.txtStartPageNo);
        w.txtStartPageNo->clear();
        QTest::keyClicks(w.txtStartPageNo, "5");
        enter(w.txtStartPageNo);
        QCOMPARE(messages.last().text, QStringLiteral("Starting Page Cannot be  Greater Than  Total Pages"));
        QCOMPARE(w.txtStartPageNo->text(), QString());
        QTest::keyClicks(w.txtStartPageNo, "2");
        enter(w.txtStartPageNo);
        QCOMPARE(w.txtEndPageNo->text(), QStringLiteral("4"));
        QCOMPARE(w.focusWidget(), w.txtEndPageNo);
        for (const auto &[end, refusal] : {std::pair{"1", "Ending Page No. Can't be Lessthan the Starting Page No."},
                                           std::pair{"5", "End Page No Can't Exceeds the Total No. Of Pages."}}) {
            w.txtEndPageNo->clear();
            QTest::keyClicks(w.txtEndPageNo, end);
            enter(w.txtEndPageNo);
            QCOMPARE(messages.last().text, QString::fromLatin1(refusal));
            QCOMPARE(w.txtEndPageNo->text(), QString());
        }
        QTest::keyClicks(w.txtEndPageNo, "2");
        enter(w.txtEndPageNo);
        QVERIFY(w.cmdFraReprint->isEnabled());
        QCOMPARE(w.focusWidget(), w.cmdFraReprint);
        QTest::keyClick(w.focusWidget(), Qt::Key_Space);
        QCOMPARE(jobs.jobs.size(), 1);
        // Page 2 of the day's statement: rows 26-50, brought forward from rows 1-25.
        const QString sheet = jobs.jobs.last().toText();
        QVERIFY2(sheet.contains(QStringLiteral("Page No: 1")), qPrintable(sheet));
        QVERIFY2(sheet.contains(QStringLiteral("Brought Forward ") + QString(22, ' ') + QStringLiteral("  325.00")), qPrintable(sheet));
        QVERIFY(sheet.contains(QStringLiteral("  26 CONSIGNEE 326")));
        QVERIFY(!sheet.contains(QStringLiteral("  51 CONSIGNEE")));
        QTest::keyClick(w.txtEndPageNo, Qt::Key_Escape);
        QVERIFY(!w.cmdFraReprint->isEnabled());
        QCOMPARE(w.focusWidget(), w.cmdCancel);
        w.cmdCancel_Click();
        QVERIFY(!w.fraReprint->isVisible());

        w.lstPartyName->item(1)->setCheckState(Qt::Checked);
        messages.clear();
        w.cmdPrintAll_Click();
        QCOMPARE(jobs.jobs.size(), 2);
        QVERIFY(jobs.jobs.last().toText().contains(QStringLiteral("Total : ")));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Records Not Found ")});
        QCOMPARE(messages.last().title, QStringLiteral("Quimbly"));
        QVERIFY(!w.cmdPrintAll->isEnabled());
        QCOMPARE(w.focusWidget(), w.cmdExit);
        w.close();
        closeReportScreens();
    }

    // frmBulkPrint hides its Amount column from a user who is not an administrator (the
    // grid never makes a shown column narrower than its caption); an administrator sees it.
    void amountColumnHidden_data()
    {
        testsupport::addEngineColumn();
    }
    void amountColumnHidden()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        bulkPrintParty(db, QStringLiteral("BP1"));
        bookBulk(db, {501});
        ui::MessageCapture messages;
        for (const bool admin : {false, true}) {
            session().gstrUserCategory = admin ? QStringLiteral("Administrator") : QStringLiteral("Operator");
            ReportScreen w(nullptr, bulkStatementDeclaration(BulkKind::Party));
            w.show();
            auto *byDate = w.findChild<QRadioButton *>(QStringLiteral("optDate"));
            byDate->setChecked(true);
            w.dtpFromDate->setDate(kDay);
            w.dtpToDate->setDate(kDay);
            QComboBox *party = w.list(QStringLiteral("cboPartyName"));
            QTest::keyClick(w.dtpToDate, Qt::Key_Return);
            QCOMPARE(party->count(), 1);
            w.cmdPreview_Click();
            QVERIFY2(w.grid()->gridRows() == 4, qPrintable(messages.texts().join(u'|')));
            QCOMPARE(w.msgReportPreview->isColumnHidden(5), !admin);
            QVERIFY(!w.msgReportPreview->isColumnHidden(4));
        }
        closeReportScreens();
    }
};

TAMSELL_TEST(TstBulkStatements)
#include "tst_bulkstatements.moc"
