/*
 * Tests savePremiumBooking from the typed entry to the stored row: the order of its checks, the
 * tax step, the fields written, the customer records that follow the commit, and its behaviour
 * under competing counters and sudden death. Most tests start from premiumEntry() or
 * accountEntry(), change the few fields that matter, save with a context() and read the row back
 * with readInvoice. Invoice rows live in the main database and customer records in the config
 * database, so a booking can be stored while a customer record fails. Two worker functions run in
 * processes of their own and answer through exit codes or a log file, which the tests then hold
 * against the tables.
 */
#include "booking/save/invoicerow.h"
#include "booking/save/premiumsave.h"
#include "data/database.h"
#include "data/procedures/gst.h"
#include "support/counter.h"
#include "support/countercases.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <cstdio>

using namespace booking;

namespace {

// A complete "Paid" "Orvane" parcel to Kochi, 1.2 kg, cash, amount 250 typed, flyer
// FL0001 in contents line 3, sender and consignee with their numbers in line 5.
PremiumEntry premiumEntry(const QString &number = QStringLiteral("88100001"))
{
    PremiumEntry e;
    static_cast<BookingEntry &>(e) = testsupport::paidEntry(number);
    e.partyCode.clear();
    e.docWeightLimit = 0.5;
    e.bookingType = QStringLiteral("Orvane");
    e.branchCode = QStringLiteral("MO");
    e.payment = QStringLiteral("Cash");
    e.fromAddr[2] = QStringLiteral("CHITTOOR ROAD");
    e.fromAddr[3] = QStringLiteral("ERNAKULAM");
    e.fromAddr[4] = QStringLiteral("9847012345");
    e.toAddr[2] = QStringLiteral("PANAMPILLY NAGAR");
    e.toAddr[3] = QStringLiteral("KOCHI");
    e.toAddr[4] = QStringLiteral("9123456789");
    e.contain[2] = QStringLiteral("FL0001");
    e.pickup = QStringLiteral("RAVI");
    // Amounts stay text as typed, because the save does the parsing and the tests need to pass it
    // entries such as "12A".
    e.amountText = QStringLiteral("250.00");
    e.ccPriority = QStringLiteral("No");
    e.packing = QStringLiteral("No");
    e.codInvAmount = QStringLiteral("0");
    return e;
}

PremiumEntry accountEntry(const QString &number = QStringLiteral("88100001"))
{
    // The payment stays Cash from the paid entry. That matters, because an account booking by UPI
    // is refused before anything else is looked at.
    PremiumEntry e = premiumEntry(number);
    e.bookingMode = QStringLiteral("Acct. Party");
    e.partyCode = QStringLiteral("MO001");
    e.empCode = QStringLiteral("OB");
    return e;
}

PremiumContext context(QSqlDatabase main, QSqlDatabase config)
{
    PremiumContext c;
    // As with the entry, only the SaveContext part comes from the shared helper. The centre code
    // set below is the one that turns up as SUB_BRANCHCODE in the stored row.
    static_cast<SaveContext &>(c) = testsupport::saveContext(main, config);
    c.gtaStatus = 1;
    c.version = QStringLiteral("1.0.38");
    c.centreCode = QStringLiteral("MOCC1");
    return c;
}

int count(QSqlDatabase cn, const QString &sql, const QVariantList &values = {})
{
    return db::scalar(cn, sql, values).toInt();
}

// Adds up three tables, so a single number shows whether a save wrote any customer record at all.
// It must run on the config connection, and it fails once one of the tables has been dropped.
const QString kCustomers = QStringLiteral("SELECT (SELECT COUNT(*) FROM TBL_CUST_GST_DETAILS) + (SELECT COUNT(*) FROM"
                                          " TBL_CUSTOMER_MASTER) + (SELECT COUNT(*) FROM TBL_TO_CUSTOMER_MASTER)");

// Worker W<i>: saves a premium number for one sender and consignee.
int sameNumberCounter(const QStringList &args)
{
    // The arguments are the worker's index, the server address and the number to book. The exit
    // code is the whole answer to the parent: 0 stored, 1 refused because the number is taken, 3
    // unreadable address, 5 any other refusal, 6 stored but with a failed customer record, 7 a
    // database error.
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    try {
        const testsupport::Connections cn = testsupport::openBoth(*dbServer);
        PremiumContext ctx = context(cn.main, cn.config);
        ctx.hostName = QStringLiteral("W%1").arg(args.value(0));
        // "own": each counter its own number (88100100 + its index), the same sender and consignee.
        const QString number = args.value(2) == u"own" ? QString::number(88100100 + args.value(0).toInt()) : args.value(2);
        PremiumEntry e = premiumEntry(number);
        // The sender's customer record is written only when a mobile number is given. Without this
        // line the workers would compete for the invoice and the consignee record but never for
        // the sender's.
        e.mobileNo = QStringLiteral("9847012345");
        const ConcessionResult r = savePremiumBooking(e, ctx);
        if (r.kind == SaveResult::Kind::Stored) return r.afterCommitFailures.isEmpty() ? 0 : 6;
        // A losing counter can learn of the other row in two ways: its early check already sees
        // the number, titled "Reprinting", or the insert itself hits it, which is Duplicate. Which
        // one happens depends on timing, so both count as the same result.
        if (r.kind == SaveResult::Kind::Duplicate || r.msg.title == u"Reprinting") return 1;
        qWarning("%s", qPrintable(r.msg.message));
        return 5;
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return 7;
    }
}
// The tests start this worker by the text given here, so it must match the name passed to
// runWorkers exactly.
TAMSELL_WORKER("premium counter", sameNumberCounter)

const qint64 kKilledFirst = 88200000;

// What the killed counter types for number n: its own weight and sender, the rest fixed.
PremiumEntry killedEntry(qint64 n)
{
    // The entry depends on n alone, so the parent process can rebuild what the killed worker typed
    // and compare it field by field.
    PremiumEntry e = premiumEntry(QString::number(n));
    // The weight runs through nine values from 0.250 to 4.250. For 88200000 the remainder is 0,
    // giving "0.250"; for 88200005 it is 5, giving 0.25 + 2.5 = "2.750". Neighbouring numbers
    // therefore never share a weight, and a row mixed from two bookings would show.
    e.weight = QString::number(0.25 + (n % 9) * 0.5, 'f', 3);
    e.fromAddr[0] = QStringLiteral("SENDER %1").arg(n);
    e.toAddr[0] = QStringLiteral("RECEIVER %1").arg(n);
    return e;
}

// A premium counter that books the numbers after the last stored one, writing to its log
// the entry it is about to save ("T") and each one stored ("S"); "ready" after its first.
int killedPremiumCounter(const QStringList &args)
{
    return testsupport::onConnections(args, [&args](const testsupport::Connections &cn) {
        const PremiumContext ctx = context(cn.main, cn.config);
        // The upper bound is the largest qint64, so the worker has no last number to reach and
        // goes on until it is killed or a save fails.
        return testsupport::bookAfterLastStored(cn.main, args.value(2), kKilledFirst, std::numeric_limits<qint64>::max(),
                                                [&](qint64 n) {
                                                    const ConcessionResult r = savePremiumBooking(killedEntry(n), ctx);
                                                    // A refusal is written out before false is returned,
                                                    // since the process that started the worker has no
                                                    // other way to see the reason.
                                                    if (r.kind != SaveResult::Kind::Stored)
                                                        qWarning("save of %lld: %s", static_cast<long long>(n),
                                                                 qPrintable(r.msg.message));
                                                    return r.kind == SaveResult::Kind::Stored;
                                                });
    });
}
TAMSELL_WORKER("killed premium", killedPremiumCounter)

}  // namespace

// Slots with a _data partner run once per row, on a server and counter made afresh inside the
// slot. That is what allows 88100001 to be booked in several tests and some tests to drop tables.
class TstPremiumSave : public QObject {
    Q_OBJECT
private slots:
    void columns()
    {
        // The 56 of the premium row, then the rate type the sub-branch statements count by.
        QCOMPARE(premiumColumns().size(), size_t(57));
        // Positions count from 0, so index 55 is the last of the 56 row columns and the extra
        // RATE_TYPE sits behind it at 56. A column put in before them would shift both and fail
        // here.
        QCOMPARE(premiumColumns().at(55).name, QStringLiteral("PAYMENT_TYPE"));
        QCOMPARE(premiumColumns().back().name, QStringLiteral("RATE_TYPE"));
    }

    // The sender's phone line and the contents lines at their Enter.
    void lineRules_data()
    {
        // One table serves two functions, and the line number decides which is called. An empty
        // refusal text marks a row that must be accepted.
        QTest::addColumn<int>("line");  // 5: sender line 5; 1 and 3: contents lines
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("empties");
        QTest::newRow("phone empty") << 5 << "" << "Enter Mobile/Phone No." << "Orvane Booking" << false;
        QTest::newRow("phone with a blank") << 5 << "98470 12345" << "Enter Valid Mobile/Phone No" << "Orvane" << true;
        // Nine and eleven digits are both refused and ten pass, so the length must be exactly ten.
        // A number with a blank in it gets a different text and title, although its digits alone
        // would be ten.
        QTest::newRow("phone of 9") << 5 << "984701234" << "Enter Valid Mobile No" << "" << true;
        QTest::newRow("phone of 11") << 5 << "98470123456" << "Enter Valid Mobile No" << "" << true;
        QTest::newRow("phone of 10") << 5 << "9847012345" << "" << "" << false;
        QTest::newRow("contents empty") << 1 << " " << "Enter Contains Entry" << "" << true;
        QTest::newRow("flyer empty") << 3 << "" << "Enter Flyer No" << "" << false;
        QTest::newRow("flyer") << 3 << "FL0001" << "" << "" << false;
    }
    void lineRules()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, title);
        QFETCH(bool, empties);
        const std::optional<LineRefusal> r = line == 5 ? senderPhoneRefusal(text) : contentsRefusal(line, text);
        // First the plain yes or no is compared. An accepted text leaves the optional empty, so
        // the test must return before the lines that read through it.
        QCOMPARE(r.has_value(), !refusal.isEmpty());
        if (!r) return;
        QCOMPARE(r->text, refusal);
        QCOMPARE(r->title, title);
        QCOMPARE(r->empties, empties);
    }

    // The checks in their order: each case breaks one rule of an entry that the earlier
    // checks pass, so a check run too early or too late answers with the wrong text.
    void checksInOrder_data() { testsupport::addEngineColumn(); }
    void checksInOrder()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter counter(server);
        const PremiumContext ctx = context(counter.main, counter.config);
        const QString badGst = QStringLiteral("32AAACZ1234A1ZZ");
        // The expected text for the bad GST id is fetched from the validation procedure itself, so
        // the case checks that the save passes the verdict on, not how the verdict is worded.
        const QString verdict = db::proc::SP_GST_ID_Validation(counter.config, badGst);
        using P = QPair<QString, QString>;
        // Turns the entry a case receives into an account booking, with the same three fields as
        // accountEntry. The cases capture this lambda by value because they are kept in a list and
        // run later.
        const auto account = [](ManualEntry &e) {
            e.bookingMode = QStringLiteral("Acct. Party");
            e.partyCode = QStringLiteral("MO001");
            e.empCode = QStringLiteral("OB");
        };
        // A case holds a name, the edit that breaks the entry, the expected message and the
        // control it concerns; where needed, the message title and a control with the text it is
        // to be given come after these.
        QList<testsupport::RefusalCase> cases = {
            {"no payment type", [](ManualEntry &e) { e.payment.clear(); }, "Select Payment Type", "cboPayment", {}, {}, true},
            {"account by UPI, before anything else",
             [account](ManualEntry &e) {
                 // Two rules are broken at once here, the payment and the first sender line. Only
                 // a save that checks the payment first gives the expected text.
                 account(e);
                 e.payment = QStringLiteral("UPI");
                 e.fromAddr[0].clear();
             },
             "Select Correct Payment Type", "cboPayment", {}, {}, true},
            {"paid for another branch", [](ManualEntry &e) { e.branchCode = QStringLiteral("EKM"); },
             "Cash Booking is Not Allowed for Other Branch. Check Branch Name", "cboBranch"},
        };
        // The refusals shared with the other counter bookings go between the premium ones. They
        // get the account edit, the bad GST id and its verdict from here.
        cases += testsupport::typedCounterRefusals(account, badGst, verdict);
        cases += QList<testsupport::RefusalCase>{
            {"paid amount 0.00", [](ManualEntry &e) { e.amountText = QStringLiteral("0.00"); },
             "Booking Amount is Zero. Please Check Destination/Weight/Region", "txtWeight"},
            {"paid sender line 4", [](ManualEntry &e) { e.fromAddr[3].clear(); }, "Enter From Address4", "txtFAddr4",
             "Orvane Booking"},
            {"paid sender phone with a blank", [](ManualEntry &e) { e.fromAddr[4] = QStringLiteral("98470 12345"); },
             "Enter Mobile/Phone No", "txtFAddr5", "Orvane", P{"txtFAddr5", ""}},
            {"consignee line 3", [](ManualEntry &e) { e.toAddr[2].clear(); }, "Enter To Address3", "txtTAddr3", "Orvane Booking"},
            {"consignee phone", [](ManualEntry &e) { e.toAddr[4] = QStringLiteral("91234-6789"); }, "Enter Mobile/Phone No",
             "txtTAddr5", "Orvane", P{"txtTAddr5", ""}},
            {"contents line 1", [](ManualEntry &e) { e.contain[0].clear(); }, "Enter Contain1", "txtContain1", "Orvane"},
            {"contents value", [](ManualEntry &e) { e.containValue = QStringLiteral("0"); }, "Enter Contain Value",
             "txtContainValue", "Orvane"},
            {"pickup staff", [](ManualEntry &e) { e.pickup.clear(); }, "Enter Pickup Staff Name", "txtPickup"},
            {"account amount 0.00",
             [account](ManualEntry &e) {
                 // A zero amount is answered differently by mode. A paid booking is sent back to
                 // the weight, while an account booking is sent to the amount field itself.
                 account(e);
                 e.amountText = QStringLiteral("0.00");
             },
             "Enter Orvane Amount", "txtAmount"},
            {"amount 12A reads as no number",
             [account](ManualEntry &e) {
                 // Text that is not wholly a number is treated like zero: "12A" must not be read
                 // as 12, which would lead to the message about the minimum amount instead.
                 account(e);
                 e.amountText = QStringLiteral("12A");
             },
             "Enter Orvane Amount", "txtAmount"},
            {"amount 99.99", [](ManualEntry &e) { e.amountText = QStringLiteral("99.99"); },
             "Enter Correct Orvane Amount. Enter Greater than Rs.100", "txtAmount", {}, P{"txtAmount", ""}},
            {"staff code empty",
             [account](ManualEntry &e) {
                 account(e);
                 e.empCode.clear();
             },
             "Enter Employee Code", "txtEmpCode"},
            {"staff code B",
             [account](ManualEntry &e) {
                 // The single letter B is refused as a staff code, while "OB" in accountEntry and
                 // "B2" in storedRow pass.
                 account(e);
                 e.empCode = QStringLiteral("B");
             },
             "Enter Correct Employee Code", "txtEmpCode", {}, P{"txtEmpCode", ""}},
            {"account party without customer id",
             [account](ManualEntry &e) {
                 // Differs from the good account entry only in the party: MO001 has a customer id,
                 // which storedRow reads back as 310001, and MO003 has none.
                 account(e);
                 e.partyCode = QStringLiteral("MO003");
             },
             "Customer Id is Empty. Please Enter Customer Id in Party Master", "txtPartyCode"},
            {"pincode missing", [](ManualEntry &e) { e.pinCode.clear(); }, "Enter Pincode", "txtPinCode"},
            {"pincode changed after the postal code", [](ManualEntry &e) { e.pinCode = QStringLiteral("682011"); },
             "Enter Postal Code", "txtPostalCode"},
        };
        // The first lambda builds a new entry on each call, so what one case breaks cannot leak
        // into an entry made for another.
        testsupport::expectRefusals(cases, [] { return premiumEntry(); },
                                    [&ctx](const PremiumEntry &e) { return savePremiumBooking(e, ctx); });
        // None of the refused saves may have left a row. The save just below also depends on this,
        // as it uses the same number 88100001.
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 88100001")), 0);

        // What passes: pieces "0", staff code "OB", an account party with no sender lines 3-5.
        PremiumEntry fine = accountEntry();
        fine.pieces = QStringLiteral("0");
        for (int i = 2; i < 5; ++i) fine.fromAddr[i].clear();
        const ConcessionResult r = savePremiumBooking(fine, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
    }

    // The number: booked this month is "Reprinting" with the number's value; a number
    // typed with leading zeros is stored as its value and the next one proposed is +1.
    void numberAndMonth_data() { testsupport::addEngineColumn(); }
    void numberAndMonth()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter counter(server);
        PremiumContext ctx = context(counter.main, counter.config);
        // Counted before the first save, so that the later comparison shows that neither the
        // stored booking nor the refused one added a number series.
        const int series = counter.count(QStringLiteral("SELECT COUNT(*) FROM InvoiceNoMaster"));
        const ConcessionResult first = savePremiumBooking(premiumEntry(QStringLiteral("00088100123")), ctx);
        QVERIFY2(first.kind == SaveResult::Kind::Stored, qPrintable(first.msg.message));
        QCOMPARE(first.row.ConsignmentNo, qint64(88100123));
        // Typed with two leading zeros where the first save had three. The texts differ but both
        // have the value 88100123, so the match must be made on the number and not on the text.
        const ConcessionResult again = savePremiumBooking(premiumEntry(QStringLiteral("0088100123")), ctx);
        QCOMPARE(again.msg.message, QStringLiteral("Consignment No : 88100123  Already Exists."));
        QCOMPARE(again.msg.title, QStringLiteral("Reprinting"));
        QVERIFY(again.msg.clearConsignNo && again.msg.enableEntryFields);
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM InvoiceNoMaster")), series);  // no series kept

        // The context is changed only after the two saves above, which need the normal month. The
        // database name RWKSEP24 is what the message shows as SEP-2024.
        ctx.headOffice = true;
        ctx.monthDb = QStringLiteral("RWKSEP24");
        // Uses a number not booked before, so that the answer cannot be the "Reprinting" refusal.
        const ConcessionResult month = savePremiumBooking(premiumEntry(QStringLiteral("88100124")), ctx);
        QCOMPARE(month.msg.title, QStringLiteral("Month Mismatch"));
        QCOMPARE(month.msg.message, QStringLiteral("You are Logon on SEP-2024. You Can't make Counter Booking"));
        QVERIFY(month.msg.resetEntry);
        QCOMPARE(month.msg.focus, QStringLiteral("cmdNew"));
    }

    // The tax step: a paid booking from the GTA weight on to a region of GTA_REGION takes
    // the GTA rate on the amount alone; otherwise GST on the total; an account party none.
    void taxes_data()
    {
        // The engine column is added by hand because each case must run on both engines: four
        // cases times two engines give eight rows, with names such as "sqlite/0.501 other region".
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("gta");
        QTest::addColumn<double>("cgstRate");
        struct Row { const char *name, *mode, *weight, *region; int gta; double rate; };
        // The first two rows sit on either side of the limit: 0.500 still takes the 9 percent rate
        // and 0.501 is the first weight at 2.5. The other two keep 0.501 and change only the
        // region or the mode, which shows that all three conditions are needed together.
        const Row rows[] = {{"0.500 GTA region", "Paid", "0.500", "SOUTH", 0, 9.0},
                            {"0.501 GTA region", "Paid", "0.501", "SOUTH", 1, 2.5},
                            {"0.501 other region", "Paid", "0.501", "KERALA", 0, 9.0},
                            {"account 0.501 GTA region", "Acct. Party", "0.501", "SOUTH", 0, 0.0}};
        for (const char *engine : {"sqlite", "postgres"})
            for (const Row &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(r.name))))
                    << engine << r.mode << r.weight << r.region << r.gta << r.rate;
    }
    void taxes()
    {
        TEST_SERVER(server);
        QFETCH(QString, mode);
        QFETCH(QString, weight);
        QFETCH(QString, region);
        QFETCH(int, gta);
        QFETCH(double, cgstRate);
        testsupport::DemoCounter counter(server);
        // The mode decides the whole starting entry, not just one field, since an account booking
        // also needs its party and staff code to be accepted.
        PremiumEntry e = mode == u"Paid" ? premiumEntry() : accountEntry();
        e.weight = weight;
        e.destRegion = region;
        const ConcessionResult r = savePremiumBooking(e, context(counter.main, counter.config));
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        // The status flags are read from the stored row, while the rates and the taxable total
        // come from the result of the save. Both the row and the answer to the caller are covered
        // this way.
        const InvoiceRow row = readInvoice(counter.main, 88100001);
        QCOMPARE(row.GTA_STATUS, gta);
        QCOMPARE(row.IGST_STATUS, 0);
        QCOMPARE(r.gst.split.CGST_RATE, cgstRate);
        QCOMPARE(r.gst.taxableTotal, 250.0);  // the typed amount, no packing
        // The typed amount already contains the tax, so it is taken out by dividing by 105, which
        // is 100 plus 2.5 for each half of the tax. 250 x 2.5 / 105 is 5.952, kept as 5.95.
        if (gta) QCOMPARE(r.gst.split.CGST_AMT, 5.95);  // 250 x 2.5 / 105, the tax inside the amount
    }

    // The stored row of each mode and the customer procedures by the fields they need.
    void storedRow_data() { testsupport::addEngineColumn(); }
    void storedRow()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter counter(server);
        const PremiumContext ctx = context(counter.main, counter.config);
        // Only the growth of this count is compared later, because the demo data may bring
        // customers of its own.
        const int customers = count(counter.config, kCustomers);
        PremiumEntry upi = premiumEntry();
        upi.payment = QStringLiteral("UPI");
        upi.ccPriority = QStringLiteral("Yes");
        const ConcessionResult r = savePremiumBooking(upi, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        // The kind says only that the booking was stored. Customer records that failed after the
        // commit are listed separately, so a test that wants a fully clean save must look at both.
        QCOMPARE(r.afterCommitFailures, QStringList());
        const InvoiceRow row = readInvoice(counter.main, 88100001);
        QCOMPARE(row.PAYMENT_TYPE, QStringLiteral("UPI"));
        QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Orvane"));
        QCOMPARE(row.TransactionMode, QStringLiteral("Paid"));
        QCOMPARE(row.Amount, 250.0);
        QCOMPARE(row.Contain[2], QStringLiteral("FL0001"));
        QCOMPARE(row.Pickup, QStringLiteral("RAVI"));
        // A paid booking stores a dash for the staff code, but its party code reads back empty.
        // The packing answer "No" is likewise stored as a dash.
        QCOMPARE(row.Emp_Code, QStringLiteral("-"));
        QCOMPARE(row.PartyCode, QString());
        QCOMPARE(row.Region, QStringLiteral("KERALA"));
        QCOMPARE(row.Pincode, 10012.0);  // the post office's id
        QCOMPARE(row.SUB_BRANCHCODE, QStringLiteral("MOCC1"));
        QCOMPARE(row.PACKING_TYPE, QStringLiteral("-"));
        QCOMPARE(row.CC_Priority, 1);
        QCOMPARE(row.SMS_Status, 1);
        QCOMPARE(row.BookingMode, QStringLiteral("Computer"));
        QCOMPARE(row.Booked_By, QStringLiteral("RAJESH"));
        // No sender mobile and no GST id: only the consignee's address book is written.
        QCOMPARE(count(counter.config, kCustomers), customers + 1);
        QCOMPARE(count(counter.config, QStringLiteral("SELECT COUNT(*) FROM TBL_TO_CUSTOMER_MASTER WHERE MOBILENO = '9123456789'")), 1);

        PremiumEntry acct = accountEntry(QStringLiteral("88100002"));
        acct.empCode = QStringLiteral("B2");
        // With a mobile number the sender's record is written as well. The entry has no GST id, so
        // the GST table checked at the end must stay without a row for that mobile.
        acct.mobileNo = QStringLiteral("9847012345");
        const ConcessionResult a = savePremiumBooking(acct, ctx);
        QVERIFY2(a.kind == SaveResult::Kind::Stored, qPrintable(a.msg.message));
        const InvoiceRow party = readInvoice(counter.main, 88100002);
        QCOMPARE(party.PAYMENT_TYPE, QStringLiteral("Cash"));
        QCOMPARE(party.PartyCode, QStringLiteral("MO001"));
        QCOMPARE(party.Emp_Code, QStringLiteral("B2"));
        QCOMPARE(party.Amount, 250.0);
        // The customer id is returned in the result and belongs to party MO001.
        QCOMPARE(a.customerId, qint64(310001));
        QCOMPARE(count(counter.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = '9847012345'")), 1);
        QCOMPARE(count(counter.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUST_GST_DETAILS WHERE MOBILENO = '9847012345'")), 0);
    }

    // Failures: a tax step that fails stores nothing and keeps the entry; another counter's
    // row of the number between the checks and the insert is a duplicate that closes the
    // screen and writes no customer record; a failed customer record is told, the rest run.
    void failures_data() { testsupport::addEngineColumn(); }
    void failures()
    {
        TEST_SERVER(server);
        testsupport::DemoCounter counter(server);
        PremiumContext ctx = context(counter.main, counter.config);
        const int customers = count(counter.config, kCustomers);

        PremiumContext racing = ctx;
        // The hook runs after the checks have passed and before the insert, which is just the gap
        // in which another counter could take the number. It makes the race happen on each run
        // without a second process.
        racing.beforeStore = [&counter] { db::exec(counter.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (88100003)")); };
        PremiumEntry withMobile = premiumEntry(QStringLiteral("88100003"));
        // With a mobile number both customer records would be due. The unchanged count afterwards
        // therefore proves that a duplicate stops the save before it reaches them.
        withMobile.mobileNo = QStringLiteral("9847012345");
        const ConcessionResult dup = savePremiumBooking(withMobile, racing);
        QVERIFY(dup.kind == SaveResult::Kind::Duplicate);
        QCOMPARE(dup.msg.title, QStringLiteral("Duplication Error"));
        QVERIFY(dup.msg.closeScreen);
        QCOMPARE(count(counter.config, kCustomers), customers);

        // Dropping the table makes the sender's record fail on purpose. It comes after the last
        // use of kCustomers, whose query reads this table.
        db::exec(counter.config, QStringLiteral("DROP TABLE TBL_CUSTOMER_MASTER"));
        // Takes the next number because 88100003 is now held by the row the hook inserted.
        withMobile.consignNo = QStringLiteral("88100004");
        const ConcessionResult told = savePremiumBooking(withMobile, ctx);
        QVERIFY(told.kind == SaveResult::Kind::Stored);
        QCOMPARE(told.afterCommitFailures.size(), 1);
        QVERIFY(told.afterCommitFailures.first().startsWith(QStringLiteral("the sender's address failed: ")));
        // The consignee's record is written after the sender's step has failed, so one failure
        // must not end the rest. The count is exactly 1 because the duplicate save before it wrote
        // none.
        QCOMPARE(count(counter.config, QStringLiteral("SELECT COUNT(*) FROM TBL_TO_CUSTOMER_MASTER WHERE MOBILENO = '9123456789'")), 1);

        // The tax step reads this table, so its loss stops the save before the insert. It is
        // dropped last because no save on this server can get through the step afterwards.
        db::exec(counter.main, QStringLiteral("DROP TABLE GST_MASTER"));
        const ConcessionResult tax = savePremiumBooking(premiumEntry(QStringLiteral("88100005")), ctx);
        QVERIFY(tax.kind == SaveResult::Kind::Failed);
        // Unlike the duplicate, which closes the screen, this failure leaves the fields and the
        // save button usable so the clerk can try again with what was typed.
        QVERIFY(tax.msg.enableEntryFields && tax.msg.enableSave && !tax.msg.closeScreen);
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 88100005")), 0);
    }

    // Eight counters save one premium number for one sender and consignee at once: one row,
    // the others refused, one address row each; then eight numbers for the same pair.
    void eightCounters_data() { testsupport::addEngineColumn(); }
    void eightCounters()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const QString address = server.dbServer().toString();
        QList<int> codes = testsupport::runWorkers(QStringLiteral("premium counter"), {address, QStringLiteral("88100077")}, 8);
        // The workers finish in no fixed order, so the codes are sorted before they are compared.
        // The list then reads one 0 for the winner and seven 1s, and any other code shows a
        // failure that was not a plain refusal.
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, (QList<int>{0, 1, 1, 1, 1, 1, 1, 1}));
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 88100077")), 1);
        // Each record is counted by its mobile number, because that is what tells whether eight
        // savers of the same person made one row or several.
        const QString senders = QStringLiteral("SELECT COUNT(*) FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = '9847012345'");
        const QString consignees = QStringLiteral("SELECT COUNT(*) FROM TBL_TO_CUSTOMER_MASTER WHERE MOBILENO = '9123456789'");
        QCOMPARE(count(cn.config, senders), 1);
        QCOMPARE(count(cn.config, consignees), 1);

        // Now each worker adds its index to 88100100, giving 88100100 to 88100107, so all eight
        // must succeed and only the customer records are contested. Code 0 also means no customer
        // record failed. The counts stay at 1 since the same two people were saved before.
        codes = testsupport::runWorkers(QStringLiteral("premium counter"), {address, QStringLiteral("own")}, 8);
        QCOMPARE(codes, QList<int>(8, 0));
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 88100100 AND 88100107")), 8);
        QCOMPARE(count(cn.config, senders), 1);
        QCOMPARE(count(cn.config, consignees), 1);
    }

    // A premium counter killed at random moments of its saves and started again: every
    // stored row is whole and as typed (56 columns' values), no number twice or skipped,
    // and every save it reported is stored.
    void killedMidSave_data() { testsupport::addEngineColumn(); }
    void killedMidSave()
    {
        TEST_SERVER(server);
        server.loadDemo();
        // The seed is drawn anew for each run and written out, so the same sequence of random
        // values can be used again when a run fails.
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("kill seed %u", seed);
        QRandomGenerator random(seed);
        QTemporaryDir dir;
        // The log lies outside the database and is shared by all restarts of the worker, so what
        // was typed and reported survives each kill.
        const QString logPath = dir.filePath(QStringLiteral("premium.log"));
        // Eight kills, each after a random delay of at most 40000 microseconds, or 40 ms. The
        // underway callback reads the log to tell whether a save has been started, so that kills
        // can fall inside one.
        const testsupport::KillTally kills = testsupport::killAtRandom(
            QStringLiteral("killed premium"), {server.dbServer().toString(), logPath}, random,
            {.kills = 8, .maxDelayUs = 40000, .underway = [&] { return testsupport::saveUnderway(logPath); }});
        QCOMPARE(kills.killed, 8);
        QSqlDatabase main = db::open(QStringLiteral("check"), server.dbServer(), db::monthDatabaseName(testsupport::today()));
        const auto [typed, reported] = testsupport::readKillLog(logPath);
        QList<qint64> numbers;
        QSqlQuery q = db::exec(main, QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE ConsignmentNo >= ? ORDER BY ConsignmentNo"),
                               {kKilledFirst});
        while (q.next()) numbers << q.value(0).toLongLong();
        // Ends the query before the loop starts its own reads on the same connection.
        q.finish();
        QVERIFY(!numbers.isEmpty());
        // The numbers must run without a gap from the first one. A save cut short leaves its
        // number unused, and the restarted worker continues after the last stored row, so it takes
        // that number again.
        qint64 expected = kKilledFirst;
        for (const qint64 n : numbers) {
            QCOMPARE(n, expected++);  // none twice, none skipped
            QVERIFY(typed.contains(n));
            const InvoiceRow row = readInvoice(main, n);
            const PremiumEntry e = killedEntry(n);
            // Both weights are compared as text with three decimals, the form in which the entry
            // holds them, which avoids comparing floating point values from two sources.
            QCOMPARE(QString::number(row.Weight, 'f', 3), e.weight);
            QCOMPARE(row.FromAddress[0], e.fromAddr[0]);
            QCOMPARE(row.ToAddress[0], e.toAddr[0]);
            QCOMPARE(row.ToAddress[4], e.toAddr[4]);
            QCOMPARE(row.Contain[2], QStringLiteral("FL0001"));
            QCOMPARE(row.Amount, 250.0);
            QCOMPARE(row.PAYMENT_TYPE, QStringLiteral("Cash"));
            QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Orvane"));
            QCOMPARE(row.BookingMode, QStringLiteral("Computer"));
            QVERIFY(row.CreateDate.isValid());
        }
        // This holds in one direction only. A reported number must be in the table, but a stored
        // one may be unreported, because the kill can fall between the commit and the line in the
        // log.
        for (const qint64 n : reported) QVERIFY2(numbers.contains(n), qPrintable(QString::number(n)));
        qInfo("%d bookings stored, %d saves cut short, %lld numbers never told stored", int(numbers.size()), kills.cutShort,
              static_cast<long long>(typed.size() - reported.size()));
        // Guards the test itself: if fewer than four of the eight kills interrupted a save, the
        // checks above would pass without having tried much.
        QVERIFY2(kills.cutShort >= 4, "a kill held inside a save did not cut it short");
        main = QSqlDatabase();
    }
};

// As in the other test file, the moc output is included at the end because the Q_OBJECT class is
// declared in a source file.
TAMSELL_TEST(TstPremiumSave)
#include "tst_premiumsave.moc"
