/*
 * Drives the job queues of manifest::queue against a test database and reads the tables back to
 * see what was written. A database test loads the demo data, opens a connection, adds its bookings
 * through the fixture and then acts as one or more named machines. A booking goes from allotment
 * to a loaded entry, through the refusal checks, into one write that also closes its job. Only
 * then does the manifest queue offer an app booking. The tests share no members, so each builds
 * its own rows, but the order of takes within a test matters because an open job stays with its
 * machine.
 */
#include "data/database.h"
#include "manifest/core/workqueue.h"
#include "queuefixture.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace manifest::queue;
using namespace queuetest;

namespace {

QVariant cell(QSqlDatabase cn, const QString &sql, const QVariantList &values = {}) { return db::scalar(cn, sql, values); }

// A NULL or a row that does not exist turns into 0 here. An expected 0 therefore means "not set"
// as well as "counted none", while an expected 1 proves that the row is there.
int count(QSqlDatabase cn, const QString &sql, const QVariantList &values = {}) { return cell(cn, sql, values).toInt(); }

// Takes the next app job on `who` and saves it as a Credit booking.
Outcome takeAndSave(QSqlDatabase cn, const Who &who, const std::function<void(AppEntry &)> &edit = {})
{
    // The day comes from the database server's clock, as it does for the direct calls in the
    // tests, so the PC's own date plays no part in which jobs are due.
    const auto job = takeNextJob(cn, Queue::AppBooking, who, db::serverNow(cn).date());
    // The text only serves the test log: it separates an empty queue from a refusal or a failed
    // write when the caller checks saved().
    if (!job) return Outcome::notWritten({QStringLiteral("no job")});
    AppEntry e = jobEntry(*job, loadJobBooking(cn, Queue::AppBooking, *job));
    // The edit runs after the booking is loaded and before the checks, so the refusal test and the
    // write see the same changed entry.
    if (edit) edit(e);
    // A refusal ends the call here, so writeAppBooking is reached only with an entry that passed.
    // The write's own repeat of the duplicate check is tested by calling it directly.
    if (const auto r = refuseAppSave(cn, e)) return Outcome::refused(r->notice);
    return writeAppBooking(cn, e, who);
}

// Renames a table of the app database for the length of a test step, so the statement
// that writes it fails.
struct BrokenTable {
    // A copy of the QSqlDatabase handle refers to the same connection, so both renames run on the
    // connection that the broken step uses.
    QSqlDatabase cn;
    QString table;
    // The table is gone from this line to the end of the enclosing scope. Keep that scope to the
    // failing step, because later reads and writes of the table need its name back.
    BrokenTable(QSqlDatabase c, const QString &t) : cn(c), table(t)
    {
        // The single arg() call fills both %1 marks, so "t" becomes "t_away" within the app
        // database.
        db::exec(cn, QStringLiteral("ALTER TABLE RWKMOB_APPS.%1 RENAME TO %1_away").arg(table));
    }
    // Runs on every way out of the scope, including the early return of a failed QVERIFY or QFAIL
    // and a thrown DbError. The connection must have recovered from the failed statement by then,
    // since the rename back uses it.
    ~BrokenTable() { db::exec(cn, QStringLiteral("ALTER TABLE RWKMOB_APPS.%1_away RENAME TO %1").arg(table)); }
};

}  // namespace

// Qt Test calls the slot named like a test plus _data first and runs the test once for each row it
// adds. There are no fields, so nothing carries over from one row or test to the next.
class TstWorkQueue : public QObject {
    Q_OBJECT
private slots:
    // Taking, holding and releasing app jobs on several machines.
    void appQueue_data() { testsupport::addEngineColumn(); }
    void appQueue()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        employees(cn);
        // Read once and passed to every take below, so all of them ask for the same day.
        const QDate today = db::serverNow(cn).date();
        const Who m1 = machine(QStringLiteral("COUNTER-1")), m2 = machine(QStringLiteral("COUNTER-2")),
                  m3 = machine(QStringLiteral("COUNTER-3"));

        // An empty queue gives an empty result, neither an exception nor a job with blank fields.
        QVERIFY(!takeNextJob(cn, Queue::AppBooking, m1, today));
        appBooking(cn, QStringLiteral("APP0001"));
        appBooking(cn, QStringLiteral("APP0002"), QStringLiteral("COD"), 1200);
        appBooking(cn, QStringLiteral("APP0003"), QStringLiteral("Credit"), 100, 0);  // image not downloaded

        // The oldest booking to the first machine, which keeps it until it is saved or held.
        auto a = takeNextJob(cn, Queue::AppBooking, m1, today);
        // Checked before the result is dereferenced. Later takes go straight to refNo, because the
        // steps before them guarantee a job.
        QVERIFY(a);
        QCOMPARE(a->refNo, QStringLiteral("APP0001"));
        // The same tranId proves that the second take returned the machine's open job and did not
        // allot another booking, although APP0002 was free at that moment.
        QCOMPARE(takeNextJob(cn, Queue::AppBooking, m1, today)->tranId, a->tranId);
        auto b = takeNextJob(cn, Queue::AppBooking, m2, today);
        QCOMPARE(b->refNo, QStringLiteral("APP0002"));
        // APP0003 is still unallotted, but its image has not been downloaded, so it is not offered
        // and a third machine gets nothing.
        QVERIFY(!takeNextJob(cn, Queue::AppBooking, m3, today));
        // Four takes led to two rows: the repeated one by COUNTER-1 and the empty one by COUNTER-3
        // added none.
        QCOMPARE(count(cn, QStringLiteral("SELECT COUNT(*) FROM TBL_JOB_ALLOCATE")), 2);

        // The job's booking with its party, employee and the entry defaults; COD fills the COD amount.
        LoadedBooking lb = loadJobBooking(cn, Queue::AppBooking, *b);
        QVERIFY(lb.found);
        QCOMPARE(lb.fields.value(QStringLiteral("txtCODAmt")), QStringLiteral("1200.00"));
        // The key is absent altogether, not present with a blank value. The direct pick does the
        // opposite and puts a COD amount in txtAmount.
        QVERIFY(!lb.fields.contains(QStringLiteral("txtAmount")));
        QCOMPARE(lb.fields.value(QStringLiteral("txtWeight")), QStringLiteral("1.500"));
        QCOMPARE(lb.fields.value(QStringLiteral("txtPCode")), QStringLiteral("MO001"));
        QCOMPARE(lb.fields.value(QStringLiteral("txtEName")), QStringLiteral("RAJESH K"));
        QCOMPARE(lb.fields.value(QStringLiteral("txtContain1")), QStringLiteral("Parcel"));
        QCOMPARE(lb.imagePath, QStringLiteral("D:\\AppImages\\APP0002.png"));

        // Hold sets the job aside: the machine's next New finds none; a held job of
        // another machine is released here, once.
        QCOMPARE(holdJob(cn, Queue::AppBooking, m1, QStringLiteral(" APP0001 ")), 1);
        // Nothing is left for COUNTER-1: its own job is on hold, APP0002 is open on COUNTER-2 and
        // APP0003 has no image yet.
        QVERIFY(!takeNextJob(cn, Queue::AppBooking, m1, today));
        const auto list = findList(Queue::AppBooking, QStringLiteral("Release"), today);
        QVERIFY(list);
        // The first column of the Release list is the allotment's tranId, the key that releaseJob
        // expects.
        QCOMPARE(db::scalar(cn, list->query, list->values).toLongLong(), a->tranId);
        Outcome o = releaseJob(cn, Queue::AppBooking, a->tranId);
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Job Released"));
        QCOMPARE(o.rows, qint64(1));
        // Releasing twice is harmless and gives the same message. Only rows, 1 and then 0, tells
        // whether a job was really released.
        o = releaseJob(cn, Queue::AppBooking, a->tranId);
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Job Released"));
        QCOMPARE(o.rows, qint64(0));
        // Released, the booking goes out again.
        QCOMPARE(takeNextJob(cn, Queue::AppBooking, m3, today)->refNo, QStringLiteral("APP0001"));

        // An allotment that fails says so with the database's text and gives nothing; the
        // connection stays usable and the machine's next New gets the booking.
        appBooking(cn, QStringLiteral("APP0004"));
        {
            // The allotment also writes to this table, so renaming it makes the take fail partway.
            BrokenTable broken(cn, QStringLiteral("tbl_apps_booking_details"));
            try {
                takeNextJob(cn, Queue::AppBooking, m1, today);
                // Reached only when the take did not throw, since the expected exception jumps to
                // the handler.
                QFAIL("the failed allotment gave a job");
            } catch (const db::DbError &e) {
                // Compared without regard to case, because the spelling of a table name in an
                // error text can differ between database engines.
                QVERIFY2(e.message().contains(QStringLiteral("tbl_apps_booking_details"), Qt::CaseInsensitive),
                         qPrintable(e.message()));
            }
        }
        // The allotment row must not outlive the failure, or the booking would count as given
        // although no machine ever received it.
        QCOMPARE(count(cn, QStringLiteral("SELECT COUNT(*) FROM TBL_JOB_ALLOCATE WHERE REF_NO = 'APP0004'")), 0);
        // The broken scope has closed and the table has its name again, so the identical call now
        // succeeds.
        QCOMPARE(takeNextJob(cn, Queue::AppBooking, m1, today)->refNo, QStringLiteral("APP0004"));

        // A job whose app booking row is gone shows only its reference.
        db::exec(cn, QStringLiteral("INSERT INTO TBL_JOB_ALLOCATE (REF_NO, BK_TRANID, TRAN_DATE, LOGIN_SYSTEM) VALUES ('APP0999', 999, ?, ?)"),
                 {db::serverNow(cn), QStringLiteral("COUNTER-9")});
        // The row inserted above names COUNTER-9 as its machine, so the take returns it as that
        // machine's open job without looking for a booking.
        const auto lost = takeNextJob(cn, Queue::AppBooking, machine(QStringLiteral("COUNTER-9")), today);
        lb = loadJobBooking(cn, Queue::AppBooking, *lost);
        QVERIFY(!lb.found);
        // Comparing the whole key list also proves that no entry defaults, such as the contents
        // text, are filled in when the booking is not found.
        QCOMPARE(lb.fields.keys(), QStringList{QStringLiteral("txtRefNo")});
    }

    // The 17 checks of the save, in their order, each with its message and focus.
    void saveChecks_data()
    {
        // "field" names the entry member to overwrite and must be a key of the map in saveChecks.
        // An empty "message" means that the entry has to pass.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString Credit = QStringLiteral("Credit"), COD = QStringLiteral("COD");
        // A single blank is used here and for the manifest destination, so these checks have to
        // treat blanks like an empty field.
        QTest::newRow("ref") << "refNo" << " " << Credit << "Select Ref No" << "txtRefNo";
        QTest::newRow("type") << "bookingType" << "" << "" << "Enter or Select Booking Type" << "txtBKType";
        QTest::newRow("party code") << "partyCode" << "" << Credit << "Enter or Select Party Code" << "txtPCode";
        QTest::newRow("party name") << "partyName" << "" << Credit << "Enter or Select Party Name" << "txtPName";
        QTest::newRow("city") << "cityCode" << "" << Credit << "Enter or Select CityCode" << "txtCityCode";
        QTest::newRow("destination") << "destination" << "" << Credit << "Enter or Select Destination" << "txtDestination";
        QTest::newRow("address 1") << "to1" << "" << Credit << "Enter To Address1" << "txtToAddress1";
        QTest::newRow("address 2 credit") << "to2" << "" << Credit << "Enter To Address2" << "txtToAddress2";
        QTest::newRow("address 3 cod") << "to3" << "" << COD << "Enter To Address 3" << "txtToAddress3";
        QTest::newRow("address 4 orvane") << "to4" << "" << "Orvane" << "Enter To Address 4" << "txtToAddress4";
        QTest::newRow("contents") << "contain1" << "" << Credit << "Enter Contain Description" << "txtContain1";
        // Amounts and counts are refused at zero, not only when blank: "0.00" here and for packing
        // and COD, "0" for the pieces.
        QTest::newRow("value 0") << "contValue" << "0.00" << Credit << "Enter Contain Value" << "txtContValue";
        QTest::newRow("pieces 0") << "pieces" << "0" << Credit << "Enter No Of Pieces" << "txtNoOfPieces";
        QTest::newRow("packing yes 0") << "packingAmount" << "0.00" << Credit << "Enter Packing Amount" << "txtPackingAmount";
        QTest::newRow("cod 0") << "codAmount" << "0.00" << COD << "Enter COD Invoice Amount" << "txtCODAmt";
        QTest::newRow("mf city") << "mfCityCode" << "" << Credit << "Enter or Select Manifest CityCode" << "txtMFCityCode";
        QTest::newRow("mf destination") << "mfDestination" << " " << Credit << "Enter or Select Manifest Destination"
                                        << "txtMFDestination";
        QTest::newRow("credit lines 3 4 empty") << "to3" << "" << Credit << "" << "";
    }
    void saveChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, type);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The entry starts out valid and one member is spoiled, so the first refusal found is the
        // one under test.
        AppEntry e = creditEntry(QStringLiteral("APP0001"));
        e.bookingType = type;
        e.toAddress[2] = e.toAddress[3] = QStringLiteral("LINE");
        e.codAmount = QStringLiteral("500.00");
        // The amount is demanded only when packing is chosen, so this row has to switch it on.
        if (field == QLatin1String("packingAmount")) e.packing = QStringLiteral("Yes");
        // The pointers lead into e, so the assignment below changes the entry itself. A name that
        // is not in this map yields a null pointer, which is then dereferenced, so a new data row
        // needs its member listed here first.
        QHash<QString, QString *> f{{"refNo", &e.refNo}, {"bookingType", &e.bookingType}, {"partyCode", &e.partyCode},
                                    {"partyName", &e.partyName}, {"cityCode", &e.cityCode}, {"destination", &e.destination},
                                    {"to1", &e.toAddress[0]}, {"to2", &e.toAddress[1]}, {"to3", &e.toAddress[2]},
                                    {"to4", &e.toAddress[3]}, {"contain1", &e.contain1}, {"contValue", &e.contValue},
                                    {"pieces", &e.pieces}, {"packingAmount", &e.packingAmount}, {"codAmount", &e.codAmount},
                                    {"mfCityCode", &e.mfCityCode}, {"mfDestination", &e.mfDestination}};
        *f.value(field) = value;
        // The checks run in list order and stop at the first refusal. With no refusal the result
        // is empty, and the comparisons below fall back to an empty text.
        const auto n = editor::firstRefusal(appSaveChecks(), e);
        QCOMPARE(n ? n->message : QString(), message);
        QCOMPARE(n ? n->focus : QString(), focus);
        // Ties the list to the data: there are 17 refusing rows and one that passes. A new check
        // needs a row of its own as well as a new number here.
        QCOMPARE(appSaveChecks().size(), size_t(17));
    }

    // The row a new booking stores, by booking type; the app booking marked and the job closed with it.
    void appRow_data()
    {
        testsupport::addEngineColumn();
    }
    void appRow()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        employees(cn);
        const Who m1 = machine(QStringLiteral("COUNTER-1"));
        // A codInv of 0 marks a case that is not COD. The booking is then made with 250 and the
        // entry's COD amount stays blank.
        struct Case { QString ref, type; QString city; QString storedType; double codInv, codCharge; int sms; };
        // Credit and COD are both stored as Normal, so afterwards only the COD amounts set them
        // apart, while Orvane keeps its name. The SMS flag and the charge of 40 in the COD case
        // match what lookupCity gives for COK.
        const QList<Case> cases{
            {QStringLiteral("APPC1"), QStringLiteral("Credit"), QStringLiteral("TVM"), QStringLiteral("Normal"), 0, 0, 0},
            {QStringLiteral("APPC2"), QStringLiteral("COD"), QStringLiteral("COK"), QStringLiteral("Normal"), 1200, 40, 1},
            {QStringLiteral("APPC3"), QStringLiteral("Orvane"), QStringLiteral("TVM"), QStringLiteral("Orvane"), 0, 0, 0},
            {QStringLiteral("APPC4"), QStringLiteral("Express"), QStringLiteral("TVM"), QString(QLatin1String("")), 0, 0, 0},
        };
        for (const Case &c : cases) {
            // Each pass needs the job of the pass before to be closed. If it stayed open,
            // COUNTER-1 would be handed the old reference again instead of this one.
            appBooking(cn, c.ref, c.type, c.codInv ? c.codInv : 250);
            const Outcome o = takeAndSave(cn, m1, [&](AppEntry &e) {
                // Both city codes get the same value, so the HubCode comparison below holds
                // whichever of the two the row is built from.
                e.cityCode = e.mfCityCode = c.city;
                e.toAddress[2] = e.toAddress[3] = QStringLiteral("LINE");
                e.codAmount = c.codInv ? QStringLiteral("1200.00") : QString();
                e.packing = QStringLiteral("Yes");
                e.packingAmount = QStringLiteral("25.00");
            });
            QVERIFY2(o.saved(), qPrintable(o.notice.message));
            QCOMPARE(o.notice.message, QStringLiteral("Successfully Saved"));
            const auto r = db::firstRow(cn, QStringLiteral("SELECT * FROM Apps_Invoice WHERE REF_NO = ?"), {c.ref});
            QVERIFY(r);
            QCOMPARE(r->value(QStringLiteral("BOOKING_TYPE")).toString(), c.storedType);
            QCOMPARE(r->value(QStringLiteral("COD_INV_AMOUNT")).toDouble(), c.codInv);
            QCOMPARE(r->value(QStringLiteral("COD_CHARGES_AMOUNT")).toDouble(), c.codCharge);
            QCOMPARE(r->value(QStringLiteral("COD_CHARGE_TYPE")).toString(), QStringLiteral("Fixed"));
            QCOMPARE(r->value(QStringLiteral("SMS_STATUS")).toInt(), c.sms);
            // The app booking carried 250 in three of the four cases, yet a new row stores 0 as
            // its amount. The edit test shows an amount being stored later.
            QCOMPARE(r->value(QStringLiteral("Amount")).toDouble(), 0.0);
            // The entry said Yes with 25.00, but a new row stores "-" and a charge of 0.
            QCOMPARE(r->value(QStringLiteral("PACKING_TYPE")).toString(), QStringLiteral("-"));
            QCOMPARE(r->value(QStringLiteral("PACKING_CHARGE")).toDouble(), 0.0);
            QCOMPARE(r->value(QStringLiteral("FromAddress1")).toString(), QStringLiteral("MALABAR SPICES EXPORTS"));
            QCOMPARE(r->value(QStringLiteral("ToAddress5")).toString(), QStringLiteral("9847012345"));
            QCOMPARE(r->value(QStringLiteral("Pickup")).toString(), QStringLiteral("RAJESH K"));
            QCOMPARE(r->value(QStringLiteral("BOOKED_BY")).toString(), QStringLiteral("ANIL"));
            QCOMPARE(r->value(QStringLiteral("MachineID")).toString(), QStringLiteral("COUNTER-1"));
            QCOMPARE(r->value(QStringLiteral("HubCode")).toString(), c.city);
            QCOMPARE(r->value(QStringLiteral("BookingStatus")).toInt(), 0);
            // The save gives no consignment number; the column stays NULL, which isNull() tells
            // apart from a stored 0.
            QVERIFY(r->value(QStringLiteral("ConsignmentNo")).isNull());
            // The milliseconds follow a third colon and not a point, as in 14:05:09:123.
            QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d$"))
                        .match(r->value(QStringLiteral("BookingTime")).toString()).hasMatch());
            // The app booking's mark and the job's status are written by the same save as the row,
            // so all three have to be there together.
            QCOMPARE(count(cn, QStringLiteral("SELECT DOWNLOAD_STATUS FROM RWKMOB_APPS.tbl_apps_booking_details WHERE REF_NO = ?"), {c.ref}), 1);
            QCOMPARE(count(cn, QStringLiteral("SELECT JOB_STATUS FROM TBL_JOB_ALLOCATE WHERE REF_NO = ?"), {c.ref}), 1);
        }
    }

    // Refusals and failures write nothing: a reference keyed already (cancelled too), a
    // failure of the app booking's mark after the insert.
    void appSaveAllOrNothing_data() { testsupport::addEngineColumn(); }
    void appSaveAllOrNothing()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        const Who m1 = machine(QStringLiteral("COUNTER-1"));
        appBooking(cn, QStringLiteral("APPD1"));
        // The row is inserted after the booking but before the take, so the job is still given out
        // and the clash shows up only at the save.
        db::exec(cn, QStringLiteral("INSERT INTO Apps_Invoice (REF_NO, BookingDate, CancelStatus) VALUES ('APPD1', ?, 1)"),
                 {QDate::currentDate()});
        const auto job = takeNextJob(cn, Queue::AppBooking, m1, db::serverNow(cn).date());
        AppEntry e = jobEntry(*job, loadJobBooking(cn, Queue::AppBooking, *job));
        const auto refusal = refuseAppSave(cn, e);
        QVERIFY(refusal);
        QCOMPARE(refusal->notice.message, QStringLiteral("THIS REF NO IS ALREADY BOOKED. ENTER OR SELECT CORRECT REF_NO"));
        // The fallback "kept" tells two cases apart: a key that is not in the set would return
        // "kept" and fail, while a key set to blank passes. The refusal must therefore clear the
        // box on purpose.
        QCOMPARE(refusal->set.value(QStringLiteral("txtRefNo"), QStringLiteral("kept")), QString());
        // Checked again inside the save's transaction (another counter keyed it meanwhile).
        QCOMPARE(writeAppBooking(cn, e, m1).kind, Outcome::Kind::Refused);
        // Removes the clashing row, so the renamed table is the only thing that can stop the next
        // save.
        db::exec(cn, QStringLiteral("DELETE FROM Apps_Invoice"));

        {
            BrokenTable broken(cn, QStringLiteral("tbl_apps_booking_details"));
            const Outcome o = writeAppBooking(cn, e, m1);
            // Failed means that the database raised an error during the write; Refused, above,
            // means that a rule turned the entry down.
            QCOMPARE(o.kind, Outcome::Kind::Failed);
            QVERIFY(o.notice.message.startsWith(QStringLiteral("Nothing was saved.")));
        }
        // The insert into Apps_Invoice came before the failing mark, so finding no row proves that
        // it was rolled back.
        QCOMPARE(count(cn, QStringLiteral("SELECT COUNT(*) FROM Apps_Invoice")), 0);
        // The job is still open, which lets the same entry be saved again below without taking a
        // new job.
        QCOMPARE(count(cn, QStringLiteral("SELECT JOB_STATUS FROM TBL_JOB_ALLOCATE WHERE REF_NO = 'APPD1'")), 0);
        // The entry kept, the same save then goes through.
        QVERIFY(writeAppBooking(cn, e, m1).saved());
        QCOMPARE(count(cn, QStringLiteral("SELECT JOB_STATUS FROM TBL_JOB_ALLOCATE WHERE REF_NO = 'APPD1'")), 1);
    }

    // An edit keeps the stored type and COD amounts, and takes region, hub and SMS flag
    // from the city code it saves.
    void appEdit_data() { testsupport::addEngineColumn(); }
    void appEdit()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        const Who m1 = machine(QStringLiteral("COUNTER-1"));
        appBooking(cn, QStringLiteral("APPE1"), QStringLiteral("COD"), 900);
        // Saved with COK, so the row starts with a COD charge of 40 and the SMS flag set. The edit
        // further down must keep the first and change the second.
        QVERIFY(takeAndSave(cn, m1, [](AppEntry &e) {
                    e.cityCode = e.mfCityCode = QStringLiteral("COK");
                    e.toAddress[2] = e.toAddress[3] = QStringLiteral("LINE");
                    e.codAmount = QStringLiteral("900.00");
                }).saved());
        const qint64 entryId = cell(cn, QStringLiteral("SELECT EntryId FROM Apps_Invoice WHERE REF_NO = 'APPE1'")).toLongLong();
        const auto list = findList(Queue::AppBooking, QStringLiteral("Edit"), QDate::currentDate());
        QList<qint64> listed;
        // The first column of the Edit list is the EntryId, the key that loadEditRow and findKey
        // take.
        for (QSqlQuery q = db::exec(cn, list->query, list->values); q.next();) listed << q.value(0).toLongLong();
        QVERIFY(listed.contains(entryId));

        const LoadedBooking b = loadEditRow(cn, Queue::AppBooking, entryId);
        // The stored type comes back, not the COD it was booked as, because the save had turned
        // COD into Normal.
        QCOMPARE(b.fields.value(QStringLiteral("txtBKType")), QStringLiteral("Normal"));
        QCOMPARE(b.fields.value(QStringLiteral("txtCODAmt")), QStringLiteral("900.00"));
        QCOMPARE(b.imagePath, QStringLiteral("D:\\AppImages\\APPE1.png"));
        AppEntry e = creditEntry(QStringLiteral("APPE1"));
        e.mode = QStringLiteral("Edit");
        // In Edit mode this key picks the row to update.
        e.findKey = entryId;
        e.bookingType = b.fields.value(QStringLiteral("txtBKType"));
        e.appTranId = b.appTranId;
        e.codAmount = b.fields.value(QStringLiteral("txtCODAmt"));
        e.amount = QStringLiteral("75.00");
        e.cityCode = QStringLiteral("TVM");  // changed without a lookup on the screen
        e.pieces = QStringLiteral("3");
        // The reference is already in Apps_Invoice, which stops a new booking, but an edit must
        // not be refused because of its own row.
        QVERIFY(!refuseAppSave(cn, e));
        const Outcome o = writeAppBooking(cn, e, m1);
        QCOMPARE(o.notice.message, QStringLiteral("Successfully Updated"));
        const auto r = db::firstRow(cn, QStringLiteral("SELECT * FROM Apps_Invoice WHERE EntryId = ?"), {entryId});
        QCOMPARE(r->value(QStringLiteral("BOOKING_TYPE")).toString(), QStringLiteral("Normal"));
        // The type is Normal by now, so the amounts cannot be worked out again from it and have to
        // survive from the stored row.
        QCOMPARE(r->value(QStringLiteral("COD_INV_AMOUNT")).toDouble(), 900.0);
        // The charge stays at 40 although the city is now TVM; an edit does not price the booking
        // again.
        QCOMPARE(r->value(QStringLiteral("COD_CHARGES_AMOUNT")).toDouble(), 40.0);
        // The hub follows the new city code, and the SMS flag falls from 1 to 0 with it, although
        // no lookup ran for the entry.
        QCOMPARE(r->value(QStringLiteral("HubCode")).toString(), QStringLiteral("TVM"));
        QCOMPARE(r->value(QStringLiteral("SMS_STATUS")).toInt(), 0);
        QCOMPARE(r->value(QStringLiteral("Amount")).toDouble(), 75.0);
        QCOMPARE(r->value(QStringLiteral("Pieces")).toInt(), 3);
        QCOMPARE(r->value(QStringLiteral("ModiUser")).toString(), QStringLiteral("ADMIN"));
        QVERIFY(!r->value(QStringLiteral("CreateDate")).isNull());
        // A row removed meanwhile: nothing saved, and said so.
        db::exec(cn, QStringLiteral("DELETE FROM Apps_Invoice"));
        // An update that matches no row is not a database error, so it is reported as NotWritten
        // and neither as Failed nor as Saved.
        QCOMPARE(writeAppBooking(cn, e, m1).kind, Outcome::Kind::NotWritten);
    }

    // A booking picked directly closes its own job, not the last job taken.
    void directPick_data() { testsupport::addEngineColumn(); }
    void directPick()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        const Who m1 = machine(QStringLiteral("COUNTER-1")), m2 = machine(QStringLiteral("COUNTER-2"));
        const QDate today = db::serverNow(cn).date();
        appBooking(cn, QStringLiteral("APPF1"));
        // The fixture returns the booking's transaction id, which the job rows carry as BK_TRANID.
        const qint64 own = appBooking(cn, QStringLiteral("APPF2"), QStringLiteral("COD"), 700);
        // The oldest booking goes first, so this machine now has APPF1 open while it will save
        // APPF2.
        const auto last = takeNextJob(cn, Queue::AppBooking, m1, today);  // APPF1 on this machine
        QVERIFY(takeNextJob(cn, Queue::AppBooking, m2, today));           // APPF2 on another

        const auto list = findList(Queue::AppBooking, QStringLiteral("New"), today);
        QSqlQuery q = db::exec(cn, list->query, list->values);
        QStringList refs;
        while (q.next()) refs << q.value(0).toString();
        // Both bookings are open on a machine at this point and are still listed, so an allotment
        // does not take a booking off the New list.
        QCOMPARE(refs, (QStringList{QStringLiteral("APPF1"), QStringLiteral("APPF2")}));

        const LoadedBooking b = loadDirectPick(cn, QStringLiteral("APPF2"), today);
        QVERIFY(b.found);
        QCOMPARE(b.fields.value(QStringLiteral("txtAmount")), QStringLiteral("700.00"));  // COD amount in Amount
        QVERIFY(!b.fields.contains(QStringLiteral("txtCODAmt")));
        AppEntry e = creditEntry(QStringLiteral("APPF2"));
        e.appTranId = b.appTranId;
        // With picked set, the job to close has to be found from the booking itself; jobBkTranId
        // is given the id of APPF1 on purpose, to show that it is not used.
        e.picked = true;
        e.jobBkTranId = last->bkTranId;
        QVERIFY(writeAppBooking(cn, e, m1).saved());
        // The closed job had been taken by COUNTER-2, so the save closes it by its booking and not
        // by the saving machine.
        QCOMPARE(count(cn, QStringLiteral("SELECT JOB_STATUS FROM TBL_JOB_ALLOCATE WHERE BK_TRANID = ?"), {own}), 1);
        QCOMPARE(count(cn, QStringLiteral("SELECT JOB_STATUS FROM TBL_JOB_ALLOCATE WHERE REF_NO = 'APPF1'")), 0);
    }

    // The app manifest-destination queue: keyed jobs only; New, Edit, a job without its
    // keyed row, the job's own transaction id.
    void appManifest_data() { testsupport::addEngineColumn(); }
    void appManifest()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        const Who m1 = machine(QStringLiteral("COUNTER-1")), m2 = machine(QStringLiteral("COUNTER-2"));
        const QDate today = db::serverNow(cn).date();
        const qint64 g1 = appBooking(cn, QStringLiteral("APPG1"));
        appBooking(cn, QStringLiteral("APPG2"));
        // Two bookings exist, but this queue offers a job only after the booking queue has saved
        // it.
        QVERIFY(!takeNextJob(cn, Queue::AppManifest, m2, today));  // nothing keyed yet
        QVERIFY(takeAndSave(cn, m1).saved());

        const auto job = takeNextJob(cn, Queue::AppManifest, m2, today);
        QVERIFY(job);
        QCOMPARE(job->refNo, QStringLiteral("APPG1"));
        QVERIFY(!takeNextJob(cn, Queue::AppManifest, m1, today));  // one keyed job, given once
        // The members are filled by position. The "77" stands in for the id the screen showed last
        // and differs from bkTranId on purpose; the blanks around CLT test the trimming.
        MfEntry e{QStringLiteral("New"), job->refNo, QStringLiteral(" CLT "), QStringLiteral("KOZHIKODE"), QStringLiteral("URGENT"),
                  QStringLiteral("77"), job->bkTranId, 0, today};
        const Outcome o = writeManifestDestination(cn, Queue::AppManifest, e, m2);
        QVERIFY(o.saved());
        // A new destination is saved without a message, whereas an edit reports "Successfully
        // Updated".
        QVERIFY(o.notice.message.isEmpty());
        auto r = db::firstRow(cn, QStringLiteral("SELECT * FROM Apps_Invoice WHERE REF_NO = 'APPG1'"));
        QCOMPARE(r->value(QStringLiteral("BookingStatus")).toInt(), 1);
        QCOMPARE(r->value(QStringLiteral("MF_CityCode")).toString(), QStringLiteral("CLT"));
        // The job's bkTranId equals g1, so a stored 77 would mean that the wrong id had been
        // written.
        QCOMPARE(r->value(QStringLiteral("MOB_TRAN_ID")).toLongLong(), g1);  // the job's own, not the screen's last
        QCOMPARE(count(cn, QStringLiteral("SELECT MF_STATUS FROM TBL_JOB_ALLOCATE WHERE REF_NO = 'APPG1'")), 1);

        // Edit: only the destination columns of the picked row.
        const qint64 entryId = r->value(QStringLiteral("EntryId")).toLongLong();
        const auto list = findList(Queue::AppManifest, QStringLiteral("Edit"), r->value(QStringLiteral("BookingDate")).toDate());
        QCOMPARE(db::scalar(cn, list->query, list->values).toLongLong(), entryId);
        const QString before = r->value(QStringLiteral("ToAddress1")).toString();
        // In Edit mode the row is found by entryId, and the job's id is passed as 0. The stored
        // MOB_TRAN_ID must not be overwritten by it, as checked below.
        e = {QStringLiteral("Edit"), QStringLiteral("APPG1"), QStringLiteral("TCR"), QStringLiteral("THRISSUR"), {}, {}, 0, entryId, today};
        QCOMPARE(writeManifestDestination(cn, Queue::AppManifest, e, m2).notice.message, QStringLiteral("Successfully Updated"));
        r = db::firstRow(cn, QStringLiteral("SELECT * FROM Apps_Invoice WHERE REF_NO = 'APPG1'"));
        QCOMPARE(r->value(QStringLiteral("MF_CityNAME")).toString(), QStringLiteral("THRISSUR"));
        QCOMPARE(r->value(QStringLiteral("ToAddress1")).toString(), before);
        QCOMPARE(r->value(QStringLiteral("MOB_TRAN_ID")).toLongLong(), g1);

        // A keyed job whose row is gone: no booking row changes, no message, and the job is
        // closed all the same.
        db::exec(cn, QStringLiteral("INSERT INTO TBL_JOB_ALLOCATE (REF_NO, BK_TRANID, TRAN_DATE, LOGIN_SYSTEM, JOB_STATUS, MF_SYSTEM)"
                                    " VALUES ('APPZ9', 990, ?, 'X', 1, 'COUNTER-3')"), {db::serverNow(cn)});
        // JOB_STATUS 1 makes the inserted job count as keyed and MF_SYSTEM ties it to COUNTER-3,
        // so this machine gets it although no booking row exists.
        const auto orphan = takeNextJob(cn, Queue::AppManifest, machine(QStringLiteral("COUNTER-3")), today);
        QCOMPARE(orphan->refNo, QStringLiteral("APPZ9"));
        e = {QStringLiteral("New"), orphan->refNo, QStringLiteral("CLT"), QStringLiteral("KOZHIKODE"), {}, {}, orphan->bkTranId, 0, today};
        const Outcome none = writeManifestDestination(cn, Queue::AppManifest, e, machine(QStringLiteral("COUNTER-3")));
        // A new destination that matches no booking row still counts as Saved, unlike an edit of a
        // deleted app booking, which gives NotWritten.
        QCOMPARE(none.kind, Outcome::Kind::Saved);
        QVERIFY(none.notice.message.isEmpty());
        QCOMPARE(count(cn, QStringLiteral("SELECT COUNT(*) FROM Apps_Invoice WHERE REF_NO = 'APPZ9'")), 0);
        // Closing the job matters, because an open one would come back to COUNTER-3 at each take
        // and block the queue there.
        QCOMPARE(count(cn, QStringLiteral("SELECT MF_STATUS FROM TBL_JOB_ALLOCATE WHERE REF_NO = 'APPZ9'")), 1);

        // Hold and release in this queue give the job back to no machine.
        db::exec(cn, QStringLiteral("INSERT INTO TBL_JOB_ALLOCATE (REF_NO, BK_TRANID, TRAN_DATE, LOGIN_SYSTEM, JOB_STATUS, MF_SYSTEM)"
                                    " VALUES ('APPZ8', 991, ?, 'X', 1, 'COUNTER-3')"), {db::serverNow(cn)});
        // COUNTER-3 gets this job only because APPZ9 was closed above; an open job would have been
        // returned first.
        const auto held = takeNextJob(cn, Queue::AppManifest, machine(QStringLiteral("COUNTER-3")), today);
        QCOMPARE(held->refNo, QStringLiteral("APPZ8"));
        QCOMPARE(holdJob(cn, Queue::AppManifest, machine(QStringLiteral("COUNTER-3")), QStringLiteral("APPZ8")), 1);
        QCOMPARE(releaseJob(cn, Queue::AppManifest, held->tranId).rows, qint64(1));
        // NULL and not a blank name: the job belongs to no machine again.
        QVERIFY(cell(cn, QStringLiteral("SELECT MF_SYSTEM FROM TBL_JOB_ALLOCATE WHERE REF_NO = 'APPZ8'")).isNull());
    }

    // The branch queue: allotment, the Invoice row shown, the save's three writes as one,
    // a consignment saved twice (two rows; Edit shows the first).
    void branchManifest_data() { testsupport::addEngineColumn(); }
    void branchManifest()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        employees(cn);
        const Who m1 = machine(QStringLiteral("COUNTER-1"));
        const QDate today = db::serverNow(cn).date();
        const qint64 tran = branchBooking(cn, 88000001, QStringLiteral("COD"));
        const auto job = takeNextJob(cn, Queue::BranchManifest, m1, today);
        QVERIFY(job);
        // In the branch queue the reference is the consignment number written as text.
        QCOMPARE(job->refNo, QStringLiteral("88000001"));
        const LoadedBooking b = loadJobBooking(cn, Queue::BranchManifest, *job);
        QVERIFY(b.found);
        QCOMPARE(b.appTranId, QString::number(tran));
        QCOMPARE(b.fields.value(QStringLiteral("txtPName")), QStringLiteral("MALABAR SPICES EXPORTS"));
        QCOMPARE(b.fields.value(QStringLiteral("txtEName")), QStringLiteral("RAJESH K"));
        QCOMPARE(b.packing, QStringLiteral("Yes"));

        MfEntry e{QStringLiteral("New"), job->refNo, QStringLiteral("CLT"), QStringLiteral("KOZHIKODE"), QStringLiteral("FRAGILE"),
                  b.appTranId, job->bkTranId, 0, today};
        {
            // The manifest row can still be written, but marking the branch booking fails, so the
            // save has to take back what it had already done.
            BrokenTable broken(cn, QStringLiteral("tbl_apps_branch_booking"));
            QCOMPARE(writeManifestDestination(cn, Queue::BranchManifest, e, m1).kind, Outcome::Kind::Failed);
        }
        QCOMPARE(count(cn, QStringLiteral("SELECT COUNT(*) FROM tbl_Branch_Booking_Manifest")), 0);
        // No WHERE is needed: this test made a single job, and its status must still be 0.
        QCOMPARE(count(cn, QStringLiteral("SELECT JOB_STATUS FROM TBL_BRANCH_JOB_ALLOCATE")), 0);

        QVERIFY(writeManifestDestination(cn, Queue::BranchManifest, e, m1).saved());
        QCOMPARE(count(cn, QStringLiteral("SELECT DOWNLOAD_STATUS FROM RWKMOB_APPS.tbl_apps_branch_booking")), 1);
        QCOMPARE(count(cn, QStringLiteral("SELECT JOB_STATUS FROM TBL_BRANCH_JOB_ALLOCATE")), 1);
        QCOMPARE(cell(cn, QStringLiteral("SELECT Create_Machine FROM tbl_Branch_Booking_Manifest")).toString(), QStringLiteral("COUNTER-1"));
        QVERIFY(!takeNextJob(cn, Queue::BranchManifest, m1, today));

        e.mfCityCode = QStringLiteral("TCR");
        e.mfDestination = QStringLiteral("THRISSUR");
        // A second save in New mode adds a row and does not overwrite the first, so the
        // consignment now has both CLT and TCR.
        QVERIFY(writeManifestDestination(cn, Queue::BranchManifest, e, m1).saved());
        QCOMPARE(count(cn, QStringLiteral("SELECT COUNT(*) FROM tbl_Branch_Booking_Manifest WHERE ConsignmentNo = 88000001")), 2);
        const auto list = findList(Queue::BranchManifest, QStringLiteral("Edit"), today);
        QSqlQuery q = db::exec(cn, list->query, list->values);
        // Two steps put the query on the second row, whose key is loaded next.
        QVERIFY(q.next() && q.next());
        const LoadedBooking second = loadEditRow(cn, Queue::BranchManifest, q.value(0).toLongLong());
        // The key was the second row's, saved with TCR, yet CLT is shown: an edit opens the first
        // row of the consignment.
        QCOMPARE(second.fields.value(QStringLiteral("txtMFCityCode")), QStringLiteral("CLT"));
        QCOMPARE(second.fields.value(QStringLiteral("txtCODAmt")), QStringLiteral("0.00"));
        QCOMPARE(second.imagePath, QStringLiteral("D:\\BranchImages\\88000001.png"));
    }

    // The counts cover every machine; "0" where there is nothing.
    void counts_data() { testsupport::addEngineColumn(); }
    void counts()
    {
        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        // The full name is needed because inside the class the plain name "counts" finds this test
        // method and not the queue's function.
        Counts c = manifest::queue::counts(cn, Queue::AppManifest);
        QCOMPARE(c.panel, (QStringList{"0", "0", "0", "0", "0"}));
        QCOMPARE(c.frame, (QStringList{"0", "0", "0", "0"}));
        appBooking(cn, QStringLiteral("APPH1"));
        appBooking(cn, QStringLiteral("APPH2"));
        // The last argument marks the image as not downloaded, so this booking can be counted but
        // not allotted.
        appBooking(cn, QStringLiteral("APPH3"), QStringLiteral("Credit"), 10, 0);
        QVERIFY(takeAndSave(cn, machine(QStringLiteral("COUNTER-1"))).saved());
        QVERIFY(takeNextJob(cn, Queue::AppBooking, machine(QStringLiteral("COUNTER-2")), db::serverNow(cn).date()));
        c = manifest::queue::counts(cn, Queue::AppBooking);
        // The state behind these numbers is three bookings, one of them saved by COUNTER-1 and one
        // still open on COUNTER-2.
        QCOMPARE(c.panel.mid(0, 4), (QStringList{"3", "2", "1", "2"}));
        // Only required to differ from "0"; the exact text is left open.
        QVERIFY(c.panel.at(4) != QLatin1String("0"));
        // The booking queue has no frame, so the list is empty and not filled with zeros as for
        // the manifest queues.
        QVERIFY(c.frame.isEmpty());
        c = manifest::queue::counts(cn, Queue::BranchManifest);
        QCOMPARE(c.frame, (QStringList{"2", "1", "0", "2"}));
    }

    // Entry rules of the keyed fields.
    void entryRules_data() { testsupport::addEngineColumn(); }
    void entryRules()
    {
        // Nine digits are wrong and ten are accepted. For a blank the booking type decides: Credit
        // asks first, while Orvane refuses.
        QCOMPARE(mobileStep(QStringLiteral("984701234"), QStringLiteral("Credit")), MobileStep::Wrong);
        QCOMPARE(mobileStep(QStringLiteral("9847012345"), QStringLiteral("COD")), MobileStep::Accept);
        QCOMPARE(mobileStep(QStringLiteral(" "), QStringLiteral("Credit")), MobileStep::Ask);
        QCOMPARE(mobileStep(QString(), QStringLiteral("Orvane")), MobileStep::Refuse);
        // The minimum itself is enough: 25.00 against 25 passes, while 20.00 is refused and the
        // box is to be set to "25", without decimals.
        QVERIFY(!packingAmountRefusal(QStringLiteral("25.00"), 25));
        auto p = packingAmountRefusal(QStringLiteral("20.00"), 25);
        QCOMPARE(p->message, QStringLiteral("Minimum Packing Charges is Rs.:25 Kindly Check the Packing Amount"));
        QCOMPARE(p->setText, QStringLiteral("25"));
        // Zero is below the minimum too, but it has a message of its own, so it must be tested
        // before the minimum.
        QCOMPARE(packingAmountRefusal(QStringLiteral("0.00"), 25)->message, QStringLiteral("Enter Packing Charges"));
        QCOMPARE(plainNumber(32.5), QStringLiteral("32.5"));
        const QString line = searchLine(QStringLiteral("ERNAKULAM SOUTH RAILWAY STATION"), QStringLiteral("COK"));
        // The line has a fixed width of 36. The name has 31 characters and is cut to 25, which
        // leaves 11 for the rest, the code included.
        QCOMPARE(line.size(), 36);
        // The pair comes back as code and then name, the reverse of the order in which searchLine
        // takes them.
        QCOMPARE(searchLineValues(line), (std::pair{QStringLiteral("COK"), QStringLiteral("ERNAKULAM SOUTH RAILWAY S")}));

        TEST_SERVER(server);
        server.loadDemo();
        QSqlDatabase cn = openMain(server.dbServer());
        // The city gets a COD rate but an inactive status, so the refusal below must come from the
        // status and not from a rate that is absent.
        db::exec(cn, QStringLiteral("INSERT INTO TBL_COD_City_Master (CityCode, COD_Rate, Active_Status) VALUES ('TVM', 45, 0)"));
        // Typed in small letters, and the city is still found. The last argument asks for the COD
        // check, which the XYZ lookup leaves out.
        CityLookup c = lookupCity(cn, QStringLiteral("tvm"), true);
        QCOMPARE(c.refusal->message, QStringLiteral("COD Booking is not Avilable in this City. Kindly Check the Booking Type"));
        QCOMPARE(c.name, QStringLiteral("THIRUVANANTHAPURAM"));  // the fields keep the city
        QVERIFY(!c.clearField);
        c = lookupCity(cn, QStringLiteral("COK"), true);
        QVERIFY(!c.refusal);
        QCOMPARE(c.codRate, 40.0);
        QCOMPARE(c.smsCity, 1);
        c = lookupCity(cn, QStringLiteral("XYZ"), false);
        QCOMPARE(c.refusal->title, QStringLiteral("Apps Booking"));
        // Only an unknown code empties the field. The COD refusal above leaves it, since the city
        // itself is valid.
        QVERIFY(c.clearField);
        // value_or turns "not found" into a blank text, so a failed lookup shows up as a failed
        // comparison.
        QCOMPARE(manifestCityName(cn, QStringLiteral("clt")).value_or(QString()), QStringLiteral("KOZHIKODE"));
        const QStringList all = searchCities(cn, QString());
        // A blank search lists cities without a filter, but never more than 20.
        QVERIFY(!all.isEmpty() && all.size() <= 20);
        for (const QString &l : searchCities(cn, QStringLiteral("er"))) QVERIFY(l.startsWith(QStringLiteral("ER"), Qt::CaseInsensitive));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the meta-object code generated for it has to
// be included below, after the full definition.
TAMSELL_TEST(TstWorkQueue)
#include "tst_workqueue.moc"
