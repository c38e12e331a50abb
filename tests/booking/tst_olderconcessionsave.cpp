/*
 * Runs the older concession save from entry to database and on to its prints. Most server tests
 * start from one valid entry, change the fields under test, call saveOlderConcessionBooking and
 * compare both the result and the stored rows. The save has two stages that the tests keep apart:
 * the invoice is committed first and the manifest is filed after it, so a booking can be stored
 * and still report a filing failure. Two worker functions run as separate processes, one for
 * counters saving at once and one for a counter that gets killed. The remaining tests need no
 * server and check the print choice, the layouts and the concession run.
 */
#include "booking/prints/cashnotes.h"
#include "booking/prints/noteprints.h"
#include "booking/prints/partybill.h"
#include "booking/save/automanifest.h"
#include "booking/save/olderconcessionsave.h"
#include "booking/save/printchoice.h"
#include "data/database.h"
#include "print/core/linedocument.h"
#include "support/counter.h"
#include "support/golden.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace booking;

namespace {

// A "Paid" "Normal" document to Kochi of 0.400 kg on the machine's series number, no
// pincode, manifest destination blank.
OlderConcessionEntry paidEntry(const QString &number = QStringLiteral("50101000"))
{
    OlderConcessionEntry e;
    // Assigns just the BookingEntry part of e. It has to come before the lines below, which may
    // overwrite fields it has filled.
    static_cast<BookingEntry &>(e) = testsupport::paidEntry(number);
    e.bookingType = QStringLiteral("Normal");
    e.branchCode = QStringLiteral("MO");
    e.documentType = QStringLiteral("Doc");
    e.weight = QStringLiteral("0.400");
    e.pieces = QStringLiteral("1");
    e.region = QStringLiteral("KERALA");
    // The limit behind the edge cases: a document of 0.501 is refused in refusals and one of 0.500
    // is stored in passes.
    e.docWeightLimit = 0.5;
    // The typed text and the numeric amount agree here. The amounts test sets them apart to see
    // which of the two is stored.
    e.amountText = QStringLiteral("40.00");
    e.bookingAmount = 40;
    // Postal code and pincode are left blank together, because the save refuses an entry that has
    // one without the other.
    e.postalCode = 0;
    e.pinCode.clear();
    e.postId = 0;
    return e;
}

ConcessionContext context(QSqlDatabase main, QSqlDatabase config)
{
    ConcessionContext c;
    // Fills the SaveContext part from the shared helper; the region code is set after it on the
    // derived type.
    static_cast<SaveContext &>(c) = testsupport::saveContext(main, config);
    c.regionCode = QStringLiteral("RWK");
    return c;
}

// A layout's text without its font marks.
QString plain(const print::LineDocument &doc)
{
    // The class [^»]* stops at the first closing mark, so the text between two marks on one line
    // survives. Text that changes font midway can then be searched as one string.
    return doc.toText().remove(QRegularExpression(QStringLiteral("«[^»]*»")));
}

// Serves for any integer scalar, MAX as well as COUNT. A null result, such as MAX over no rows,
// becomes 0, and the eight-digit consignment numbers fit in an int.
int count(QSqlDatabase cn, const QString &sql, const QVariantList &values = {})
{
    return db::scalar(cn, sql, values).toInt();
}

// Counter W<i> books six documents of its own numbers with the older save, each filed
// into this PC's packet of the shared manifest destination KTM (three to a packet).
int olderManifestingCounter(const QStringList &args)
{
    const int index = args.value(0).toInt();
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    // The exit code tells the parent what went wrong: 3 for a server text that does not parse, 5
    // for a save that was not stored or not filed, 7 for a database error. The parent expects 0
    // from every counter.
    if (!dbServer) return 3;
    try {
        const testsupport::Connections cn = testsupport::openBoth(*dbServer);
        ConcessionContext ctx = context(cn.main, cn.config);
        ctx.hostName = QStringLiteral("W%1").arg(index);
        for (int j = 0; j < 6; ++j) {
            // Counters are ten numbers apart and use six, so they cannot collide: index 3 with j =
            // 5 gives 50102035. For indexes 0 to 7 the highest is 50102075, inside the range the
            // parent reads back.
            OlderConcessionEntry e = paidEntry(QString::number(50102000 + index * 10 + j));
            e.mfDestination = QStringLiteral("KTM");
            const ConcessionResult r = saveOlderConcessionBooking(e, ctx);
            // Stored alone is not enough. Filing runs after the commit, so a failed manifest
            // leaves the kind at Stored and shows up in afterCommitFailures.
            if (r.kind != SaveResult::Kind::Stored || !r.afterCommitFailures.isEmpty()) {
                qWarning("%s %s", qPrintable(r.msg.message), qPrintable(r.afterCommitFailures.join(u'|')));
                return 5;
            }
        }
        return 0;
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return 7;
    }
}
// eightManifestingCounters starts the worker by this exact name, so the two strings must change
// together.
TAMSELL_WORKER("older manifesting counter", olderManifestingCounter)

// Counter K's numbers: it books from the first on, after the last one stored.
const qint64 kKilledFirst = 50103000;
// The killed-counter test builds its SQL range from the same two constants, so the checks follow
// if the numbers move. The range holds 7000 numbers.
const qint64 kKilledLast = 50109999;

// Counter K books its numbers after the last one stored, each filed into its packet of KTM
// (testsupport::bookAfterLastStored: its log, "ready" after its first booking). Arguments:
// index, server, log.
int olderKilledCounter(const QStringList &args)
{
    // The test passes just the server and the log path; the index comes before them, which is why
    // the log is args.value(2).
    return testsupport::onConnections(args, [&](const testsupport::Connections &cn) {
        ConcessionContext ctx = context(cn.main, cn.config);
        // The name stays the same across restarts, so a restarted counter goes on with the packet
        // its killed predecessor left open. The test's queries look for MachineID 'K'.
        ctx.hostName = QStringLiteral("K");
        return testsupport::bookAfterLastStored(cn.main, args.value(2), kKilledFirst, kKilledLast, [&](qint64 n) {
            OlderConcessionEntry e = paidEntry(QString::number(n));
            e.mfDestination = QStringLiteral("KTM");
            const ConcessionResult r = saveOlderConcessionBooking(e, ctx);
            // A booking that was stored but not filed counts as a failure here, so a filing error
            // is reported and not passed over as a good booking.
            if (r.kind == SaveResult::Kind::Stored && r.afterCommitFailures.isEmpty()) return true;
            std::fprintf(stderr, "%s %s\n", qPrintable(r.msg.message), qPrintable(r.afterCommitFailures.join(u'|')));
            return false;
        });
    });
}
// killedWhileFiling starts the worker by this exact name.
TAMSELL_WORKER("older killed counter", olderKilledCounter)

}  // namespace

// QtTest calls a slot's _data partner first and then runs the slot once for each row it added. The
// slots that use a server load the demo themselves, so numbers such as 50101000 can be booked
// again in the next test.
class TstOlderConcessionSave : public QObject {
    Q_OBJECT
private slots:
    // The 37 base columns, the screen's own five and the three the sub-branch statements and
    // collection reports read (SUB_BRANCHCODE, PAYMENT_TYPE, RATE_TYPE).
    void initTestCase() { QCOMPARE(olderConcessionColumns().size(), size_t(45)); }

    // Each refusal of the checks, the amount and the pincode confirmation, in their order:
    // text, title, focus and what it leaves in a control. Nothing is written.
    void refusals_data() { testsupport::addEngineColumn(); }
    void refusals()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        ConcessionContext ctx = context(cn.main, cn.config);
        using E = OlderConcessionEntry;
        using P = QPair<QString, QString>;
        // Makes an entry that meets the Orvane checks, so that a case can then break one field and
        // meet exactly that refusal.
        auto orvane = [](E &e) {
            e.bookingType = QStringLiteral("Orvane");
            for (int i = 2; i < 5; ++i) {
                e.fromAddr[i] = QStringLiteral("LINE %1").arg(i + 1);
                e.toAddr[i] = QStringLiteral("LINE %1").arg(i + 1);
            }
            e.fromAddr[4] = QStringLiteral("9876543210");
            e.toAddr[4] = QStringLiteral("9123456789");
            e.contain[0] = QStringLiteral("BOOKS");
            e.containValue = QStringLiteral("500");
            e.pickup = QStringLiteral("RAVI");
            // Above the Orvane minimum, which lies between the refused 99.99 and the 100 that the
            // passes test stores.
            e.amountText = QStringLiteral("150.00");
        };
        // Makes a complete account booking: a party that has a customer id and a staff code of two
        // characters. The cases below spoil one of the two.
        auto account = [](E &e) {
            e.bookingMode = QStringLiteral("Acct. Party");
            e.partyCode = QStringLiteral("MO001");
            e.empCode = QStringLiteral("B1");
        };
        // An omitted title is still compared, so it demands an empty one. An omitted fieldText
        // skips that check; otherwise it is a control's name and the text the refusal leaves in
        // it, and "" means the control is emptied.
        struct Case {
            const char *name;
            std::function<void(E &)> change;
            QString text, focus, title;
            P fieldText = {};
        };
        // Each case must get past all the checks that stand before its own, so it changes no more
        // of the valid entry than it needs. A wrong text here often means that the order of the
        // checks has moved.
        const QList<Case> cases = {
            {"booking type", [](E &e) { e.bookingType = QStringLiteral("  "); }, "Enter Booking Type", "cboBookingType"},
            {"city code", [](E &e) { e.cityCode.clear(); }, "Enter City Code", "txtDestinationCode"},
            {"weight zero", [](E &e) { e.weight = QStringLiteral("0.000"); }, "Enter Correct Weight", "txtWeight"},
            {"document over its limit", [](E &e) { e.weight = QStringLiteral("0.501"); }, "Select the correct Document Type", "cboType",
             {}, P{"txtWeight", ""}},
            {"concession on account",
             [](E &e) {
                 // Both fields are valid on their own; the combination is refused. The mode has to
                 // be changed too, since paidEntry starts as Paid and a paid concession is
                 // allowed.
                 e.bookingType = QStringLiteral("Concession");
                 e.bookingMode = QStringLiteral("Acct. Party");
             },
             "Other Booking Mode is Not Allowed in Concession.  Select Correct Booking Mode", "cboChoice"},
            {"paid amount zero", [](E &e) { e.amountText = QStringLiteral("0.00"); },
             "Booking Amount is Zero. Please Check Destination/Weight/Region", "txtWeight"},
            {"sender mobile 11 digits", [](E &e) { e.fromAddr[2] = QStringLiteral("98765432101"); }, "Enter 10 Digits Mobile No.",
             "txtFAddr3", "Enter Mobile No.", P{"txtFAddr3", ""}},
            {"sender mobile letters", [](E &e) { e.fromAddr[2] = QStringLiteral("98765 ABC"); }, "Enter Mobile No. (10 digits)",
             "txtFAddr3", "Enter Mobile No.", P{"txtFAddr3", ""}},
            {"consignee mobile of an SMS city", [](E &e) { e.toAddr[2] = QStringLiteral("98-7654321"); },
             "Enter Mobile No. (10 digits)", "txtTAddr3", "Enter Mobile No.", P{"txtTAddr3", ""}},
            {"orvane sender line 4",
             [orvane](E &e) {
                 // The helper runs first and the field is cleared afterwards. The other way round,
                 // the helper would fill the line again.
                 orvane(e);
                 e.fromAddr[3].clear();
             },
             "Enter From Address4", "txtFAddr4", "Orvane Booking"},
            {"orvane consignee mobile 5 digits",
             [orvane](E &e) {
                 orvane(e);
                 // Too few digits are refused here, while the passes test stores an Orvane booking
                 // whose consignee mobile has 11.
                 e.toAddr[4] = QStringLiteral("98765");
             },
             "Enter 10 digit Mobile No.", "txtTAddr5"},
            {"orvane amount 99.99",
             [orvane](E &e) {
                 orvane(e);
                 e.amountText = QStringLiteral("99.99");
             },
             "Enter Correct Orvane Amount. Enter Greater than Rs.100", "txtAmount", {}, P{"txtAmount", ""}},
            {"orvane on account skips the sender",
             [orvane, account](E &e) {
                 // Two fields are broken on purpose: the fourth sender line and the pickup.
                 // Getting the pickup message proves that the sender lines were not checked for an
                 // account booking.
                 orvane(e);
                 account(e);
                 e.fromAddr[3].clear();
                 e.pickup.clear();
             },
             "Enter Pickup Staff Name", "txtPickup"},
            {"employee code of one letter",
             [account](E &e) {
                 account(e);
                 // One character is refused; "B1", "b1" and "12" are accepted elsewhere in these
                 // tests.
                 e.empCode = QStringLiteral("B");
             },
             "Enter Correct Employee Code", "txtEmpCode", {}, P{"txtEmpCode", ""}},
            {"number in no series", [](E &e) { e.consignNo = QStringLiteral("123"); }, "Enter Correct Booking Consignment No. Series",
             "txtConsignNo"},
            {"concession party without customer id",
             [](E &e) {
                 // The mode stays Paid, so the party is looked for in Paid_PartyMaster, where
                 // PC009 is inserted below. The account case after this one names the other party
                 // master in its message.
                 e.bookingType = QStringLiteral("Concession");
                 e.partyCode = QStringLiteral("PC009");
             },
             "Customer Id is Empty. Please Enter Customer Id in Concession Party Master", "txtPartyCode"},
            {"account party without customer id",
             [account](E &e) {
                 account(e);
                 e.partyCode = QStringLiteral("MO009");
             },
             "Customer Id is Empty. Please Enter Customer Id in Party Master", "txtPartyCode"},
            {"pincode one digit off the postal code",
             [](E &e) {
                 // The two codes are compared in full: 682016 against 682011 differs in the last
                 // digit alone and is refused, while the passes test stores an equal pair.
                 e.postalCode = 682016;
                 e.pinCode = QStringLiteral("682011");
             },
             "Enter Postal Code", "txtPostalCode"},
            {"pincode without postal code", [](E &e) { e.pinCode = QStringLiteral("682016"); }, "Enter Postal Code", "txtPostalCode"},
            {"postal code without pincode", [](E &e) { e.postalCode = 682016; }, "Enter Pincode", "txtPinCode"},
        };
        // The party is active and of the Concession type, so its customer id of 0 is the one thing
        // left to refuse. Inserting it after the list is in time, because the list only holds
        // functions that the loop calls later.
        db::exec(cn.main, QStringLiteral("INSERT INTO Paid_PartyMaster (PartyCode, PartyName, BranchCode, Customer_Id, BookingType,"
                                         " ActiveStatus, POD_Status, RateCalcMethod) VALUES ('PC009', 'NO ID', 'MO', 0,"
                                         " 'Concession', 1, 0, 3)"));
        for (const Case &c : cases) {
            // A fresh entry for each case keeps one case's change out of the next.
            E e = paidEntry();
            c.change(e);
            const ConcessionResult r = saveOlderConcessionBooking(e, ctx);
            // All cases share one data row per engine, so QtTest's own tag cannot tell them apart.
            // The case name is put in front of the failure text for that.
            const QByteArray at(c.name);
            QVERIFY2(r.kind == SaveResult::Kind::Refused, at);
            QVERIFY2(r.msg.message == c.text, at + ": " + r.msg.message.toUtf8());
            QVERIFY2(r.msg.focus == c.focus, at + " focus " + r.msg.focus.toUtf8());
            QVERIFY2(r.msg.title == c.title, at + " title " + r.msg.title.toUtf8());
            if (!c.fieldText.first.isEmpty()) QVERIFY2(r.fieldTexts.contains(c.fieldText), at);
        }
        // Apart from the series case, which uses 123, the cases keep the number 50101000, so one
        // count covers them.
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 50101000")), 0);
    }

    // Entries the checks let through at their edges: a document at its limit, a 5-digit
    // sender mobile, a "To Pay" consignee line that is no number, an Orvane amount of 100
    // with an 11-digit consignee mobile, a staff code "b1", a postal code equal to the pincode.
    void passes_data() { testsupport::addEngineColumn(); }
    void passes()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        const ConcessionContext ctx = context(cn.main, cn.config);
        // A change's place in the list decides its number: index 3 is booked as 50101003, index 5
        // as 50101005. The checks after the loop use those numbers, so a new change belongs at the
        // end.
        QList<std::function<void(OlderConcessionEntry &)>> changes = {
            [](OlderConcessionEntry &e) { e.weight = QStringLiteral("0.500"); },
            [](OlderConcessionEntry &e) { e.fromAddr[2] = QStringLiteral("98765"); },
            [](OlderConcessionEntry &e) {
                // The same kind of consignee line is refused for a Paid booking to this city, so
                // it is the mode that lets it through.
                e.bookingMode = QStringLiteral("To Pay");
                e.toAddr[2] = QStringLiteral("NOT A NUMBER");
            },
            [](OlderConcessionEntry &e) {
                e.bookingType = QStringLiteral("Orvane");
                // Fills the third to fifth lines of both addresses; the fifth ones are then
                // replaced by the mobiles, so the order matters.
                for (int i = 2; i < 5; ++i) e.fromAddr[i] = e.toAddr[i] = QStringLiteral("LINE");
                e.fromAddr[4] = QStringLiteral("9876543210");
                e.toAddr[4] = QStringLiteral("98765432101");
                e.contain[0] = QStringLiteral("BOOKS");
                e.containValue = QStringLiteral("500");
                e.pickup = QStringLiteral("RAVI");
                e.amountText = QStringLiteral("100");
            },
            [](OlderConcessionEntry &e) {
                e.bookingMode = QStringLiteral("Acct. Party");
                e.partyCode = QStringLiteral("MO001");
                e.empCode = QStringLiteral("b1");
            },
            [](OlderConcessionEntry &e) {
                e.postalCode = 682016;
                e.pinCode = QStringLiteral("682016");
                // This is the value that ends up in the invoice's Pincode column, not the
                // six-digit 682016.
                e.postId = 10012;
            },
        };
        qint64 n = 50101000;
        for (int i = 0; i < changes.size(); ++i, ++n) {
            OlderConcessionEntry e = paidEntry(QString::number(n));
            changes[i](e);
            const ConcessionResult r = saveOlderConcessionBooking(e, ctx);
            QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(QStringLiteral("%1: %2").arg(i).arg(r.msg.message)));
        }
        // The staff code keeps the case it was typed in.
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT Emp_Code FROM Invoice WHERE ConsignmentNo = 50101004")).toString(),
                 QStringLiteral("b1"));
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT Pickup FROM Invoice WHERE ConsignmentNo = 50101003")).toString(),
                 QStringLiteral("RAVI"));
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT Pincode FROM Invoice WHERE ConsignmentNo = 50101005")).toLongLong(),
                 qint64(10012));
    }

    // The amount by mode and type: the tariff, the party's slab, the typed amount or the
    // amount the fields left; the minimum rate of a Paid Normal booking with its check on
    // and off; the customer id and POD mark found by this save alone.
    void amounts_data()
    {
        testsupport::addEngineColumn();
    }
    void amounts()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        ConcessionContext ctx = context(cn.main, cn.config);
        // Paid Normal without the check: the tariff, whatever was typed.
        OlderConcessionEntry e = paidEntry();
        // Both the text and the number are set to 999, far from the tariff, so storing either of
        // them would show.
        e.amountText = QStringLiteral("999.00");
        e.bookingAmount = 999;
        ConcessionResult r = saveOlderConcessionBooking(e, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        // The tariff is taken from the first save and not written as a fixed number, so the limits
        // tested below follow the demo's rates.
        const double tariff = r.row.Amount;
        QVERIFY(tariff > 0 && tariff < 999);
        // The control gets two decimals, while the refusal below uses QString::number's short
        // form. A tariff of 40 would read "40.00" in the first and "40" in the second.
        QVERIFY(r.fieldTexts.contains(QPair<QString, QString>(QStringLiteral("txtAmount"), QString::number(tariff, 'f', 2))));
        QCOMPARE(r.customerId, qint64(0));

        // With the check on: one cent below the tariff is refused with the tariff shown;
        // above it the typed amount is stored.
        ctx.cashMinRateCheck = true;
        // The check was switched on in the shared ctx, so it stays on for the remaining saves of
        // this test.
        e = paidEntry(QStringLiteral("50101001"));
        e.amountText = QString::number(tariff - 0.01, 'f', 2);
        r = saveOlderConcessionBooking(e, ctx);
        QCOMPARE(r.msg.message, QStringLiteral("This Consignment Minimum Rate is :") + QString::number(tariff));
        // The amount text is optional. value_or turns a missing one into an empty string, which
        // then fails the comparison in the normal way.
        QCOMPARE(r.msg.amountText.value_or(QString()), QString::number(tariff));
        // The refused save stored nothing, so the same entry and number can be used again with a
        // higher amount.
        e.amountText = QStringLiteral("75.00");
        e.bookingAmount = 75;
        r = saveOlderConcessionBooking(e, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.row.Amount, 75.0);

        // Paid Concession: the paid party's slab (not the typed amount), its customer id.
        e = paidEntry(QStringLiteral("50101002"));
        e.bookingType = QStringLiteral("Concession");
        e.partyCode = QStringLiteral("PC001");
        // Far from the slab's 30.00, so a stored amount that came from the typed text would be
        // noticed.
        e.amountText = QStringLiteral("500.00");
        r = saveOlderConcessionBooking(e, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.row.Amount, 30.0);  // PC001's first slab in KERALA
        QCOMPARE(r.customerId, qint64(410001));
        QCOMPARE(r.row.PartyCode, QStringLiteral("PC001"));

        // Acct. Party International: the typed amount, still the party's customer id.
        e = paidEntry(QStringLiteral("50105000"));
        e.bookingMode = QStringLiteral("Acct. Party");
        e.bookingType = QStringLiteral("International");
        e.partyCode = QStringLiteral("MO001");
        e.empCode = QStringLiteral("12");
        // The numeric amount is still 40 from paidEntry, so a stored 640 can only come from this
        // text.
        e.amountText = QStringLiteral("640.00");
        r = saveOlderConcessionBooking(e, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.row.Amount, 640.0);
        QVERIFY(r.customerId != 0);

        // To Pay Normal: the amount the fields left, no customer id (none carried over).
        e = paidEntry(QStringLiteral("50101003"));
        e.bookingMode = QStringLiteral("To Pay");
        // The reverse of the case before: the text still says 40.00, so a stored 55 comes from the
        // numeric field.
        e.bookingAmount = 55;
        r = saveOlderConcessionBooking(e, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.row.Amount, 55.0);
        QCOMPARE(r.customerId, qint64(0));
        QCOMPARE(r.podParty, 0);
    }

    // The row as stored: 42 columns, the weight type by document type, pincode 0 without a
    // post office, "-" for staff and pickup that do not apply, the PC's time.
    void storedRow_data() { testsupport::addEngineColumn(); }
    void storedRow()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        OlderConcessionEntry e = paidEntry();
        e.documentType = QStringLiteral("Non");
        // Over the 0.5 kg document limit, yet accepted, because the limit applies to the type
        // "Doc" and this entry is "Non".
        e.weight = QStringLiteral("1.200");
        const ConcessionResult r = saveOlderConcessionBooking(e, context(cn.main, cn.config));
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        // Read back from the table and not taken from the result, so the way each value is written
        // to its column is tested too.
        const InvoiceRow row = readInvoice(cn.main, 50101000);
        QCOMPARE(row.Weight_Type, QStringLiteral("Automatic"));
        QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Normal"));
        QCOMPARE(row.Pincode, 0.0);
        QCOMPARE(row.Emp_Code, QStringLiteral("-"));
        QCOMPARE(row.Pickup, QStringLiteral("-"));
        QCOMPARE(row.SMS_Status, 1);  // Kochi asks for the consignee's mobile
        QCOMPARE(row.BookingTime, QStringLiteral("14:05:09"));
        QCOMPARE(row.Booked_By, QStringLiteral("RAJESH"));
        // The stored row covers "Non", which gives Automatic. The other answer is asked for
        // directly, without a second booking.
        QCOMPARE(olderWeightType(QStringLiteral("Doc")), QStringLiteral("Manual"));
        // The manifest destination is blank, so the booking is stored but not filed. The operator
        // is told so by this message, not by a failure.
        QCOMPARE(r.manifestTitle, QStringLiteral("Manifest Error"));
        QCOMPARE(r.manifestMessage, QStringLiteral("Consign No : 50101000 not Manifested. Please Remove from Manifest Tray."));
        // The save also moved the last number of the book that 50101000 belongs to. Exactly one
        // book may carry it.
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM InvoiceNoMaster WHERE LAST_BOOKING_NO = 50101000")), 1);
    }

    // Three bookings to a destination whose packets hold 3: one packet, serial numbers 1..3,
    // the third completes it; a failing manifest leaves the booking stored and says so.
    void manifest_data() { testsupport::addEngineColumn(); }
    void manifest()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        const ConcessionContext ctx = context(cn.main, cn.config);
        QStringList messages;
        for (int i = 0; i < 3; ++i) {
            OlderConcessionEntry e = paidEntry(QString::number(50101000 + i));
            // The blanks around the code must not reach the table: the queries below look for
            // exactly 'KTM'.
            e.mfDestination = QStringLiteral(" KTM ");
            e.contain[0] = QStringLiteral("BOOKS");
            const ConcessionResult r = saveOlderConcessionBooking(e, ctx);
            QVERIFY2(r.kind == SaveResult::Kind::Stored && r.afterCommitFailures.isEmpty(), qPrintable(r.msg.message));
            messages << r.manifestMessage;
        }
        // The first booking leaves the packet open and has nothing to tell. The third fills it,
        // and its message carries the manifest number.
        QCOMPARE(messages.at(0), QString());
        QVERIFY(messages.at(2).startsWith(QStringLiteral("Manifest Completed. ManifestNo : ")));
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(DISTINCT PacketNo) FROM Manifest WHERE Destination = 'KTM'"
                                               " AND ManifestMode = 'HOTC'")),
                 1);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT MAX(SlNo) FROM Manifest WHERE Destination = 'KTM' AND ManifestMode = 'HOTC'")), 3);
        // Looks for rows that were left unfinished. Completing the packet has to number and mark
        // all three rows, not just the one that filled it.
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo BETWEEN 50101000 AND 50101002"
                                               " AND (ManifestNo = 0 OR PrintStatus <> 1)")), 0);

        // Breaks the filing but not the invoice insert, so the fourth booking fails after its
        // commit. It has to come last, since no booking could be filed once the table is gone.
        db::exec(cn.main, QStringLiteral("DROP TABLE TBL_MANIFEST_WEIGHT_DET"));
        OlderConcessionEntry e = paidEntry(QStringLiteral("50101003"));
        e.mfDestination = QStringLiteral("KTM");
        const ConcessionResult r = saveOlderConcessionBooking(e, ctx);
        QVERIFY(r.kind == SaveResult::Kind::Stored);
        QCOMPARE(r.afterCommitFailures.size(), 1);
        QVERIFY(r.afterCommitFailures.first().startsWith(QStringLiteral("the manifest failed: ")));
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 50101003")), 1);
    }

    // Eight counters save at once into one manifest destination whose packets hold 3: each
    // booking in one packet of its own PC, serial numbers 1..3 without gaps or repeats,
    // every packet completed and numbered once.
    void eightManifestingCounters_data() { testsupport::addEngineColumn(); }
    void eightManifestingCounters()
    {
        TEST_SERVER(server);
        server.loadDemo();
        // Returns one exit code per process. The name selects the worker and the list holds the
        // arguments that follow its index.
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("older manifesting counter"), {server.dbServer().toString()}, 8);
        QCOMPARE(codes, QList<int>(8, 0));
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        // Starts at FROM with a leading blank, so that different select lists can be put in front
        // of the same set of rows.
        const QString ours = QStringLiteral(" FROM Manifest WHERE ConsignmentNo BETWEEN 50102000 AND 50102079 AND Destination = 'KTM'"
                                            " AND ManifestMode = 'HOTC'");
        // Eight counters with six bookings each make 48 rows. The distinct count below is also 48,
        // so no booking was filed twice.
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*)") + ours), 48);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(DISTINCT ConsignmentNo)") + ours), 48);
        // The loop reads these columns by position, so a column added in the middle would shift
        // the checks below.
        QSqlQuery q = db::exec(cn.main, QStringLiteral("SELECT PacketNo, COUNT(DISTINCT MachineID), COUNT(*), MIN(SlNo), MAX(SlNo),"
                                                       " COUNT(DISTINCT SlNo), MIN(ManifestNo), MAX(ManifestNo), MIN(PrintStatus)")
                                            + ours + QStringLiteral(" GROUP BY PacketNo"));
        QSet<qint64> numbers;
        int packets = 0;
        while (q.next()) {
            ++packets;
            QCOMPARE(q.value(1).toInt(), 1);  // a packet is one PC's
            QCOMPARE(q.value(2).toInt(), 3);
            QCOMPARE(q.value(3).toInt(), 1);
            QCOMPARE(q.value(4).toInt(), 3);
            // Three rows with a lowest serial of 1, a highest of 3 and three different values can
            // only be 1, 2 and 3.
            QCOMPARE(q.value(5).toInt(), 3);
            // An equal lowest and highest manifest number means that the whole packet has one
            // number; the next line rules out 0, which marks a packet without a number.
            QCOMPARE(q.value(6).toLongLong(), q.value(7).toLongLong());
            QVERIFY(q.value(6).toLongLong() > 0);
            QCOMPARE(q.value(8).toInt(), 1);
            numbers.insert(q.value(6).toLongLong());
        }
        // 48 bookings at three to a packet. Each counter fills exactly two packets, so none is
        // left open at the end.
        QCOMPARE(packets, 16);
        QCOMPARE(numbers.size(), 16);  // no manifest number given twice
    }

    // A counter killed at random moments while it books and files (half of the kills inside
    // a save): a booking is in one packet or in none (stored, unmanifested), a packet's
    // serial numbers have no gaps, each filed booking has its weight row, every save told
    // stored is there; the next save files, and F3 closes every packet.
    void killedWhileFiling_data() { testsupport::addEngineColumn(); }
    void killedWhileFiling()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        // Starts with a blank and has no WHERE or AND of its own, so it can follow either word.
        const QString range = QStringLiteral(" ConsignmentNo BETWEEN %1 AND %2").arg(kKilledFirst).arg(kKilledLast);
        // The fixed seed repeats the same sequence of random draws on each run. Where a kill lands
        // in a save can still differ with the speed of the machine.
        QRandomGenerator random(20261218);
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("older.log"));
        // The underway function reads the counter's log to tell whether a save has begun, which
        // lets a kill be held until then. The delays go up to 60000 microseconds, that is 60 ms.
        const testsupport::KillTally kills = testsupport::killAtRandom(
            QStringLiteral("older killed counter"), {server.dbServer().toString(), logPath}, random,
            {.kills = 8, .maxDelayUs = 60000, .underway = [&] { return testsupport::saveUnderway(logPath); }});
        QCOMPARE(kills.killed, 8);
        // Without this the test could pass with kills that all fell between two saves and proved
        // nothing.
        QVERIFY2(kills.cutShort >= 4, "a kill held inside a save did not cut it short");
        // The log holds the numbers the counter was told were stored. A kill must not take back
        // such a promise, nor may the restart book the number again.
        for (const qint64 n : testsupport::readKillLog(logPath).stored)
            QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {n}), 1);
        const QString filed = QStringLiteral(" FROM Manifest WHERE ManifestMode = 'HOTC' AND MachineID = 'K' AND") + range;
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*)") + filed), count(cn.main, QStringLiteral("SELECT COUNT(DISTINCT ConsignmentNo)") + filed));
        // A manifest row without its invoice is an error. The reverse is allowed: a kill between
        // the commit and the filing leaves a stored booking in no packet.
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*)") + filed
                                    + QStringLiteral(" AND ConsignmentNo NOT IN (SELECT ConsignmentNo FROM Invoice)")),
                 0);
        // Comparing the two counts shows whether a kill could separate a manifest row from its
        // weight row.
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM TBL_MANIFEST_WEIGHT_DET WHERE") + range),
                 count(cn.main, QStringLiteral("SELECT COUNT(*)") + filed));
        // Lists packets with bad serial numbers. Serials 1 and 3 give a maximum of 3 for two rows;
        // serials 1, 3 and 3 pass that test but have two distinct values for three rows. A packet
        // of more than three is also caught.
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM (SELECT PacketNo FROM Manifest WHERE ManifestMode = 'HOTC'"
                                               " AND MachineID = 'K' AND") + range
                                    + QStringLiteral(" GROUP BY PacketNo HAVING MAX(SlNo) <> COUNT(*) OR COUNT(DISTINCT SlNo) <> COUNT(*)"
                                                     " OR COUNT(*) > 3) gaps")),
                 0);

        ConcessionContext ctx = context(cn.main, cn.config);
        // Books under the killed counter's name, so this save meets whatever packet the last kill
        // left open.
        ctx.hostName = QStringLiteral("K");
        // Follows the highest stored number, filed or not, because a booking left out of the
        // packets still occupies its number.
        const qint64 next = count(cn.main, QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice WHERE") + range) + 1;
        OlderConcessionEntry e = paidEntry(QString::number(next));
        e.mfDestination = QStringLiteral("KTM");
        const ConcessionResult r = saveOlderConcessionBooking(e, ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored && r.afterCommitFailures.isEmpty(), qPrintable(r.afterCommitFailures.join(u'|')));
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*)") + filed + QStringLiteral(" AND ConsignmentNo = ?"), {next}), 1);
        const QDate day = QDate::currentDate();
        // The list is fetched once, before the first close, so closing packets does not disturb
        // the loop. It takes in packets with fewer than three bookings, which no save has
        // completed.
        for (const OpenPacket &p : OpenPackets(cn.main, QStringLiteral("K"), kHotc, day))
            QVERIFY(ClosePacket(cn.main, cn.config, QStringLiteral("MO"), day, p, AutoManifestPlan::hotc(), true) > 0);
        QVERIFY(OpenPackets(cn.main, QStringLiteral("K"), kHotc, day).isEmpty());
        // After closing, the condition that the manifest test applies to a full packet holds for
        // the part-filled ones as well.
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*)") + filed + QStringLiteral(" AND (ManifestNo = 0 OR PrintStatus <> 1)")), 0);
    }

    // The prints by mode and type, and the concession run: the bill is due at the run's
    // count, and the run ends there whatever the answer to the print question.
    void printChoice_data()
    {
        // The expected prints are one string in printing order, so a row fails on a wrong order as
        // well as on a missing or extra print.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("orvPrint");
        QTest::addColumn<bool>("billDue");
        QTest::addColumn<QString>("prints");
        QTest::newRow("paid normal") << "Paid" << "Normal" << false << false << "receipt,note";
        QTest::newRow("paid international") << "Paid" << "International" << false << false << "receipt,note";
        QTest::newRow("paid concession, run open") << "Paid" << "Concession" << false << false << "note";
        QTest::newRow("paid concession, run complete") << "Paid" << "Concession" << false << true << "bill,note";
        QTest::newRow("paid bulk") << "Paid" << "Bulk Party" << false << false << "note";
        QTest::newRow("paid orv economic") << "Paid" << "Orv Economic" << false << false << "note";
        // With orvPrint set, the two Orvane prints replace the usual ones and are not added to
        // them; the next row shows the same booking without it.
        QTest::newRow("paid orvane, premium PC") << "Paid" << "Orvane" << true << false << "orvnote,orvlabel";
        QTest::newRow("paid orvane, other PC") << "Paid" << "Orvane" << false << false << "receipt,note";
        QTest::newRow("account orvane, premium PC") << "Acct. Party" << "Orvane" << true << false << "orvnote,orvlabel";
        // An account booking gets the note but no cash receipt, unlike the paid one above.
        QTest::newRow("account orvane, other PC") << "Acct. Party" << "Orvane" << false << false << "note";
        QTest::newRow("to pay normal") << "To Pay" << "Normal" << false << false << "note";
    }
    void printChoice()
    {
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(bool, orvPrint);
        QFETCH(bool, billDue);
        QFETCH(QString, prints);
        QStringList names;
        // Turns the list into words, so that a failed comparison shows readable names and not enum
        // numbers.
        for (OlderPrint p : olderConcessionPrints(mode, type, orvPrint, billDue)) {
            switch (p) {
            case OlderPrint::CashReceipt: names << QStringLiteral("receipt"); break;
            case OlderPrint::CreditNote: names << QStringLiteral("note"); break;
            case OlderPrint::ConcessionBill: names << QStringLiteral("bill"); break;
            case OlderPrint::OrvNote: names << QStringLiteral("orvnote"); break;
            case OlderPrint::OrvLabel: names << QStringLiteral("orvlabel"); break;
            }
        }
        QCOMPARE(names.join(u','), prints);
    }

    // The receipt, the ZVNN note (the one the save prints), the ZVN1 note and the cash note
    // (built, printed by no action), by mode: the mode word and amount of each of the five
    // modes, the account body's customer id and POD mark, "Parcel" only above the party's
    // document weight on the notes (always on the cash note), the gap before the amount
    // without a sorting code, "Non Doc".
    void printGoldens_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("docType");
        QTest::addColumn<bool>("sorting");
        QTest::addColumn<int>("pod");
        QTest::addColumn<double>("docWeight");
        QTest::newRow("older receipt paid normal") << "receipt" << "Paid" << "Normal" << "Doc" << true << 0 << 0.0;
        QTest::newRow("older note paid normal") << "note" << "Paid" << "Normal" << "Doc" << true << 0 << 0.0;
        QTest::newRow("older note acct orvane") << "note" << "Acct. Party" << "Orvane" << "Doc" << true << 0 << 0.0;
        QTest::newRow("older note topay") << "note" << "To Pay" << "Normal" << "Doc" << true << 0 << 0.0;
        QTest::newRow("older note notpaid non doc") << "note" << "Not Paid" << "Normal" << "Non" << false << 0 << 0.0;
        QTest::newRow("older note ioc") << "note" << "I.O.C." << "Normal" << "Doc" << false << 0 << 0.0;
        // The weight of 0.400 equals the party's document weight, so it is not above it and the
        // note leaves "Parcel" out. The last row uses the same weight on the cash note, which
        // prints it regardless.
        QTest::newRow("older note acct pod at doc weight") << "note" << "Acct. Party" << "Normal" << "Doc" << false << 1 << 0.4;
        QTest::newRow("older note1 paid normal") << "note1" << "Paid" << "Normal" << "Doc" << true << 0 << 0.0;
        QTest::newRow("older note1 acct orvane pod") << "note1" << "Acct. Party" << "Orvane" << "Non" << true << 1 << 0.0;
        QTest::newRow("older note1 topay") << "note1" << "To Pay" << "Normal" << "Doc" << false << 0 << 0.0;
        QTest::newRow("older cash note paid") << "cashnote" << "Paid" << "Normal" << "Doc" << true << 0 << 0.0;
        QTest::newRow("older cash note acct") << "cashnote" << "Acct. Party" << "Normal" << "Non" << true << 0 << 0.4;
    }
    void printGoldens()
    {
        QFETCH(QString, layout);
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(QString, docType);
        QFETCH(bool, sorting);
        QFETCH(int, pod);
        QFETCH(double, docWeight);
        NotePrintData d;
        // All values, the date and time among them, are fixed, since the text is compared with a
        // stored file and must come out the same on any day.
        d.companyName = QStringLiteral("Zavonex Couriers");
        d.companyGstId = QStringLiteral("32AAACZ1234A1Z5");
        d.operatorName = QStringLiteral("RAJESH");
        d.workBranch = QStringLiteral("MO");
        d.consignNo = QStringLiteral("50101000");
        d.destination = QStringLiteral("KOTTAYAM");
        d.fromAddr[0] = QStringLiteral("ANIL KUMAR");
        d.fromAddr[1] = QStringLiteral("MARINE DRIVE");
        d.fromAddr[2] = QStringLiteral("9876543210");
        d.toAddr[0] = QStringLiteral("SREEJA MENON");
        d.toAddr[1] = QStringLiteral("MG ROAD");
        d.toAddr[4] = QStringLiteral("9123456789");
        d.pieces = QStringLiteral("1+2");
        d.weight = QStringLiteral("0.400");
        d.amountText = QStringLiteral("1234.50");
        d.mode = mode;
        d.bookingType = type;
        d.documentType = docType;
        d.pinCode = QStringLiteral("686001");
        // Left empty otherwise, which is how the rows without sorting get the gap in front of the
        // amount.
        if (sorting) d.sortingCode = QStringLiteral("KTM01");
        d.bookingTime = QStringLiteral("14:05:09");
        d.date = QDate(2026, 12, 18);
        // Just the account rows carry a customer id; the other modes print with 0, as their saves
        // return it.
        d.customerId = mode == u"Acct. Party" ? 310001 : 0;
        d.podParty = pod;
        d.docWeight = docWeight;
        print::LineDocument doc;
        if (layout == u"receipt") doc = cashReceiptLayoutWith(d, kOlderConcessionReceipt);
        else if (layout == u"note") doc = noteLayout(noteForm(NoteVariant::OlderZvnn), d);
        else if (layout == u"note1") doc = noteLayout(noteForm(NoteVariant::OlderZvn1), d);
        else doc = cashNoteLayout(cashNoteForm(CashNoteVariant::OlderConcession), d);
        // The file name is the row's tag with underscores, so "older note ioc" is compared with
        // older_note_ioc. Renaming a row means renaming its file. The text keeps its font marks,
        // so a changed font fails as well.
        testsupport::compareGolden(QStringLiteral("booking"), QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'),
                                   doc.toText());
        if (layout == u"receipt") {
            // The marks are removed first, because a font change inside a phrase would otherwise
            // split it and hide it from the search.
            const QString text = plain(doc);
            QVERIFY(text.contains(QStringLiteral("Amount:")));
            QVERIFY(text.contains(QStringLiteral(" (Including GST)")));
            QVERIFY(text.contains(QStringLiteral("GST Paid by")));
            QVERIFY(!text.contains(QStringLiteral("speedy delivery")));
        }
    }

    // The notes' form rows: ZVN1 and ZVNN on the credit-note printer's forms; the cash note
    // is the counter's, but keeps the printer's own font size on a laser printer.
    void printForms()
    {
        QCOMPARE(noteForm(NoteVariant::OlderZvn1).paperForm, QStringLiteral("ZVN1"));
        QCOMPARE(noteForm(NoteVariant::OlderZvn1).printer, kCreditNotePrinter);
        QCOMPARE(noteForm(NoteVariant::OlderZvnn).paperForm, QStringLiteral("ZVNN"));
        QCOMPARE(noteForm(NoteVariant::OlderZvnn).printer, kCreditNotePrinter);
        NotePrintData d;
        d.consignNo = QStringLiteral("50101000");
        d.mode = QStringLiteral("Paid");
        d.amountText = QStringLiteral("40.00");
        d.date = QDate(2026, 12, 18);
        const CashNoteForm &counter = cashNoteForm(CashNoteVariant::Counter), &older = cashNoteForm(CashNoteVariant::OlderConcession);
        // Without a printer type the two forms must give the same text. The difference appears
        // once the laser settings below are filled in.
        QCOMPARE(cashNoteLayout(older, d).toText(), cashNoteLayout(counter, d).toText());
        d.printerType = QStringLiteral("LASER");
        d.leftMargin = QStringLiteral("  ");
        d.fontNormal = d.fontWide = QStringLiteral("Courier New");
        // A size unlike the form's own 10, so the text shows which one was used: the counter's
        // note takes this 12 and the older one stays at 10.
        d.laserFontSize = 12;
        const QString laser = cashNoteLayout(older, d).toText();
        QVERIFY2(!laser.contains(QStringLiteral("Courier New 12")) && laser.contains(QStringLiteral("«Courier New 10")), qPrintable(laser));
        QVERIFY(cashNoteLayout(counter, d).toText().contains(QStringLiteral("«Courier New 12")));
        // The two blanks are the left margin set above, so the older form follows the laser margin
        // even though it ignores the laser font size.
        QVERIFY(laser.contains(QStringLiteral("  Consignment No.:")));
    }

    void concessionRun()
    {
        ConcessionRun run;
        // The last argument is the number of bookings that makes the bill due, so with 3 the first
        // two calls return false and the third returns true.
        QVERIFY(!run.add(QStringLiteral("Concession"), 100, 3));
        QVERIFY(!run.add(QStringLiteral("Concession"), 101, 3));
        QVERIFY(run.add(QStringLiteral("Concession"), 102, 3));
        // First and last outlive the end of the run, because the bill needs them as its range.
        // They are replaced when the next booking starts a new run, as 103 does below.
        QCOMPARE(run.first, qint64(100));
        QCOMPARE(run.last, qint64(102));
        QCOMPARE(run.count, 0);  // ended, whether the bill printed or not
        QVERIFY(!run.add(QStringLiteral("Concession"), 103, 3));
        QCOMPARE(run.first, qint64(103));
    }

    // The range bill lists number, city, consignee and amount with one total; amounts and
    // numbers print whole; no tax or weight lines; a range without rows prints the firm
    // and the close only.
    void rangeBill()
    {
        PartyBill b;
        b.rangeForm = true;
        b.font = QStringLiteral("Draft 12Cpi");  // the condensed font of a dot-matrix installation
        b.companyName = QStringLiteral("Zavonex Couriers");
        b.operatorName = QStringLiteral("RAJESH");
        b.branchCode = QStringLiteral("MO");
        b.date = QDate(2026, 12, 18);
        b.time = QStringLiteral("14:05:09");
        b.from[0] = QStringLiteral("ST TERESAS COLLEGE");
        b.from[1] = QStringLiteral("PARK AVENUE");
        // The nine-digit number stands beside an eight-digit one to show that it is not cut to the
        // usual width. The long name is cut to 20 characters, "A CONSIGNEE WITH A V".
        b.rows = {{false, 501010001, QStringLiteral("KTM"), QStringLiteral("A CONSIGNEE WITH A VERY LONG NAME"), 0, 1234.5},
                  {false, 50101001, QStringLiteral("COK"), QStringLiteral("SREEJA"), 0, 30}};
        // The total is handed to the layout: 1234.50 + 30.00 = 1264.50.
        b.chargesTotal = 1264.5;
        const QString text = plain(partyBillLayout(b));
        QVERIFY(text.contains(QStringLiteral("501010001 KTM A CONSIGNEE WITH A V 1234.50")));
        QVERIFY(text.contains(QStringLiteral("Total Amount:1264.50")));
        QVERIFY(text.contains(QStringLiteral("Provide full and correct pincode for")));
        QVERIFY(!text.contains(QStringLiteral("GST :")));
        QVERIFY(!text.contains(QStringLiteral("Wgt")));
        testsupport::compareGolden(QStringLiteral("booking"), QStringLiteral("older_range_bill"), partyBillLayout(b).toText());
        // The rows alone are removed and the total stays at 1264.5, so it is the missing rows that
        // shorten the bill.
        b.rows.clear();
        const QString empty = plain(partyBillLayout(b));
        QVERIFY(!empty.contains(QStringLiteral("Shipper's")));
        QVERIFY(empty.contains(QStringLiteral("Booked By: RAJESH")));
    }
};

TAMSELL_TEST(TstOlderConcessionSave)
#include "tst_olderconcessionsave.moc"
