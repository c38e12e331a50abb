/*
 * Tests the prints that follow a booking: the POD run of one machine, the concession bill of a
 * party, the premium and template notes, and the prints made right after a save. Each test loads
 * the demo data, writes bookings with book and set, and runs the real print code while a capture
 * or a recording report takes the output. It then checks the captured text together with what the
 * database kept, above all the print mark on the booking and the rows of the print log. The
 * session is shared by the whole process and is set up afresh before each test.
 */
#include "booking/prints/bookingprints.h"
#include "booking/save/invoicerow.h"
#include "booking/prints/partybill.h"
#include "booking/form/podcontrols.h"
#include "booking/prints/premiumprints.h"
#include "booking/prints/rtfnote.h"
#include "common/message.h"
#include "data/database.h"
#include "fixtures.h"
#include "print/printjob.h"
#include "print/rtfreport.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QDir>
#include <QtTest>

using namespace booking;
using reprinttest::logRows;
using reprinttest::podContext;
using reprinttest::printStatus;
using testsupport::sampleBooking;

namespace {

// A booking of today with the columns the concession prints read.
void book(QSqlDatabase main, qint64 number, const QDateTime &when, const QString &mode, const QString &type,
          const QString &party = {}, const QString &machine = QStringLiteral("POD-1"))
{
    // Starts from the sample booking, which supplies the columns not set here, and overwrites
    // those the tests vary.
    InvoiceRow r = sampleBooking(number, when);
    // The last two digits of the number are added as seconds, so 701 comes one second and 702 two
    // seconds after the given time. Later checks rely on this when they expect the first job to be
    // 701 and the second 702.
    r.BookingTime = when.time().addSecs(static_cast<int>(number % 100)).toString(QStringLiteral("HH:mm:ss"));  // the run's order
    r.TransactionMode = mode;
    r.PartyCode = party;
    r.MachineID = machine;
    insertInvoice(main, r);
    // The type goes in by a second statement, which needs the row to be there already.
    db::execCount(main, QStringLiteral("UPDATE Invoice SET BOOKING_TYPE = ? WHERE ConsignmentNo = ?"), {type, number});
}

// The assignments go into the statement as SQL text, with a ? for each value. The number is bound
// last, after a copy of the values, so the values must come in the order of their marks: Region =
// ? with Local binds Local and then 703.
void set(QSqlDatabase main, qint64 number, const QString &assignments, const QVariantList &values)
{
    db::execCount(main, QStringLiteral("UPDATE Invoice SET %1 WHERE ConsignmentNo = ?").arg(assignments), QVariantList(values) << number);
}

}  // namespace

class TstBookingPrintRuns : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each of its data rows. Without it, the
    // printers and choices that afterSave puts into the session would reach the next test. The
    // company name set here is the message title expected in premiumAndTemplate.
    void init()
    {
        resetSession();
        session().gstrRegionCode = QStringLiteral("RWK");
        session().gstrWorkBranchCode = QStringLiteral("MO");
        session().gstrLoginUser = QStringLiteral("CLERK");
        session().gstrCompanyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    }

    void podRun_data() { testsupport::addEngineColumn(); }
    // One machine's unprinted bookings of the day: printed, skipped and failed are
    // counted, the run goes on and ends "Print Completed"; only printed pages are marked.
    void podRun()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            // The handle lives in an inner block so that it is gone before the connection is
            // closed by name at the end; Qt expects no handle to be in use when a named connection
            // is removed.
            QSqlDatabase main = db::open(QStringLiteral("runMain"), server.dbServer(), reprinttest::monthDb());
            // The day comes from the server's clock, and the same value is used for the bookings
            // and for the runs, so both mean the same day.
            const QDateTime now = db::serverNow(main);
            // Bookings 701 to 703 share the default machine POD-1 and form the run. The others sit
            // on machines of their own, so a machine's absence from the list points to one rule:
            // 705 is cancelled, 706 belongs to branch EKM and 707 is of the day before.
            book(main, 701, now, QStringLiteral("Paid"), QStringLiteral("Normal"));
            book(main, 702, now, QStringLiteral("Acct. Party"), QStringLiteral("Normal"), QStringLiteral("MO001"));
            book(main, 703, now, QStringLiteral("Paid"), QStringLiteral("Normal"));
            set(main, 703, QStringLiteral("Region = ?"), {QStringLiteral("Local")});
            book(main, 704, now, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, QStringLiteral("POD-2"));
            book(main, 705, now, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, QStringLiteral("POD-5"));
            set(main, 705, QStringLiteral("CancelStatus = 1"), {});
            book(main, 706, now, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, QStringLiteral("POD-6"));
            set(main, 706, QStringLiteral("Booked_Branch = 'EKM'"), {});
            book(main, 707, now.addDays(-1), QStringLiteral("Paid"), QStringLiteral("Normal"), {}, QStringLiteral("POD-7"));

            const QStringList machines = podMachines(main, QStringLiteral("MO"), now.date());
            QVERIFY(machines.contains(QStringLiteral("POD-1")) && machines.contains(QStringLiteral("POD-2")));
            for (const char *m : {"POD-5", "POD-6", "POD-7"}) QVERIFY(!machines.contains(QLatin1String(m)));
            // A name of blanks counts as no machine chosen, while POD-9 is a name without
            // bookings; the two give different messages.
            QCOMPARE(runMachinePods(podContext(main), QStringLiteral("  "), QStringLiteral("MO"), now.date()).notice.message,
                     QStringLiteral("Select Booking System Name"));
            QCOMPARE(runMachinePods(podContext(main), QStringLiteral("POD-9"), QStringLiteral("MO"), now.date()).notice.message,
                     QStringLiteral("There is No POD to Print"));

            print::JobCapture capture;
            ui::MessageCapture messages;
            // The total of 3 is made up of 701 and 702, which print, and 703, which is skipped and
            // must keep its mark at 0 so that it does not pass for printed.
            PodRunResult r = runMachinePods(podContext(main), QStringLiteral("POD-1"), QStringLiteral("MO"), now.date());
            QCOMPARE(r.status, QStringLiteral("Print Completed"));
            QCOMPARE(r.total, 3);
            QCOMPARE(r.printed, 2);
            QCOMPARE(r.skipped, 1);  // the local booking
            QCOMPARE(printStatus(main, 701), 1);
            QCOMPARE(printStatus(main, 703), 0);
            // The account party's POD mark comes from its own master, whatever was printed before.
            QVERIFY(capture.jobs.at(1).toText().contains(QLatin1String("*P*")));
            // Jobs stand in the order of the booking times: job 0 is the cash booking 701 and job
            // 1 the account booking 702, which alone carries the mark.
            QVERIFY(!capture.jobs.at(0).toText().contains(QLatin1String("*P*")));

            // A failing job is counted and the run goes on; nothing is marked.
            book(main, 708, now, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, QStringLiteral("POD-3"));
            book(main, 709, now, QStringLiteral("Paid"), QStringLiteral("Normal"), {}, QStringLiteral("POD-3"));
            // Makes each captured job fail at its end. It is switched off right after the run,
            // because the reprint below has to succeed with the same capture.
            capture.failFinish = true;
            r = runMachinePods(podContext(main), QStringLiteral("POD-3"), QStringLiteral("MO"), now.date());
            capture.failFinish = false;
            QCOMPARE(r.failed, 2);
            QCOMPARE(r.status, QStringLiteral("Print Completed"));
            // The mark is set only once a page has printed, so 708 stays at 0.
            QCOMPARE(printStatus(main, 708), 0);

            // The same-day reprint: "RP", one log row, the mark untouched.
            QCOMPARE(checkReprintNumber(main, QStringLiteral(" "), now.date()).notice.message, QStringLiteral("Enter Reprint Consignment No"));
            // Booking 707 exists, but it is of the day before, and the check accepts only numbers
            // of the given day.
            QCOMPARE(checkReprintNumber(main, QStringLiteral("707"), now.date()).notice.message, QStringLiteral("Consignment No. is not Found"));
            const ReprintCheck c = checkReprintNumber(main, QStringLiteral("704"), now.date());
            QVERIFY(c.found);
            // The number of jobs before the print is the index of the next one, so the check below
            // looks at the reprint and not at an earlier page.
            const qsizetype jobs = capture.jobs.size();
            // The last argument makes this a reprint. Machine POD-2 was never run, so 704 has no
            // mark yet, and the checks show that a reprint writes to the log but leaves the mark
            // at 0.
            const booking::PodOutcome o = booking::printPod(podContext(main), c.number, PodVariant::Booking, true);
            QCOMPARE(o.kind, booking::PodOutcome::Kind::Printed);
            QVERIFY(capture.jobs.at(jobs).toText().contains(QLatin1String("|RP ")));
            QCOMPARE(logRows(main, 704), 1);
            QCOMPARE(printStatus(main, 704), 0);
        }
        db::close(QStringLiteral("runMain"));
    }

    void partyBill_data() { testsupport::addEngineColumn(); }
    // The run's rows of the party, each taxed by its own rule; GTA rows marked.
    void partyBill()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("billMain"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            const QString type = QStringLiteral("Concession");
            // Six bookings in one range, of which three belong on the bill: 804 is cancelled, 805
            // is of another party and 806 has another type.
            book(main, 801, now, QStringLiteral("Paid"), type, QStringLiteral("PC001"));
            set(main, 801, QStringLiteral("Weight = 0.5, Region = 'SOUTH'"), {});
            book(main, 802, now, QStringLiteral("Paid"), type, QStringLiteral("PC001"));
            set(main, 802, QStringLiteral("Weight = 0.499, Region = 'SOUTH', PACKING_CHARGE = 20"), {});
            book(main, 803, now, QStringLiteral("Paid"), type, QStringLiteral("PC001"));
            set(main, 803, QStringLiteral("Weight = 2, Region = 'NORTH'"), {});
            book(main, 804, now, QStringLiteral("Paid"), type, QStringLiteral("PC001"));
            set(main, 804, QStringLiteral("CancelStatus = 1"), {});
            book(main, 805, now, QStringLiteral("Paid"), type, QStringLiteral("PC002"));
            book(main, 806, now, QStringLiteral("Paid"), QStringLiteral("Normal"), QStringLiteral("PC001"));

            // The range takes in both ends. Booking 801 with 0.5 in SOUTH is a GTA row and 802
            // with 0.499 is not, so the limit itself still counts as GTA; 803 is well above it but
            // lies in NORTH.
            const PartyBill b = readPartyBill(main, 801, 806, QStringLiteral("PC001"), false);
            QCOMPARE(b.rows.size(), 3);
            QVERIFY(b.rows.at(0).gta);
            QVERIFY(!b.rows.at(1).gta);
            QVERIFY(!b.rows.at(2).gta);  // NORTH always takes the GST rate
            // Set for the bill as a whole although only one of its three rows is marked.
            QVERIFY(b.gtaTax);
            // Comes from 802 alone, the one booking given a packing charge.
            QCOMPARE(b.packingTotal, 20.0);
            QCOMPARE(b.chargesTotal, 450.0);
            // The tax may fall under either heading; the check asks only that the two together are
            // not zero.
            QVERIFY(b.cgstTotal + b.igstTotal > 0);
            print::JobCapture capture;
            // Takes the same range and party as the read above and prints the bill from the
            // database; the first row's number must appear on the page.
            QVERIFY(printConcessionBill(main, 801, 806, QStringLiteral("PC001"), false));
            QCOMPARE(capture.jobs.first().request.paperForm, QStringLiteral("ZVN6"));
            QVERIFY(capture.jobs.first().toText().contains(QLatin1String("*801")));
        }
        db::close(QStringLiteral("billMain"));
    }

    void premiumAndTemplate_data() { testsupport::addEngineColumn(); }
    // The premium note stamps the premium number only after it printed; the template note
    // logs a reprint once, after the print, inside its date window.
    void premiumAndTemplate()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("orvMain"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            book(main, 901, now, QStringLiteral("Paid"), QStringLiteral("Orvane"));
            book(main, 902, now, QStringLiteral("Paid"), QStringLiteral("Orvane"));
            print::JobCapture capture;
            ui::MessageCapture messages;
            // The failing print comes first and uses a booking of its own. The number of 902 must
            // still be NULL afterwards, which shows that nothing is stamped before the print has
            // succeeded.
            capture.failFinish = true;
            QVERIFY(!printOrvNote(main, 902));
            QVERIFY(db::scalar(main, QStringLiteral("SELECT ORV_CONSIGNNO FROM Invoice WHERE ConsignmentNo = 902")).isNull());
            capture.failFinish = false;
            QVERIFY(printOrvNote(main, 901));
            QCOMPARE(db::scalar(main, QStringLiteral("SELECT ORV_ORIGIN FROM Invoice WHERE ConsignmentNo = 901")).toString(),
                     QStringLiteral("ORV"));
            // The label is a separate job on its own paper form, sent after the note, so it is the
            // last one captured.
            QVERIFY(printOrvLabel(main, 901));
            QCOMPARE(capture.jobs.last().request.paperForm, QStringLiteral("ZVNL"));

            // Booking 911 is one day old and 912 two days old, which places them on either side of
            // the date window.
            book(main, 911, now.addDays(-1), QStringLiteral("Acct. Party"), QStringLiteral("Normal"), QStringLiteral("MO001"));
            book(main, 912, now.addDays(-2), QStringLiteral("Paid"), QStringLiteral("Normal"));
            // Members not named here keep their defaults. The report folder is built from
            // TAMSELL_SOURCE_DIR, so the variable must be set for the templates to be found.
            RtfNoteContext ctx{.main = main, .reportPath = qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/reports"),
                               .prtPath = QDir::tempPath(), .bookingPrinter = QStringLiteral("pdf:/tmp"),
                               .regionCode = QStringLiteral("RWK"), .workBranch = QStringLiteral("MO"), .loginUser = QStringLiteral("CLERK")};
            // Each print gets a fresh recorder, since the checks pick parts and values by position
            // and an earlier print's parts would shift them.
            print::RecordingRtfReport report;
            QCOMPARE(printRtfNote(ctx, report, 911, false), RtfNoteResult::Printed);
            QCOMPARE(report.added().at(1).values.at(10), QStringLiteral("310001"));  // the customer id
            QCOMPARE(report.added().at(1).values.at(14), QStringLiteral("****"));    // a POD party
            // A first print leaves no log row; only the call with true as its last argument writes
            // one.
            QCOMPARE(logRows(main, 911), 0);
            print::RecordingRtfReport again;
            QCOMPARE(printRtfNote(ctx, again, 911, true), RtfNoteResult::Printed);
            QCOMPARE(again.added().at(again.added().size() - 2).name, QStringLiteral("BODY5"));
            QCOMPARE(logRows(main, 911), 1);
            print::RecordingRtfReport refused;
            // The report now says that it did not print. The result is Failed and the log stays at
            // one row, so the row is written after the print and not before it.
            refused.printResult = false;
            QCOMPARE(printRtfNote(ctx, refused, 911, true), RtfNoteResult::Failed);
            QCOMPARE(logRows(main, 911), 1);
            print::RecordingRtfReport old;
            // Refused for its age alone: the call is not even a reprint, and the message still
            // speaks of one.
            QCOMPARE(printRtfNote(ctx, old, 912, false), RtfNoteResult::OutsideWindow);
            QCOMPARE(messages.last().text, QStringLiteral("Reprint Is Not Possible. Please Check Your Consignment Booking Date"));
            // Changed last, because the context is of no further use without its templates. The
            // failure is also shown to the user, under the company name as title.
            ctx.reportPath = QStringLiteral("/no/such/folder");
            print::RecordingRtfReport missing;
            QCOMPARE(printRtfNote(ctx, missing, 911, false), RtfNoteResult::Failed);
            QCOMPARE(messages.last().title, QStringLiteral("Zevana Couriers Pvt Ltd"));
        }
        db::close(QStringLiteral("orvMain"));
    }

    void afterSave_data() { testsupport::addEngineColumn(); }
    // The save's prints by the installation: the cash bill and the TVS note, or the cash
    // bill and the POD page, which marks the booking.
    void afterSave()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            QSqlDatabase main = db::open(QStringLiteral("saveMain"), server.dbServer(), reprinttest::monthDb());
            const QDateTime now = db::serverNow(main);
            book(main, 951, now, QStringLiteral("Paid"), QStringLiteral("Normal"));
            // The bill and the other booking prints read their printers from separate session
            // fields, so both are set.
            session().gstrBookingPrinter = session().gstrCashPrinter = QStringLiteral("pdf:/tmp");
            SaveValues save;
            save.mdtBookingDate = now.date();
            save.mstrBookingTime = QStringLiteral("10:15:00");
            print::JobCapture capture;
            // With DMP the save gives two jobs, the cash bill on ZVNTP and then the note on ZVN7.
            // Neither of them is a POD page, so the booking's mark stays at 0.
            session().gstrBookingPrinterType = QStringLiteral("DMP");
            QList<BookingPrintOutcome> out =
                printAfterSave(main, 951, save, printChoiceFromSession(QStringLiteral("Paid"), QStringLiteral("Normal"), false));
            QCOMPARE(out.size(), 2);
            QCOMPARE(capture.jobs.at(0).request.paperForm, QStringLiteral("ZVNTP"));
            QCOMPARE(capture.jobs.at(1).request.paperForm, QStringLiteral("ZVN7"));
            QCOMPARE(printStatus(main, 951), 0);
            // One booking through the manual counter's caller gives the same note.
            const auto stored = readBookingPrintData(main, 951, save);
            // Stops the test here if the booking was not found, since the next line reads through
            // the result.
            QVERIFY(stored);
            QVERIFY(printBookingDocuments(main, *stored, {BookingPrintKind::TvsNote}, PodVariant::ManualCounter).at(0).printed);
            QCOMPARE(capture.jobs.size(), 3);
            // The manual counter's variant changes the POD page but not this note, so the third
            // job must match the second letter for letter.
            QCOMPARE(capture.jobs.at(2).toText(), capture.jobs.at(1).toText());
            // The same booking is printed again under other settings: LASER together with YES puts
            // the POD page in the place of the note. That page marks the booking, and as a first
            // print it adds no log row.
            session().gstrBookingPrinterType = QStringLiteral("LASER");
            session().gstrPodPrint = QStringLiteral("YES");
            out = printAfterSave(main, 951, save, printChoiceFromSession(QStringLiteral("Paid"), QStringLiteral("Normal"), false));
            QCOMPARE(out.size(), 2);
            QVERIFY(out.at(1).printed);
            QCOMPARE(printStatus(main, 951), 1);
            QCOMPARE(logRows(main, 951), 0);

            // The manual counter's POD: its own page, marked after it printed; an account
            // booking without FromAddress3 gives no page, no mark and says why.
            auto podOf = [](const QList<BookingPrintOutcome> &list) {
                // Finds the POD outcome by its kind, so the checks do not depend on its place in
                // the list.
                for (const BookingPrintOutcome &o : list)
                    if (o.kind == BookingPrintKind::Pod) return o;
                // Stands for a list without a POD. For 953 the missing print alone would not tell
                // the two cases apart, but the notice must also contain the number, which an empty
                // outcome does not have.
                return BookingPrintOutcome{};
            };
            // A paid booking without FromAddress3 still gets its page, unlike the account booking
            // 953 below.
            book(main, 952, now, QStringLiteral("Paid"), QStringLiteral("Normal"));
            set(main, 952, QStringLiteral("FromAddress3 = NULL, VOL_METRIC_STATUS = 1"), {});
            out = printAfterSave(main, 952, save, printChoiceFromSession(QStringLiteral("Paid"), QStringLiteral("Normal"), false),
                                 PodVariant::ManualCounter);
            QVERIFY(podOf(out).printed);
            // The POD comes after the cash bill, so it is the last job captured.
            const QString page = capture.jobs.last().toText();
            QVERIFY(page.contains(QLatin1String("Non-Doc")));
            QVERIFY(!page.contains(QLatin1String("VMW")));
            QVERIFY(!page.contains(QLatin1String("695004")));
            QCOMPARE(printStatus(main, 952), 1);

            book(main, 953, now, QStringLiteral("Acct. Party"), QStringLiteral("Normal"), QStringLiteral("MO001"));
            set(main, 953, QStringLiteral("FromAddress3 = NULL"), {});
            // The count must be the same after the call: an account booking gives no cash bill
            // either, so not a single job may be added.
            const qsizetype jobs = capture.jobs.size();
            out = printAfterSave(main, 953, save, printChoiceFromSession(QStringLiteral("Acct. Party"), QStringLiteral("Normal"), false),
                                 PodVariant::ManualCounter);
            QVERIFY(!podOf(out).printed);
            QVERIFY(podOf(out).notice.message.contains(QLatin1String("953")));
            QCOMPARE(capture.jobs.size(), jobs);
            QCOMPARE(printStatus(main, 953), 0);
            // The run of the machine counts it as failed and goes on.
            PodContext ctx = podContext(main);
            ctx.variant = PodVariant::ManualCounter;
            // Bookings 951, 952 and 953 are all on the default machine POD-1. The first two
            // already carry their mark and are not taken again, so 953 is the one that fails. The
            // variant has to be set in the context, as the run takes no argument for it.
            const PodRunResult run = runMachinePods(ctx, QStringLiteral("POD-1"), QStringLiteral("MO"), now.date());
            QCOMPARE(run.failed, 1);
            QCOMPARE(run.status, QStringLiteral("Print Completed"));
        }
        db::close(QStringLiteral("saveMain"));
    }
};

// As in other tests kept in one .cpp, the moc output has to be included after the class it
// describes.
TAMSELL_TEST(TstBookingPrintRuns)
#include "tst_bookingprintruns.moc"
