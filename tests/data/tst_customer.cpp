/*
 * Checks the customer procedures against a real database, calling each one several times with
 * equal or nearly equal input and then reading the tables back with plain SQL. One test works in a
 * month database, the other in the configuration database, and each creates its databases before
 * it opens a connection. Within a test the steps build on each other: later row counts include the
 * rows of earlier calls, so adding or moving a call changes the expected numbers below it.
 */
#include "data/database.h"
#include "data/procedures/customer.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace db::proc;

namespace {

const QString kMonth = QStringLiteral("RWKJAN26");

// A NULL value also comes out as 0 here, because QVariant::toInt() gives 0 for it. Where NULL and
// zero must be told apart, use db::scalar() and isNull().
int count(QSqlDatabase cn, const QString &sql, const QVariantList &values = {})
{
    return db::scalar(cn, sql, values).toInt();
}

// Waits until the server's clock (to the millisecond) has passed the moment of the
// last write, so that the next row's CREATE_DATETIME is later.
void serverClockMovesOn(QSqlDatabase cn)
{
    // Read after the write, so it is no earlier than the moment that write was stamped; the strict
    // comparison below then rules out an equal millisecond.
    const QDateTime last = db::serverNow(cn);
    // The macro evaluates the expression again until it holds. After 5 seconds it records a
    // failure and by default returns from this helper only, so the calling test goes on.
    QTRY_VERIFY_WITH_TIMEOUT(db::serverNow(cn) > last, 5000);
}

}  // namespace

class TstCustomer : public QObject {
    Q_OBJECT
private slots:
    // Pincode log and e-invoice queue: once per consignment, a known pincode whatever its status.
    void serviceLogs_data() { testsupport::addEngineColumn(); }
    void serviceLogs()
    {
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), kMonth);
        db::exec(main, QStringLiteral("INSERT INTO TBL_ZIPCODE_MASTER (PINCODE, ORIGIN_CODE, AREA_NAME, ACTIVE_STATUS)"
                                      " VALUES (685612, 'IDK', 'MUNNAR', 0)"));
        QVERIFY(IsZipcodeKnown(main, 685612));
        // This pincode is never inserted into the master, which makes it the unlisted one for the
        // log calls below.
        QVERIFY(!IsZipcodeKnown(main, 685613));

        sp_No_Service_Pincode(main, 685613, 50101001, QStringLiteral(" clerk "));
        sp_No_Service_Pincode(main, 685613, 50101001, QStringLiteral("clerk"));
        sp_No_Service_Pincode(main, 685613, 50101002, QStringLiteral("clerk"));
        // Three calls leave two rows: the second repeats consignment 50101001 with only the blanks
        // around the user name differing, the third has another consignment.
        QCOMPARE(count(main, QStringLiteral("SELECT COUNT(*) FROM TBL_NO_SERVICE_PINCODE WHERE PINCODE = 685613")), 2);
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT CreateUser FROM TBL_NO_SERVICE_PINCODE WHERE ConsignmentNo = ?"),
                            {50101001}).toString(),
                 QStringLiteral("clerk"));

        const QDate day(2026, 1, 14);
        // A 14-digit number does not fit in 32 bits (the largest int is 2147483647), so this also
        // shows that the number passes through the procedure and the column whole.
        SP_PAID_GST_EINVOICE(main, 12345678901234LL, day);
        SP_PAID_GST_EINVOICE(main, 12345678901234LL, day);
        SP_PAID_GST_EINVOICE(main, 50101002, day);
        QCOMPARE(count(main, QStringLiteral("SELECT COUNT(*) FROM TBL_GST_EINVOICE_QUEUE WHERE STATUS = 0")), 2);
        // The lowest QUEUE_ID is the number queued first, and toLongLong() is needed to read it
        // back without loss.
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT ConsignmentNo FROM TBL_GST_EINVOICE_QUEUE ORDER BY QUEUE_ID LIMIT 1"))
                     .toLongLong(),
                 12345678901234LL);
        // The booking row carries the e-invoice reference once it is answered.
        db::exec(main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (50101002)"));
        QCOMPARE(count(main, QStringLiteral("SELECT API_STATUS FROM Invoice WHERE ConsignmentNo = 50101002")), 0);
        // The insert above names only ConsignmentNo, so this reads what the table itself gives a
        // new booking: no reference yet.
        QVERIFY(db::scalar(main, QStringLiteral("SELECT GST_IRN FROM Invoice WHERE ConsignmentNo = 50101002")).isNull());
    }

    // Customer books: senders kept current, consignee addresses upserted newest first, GST numbers once.
    void customerBooks_data() { testsupport::addEngineColumn(); }
    void customerBooks()
    {
        TEST_SERVER(server);
        server.createEmpty({kMonth});
        QSqlDatabase config = db::open(QStringLiteral("gcnConfig"), server.dbServer(), db::kConfigDb);

        // Sender: a new number gets a row, a known number's earliest active row takes the new lines.
        SP_INSERT_CUSTOMER_ADDRESS_DETAILS(config, QStringLiteral(" 9847000001 "),
                                           {QStringLiteral(" ANIL KUMAR "), QStringLiteral("MG ROAD"), QString(),
                                            QStringLiteral("KOCHI"), QStringLiteral("9847000001")},
                                           QStringLiteral("MO"));
        // Looked up by the number without blanks, so both the number and the name must have been
        // stored trimmed.
        QCOMPARE(db::scalar(config, QStringLiteral("SELECT Customer_Name FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = ?"),
                            {QStringLiteral("9847000001")}).toString(),
                 QStringLiteral("ANIL KUMAR"));
        // Dated 2099 so that it sorts after the first row whatever the server's clock says; the
        // next call then has two active rows to choose from.
        db::exec(config, QStringLiteral("INSERT INTO TBL_CUSTOMER_MASTER (MOBILENO, Customer_Name, ACTIVE_STATUS, CREATE_DATETIME)"
                                        " VALUES ('9847000001', 'LATER ROW', 1, ?)"),
                 {QDateTime(QDate(2099, 1, 1), QTime(0, 0))});
        SP_INSERT_CUSTOMER_ADDRESS_DETAILS(config, QStringLiteral("9847000001"),
                                           {QStringLiteral("ANIL K"), QStringLiteral("BROADWAY"), QString(), QString(), QString()},
                                           QStringLiteral("EKM"));
        // Still two: the second call updated a row and did not add a third.
        QCOMPARE(count(config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUSTOMER_MASTER")), 2);
        const auto first = db::firstRow(config, QStringLiteral("SELECT Customer_Name, Address1, BranchCode FROM TBL_CUSTOMER_MASTER"
                                                               " WHERE MOBILENO = '9847000001' AND ACTIVE_STATUS = 1"
                                                               " ORDER BY CREATE_DATETIME LIMIT 1"));
        QCOMPARE(first->value(0).toString(), QStringLiteral("ANIL K"));
        QCOMPARE(first->value(1).toString(), QStringLiteral("BROADWAY"));
        QCOMPARE(first->value(2).toString(), QStringLiteral("EKM"));

        // Consignee book: the same address again is one row, made newest and active again.
        const std::array<QString, 4> home{QStringLiteral("MEERA"), QStringLiteral("RING ROAD"), QString(), QString()};
        // Differs from the first address only in its second element, which is stored in Address2,
        // the column the later statements use to tell the rows apart.
        const std::array<QString, 4> office{QStringLiteral("MEERA"), QStringLiteral("TECHNOPARK"), QString(), QString()};
        const QString mobile = QStringLiteral("9847000002");
        SP_INSERT_TO_CUSTOMER_ADDRESS_DETAILS(config, mobile, QStringLiteral("TRV"), 695001, home, QStringLiteral("MO"), {});
        // Without this wait both rows could carry the same millisecond, and the order by
        // CREATE_DATETIME below would not be determined.
        serverClockMovesOn(config);
        SP_INSERT_TO_CUSTOMER_ADDRESS_DETAILS(config, mobile, QStringLiteral("TRV"), 695581, office, QStringLiteral("MO"), {});
        // Switches the first address off, so that the next call has to make it active again as
        // well as newest.
        db::exec(config, QStringLiteral("UPDATE TBL_TO_CUSTOMER_MASTER SET ACTIVE_STATUS = 0 WHERE Address2 = 'RING ROAD'"));
        serverClockMovesOn(config);
        // Blanks and the lower-case "trv" must not make this another address.
        SP_INSERT_TO_CUSTOMER_ADDRESS_DETAILS(config, QStringLiteral(" 9847000002"), QStringLiteral("trv "), 695001,
                                              {QStringLiteral(" MEERA"), QStringLiteral("RING ROAD "), QString(), QString()},
                                              QStringLiteral("MO"), QString());
        SP_INSERT_TO_CUSTOMER_ADDRESS_DETAILS(config, mobile, QStringLiteral("TRV"), 695001, home, QStringLiteral("MO"),
                                              QStringLiteral("MO001"));  // another party: its own row
        // Four calls, three rows: the first address, the second one, and the first again under
        // party MO001.
        QCOMPARE(count(config, QStringLiteral("SELECT COUNT(*) FROM TBL_TO_CUSTOMER_MASTER")), 3);
        // The filter on an empty Party_Code leaves out the MO001 row, which is newer and would
        // otherwise come first. RING ROAD was inserted before TECHNOPARK, so finding it on top
        // proves that its date was renewed.
        QSqlQuery q = db::exec(config, QStringLiteral("SELECT Address2, ACTIVE_STATUS, PINCODE FROM TBL_TO_CUSTOMER_MASTER"
                                                      " WHERE MOBILENO = ? AND Party_Code = '' ORDER BY CREATE_DATETIME DESC"),
                               {mobile});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("RING ROAD"));
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toString(), QStringLiteral("695001"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("TECHNOPARK"));

        // GST numbers: one row per number and mobile.
        SP_INSERT_CUST_GST_DETAILS(config, QStringLiteral("32aakcs4521m1z8 "), mobile, QStringLiteral("MO"));
        // The same number as above but for letter case and a trailing blank, sent from another
        // branch.
        SP_INSERT_CUST_GST_DETAILS(config, QStringLiteral("32AAKCS4521M1Z8"), mobile, QStringLiteral("EKM"));
        QCOMPARE(count(config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUST_GST_DETAILS")), 1);
        // The repeated call is not ignored: its branch replaces MO in the one row.
        QCOMPARE(db::scalar(config, QStringLiteral("SELECT BranchCode FROM TBL_CUST_GST_DETAILS")).toString(),
                 QStringLiteral("EKM"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file;
// without it the class's meta-object code would be missing at link time.
TAMSELL_TEST(TstCustomer)
#include "tst_customer.moc"
