/*
 * Checks the pricing side of booking against a demo database: slab tariffs, city rates, paid and
 * party amounts, extra charges, master lookups and the GST split. The database tests load the demo
 * data, open the current month's database, add or replace the rows they need and compare the
 * results with amounts worked out by hand. The slab, rounding and GST number tests run without a
 * server. Table-like tests gather their differences in one Mismatches object and fail once at the
 * end, so its ok() has to be verified after the last check.
 */
#include "booking/save/lookups.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "data/procedures/gst.h"
#include "data/procedures/tariffrules.h"
#include "data/procedures/tariffs.h"
#include "data/transaction.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testprocess.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;

namespace {

// Checks of one table: every mismatch is kept, so one failure does not hide the rest.
struct Mismatches {
    QStringList list;
    // Both values must have the same type T, which is why callers write QString() or qint64(0)
    // rather than a bare literal. T must also be a type that QVariant can turn into text, or the
    // message shows an empty value.
    template <typename T>
    void check(const char *name, const T &got, const T &want)
    {
        if (!(got == want)) list << QStringLiteral("%1: got %2, want %3").arg(QLatin1String(name), QVariant::fromValue(got).toString(),
                                                                           QVariant::fromValue(want).toString());
    }
    // Two doubles pick this overload before the template, so amounts are compared with a tolerance
    // instead of ==.
    void check(const char *name, double got, double want)
    {
        // qFuzzyCompare works relative to the smaller value and is of no use when one side is 0.
        // Adding 1 to both sides keeps the many expected 0.0 results comparable.
        if (!qFuzzyCompare(1 + got, 1 + want)) list << QStringLiteral("%1: got %2, want %3").arg(QLatin1String(name)).arg(got).arg(want);
    }
    bool ok() const { return list.isEmpty(); }
    // QVERIFY2 takes a plain char pointer, so the joined text is kept in m_text. The pointer is
    // good until the next call of text() or the end of this object.
    const char *text()
    {
        m_text = list.join(QLatin1Char('\n')).toUtf8();
        return m_text.constData();
    }
    QByteArray m_text;
};

// The connection has a fixed name, and the database is picked by the month of
// testsupport::today(). The returned QSqlDatabase is a handle: copies passed to the functions
// under test share the one connection.
QSqlDatabase openMonth(const testsupport::TestServer &server)
{
    return db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(testsupport::today()));
}

// The rate row of the slab examples: DocWeight 0.5 / 50, steps of 0.5 at 30, bands at
// 5 (40/kg), 10 (35/kg) and 25 (30/kg), weights rounded up to 0.5.
tariff::SlabRate exampleRate()
{
    // By method 1 this row gives 50 for the first 0.5 and 30 for each further 0.5. A weight of 1.2
    // is rounded to 1.5, which is two more steps: 50 + 2 x 30 = 110.
    tariff::SlabRate r;
    r.docWeight = 0.5; r.docAmount = 50;
    r.docAddlWeight = 0.5; r.docAddlAmount = 30;
    r.docAboveWeight = 5; r.docAboveAmount = 40;
    r.docAboveWeight1 = 10; r.docAboveAmount1 = 35;
    r.docAboveWeight2 = 25; r.docAboveAmount2 = 30;
    r.weightRound = 0.5;
    return r;
}

// The order of these 19 columns must match the VALUES list in addTariff, which binds six of them
// and fixes the rest.
const QString kTariffCols = QStringLiteral(
    "(BranchCode, Region, DocumentType, RATE_TYPE, EffectDate, RateCalcMethod, DocWeight, DocAmount, DocAddlWeight,"
    " DocAddlAmount, DocAboveWeight, DocAboveAmount, DocAboveWeight1, DocAboveAmount1, DocAboveWeight2,"
    " DocAboveAmount2, WeightRound, FOV_LIMIT, FOV_PERCENT)");

// Adds a row with calculation method 1, a document weight of 0.5 and no higher bands. The tests
// price 0.4 kg, which stays within the document weight, so the result is docAmount plus the
// declared-value percentage. The fixed region TESTREG is what later UPDATE and DELETE statements
// use to find these rows.
void addTariff(QSqlDatabase cn, const QString &branch, const QString &docType, const QString &rateType,
               const QDateTime &from, double docAmount, double fovPercent)
{
    db::exec(cn, QStringLiteral("INSERT INTO TBL_PAID_TARIFF ") + kTariffCols
                     + QStringLiteral(" VALUES (?, 'TESTREG', ?, ?, ?, 1, 0.5, ?, 0.5, 10, 0, 0, 0, 0, 0, 0, 0.5, 0, ?)"),
             {branch, docType, rateType, from, docAmount, fovPercent});
}

}  // namespace

// QtTest calls a slot named x_data before x and then runs x once for each row it added. The name
// pairs must therefore be kept when a test is renamed.
class TstTariffs : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init() before each test function, and again before each data row, so the
    // session is reset for every run.
    void init() { resetSession(); }

    // The six slab methods below, on and above every band limit.
    void slabMethods_data()
    {
        QTest::addColumn<double>("weight");
        QTest::addColumn<QList<double>>("amounts");  // methods 1..6
        // The columns differ in how they go on after the document weight. Method 1 adds steps
        // without end, and method 2 adds steps up to 5 and 40 per kg above that. Method 3 charges
        // the whole weight at the rate of its band. Methods 4 to 6 charge per kg from the start
        // and keep the amount reached at 10 when a higher band begins.
        QTest::newRow("0 (doc amount)") << 0.0 << QList<double>{50, 50, 50, 50, 50, 50};
        QTest::newRow("0.3 -> 0.5") << 0.3 << QList<double>{50, 50, 50, 50, 50, 50};
        QTest::newRow("0.5 on doc weight") << 0.5 << QList<double>{50, 50, 50, 50, 50, 50};
        QTest::newRow("1.2 -> 1.5") << 1.2 << QList<double>{110, 110, 110, 60, 45, 45};
        // A weight equal to a band limit still belongs to the lower band. Method 3 gives 50 + 9 x
        // 30 = 320 at 5, not 5 x 40 = 200.
        QTest::newRow("5 on first band") << 5.0 << QList<double>{320, 320, 320, 200, 150, 150};
        // At 7.5, method 1 gives 50 + 14 x 30 = 470, method 2 gives 320 + 2.5 x 40 = 420, and
        // method 3 gives 7.5 x 40 = 300. Method 5 still uses 30 per kg, giving 225, while method 6
        // has moved to 40 per kg.
        QTest::newRow("7.3 -> 7.5") << 7.3 << QList<double>{470, 420, 300, 300, 225, 300};
        QTest::newRow("10 on second band") << 10.0 << QList<double>{620, 520, 400, 400, 300, 400};
        QTest::newRow("12") << 12.0 << QList<double>{740, 600, 420, 470, 370, 470};
        QTest::newRow("25 on third band") << 25.0 << QList<double>{1520, 1120, 875, 925, 825, 925};
        // One gram over the limit is rounded to 25.5 and enters the third band. Method 3 then
        // drops from 875 to 25.5 x 30 = 765, as the lower rate covers the whole weight. Method 4
        // has no third band and adds 0.5 x 35 to 925, while method 6 adds 0.5 x 30.
        QTest::newRow("25.001 -> 25.5") << 25.001 << QList<double>{1550, 1140, 765, 942.5, 840, 940};
        QTest::newRow("30") << 30.0 << QList<double>{1820, 1320, 900, 1100, 975, 1075};
    }
    void slabMethods()
    {
        QFETCH(double, weight);
        QFETCH(QList<double>, amounts);
        // Method m is found at index m - 1, so each amounts list needs six values. The message
        // names the method, since the row name shows only the weight.
        for (int m = 1; m <= 6; ++m)
            QVERIFY2(qFuzzyCompare(tariff::slabAmount(exampleRate(), m, weight), amounts.at(m - 1)),
                     qPrintable(QStringLiteral("method %1: %2").arg(m).arg(tariff::slabAmount(exampleRate(), m, weight))));
        // Method numbers just outside 1 to 6 price to 0 instead of falling back to one of the
        // known methods.
        QCOMPARE(tariff::slabAmount(exampleRate(), 0, weight), 0.0);
        QCOMPARE(tariff::slabAmount(exampleRate(), 7, weight), 0.0);
    }

    void numericHelpers()
    {
        // Weight 0 stays 0 and is not raised to a first step.
        QCOMPARE(RoundUpToStep(0, 0.5), 0.0);
        QCOMPARE(RoundUpToStep(1.2, 0.5), 1.5);
        QCOMPARE(RoundUpToStep(1.5, 0.5), 1.5);
        // The part below a thousandth is carried along rather than starting a new step: 1.200 goes
        // up to 1.5 and the 0.0004 stays on top. The comparison allows for binary rounding.
        QVERIFY(qAbs(RoundUpToStep(1.2004, 0.5) - 1.5004) < 1e-9);
        QCOMPARE(RoundUpToStep(1.2, 0), 1.2);  // no step: unchanged
        // A half cent goes to the even cent: 0.125 gives 0.12 and 0.375 gives 0.38.
        QCOMPARE(tariff::roundMoney(0.125), 0.12);
        QCOMPARE(tariff::roundMoney(0.375), 0.38);
        // The double nearest to 2.675 lies slightly below it, so rounding the raw binary value
        // would give 2.67. The expected 2.68 treats it as the decimal tie it was written as.
        QCOMPARE(tariff::roundMoney(2.675), 2.68);
        QCOMPARE(tariff::roundMoney(-0.125), -0.12);
        QCOMPARE(TruncateDecimals(2.987, 2), 2.98);
        // Digits are cut towards the lower number, not towards zero, so -1.5 becomes -2.
        QCOMPARE(TruncateDecimals(-1.5, 0), -2.0);
    }

    // Flat city rate, with and without a weight step.
    void cityRate_data() { testsupport::addEngineColumn(); }
    void cityRate()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        db::exec(cn, QStringLiteral("INSERT INTO tbl_City_Rate_Master (CityCode, Rate, Wgt_Round, Active_Status) VALUES"
                                    " ('TST', 20, 0.5, 1), ('TSZ', 20, 0, 1), ('TSX', 99, 0.5, 0)"));
        // The rate is charged per step, not per kg: 1.2 rounds up to 1.5, which is 3 steps of 0.5
        // at 20 = 60. The city code is trimmed first.
        QCOMPARE(GetCityRateAmount(cn, QStringLiteral(" TST "), 1.2), 60.0);
        QCOMPARE(GetCityRateAmount(cn, QStringLiteral("TST"), 1.5), 60.0);
        // One gram above 1.5 starts the fourth step: 4 x 20 = 80.
        QCOMPARE(GetCityRateAmount(cn, QStringLiteral("TST"), 1.501), 80.0);
        QCOMPARE(GetCityRateAmount(cn, QStringLiteral("TST"), 0), 0.0);
        // With a step of 0 the weight is not rounded and the rate counts per kg: 1.234 x 20 =
        // 24.68.
        QCOMPARE(GetCityRateAmount(cn, QStringLiteral("TSZ"), 1.234), 24.68);
        QCOMPARE(GetCityRateAmount(cn, QStringLiteral("TSX"), 1.0), 0.0);  // not in force
        QCOMPARE(GetCityRateAmount(cn, QStringLiteral("NONE"), 1.0), 0.0);
    }

    // The paid tariff: up to 1 Sep 2024 00:00 the six-value function (no declared-value
    // charge), after it the rate-typed one; empty rate type and value 0 mean NORMAL and 100.
    void paidTariffCutOver_data() { testsupport::addEngineColumn(); }
    void paidTariffCutOver()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        // The rows start well before the cut-over, so the same rows serve both functions and a
        // difference in price comes from the function chosen.
        const QDateTime jan(QDate(2024, 1, 1), QTime(0, 0));
        addTariff(cn, QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("NORMAL"), jan, 50, 2);
        addTariff(cn, QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("SPECIAL"), jan, 70, 2);
        addTariff(cn, QStringLiteral("EKM"), QStringLiteral("ALL"), QStringLiteral("NORMAL"), jan, 45, 2);
        addTariff(cn, QStringLiteral("ALL"), QStringLiteral("Non"), QStringLiteral("NORMAL"), jan, 65, 2);
        const QDateTime cut(QDate(2024, 9, 1), QTime(0, 0));
        auto paid = [&](const QDateTime &when, const QString &branch, const QString &doc, const QString &type, double value) {
            return GetPaidPartyAmount(cn, when, branch, QStringLiteral("TESTREG"), 0.4, QString(), doc, type, value);
        };
        // Midnight of 1 September itself still belongs to the older function, so the 2 percent in
        // the row is left out. Ten hours later the same booking costs 52.
        QCOMPARE(paid(cut, QStringLiteral("MO"), QString(), QString(), 0), 50.0);
        QCOMPARE(paid(cut.addSecs(36000), QStringLiteral("MO"), QString(), QString(), 0), 52.0);  // 2% of 100
        // A given value replaces the default of 100: 50 + 2% of 250 = 55.
        QCOMPARE(paid(cut.addDays(1), QStringLiteral("MO"), QString(), QString(), 250), 55.0);
        QCOMPARE(paid(cut.addDays(1), QStringLiteral("MO"), QString(), QStringLiteral("SPECIAL"), 0), 72.0);
        // A rate type without rows falls back to the NORMAL row, 50 + 2, and does not price to 0.
        QCOMPARE(paid(cut.addDays(1), QStringLiteral("MO"), QString(), QStringLiteral("NOSUCH"), 0), 52.0);
        QCOMPARE(paid(cut, QStringLiteral("EKM"), QString(), QString(), 0), 45.0);          // the branch's own row
        // The document type is trimmed, and its own row is preferred to the one for ALL.
        QCOMPARE(paid(cut, QStringLiteral("MO"), QStringLiteral(" Non "), QString(), 0), 65.0);
        // One day before the rows take effect there is no tariff, and the amount is 0 rather than
        // an error.
        QCOMPARE(paid(QDateTime(QDate(2023, 12, 31), QTime(0, 0)), QStringLiteral("MO"), QString(), QString(), 0), 0.0);
        // Rounding of the server's amount to the even cent.
        db::exec(cn, QStringLiteral("UPDATE TBL_PAID_TARIFF SET FOV_PERCENT = 0.125 WHERE Region = 'TESTREG'"));
        // 0.125% of 100 makes 50.125, a tie that goes down to 50.12. With a value of 300 the sum
        // is 50.375, which goes up to 50.38.
        QCOMPARE(paid(cut.addDays(1), QStringLiteral("MO"), QString(), QString(), 100), 50.12);
        QCOMPARE(paid(cut.addDays(1), QStringLiteral("MO"), QString(), QString(), 300), 50.38);
    }

    // A counter prices booking after booking on one connection; every change to the tariff
    // rows is in force at its next booking, whoever made it (this connection, another PC's
    // or a tool's, inside a transaction rolled back or not), and so is a row whose
    // EffectDate the booking time passes.
    void paidTariffChanges_data() { testsupport::addEngineColumn(); }
    void paidTariffChanges()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        // The second connection has its own name but opens the same month database, so it can play
        // the other PC.
        QSqlDatabase other = db::open(QStringLiteral("otherPc"), server.dbServer(), db::monthDatabaseName(testsupport::today()));
        // This day is after the cut-over, so the rate-typed function is used. The rows carry 0
        // percent, which makes each price equal to the DocAmount in force.
        const QDateTime day(QDate(2025, 3, 10), QTime(9, 0));
        addTariff(cn, QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("NORMAL"), day.addDays(-30), 50, 0);
        auto paid = [&](const QDateTime &when) {
            return GetPaidPartyAmount(cn, when, QStringLiteral("MO"), QStringLiteral("TESTREG"), 0.4, QString(), QString(),
                                      QString(), 0);
        };
        QCOMPARE(paid(day), 50.0);
        // Asking again before a change gives a remembered answer its chance to be used. The steps
        // below would then fail if it outlived a change of the rows.
        QCOMPARE(paid(day), 50.0);
        // The branch's own row from the afternoon: in force from its time on, not before.
        addTariff(other, QStringLiteral("MO"), QStringLiteral("ALL"), QStringLiteral("NORMAL"), day.addSecs(4 * 3600), 45, 0);
        // The new row starts at 13:00. One second earlier the general row still gives 50, and at
        // 13:00 exactly the branch's row gives 45.
        QCOMPARE(paid(day.addSecs(4 * 3600 - 1)), 50.0);
        QCOMPARE(paid(day.addSecs(4 * 3600)), 45.0);
        QCOMPARE(paid(day.addSecs(5 * 3600)), 45.0);
        QCOMPARE(paid(day), 50.0);  // an earlier booking date again
        db::exec(other, QStringLiteral("UPDATE TBL_PAID_TARIFF SET DocAmount = 47 WHERE Region = 'TESTREG' AND BranchCode = 'MO'"));
        QCOMPARE(paid(day.addSecs(5 * 3600)), 47.0);
        db::exec(other, QStringLiteral("DELETE FROM TBL_PAID_TARIFF WHERE Region = 'TESTREG' AND BranchCode = 'MO'"));
        QCOMPARE(paid(day.addSecs(5 * 3600)), 50.0);
        {
            // The transaction is not committed, so leaving the block rolls the update back. The
            // price of 60 must not survive it.
            db::Transaction tx(cn);
            db::exec(cn, QStringLiteral("UPDATE TBL_PAID_TARIFF SET DocAmount = 60 WHERE Region = 'TESTREG'"));
            QCOMPARE(paid(day), 60.0);  // the transaction's own change
        }  // rolled back
        QCOMPARE(paid(day), 50.0);
        {
            // A save's checks read in one read transaction: what they price stays as its
            // snapshot saw it, and another PC's change then is in force once it ends.
            db::Transaction reads(cn, db::Transaction::Kind::Reads);
            // This price is read before the other connection writes, so the snapshot is older than
            // the change to 58. The same booking must still cost 50 after that write.
            QCOMPARE(paid(day.addSecs(60)), 50.0);
            db::exec(other, QStringLiteral("UPDATE TBL_PAID_TARIFF SET DocAmount = 58 WHERE Region = 'TESTREG'"));
            QCOMPARE(paid(day.addSecs(60)), 50.0);
            reads.commit();
        }
        QCOMPARE(paid(day.addSecs(60)), 58.0);
        // The earlier booking time was also priced at 50 before the change, so both times are
        // asked again.
        QCOMPARE(paid(day), 58.0);
        db::exec(other, QStringLiteral("UPDATE TBL_PAID_TARIFF SET DocAmount = 55 WHERE Region = 'TESTREG'"));
        QCOMPARE(paid(day), 55.0);
        db::exec(cn, QStringLiteral("DELETE FROM TBL_PAID_TARIFF WHERE Region = 'TESTREG'"));
        QCOMPARE(paid(day), 0.0);
        db::close(QStringLiteral("otherPc"));
    }

    // GTA weight: defaults without rows, the latest row otherwise.
    void gtaWeight_data() { testsupport::addEngineColumn(); }
    void gtaWeight()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        // The demo rows must go first, or the built-in defaults would not be reached.
        db::exec(cn, QStringLiteral("DELETE FROM TBL_GTA_WEIGHT"));
        QCOMPARE(GetGtaWeight(cn, QStringLiteral("Paid")), 0.051);
        QCOMPARE(GetGtaWeight(cn, QStringLiteral("Acct. Party")), 0.501);
        // Any text other than exactly "Paid" gets the second default, even when it differs only in
        // case.
        QCOMPARE(GetGtaWeight(cn, QStringLiteral("paid")), 0.501);  // exact text only
        db::exec(cn, QStringLiteral("INSERT INTO TBL_GTA_WEIGHT (TRANMODE, GTA_DATE, WEIGHT) VALUES (?, ?, ?), (?, ?, ?)"),
                 {QStringLiteral("Paid"), QDateTime(QDate(2023, 1, 1), QTime(0, 0)), 0.1,
                  QStringLiteral("Paid"), QDateTime(QDate(2099, 1, 1), QTime(0, 0)), 0.2});
        // The row dated 2099 wins although its date has not come: the latest date counts and is
        // not compared with today.
        QCOMPARE(GetGtaWeight(cn, QStringLiteral("Paid")), 0.2);
    }

    // Party amounts and party slabs with the document weight of their rate rows.
    void partyAmounts_data() { testsupport::addEngineColumn(); }
    void partyAmounts()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        const QDateTime now = QDateTime::currentDateTime();
        using Fn = PartyAmount (*)(QSqlDatabase, const QString &, const QString &, double, const QDateTime &);
        // GetPartyAmount takes two more arguments than the other two functions. The lambda fills
        // them with empty values and, having no captures, converts to the common pointer type Fn.
        const Fn account = [](QSqlDatabase c, const QString &p, const QString &r, double w, const QDateTime &d) {
            return GetPartyAmount(c, p, r, w, d, {}, {});
        };
        // A docWeight below 0 means that the case does not check the document weight.
        struct Case {
            const char *name;
            Fn fn;
            const char *party, *region;
            double weight, amount, docWeight;
        };
        // In the first case the first 0.5 kg costs 30 and the other 1.5 kg make 3 steps of 15, so
        // 2 kg cost 75. A party not in force and a missing rate row both give 0 for the amount and
        // the document weight.
        const Case cases[] = {
            {"account, method 2: 30 + 3 steps of 15", account, "MO001", "KERALA", 2.0, 75.0, 0.5},
            {"account not in force", account, "MO004", "KERALA", 2.0, 0.0, 0.0},
            {"account without a rate row", account, "MO001", "WEST", 2.0, 0.0, 0.0},
            {"paid party, method 3: 12 x 20", GetPaidPartySlabAmount, "PC001", "KERALA", 12, 240.0, -1},
            {"bulk party", GetBulkPartySlabAmount, "BK001", "KERALA", 2, 36.0, -1},
            {"bulk party without a rate row", GetBulkPartySlabAmount, "BK001", "SOUTH", 2, 0.0, 0.0},
        };
        Mismatches m;
        for (const Case &c : cases) {
            const PartyAmount a = c.fn(cn, QLatin1String(c.party), QLatin1String(c.region), c.weight, now);
            m.check(c.name, a.amount, c.amount);
            if (c.docWeight >= 0) m.check(c.name, a.docWeight, c.docWeight);
        }
        QVERIFY2(m.ok(), m.text());
    }

    // ODA: only "Paid" and "Acct. Party" ask the server; max(50, 10 per started kg).
    void odaCharges_data() { testsupport::addEngineColumn(); }
    void odaCharges()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        const QDateTime now = QDateTime::currentDateTime();
        struct Case {
            const char *name;
            double weight;
            const char *mode, *party, *pincode, *docType;
            double charge;
        };
        // 2.3 kg count as 3 started kg, which makes 30 and is raised to the minimum of 50. 7.2 kg
        // count as 8 and cost 80, above the minimum.
        const Case cases[] = {
            {"paid, hill pincode trimmed", 2.3, "Paid", "", " 685612 ", "Doc", 50.0},
            {"account party, 8 started kg", 7.2, "Acct. Party", "MO001", "685612", "Non", 80.0},
            {"to pay is never asked", 7.2, "To Pay", "", "685612", "", 0.0},
            {"mode text is exact", 7.2, "paid", "", "685612", "", 0.0},
            {"pincode without ODA", 7.2, "Paid", "", "682016", "", 0.0},
        };
        Mismatches m;
        for (const Case &c : cases)
            m.check(c.name,
                    GetOdaCharge(cn, now, QStringLiteral("KERALA"), c.weight, QLatin1String(c.mode), QLatin1String(c.party),
                                 QLatin1String(c.pincode), QLatin1String(c.docType)),
                    c.charge);
        // The correction screens ask the server for every mode.
        m.check("correction screens, to pay",
                GetOdaChargeAmount(cn, {}, QStringLiteral("KERALA"), 7.2, now, QStringLiteral("To Pay"), QStringLiteral("685612"), {}),
                80.0);
        QVERIFY2(m.ok(), m.text());
    }

    // The rate type rule: the highest MIN_VALUE not above the value, over the document
    // type's rows (matched without regard to case) and 'ALL''s; at the same MIN_VALUE the
    // document type's row; no row at all: NORMAL.
    void rateTypeRule_data() { testsupport::addEngineColumn(); }
    void rateTypeRule()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        // The rule table is emptied so that the rows below alone decide the result.
        db::exec(cn, QStringLiteral("DELETE FROM TBL_RATE_TYPE_RULE"));
        // The rows for ALL and Doc meet at 10000 to test the tie. Box has a row below 0, so a
        // value of -1 can match the type's row while no row of ALL qualifies.
        const struct {
            const char *doc;
            double minValue;
            const char *rateType;
        } rules[] = {{"ALL", 0, "BASE"},         {"ALL", 10000, "SPECIAL"}, {"ALL", 15000, "ALLTOP"},
                     {"Doc", 5000, "DOCHIGH"},   {"Doc", 10000, "DOCTIE"},  {"Box", -100, "BOXLOW"}};
        for (const auto &r : rules)
            db::exec(cn, QStringLiteral("INSERT INTO TBL_RATE_TYPE_RULE (DocumentType, MIN_VALUE, RATE_TYPE) VALUES (?, ?, ?)"),
                     {QLatin1String(r.doc), r.minValue, QLatin1String(r.rateType)});
        // For Doc at 20000 the candidates are 5000 and 10000 of its own and 0, 10000 and 15000 of
        // ALL. The highest, 15000, wins although it is not the document type's own row.
        const struct {
            const char *name, *doc;
            double value;
            const char *want;
        } cases[] = {
            {"below the type's rows: ALL's", "Doc", 4000, "BASE"},
            {"the type's above ALL's", "Doc", 6000, "DOCHIGH"},
            {"the type in other case", " doc ", 6000, "DOCHIGH"},
            {"same MIN_VALUE: the type's", "Doc", 12000, "DOCTIE"},
            {"ALL's above the type's", "Doc", 20000, "ALLTOP"},
            {"a type without rows", "Parcel", 12000, "SPECIAL"},
            {"the type ALL itself", "ALL", 12000, "SPECIAL"},
            {"below every row", "Doc", -1, "NORMAL"},
            {"the type's alone, none of ALL's", "Box", -1, "BOXLOW"},
            {"ALL's above a low row of the type", "Box", 100, "BASE"},
        };
        Mismatches m;
        // The expected text is made a QString so that both sides have the type that the template
        // check needs.
        for (const auto &c : cases)
            m.check(c.name, db::proc::UDF_GET_RATE_TYPE(cn, QLatin1String(c.doc), c.value), QString::fromLatin1(c.want));
        QVERIFY2(m.ok(), m.text());
    }

    // Premium service, rate type, packing and tax rates of a period.
    void serverRates_data() { testsupport::addEngineColumn(); }
    void serverRates()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        const QDateTime now = QDateTime::currentDateTime();
        Mismatches m;
        m.check("premium: 90 + 2 x 45 + 1% of 1000", GetOrvAmount(cn, QStringLiteral("KERALA"), 1.2, 3000), 190.0);
        m.check("premium without a row", GetOrvAmount(cn, QStringLiteral("WEST"), 1.2, 0), 0.0);
        m.check("rate type Non", db::proc::UDF_GET_RATE_TYPE(cn, QStringLiteral("Non"), 15000), QStringLiteral("SPECIAL"));
        m.check("rate type Doc", db::proc::UDF_GET_RATE_TYPE(cn, QStringLiteral("Doc"), 15000), QStringLiteral("NORMAL"));
        m.check("packing", db::proc::UDF_GET_PACKING_RATE(cn, testsupport::today(), QStringLiteral("NORMAL")).toDouble(), 35.0);
        m.check("no packing row is Null",
                db::proc::UDF_GET_PACKING_RATE(cn, testsupport::today(), QStringLiteral("NONE")).isNull(), true);
        struct TaxCase {
            const char *name;
            QDateTime first, last;
            const char *status;
            double rate, other;
        };
        // A QDateTime made from a valid date and an empty QTime starts at midnight. The GST case
        // expects 18, the IGST rate alone, and not the sum with CGST and SGST.
        const TaxCase taxes[] = {
            {"GST: the IGST alone", now.addDays(-3), now, "GST", 18.0, 0.0},
            {"service tax and its other rate", QDateTime(QDate(2016, 7, 1), QTime()), QDateTime(QDate(2016, 7, 31), QTime()),
             "", 14.0, 1.0},
            {"before any row", QDateTime(QDate(2010, 1, 1), QTime()), QDateTime(QDate(2010, 1, 31), QTime()), "", 0.0, 0.0},
        };
        for (const TaxCase &t : taxes) {
            const TaxRates r = GetTaxRates(cn, t.first, t.last, QLatin1String(t.status));
            m.check(t.name, r.rate, t.rate);
            m.check(t.name, r.otherRate, t.other);
        }
        m.check("discount party", PartyHasDiscount(cn, QStringLiteral(" MO001")), true);
        m.check("no discount", PartyHasDiscount(cn, QStringLiteral("MO002")), false);
        QVERIFY2(m.ok(), m.text());
    }

    // Lookups: trimmed keys for names and POD tests, exact codes for customer numbers.
    void masterLookups_data() { testsupport::addEngineColumn(); }
    void masterLookups()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        Mismatches m;
        m.check("party by name", GetPartyCodeByName(cn, QStringLiteral(" MALABAR SPICES EXPORTS ")), QStringLiteral("MO001"));
        // A party that is not in force cannot be found by name, and the result is an empty string.
        m.check("party not in force by name", GetPartyCodeByName(cn, QStringLiteral("KAIRALI HANDLOOMS")), QString());
        m.check("POD party", IsPodParty(cn, QStringLiteral(" MO001")), 1);
        m.check("POD but not in force", IsPodParty(cn, QStringLiteral("MO004")), 0);
        // The customer number is found for MO004 even though the line above treats that party as
        // not in force. This lookup does not depend on the party's status.
        m.check("customer id", GetCustomerId(cn, QStringLiteral("MO004")), qint64(310004));
        // The leading space is not trimmed here, unlike in the name and POD lookups, so the code
        // does not match and 0 comes back.
        m.check("customer id by exact code", GetCustomerId(cn, QStringLiteral(" MO001")), qint64(0));
        m.check("no customer id yet", GetCustomerId(cn, QStringLiteral("MO003")), qint64(0));
        m.check("sort code", GetPincodeSortCode(cn, 10012), QStringLiteral("COK02"));
        m.check("no sort code", GetPincodeSortCode(cn, 1), QString());
        // The sector is reached in two steps: the sort code gives the sector code, and that gives
        // the short name.
        m.check("sector", GetSectorShortName(cn, GetSectorCode(cn, QStringLiteral("COK01"))), QStringLiteral("KLC"));
        m.check("cash party GST", GetCashPartyGstNo(cn, QStringLiteral("PC001")), QStringLiteral("32AAKCS4521M1Z8"));
        QVERIFY2(m.ok(), m.text());
    }

    // GST numbers checked offline: format, state code and check character.
    void gstNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("verdict");
        // The invalid numbers below, apart from the empty one, are this number with one part
        // changed. Each verdict therefore shows which check stopped it.
        QTest::newRow("valid") << "27AAPFU0939F1ZV" << "VALID GST";
        QTest::newRow("valid, lower case") << " 29aadcb2230m1zp " << "VALID GST";
        QTest::newRow("check character") << "27AAPFU0939F1ZA" << "Invalid GST Number Check Character";
        QTest::newRow("short") << "27AAPFU0939F1Z" << "GST Number Should be 15 Characters";
        QTest::newRow("format") << "27AAPF10939F1ZV" << "Invalid GST Number Format";
        QTest::newRow("no Z") << "27AAPFU0939F1YV" << "Invalid GST Number Format";
        // Changing the state digits also upsets the check character, so this verdict requires the
        // state to be checked first.
        QTest::newRow("state") << "40AAPFU0939F1ZV" << "Invalid State Code in GST Number";
        QTest::newRow("empty") << "" << "Enter GST Number";
    }
    void gstNumbers()
    {
        QFETCH(QString, number);
        QFETCH(QString, verdict);
        // The connection is a default-made, invalid one, so a query would fail. The verdict has to
        // come from the number alone.
        QCOMPARE(db::proc::SP_GST_ID_Validation(QSqlDatabase(), number), verdict);
        const auto api = db::proc::GST_ID_VALIDATION_API(QSqlDatabase(), number, QStringLiteral("CLERK"));
        QVERIFY(api.has_value());
        // The flag is the text TRUE or FALSE, not a bool, and Message repeats the verdict
        // unchanged.
        QCOMPARE(api->GST_FLAG, verdict == QLatin1String("VALID GST") ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        QCOMPARE(api->Message, verdict);
    }

    // The GST split: IGST for a customer of another state, CGST + SGST otherwise; GTA rates.
    void gstSplit_data() { testsupport::addEngineColumn(); }
    void gstSplit()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        const QDate today = testsupport::today();
        auto s = db::proc::fn_GET_PAID_GST_RATE(cn, today, 100.5, QString());
        QCOMPARE(s.IGST_STATUS, 0);
        // The amount includes the tax: 100.50 x 9 / 118 = 7.665 (to 7.67), so the taxable
        // value is 100.50 - 15.34 = 85.16.
        QCOMPARE(s.CGST_AMT, 7.67);
        QCOMPARE(s.SGST_AMT, 7.67);
        s = db::proc::fn_GET_PAID_GST_RATE(cn, today, 40, QString());
        // Each half is 40 x 9 / 118 = 3.0508, rounded to 3.05. The taxable value is what remains
        // after taking off the rounded halves, so the three parts add up to 40.00 exactly.
        QCOMPARE(40.0 - s.CGST_AMT - s.SGST_AMT, 33.90);  // the cash bill's 40.00 = 33.90 + 3.05 + 3.05
        QCOMPARE(s.CGST_AMT, 3.05);
        // The first two digits of a GST number are its state code. 29 is another state, so the
        // whole 18 percent becomes IGST and the other two parts are 0.
        s = db::proc::fn_GET_PAID_GST_RATE(cn, today, 200, QStringLiteral("29AADCB2230M1ZP"));
        QCOMPARE(s.IGST_STATUS, 1);
        QCOMPARE(s.IGST_AMT, 30.51);  // 200 x 18 / 118
        QCOMPARE(s.CGST_AMT, 0.0);
        s = db::proc::fn_GET_PAID_GST_RATE(cn, today, 200, QStringLiteral("32AAKCS4521M1Z8"));  // same state
        QCOMPARE(s.IGST_STATUS, 0);
        // The prefix is again 29, but the check character is wrong. A number that fails validation
        // does not switch the split to IGST.
        s = db::proc::fn_GET_PAID_GST_RATE(cn, today, 200, QStringLiteral("29AADCB2230M1ZA"));  // bad number
        QCOMPARE(s.IGST_STATUS, 0);
        // The GTA rate is 2.5 + 2.5, so the tax is taken out of the total with 105 as divisor
        // instead of 118.
        s = db::proc::fn_GET_PAID_GTA_RATE(cn, today, 200, QString());
        QCOMPARE(s.CGST_RATE, 2.5);
        QCOMPARE(s.CGST_AMT, 4.76);  // 200 x 2.5 / 105
        s = db::proc::fn_GET_PAID_GST_RATE(cn, QDate(2017, 6, 30), 200, QString());
        QCOMPARE(s.CGST_AMT + s.SGST_AMT + s.IGST_AMT, 0.0);  // before GST
    }

    // The rates in force on a booking day: the row of the latest EffectDate up to the
    // day's end, for the GST and the GTA rates alike.
    void gstRatesInForce_data() { testsupport::addEngineColumn(); }
    void gstRatesInForce()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        const QDate first(2020, 4, 1), second(2023, 10, 1), third(2099, 1, 1);
        // The two tables share the columns used here, so one loop gives both the same rates and
        // each case can expect one value for both functions.
        for (const QString table : {QStringLiteral("GST_MASTER"), QStringLiteral("TBL_GTA_RATE")}) {
            db::exec(cn, QStringLiteral("DELETE FROM ") + table);
            // The second rate from noon of its day: in force for the whole of that day.
            const struct {
                QDateTime from;
                double cgst;
            } rows[] = {{QDateTime(second, QTime(12, 0)), 6}, {QDateTime(first, QTime(0, 0)), 5}, {QDateTime(third, QTime(0, 0)), 9}};
            for (const auto &r : rows)
                db::exec(cn, QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (EffectDate, IGST, CGST, SGST) VALUES (?, ?, ?, ?)"),
                         {r.from, 2 * r.cgst, r.cgst, r.cgst});
        }
        // The second row starts at noon but counts for its whole day, so that day already expects
        // 6. The day before the first row has no rate and gives 0.
        const struct {
            const char *name;
            QDate day;
            double cgst;
        } cases[] = {
            {"before the first", first.addDays(-1), 0},   {"the first's day", first, 5},
            {"between", second.addDays(-1), 5},           {"the second's day", second, 6},
            {"before a later one", third.addDays(-1), 6}, {"the last", third.addDays(30), 9},
        };
        Mismatches m;
        for (const auto &c : cases) {
            m.check(c.name, db::proc::fn_GET_PAID_GST_RATE(cn, c.day, 100, QString()).CGST_RATE, c.cgst);
            m.check(c.name, db::proc::fn_GET_PAID_GTA_RATE(cn, c.day, 100, QString()).CGST_RATE, c.cgst);
        }
        QVERIFY2(m.ok(), m.text());
    }
};

// The class is declared in a .cpp file, so the generated .moc file must be included after it.
// Without it the meta-object code of the Q_OBJECT class is missing and the test does not link.
TAMSELL_TEST(TstTariffs)
#include "tst_tariffs.moc"
