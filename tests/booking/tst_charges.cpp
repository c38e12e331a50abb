/*
 * Checks how a booking's typed texts, weights, tariffs and taxes become the amounts that are
 * stored. The first half calls plain functions with tables of inputs and needs no database. The
 * second half opens the current month's demo database on each engine and runs the entry, save,
 * remote area and tax rules over it. Most expected amounts there are first read through the
 * underlying tariff functions on the same connection and then compared with what the rule returns,
 * so they follow the demo rates. Some tests change rows or reuse one input from check to check,
 * which makes the order of their steps matter.
 */
#include "booking/save/charges.h"
#include "booking/save/lookups.h"
#include "booking/save/tariffs.h"
#include "data/procedures/tariffrules.h"
#include "data/database.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>
#include <bit>

using namespace booking;
using namespace booking::charges;

namespace {

// The database is named after today's month, so the bookings and tariff calls below use today's
// date as well.
QSqlDatabase openMonth(const testsupport::TestServer &server)
{
    return db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(QDate::currentDate()));
}

// Gives a complete parcel booking for one region and postal code; a test changes just the fields
// it is about. An empty party suits the modes that need none.
TariffInputs inputs(const QString &mode, const QString &type, const QString &party = {})
{
    TariffInputs in;
    in.mode = mode;
    in.bookingType = type;
    in.documentType = QStringLiteral("Non");
    in.partyCode = party;
    in.region = QStringLiteral("KERALA");
    in.postalCode = QStringLiteral("682016");
    in.rateType = QStringLiteral("NORMAL");
    in.bookingDate = QDateTime::currentDateTime();
    in.workBranchCode = QStringLiteral("MO");
    return in;
}

}  // namespace

// The database tests load the demo data themselves, so none of them depends on rows that another
// one changed.
class TstCharges : public QObject {
    Q_OBJECT
private slots:
    // Sets two readings of the same text side by side: "1+2" is 1 as a field value, because the
    // plus sign ends the number, but 3 as a piece count, because the parts are added. plainNumber
    // writes no needless decimals, so 120.0 becomes "120".
    void textValues()
    {
        QCOMPARE(fieldValue(QStringLiteral(" 1.5kg")), 1.5);
        QCOMPARE(fieldValue(QStringLiteral("1+2")), 1.0);
        QCOMPARE(fieldValue(QStringLiteral("abc")), 0.0);
        QCOMPARE(fieldValue(QStringLiteral(".75")), 0.75);
        QCOMPARE(pieceCount(QStringLiteral("1+2")), 3.0);
        QCOMPARE(pieceCount(QStringLiteral(" 1 + 4 ")), 5.0);
        QCOMPARE(pieceCount(QStringLiteral("3")), 3.0);
        QCOMPARE(plainNumber(85.5), QStringLiteral("85.5"));
        QCOMPARE(plainNumber(120.0), QStringLiteral("120"));
    }

    // The number a field's text begins with: blanks before it, a sign, one point at most;
    // anything else ends it, and a text that does not begin with one is 0.
    void fieldValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // Each of these control characters counts as a blank in front of the number, not just the
        // ordinary space.
        QTest::newRow("blanks") << QStringLiteral("\t\n\v\f\r 7") << 7.0;
        QTest::newRow("signs") << QStringLiteral("+3") << 3.0;
        QTest::newRow("negative") << QStringLiteral("-2.5x") << -2.5;
        QTest::newRow("trailing point") << QStringLiteral("12.") << 12.0;
        QTest::newRow("signed point") << QStringLiteral("+.5") << 0.5;
        QTest::newRow("second point") << QStringLiteral("1.2.3") << 1.2;
        // Exponents are not read: the letter ends the number, so "1e5" is 1 and not 100000. In the
        // same way "0x10" in the next row stops after its first 0.
        QTest::newRow("exponent") << QStringLiteral("1e5") << 1.0;
        QTest::newRow("hex") << QStringLiteral("0x10") << 0.0;
        // Blanks may stand before the sign but not after it. Here the blank follows the sign
        // before any digit was found, which leaves 0.
        QTest::newRow("sign alone") << QStringLiteral("+ 4") << 0.0;
        QTest::newRow("point alone") << QStringLiteral(". 5") << 0.0;
        QTest::newRow("sign and point") << QStringLiteral("-.") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        // A no-break space is not one of the accepted blanks, so the text does not begin with a
        // number although a 5 follows.
        QTest::newRow("no-break space") << QStringLiteral("\u00a05") << 0.0;
        // A digit from another script does not count as a digit, so this too reads as 0.
        QTest::newRow("other digits") << QStringLiteral("\u0663") << 0.0;
        QTest::newRow("long") << QStringLiteral("  0012345678901234567890.50") << 12345678901234567890.5;
    }
    void fieldValues()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QCOMPARE compares doubles with a small relative tolerance and treats 0 and -0 as equal.
        // The exact bits are the matter of the next test.
        QCOMPARE(fieldValue(text), value);
    }

    // A number's text is read to the very double its full reading gives (the amounts and
    // weights are stored as read), the sign of a zero too.
    void fieldValueExact()
    {
        // The list mixes fractions with no exact binary form, zeros with a sign, and numbers with
        // more digits than a double holds. 9007199254740993 is 2^53 + 1, which no double can
        // represent, so it has to round just as the full reading does.
        for (const char *t : {"2.675", "0.1", "1.200", "-33.90", "0.000000000000001", "123456789012345", "12345678901234.5",
                              "1234567890123456", "99999999999999999999.99", "9007199254740993", "-0", "-0.000", "000.0300"}) {
            const QString text = QLatin1String(t);
            // Comparing the bits tells -0 from 0, which == would not, and allows no difference in
            // the last place.
            QVERIFY2(std::bit_cast<quint64>(fieldValue(text)) == std::bit_cast<quint64>(text.toDouble()), t);
        }
    }

    // Enter in the amount field: a number or nothing, zero outside I.O.C., the paid minimum
    // rate (by the setting, or always for "Orvane"), the field's text and the total.
    void amountEnter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("minCheck");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("total");
        using V = AmountEnter::Verdict;
        // Stricter than fieldValue, which would read 12 here: an amount with a stray letter is
        // ignored as a whole, and no message is given.
        QTest::newRow("not a number") << "12a" << "Paid" << "Normal" << true << int(V::Ignored) << "" << "" << 0.0;
        QTest::newRow("empty") << " " << "Paid" << "Normal" << true << int(V::Ignored) << "" << "" << 0.0;
        QTest::newRow("zero paid") << "0" << "Paid" << "Normal" << false << int(V::Zero) << ""
                                   << "Amount Should be greator than Zero" << 0.0;
        // I.O.C. takes a zero that Paid refuses. The field shows ".00" without a leading zero, and
        // the total is 0 + 5.
        QTest::newRow("zero I.O.C.") << "0" << "I.O.C." << "Normal" << false << int(V::Accepted) << ".00" << "" << 5.0;
        // 100 is under the minimum of 120, so the field gets the minimum instead and the total
        // stays 0 until an amount is accepted.
        QTest::newRow("below minimum, setting on") << "100" << "Paid" << "Normal" << true << int(V::BelowMinimum) << "120"
                                                   << "This Consignment Minimum Rate is :120" << 0.0;
        // The same amount passes once the setting is off: 100 + 5 gives 105.
        QTest::newRow("below minimum, setting off") << "100" << "Paid" << "Normal" << false << int(V::Accepted) << "100.00" << ""
                                                    << 105.0;
        QTest::newRow("premium below minimum") << "100" << "Paid" << "Orvane" << false << int(V::BelowMinimum) << "120"
                                               << "This Orv Consignment Minimum Rate is :120" << 0.0;
        // The minimum applies to Paid: here 0.5 lies far below 120 with the setting on and is
        // still accepted, for a total of 5.5.
        QTest::newRow("account below minimum") << "0.5" << "Acct. Party" << "Normal" << true << int(V::Accepted) << ".50" << ""
                                               << 5.5;
        // The amount is rounded before the total is made, so the result is 120.46 + 5 = 125.46 and
        // not 125.456.
        QTest::newRow("rounded to the paisa") << "120.456" << "Paid" << "Normal" << true << int(V::Accepted) << "120.46" << ""
                                              << 125.46;
    }
    void amountEnter()
    {
        QFETCH(QString, text);
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(bool, minCheck);
        // 120 is the minimum rate for every row, and the text "5" is the further charge that an
        // accepted amount is added to.
        const AmountEnter a = charges::amountEnter(text, mode, type, 120, minCheck, QStringLiteral("5"));
        QTEST(int(a.verdict), "verdict");
        QTEST(a.text, "shown");
        QTEST(a.message, "message");
        QTEST(a.total, "total");
    }

    void volumetric_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<double>>("box");  // length, width, height
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("volumetric");
        QTest::addColumn<double>("total");
        const QList<double> box{50, 40, 30};
        // 50 x 40 x 30 is 60000; divided by 5000 that makes 12 a piece and 24 for two. The larger
        // of 24 and the actual 10 becomes the total.
        QTest::newRow("5000, 2 pieces") << "FORMULA 5000" << box << "2" << 10.0 << 24.0 << 24.0;
        QTest::newRow("5000, 1+1 counts two") << "FORMULA 5000" << box << "1+1" << 10.0 << 24.0 << 24.0;
        QTest::newRow("5000, 1+2 counts three") << "FORMULA 5000" << box << "1+2" << 10.0 << 36.0 << 36.0;
        // The larger divisor gives 60000 / 6000 = 10 a piece, so 20 for two.
        QTest::newRow("6000") << "FORMULA 6000" << box << "2" << 10.0 << 20.0 << 20.0;
        QTest::newRow("6000, heavier actual") << "FORMULA 6000" << box << "2" << 25.0 << 20.0 << 25.0;
        QTest::newRow("6000, equal weights") << "FORMULA 6000" << box << "1" << 10.0 << 10.0 << 10.0;
        // Custom divides by 5000 as well, giving 24, but takes the mean of both weights as the
        // total: (10 + 24) / 2 = 17.
        QTest::newRow("custom, the mean") << "CUSTOM" << box << "2" << 10.0 << 24.0 << 17.0;
        QTest::newRow("custom, actual equal") << "CUSTOM" << box << "2" << 24.0 << 24.0 << 24.0;
        // Without a setting the custom rule applies: 12 for the one piece, and (10 + 12) / 2 = 11.
        // The next two rows land there too, because the setting has to match exactly in case and
        // blanks.
        QTest::newRow("no setting row") << "" << box << "1" << 10.0 << 12.0 << 11.0;
        QTest::newRow("other case is custom") << "formula 5000" << box << "1" << 10.0 << 12.0 << 11.0;
        QTest::newRow("blanks around are custom") << " FORMULA 6000" << box << "1" << 10.0 << 12.0 << 11.0;
        // 343 / 5000 is 0.0686, rounded to 0.069 for one box and only then multiplied by 3, which
        // makes 0.207. Rounding after the multiplication would give 0.206.
        QTest::newRow("one box rounded first") << "FORMULA 5000" << QList<double>{7, 7, 7} << "3" << 0.1 << 0.207 << 0.207;
    }
    void volumetric()
    {
        QFETCH(QString, setting);
        QFETCH(QList<double>, box);
        QFETCH(QString, pieces);
        QFETCH(double, actual);
        QFETCH(double, volumetric);
        QFETCH(double, total);
        const VolumetricWeights w = volumetricWeights(setting, box.at(0), box.at(1), box.at(2), pieces, actual);
        QCOMPARE(w.volumetric, volumetric);
        QCOMPARE(w.total, total);
    }

    void weightsPackingCod()
    {
        // Paid bookings weigh at least 1, so 0.25 is raised while 1.2 stays. An account party
        // keeps its 0.25.
        QCOMPARE(bookingWeight(kPaid, 0.25), 1.0);
        QCOMPARE(bookingWeight(kPaid, 1.0), 1.0);
        QCOMPARE(bookingWeight(kPaid, 1.2), 1.2);
        QCOMPARE(bookingWeight(kAcctParty, 0.25), 0.25);
        // Automatic needs both the "Non" document type, with blanks around it ignored, and the
        // flag set; if either is missing the type is Manual.
        QCOMPARE(weightType(QStringLiteral("Doc"), true), QStringLiteral("Manual"));
        QCOMPARE(weightType(QStringLiteral("Non"), false), QStringLiteral("Manual"));
        QCOMPARE(weightType(QStringLiteral(" Non "), true), QStringLiteral("Automatic"));

        // With packing set to "No" the typed 50 is dropped: the charge is 0 and the type "-".
        QCOMPARE(savePacking(QStringLiteral("No"), QStringLiteral("50"), 30).charge, 0.0);
        QCOMPARE(savePacking(QStringLiteral("No"), QStringLiteral("50"), 30).type, QStringLiteral("-"));
        QCOMPARE(savePacking(QStringLiteral("Yes"), QStringLiteral(" "), 30).refusal->text, QStringLiteral("Enter Packing Amount"));
        QCOMPARE(savePacking(QStringLiteral("Yes"), QStringLiteral("29.99"), 30).refusal->text,
                 QStringLiteral("Packing Charges is Less than Minimum Amount. Enter Correct Amount"));
        // The minimum itself is enough: 30 passes against 30, where 29.99 was refused.
        const Packing p = savePacking(QStringLiteral("Yes"), QStringLiteral("30"), 30);
        QVERIFY(!p.refusal);
        QCOMPARE(p.type, QStringLiteral("NORMAL"));
        QCOMPARE(p.charge, 30.0);

        // Without a rate for the party the given charge of 40 is used. A party rate marked Fixed
        // keeps that 40 too and does not use its own 2; Percent replaces it with a share of the
        // value, 2 percent of 500 being 10.
        QCOMPARE(codCharge(40, std::nullopt, 500).chargeType, QStringLiteral("Fixed"));
        QCOMPARE(codCharge(40, std::nullopt, 500).charge, 40.0);
        QCOMPARE(codCharge(40, CodPartyRate{QStringLiteral("Fixed"), 2}, 500).charge, 40.0);
        QCOMPARE(codCharge(40, CodPartyRate{QStringLiteral("Percent"), 2}, 500).charge, 10.0);
        QCOMPARE(codCharge(40, CodPartyRate{QStringLiteral("Percent"), 1}, 250).charge, 2.0);   // 2.5 to even
        QCOMPARE(codCharge(40, CodPartyRate{QStringLiteral("Percent"), 1}, 350).charge, 4.0);   // 3.5 to even
        QCOMPARE(codCharge(40, CodPartyRate{QStringLiteral("Percent"), 1.1}, 100).charge, 1.0);  // 1.1

        // The weight limit is inclusive, so 0.051 against 0.051 applies and 0.05 does not. A
        // status of 0 rules it out at any weight.
        QVERIFY(gtaApplies(1, 0.051, 0.051));
        QVERIFY(!gtaApplies(1, 0.05, 0.051));
        QVERIFY(!gtaApplies(0, 5, 0.051));
    }

    // Which tariff each mode and type of the entry asks, and whether the amount stays open.
    void entryAmounts_data() { testsupport::addEngineColumn(); }
    void entryAmounts()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        const double w = 2.0;
        const QDateTime day(QDate::currentDate(), QTime(0, 0));
        const double paid = GetPaidPartyAmount(cn, day, QStringLiteral("MO"), QStringLiteral("KERALA"), w,
                                               QStringLiteral("682016"), QStringLiteral("Non"), QStringLiteral("NORMAL"), 0);
        const double party = GetPartyAmount(cn, QStringLiteral("MO001"), QStringLiteral("KERALA"), w, day,
                                            QStringLiteral("682016"), QStringLiteral("Non")).amount;
        const double slab = GetPaidPartySlabAmount(cn, QStringLiteral("PC001"), QStringLiteral("KERALA"), w, day).amount;
        const double bulk = GetBulkPartySlabAmount(cn, QStringLiteral("BK001"), QStringLiteral("KERALA"), w, day).amount;
        const double orv = GetOrvAmount(cn, QStringLiteral("KERALA"), w, 0);
        // Every reference amount has to be above 0, or a rule that found no tariff could pass for
        // one that found the right one.
        QVERIFY(paid > 0 && party > 0 && slab > 0 && bulk > 0 && orv > 0);

        // One expected outcome: the tariff amount, whether the amount field stays open for typing,
        // and whether a minimum is set for later checks.
        struct Case {
            QString mode, type, party;
            double amount;
            bool enabled;
            bool minimum;  // sets the tariff minimum
        };
        // Concession and Orv Economic share the slab tariff. Paid Orvane is the one row that has
        // both a tariff and an open field. The other open rows start at 0 because the amount is
        // typed, whereas I.O.C. is 0 and closed.
        const QList<Case> cases{
            {kAcctParty, QStringLiteral("Normal"), QStringLiteral("MO001"), party, false, false},
            {kAcctParty, QStringLiteral("Orvane"), QStringLiteral("MO001"), 0, true, false},
            {kIoc, QStringLiteral("Normal"), {}, 0, false, false},
            {kPaid, QStringLiteral("Normal"), {}, paid, false, true},
            {kPaid, QStringLiteral("Concession"), QStringLiteral("PC001"), slab, false, true},
            {kPaid, QStringLiteral("Orv Economic"), QStringLiteral("PC001"), slab, false, true},
            {kPaid, QStringLiteral("Bulk Party"), QStringLiteral("BK001"), bulk, false, true},
            {kPaid, QStringLiteral("Orvane"), {}, orv, true, true},
            {kPaid, QStringLiteral("International"), {}, 0, true, false},
        };
        for (const Case &c : cases) {
            const QString what = c.mode + u'/' + c.type;
            const EntryAmount a = entryAmountRule(cn, inputs(c.mode, c.type, c.party), w);
            QVERIFY2(a.setsAmount, qPrintable(what));
            // qFuzzyCompare works relative to the size of its values and is of no use near 0.
            // Adding 1 to both sides lets the rows that expect 0 use the same check.
            QVERIFY2(qFuzzyCompare(1 + a.amount, 1 + c.amount), qPrintable(what));
            QVERIFY2(a.amountEnabled == c.enabled, qPrintable(what));
            QVERIFY2(a.tariffMinimum.has_value() == c.minimum, qPrintable(what));
            // Set for every mode (a typed amount is 0 until the amount field takes it).
            QVERIFY2(qFuzzyCompare(1 + a.bookingAmount, 1 + c.amount), qPrintable(what));
            QVERIFY2(a.showCost == (c.mode == kAcctParty && c.type == u"Normal"), qPrintable(what));
        }
        // A mode that the rule does not handle leaves the amount alone, which setsAmount tells
        // apart from an amount of 0.
        QVERIFY(!entryAmountRule(cn, inputs(QStringLiteral("To Pay"), QStringLiteral("Normal")), w).setsAmount);
        // The same value of 50000 gives the special rate for Paid and the normal one for an
        // account party, so the mode takes part in the choice.
        QCOMPARE(rateTypeFor(cn, kAcctParty, QStringLiteral("Non"), 50000), QStringLiteral("NORMAL"));
        QCOMPARE(rateTypeFor(cn, kPaid, QStringLiteral("Non"), 50000), QStringLiteral("SPECIAL"));
    }

    // The save's amount: minimum rate, slab against typed, party checks, zero, I.O.C.
    void saveAmounts_data() { testsupport::addEngineColumn(); }
    // The steps share one connection and build on each other: the checks that need the parties'
    // original rows come before the statements that change them.
    void saveAmounts()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        const QDateTime day(QDate::currentDate(), QTime(0, 0));
        // Typed and booking amount start out equal, and the charge weight of 2.0 matches the
        // weight used for the reference amounts below. Change both weights together.
        auto in = [&](const QString &mode, const QString &type, const QString &party, double typed, bool check) {
            SaveAmountInputs s;
            s.tariff = inputs(mode, type, party);
            s.chargeWeight = 2.0;
            s.typedAmount = typed;
            s.bookingAmount = typed;
            s.cashMinRateCheck = check;
            return s;
        };
        const double paid = GetPaidPartyAmount(cn, day, QStringLiteral("MO"), QStringLiteral("KERALA"), 2.0,
                                               QStringLiteral("682016"), QStringLiteral("Non"), QStringLiteral("NORMAL"), 0);
        const double slab = GetPaidPartySlabAmount(cn, QStringLiteral("PC001"), QStringLiteral("KERALA"), 2.0, day).amount;

        // Half a unit under the tariff with the check on is refused. The refusal carries all the
        // screen needs: the message, the field to go to, the minimum to put in it and the order to
        // open it.
        SaveAmount r = saveAmount(cn, in(kPaid, QStringLiteral("Normal"), {}, paid - 0.5, true));
        QVERIFY(r.refusal);
        QCOMPARE(r.refusal->text, QStringLiteral("This Consignment Minimum Rate is :") + plainNumber(paid));
        QCOMPARE(r.refusal->focus, QStringLiteral("txtAmount"));
        QCOMPARE(*r.refusal->amountText, plainNumber(paid));
        QVERIFY(r.refusal->enableAmount);
        r = saveAmount(cn, in(kPaid, QStringLiteral("Normal"), {}, paid + 10, true));
        QVERIFY(!r.refusal);
        QCOMPARE(r.bookingAmount, paid + 10);
        QCOMPARE(r.tariffMinimum, paid);
        // With the check off the tariff replaces the typed amount even when that is higher: paid +
        // 10 goes back to paid, and the field's text is rewritten with two decimals.
        r = saveAmount(cn, in(kPaid, QStringLiteral("Normal"), {}, paid + 10, false));
        QCOMPARE(r.bookingAmount, paid);
        QCOMPARE(*r.amountText, QString::number(paid, 'f', 2));

        // A concession party pays the larger of slab and typed amount: slab + 30 is kept, and slab
        // - 5 in the next call is raised to the slab.
        r = saveAmount(cn, in(kPaid, QStringLiteral("Concession"), QStringLiteral("PC001"), slab + 30, true));
        QCOMPARE(r.bookingAmount, slab + 30);
        QCOMPARE(r.customerId, qint64(410001));
        QCOMPARE(r.podParty, 0);
        r = saveAmount(cn, in(kPaid, QStringLiteral("Concession"), QStringLiteral("PC001"), slab - 5, true));
        QCOMPARE(r.bookingAmount, slab);
        // Orv Economic does not keep a higher typed amount as Concession does, so 9999 has to come
        // down.
        r = saveAmount(cn, in(kPaid, QStringLiteral("Orv Economic"), QStringLiteral("PC002"), 9999, true));
        QVERIFY(r.bookingAmount < 9999);
        QCOMPARE(r.podParty, 1);
        r = saveAmount(cn, in(kPaid, QStringLiteral("Bulk Party"), QStringLiteral("BK001"), 0, true));
        QCOMPARE(r.customerId, qint64(510001));
        // The masters are read again at each call: a POD mark taken off and a rate row gone
        // count at once.
        db::exec(cn, QStringLiteral("UPDATE Paid_PartyMaster SET POD_Status = 0 WHERE PartyCode = 'PC002'"));
        QCOMPARE(IsPaidPodParty(cn, QStringLiteral("PC002")), 0);
        db::exec(cn, QStringLiteral("DELETE FROM Paid_PartyRateMaster WHERE PartyCode = 'PC001' AND Region = 'KERALA'"));
        // A missing rate row gives an amount of 0 and not an error.
        QCOMPARE(GetPaidPartySlabAmount(cn, QStringLiteral("PC001"), QStringLiteral("KERALA"), 2.0, day).amount, 0.0);

        // Party without a customer number: refused whatever the amount.
        db::exec(cn, QStringLiteral("UPDATE Paid_PartyMaster SET Customer_Id = NULL WHERE PartyCode = 'PC001'"));
        r = saveAmount(cn, in(kPaid, QStringLiteral("Concession"), QStringLiteral("PC001"), 500, true));
        QCOMPARE(r.refusal->text, QStringLiteral("Customer Id is Empty. Please Enter Customer Id in Concession Party Master"));
        QCOMPARE(r.refusal->focus, QStringLiteral("txtPartyCode"));
        r = saveAmount(cn, in(kAcctParty, QStringLiteral("Normal"), QStringLiteral("MO003"), 0, true));
        QCOMPARE(r.refusal->text, QStringLiteral("Customer Id is Empty. Please Enter Customer Id in Party Master"));
        // Nothing is typed here: the account party's amount comes from its tariff, so the zero
        // does not lead to a refusal.
        r = saveAmount(cn, in(kAcctParty, QStringLiteral("Normal"), QStringLiteral("MO001"), 0, true));
        QVERIFY(!r.refusal);
        QCOMPARE(r.customerId, qint64(310001));
        QCOMPARE(r.podParty, 1);
        QVERIFY(r.bookingAmount > 0);

        // International has no tariff to fall back on, so a typed 0 stays 0 and is refused, with
        // the focus on the weight.
        r = saveAmount(cn, in(kPaid, QStringLiteral("International"), {}, 0, true));
        QCOMPARE(r.refusal->text, QStringLiteral("Booking Amount is Zero. Please Check Destination/Weight/Region"));
        QCOMPARE(r.refusal->focus, QStringLiteral("txtWeight"));
        // I.O.C. stores 0, whatever an earlier entry left in the booking amount.
        SaveAmountInputs ioc = in(kIoc, QStringLiteral("Normal"), {}, 0, true);
        ioc.bookingAmount = 55;
        r = saveAmount(cn, ioc);
        QVERIFY(!r.refusal);
        QCOMPARE(r.bookingAmount, 0.0);
    }

    // ODA by mode, weight and document type.
    void oda_data() { testsupport::addEngineColumn(); }
    void oda()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        // Sets another postal code than the shared inputs and passes one weight for both weight
        // arguments, so these checks do not show which of the two decides.
        auto at = [&](const QString &mode, const QString &doc, double weight, const QString &party = {}) {
            TariffInputs in = inputs(mode, QStringLiteral("Normal"), party);
            in.documentType = doc;
            in.postalCode = QStringLiteral("685612");
            return odaCharge(cn, in, weight, weight);
        };
        QCOMPARE(at(kPaid, QStringLiteral("Doc"), 0.25), 50.0);  // asked as a parcel
        QCOMPARE(at(kPaid, QStringLiteral("Non"), 0.25), 0.0);
        // The step lies just above 0.5: that weight is still free, and 0.6 already costs 50.
        QCOMPARE(at(kPaid, QStringLiteral("Non"), 0.5), 0.0);
        QCOMPARE(at(kPaid, QStringLiteral("Non"), 0.6), 50.0);
        QCOMPARE(at(kPaid, QStringLiteral("Non"), 7.2), 80.0);
        QCOMPARE(at(kAcctParty, QStringLiteral("Non"), 7.2, QStringLiteral("MO001")), 80.0);
        // I.O.C. pays nothing for the same weight and place that cost the other two modes 80.
        QCOMPARE(at(kIoc, QStringLiteral("Non"), 7.2), 0.0);
    }

    // GST on what is stored: amount + packing; under GTA, GST on packing and GTA on the amount.
    void gst_data() { testsupport::addEngineColumn(); }
    // One input is carried through the whole test and changed a field or so at a time, so each
    // check also depends on the values set before it.
    void gst()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMonth(server);
        const QDate today = QDate::currentDate();
        GstInputs in;
        in.mode = kPaid;
        in.bookingDate = today;
        in.bookingAmount = 100;
        in.packingCharge = 35;
        in.gtaStatus = 1;
        in.chargeWeight = 0.051;
        in.gtaWeight = 0.051;

        // Status and weight both ask for GTA, the weight exactly at its limit, but the region does
        // not take it. The status comes back as 0 and the full 100 + 35 = 135 is taxed under GST.
        GstResult r = gstSplit(cn, in);  // region not GTA
        const auto gst135 = db::proc::fn_GET_PAID_GST_RATE(cn, today, 135, {});
        QCOMPARE(r.taxableTotal, 135.0);
        QCOMPARE(r.gtaStatus, 0);
        QCOMPARE(r.split.CGST_AMT, gst135.CGST_AMT);
        QCOMPARE(r.split.SGST_RATE, gst135.SGST_RATE);

        // Now the booking is split: GST on the packing of 35 and GTA on the amount of 100. The two
        // taxes are added and rounded, the rate reported is the GTA one, and the taxable total is
        // still 135.
        in.regionTakesGta = true;
        r = gstSplit(cn, in);
        const auto gst35 = db::proc::fn_GET_PAID_GST_RATE(cn, today, 35, {});
        const auto gta100 = db::proc::fn_GET_PAID_GTA_RATE(cn, today, 100, {});
        QCOMPARE(r.gtaStatus, 1);
        QCOMPARE(r.split.CGST_RATE, gta100.CGST_RATE);
        QCOMPARE(r.split.CGST_AMT, tariff::roundMoney(gst35.CGST_AMT + gta100.CGST_AMT));
        QCOMPARE(r.taxableTotal, 135.0);

        // Without packing there is no GST part left, so the split equals the GTA result alone.
        in.packingCharge = 0;
        r = gstSplit(cn, in);
        QCOMPARE(r.split.CGST_AMT, gta100.CGST_AMT);
        QCOMPARE(r.split.SGST_AMT, gta100.SGST_AMT);

        in.chargeWeight = 0.05;  // below the GTA weight
        r = gstSplit(cn, in);
        QCOMPARE(r.gtaStatus, 0);
        // Packing is still 0 from the step before, so GST is expected on 100 and not on 135.
        QCOMPARE(r.split.CGST_AMT, db::proc::fn_GET_PAID_GST_RATE(cn, today, 100, {}).CGST_AMT);

        // An account party booking gets no tax at this point: amounts, rate and status are all 0.
        in.mode = kAcctParty;
        r = gstSplit(cn, in);
        QCOMPARE(r.split.CGST_AMT + r.split.SGST_AMT + r.split.IGST_AMT + r.split.CGST_RATE, 0.0);
        QCOMPARE(r.split.IGST_STATUS, 0);
    }
};

TAMSELL_TEST(TstCharges)
#include "tst_charges.moc"
