/*
 * Exercises the mango booking from the single box checks up to the full save. checkWeight,
 * boxesWeightText and checkAmount are tried on plain strings without a database, vendorAmount on
 * the demo rates, and saveSeasonalBooking on a whole entry. The save tests start from mangoEntry,
 * which passes as it stands, and change parts of it. The number range with its LAST_BOOKING_NO
 * sits in the config database and the bookings in tbl_MInvoice in the main one; comparing both
 * tells an issued number from a stored one. The steps inside stored and failures build on each
 * other, so their order matters.
 */
#include "booking/save/seasonalsave.h"
#include "data/database.h"
#include "data/transaction.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;
using namespace booking::seasonal;
using testsupport::DemoCounter;

namespace {

const qint64 kStart = 50700000, kEnd = 50709999;  // the demo's MANGO range of MO

// A complete "Paid" booking of four 5 kg boxes of Alphonso to Kochi.
SeasonalEntry mangoEntry()
{
    SeasonalEntry e;
    e.cityCode = QStringLiteral("COK");
    e.destination = QStringLiteral("KOCHI");
    // Differs from destRegion, KERALA, so the stored Region tells which of the two was used.
    e.region = QStringLiteral("ANDAMAN");
    e.regionEntries = {QStringLiteral("ANDAMAN"), QStringLiteral("EAST"), QStringLiteral("KERALA"), QStringLiteral("SOUTH")};
    e.destRegion = QStringLiteral("KERALA");
    e.hubCode = QStringLiteral("COK");
    e.bookingMode = QStringLiteral("Paid");
    e.mangoType = QStringLiteral("ALPHONSO");
    e.boxWeight = QStringLiteral("5");
    for (int i = 0; i < 4; ++i) {
        e.fromAddr[i] = QStringLiteral("SENDER LINE %1").arg(i + 1);
        e.toAddr[i] = QStringLiteral("RECEIVER LINE %1").arg(i + 1);
    }
    e.fromAddr[4] = QStringLiteral("9847012345");
    e.toAddr[4] = QStringLiteral("9447054321");
    e.pieces = QStringLiteral("4");
    // Four boxes of 5 kg. The save checks the weight again, so this has to stay a value that
    // checkWeight accepts.
    e.weight = QStringLiteral("20.000");
    e.documentType = QStringLiteral("Non");
    e.contain[0] = QStringLiteral("MANGOES");
    e.containValue = QStringLiteral("0.00");
    e.amountText = QStringLiteral("500.00");
    e.amount = 500;
    // The typed 500.00 lies above this minimum and passes. The minimum lies just below the 437.52
    // that vendorAmount gives for four boxes, so the two can be told apart in the results.
    e.minAmount = 437.5;
    e.clock = QTime(10, 15, 30);
    return e;
}

// NULL until the first number of the range is issued, which refusals relies on. The query names no
// branch, so it fits a single MANGO range.
QVariant lastNo(const DemoCounter &cn)
{
    return db::scalar(cn.config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE BookingType = 'MANGO'"));
}

// Counts rows in the number range whoever wrote them, so those a test inserts by itself are
// included. BETWEEN takes in both ends.
int mangoRows(const DemoCounter &cn)
{
    return cn.count(QStringLiteral("SELECT COUNT(*) FROM tbl_MInvoice WHERE ConsignmentNo BETWEEN ? AND ?"), {kStart, kEnd});
}

}  // namespace

class TstSeasonalSave : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    // The weight box: at least 3 kg, whole kg a multiple of 3 or 5; the boxes' weight.
    void weightRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");  // accepted: the box's text; refused: the message
        const int ok = int(WeightVerdict::Kind::Accepted), no = int(WeightVerdict::Kind::Refused);
        const QString multiple = QStringLiteral("Enter Weight Mulitply of 3 OR 5 Kgs. (3,6,9,12... 5,10,15,20...)");
        QTest::newRow("3") << "3" << ok << "3.000";
        QTest::newRow("6") << "6" << ok << "6.000";
        QTest::newRow("10") << "10" << ok << "10.000";
        // The multiple is judged on the whole kilos: 9.6 counts as 9, three times 3, while the
        // text keeps the fraction as 9.600.
        QTest::newRow("9.6 counts as 9") << " 9.6 " << ok << "9.600";
        QTest::newRow("20") << "20" << ok << "20.000";
        QTest::newRow("4") << "4" << no << multiple;
        QTest::newRow("7") << "7" << no << multiple;
        QTest::newRow("11") << "11" << no << multiple;
        // The whole kilos here are 2, no multiple of 3 or 5 either, yet the minimum's message is
        // expected: the 3 kg check comes first.
        QTest::newRow("2.999") << "2.999" << no << "Weight Should be greater than Five Kg (3 Kg).";
        QTest::newRow("empty") << "  " << int(WeightVerdict::Kind::Empty) << "";
    }
    void weightRules()
    {
        QFETCH(QString, typed);
        QFETCH(int, kind);
        QFETCH(QString, text);
        const WeightVerdict v = checkWeight(typed);
        QCOMPARE(int(v.kind), kind);
        // One column serves both outcomes: a refusal is compared by its message, an accepted or
        // empty weight by its text, which for blank input must be empty.
        QCOMPARE(v.kind == WeightVerdict::Kind::Refused ? v.message : v.text, text);
        if (typed == QLatin1String("2.999")) QCOMPARE(v.title, kTitle);
    }
    void boxesWeight()
    {
        // Box weight times boxes, as text without decimals: 5 and 4 give 20, where checkWeight
        // would write 20.000.
        QCOMPARE(boxesWeightText(QStringLiteral("3"), QStringLiteral("1")).value(), QStringLiteral("3"));
        QCOMPARE(boxesWeightText(QStringLiteral("5"), QStringLiteral("4")).value(), QStringLiteral("20"));
        QCOMPARE(boxesWeightText(QStringLiteral("3"), QStringLiteral("5")).value(), QStringLiteral("15"));
        // A box count that isn't a number gives no value, not 0, so a caller has to test the
        // result before using value().
        QVERIFY(!boxesWeightText(QStringLiteral("5"), QStringLiteral("4A")));
    }

    // The amount box: zero refused outside "I.O.C.", the minimum given back as plain text.
    void amountRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const int ok = int(AmountVerdict::Kind::Accepted), no = int(AmountVerdict::Kind::Refused);
        QTest::newRow("at the minimum") << "450" << "Paid" << 450.0 << ok << "450.00" << "";
        // A refusal hands back the minimum in its shortest form, 450 and not 450.00, while an
        // accepted amount is written with two decimals.
        QTest::newRow("below: 450") << "449.99" << "Paid" << 450.0 << no << "450" << "Enter Correct Amount";
        QTest::newRow("below: 437.5") << "437.49" << "Paid" << 437.5 << no << "437.5" << "Enter Correct Amount";
        QTest::newRow("half a unit") << ".5" << "Paid" << 0.0 << ok << ".50" << "";
        QTest::newRow("zero") << "0" << "Paid" << 0.0 << no << "" << "Amount Should be greator than Zero";
        // "I.O.C." escapes the zero check but not the minimum: 450 left from before still refuses
        // 0. The "Paid" row above fails on the zero itself and gives back no text.
        QTest::newRow("zero, I.O.C., old minimum") << "0" << "I.O.C." << 450.0 << no << "450" << "Enter Correct Amount";
        QTest::newRow("not a number") << "12A" << "Paid" << 0.0 << int(AmountVerdict::Kind::Nothing) << "" << "";
    }
    void amountRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mode);
        QFETCH(double, minimum);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const AmountVerdict v = checkAmount(typed, mode, minimum);
        QCOMPARE(int(v.kind), kind);
        QCOMPARE(v.text, text);
        QCOMPARE(v.message, message);
    }

    // The vendor amount: the newest rate not after the PC's date, times the boxes; none: 0.
    void vendorRates_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("boxWeight");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<double>("amount");
        // The two dates lie on either side of a rate revision. The day is an argument of
        // vendorAmount, so the expected amounts don't move with the clock.
        const QDate now(2026, 6, 1), before(2025, 3, 31);
        for (const char *engine : {"sqlite", "postgres"}) {
            // The reference return type has to be spelled out, as QTestData can't be copied. The
            // engine is already streamed here, so the calls start with the second column, day.
            auto row = [engine](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(name))))
                    << QString::fromLatin1(engine);
            };
            // The amount is rate times boxes: 437.52 for four means 109.38 a box, and the 450.00
            // before the revision means 112.50.
            row("newest in force, not the future one") << now << "ALPHONSO" << "KERALA" << "5" << "4" << 437.52;
            row("the older before the revision") << before << "ALPHONSO" << "KERALA" << "5" << "4" << 450.0;
            row("3 kg boxes") << now << "ALPHONSO" << " KERALA " << "3" << "5" << 450.0;
            row("other region") << now << "BANGANAPALLI" << "SOUTH" << "5" << "2" << 250.0;
            row("only the older rate") << now << "ALPHONSO" << "SOUTH" << "3" << "1" << 100.0;
            // A missing rate, for the region or for the type, is an amount of 0 and not an error;
            // stored() counts on this for its 0.00 booking.
            row("no rate in the region") << now << "ALPHONSO" << "NORTH" << "5" << "4" << 0.0;
            row("no such type") << now << "KESAR" << "KERALA" << "5" << "4" << 0.0;
        }
    }
    void vendorRates()
    {
        TEST_SERVER(server);
        QFETCH(QDate, day);
        QFETCH(QString, type);
        QFETCH(QString, region);
        QFETCH(QString, boxWeight);
        QFETCH(QString, boxes);
        QFETCH(double, amount);
        const DemoCounter cn(server);
        QCOMPARE(vendorAmount(cn.main, day, type, region, boxWeight, boxes), amount);
    }

    // The checks in their order; a refusal takes no number.
    void refusals_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        struct Row { const char *broken, *message, *focus; };
        // With everything blank the city code must be reported, the first of the field checks.
        // From destination on, a row spoils one field of a valid entry, so no other field can be
        // the cause of its message.
        const Row rows[] = {
            {"everything", "Enter City Code", "txtDestinationCode"},
            {"month", "You are Logon on JAN-2099. You Can't make Counter Booking", "cmdNew"},
            {"destination", "Enter Destination", "txtDestination"},
            {"region", "Select Region", "cboRegion"},
            {"mangoType", "Select Mango Type", "cboBookingType"},
            {"fromAddress3", "Enter From Address3", "txtFAddr3"},
            {"fromAddress4", "Enter From Address4", "txtFAddr4"},
            {"mobile empty", "Enter Mobile No.", "txtFAddr1"},
            {"mobile 9", "Enter Correct Mobile No.", "txtFAddr1"},
            {"mobile 11", "Enter Correct Mobile No.", "txtFAddr1"},
            {"mobile letter", "Enter Correct Mobile No.", "txtFAddr1"},
            {"weight", "Weight Should be greater than Five Kg (3 Kg).", "txtWeight"},
            {"amount", "Enter Correct Amount", "txtAmount"},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const Row &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(r.broken))))
                    << engine << r.broken << r.message << r.focus;
    }
    void refusals()
    {
        TEST_SERVER(server);
        QFETCH(QString, broken);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const DemoCounter cn(server);
        SaveContext ctx = cn.ctx;
        SeasonalEntry e = mangoEntry();
        if (broken == QLatin1String("everything")) {
            e = SeasonalEntry{};
            e.cityCode = QStringLiteral("   ");
        }
        if (broken == QLatin1String("month")) {
            ctx.headOffice = true;
            // The month in the message comes from this name: JAN99 is expected to read JAN-2099.
            ctx.monthDb = QStringLiteral("RWKJAN99");
            e.cityCode.clear();  // the month comes first
        }
        if (broken == QLatin1String("destination")) e.destination = QStringLiteral(" ");
        if (broken == QLatin1String("region")) e.region.clear();
        if (broken == QLatin1String("mangoType")) e.mangoType.clear();
        // The array index is one below the field's number: fromAddr[2] is Address3 and its refusal
        // puts the focus on txtFAddr3.
        if (broken == QLatin1String("fromAddress3")) e.fromAddr[2].clear();
        if (broken == QLatin1String("fromAddress4")) e.fromAddr[3] = QStringLiteral("  ");
        if (broken == QLatin1String("mobile empty")) e.fromAddr[4] = QStringLiteral(" ");
        if (broken == QLatin1String("mobile 9")) e.fromAddr[4] = QStringLiteral("984701234");
        if (broken == QLatin1String("mobile 11")) e.fromAddr[4] = QStringLiteral("98470123456");
        if (broken == QLatin1String("mobile letter")) e.fromAddr[4] = QStringLiteral("12345678A");
        if (broken == QLatin1String("weight")) e.weight = QStringLiteral("2.999");
        if (broken == QLatin1String("amount")) e.amountText = QStringLiteral("437.49");
        const SaveResult r = saveSeasonalBooking(e, ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        QCOMPARE(r.msg.message, message);
        QCOMPARE(r.msg.focus, focus);
        if (broken == QLatin1String("weight")) {
            QCOMPARE(r.msg.title, kTitle);
            QVERIFY(r.msg.clearWeight);
        }
        // The refusal carries the minimum for the amount box, 437.5, in the same plain text that
        // checkAmount gives.
        if (broken == QLatin1String("amount")) QCOMPARE(r.msg.amountText.value(), QStringLiteral("437.5"));
        if (broken == QLatin1String("month")) QVERIFY(r.msg.resetEntry);
        // A number is issued after the checks have passed, so a refusal must leave the range
        // untouched: LAST_BOOKING_NO still NULL and no row in it.
        QVERIFY(lastNo(cn).isNull());
        QCOMPARE(mangoRows(cn), 0);
    }

    // Stored: the range's numbers in turn past a number already booked, the vendor amount
    // whatever was typed, the region of the destination (the last entry when none matches),
    // the row's own columns and defaults; a number of ten characters that reads as a
    // number passes; no rate in force stores 0.00. New proposes the branch's next number.
    void stored_data() { testsupport::addEngineColumn(); }
    void stored()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        // Occupies the first number of a range that has issued none yet. The save must step over
        // it and take 50700001.
        db::exec(cn.main, QStringLiteral("INSERT INTO tbl_MInvoice (ConsignmentNo, BookingDate, BranchCode, BookingMode)"
                                         " VALUES (?, ?, 'EKM', 'Computer')"),
                 {kStart, QDateTime(QDate(2026, 1, 1), QTime(0, 0))});
        SeasonalEntry e = mangoEntry();
        e.fromAddr[4] = QStringLiteral(" 984701234");
        SaveResult r = saveSeasonalBooking(e, cn.ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QCOMPARE(r.row.ConsignmentNo, kStart + 1);
        // The screen gets the vendor amount, four times 109.38, to show in place of the typed
        // 500.00.
        QCOMPARE(r.fieldTexts.value(0), qMakePair(QStringLiteral("txtAmount"), QStringLiteral("437.52")));
        // The checks below read the columns by position, so a change in this list has to be
        // carried into their indexes.
        const auto row = db::firstRow(cn.main,
                                      QStringLiteral("SELECT Amount, Region, Booking_Type, OBCShareAmount, Pieces, Weight, BranchCode,"
                                                     " Booked_Branch, BookingTime, FromAddress5, CancelStatus, MainStatus, PrintStatus,"
                                                     " DeliveryStatus, BookingMode, TransactionMode, EntryDate, CreateDate"
                                                     " FROM tbl_MInvoice WHERE ConsignmentNo = ?"),
                                      {kStart + 1});
        // Ends the test when the row is missing, since the lines below dereference it.
        QVERIFY(row);
        QCOMPARE(row->value(0).toDouble(), 437.52);
        // Comes from destRegion, which is among regionEntries; the region picked in the entry was
        // ANDAMAN.
        QCOMPARE(row->value(1).toString(), QStringLiteral("KERALA"));
        QCOMPARE(row->value(2).toString(), QStringLiteral("ALPHONSO"));
        QCOMPARE(row->value(3).toDouble(), 5.0);
        QCOMPARE(row->value(4).toInt(), 4);
        QCOMPARE(row->value(5).toDouble(), 20.0);
        QCOMPARE(row->value(6).toString(), QStringLiteral("MO"));
        QCOMPARE(row->value(7).toString(), QStringLiteral("MO"));
        QCOMPARE(row->value(8).toString(), QStringLiteral("10:15:30"));
        QCOMPARE(row->value(9).toString(), QStringLiteral("984701234"));  // trimmed
        QCOMPARE(row->value(10).toInt(), 0);
        QCOMPARE(row->value(11).toInt(), 1);
        QCOMPARE(row->value(12).toInt(), 0);
        QCOMPARE(row->value(13).toString(), QStringLiteral("N"));
        QCOMPARE(row->value(14).toString(), QStringLiteral("Computer"));
        QCOMPARE(row->value(15).toString(), QStringLiteral("Paid"));
        QVERIFY(!row->value(16).isNull() && !row->value(17).isNull());
        // The proposal must agree with the number the next save really gets, 50700002.
        QCOMPARE(proposedNumber(cn.main, QStringLiteral("MO")), kStart + 2);

        // The next: no rate in force for the region the list falls back to (its last entry).
        e = mangoEntry();
        // Matches none of the entries, so the region falls to the last, NORTH, where ALPHONSO has
        // no rate; the stored amount is then 0.00 in spite of the typed 500.00.
        e.destRegion = QStringLiteral("NO SUCH REGION");
        e.regionEntries = {QStringLiteral("KERALA"), QStringLiteral("NORTH")};
        e.minAmount = 0;
        r = saveSeasonalBooking(e, cn.ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QCOMPARE(r.row.ConsignmentNo, kStart + 2);
        QCOMPARE(r.row.Region, QStringLiteral("NORTH"));
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT Amount FROM tbl_MInvoice WHERE ConsignmentNo = ?"), {kStart + 2}).toDouble(),
                 0.0);
        // The counter ends on the last number issued, having also passed 50700000, which the test
        // had booked by hand.
        QCOMPARE(lastNo(cn).toLongLong(), kStart + 2);
        QVERIFY(numberBooked(cn.main, kStart + 2));
        QVERIFY(!numberBooked(cn.main, kStart + 3));
    }

    // A failed insert: the database's text, nothing stored, no transaction left open, the
    // number box emptied and the entry and Save enabled again; the lost number stays a
    // gap. A spent range, or none for the branch: the range's error, nothing stored.
    void failures_data() { testsupport::addEngineColumn(); }
    void failures()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        SaveContext ctx = cn.ctx;
        // Another writer books the number between its issue and the insert.
        ctx.beforeStore = [&cn] {
            // LAST_BOOKING_NO already holds the number issued to the running save; booking it here
            // makes the save's own insert clash.
            db::exec(cn.main, QStringLiteral("INSERT INTO tbl_MInvoice (ConsignmentNo, BookingDate) VALUES (?, ?)"),
                     {db::scalar(cn.config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE BookingType = 'MANGO'")),
                      QDateTime(QDate(2026, 1, 1), QTime(0, 0))});
        };
        SaveResult r = saveSeasonalBooking(mangoEntry(), ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Failed);
        QVERIFY(r.msg.clearConsignNo && r.msg.enableEntryFields && r.msg.enableSave && !r.msg.closeScreen);
        QCOMPARE(db::Transaction::depth(cn.main), 0);
        // The rival's row has no Booking_Type, so a count by type sees just what the save itself
        // stored.
        QCOMPARE(cn.count(QStringLiteral("SELECT COUNT(*) FROM tbl_MInvoice WHERE Booking_Type = 'ALPHONSO'")), 0);
        // The hook was set on the copy and not on cn.ctx, so this save meets no rival and goes
        // through.
        r = saveSeasonalBooking(mangoEntry(), cn.ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QCOMPARE(r.row.ConsignmentNo, kStart + 1);

        // The range used up: the typed error, nothing stored, the counter unmoved.
        db::exec(cn.config, QStringLiteral("UPDATE InvoiceNoMaster SET LAST_BOOKING_NO = InvoiceEndNo WHERE BookingType = 'MANGO'"));
        // LAST_BOOKING_NO now equals InvoiceEndNo, which leaves no number to issue.
        r = saveSeasonalBooking(mangoEntry(), cn.ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Failed);
        QVERIFY(r.msg.message.contains(QStringLiteral("used up")));
        QCOMPARE(lastNo(cn).toLongLong(), kEnd);
        // Two rows: the rival's at 50700000 and the second save's at 50700001. The failures that
        // follow them may not add one.
        QCOMPARE(mangoRows(cn), 2);
        // No range for the branch.
        ctx = cn.ctx;
        // The error differs from the used-up one although MO's range is spent: the range is looked
        // up by branch, and EKM has none for mangoes.
        ctx.branch = QStringLiteral("EKM");
        r = saveSeasonalBooking(mangoEntry(), ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Failed);
        QVERIFY(r.msg.message.contains(QStringLiteral("No number range")));
        QCOMPARE(mangoRows(cn), 2);
    }
};

TAMSELL_TEST(TstSeasonalSave)
#include "tst_seasonalsave.moc"
