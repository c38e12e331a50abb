/*
 * Follows a day's cash count from the typed texts to stored counts, a total in paise, the saved
 * row and the printed page. Counts are addressed by position, and each position stands for one
 * note or coin value. The saving tests go through saveDay and read back with findDay, where the
 * version read last decides whether an edit is accepted. Worker processes test the race for one
 * day, and the page is compared with stored golden texts.
 */
#include "cash/core/denominationcore.h"
#include "cash/denominationprint.h"
#include "data/database.h"
#include "print/printjob.h"
#include "support/golden.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace cash;
using editor::Outcome;

namespace {

// The suffix keeps connection names apart, as Qt knows a connection by its name. The database is
// that of the current month, whatever day is counted, so the entries for 2030 below are stored
// there too.
QSqlDatabase openMain(const db::ServerSetting &dbServer, const QString &suffix = {})
{
    return db::open(QStringLiteral("gcnMain") + suffix, dbServer, db::monthDatabaseName(QDate::currentDate()));
}

// Positions missing from the map keep their initial text, so a test names just the ones it needs.
// Version 0 serves for a new day; an edit passes the version it read.
DenominationEntry entry(const QString &mode, const QDate &day, const QMap<int, QString> &texts, int version = 0)
{
    DenominationEntry e{mode, day, {}, version};
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) e.texts[it.key()] = it.value();
    return e;
}

// Two counters save a new count of one day at once.
int dayWorker(const QStringList &args)
{
    // The second argument is the server setting; the first both names the connection and is the
    // count typed at position 0. Exit codes: 0 saved, 1 told that the day is already made, 3
    // setting not readable, 5 any other outcome.
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    QSqlDatabase cn = openMain(*dbServer, QStringLiteral("w") + args.value(0));
    const Outcome out = saveDay(cn, entry(QStringLiteral("New"), QDate(2030, 4, 9), {{0, args.value(0)}}));
    if (out.saved()) return 0;
    // Compares the exact message, so a different failure ends as 5 and cannot pass for the
    // expected refusal.
    return out.notice.message == alreadyMadeText(QDate(2030, 4, 9)) ? 1 : 5;
}
TAMSELL_WORKER("denomination", dayWorker)

}  // namespace

class TstDenomination : public QObject {
    Q_OBJECT
private slots:
    void counts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("count");   // stored; -1: refused at save
        QTest::addColumn<qint64>("shown");   // the hundreds' amount shown, in paise
        // The shown amount is more lenient than the save: "2.5" hundreds show 250.00 and "-2"
        // shows -200.00, yet both are refused. Reading stops at the first character that does not
        // fit, so "12abc" counts 12 and "1,000" counts 1.
        QTest::newRow("empty") << QString() << qint64(0) << qint64(0);
        QTest::newRow("digits") << QStringLiteral(" 12 ") << qint64(12) << qint64(120000);
        QTest::newRow("negative") << QStringLiteral("-2") << qint64(-1) << qint64(-20000);
        QTest::newRow("fraction") << QStringLiteral("2.5") << qint64(-1) << qint64(25000);
        QTest::newRow("trailing text") << QStringLiteral("12abc") << qint64(12) << qint64(120000);
        QTest::newRow("no number") << QStringLiteral("abc") << qint64(0) << qint64(0);
        QTest::newRow("grouping") << QStringLiteral("1,000") << qint64(1) << qint64(10000);
    }
    void counts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, count);
        QFETCH(qint64, shown);
        // countOf gives an empty optional for a refused text, which becomes the table's -1.
        QCOMPARE(countOf(text).value_or(-1), count);
        QCOMPARE(shownAmount(2, text), shown);
    }

    // Totals in paise: 3 x 500 + 7 x 2 = 1514.00; n x 0.05 never drifts.
    void totals()
    {
        Counts c{};
        c[1] = 3;
        c[7] = 7;
        QCOMPARE(amountText(totalOf(c)), QStringLiteral("1514.00"));
        Counts p{};
        // 999999 x 5 paise = 4999995 paise, worked in whole numbers, hence exactly 49999.95.
        p[13] = 999999;
        QCOMPARE(amountText(totalOf(p)), QStringLiteral("49999.95"));
        // A stored total shown for a saved day reads as the number stands.
        QCOMPARE(storedAmountText(410000), QStringLiteral("4100"));
        // Unlike amountText, this drops trailing zeros: 500060 paise is 5000.60 and reads
        // "5000.6".
        QCOMPARE(storedAmountText(500060), QStringLiteral("5000.6"));
        QCOMPARE(storedAmountText(5), QStringLiteral("0.05"));
        QCOMPARE(storedAmountText(0), QStringLiteral("0"));
        QCOMPARE(storedAmountText(-20000), QStringLiteral("-200"));
    }

    // New, the day again, Edit by the shown version, a stale edit; the total is worked out.
    void saveDays_data() { testsupport::addEngineColumn(); }
    // The steps build on each other in one database, so their order matters.
    void saveDays()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        const QDate day(2030, 4, 5);
        // The fraction at position 9 refuses the whole entry, and the notice names the box to
        // return to. Nothing is stored, or the next New for this day would be refused.
        Outcome o = saveDay(cn, entry(QStringLiteral("New"), day, {{1, QStringLiteral("3")}, {9, QStringLiteral("2.5")}}));
        QCOMPARE(o.kind, Outcome::Kind::Refused);
        QCOMPARE(o.notice.focus, QStringLiteral("txtFiftyPaise"));
        o = saveDay(cn, entry(QStringLiteral("New"), day, {{1, QStringLiteral("3")}, {7, QStringLiteral("7")},
                                                           {13, QStringLiteral("3")}}));
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Denomination Entry Saved."));
        QCOMPARE(o.notice.title, QStringLiteral("Denomination"));
        const auto saved = findDay(cn, day);
        QVERIFY(saved);
        // 3 x 50000 + 7 x 200 + 3 x 5 = 151415 paise.
        QCOMPARE(saved->totalPaise, 151415);
        QCOMPARE(saved->counts[13], 3);
        o = saveDay(cn, entry(QStringLiteral("New"), day, {}));
        QCOMPARE(o.notice.message, QStringLiteral("Denomination Entry Already made for  05-Apr-2030"));

        // An edit replaces the counts and does not add to them: 4 x 100000 + 3 x 20 = 400060, with
        // nothing left of the three at position 1.
        o = saveDay(cn, entry(QStringLiteral("Edit"), day, {{0, QStringLiteral("4")}, {11, QStringLiteral("3")}}, saved->version));
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Denomination Entry Updated."));
        QCOMPARE(findDay(cn, day)->totalPaise, 400060);
        // Passes the version from before the last edit, which is now stale, so nothing is written
        // and position 0 keeps its 4.
        o = saveDay(cn, entry(QStringLiteral("Edit"), day, {{0, QStringLiteral("1")}}, saved->version));
        QCOMPARE(o.kind, Outcome::Kind::NotWritten);
        QCOMPARE(findDay(cn, day)->counts[0], 4);
        QCOMPARE(saveDay(cn, entry(QStringLiteral("View"), day, {})).kind, Outcome::Kind::NotWritten);
        QVERIFY(!findDay(cn, day.addDays(1)));

        // The day prints on the current printer (the one the last print chose).
        print::JobCapture jobs;
        // currentPrinter() returns a reference to shared state, so it is set before the print and
        // cleared after it to keep the name out of later tests.
        print::currentPrinter() = QStringLiteral("pdf:/counter/last");
        QCOMPARE(printDenomination(cn, day, nullptr), PrintResult::Printed);
        print::currentPrinter().clear();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.printerName, QStringLiteral("pdf:/counter/last"));
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN2"));
    }

    // Two processes save a new count of one day: one row, the other is told.
    void concurrentNewDay_data() { testsupport::addEngineColumn(); }
    void concurrentNewDay()
    {
        TEST_SERVER(server);
        server.loadDemo();
        // Four processes take part, each with its own connection to the same server.
        QList<int> codes = testsupport::runWorkers(QStringLiteral("denomination"), {server.dbServer().toString()}, 4);
        // Which process wins is not fixed; sorting makes the result comparable, one 0 and three
        // 1s.
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, (QList<int>{0, 1, 1, 1}));
        QCOMPARE(db::scalar(openMain(server.dbServer()), QStringLiteral("SELECT COUNT(*) FROM DENOMINATION WHERE "
                                                                        "DenominationDate = ?"), {QDate(2030, 4, 9)}).toInt(), 1);
    }

    // The printed page: dot-matrix and laser margins; a long number prints whole.
    void report_data()
    {
        QTest::addColumn<bool>("laser");
        QTest::addColumn<QString>("file");
        QTest::newRow("dot-matrix") << false << QStringLiteral("denomination_dotmatrix");
        QTest::newRow("laser") << true << QStringLiteral("denomination_laser");
    }
    void report()
    {
        QFETCH(bool, laser);
        QFETCH(QString, file);
        // The total is given here, not worked out: 400060 covers positions 0 and 11 and leaves out
        // the long count at position 12.
        CountedDay day{QDate(2024, 3, 5), {}, 400060, 0};
        day.counts[0] = 4;
        day.counts[11] = 3;
        day.counts[12] = 12345678;  // a count longer than its field prints whole
        ReportStyle st;
        st.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
        st.companyCity = QStringLiteral("Kochi");
        // The dot-matrix row leaves these style fields at their defaults, so its golden text also
        // pins the defaults.
        if (laser) {
            st.printerType = QStringLiteral("LASER");
            st.leftMargin = QStringLiteral("  ");
            st.lineWidth = 90;
            st.fontWide = st.fontNormal = QStringLiteral("Courier New");
        }
        const QString text = denominationReport(day, st).toText();
        testsupport::compareGolden(QStringLiteral("cash"), file, text);
    }
};

TAMSELL_TEST(TstDenomination)
#include "tst_denomination.moc"
