/*
 * Runs the reprint module's booking lookup, cancel and reissue against test databases and checks
 * both the returned results and the rows left behind. The database tests load demo data, open a
 * context on named connections, insert sample bookings, call the module, and close the connections
 * once the handles are out of scope. Two table tests cover the age and number parsing helpers
 * without a database. One test drives the cancel window through the shared session, and the last
 * starts two worker processes that compete for one booking and report through their exit codes.
 */
#include "reprint/cancelreissue.h"

#include "common/message.h"
#include "data/database.h"
#include "data/transaction.h"
#include "fixtures.h"
#include "reprint/frmreprint.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace reprint;
using testsupport::sampleBooking;

namespace {

// Builds the context the module's functions take, with two connections named by prefix plus
// suffix, so suffix "L" opens rpMainL and rpConfigL. Pass the same suffix to closeContext
// afterwards. The fixed values matter to the tests: RWK decides which run sheet lines block a
// cancel, and MANAGER, HO-DESK and EKM are expected again in a reissued row.
BookingContext context(const QString &suffix, const db::ServerSetting &server,
                       const QString &category = QStringLiteral("Administrator"))
{
    BookingContext c;
    c.main = db::open(QStringLiteral("rpMain") + suffix, server, reprinttest::monthDb());
    c.config = db::open(QStringLiteral("rpConfig") + suffix, server, db::kConfigDb);
    c.userCategory = category;
    c.regionCode = QStringLiteral("RWK");
    c.loginUser = QStringLiteral("MANAGER");
    c.hostName = QStringLiteral("HO-DESK");
    c.branchCode = QStringLiteral("EKM");
    return c;
}

// Closes by name what context opened with this suffix. Callers keep the BookingContext in an inner
// block so that its database handles are destroyed first, because Qt expects no handle to be in
// use when a named connection is removed.
void closeContext(const QString &suffix)
{
    db::close(QStringLiteral("rpMain") + suffix);
    db::close(QStringLiteral("rpConfig") + suffix);
}

// One counter of a race on 50460001: args index, server, the two roles (0 cancel,
// 1 reissue); worker i takes role i and, reissuing, the new number 50460011 + i.
int raceWorker(const QStringList &args)
{
    const int index = args.value(0).toInt();
    // A server text that does not parse ends the worker with 3, a code the race test counts
    // neither as a win nor as a refusal.
    const auto server = db::ServerSetting::parse(args.value(1));
    if (!server) return 3;
    const BookingContext ctx = context(QStringLiteral("W") + args.value(0), *server);
    // The roles follow the index and the server, so worker 0 reads args 2 and worker 1 reads args
    // 3. With roles 0 and 1, worker 0 cancels and worker 1 reissues to 50460012.
    const bool reissue = args.value(2 + index).toInt() == 1;
    const ChangeResult r = reissue ? reissueBooking(ctx, 50460001, 50460011 + index) : cancelBooking(ctx, 50460001);
    if (r.kind == ChangeResult::Kind::Failed) qWarning("%s", qPrintable(r.notice.message));
    // The exit code is all that the parent process judges: 0 for done, 10 for refused, 20 for any
    // other outcome. Keeping 10 and 20 apart lets the race test tell an orderly refusal from an
    // operation that broke.
    return r.done() ? 0 : (r.kind == ChangeResult::Kind::Refused ? 10 : 20);
}
// The name must equal the one the race test hands to runWorkers, since that string is the only
// link between them.
TAMSELL_WORKER("race", raceWorker)

}  // namespace

// Qt Test runs the private slots, and a slot with a matching _data function runs once per row of
// that table. Every test here that needs a database fills its own, so none relies on rows left by
// another.
class TstCancelReissue : public QObject {
    Q_OBJECT
private slots:
    void elapsedMinutes_data()
    {
        QTest::addColumn<QString>("bookedDate");
        QTest::addColumn<QString>("bookedTime");
        QTest::addColumn<QString>("now");
        QTest::addColumn<qint64>("minutes");
        // Minutes are counted by the clock minutes crossed, not by full sixty seconds: 10:00:59 to
        // 10:20:00 is 19 minutes 1 second but counts as 20. This row and the next sit on either
        // side of the 20 minute limit.
        QTest::newRow("20 boundaries") << "2026-12-16" << "10:00:59" << "2026-12-16 10:20:00" << qint64(20);
        QTest::newRow("21 boundaries") << "2026-12-16" << "10:00:59" << "2026-12-16 10:21:00" << qint64(21);
        // The date has to count: one day is 1440 minutes, plus 5 gives 1445. Comparing times of
        // day alone would give 5 and make an old booking look fresh.
        QTest::newRow("yesterday, same time of day") << "2026-12-15" << "10:00:00" << "2026-12-16 10:05:00"
                                                     << qint64(1445);
        // A booking time ahead of the clock gives a negative age, here 10:05 minus 11:00, and is
        // not clamped to zero.
        QTest::newRow("later today") << "2026-12-16" << "11:00:00" << "2026-12-16 10:05:00" << qint64(-55);
        // An empty booking time gives age 0, not the 1385 minutes that counting from midnight
        // would give.
        QTest::newRow("no time") << "2026-12-16" << "" << "2026-12-16 23:05:00" << qint64(0);
        // A fourth, colon separated part must not spoil the parsing. Only 09:44 to 10:05 matters,
        // which is 21.
        QTest::newRow("time with milliseconds") << "2026-12-16" << "09:44:10:250" << "2026-12-16 10:05:00"
                                                << qint64(21);
    }
    void elapsedMinutes()
    {
        QFETCH(QString, bookedDate);
        QFETCH(QString, bookedTime);
        QFETCH(QString, now);
        QFETCH(qint64, minutes);
        booking::InvoiceRow row;
        // The row holds its date at midnight and its time as separate text, so the function under
        // test has to join the two.
        row.BookingDate = QDateTime(QDate::fromString(bookedDate, Qt::ISODate), QTime(0, 0));
        row.BookingTime = bookedTime;
        QCOMPARE(minutesSinceBooking(row, QDateTime::fromString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss"))), minutes);
    }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("number");
        // Surrounding blanks and leading zeros are dropped. Input that is empty or not a number
        // gives 0, which the callers then treat as no number.
        QTest::newRow("leading zeros") << " 000123 " << qint64(123);
        QTest::newRow("zeros") << "0000" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters") << "12A4" << qint64(0);
        // Fourteen digits is the longest input accepted. One digit more gives 0 instead of a
        // truncated number, although a qint64 could hold it.
        QTest::newRow("14 digits") << "12345678901234" << qint64(12345678901234);
        QTest::newRow("15 digits") << "123456789012345" << qint64(0);
    }
    void typedNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, number);
        QCOMPARE(typedNumber(typed), number);
    }

    void lookupRules_data()
    {
        testsupport::addEngineColumn();
    }
    // Which bookings a lookup shows, for an operator and for the administrator categories.
    void lookupRules()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            BookingContext ctx = context(QStringLiteral("L"), server.dbServer(), QStringLiteral("Operator"));
            const QDateTime now = db::serverNow(ctx.main);
            booking::insertInvoice(ctx.main, sampleBooking(123, now.addSecs(-5 * 60)));
            // One day and one minute old, so 1441 minutes. Its time of day is just one minute
            // behind now, which means a check that ignored the date would let it through.
            booking::insertInvoice(ctx.main, sampleBooking(124, now.addDays(-1).addSecs(-60)));
            auto manual = sampleBooking(125, now);
            manual.BookingMode = QStringLiteral("Manual");
            booking::insertInvoice(ctx.main, manual);
            booking::insertInvoice(ctx.main, sampleBooking(126, now));
            // The booking is inserted live and then marked directly in the table, so the lookup
            // meets a cancelled row without depending on cancelBooking.
            db::execCount(ctx.main, QStringLiteral("UPDATE Invoice SET CancelStatus = 1 WHERE ConsignmentNo = 126"));

            LookupResult r = lookupBooking(ctx, QStringLiteral("000123"));
            QCOMPARE(r.kind, LookupResult::Kind::Found);
            QCOMPARE(r.row.ConsignmentNo, qint64(123));
            QCOMPARE(r.branchName, QStringLiteral("Main Office Kochi"));
            QCOMPARE(lookupBooking(ctx, QStringLiteral("124")).notice.message,
                     QStringLiteral("Counter Booking Cancel is Not Possible Greater Than 20 Mins"));
            QCOMPARE(lookupBooking(ctx, QStringLiteral("125")).notice.message, QStringLiteral("There is No Such Consignment"));
            QCOMPARE(lookupBooking(ctx, QStringLiteral("126")).notice.message,
                     QStringLiteral("Consignment No : 126  Already Canceled."));
            QCOMPARE(lookupBooking(ctx, QStringLiteral("0")).kind, LookupResult::Kind::Empty);

            // The category comparison is case sensitive: lower case "administrator" is still held
            // to the time limit, while "Super Administrator" sees the same booking 124.
            ctx.userCategory = QStringLiteral("administrator");
            QCOMPARE(lookupBooking(ctx, QStringLiteral("124")).kind, LookupResult::Kind::TooLate);
            ctx.userCategory = QStringLiteral("Super Administrator");
            QCOMPARE(lookupBooking(ctx, QStringLiteral("124")).kind, LookupResult::Kind::Found);
        }
        closeContext(QStringLiteral("L"));
    }

    void cancelChecks_data()
    {
        testsupport::addEngineColumn();
    }
    // The cancel's checks in their order; a cancel changes CancelStatus and nothing else.
    void cancelChecks()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            BookingContext ctx = context(QStringLiteral("C"), server.dbServer(), QStringLiteral("Operator"));
            const QDateTime now = db::serverNow(ctx.main);
            for (qint64 n : {201, 202, 203, 204, 205}) booking::insertInvoice(ctx.main, sampleBooking(n, now));
            db::execCount(ctx.main, QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, SlNo, "
                                                   "PacketNo, ManifestNo, ManifestMode) VALUES (?, 'TRV', 201, 1, 1, 0, 'Computer')"),
                          {now.date()});
            const QString line = QStringLiteral(
                "INSERT INTO RunSheetDetails (ConsignmentNo, Origin, ReasonCode) VALUES (?, ?, ?)");
            // Each line differs from the blocking one in a single value. 202 has the context's own
            // region RWK with reason DE and is blocked, 203 has another origin, and 204 has reason
            // DL. The last two therefore get past the run sheet check.
            db::execCount(ctx.main, line, {202, QStringLiteral("RWK"), QStringLiteral("DE")});
            db::execCount(ctx.main, line, {203, QStringLiteral("TRV"), QStringLiteral("DE")});
            db::execCount(ctx.main, line, {204, QStringLiteral("RWK"), QStringLiteral("DL")});

            QCOMPARE(cancelBooking(ctx, 201).notice.message,
                     QStringLiteral("Cancellation is Not Possible. This Consignment Details Found In Outgoing Manifest"));
            QCOMPARE(cancelBooking(ctx, 202).notice.message,
                     QStringLiteral("Cancellation is Not Possible. This Consignment Details Found In Runsheet"));
            // 203 clears the manifest and run sheet checks and is then stopped by the user
            // category. The same booking is cancelled at the end of this test under the
            // administrator category, which shows that nothing else held it back.
            const ChangeResult operatorCancel = cancelBooking(ctx, 203);
            QCOMPARE(operatorCancel.kind, ChangeResult::Kind::Refused);
            QCOMPARE(operatorCancel.notice.message,
                     QStringLiteral("Consignment Cancel is Not Possible. Please Contact Your Administrator"));

            ctx.userCategory = QStringLiteral("Administrator");
            // Taken before the cancel as one text of all columns, so that a change to any column
            // shows up, not just to those the test names.
            const QString before = readAll(ctx.main, 204);
            const ChangeResult done = cancelBooking(ctx, 204);
            QVERIFY(done.done());
            QCOMPARE(done.notice.message, QStringLiteral("Consignment No 204  Successfully Cancelled"));
            QCOMPARE(done.notice.title, QStringLiteral("Cancellation"));
            QString after = readAll(ctx.main, 204);
            // Setting the status back to 0 in the text should give the earlier text exactly. If
            // the cancel touched any other column, such as a user or a date, the two would differ.
            QCOMPARE(after.replace(QStringLiteral("CancelStatus=1"), QStringLiteral("CancelStatus=0")), before);
            QCOMPARE(cancelBooking(ctx, 204).notice.message, QStringLiteral("Consignment No : 204  Already Canceled."));
            QVERIFY(cancelBooking(ctx, 203).done());
        }
        closeContext(QStringLiteral("C"));
    }

    void reissue_data()
    {
        testsupport::addEngineColumn();
    }
    // The whole row moves to the new number; the old one ends cancelled.
    void reissue()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            const BookingContext ctx = context(QStringLiteral("R"), server.dbServer());
            const QDateTime now = db::serverNow(ctx.main);
            // Three days old, so that a booking date carried over from the old row can be told
            // apart from a creation date set at the time of the reissue.
            auto old = sampleBooking(301, now.addDays(-3));
            booking::insertInvoice(ctx.main, old);
            // Gives the old row values that differ from what a fresh booking is expected to hold,
            // so the checks below can tell which columns are copied (GTA_STATUS, PAYMENT_TYPE) and
            // which start anew (PrintStatus, GST_IRN).
            db::execCount(ctx.main,
                          QStringLiteral("UPDATE Invoice SET IGST_STATUS = 0, GTA_STATUS = 1, PAYMENT_TYPE = 'UPI', "
                                         "BOOKING_TYPE = 'Normal', PrintStatus = 1, GST_IRN = 'IRN1', API_STATUS = 1 "
                                         "WHERE ConsignmentNo = 301"));
            booking::insertInvoice(ctx.main, sampleBooking(302, now));
            // A cancelled booking still occupies its number, so 302 must be turned down as a new
            // number even though it is no longer live.
            db::execCount(ctx.main, QStringLiteral("UPDATE Invoice SET CancelStatus = 1 WHERE ConsignmentNo = 302"));

            QCOMPARE(checkNewNumber(ctx, QStringLiteral("302")).notice.message,
                     QStringLiteral("Consignment No : 302  Already Exists."));
            // A typed zero counts as nothing entered and brings no message, while the reissue
            // itself refuses 0 as a new number further down.
            QVERIFY(checkNewNumber(ctx, QStringLiteral("0000")).notice.message.isEmpty());
            QVERIFY(checkNewNumber(ctx, QStringLiteral("00303")).done());
            QCOMPARE(reissueBooking(ctx, 301, 302).notice.message, QStringLiteral("Consignment No : 302  Already Exists."));
            QCOMPARE(readInvoice(ctx.main, 301).CancelStatus, 0);  // rolled back
            QCOMPARE(reissueBooking(ctx, 301, 0).kind, ChangeResult::Kind::Refused);

            QVERIFY(reissueBooking(ctx, 301, 303).done());
            const auto copy = db::firstRow(ctx.main, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = 303"));
            QVERIFY(copy);
            const auto nu = booking::invoiceFromRecord(*copy);
            QCOMPARE(nu.BookingDate, old.BookingDate);
            QCOMPARE(nu.BookingTime, old.BookingTime);
            QCOMPARE(nu.ContainValue, 450.0);
            QCOMPARE(nu.Pincode, 695004.0);
            // User, machine and booked branch come from the context doing the reissue, whereas
            // BranchCode keeps MO and does not become EKM.
            QCOMPARE(nu.CreateUser, QStringLiteral("MANAGER"));
            QCOMPARE(nu.MachineID, QStringLiteral("HO-DESK"));
            QCOMPARE(nu.Booked_Branch, QStringLiteral("EKM"));
            QCOMPARE(nu.BranchCode, QStringLiteral("MO"));
            QCOMPARE(nu.CancelStatus, 0);
            QCOMPARE(nu.PrintStatus, 0);
            // The creation and entry dates are set anew, near now and not three days back. The 120
            // seconds allow for the time that passes between reading the clock and the reissue.
            QVERIFY(qAbs(nu.CreateDate.secsTo(now)) < 120);
            QVERIFY(qAbs(nu.EntryDate.secsTo(now)) < 120);
            QCOMPARE(copy->value(QStringLiteral("GTA_STATUS")).toInt(), 1);
            QCOMPARE(copy->value(QStringLiteral("PAYMENT_TYPE")).toString(), QStringLiteral("UPI"));
            // The invoice reference IRN1 stays with the old number, and the copy begins with null.
            QVERIFY(copy->value(QStringLiteral("GST_IRN")).isNull());
            QCOMPARE(readInvoice(ctx.main, 301).CancelStatus, 1);
            QCOMPARE(reissueBooking(ctx, 301, 304).notice.message, QStringLiteral("Consignment No : 301  Already Canceled."));
            // The refused reissue must not leave a half finished copy behind, so the message alone
            // is not enough proof.
            QCOMPARE(db::scalar(ctx.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 304")).toInt(), 0);
        }
        closeContext(QStringLiteral("R"));
    }

    void cancelDisplayed_data() { testsupport::addEngineColumn(); }
    // The cancel screen cancels the booking it displays, whatever the box holds by then;
    // showing it moves no control.
    void cancelDisplayed()
    {
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::openCounterSession(server);
        session().gstrUserCategory = QStringLiteral("Administrator");
        {
            QSqlDatabase main = gcnMain();
            const QDateTime now = db::serverNow(main);
            booking::insertInvoice(main, sampleBooking(501, now));
            booking::insertInvoice(main, sampleBooking(502, now));
            // Stands in for the message boxes, so the click below does not wait for a user. The
            // captured texts show which number the confirmation named.
            ui::MessageCapture messages;
            CancelReissueWindow w(nullptr, false, true);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            auto *box = w.findChild<QLineEdit *>(QStringLiteral("txtConsignNo"));
            // Both positions are noted before the lookup, once the window is exposed and its
            // layout is settled. Taken earlier, they could differ for reasons that have nothing to
            // do with the lookup.
            const QPoint boxAt = box->mapTo(&w, QPoint()), exitAt = w.findChild<QPushButton *>(QStringLiteral("cmdExit"))->pos();
            box->setText(QStringLiteral("501"));
            w.lookup();
            QCOMPARE(w.shownNumber(), 501);
            // The booking shown (a paid document: no party row, no contents) moves no control.
            QCoreApplication::processEvents();
            QCOMPARE(box->mapTo(&w, QPoint()), boxAt);
            QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("cmdExit"))->pos(), exitAt);
            box->setText(QStringLiteral("502"));  // typed over after the lookup
            w.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
            QCOMPARE(messages.texts().value(0), QStringLiteral("Are You Sure to Cancel the Consignment No: 501 ."));
            QCOMPARE(readInvoice(main, 501).CancelStatus, 1);
            QCOMPARE(readInvoice(main, 502).CancelStatus, 0);
            // After the cancel the window shows no booking and its button is disabled, so a second
            // click cannot act on 501 again.
            QCOMPARE(w.shownNumber(), 0);
            QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->isEnabled());
        }
        // The window and the local handle are gone by now. The session is global to the process,
        // so it is reset here to keep the administrator category out of later tests.
        resetSession();
        db::close(QStringLiteral("gcnMain"));
        db::close(QStringLiteral("gcnConfig"));
    }

    void sameNumber_data() { testsupport::addEngineColumn(); }
    // The same-number reprint: any computer booking shows (no time rule), and its cancel
    // makes no check.
    void sameNumber()
    {
        TEST_SERVER(server);
        server.loadDemo();
        {
            BookingContext ctx = context(QStringLiteral("S"), server.dbServer(), QStringLiteral("Operator"));
            const QDateTime now = db::serverNow(ctx.main);
            booking::insertInvoice(ctx.main, sampleBooking(301, now.addDays(-1)));
            // The manifest line would block an ordinary cancel, and the day old booking date is
            // too late for an operator. Each rule is first shown to apply, then to be skipped when
            // the last argument is false.
            db::execCount(ctx.main, QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, SlNo, "
                                                   "PacketNo, ManifestNo, ManifestMode) VALUES (?, 'TRV', 301, 1, 1, 0, 'Computer')"),
                          {now.date()});
            QCOMPARE(lookupBooking(ctx, QStringLiteral("301")).kind, LookupResult::Kind::TooLate);
            QCOMPARE(lookupBooking(ctx, QStringLiteral("301"), false).kind, LookupResult::Kind::Found);
            QCOMPARE(cancelBooking(ctx, 301).kind, ChangeResult::Kind::Refused);
            QVERIFY(cancelBooking(ctx, 301, false).done());
            // Leaving out the time rule does not hide a cancellation: the lookup still reports the
            // booking as cancelled.
            QCOMPARE(lookupBooking(ctx, QStringLiteral("301"), false).kind, LookupResult::Kind::Cancelled);
        }
        closeContext(QStringLiteral("S"));
    }

    void races_data()
    {
        // The table is filled by hand because each row needs a pair of roles along with the
        // engine.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("first");   // 0 cancel, 1 reissue
        QTest::addColumn<int>("second");
        QTest::newRow("cancel/cancel") << "postgres" << 0 << 0;
        QTest::newRow("cancel/reissue") << "postgres" << 0 << 1;
        QTest::newRow("reissue/reissue") << "postgres" << 1 << 1;
        QTest::newRow("reissue/reissue sqlite") << "sqlite" << 1 << 1;
    }
    // Two counters act on one booking at once: one wins, the other is refused; never two
    // live copies.
    void races()
    {
        TEST_SERVER(server);
        QFETCH(int, first);
        QFETCH(int, second);
        server.loadDemo();
        {
            const BookingContext ctx = context(QStringLiteral("X"), server.dbServer());
            booking::insertInvoice(ctx.main, sampleBooking(50460001, db::serverNow(ctx.main)));
        }
        // The setup connections are closed before the workers start, so the race is between the
        // two worker processes alone.
        closeContext(QStringLiteral("X"));
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("race"), {server.dbServer().toString(),
                                             QString::number(first), QString::number(second)}, 2);
        // Exactly one 0 and one 10 are required. A loser that ends with 20, for example after a
        // database error, fails the test even if the data came out right.
        QCOMPARE(codes.count(0), 1);
        QCOMPARE(codes.count(10), 1);
        {
            const BookingContext ctx = context(QStringLiteral("X"), server.dbServer());
            const int live = db::scalar(ctx.main, QStringLiteral(
                "SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo IN (50460001, 50460011, 50460012) AND CancelStatus = 0"))
                                 .toInt();
            const int rows = db::scalar(ctx.main, QStringLiteral(
                "SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo IN (50460011, 50460012)")).toInt();
            // If a cancel wins, both counts are 0; if a reissue wins, both are 1. An old booking
            // left live beside its copy would give 2 against 1. Two successful reissues would give
            // 2 and 2, which only the next check catches. The workers use different new numbers,
            // so a clash on those cannot decide the race.
            QCOMPARE(live, rows);  // a reissue that won left one live copy, a cancel none
            QVERIFY(rows <= 1);
            QCOMPARE(booking::readInvoice(ctx.main, 50460001).CancelStatus, 1);
        }
        closeContext(QStringLiteral("X"));
    }

private:
    // These helpers are private functions and not slots, so Qt Test does not run them as tests.
    static booking::InvoiceRow readInvoice(QSqlDatabase db, qint64 n) { return booking::readInvoice(db, n); }
    // Joins the row's columns as name=value pairs separated by semicolons. The row must exist,
    // since the result is used without a check.
    static QString readAll(QSqlDatabase db, qint64 n)
    {
        const auto r = db::firstRow(db, QStringLiteral("SELECT * FROM Invoice WHERE ConsignmentNo = ?"), {n});
        QStringList parts;
        // PostgreSQL reports unquoted column names in lower case, so the status column is given
        // one fixed spelling. Without that, the replacement in the cancel test would find nothing
        // to replace there.
        for (int i = 0; i < r->count(); ++i)
            parts << QStringLiteral("%1=%2").arg(r->fieldName(i).toLower() == QLatin1String("cancelstatus")
                                                     ? QStringLiteral("CancelStatus") : r->fieldName(i),
                                                 r->value(i).toString());
        return parts.join(QLatin1Char(';'));
    }
};

TAMSELL_TEST(TstCancelReissue)
#include "tst_cancelreissue.moc"
