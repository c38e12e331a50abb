/*
 * Drives the choice and checking of consignment numbers through real saves on a demo server:
 * numbers typed from a pre-printed book, and numbers handed out from a branch's range. The data
 * slots supply the rows, then a test body loads the demo, opens the main and config connections
 * and only then changes tables to suit its case. A typed number goes through checkTyped alone or
 * through saveBooking with the same source, and the tables are read back to see what the save
 * left. Invoice rows live in the main database, while the books and ranges with their last numbers
 * live in config.
 */
#include "booking/save/invoicerow.h"
#include "booking/save/numbersource.h"
#include "booking/save/save.h"
#include "data/database.h"
#include "session/session.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QtTest>

using namespace booking;
using testsupport::Connections;
using testsupport::openBoth;
using testsupport::paidEntry;
using testsupport::saveContext;

namespace {

// MO's hand-numbered book (70200000 - 70200499) with 03 booked this month and 04 last month.
void issueBook(const Connections &cn, const db::ServerSetting &dbServer)
{
    // The demo issues 00-19 of it (05 used) and 499, its last.
    db::exec(cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (70200003)"));
    // addMonths clips the day to the target month's length, so 31 March gives the last day of
    // February and still names the previous month's database.
    const QString lastMonth = db::monthDatabaseName(testsupport::today().addMonths(-1));
    db::exec(db::open(QStringLiteral("last month"), dbServer, lastMonth),
             QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (70200004)"));
    // The handle from db::open was a temporary that died with the statement above. Closing has to
    // come after that, because Qt warns when a connection is removed while a copy of it is alive.
    db::close(QStringLiteral("last month"));
}

// Counts the whole table, demo rows included, so a caller compares it with an earlier count
// instead of a fixed number.
int invoiceRows(QSqlDatabase main)
{
    return db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Invoice")).toInt();
}

NumberQuery query(const Connections &cn)
{
    // The values are matched to NumberQuery by position. The last four are all strings, so two
    // swapped ones would still compile.
    return {cn.main, cn.config, QStringLiteral("MO"), QStringLiteral("MO"), QStringLiteral("COUNTER-7"), QStringLiteral("Paid")};
}

}  // namespace

// The slots that touch tables load the demo themselves, so a row stored in one test is not relied
// on in another.
class TstNumberSource : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each data row as well as each test function, so session state left
    // by one row does not reach the next.
    void init() { resetSession(); }

    // Enter in the number box of a pre-printed book: the series, the issued stock, the
    // booked numbers, each with its own message.
    void prePrintedEnter_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        struct Row { const char *name, *typed; NumberVerdict::Action action; const char *message; };
        // The order of the checks decides the text. 70200040 lies in the book's series but outside
        // the issued 00-19 and 499, so it gets the stock message; 50101000 already fails on the
        // series.
        const Row rows[] = {
            {"empty", "", NumberVerdict::Action::Nothing, ""},
            {"issued", "70200001", NumberVerdict::Action::Accept, ""},
            {"other series", "50101000", NumberVerdict::Action::Refuse, "Enter Correct Manual Booking Consignment No. Series"},
            {"used", "70200005", NumberVerdict::Action::Refuse,
             "This Consignment No. is Already Booked. Enter/Scan the Correct Consignment No"},
            {"never issued", "70200040", NumberVerdict::Action::Refuse,
             "This Consignment No. is Already Booked. Enter/Scan the Correct Consignment No"},
            // In the app range by its digits less the last: the series passes, the stock refuses.
            {"app range", "90100005", NumberVerdict::Action::Refuse,
             "This Consignment No. is Already Booked. Enter/Scan the Correct Consignment No"},
            {"one digit", "7", NumberVerdict::Action::Refuse, "Enter Correct Manual Booking Consignment No. Series"},
            {"fourteen digits", "70200001000000", NumberVerdict::Action::Refuse,
             "Enter Correct Manual Booking Consignment No. Series"},
            {"zero", "0", NumberVerdict::Action::Nothing, ""},
            {"booked", "70200003", NumberVerdict::Action::Refuse, "Consignment No : 70200003  Already Exists."},
            {"booked last month", "70200004", NumberVerdict::Action::Accept, ""},  // only this month is read
        };
        // Crosses 11 rows with two engines into 22 data rows tagged like "sqlite/issued". The
        // action is streamed as int because the column was declared int, and QtTest refuses a
        // value of another type.
        for (const char *engine : {"sqlite", "postgres"})
            for (const Row &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(r.name))))
                    << engine << r.typed << int(r.action) << r.message;
    }
    void prePrintedEnter()
    {
        TEST_SERVER(server);
        QFETCH(QString, typed);
        QFETCH(int, action);
        QFETCH(QString, message);
        server.loadDemo();
        const Connections cn = openBoth(server.dbServer());
        issueBook(cn, server.dbServer());
        const NumberVerdict v = prePrintedBooks().checkTyped(query(cn), typed, 0);
        QCOMPARE(int(v.action), action);
        QCOMPARE(v.notice.message, message);
    }

    // The save of a pre-printed number checks it again; the book's last number closes the
    // book after the commit.
    void prePrintedSave_data() { testsupport::addEngineColumn(); }
    void prePrintedSave()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const Connections cn = openBoth(server.dbServer());
        issueBook(cn, server.dbServer());
        const SaveContext ctx = saveContext(cn.main, cn.config);
        // The source goes in twice: its checks are joined to the base checks here, and it is the
        // last argument of saveBooking. 70200005 is refused below without a call to checkTyped, so
        // the save does not depend on the Enter check.
        const SaveChecks checks = withNumberChecks(baseSaveChecks(), prePrintedBooks());
        SaveResult r = saveBooking(paidEntry(QStringLiteral("70200005")), ctx, checks, invoiceBaseColumnTable(), prePrintedBooks());
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        QCOMPARE(r.msg.message, QStringLiteral("This Consignment No. is Already Booked. Enter/Scan the Correct Consignment No"));
        QVERIFY(r.msg.clearConsignNo);
        // 70200499 is in the issued stock and is the end of the book, so one save covers both the
        // normal store and the closing.
        r = saveBooking(paidEntry(QStringLiteral("70200499")), ctx, checks, invoiceBaseColumnTable(), prePrintedBooks());
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QVERIFY(r.seriesClosed);
        const auto book = db::firstRow(cn.config, QStringLiteral("SELECT ActiveStatus, LAST_BOOKING_NO, BOOKING_MACHINE FROM InvoiceNoMaster"
                                                                 " WHERE InvoiceStartNo = 70200000"));
        QCOMPARE(book->value(0).toInt(), 1);
        QCOMPARE(book->value(1).toLongLong(), 70200499);  // the book's own upkeep
        QCOMPARE(book->value(2).toString(), QStringLiteral("COUNTER-7"));
    }

    // Numbers taken from the branch's range inside the save's transaction: in turn, a
    // failed insert gives its number back, a used-up range stores nothing, a branch
    // without a range is refused before anything is written.
    void serverAssigned_data() { testsupport::addEngineColumn(); }
    void serverAssigned()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const Connections cn = openBoth(server.dbServer());
        // LAST_NO is the last number given out, so START_NO - 1 means none yet. The first save
        // takes 80000001, the second 80000002, and then LAST_NO equals END_NO.
        db::exec(cn.config, QStringLiteral("INSERT INTO TBL_INVOICE_NO_RANGE (BranchCode, START_NO, END_NO, LAST_NO)"
                                           " VALUES ('MO', 80000001, 80000002, 80000000)"));
        const SaveContext ctx = saveContext(cn.main, cn.config);
        // The booking:: prefix is needed: inside this slot the plain name serverAssigned finds the
        // slot itself.
        const SaveChecks checks = withNumberChecks(baseSaveChecks(), booking::serverAssigned());
        const auto save = [&](const SaveContext &c) {
            return saveBooking(paidEntry(QString()), c, checks, invoiceBaseColumnTable(), booking::serverAssigned());
        };
        // There is no WHERE, so this relies on the MO row inserted above being the table's one
        // row.
        const auto last = [&] {
            return db::scalar(cn.config, QStringLiteral("SELECT LAST_NO FROM TBL_INVOICE_NO_RANGE")).toLongLong();
        };
        SaveContext failing = ctx;  // another row takes the number first: the insert fails
        failing.beforeStore = [&] { db::exec(cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (80000001)")); };
        QCOMPARE(save(failing).kind, SaveResult::Kind::Duplicate);
        QCOMPARE(last(), qint64(80000000));
        // Frees 80000001 for the next save. If the failed save's rollback already removed the row,
        // this deletes nothing and does no harm.
        db::exec(cn.main, QStringLiteral("DELETE FROM Invoice WHERE ConsignmentNo = 80000001"));
        // Taken after the delete, so the two stored bookings make it before + 2 and the failed and
        // refused ones must leave it there.
        const int before = invoiceRows(cn.main);
        SaveResult r = save(ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QCOMPARE(r.row.ConsignmentNo, qint64(80000001));
        QCOMPARE(readInvoice(cn.main, 80000001).FromAddress[0], QStringLiteral("ANIL KUMAR"));
        QCOMPARE(save(ctx).row.ConsignmentNo, qint64(80000002));
        r = save(ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Failed);
        QVERIFY(r.msg.message.contains(QStringLiteral("used up")));
        QCOMPARE(invoiceRows(cn.main), before + 2);
        QCOMPARE(last(), qint64(80000002));
        // The range row belongs to MO, so EKM has none. That is Refused with the focus on cmdExit,
        // while the used-up range above was Failed.
        SaveContext other = ctx;
        other.branch = QStringLiteral("EKM");
        r = save(other);
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        QCOMPARE(r.msg.focus, QStringLiteral("cmdExit"));
        QCOMPARE(invoiceRows(cn.main), before + 2);
    }
};

TAMSELL_TEST(TstNumberSource)
#include "tst_numbersource.moc"
