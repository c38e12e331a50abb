#include "booking/prints/bookingprintdata.h"
#include "booking/save/concessionsave.h"
#include "booking/screens/frmconcessionprints.h"
#include "booking/save/invoicerow.h"
#include "data/database.h"
#include "data/procedures/gst.h"
#include "support/counter.h"
#include "support/countercases.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QSqlDriver>
#include <QtTest>

#include <sqlite3.h>

using namespace booking;

namespace {

using testsupport::validGstId;

// A complete "Paid" "Normal" parcel to Kochi, 1.2 kg, number of the branch's Paid series.
ConcessionEntry paidEntry(const QString &number = QStringLiteral("50101000"))
{
    return testsupport::concessionPaidEntry(number);
}

ConcessionContext context(QSqlDatabase main, QSqlDatabase config)
{
    ConcessionContext c;
    static_cast<SaveContext &>(c) = testsupport::saveContext(main, config);
    c.volumetricSetting = QStringLiteral("FORMULA 5000");
    c.gtaStatus = 1;
    c.version = QStringLiteral("1.0.38");
    c.centreCode = QStringLiteral("MO1");
    return c;
}

// The write transactions begun (their BEGIN IMMEDIATE) on SQLite connections while it lives.
class WriteBegins {
public:
    explicit WriteBegins(const QList<QSqlDatabase> &cns)
    {
        for (const QSqlDatabase &cn : cns) {
            sqlite3 *h = *static_cast<sqlite3 *const *>(cn.driver()->handle().data());
            if (m_handles.contains(h)) continue;
            sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &WriteBegins::seen, this);
            m_handles << h;
        }
    }
    ~WriteBegins()
    {
        for (sqlite3 *h : m_handles) sqlite3_trace_v2(h, 0, nullptr, nullptr);
    }
    int count() const { return m_count; }

private:
    static int seen(unsigned, void *self, void *, void *sql)
    {
        if (qstrncmp(static_cast<const char *>(sql), "BEGIN IMMEDIATE", 15) == 0) ++static_cast<WriteBegins *>(self)->m_count;
        return 0;
    }
    QList<sqlite3 *> m_handles;
    int m_count = 0;
};

int count(QSqlDatabase cn, const QString &sql, const QVariantList &values = {})
{
    return db::scalar(cn, sql, values).toInt();
}


// Counter W<i> books six consignments of its own numbers, each filed into this PC's
// packet of the shared manifest destination KTM (three to a packet).
int manifestingCounter(const QStringList &args)
{
    const int index = args.value(0).toInt();
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    try {
        const testsupport::Connections cn = testsupport::openBoth(*dbServer);
        ConcessionContext ctx = context(cn.main, cn.config);
        ctx.hostName = QStringLiteral("W%1").arg(index);
        ctx.manifesting = true;
        for (int j = 0; j < 6; ++j) {
            ConcessionEntry e = paidEntry(QString::number(50102000 + index * 10 + j));
            e.mfDestination = QStringLiteral("KTM");
            const ConcessionResult r = saveConcessionBooking(e, ctx);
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
TAMSELL_WORKER("manifesting counter", manifestingCounter)

}  // namespace

class TstConcessionSave : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(concessionColumns().size(), size_t(69)); }

    // Each refusal in its order: text, title, focus, and what it leaves in the controls.
    void checksInOrder_data() { testsupport::addEngineColumn(); }
    void checksInOrder()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        const ConcessionContext ctx = context(cn.main, cn.config);
        struct Case {
            const char *name;
            std::function<void(ConcessionEntry &)> change;
            QString text, focus, title;
            QPair<QString, QString> fieldText;  // a text the refusal leaves (empty name: none looked at)
            bool saveEnabled = false;
        };
        using P = QPair<QString, QString>;
        const QList<Case> cases = {
            {"delivery type", [](ConcessionEntry &e) { e.nonDailyDelivery = QStringLiteral("YES"); }, "Select Delivery Type",
             "cboDeliveryType", {}, {}, true},
            {"pincode zero", [](ConcessionEntry &e) { e.postalCodeText = QStringLiteral("000000"); }, "Enter Pincode",
             "txtPostalCode", {}, P{"cboDeliveryType", ""}, true},
            {"pincode long", [](ConcessionEntry &e) { e.postalCodeText = QStringLiteral(" 111111 "); }, "Enter Correct Pincode",
             "txtPostalCode", {}, P{"txtPostalCode", ""}, true},
            {"pincode pattern", [](ConcessionEntry &e) { e.postalCodeText = QStringLiteral("777777"); }, "Enter Correct Pincode",
             "txtPostalCode", {}, P{"txtPostalCode", ""}, true},
            {"number not checked", [](ConcessionEntry &e) { e.consignNoChecked = false; },
             "Consignment No. Validation is Not Done. Press Enter Key to Validate", "txtConsignNo", {}, {}, true},
            {"other branch cash", [](ConcessionEntry &e) { e.branchCode = QStringLiteral("EKM"); },
             "Cash Booking is Not Allowed for Other Branch. Check Branch Name", "cboBranch"},
            {"sender line 1", [](ConcessionEntry &e) { e.fromAddr[0].clear(); }, "Enter From Address1", "txtFAddr1"},
            {"gst id length", [](ConcessionEntry &e) { e.custGstId = validGstId() + QLatin1Char(' '); },
             "Enter Correct Customer GST Id", "txtCustGSTId"},
            {"mobile short", [](ConcessionEntry &e) { e.mobileNo = QStringLiteral("987654321"); }, "Enter 10 digit Mobile No.",
             "txtMobileNo"},
            {"upi without mobile", [](ConcessionEntry &e) { e.payment = QStringLiteral("UPI"); }, "Enter 10 digit Mobile No.",
             "txtMobileNo"},
            {"document too heavy",
             [](ConcessionEntry &e) { e.documentType = QStringLiteral("Doc"); },
             "Select the correct Document Type", "cboType", {}, P{"txtWeight", ""}},
            {"parcel too light", [](ConcessionEntry &e) { e.weight = QStringLiteral("0.200"); }, "Enter Correct Non Document Weight",
             "txtWeight", {}, P{"txtWeight", "0.250"}},
            {"paid amount zero", [](ConcessionEntry &e) { e.amountText = QStringLiteral("0.00"); },
             "Booking Amount is Zero. Please Check Destination/Weight/Region", "txtWeight"},
            {"cod without account", [](ConcessionEntry &e) { e.codInvAmount = QStringLiteral("5"); },
             "COD Allowed for only Account Party", "", {}, P{"txtCODInvAmt", "0"}},
            {"sms consignee mobile", [](ConcessionEntry &e) { e.toAddr[4] = QStringLiteral("98765432101"); },
             "Enter 10 Digits Mobile No.", "txtTAddr5", "Enter Mobile No.", P{"txtTAddr5", ""}},
            {"sms consignee line 3", [](ConcessionEntry &e) { e.toAddr[2].clear(); }, "Enter To Address3", "txtTAddr3"},
            {"volumetric width",
             [](ConcessionEntry &e) {
                 e.volumetric.status = QStringLiteral("Yes");
                 e.volumetric.length = QStringLiteral("50");
             },
             "Enter Content Box Width (In Centimeters)", "txtWidth"},
            {"content value", [](ConcessionEntry &e) { e.containValue = QStringLiteral("10000"); },
             "Contain Value is Greater than Rs. 10000 Is Not Accepted Normal Booking.", "txtContainValue", {},
             P{"txtTotWgt", "1.200"}},
            {"series of another mode", [](ConcessionEntry &e) { e.consignNo = QStringLiteral("50105000"); },
             "This Consignment No. Series is Allocated to Acct. Party Enter Correct Consignment No.", "txtConsignNo", {},
             P{"txtConsignNo", ""}},
            {"no series", [](ConcessionEntry &e) { e.consignNo = QStringLiteral("123"); },
             "Enter Correct Booking Consignment No. Series", "txtConsignNo"},
            {"packing without amount", [](ConcessionEntry &e) { e.packing = QStringLiteral("Yes"); }, "Enter Packing Amount",
             "txtPackingAmount"},
            {"account party employee",
             [](ConcessionEntry &e) {
                 e.bookingMode = QStringLiteral("Acct. Party");
                 e.partyCode = QStringLiteral("MO001");
                 e.consignNo = QStringLiteral("50105000");
             },
             "Enter Employee Code", "txtEmpCode"},
        };
        for (const Case &c : cases) {
            ConcessionEntry e = paidEntry();
            c.change(e);
            const ConcessionResult r = saveConcessionBooking(e, ctx);
            const QByteArray at(c.name);
            QVERIFY2(r.kind == SaveResult::Kind::Refused, at);
            QCOMPARE(r.msg.message, c.text);
            QVERIFY2(r.msg.focus == c.focus, at + " focus " + r.msg.focus.toUtf8());
            QVERIFY2(r.msg.title == c.title, at);
            QVERIFY2(r.msg.enableSave == c.saveEnabled, at);
            if (!c.fieldText.first.isEmpty()) QVERIFY2(r.fieldTexts.contains(c.fieldText), at);
        }
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo IN (50101000, 50105000)")), 0);
    }

    // A stored booking: the row's columns, the series upkeep, the notices and the steps
    // after the commit (customer books, pincode log, e-invoice queue).
    void storedBooking_data() { testsupport::addEngineColumn(); }
    void storedBooking()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        ConcessionEntry e = paidEntry();
        e.custGstId = validGstId();
        e.mobileNo = QStringLiteral("9876543210");
        e.toAddr[4] = QStringLiteral("9123456789");
        e.containValue = QStringLiteral("2500");
        e.ccPriority = QStringLiteral("Yes");
        e.volumetric = {QStringLiteral("Yes"), QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("7"), QString(), QString()};
        e.weight = QStringLiteral("0.250");  // the volumetric weight (3 pieces of 7x7x7) is below it
        e.postalCodeText = QStringLiteral("600001");  // unknown to the zip-code master
        const ConcessionResult r = saveConcessionBooking(e, context(cn.main, cn.config));
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.afterCommitFailures, QStringList());
        QCOMPARE(r.notices.size(), 1);
        QVERIFY(r.notices.first().startsWith(QStringLiteral("Contain Value is Greater than Rs. 2000")));

        const InvoiceRow row = readInvoice(cn.main, 50101000);
        QVERIFY(row.Amount > 0);
        QCOMPARE(row.Amount, r.gst.taxableTotal);  // the GST is taken on what is stored
        QVERIFY(r.gst.split.CGST_AMT + r.gst.split.IGST_AMT > 0);
        QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Normal"));
        QCOMPARE(row.Pieces, QStringLiteral("1+2"));
        QCOMPARE(row.Pincode, 600001.0);
        QCOMPARE(row.BOOKING_WEIGHT, 1.0);
        QCOMPARE(row.VOL_METRIC_STATUS, 1);
        QCOMPARE(row.VOL_WEIGHT, 0.207);
        QCOMPARE(row.TOT_WEIGHT, 0.25);
        QCOMPARE(row.PAR_LENGTH, 7.0);
        QCOMPARE(row.CC_Priority, 1);
        QCOMPARE(row.SMS_Status, 1);
        QCOMPARE(row.CUST_GST_ID, validGstId());
        QCOMPARE(row.Emp_Code, QStringLiteral("-"));
        QCOMPARE(row.COD_CHARGE_TYPE, QStringLiteral("-"));
        QCOMPARE(row.PACKING_TYPE, QStringLiteral("-"));
        QCOMPARE(row.COMP_CODE, QStringLiteral("ZVN"));
        QCOMPARE(row.SUB_BRANCHCODE, QStringLiteral("MO1"));
        QCOMPARE(row.Weight_Type, QStringLiteral("Manual"));
        QCOMPARE(row.BookingMode, QStringLiteral("Computer"));
        QCOMPARE(row.PartyCode, QString());
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM InvoiceNoMaster WHERE LAST_BOOKING_NO = 50101000")), 1);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM TBL_NO_SERVICE_PINCODE WHERE PINCODE = 600001")), 1);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM TBL_GST_EINVOICE_QUEUE WHERE ConsignmentNo = 50101000")), 1);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUST_GST_DETAILS WHERE MOBILENO = '9876543210'")), 1);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = '9876543210'")), 1);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_TO_CUSTOMER_MASTER WHERE MOBILENO = '9123456789'")), 1);

        // The same number again: refused before anything is written, and an upkeep left
        // behind its row (a counter killed between them) caught up by the refusal.
        db::exec(cn.config, QStringLiteral("UPDATE InvoiceNoMaster SET LAST_BOOKING_NO = NULL WHERE LAST_BOOKING_NO = 50101000"));
        const ConcessionResult again = saveConcessionBooking(paidEntry(), context(cn.main, cn.config));
        QCOMPARE(again.msg.message, QStringLiteral("Consignment No : 50101000  Already Exists."));
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM InvoiceNoMaster WHERE LAST_BOOKING_NO = 50101000")), 1);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 50101000")), 1);
    }

    // The steps after the commit write in one transaction a database, and only where they
    // have something to write: a save begins a write transaction for its store, and one
    // more for each database its steps write (a group with nothing to write begins none),
    // all in the one write turn of the folder the save draws.
    void turnsAfterTheStore_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<QString>("gstId");
        QTest::addColumn<int>("transactions");
        const QString none;
        QTest::newRow("nothing to write") << "sqlite" << none << "682016" << none << 1;
        QTest::newRow("the sender's address") << "sqlite" << "9876543210" << "682016" << none << 2;
        QTest::newRow("the pincode log") << "sqlite" << none << "600001" << none << 2;
        QTest::newRow("GST number and e-invoice") << "sqlite" << "9876543210" << "682016" << validGstId() << 3;
    }
    void turnsAfterTheStore()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, postalCode);
        QFETCH(QString, gstId);
        QFETCH(int, transactions);
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        ConcessionEntry e = paidEntry();
        e.mobileNo = mobile;
        e.postalCodeText = postalCode;
        e.custGstId = gstId;
        const qint64 before = testsupport::writeTurnsDrawn(server.dbServer().folder);
        const WriteBegins begins({cn.main, cn.config});
        const ConcessionResult r = saveConcessionBooking(e, context(cn.main, cn.config));
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.afterCommitFailures, QStringList());
        QCOMPARE(begins.count(), transactions);
        QCOMPARE(testsupport::writeTurnsDrawn(server.dbServer().folder) - before, qint64(1));
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = '9876543210'")),
                 mobile.isEmpty() ? 0 : 1);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM TBL_NO_SERVICE_PINCODE WHERE ConsignmentNo = 50101000")),
                 postalCode == u"600001" ? 1 : 0);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM TBL_GST_EINVOICE_QUEUE WHERE ConsignmentNo = 50101000")),
                 gstId.isEmpty() ? 0 : 1);
    }

    // The concession's prints take the sorting code and its sector from the save: the sector
    // master gone after the commit changes nothing on the print data, and no look-up fails.
    void printsTheSavedSector_data() { testsupport::addEngineColumn(); }
    void printsTheSavedSector()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        ConcessionEntry e = paidEntry();
        e.sortingCode = QStringLiteral(" COK01 ");
        const ConcessionResult r = saveConcessionBooking(e, context(cn.main, cn.config));
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.sortingCode, QStringLiteral("COK01"));
        QCOMPARE(r.sector, QStringLiteral("KLC"));
        db::exec(cn.main, QStringLiteral("ALTER TABLE SectorMaster RENAME TO SectorMasterGone"));
        const SaveValues values = ConcessionPrintControls::saveValuesOf(r, 0, 0, r.sortingCode);
        const std::optional<BookingPrintData> data = readBookingPrintData(cn.main, r.row.ConsignmentNo, values);
        QVERIFY(data);
        QCOMPARE(data->save.sortingCode, QStringLiteral("COK01"));
        QCOMPARE(data->sector, QStringLiteral("KLC"));
    }

    // A step after the commit that fails is named; the booking stays and the later steps run.
    // Another counter's booking of the number between the checks and the insert is a duplicate.
    void failures_data() { testsupport::addEngineColumn(); }
    void failures()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        db::exec(cn.main, QStringLiteral("DROP TABLE TBL_NO_SERVICE_PINCODE"));
        ConcessionEntry e = paidEntry();
        e.postalCodeText = QStringLiteral("600001");
        e.mobileNo = QStringLiteral("9876543210");
        e.mfDestination = QStringLiteral("KTM");
        ConcessionContext manifesting = context(cn.main, cn.config);
        manifesting.manifesting = true;
        const ConcessionResult r = saveConcessionBooking(e, manifesting);
        QVERIFY(r.kind == SaveResult::Kind::Stored);
        QCOMPARE(r.afterCommitFailures.size(), 1);
        QVERIFY(r.afterCommitFailures.first().startsWith(QStringLiteral("the pincode log failed: ")));
        QVERIFY(!r.closesScreen);  // a failed pincode log leaves the screen open
        // The steps after it on the same database and on the other are kept.
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ConsignmentNo = 50101000")), 1);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = '9876543210'")), 1);

        ConcessionContext ctx = context(cn.main, cn.config);
        ctx.beforeStore = [&cn] { db::exec(cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (50101001)")); };
        const ConcessionResult dup = saveConcessionBooking(paidEntry(QStringLiteral("50101001")), ctx);
        QVERIFY(dup.kind == SaveResult::Kind::Duplicate);
        QCOMPARE(dup.msg.title, QStringLiteral("Duplication Error"));

        // A manifest that fails (a full packet with no number to give it) closes the screen;
        // the booking and the customer records after it are kept.
        db::exec(cn.main, QStringLiteral("UPDATE CityMaster SET MF_Docs = 1 WHERE CityCode = 'KTM'"));
        db::exec(cn.config, QStringLiteral("DELETE FROM TBL_MANIFEST_NO_RANGE"));
        ConcessionEntry filed = paidEntry(QStringLiteral("50101003"));
        filed.mobileNo = QStringLiteral("9876543211");
        filed.mfDestination = QStringLiteral("KTM");
        const ConcessionResult unfiled = saveConcessionBooking(filed, manifesting);
        QVERIFY(unfiled.kind == SaveResult::Kind::Stored);
        QVERIFY(unfiled.closesScreen);
        QCOMPARE(unfiled.afterCommitFailures.size(), 1);
        QVERIFY(unfiled.afterCommitFailures.first().startsWith(QStringLiteral("the manifest failed: ")));
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 50101003")), 1);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = '9876543211'")), 1);

        // The configuration connection gone once the booking is stored (closed and let go by
        // the layer: a statement opens again only a connection it keeps): its steps cannot
        // begin, and each is told failed rather than dropped.
        ConcessionContext lost = context(cn.main, cn.config);
        lost.beforeStore = [&cn] { db::close(cn.config.connectionName()); };
        ConcessionEntry sender = paidEntry(QStringLiteral("50101002"));
        sender.mobileNo = QStringLiteral("9876543210");
        const ConcessionResult gone = saveConcessionBooking(sender, lost);
        QVERIFY2(gone.kind == SaveResult::Kind::Stored, qPrintable(gone.msg.message));
        QCOMPARE(gone.afterCommitFailures.size(), 2);
        QVERIFY(gone.afterCommitFailures.at(0).startsWith(QStringLiteral("the sender's address failed: ")));
        QVERIFY(gone.afterCommitFailures.at(1).startsWith(QStringLiteral("the series close failed: ")));
        QVERIFY(!gone.closesScreen);
    }
    // Eight counters save with the automatic manifest into one destination at once: each
    // booking in one packet, serial numbers 1..n of each packet without gaps or repeats,
    // every completed packet numbered once, inside the branch's range.
    void eightManifestingCounters_data() { testsupport::addEngineColumn(); }
    void eightManifestingCounters()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("manifesting counter"), {server.dbServer().toString()}, 8);
        QCOMPARE(codes, QList<int>(8, 0));
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        const QString ours = QStringLiteral(" FROM Manifest WHERE ConsignmentNo BETWEEN 50102000 AND 50102079 AND Destination = 'KTM'");
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*)") + ours), 48);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(DISTINCT ConsignmentNo)") + ours), 48);
        QSqlQuery q = db::exec(cn.main, QStringLiteral("SELECT PacketNo, COUNT(*), MIN(SlNo), MAX(SlNo), COUNT(DISTINCT SlNo),"
                                                       " COUNT(DISTINCT MachineID), MIN(ManifestNo), MAX(ManifestNo)")
                                            + ours + QStringLiteral(" GROUP BY PacketNo"));
        QSet<qint64> numbers;
        int packets = 0;
        while (q.next()) {
            ++packets;
            QCOMPARE(q.value(1).toInt(), 3);
            QCOMPARE(q.value(2).toInt(), 1);
            QCOMPARE(q.value(3).toInt(), 3);
            QCOMPARE(q.value(4).toInt(), 3);
            QCOMPARE(q.value(5).toInt(), 1);  // a packet is one PC's
            QCOMPARE(q.value(6).toLongLong(), q.value(7).toLongLong());
            const qint64 no = q.value(6).toLongLong();
            QVERIFY(no >= 100001 && no <= 199999);
            numbers.insert(no);
        }
        QCOMPARE(packets, 16);
        QCOMPARE(numbers.size(), 16);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT LAST_NO FROM TBL_MANIFEST_NO_RANGE WHERE BranchCode = 'MO'")), 100016);
    }

    // The concession run of two documents: the bill is due at the second "Concession"
    // booking, and the run ends there even when the print is declined; the next one
    // starts a new run. Other types keep the last number only.
    void concessionRun()
    {
        ConcessionRun run;
        QVERIFY(!run.add(QStringLiteral("Concession"), 500, 2));
        QVERIFY(!run.add(QStringLiteral("Normal"), 501, 2));
        QVERIFY(run.add(QStringLiteral(" Concession "), 502, 2));  // the print may be declined now
        QCOMPARE((std::array<qint64, 3>{run.count, run.first, run.last}), (std::array<qint64, 3>{0, 500, 502}));
        QVERIFY(!run.add(QStringLiteral("Concession"), 503, 2));
        QVERIFY(run.add(QStringLiteral("Concession"), 504, 2));
        QCOMPARE((std::array<qint64, 3>{run.count, run.first, run.last}), (std::array<qint64, 3>{0, 503, 504}));
    }

    // Head-office mode: the open month is the booking date's (the server's), whatever the
    // PC's clock shows.
    void monthOfBookingDate_data() { testsupport::addEngineColumn(); }
    void monthOfBookingDate()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        ConcessionContext ctx = context(cn.main, cn.config);
        ctx.headOffice = true;
        const QDate day = db::serverNow(cn.main).date();
        const auto month = [](const QDate &d) { return QStringLiteral("RWK") + QLocale(QLocale::English).toString(d, QStringLiteral("MMMyy")).toUpper(); };
        ctx.monthDb = month(day);
        ctx.pcNow = QDateTime(day.addMonths(-1), QTime(12, 0));
        ConcessionResult r = saveConcessionBooking(paidEntry(), ctx);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        ctx.monthDb = month(day.addMonths(1));
        ctx.pcNow = QDateTime(day.addMonths(1), QTime(12, 0));
        r = saveConcessionBooking(paidEntry(QStringLiteral("50101001")), ctx);
        QCOMPARE(r.msg.title, QStringLiteral("Month Mismatch"));
        QCOMPARE(r.msg.message, QStringLiteral("You are Logon on ") + ctx.monthDb.mid(3, 3) + QStringLiteral("-20") + ctx.monthDb.mid(6, 2)
                                    + QStringLiteral(". You Can't make Counter Booking"));
    }
};

TAMSELL_TEST(TstConcessionSave)
#include "tst_concessionsave.moc"
