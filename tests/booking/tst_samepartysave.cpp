/*
 * Runs the same-party variant of the booking save against a demo database on both SQLite and
 * PostgreSQL. Each case starts from one valid entry, changes what it needs and passes it to
 * saveBooking() with the same-party checks, columns and number source. One group expects a refusal
 * and an unchanged Invoice count; the other expects a stored row, reads it back and compares it
 * with the result. The last test pins the shape of the column list.
 */
#include "booking/save/invoicerow.h"
#include "booking/save/numbersource.h"
#include "booking/save/samepartysave.h"
#include "booking/save/save.h"
#include "booking/save/series.h"
#include "data/database.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>
#include <array>

using namespace booking;
using testsupport::DemoCounter;
using testsupport::paidEntry;

namespace {

// An entry of the same-party screen: no contents, type or pincode; the amount the screen
// worked out.
BookingEntry samePartyEntry(const QString &mode = QStringLiteral("Paid"))
{
    // Starts from the shared paid entry and blanks what this screen does not ask for. storedRow()
    // saves such an entry successfully, so the same-party checks must accept a missing pincode,
    // which the default save refuses with "Enter Pincode".
    BookingEntry e = paidEntry();
    e.bookingMode = mode;
    e.documentType.clear();
    e.contain[0].clear();
    e.containValue.clear();
    e.postalCode = 0;
    e.pinCode.clear();
    e.postId = 0;
    // The amount exists both as text and as a number. A case that changes only the number, as
    // storedRow() does, leaves this text at 120.00.
    e.amountText = QStringLiteral("120.00");
    e.amount = 120;
    return e;
}

// Keeps the three same-party parts together, so that the tests below cannot mix them with the
// default checks, columns or numbering.
SaveResult save(const BookingEntry &e, const SaveContext &ctx)
{
    return saveBooking(e, ctx, samePartyChecks(), samePartyColumns(), machineNumbers());
}

}  // namespace

class TstSamePartySave : public QObject {
    Q_OBJECT
private slots:
    // The checks in their order, each refusing with its own message and field; nothing is
    // stored by a refusal.
    void refusals_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The rows stand in the order in which the checks must fire. The second item is the key
        // that refusals() uses to decide how to spoil the entry.
        const QList<std::array<const char *, 4>> rows = {
            {"month mismatch (head office)", "month", "You are Logon on JAN-2001. You Can't make Counter Booking", "cmdNew"},
            {"city code before destination", "noCity", "Enter City Code", "txtDestinationCode"},
            {"destination before region", "noDestination", "Enter Destination", "txtDestination"},
            {"region", "noRegion", "Select Region", "cboRegion"},
            {"number outside every series", "series", "Enter Correct Booking Consignment No. Series", "txtConsignNo"},
            {"number already booked", "booked", "Consignment No : 50101000  Already Exists.", "txtConsignNo"},
            {"paid below its minimum rate", "minimum", "This Consignment Minimum Rate is :80", "txtAmount"},
            {"account party without a customer id", "customer",
             "Customer Id is Empty. Please Enter Customer Id in Party Master", "txtPartyCode"},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &r : rows)
                QTest::addRow("%s: %s", engine, r[0]) << QString::fromLatin1(engine) << QString::fromLatin1(r[1])
                                                      << QString::fromLatin1(r[2]) << QString::fromLatin1(r[3]);
    }
    void refusals()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TEST_SERVER(server);
        DemoCounter counter(server);
        // A copy, so the month and minimum-rate cases can change the settings without touching the
        // counter's own context.
        SaveContext ctx = counter.ctx;
        BookingEntry e = samePartyEntry();
        e.cityCode.clear();  // every change below keeps a refusal before it, but for its own
        e.destination.clear();
        e.region.clear();
        // City, destination and region stay empty here, so the month message also proves that this
        // check comes before those three. The JAN01 ending of the database name appears in the
        // message as JAN-2001.
        if (change == QLatin1String("month")) {
            ctx.headOffice = true;
            ctx.monthDb = QStringLiteral("RWKJAN01");
        }
        // Each later case fills one more field. For example, "noDestination" gets the city code
        // but neither destination nor region, so its message shows that destination is checked
        // before region; "series" and the cases after it get all three.
        if (change != QLatin1String("noCity") && change != QLatin1String("month")) e.cityCode = QStringLiteral("COK");
        if (change != QLatin1String("noCity") && change != QLatin1String("noDestination") && change != QLatin1String("month"))
            e.destination = QStringLiteral("KOCHI");
        if (change != QLatin1String("noCity") && change != QLatin1String("noDestination") && change != QLatin1String("noRegion")
            && change != QLatin1String("month"))
            e.region = QStringLiteral("KERALA");
        if (change == QLatin1String("series")) e.consignNo = QStringLiteral("123");
        // Takes the entry's own number, 50101000, under another machine before the save runs, so
        // the existence check finds it.
        if (change == QLatin1String("booked"))
            db::exec(counter.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo, MachineID) VALUES (50101000, 'OTHER')"));
        // The minimum is enforced only with this switch on. An amount of 50 is then below the rate
        // of 80 and is refused; with the switch off, tst_save.cpp shows the default save replacing
        // a low amount by the tariff.
        if (change == QLatin1String("minimum")) {
            ctx.cashMinRateCheck = true;
            e.amountText = QStringLiteral("50.00");
            e.amount = 50;
        }
        if (change == QLatin1String("customer")) {
            e.bookingMode = QStringLiteral("Acct. Party");
            e.partyCode = QStringLiteral("MO003");  // its customer id is Null
        }
        // Counted after the setup, because the "booked" case has already added a row of its own.
        // Counting earlier would make that row look like one written by the refused save.
        const int before = counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice"));
        const SaveResult r = save(e, ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        QCOMPARE(r.msg.message, message);
        QCOMPARE(r.msg.focus, focus);
        QCOMPARE(counter.count(QStringLiteral("SELECT COUNT(*) FROM Invoice")), before);
    }

    // The row: the booking amount the screen worked out (not the tariff), no party code but
    // for "Acct. Party", the destination's region (the last entry when the list lacks it),
    // and the account party's customer id and POD mark for the note.
    void storedRow_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("destRegion");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("region");
        for (const char *engine : {"sqlite", "postgres"}) {
            const QString en = QString::fromLatin1(engine);
            QTest::addRow("%s: paid as typed", engine) << en << "Paid" << "KERALA" << 120.0 << "" << "KERALA";
            QTest::addRow("%s: to pay keeps no party", engine) << en << "To Pay" << "KERALA" << 120.0 << "" << "KERALA";
            // The typed text still says 120.00 in this case, so a stored 0 proves that the row
            // takes the numeric amount.
            QTest::addRow("%s: I.O.C.", engine) << en << "I.O.C." << "KERALA" << 0.0 << "" << "KERALA";
            // No case sets a party code, so MO001 comes from the shared entry. The same code must
            // be stored here and emptied for the other modes.
            QTest::addRow("%s: account party", engine) << en << "Acct. Party" << "SOUTH" << 70.0 << "MO001" << "SOUTH";
            // ISLANDS matches no region, so WEST, the last one in the list, is stored instead of
            // an empty region or a refusal.
            QTest::addRow("%s: region not in the list", engine) << en << "Paid" << "ISLANDS" << 120.0 << "" << "WEST";
        }
    }
    void storedRow()
    {
        QFETCH(QString, mode);
        QFETCH(QString, destRegion);
        QFETCH(double, amount);
        QFETCH(QString, party);
        QFETCH(QString, region);
        TEST_SERVER(server);
        DemoCounter counter(server);
        BookingEntry e = samePartyEntry(mode);
        e.destRegion = destRegion;
        e.amount = amount;
        const SaveResult r = save(e, counter.ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        // Reads the row back from the database instead of trusting the result, so that a value
        // lost in the insert would show.
        const InvoiceRow row = readInvoice(counter.main, 50101000);
        QCOMPARE(row.Amount, amount);
        QCOMPARE(row.PartyCode, party);
        QCOMPARE(row.Region, region);
        QCOMPARE(row.TransactionMode, mode);
        QCOMPARE(row.FromAddress[0], QStringLiteral("ANIL KUMAR"));
        QCOMPARE(row.MainStatus, 1);
        QCOMPARE(row.BookingMode, QStringLiteral("Computer"));
        QCOMPARE(row.Booked_Branch, QStringLiteral("MO"));
        QVERIFY(!row.EntryDate.isNull());
        // These three travel in the save result for the note to use, and are checked only for the
        // mode that has an account party behind it.
        if (mode == QLatin1String("Acct. Party")) {
            QCOMPARE(r.customerId, qint64(310001));
            QCOMPARE(r.podParty, 1);
            QVERIFY(r.docWeight > 0);
        }
        // The next proposal of this machine is the saved number + 1.
        QCOMPARE(NextMachineConsignNo(counter.main, counter.ctx.hostName), qint64(50101001));
    }

    // The insert names its 30 columns and nothing else: the rest keep their defaults.
    void thirtyColumns()
    {
        // The count and the two end names catch a column added, dropped or moved at either end.
        // The size_t cast is needed because QCOMPARE wants both sides to have the same type.
        QCOMPARE(samePartyColumns().size(), size_t(30));
        QCOMPARE(samePartyColumns().front().name, QStringLiteral("BookingDate"));
        QCOMPARE(samePartyColumns().back().name, QStringLiteral("Booked_Branch"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
TAMSELL_TEST(TstSamePartySave)
#include "tst_samepartysave.moc"
