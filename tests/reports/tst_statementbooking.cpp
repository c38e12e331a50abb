/*
 * Tests the reading, booking, printing and screen run of statement bills against real test
 * databases. The database tests build the same small data set: a statement month holding the
 * bills, an open month receiving the bookings, and a config database with a series of two
 * consignment numbers. They then call the booking code directly, through the window, or from
 * several workers at once, and check the results with plain SQL. Booking depends on order, because
 * each stored number moves the shared series forward and its last number closes it. The note
 * layout is tested without a database, from a row filled by hand.
 */
#include "booking/save/series.h"
#include "common/message.h"
#include "data/dberror.h"
#include "print/printjob.h"
#include "reports/statements/frmstatementbooking.h"
#include "reports/engine/reportrunner.h"
#include "reports/statements/core/statementbooking.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace reports;

namespace {
const QString kBills = QStringLiteral("RWKNOV26");

// QSqlDatabase is a handle, so the copies of main and config inside ctx refer to the same
// connections. SQL run through the fixture therefore acts on the databases that the booking under
// test uses.
struct Fixture {
    QSqlDatabase main, config, bills;
    StatementBookingContext ctx;
};

Fixture fixture(testsupport::TestServer &server)
{
    server.createEmpty({kMonth, kBills});
    Fixture f;
    f.main = db::open(QStringLiteral("stmt_main"), server.dbServer(), kMonth);
    f.config = db::open(QStringLiteral("stmt_config"), server.dbServer(), db::kConfigDb);
    f.bills = db::open(QStringLiteral("stmt_bills"), server.dbServer(), kBills);
    // The series holds just two numbers, so the second successful booking reaches its end. Here
    // ActiveStatus 0 means still open and 1 means closed, the reverse of PartyMaster below, where
    // 1 marks a party in use.
    db::exec(f.config, "INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType, BookingMode, "
                       "ActiveStatus) VALUES ('MO', 5000000001, 5000000002, 'Computer', 'Paid', 0)");
    // P1's name is 42 characters long and its first address has outer blanks, to exercise cutting
    // and trimming. P1 belongs to branch EKM but is billed in MO too, which keeps the party's
    // branch apart from the bill's. P3 is inactive.
    db::exec(f.bills, "INSERT INTO PartyMaster (PartyCode, PartyName, Address1, Address2, BranchCode, ActiveStatus) VALUES "
                      "('P1', 'ALPHA TRADERS PRIVATE LIMITED KOCHI BRANCH', ' MG ROAD ', 'KOCHI', 'EKM', 1), "
                      "('P2', 'BETA', 'X', 'Y', 'MO', 1), ('P3', 'GAMMA', 'X', 'Y', 'MO', 0)");
    // MO has three bills, but P3's must drop out, leaving P1 and P2 in that order. EKM keeps one.
    // The tests index the list as mo[0] for P1 and mo[1] for P2.
    db::exec(f.bills, "INSERT INTO MonthlyInvoice1 (PartyCode, BranchCode, BillNo, Amount) VALUES "
                      "('P1', 'MO', 'MO/11/0001', 10), ('P2', 'MO', 'MO/11/0002', 20), ('P3', 'MO', 'MO/11/0003', 30), "
                      "('P1', 'EKM', 'EK/11/0001', 40)");
    // The context is filled by position, so the order of these texts matters: two neighbours
    // swapped would still compile.
    f.ctx = {f.main, f.config, kBills, "RWK", "Kochi", "TRIVANDRUM", "MO", "MO", "ADMIN", "COUNTER1"};
    return f;
}

// A counter booking the first party's bill under one number: 0 booked, 1 duplicate, 2 exists,
// each refusal with its own message and title (6: another text).
int bookWorker(const QStringList &args)
{
    // The first argument tells the workers apart, and the second is the server text that
    // concurrent() passes. Code 9 means that text could not be parsed; the test does not accept
    // it.
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 9;
    const QString w = args.value(0);
    // The worker's own suffix keeps its connection names, and below its host name, distinct from
    // those of the other workers.
    QSqlDatabase main = db::open(QStringLiteral("w_main") + w, *dbServer, kMonth);
    QSqlDatabase config = db::open(QStringLiteral("w_config") + w, *dbServer, db::kConfigDb);
    const StatementBookingContext ctx{main, config, kBills, "RWK", "Kochi", "TRIVANDRUM", "MO", "MO", "ADMIN", "PC" + w};
    const QList<StatementBill> bills = statementBills(main, kBills, "MO");
    // value(0) yields a default bill when the list is empty, where indexing would be out of
    // bounds. All workers ask for the same number, which is what makes them collide.
    const StatementBookingResult r = bookStatementBill(ctx, bills.value(0), 5000000001LL);
    switch (r.kind) {
    case StatementBookingResult::Kind::Booked: return 0;
    case StatementBookingResult::Kind::Duplicate:
        return r.title == QLatin1String("Duplication Error")
                && r.message == QLatin1String("Duplicate Consignment Number Occurs. Please Contact Your Administrator")
            ? 1 : 6;
    case StatementBookingResult::Kind::Exists:
        return r.title == QLatin1String("Reprinting") && r.message == QLatin1String("Consignment No : 5000000001  Already Exists.")
            ? 2 : 6;
    // A wrong series or a database failure ends here as 5, which concurrent() rejects, so a worker
    // that failed for another reason cannot pass as a refused one.
    default: return 5;
    }
}
// The name must equal the one concurrent() hands to runWorkers.
TAMSELL_WORKER("statementbook", bookWorker)
}  // namespace

// Qt Test calls a slot's _data partner first and then runs the slot once for each row it added.
// Each database test builds its own fixture, so no test relies on rows left by another.
class TstStatementBooking : public QObject {
    Q_OBJECT
private slots:
    // The month's branches and active parties' bills are read from the statement month
    // through the open connection; a month without a database is told, not created.
    void bills_data() { testsupport::addEngineColumn(); }
    void bills()
    {
        TEST_SERVER(server);
        Fixture f = fixture(server);
        // The name is the region, the month and a two-digit year: RWK with 5 November 2026 gives
        // RWKNOV26. The day plays no part.
        QCOMPARE(statementMonthDb("RWK", QDate(2026, 11, 5)), kBills);
        QCOMPARE(statementBillBranches(f.main, kBills), (QStringList{"EKM", "MO"}));
        const QList<StatementBill> mo = statementBills(f.main, kBills, "MO");
        QCOMPARE(mo.size(), 2);
        // The line has fixed columns: the name cut to 40 characters (BRANCH becomes BRAN), the
        // party code padded to 10 and the bill number padded to 15.
        QCOMPARE(statementPartyLine(mo[0]),
                 QStringLiteral("ALPHA TRADERS PRIVATE LIMITED KOCHI BRANP1        MO/11/0001     "));
        QCOMPARE(statementBills(f.main, kBills, "EKM").size(), 1);
        try {
            // The fixture never creates this month, so the read has to throw; reaching the next
            // line is the failure.
            statementBillBranches(f.main, QStringLiteral("RWKJAN20"));
            QFAIL("a missing month was read");
        } catch (const db::DbError &e) {
            QCOMPARE(e.kind(), db::ErrorKind::DatabaseNotFound);
        }
    }

    // Two bookings under consecutive numbers of the series, dated by the server and
    // stored in the open month; the series records and closes at its end; the next
    // number outside every series and a booked number are refused.
    void booking_data() { testsupport::addEngineColumn(); }
    void booking()
    {
        TEST_SERVER(server);
        Fixture f = fixture(server);
        const QList<StatementBill> mo = statementBills(f.main, kBills, "MO");
        StatementBookingResult r = bookStatementBill(f.ctx, mo[0], 5000000001LL);
        QCOMPARE(int(r.kind), int(StatementBookingResult::Kind::Booked));
        const auto row = db::firstRow(f.main, "SELECT TransactionMode, FromAddress4, FromAddress5, ToAddress1, ToAddress2, Weight, "
                                              "Amount, Weight_Type, BOOKING_TYPE, Pickup, PartyCode, BookingDate, Booked_Branch "
                                              "FROM Invoice WHERE ConsignmentNo = 5000000001");
        QVERIFY(row);
        QCOMPARE(row->value(0).toString(), QStringLiteral("I.O.C."));
        QCOMPARE(row->value(1).toString(), QStringLiteral("P1-Inv AmountMO/11/0001"));
        // The branch comes from the party, not the bill: this bill is MO's, while P1 is registered
        // under EKM.
        QCOMPARE(row->value(2).toString(), QStringLiteral("Branch:EKM"));
        // The stored name keeps all 42 characters; the 40-character cut applies to the list line
        // only.
        QCOMPARE(row->value(3).toString(), QStringLiteral("ALPHA TRADERS PRIVATE LIMITED KOCHI BRANCH"));
        QCOMPARE(row->value(4).toString(), QStringLiteral("MG ROAD"));
        // The weight is compared in thousandths, so 250 stands for 0.25 and no floating-point
        // comparison is needed. A missing value becomes 0 and fails.
        QCOMPARE(toMilli(row->value(5)).value_or(0), 250LL);
        QCOMPARE(row->value(7).toString(), QStringLiteral("Manual"));
        QCOMPARE(db::toDate(row->value(11)), db::serverNow(f.main).date());

        // A different bill is used with the taken number, so the refusal rests on the number and
        // not on the bill.
        QCOMPARE(int(bookStatementBill(f.ctx, mo[1], 5000000001LL).kind), int(StatementBookingResult::Kind::Exists));
        r = bookStatementBill(f.ctx, mo[1], 5000000002LL);
        QCOMPARE(int(r.kind), int(StatementBookingResult::Kind::Booked));
        // 5000000002 is the end of the series, so booking it turned the status from 0 to 1.
        QCOMPARE(db::scalar(f.config, "SELECT ActiveStatus FROM InvoiceNoMaster WHERE InvoiceStartNo = 5000000001").toInt(), 1);
        r = bookStatementBill(f.ctx, mo[0], 5000000003LL);
        QCOMPARE(int(r.kind), int(StatementBookingResult::Kind::WrongSeries));
        QCOMPARE(r.message, QStringLiteral("Enter Correct Booking Consignment No. Series"));
        // Neither refusal left a row behind.
        QCOMPARE(db::scalar(f.main, "SELECT COUNT(*) FROM Invoice").toInt(), 2);
    }

    // A failure other than a duplicate (here the booking's table lost a column) fails
    // that booking alone: nothing of it is stored, its series is not advanced, and what
    // the run booked before it stands.
    void otherFailure_data() { testsupport::addEngineColumn(); }
    void otherFailure()
    {
        TEST_SERVER(server);
        Fixture f = fixture(server);
        const QList<StatementBill> mo = statementBills(f.main, kBills, "MO");
        QCOMPARE(int(bookStatementBill(f.ctx, mo[0], 5000000001LL).kind), int(StatementBookingResult::Kind::Booked));
        // The column goes (SQLite drops no column an index holds: the type statements' first).
        db::exec(f.main, "DROP INDEX ix_Stmt_TypeGroups");
        db::exec(f.main, "ALTER TABLE Invoice DROP COLUMN Pickup");
        const StatementBookingResult r = bookStatementBill(f.ctx, mo[1], 5000000002LL);
        QCOMPARE(int(r.kind), int(StatementBookingResult::Kind::Failed));
        QVERIFY(!r.message.isEmpty());
        QCOMPARE(db::scalar(f.main, "SELECT COUNT(*) FROM Invoice").toInt(), 1);
        // The last number still names the first booking. Had the failed one been counted, this
        // would read 5000000002 and, that being the series end, the status below would be 1.
        QCOMPARE(db::scalar(f.config, "SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE InvoiceStartNo = 5000000001")
                     .toLongLong(),
                 5000000001LL);
        QCOMPARE(db::scalar(f.config, "SELECT ActiveStatus FROM InvoiceNoMaster WHERE InvoiceStartNo = 5000000001").toInt(), 0);
    }

    // The screen's run over two checked parties when the second booking fails at the
    // database: told with what the run booked before it, the first booking printed and
    // kept, the second not stored, the screen open at the number.
    void screenRunFailure_data() { testsupport::addEngineColumn(); }
    void screenRunFailure()
    {
        TEST_SERVER(server);
        Fixture f = fixture(server);
        // The window is built without a context, so these named connections and the session values
        // below must be in place before it is created.
        db::open(QStringLiteral("gcnMain"), server.dbServer(), kMonth);
        db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);
        resetSession();
        Session &s = session();
        s.gstrRegionCode = QStringLiteral("RWK");
        s.gstrBranchCode = s.gstrWorkBranchCode = QStringLiteral("MO");
        s.gstrHostName = QStringLiteral("COUNTER1");
        s.gstrLoginUser = QStringLiteral("ADMIN");
        // Both forms let 5000000001 in and make the database itself reject 5000000002, so the
        // failure arises at the insert, after the number has passed the screen's check. On SQLite
        // the trigger name carries the schema, since a trigger must live in the same schema as its
        // table.
        db::exec(f.main, server.dbServer().engine == db::Engine::SQLite
                             ? QStringLiteral("CREATE TRIGGER %1.stmt_full BEFORE INSERT ON Invoice WHEN NEW.ConsignmentNo = 5000000002"
                                              " BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(kMonth)
                             : QStringLiteral("ALTER TABLE Invoice ADD CONSTRAINT stmt_full CHECK (ConsignmentNo <> 5000000002)"));
        ui::MessageCapture messages;
        print::JobCapture jobs;
        {
            // The inner block destroys the window before its connections are closed by name below.
            StatementBookingWindow w;
            w.dtpMonth->setDate(QDate(2026, 11, 1));
            // The order matters: the month is opened first, then the branch is chosen, and the
            // party list is filled for that pair.
            w.openMonth();
            w.cboBranch->setCurrentText(QStringLiteral("MO"));
            w.fillParties();
            QCOMPARE(w.lstParty->count(), 2);
            for (int i = 0; i < 2; ++i) w.lstParty->item(i)->setCheckState(Qt::Checked);
            w.txtConsignNo->setText(QStringLiteral("5000000001"));
            w.checkNumber();
            // The click handler is called directly below, which would bypass a disabled button, so
            // the button's state is checked here.
            QVERIFY(w.cmdPrint->isEnabled());
            // Messages from the setup steps are dropped, so the count below covers the run alone.
            messages.clear();
            w.cmdPrint_Click();
            QCOMPARE(messages.texts().size(), 1);
            // Only the start and the end are compared, because the text between them comes from
            // the database and differs by engine.
            QVERIFY2(messages.last().text.startsWith(QLatin1String("The booking was not saved: ")), qPrintable(messages.last().text));
            QVERIFY2(messages.last().text.endsWith(QLatin1String("\nBooked: 5000000001")), qPrintable(messages.last().text));
            QCOMPARE(jobs.jobs.size(), 1);
            QCOMPARE(w.lblPrevConNo->text(), QStringLiteral("5000000001"));
            QCOMPARE(w.txtConsignNo->text(), QStringLiteral("5000000002"));
        }
        QCOMPARE(db::scalar(f.main, "SELECT COUNT(*) FROM Invoice").toInt(), 1);
        QCOMPARE(db::scalar(f.main, "SELECT ConsignmentNo FROM Invoice").toLongLong(), 5000000001LL);
        db::close(QStringLiteral("gcnMain"));
        db::close(QStringLiteral("gcnConfig"));
    }

    // Counters booking from one number at once: it is stored once; every other counter is
    // refused ("Duplication Error" when it passed the check before the winner's insert).
    void concurrent_data() { testsupport::addEngineColumn(); }
    void concurrent()
    {
        TEST_SERVER(server);
        // The returned handles are not needed; the call is made for the rows it stores.
        fixture(server);
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("statementbook"), {server.dbServer().toString()}, 3);
        QCOMPARE(codes.count(0), 1);
        // Which refusal a losing worker gets depends on timing: 2 if the winner's row was already
        // there when it checked, 1 if both passed the check and the insert collided.
        for (int c : codes) QVERIFY2(c == 0 || c == 1 || c == 2, qPrintable(QString::number(c)));
        QSqlDatabase main = db::open(QStringLiteral("stmt_check"), server.dbServer(), kMonth);
        QCOMPARE(db::scalar(main, "SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 5000000001").toInt(), 1);
    }

    // The note carries the booking's own date and time, cuts names to their boxes, and
    // moves every print two columns right on a laser printer.
    void note()
    {
        booking::InvoiceRow row;
        row.ConsignmentNo = 5000000001LL;
        // Date and time are set apart from each other and from the present, so a note printing the
        // clock, or the midnight held in BookingDate, would not match.
        row.BookingDate = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
        row.BookingTime = QStringLiteral("23:59:58");
        row.Destination = QStringLiteral("Kochi");
        row.FromAddress[0] = QStringLiteral("ZAVONEX");
        // Index 3 matches the column FromAddress4 checked in booking(). The code and bill number
        // are longer than the fixture's, to put the box widths to the test.
        row.FromAddress[3] = QStringLiteral("PARTY000001-Inv AmountMO/11/000000001");
        row.FromAddress[4] = QStringLiteral("Branch:EKM");
        row.ToAddress[0] = QStringLiteral("ALPHA TRADERS PRIVATE LIMITED KOCHI BRANCH");
        row.ToAddress[4] = QStringLiteral("KERALA");
        compareGolden(QStringLiteral("statement_note_dotmatrix"),
                      statementNoteDocument(ReportStyle::forPrinter("DOT"), row, "RWK", "MO").toText());
        const QString laser = pageTexts(statementNoteDocument(ReportStyle::forPrinter("LASER"), row, "RWK", "MO")).join(QString());
        QVERIFY(laser.contains(QStringLiteral("  KERALA")));
        // The stored 23:59:58 prints without its seconds, and the date as day, month and two-digit
        // year. The two leading blanks are the laser shift.
        QVERIFY(laser.contains(QStringLiteral("  MO       23:59   01/12/26")));
    }
};

// The .moc include that follows is needed because this Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
TAMSELL_TEST(TstStatementBooking)
#include "tst_statementbooking.moc"
