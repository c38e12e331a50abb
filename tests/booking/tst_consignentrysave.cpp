/*
 * Runs the two consignment saves, one started from the weight field and one from the amount field,
 * against demo databases on SQLite and PostgreSQL, and checks the returned result and the stored
 * Invoice rows. The helpers note() and account() build a valid entry and context() the counter's
 * settings; a test then changes just the fields its case is about. A save ends refused, handed on
 * to the amount field (toAmount) or stored, and the tests tell these apart before looking at texts
 * and amounts. Expected prices come from calling the tariff functions directly on the same
 * database, so they follow the demo data. The later tests cover the record count read beside the
 * entry, the concession range, region amounts and the hub share.
 */
#include "booking/save/consignentrysave.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "data/sidebyside.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

using namespace booking;

namespace {

// A hand-written "Paid" Normal note of 0.400 kg to Kochi, picked up at the main counter.
ConsignEntry note(const QString &number = QStringLiteral("88000001"))
{
    // The entry must pass the checks of both saves as it stands, since each test breaks or changes
    // only what it is about. The spaces round SENDER are deliberate input: weightField() expects
    // the stored address without them.
    ConsignEntry e;
    e.bookingDate = testsupport::today();
    e.consignNo = number;
    e.bookingType = QStringLiteral("Normal");
    e.rateType = QStringLiteral("NORMAL");
    e.contValue = QStringLiteral("100");
    e.bookingMode = QStringLiteral("Paid");
    e.weight = QStringLiteral("0.400");
    e.pickupCentre = pickupCentreItem(QStringLiteral("Main Office Counter"), QStringLiteral("MO"));
    e.cityCode = QStringLiteral("COK");
    e.destination = QStringLiteral("KOCHI");
    e.region = QStringLiteral("KERALA");
    e.hubCode = QStringLiteral("COK");
    e.fromAddr[0] = QStringLiteral(" SENDER ");
    e.toAddr[0] = QStringLiteral("RECEIVER");
    e.pieces = QStringLiteral("1");
    e.amountText = QStringLiteral("75.00");
    return e;
}

// Builds on note(), so the weight, city and region stay the same and only the booking mode, party
// and employee code differ. Pass an empty or blank empCode to get an entry that is refused for its
// employee code.
ConsignEntry account(const QString &number, const QString &empCode = QStringLiteral("B1"))
{
    ConsignEntry e = note(number);
    e.bookingMode = QStringLiteral("Acct. Party");
    e.partyCode = QStringLiteral("MO001");
    e.empCode = empCode;
    return e;
}

ConsignContext context(const testsupport::DemoCounter &c)
{
    ConsignContext x;
    // The cast to the base reference assigns only the SaveContext part from the demo counter. The
    // members that ConsignContext adds are not touched by it and have to be set one by one below.
    static_cast<SaveContext &>(x) = c.ctx;
    x.workBranchName = QStringLiteral("Main Office Kochi");
    // Differs from the branch code MO on purpose: weightField() finds this value again in
    // Booked_Branch, while SUB_BRANCHCODE holds MO.
    x.centreBranchCode = QStringLiteral("MOCC1");
    x.version = QStringLiteral("1.0.38");
    return x;
}

using Change = std::function<void(ConsignEntry &)>;
using Save = ConsignResult (*)(const ConsignEntry &, const ConsignContext &);

}  // namespace

// Lets QTest carry a Change in a data column, which addColumn and QFETCH need. The macro has to
// stand at global scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Change)

class TstConsignEntrySave : public QObject {
    Q_OBJECT
private slots:
    // Each save's checks in their order: the first refusal's text, title and focus, and
    // nothing stored.
    void refusals_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("from");  // 0 weight field, 1 amount field
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        const QString entry = QStringLiteral("Consignment Entry");
        // Carries a non-blank employee code, so that the refusal expected is the one for the rate
        // type and not the one for a missing employee.
        const Change special = [](ConsignEntry &e) {
            e.rateType = QStringLiteral("SPECIAL");
            e.bookingMode = QStringLiteral("Acct. Party");
            e.empCode = QStringLiteral("B");
        };
        // addMonths(-1) always lands in the previous month, even from its last days: 31 March
        // becomes 28 or 29 February.
        const Change lastMonth = [](ConsignEntry &e) { e.bookingDate = e.bookingDate.addMonths(-1); };
        // 1500 lies inside the range 1000 to 2000 that refusals() inserts with yesterday as its
        // day, while the entry is booked today, so the two dates disagree.
        const Change concessionDay = [](ConsignEntry &e) { e.consignNo = QStringLiteral("1500"); };
        for (const QString server : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
            // Puts the server's name before the row's name, which keeps the tags of the two
            // engines apart, as in "sqlite weight: pickup" and "postgres weight: pickup".
            auto row = [&](const char *name, int from, Change change, const QString &text, const QString &title,
                           const char *focus) {
                QTest::newRow(qPrintable(server + u' ' + QLatin1String(name)))
                    << server << from << change << text << title << QString::fromLatin1(focus);
            };
            // These refusals are the same from both fields, down to text, title and focus, so one
            // loop makes the rows for both. The rows after the loop are those where the two saves
            // differ.
            for (int from : {0, 1}) {
                // Two spaces instead of an empty text: a blank type must count as none chosen.
                row(from ? "amount: no type" : "weight: no type", from, [](ConsignEntry &e) { e.bookingType = QStringLiteral("  "); },
                    QStringLiteral("Select Booking Type"), {}, "cboBookingType");
                row(from ? "amount: no rate type" : "weight: no rate type", from, [](ConsignEntry &e) { e.rateType.clear(); },
                    QStringLiteral("Select Rate Type"), {}, "cboRateType");
                row(from ? "amount: special account" : "weight: special account", from, special,
                    QStringLiteral("Special is Not Allowed For Account Party. Please Check Rate Type"), {}, "cboRateType");
                // Weight, month and concession date: the amount field's save runs them too.
                row(from ? "amount: weight 0" : "weight: weight 0", from, [](ConsignEntry &e) { e.weight = QStringLiteral("0.000"); },
                    QStringLiteral("Type Correct Weight"), {}, "txtWeight");
                row(from ? "amount: last month" : "weight: last month", from, lastMonth, QStringLiteral("Check the Booking Date"),
                    entry, "dtpBookingDate");
                row(from ? "amount: concession day" : "weight: concession day", from, concessionDay,
                    QStringLiteral("This is Concession consignment No, Booking Date is Worng. Enter Correct BookingDate"), {},
                    "dtpBookingDate");
                // The number is typed with spaces round it. It must still match the stored row,
                // and the message must show it trimmed, together with the branch code of the row
                // that holds it.
                row(from ? "amount: live number" : "weight: live number", from,
                    [](ConsignEntry &e) { e.consignNo = QStringLiteral(" 88000100 "); },
                    QStringLiteral("Consign No : 88000100 Aleady Found in BLR Centre."), entry, "txtConsignNo");
                // A cancelled row holds the number too: the key would refuse it.
                row(from ? "amount: cancelled number" : "weight: cancelled number", from,
                    [](ConsignEntry &e) { e.consignNo = QStringLiteral("88000101"); },
                    QStringLiteral("Consign No : 88000101 Aleady Found in MO Centre."), entry, "txtConsignNo");
            }
            row("weight: pickup", 0, [](ConsignEntry &e) { e.pickupCentre.clear(); },
                QStringLiteral("Select Branch Pickup Centre"), {}, "cboPickupCenter");
            row("weight: no employee", 0, [](ConsignEntry &e) { e = account(e.consignNo, QStringLiteral(" ")); },
                QStringLiteral("Enter Employee Code"), {}, "txtEmpCode");
            // The amount field's text says "centre" where the weight field's says "Centre". The
            // comparison is exact, so the two need rows of their own.
            row("amount: pickup", 1, [](ConsignEntry &e) { e.pickupCentre.clear(); },
                QStringLiteral("Select Branch Pickup centre"), {}, "cboPickupCenter");
            // Here a SPECIAL rate without a content value is refused. From the weight field the
            // same text is only a notice and the entry goes on, as weightField() checks.
            row("amount: special without value", 1,
                [](ConsignEntry &e) {
                    e.rateType = QStringLiteral("SPECIAL");
                    e.contValue = QStringLiteral("0");
                },
                QStringLiteral("Enter Content Value"), {}, "txtContValue");
            // Empty, zero in two spellings and text that is no number are all refused alike. The
            // lambda captures the pointer by value because it runs long after this loop has ended;
            // the literals it points to live as long as the program.
            for (const char *amount : {"", "0", "0.00", "abc"})
                row(qPrintable(QStringLiteral("amount: amount '%1'").arg(QLatin1String(amount))), 1,
                    [amount](ConsignEntry &e) { e.amountText = QLatin1String(amount); }, QStringLiteral("Type the Amount"), entry,
                    "txtAmount");
        }
    }
    // Seeds what the checks look up, applies the row's change to a valid entry and calls the
    // chosen save. As the entry is otherwise valid, the refusal can be put down to that change
    // alone.
    void refusals()
    {
        QFETCH(int, from);
        QFETCH(Change, change);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        TEST_SERVER(srv);
        testsupport::DemoCounter c(srv);
        // The range's day is yesterday, so an entry of today with a number from 1000 to 2000 has
        // the wrong date. The ordinary numbers starting with 88 are outside the range and are not
        // affected.
        db::exec(c.main, QStringLiteral("INSERT INTO Concession_PaidConNo (START_NO, END_NO, POD_DATE) VALUES (1000, 2000, ?)"),
                 {QDateTime(testsupport::today().addDays(-1), QTime(0, 0))});
        db::exec(c.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BranchCode, BookingDate) VALUES (88000100, 'BLR', ?)"),
                 {QDateTime(testsupport::today(), QTime(0, 0))});
        db::exec(c.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BranchCode, BookingDate, CancelStatus) "
                                        "VALUES (88000101, 'MO', ?, 1)"),
                 {QDateTime(testsupport::today(), QTime(0, 0))});
        // Counted after the two rows above are inserted, so that any difference at the end comes
        // from the save itself.
        const int before = c.count(QStringLiteral("SELECT COUNT(*) FROM Invoice"));
        ConsignEntry e = note();
        change(e);
        const Save save = from == 0 ? &saveConsignFromWeight : &saveConsignFromAmount;
        const ConsignResult r = save(e, context(c));
        QVERIFY2(r.kind == SaveResult::Kind::Refused && !r.toAmount, qPrintable(r.msg.message));
        QCOMPARE(r.msg.message, text);
        QCOMPARE(r.msg.title, title);
        QCOMPARE(r.msg.focus, focus);
        QCOMPARE(c.count(QStringLiteral("SELECT COUNT(*) FROM Invoice")), before);
        // This refusal also puts a value back into the form: the weight field is set to 0.250.
        if (text == u"Type Correct Weight") QVERIFY(r.fieldTexts.contains(qMakePair(QStringLiteral("txtWeight"), QStringLiteral("0.250"))));
        // The fallback "x" separates an amount text that was set to empty from one that was not
        // set at all: the second gives "x" and fails.
        if (text == u"Type the Amount") QCOMPARE(r.amountText.value_or(QStringLiteral("x")), QString());
        // Checked on every row, so it also proves that no other refusal in the table asks for the
        // booking date to be reset.
        QCOMPARE(r.resetBookingDate, text == u"Check the Booking Date");
    }

    // Enter in the weight field: which notes it stores at once and which it hands to the
    // amount field, with the amount field's text and state set from this note alone.
    void weightField_data() { testsupport::addEngineColumn(); }
    // Goes through the booking modes in turn on one database. Rows stored by earlier steps stay
    // there, so a step that stores needs a number not yet used, or it would be refused as already
    // found. The number 88000001 can serve twice because neither of its notes is stored.
    void weightField()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        ConsignContext ctx = context(c);
        ctx.fixedRate = true;

        // Paid Normal: the walk-in tariff of the server's day, locked under a fixed rate.
        ConsignResult r = saveConsignFromWeight(note(), ctx);
        QVERIFY(r.toAmount);
        // Prices the same note directly: 0.4 kg to KERALA with content value 100 at rate NORMAL,
        // on the day at midnight. These arguments must follow note() if its fields change.
        const double tariff = GetPaidPartyAmount(c.main, QDateTime(testsupport::today(), QTime(0, 0)), QStringLiteral("MO"), QStringLiteral("KERALA"),
                                                 0.4, {}, {}, QStringLiteral("NORMAL"), 100);
        // Without this, a tariff missing from the demo data would give 0.00 on both sides and the
        // comparison below would prove nothing.
        QVERIFY(tariff > 0);
        QCOMPARE(*r.amountText, QString::number(tariff, 'f', 2));
        QCOMPARE(*r.amountEnabled, true);
        QCOMPARE(*r.amountLocked, true);
        QCOMPARE(r.msg.focus, QStringLiteral("txtAmount"));
        // "SPECIAL" without a content value is told and the note goes on.
        ConsignEntry special = note();
        special.rateType = QStringLiteral("SPECIAL");
        special.contValue = QStringLiteral("0");
        r = saveConsignFromWeight(special, ctx);
        QVERIFY(r.toAmount);
        QCOMPARE(r.notices, QStringList{QStringLiteral("Enter Content Value")});

        // To Pay after a Paid Bulk Party note: the amount field opens at 0.00, nothing stale.
        ConsignEntry toPay = note(QStringLiteral("88000002"));
        toPay.bookingMode = QStringLiteral("To Pay");
        // The entry still carries "75.00" from note(), so the 0.00 expected here shows that the
        // save replaces the text it was given. The lock is off although ctx has the fixed rate on.
        r = saveConsignFromWeight(toPay, ctx);
        QVERIFY(r.toAmount);
        QCOMPARE(*r.amountText, QStringLiteral("0.00"));
        QCOMPARE(*r.amountEnabled, true);
        QCOMPARE(*r.amountLocked, false);
        // The notes so far were only handed to the amount field, and handing over must not insert
        // a row.
        QCOMPARE(c.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 88000001 AND 88000099")), 0);

        // Paid Bulk Party: priced by the bulk slab and stored at once, the party kept.
        ConsignEntry bulk = note(QStringLiteral("88000003"));
        bulk.bookingType = QStringLiteral("Bulk Party");
        bulk.partyCode = QStringLiteral("BK001");
        r = saveConsignFromWeight(bulk, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(*r.amountEnabled, false);
        // The bulk party stays on a Paid note, whereas a Paid Normal note loses its party code, as
        // amountField() checks.
        QCOMPARE(r.row.PartyCode, QStringLiteral("BK001"));
        QCOMPARE(r.row.Amount, GetBulkPartySlabAmount(c.main, QStringLiteral("BK001"), QStringLiteral("KERALA"), 0.4,
                                                      QDateTime(testsupport::today(), QTime(0, 0)))
                                   .amount);

        // I.O.C.: amount 0, employee "-", no party for a Normal note.
        ConsignEntry ioc = note(QStringLiteral("88000004"));
        ioc.bookingMode = QStringLiteral("I.O.C.");
        ioc.partyCode = QStringLiteral("MO001");
        // Given so that it can be ignored: the row must hold 0, not the 55.00 typed.
        ioc.amountText = QStringLiteral("55.00");
        r = saveConsignFromWeight(ioc, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.row.Amount, 0.0);
        QCOMPARE(r.row.PartyCode, QString());
        QCOMPARE(r.empCode, QStringLiteral("-"));

        // Acct. Party: the party's own amount, its employee code and party remembered.
        r = saveConsignFromWeight(account(QStringLiteral("88000005"), QStringLiteral(" b1 ")), ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.row.Amount, GetPartyAmount(c.main, QStringLiteral("MO001"), QStringLiteral("KERALA"), 0.4,
                                              QDateTime(testsupport::today(), QTime(0, 0)), {}, {})
                                   .amount);
        QCOMPARE(r.empCode, QStringLiteral("b1"));
        QCOMPARE(r.accountParty, QStringLiteral("MO001"));
        // Acct. Party Orvane stops at the amount field with 0.00.
        ConsignEntry orvane = account(QStringLiteral("88000006"));
        orvane.bookingType = QStringLiteral("Orvane");
        r = saveConsignFromWeight(orvane, ctx);
        QVERIFY(r.toAmount);
        QCOMPARE(*r.amountText, QStringLiteral("0.00"));

        // The stored rows, as the day's count sees them.
        QCOMPARE(Record_Count(c.main, QStringLiteral("MO"), testsupport::today()),
                 qint64(c.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE BranchCode = 'MO' AND BookingDate = ?"),
                                {QDateTime(testsupport::today(), QTime(0, 0))})));
        const auto stored = db::firstRow(c.main, QStringLiteral("SELECT BookingMode, Emp_Code, SUB_BRANCHCODE, Booked_Branch, RATE_TYPE, "
                                                  "DocumentType, FromAddress1, EntryDate, CreateDate, BOOKING_TYPE "
                                                  "FROM Invoice WHERE ConsignmentNo = 88000005"));
        QVERIFY(stored);
        // The BookingMode column does not hold the entry's bookingMode: this row was entered as
        // "Acct. Party" and reads "Manual".
        QCOMPARE(stored->value(0).toString(), QStringLiteral("Manual"));
        QCOMPARE(stored->value(1).toString(), QStringLiteral("b1"));
        QCOMPARE(stored->value(2).toString(), QStringLiteral("MO"));
        QCOMPARE(stored->value(3).toString(), QStringLiteral("MOCC1"));
        QCOMPARE(stored->value(4).toString(), QStringLiteral("NORMAL"));
        // Follows from the weight: 0.400 is not above 0.5. amountField() covers both sides of that
        // limit.
        QCOMPARE(stored->value(5).toString(), QStringLiteral("Doc"));
        QCOMPARE(stored->value(6).toString(), QStringLiteral("SENDER"));
        QVERIFY(db::toDateTime(stored->value(7)).isValid());
        QVERIFY(db::toDateTime(stored->value(8)).isValid());
        QCOMPARE(stored->value(9).toString(), QStringLiteral("Normal"));
    }

    // The amount field's state at the weight's Enter, as the last note left it: a "Paid",
    // "Not Paid" or "To Pay" note that finds it closed is stored at once (a "Paid" note with
    // its tariff); a Paid type without a tariff opens it; a Paid "Normal" note locks it under
    // the fixed rate, a tariff's slab amount keeps the lock, an amount to be typed (no tariff,
    // "Not Paid", "To Pay") unlocks it; an account note refused for its employee code has
    // closed it already.
    void amountFieldState_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("openBefore");
        QTest::addColumn<bool>("lockedBefore");
        QTest::addColumn<int>("outcome");  // 0 handed to the amount field, 1 stored, 2 refused
        QTest::addColumn<bool>("openAfter");
        QTest::addColumn<bool>("lockedAfter");
        for (const char *engine : {"sqlite", "postgres"}) {
            const auto row = [engine](const char *name, const char *mode, const char *type, bool open, bool locked, int outcome,
                                      bool openAfter, bool lockedAfter) {
                // addRow formats the tag like printf, so the engine and the case name are passed
                // as arguments and not joined beforehand.
                QTest::addRow("%s: %s", engine, name) << QString::fromLatin1(engine) << QString::fromLatin1(mode)
                                                      << QString::fromLatin1(type) << open << locked << outcome << openAfter
                                                      << lockedAfter;
            };
            row("paid normal, closed", "Paid", "Normal", false, false, 1, false, false);
            row("paid normal, closed and locked", "Paid", "Normal", false, true, 1, false, false);
            row("to pay, closed", "To Pay", "Normal", false, false, 1, false, false);
            // context() does not switch the fixed rate on, as weightField() does for itself, so
            // this note clears the lock that the last one left.
            row("paid normal, open and locked", "Paid", "Normal", true, true, 0, true, false);
            row("paid concession keeps the lock", "Paid", "Concession", true, true, 0, true, true);
            row("paid international opens and unlocks it", "Paid", "International", false, true, 0, true, false);
            row("to pay unlocks it", "To Pay", "Normal", true, true, 0, true, false);
            row("paid orvane opens and unlocks it", "Paid", "Orvane", false, true, 0, true, false);
            // The lockedAfter value of this row is not compared, because amountFieldState() skips
            // the lock for a refusal.
            row("account note without employee code", "Acct. Party", "Normal", true, false, 2, false, false);
        }
    }
    // Feeds the field's earlier state in through amountEnabled and amountLocked and works out the
    // later state from the result. Only the weight field's save is used.
    void amountFieldState()
    {
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(bool, openBefore);
        QFETCH(bool, lockedBefore);
        QFETCH(int, outcome);
        QFETCH(bool, openAfter);
        QFETCH(bool, lockedAfter);
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        // The empty braces give the account note no employee code, which is what gets it refused.
        // The mode and type from the row are then set on either kind of note.
        ConsignEntry e = mode == u"Acct. Party" ? account(QStringLiteral("88000020"), {}) : note(QStringLiteral("88000020"));
        e.bookingMode = mode;
        e.bookingType = type;
        e.amountEnabled = openBefore;
        e.amountLocked = lockedBefore;
        e.amountText = QStringLiteral("0.00");
        const ConsignResult r = saveConsignFromWeight(e, context(c));
        QCOMPARE(r.toAmount, outcome == 0);
        QCOMPARE(r.kind == SaveResult::Kind::Stored, outcome == 1);
        // An unset value in the result means the field is left as it was, so the earlier state
        // stands in for it. For example, a closed field with nothing returned must be expected
        // closed.
        QCOMPARE(r.amountEnabled.value_or(openBefore), openAfter);
        if (outcome != 2) QCOMPARE(r.amountLocked.value_or(lockedBefore), lockedAfter);
        // A Paid note stored from a closed field takes the tariff, not the "0.00" in its amount
        // text; the other modes stored this way keep 0.
        if (outcome == 1 && mode == u"Paid")
            QCOMPARE(r.row.Amount, GetPaidPartyAmount(c.main, QDateTime(testsupport::today(), QTime(0, 0)), QStringLiteral("MO"),
                                                      QStringLiteral("KERALA"), 0.4, {}, {}, QStringLiteral("NORMAL"), 100));
        if (outcome == 1 && mode != u"Paid") QCOMPARE(r.row.Amount, 0.0);
    }

    // Enter in the amount field: the typed amount, "-" employee outside Acct. Party, the
    // premium-service values of an Orvane note, the document type by the weight.
    void amountField_data() { testsupport::addEngineColumn(); }
    void amountField()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        const ConsignContext ctx = context(c);
        ConsignEntry e = note(QStringLiteral("88000010"));
        // 0.5 is the heaviest weight that still gives "Doc"; the second note's 0.501 is just over
        // it and gives "Non".
        e.weight = QStringLiteral("0.5");
        // Three decimals, to show the rounding to two: 75.456 is stored as 75.46.
        e.amountText = QStringLiteral("75.456");
        e.partyCode = QStringLiteral("MO001");  // a Paid Normal note keeps no party
        ConsignResult r = saveConsignFromAmount(e, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.row.Amount, 75.46);
        QCOMPARE(r.row.DocumentType, QStringLiteral("Doc"));
        QCOMPARE(r.row.PartyCode, QString());
        QCOMPARE(r.empCode, QStringLiteral("-"));
        // After storing, the amount field is to be emptied. As in refusals(), the "x" makes an
        // unset text fail.
        QCOMPARE(r.amountText.value_or(QStringLiteral("x")), QString());

        ConsignEntry orv = account(QStringLiteral("88000011"));
        orv.bookingType = QStringLiteral("Orvane");
        orv.weight = QStringLiteral("0.501");
        orv.orvConsignNo = QStringLiteral("990001");
        orv.flyerNo = QStringLiteral(" FL-7 ");
        orv.orvContentValue = QStringLiteral("2500");
        r = saveConsignFromAmount(orv, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        const auto row = db::firstRow(c.main, QStringLiteral("SELECT DocumentType, ORV_CONSIGNNO, ORV_ORIGIN, Contain3, ContainValue, "
                                               "Emp_Code, PartyCode, CancelStatus, InvBillUpdate, MainStatus "
                                               "FROM Invoice WHERE ConsignmentNo = 88000011"));
        QVERIFY(row);
        QCOMPARE(row->value(0).toString(), QStringLiteral("Non"));
        QCOMPARE(row->value(1).toLongLong(), 990001);
        QCOMPARE(row->value(2).toString(), QStringLiteral("ORV"));
        QCOMPARE(row->value(3).toString(), QStringLiteral("FL-7"));
        QCOMPARE(row->value(4).toDouble(), 2500.0);
        QCOMPARE(row->value(5).toString(), QStringLiteral("B1"));
        QCOMPARE(row->value(6).toString(), QStringLiteral("MO001"));
        // toInt() turns Null into 0, so this holds whether the two columns were written as 0 or
        // left Null.
        QCOMPARE(row->value(7).toInt() + row->value(8).toInt(), 0);
        QCOMPARE(row->value(9).toInt(), 1);
        // The plain note stored first has "-" in the columns that the Orvane note fills with "ORV"
        // and its flyer number.
        const auto plain = db::firstRow(c.main, QStringLiteral("SELECT ORV_ORIGIN, Contain3 FROM Invoice WHERE ConsignmentNo = 88000010"));
        QCOMPARE(plain->value(0).toString(), QStringLiteral("-"));
        QCOMPARE(plain->value(1).toString(), QStringLiteral("-"));
    }

    // The concession range's day: 1 on its day, 2 on another, 0 outside every range.
    // The count shown after a save is read beside the entry: every row of the branch's day
    // as committed by then (another counter's and a cancelled one too, another branch's or
    // day's not), delivered on the program's thread; none once the label is gone, and a
    // newer count's figure is the one left.
    void recordCountBeside_data() { testsupport::addEngineColumn(); }
    // Stores one note through the save to learn the branch it reports, adds rows directly as other
    // counters would, and then starts counts and lets their results arrive at chosen moments.
    void recordCountBeside()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        const ConsignResult r = saveConsignFromWeight(account(QStringLiteral("88000005")), context(c));
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        const QDateTime today(testsupport::today(), QTime(0, 0));
        // Already includes the note just saved. Of the four rows inserted next, only 88000101 and
        // 88000102 belong to this branch and day, so the count must then be two higher.
        const qint64 before = c.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE BranchCode = 'MO' AND BookingDate = ?"), {today});
        const QString insert = QStringLiteral("INSERT INTO Invoice (ConsignmentNo, BookingDate, BranchCode, BookingMode, MachineID,"
                                              " CancelStatus) VALUES (?, ?, ?, ?, 'COUNTER-9', ?)");
        db::exec(c.main, insert, {88000101, today, QStringLiteral("MO"), QStringLiteral("Computer"), 0});
        db::exec(c.main, insert, {88000102, today, QStringLiteral("MO"), QStringLiteral("Manual"), 1});
        db::exec(c.main, insert, {88000103, today, QStringLiteral("MT"), QStringLiteral("Manual"), 0});
        // The other day is yesterday, or tomorrow when today is the 1st, so it stays within the
        // same month.
        db::exec(c.main, insert, {88000104, today.addDays(today.date().day() > 1 ? -1 : 1), QStringLiteral("MO"), QStringLiteral("Manual"), 0});

        // No event loop runs inside a test function, so posted calls have to be delivered by hand.
        // The wait must come first: a read that has not finished may not have posted its result
        // yet.
        const auto deliver = [] {
            db::waitForBesideReads();
            QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        };
        QObject label;
        QList<qint64> shown;
        countRecordsBeside(c.main, r.workBranch, testsupport::today(), &label, [&shown](qint64 n) { shown << n; });
        deliver();
        QCOMPARE(shown, QList<qint64>{before + 2});

        // Held by a unique_ptr so that the receiver can be destroyed after its count has started
        // and before the result is delivered. The list must then keep its single entry.
        auto gone = std::make_unique<QObject>();
        countRecordsBeside(c.main, r.workBranch, testsupport::today(), gone.get(), [&shown](qint64 n) { shown << n; });
        gone.reset();
        deliver();
        QCOMPARE(shown.size(), 1);

        db::exec(c.main, QStringLiteral("DELETE FROM Invoice WHERE ConsignmentNo = 88000101"));
        // Three counts in a row may overtake one another, and a superseded one need not be shown.
        // So the test asks only for at least one new figure and for the right one at the end: two
        // added rows less the deleted one is one more than before.
        for (int i = 0; i < 3; ++i)
            countRecordsBeside(c.main, r.workBranch, testsupport::today(), &label, [&shown](qint64 n) { shown << n; });
        deliver();
        QVERIFY(shown.size() >= 2);
        QCOMPARE(shown.last(), before + 1);
    }

    void concessionPodDate_data() { testsupport::addEngineColumn(); }
    void concessionPodDate()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        const int year = testsupport::today().year();
        db::exec(c.main, QStringLiteral("INSERT INTO Concession_PaidConNo (START_NO, END_NO, POD_DATE) VALUES (1000, 2000, ?)"),
                 {QDateTime(QDate(year, 12, 16), QTime(0, 0))});
        QCOMPARE(ConcessionPodDate(c.main, 1500, QDate(year, 12, 16)), 1);
        QCOMPARE(ConcessionPodDate(c.main, 1500, QDate(year, 12, 17)), 2);
        // 2000 is the range's END_NO and still belongs to it; 2500 lies beyond it and gives 0 even
        // on the range's own day.
        QCOMPARE(ConcessionPodDate(c.main, 2000, QDate(year, 12, 17)), 2);
        QCOMPARE(ConcessionPodDate(c.main, 2500, QDate(year, 12, 16)), 0);
    }

    // A region's paid amount by its name; an unknown region, or one without an amount, is 0.
    void regionAmount_data() { testsupport::addEngineColumn(); }
    // Sets one region to an amount and one to zero, then reads both, along with a region left as
    // the demo has it, an unknown name and an empty one. Callers get 0 in the last four cases and
    // cannot tell them apart.
    void regionAmount()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        db::exec(c.main, QStringLiteral("UPDATE RegionMaster SET PaidAmount = 42.5 WHERE RegionName = 'KERALA'"));
        db::exec(c.main, QStringLiteral("UPDATE RegionMaster SET PaidAmount = 0 WHERE RegionName = 'SOUTH'"));
        QCOMPARE(Get_RegionAmount(c.main, QStringLiteral("KERALA")), 42.5);
        QCOMPARE(Get_RegionAmount(c.main, QStringLiteral("SOUTH")), 0.0);
        QCOMPARE(Get_RegionAmount(c.main, QStringLiteral("NORTH")), 0.0);  // Null
        QCOMPARE(Get_RegionAmount(c.main, QStringLiteral("NOWHERE")), 0.0);
        QCOMPARE(Get_RegionAmount(c.main, QString()), 0.0);
    }

    void documentTypeAndPickup()
    {
        QCOMPARE(manualDocumentType(0.5), QStringLiteral("Doc"));
        QCOMPARE(manualDocumentType(0.501), QStringLiteral("Non"));
        // The 40 letters and the 5 of the code would make 45 characters. The item has 41, so the
        // long name is cut, and the code must still be read back whole.
        const QString item = pickupCentreItem(QString(40, u'X'), QStringLiteral("MOCC1"));
        QCOMPARE(item.size(), 41);
        QCOMPARE(pickupCentreCode(item), QStringLiteral("MOCC1"));
    }

    // The OBC share: ShareValue 40, Amount 30, Addl_Amount 20.
    void hubShare_data()
    {
        QTest::addColumn<bool>("row");
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("share");
        // The figures fit 30 plus 40 percent of what the amount has above 30: 30 + 0.40 * (100 -
        // 30) = 58. With an amount of 25 there is nothing above 30 and the share stays at 30. For
        // 1.5 kg, Amount and Addl_Amount times the weight both come to 30.
        QTest::newRow("1.5 kg 100") << true << 1.5 << 100.0 << 58.0;
        QTest::newRow("1.5 kg 25: the base") << true << 1.5 << 25.0 << 30.0;
        QTest::newRow("0.2 kg: Amount") << true << 0.2 << 500.0 << 30.0;
        // The limit itself still counts as light: at 0.25 kg the share is the plain Amount,
        // however large the booking's amount.
        QTest::newRow("0.25 kg: Amount") << true << 0.25 << 500.0 << 30.0;
        // Without a row the share is a percentage of the whole amount, using the 10 that
        // hubShare() passes last: 10 percent of 200 is 20.
        QTest::newRow("no row: last share value") << false << 1.5 << 200.0 << 20.0;
    }
    void hubShare()
    {
        QFETCH(bool, row);
        QFETCH(double, weight);
        QFETCH(double, amount);
        QFETCH(double, share);
        // The braces fill the row in the order ShareValue, Amount, Addl_Amount.
        const std::optional<HubShareRow> r = row ? std::optional(HubShareRow{40, 30, 20}) : std::nullopt;
        QCOMPARE(obcShare(r, weight, amount, 10), share);
    }

    // With the switch off the row still gets the screen's hub code, share 0 and the stamp.
    void updateHubShare_data() { testsupport::addEngineColumn(); }
    void updateHubShare()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        const ConsignResult r = saveConsignFromAmount(note(QStringLiteral("88000020")), context(c));
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        // Puts in a value other than 0 first, so that the 0 read back later shows that the update
        // wrote it.
        db::exec(c.main, QStringLiteral("UPDATE Invoice SET OBCShareAmount = 9 WHERE ConsignmentNo = 88000020"));
        double shareValue = 0;
        // The hub code TRV differs from the note's own COK, which makes the overwrite visible in
        // the row. The closing false is the branch share switch.
        HubShareInput in{QStringLiteral("KOCHI"), testsupport::today(), 88000020, 0.4, 75, QStringLiteral("TRV"), QStringLiteral("MO"), QStringLiteral("CLERK"), false};
        QCOMPARE(UpdateHubShare(c.main, in, shareValue), 0.0);
        const auto row = db::firstRow(c.main, QStringLiteral("SELECT HubCode, OBCShareAmount, ModiUser, ModiDate FROM Invoice "
                                               "WHERE ConsignmentNo = 88000020"));
        QCOMPARE(row->value(0).toString(), QStringLiteral("TRV"));
        QCOMPARE(row->value(1).toDouble(), 0.0);
        QCOMPARE(row->value(2).toString(), QStringLiteral("CLERK"));
        QVERIFY(db::toDateTime(row->value(3)).isValid());
    }

    // With the branch share on, the demo's share rows of the hub give the booking its share.
    void hubShareOfDemo_data() { testsupport::addEngineColumn(); }
    void hubShareOfDemo()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter c(server);
        const ConsignResult r = saveConsignFromAmount(note(QStringLiteral("88000021")), context(c));
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        double shareValue = 0;
        // Weight 1.5 and amount 100 are not those of the stored note (0.400 and 75.00), so the
        // share must come from this input. Together with the demo's share row they give the 58 of
        // the first case in hubShare_data().
        HubShareInput in{QStringLiteral("KOCHI"), testsupport::today(), 88000021, 1.5, 100, {}, QStringLiteral("MO"),
                         QStringLiteral("CLERK"), true};
        QCOMPARE(UpdateHubShare(c.main, in, shareValue), 58.0);
        // shareValue is filled by the call: it starts at 0 and comes back as the percentage that
        // was applied.
        QCOMPARE(shareValue, 40.0);
        QCOMPARE(db::scalar(c.main, QStringLiteral("SELECT OBCShareAmount FROM Invoice WHERE ConsignmentNo = 88000021")).toDouble(),
                 58.0);
    }
};

// The test class has Q_OBJECT and is defined in a .cpp, so the moc file must be included below,
// after the class, for its meta-object code to be built.
TAMSELL_TEST(TstConsignEntrySave)
#include "tst_consignentrysave.moc"
