#include "booking/save/invoicerow.h"
#include "booking/save/manualsave.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "data/procedures/gst.h"
#include "data/procedures/seriesrepair.h"
#include "booking/save/series.h"
#include "support/counter.h"
#include "support/countercases.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/testprocess.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

using namespace booking;

namespace {

using testsupport::validGstId;

// A complete "Paid" parcel to Kochi (an SMS city), 1.2 kg, on a free note of MO's
// hand-numbered book, picked up at the main counter, amount 100 typed.
ManualEntry manualEntry(const QString &number = QStringLiteral("70200001"))
{
    ManualEntry e;
    static_cast<BookingEntry &>(e) = testsupport::paidEntry(number);
    e.docWeightLimit = 0.5;
    e.bookingType = QStringLiteral("Normal");
    e.branchCode = QStringLiteral("MO");
    e.pickupCentre = QStringLiteral("MO");
    e.toAddr[2] = QStringLiteral("ERNAKULAM");
    e.amountText = QStringLiteral("100.00");
    e.amount = 100;
    e.ccPriority = QStringLiteral("No");
    e.packing = QStringLiteral("No");
    e.codInvAmount = QStringLiteral("0");
    return e;
}

ManualEntry accountEntry(const QString &number, const QString &party)
{
    ManualEntry e = manualEntry(number);
    e.bookingMode = QStringLiteral("Acct. Party");
    e.partyCode = party;
    e.empCode = QStringLiteral("ob");
    e.amountText = QStringLiteral("0.00");
    e.amount = 0;
    return e;
}

ManualContext context(QSqlDatabase main, QSqlDatabase config)
{
    ManualContext c;
    static_cast<SaveContext &>(c) = testsupport::saveContext(main, config);
    c.gtaStatus = 1;
    c.version = QStringLiteral("1.0.38");
    return c;
}

int count(QSqlDatabase cn, const QString &sql, const QVariantList &values = {})
{
    return db::scalar(cn, sql, values).toInt();
}

// The walk-in tariff of the sample entry (the charge a "Paid" booking of it gets).
double paidTariff(QSqlDatabase main, const QString &region = QStringLiteral("KERALA"), double weight = 1.2)
{
    return GetPaidPartyAmount(main, QDateTime(db::serverNow(main).date(), QTime(0, 0)), QStringLiteral("MO"), region, weight,
                              QString(), QString(), QString(), 0);
}

// Counter W<i> tries every note of 70200006..70200019 and the book's last, in turn: each
// save is stored, or refused as booked / no longer in the book, or a duplicate.
int sharedBookCounter(const QStringList &args)
{
    const int index = args.value(0).toInt();
    const auto dbServer = db::ServerSetting::parse(args.value(1));
    if (!dbServer) return 3;
    try {
        const testsupport::Connections cn = testsupport::openBoth(*dbServer);
        ManualContext ctx = context(cn.main, cn.config);
        ctx.hostName = QStringLiteral("W%1").arg(index);
        QList<qint64> numbers;
        for (qint64 n = 70200006; n <= 70200019; ++n)
            if (n != 70200010 && n != 70200015) numbers << n;
        numbers << 70200499;
        for (const qint64 n : numbers) {
            const ConcessionResult r = saveManualBooking(manualEntry(QString::number(n)), ctx);
            const bool fine = r.kind == SaveResult::Kind::Stored || r.kind == SaveResult::Kind::Duplicate
                || r.msg.title == u"Reprinting" || r.msg.message == u"Enter Correct Booking Consignment No. Series";
            if (!fine || !r.afterCommitFailures.isEmpty()) {
                qWarning("%lld: %s %s", n, qPrintable(r.msg.message), qPrintable(r.afterCommitFailures.join(u'|')));
                return 5;
            }
        }
        return 0;
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
        return 7;
    }
}
TAMSELL_WORKER("shared book counter", sharedBookCounter)

// Counter W<i> saves note 70200006: 0 stored, 1 refused as the other counter's (the
// duplicate key that closes the screen, or the number check's "Already Exists" when it ran
// after the other's commit), else 5.
int oneNoteCounter(const QStringList &args)
{
    return testsupport::onConnections(args, [&args](const testsupport::Connections &cn) {
        ManualContext ctx = context(cn.main, cn.config);
        ctx.hostName = QStringLiteral("W%1").arg(args.value(0));
        const ConcessionResult r = saveManualBooking(manualEntry(QStringLiteral("70200006")), ctx);
        if (r.kind == SaveResult::Kind::Stored) return r.afterCommitFailures.isEmpty() ? 0 : 6;
        if (r.kind == SaveResult::Kind::Duplicate && r.msg.closeScreen && r.msg.title == u"Duplication Error") return 1;
        if (r.msg.title == u"Reprinting" && r.msg.message == alreadyExistsMessage(70200006)) return 1;
        qWarning("%s / %s", qPrintable(r.msg.title), qPrintable(r.msg.message));
        return 5;
    });
}
TAMSELL_WORKER("one note counter", oneNoteCounter)

// The killed counter's own book: MO's hand-numbered notes from 71000000, issued 1,000 at a
// time (the book is issued on by as many when the counter has used it up).
const qint64 kKilledFirst = 71000000;
const int kKilledIssue = 1000;

const char *const kKilledBookEnd = "SELECT InvoiceEndNo FROM InvoiceNoMaster WHERE InvoiceStartNo = ?";

// Issues the killed counter's book on by kKilledIssue notes after `after` (its last note, or
// the one before its first) and opens it again; returns its new last note.
qint64 issueKilledNotes(QSqlDatabase config, qint64 after)
{
    QStringList rows;
    for (int i = 1; i <= kKilledIssue; ++i) rows << QStringLiteral("(%1, 'MO', '2024-06-03 00:00:00', 0)").arg(after + i);
    db::exec(config, QStringLiteral("INSERT INTO tab_Consignment_Master (ConsignmentNo, BranchCode, ISSUE_DATE, Acct_Status)"
                                    " VALUES ") + rows.join(u','));
    const qint64 end = after + kKilledIssue;
    if (after < kKilledFirst)
        db::exec(config, QStringLiteral("INSERT INTO InvoiceNoMaster (BranchCode, InvoiceStartNo, InvoiceEndNo, BookingType,"
                                        " BookingMode, ActiveStatus, IssueDate) VALUES ('MO', ?, ?, 'CPOD-Manual', 'Paid', 0, ?)"),
                 {kKilledFirst, end, QDateTime::currentDateTime()});
    else
        db::exec(config, QStringLiteral("UPDATE InvoiceNoMaster SET InvoiceEndNo = ?, ActiveStatus = 0 WHERE InvoiceStartNo = ?"),
                 {end, kKilledFirst});
    return end;
}

// What the killed counter types on note n: its own weight, sender and consignee.
ManualEntry killedEntry(qint64 n)
{
    ManualEntry e = manualEntry(QString::number(n));
    e.weight = QString::number(0.75 + (n % 9) * 0.5, 'f', 3);
    e.fromAddr[0] = QStringLiteral("SENDER %1").arg(n);
    e.toAddr[0] = QStringLiteral("RECEIVER %1").arg(n);
    return e;
}

// A manual counter as the program runs one: the series upkeep repaired at its start, then
// the notes after the last one stored, one after another; it logs the note it is about to
// save ("T") and each one stored ("S"), and says "ready" after its first.
int killedManualCounter(const QStringList &args)
{
    return testsupport::onConnections(args, [&args](const testsupport::Connections &cn) {
        db::proc::RepairSeriesUpkeep(cn.main);
        ManualContext ctx = context(cn.main, cn.config);
        ctx.hostName = QStringLiteral("KILLED");
        const auto bookEnd = [&] { return db::scalar(cn.config, QLatin1String(kKilledBookEnd), {kKilledFirst}).toLongLong(); };
        return testsupport::bookAfterLastStored(cn.main, args.value(2), kKilledFirst, bookEnd, [&](qint64 n) {
            const ConcessionResult r = saveManualBooking(killedEntry(n), ctx);
            if (r.kind != SaveResult::Kind::Stored) qWarning("save of %lld: %s", static_cast<long long>(n), qPrintable(r.msg.message));
            return r.kind == SaveResult::Kind::Stored;
        });
    });
}
TAMSELL_WORKER("killed manual counter", killedManualCounter)

}  // namespace

class TstManualSave : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(manualColumns().size(), size_t(57)); }

    // The entry checks in their order: text, title, focus and what the refusal clears.
    void entryChecks_data() { testsupport::addEngineColumn(); }
    void entryChecks()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        const ManualContext ctx = context(cn.main, cn.config);
        const QString badGst = QStringLiteral("32AAACZ1234A1ZZ");
        const QString verdict = db::proc::SP_GST_ID_Validation(cn.config, badGst);
        QVERIFY(verdict != u"VALID GST");
        using P = QPair<QString, QString>;
        const auto account = [](ManualEntry &e) {
            e.bookingMode = QStringLiteral("Acct. Party");
            e.empCode = QStringLiteral("OB");
        };
        QList<testsupport::RefusalCase> cases = {
            {"other branch cash", [](ManualEntry &e) { e.branchCode = QStringLiteral("EKM"); },
             "Cash Booking is Not Allowed for Other Branch. Check Branch Name", "cboBranch"},
            {"pickup centre", [](ManualEntry &e) { e.pickupCentre.clear(); }, "Select Pickup Centre Name", "cboPickupCenter"},
        };
        cases += testsupport::typedCounterRefusals(account, badGst, verdict);
        cases += QList<testsupport::RefusalCase>{
            {"paid document contents",
             [](ManualEntry &e) {
                 e.documentType = QStringLiteral("Doc");
                 e.weight = QStringLiteral("0.500");
                 e.contain[0].clear();
             },
             "Enter Contain1", "txtContain1", "Alert Message"},
            {"paid amount zero", [](ManualEntry &e) { e.amountText = QStringLiteral("0.00"); },
             "Booking Amount is Zero. Please Check Destination/Weight/Region", "txtWeight"},
            {"cod amount", [](ManualEntry &e) { e.codInvAmount = QStringLiteral("500"); }, "COD Allowed for only Account Party", "",
             {}, P{"txtCODInvAmt", "0"}},
            {"sms consignee line 3", [](ManualEntry &e) { e.toAddr[2].clear(); }, "Enter To Address3", "txtTAddr3"},
            {"sms consignee mobile of 11", [](ManualEntry &e) { e.toAddr[4] = QStringLiteral("98765432101"); },
             "Enter 10 Digits Mobile No.", "txtTAddr5", "Enter Mobile No.", P{"txtTAddr5", ""}},
            {"staff code empty",
             [account](ManualEntry &e) {
                 account(e);
                 e.empCode.clear();
             },
             "Enter Employee Code", "txtEmpCode"},
            {"staff code of one",
             [account](ManualEntry &e) {
                 account(e);
                 e.empCode = QStringLiteral("5");
             },
             "Enter Correct Employee Code", "txtEmpCode", {}, P{"txtEmpCode", ""}},
            {"value 1000", [](ManualEntry &e) { e.containValue = QStringLiteral("1000"); }, manualValueLimitMessage(),
             "txtContainValue"},
            // The number again at the save, in the save's own words.
            {"outside the book", [](ManualEntry &e) { e.consignNo = QStringLiteral("50101000"); },
             "Enter Correct Booking Consignment No. Series", "txtConsignNo"},
            {"used note", [](ManualEntry &e) { e.consignNo = QStringLiteral("70200005"); },
             "This Consignment No. is Already Booked. Enter/Scan the Correct Consignment No", "txtConsignNo"},
            {"unconfirmed pincode", [](ManualEntry &e) { e.postalCode = 0; }, "Enter Postal Code", "txtPostalCode"},
            {"pincode missing", [](ManualEntry &e) { e.pinCode.clear(); }, "Enter Pincode", "txtPinCode"},
            {"account party without customer id",
             [account](ManualEntry &e) {
                 account(e);
                 e.partyCode = QStringLiteral("MO003");
             },
             "Customer Id is Empty. Please Enter Customer Id in Party Master", "txtPartyCode"},
        };
        testsupport::expectRefusals(cases, [] { return manualEntry(); },
                                    [&ctx](const ManualEntry &e) { return saveManualBooking(e, ctx); });
        const ConcessionResult gst = saveManualBooking(
            [&] {
                ManualEntry e = manualEntry();
                e.custGstId = badGst;
                e.mobileNo = QStringLiteral("9876543210");
                return e;
            }(),
            ctx);
        QCOMPARE(gst.msg.icon, ui::Icon::None);  // the server's answer as it stands
        db::exec(cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (70200002)"));
        ManualEntry booked = manualEntry(QStringLiteral("70200002"));
        const ConcessionResult r = saveManualBooking(booked, ctx);
        QCOMPARE(r.msg.message, QStringLiteral("Consignment No : 70200002  Already Exists."));
        QCOMPARE(r.msg.title, QStringLiteral("Reprinting"));
        QVERIFY(r.msg.clearConsignNo && r.msg.enableEntryFields);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 70200001")), 0);
    }

    // The charge of a paid booking: the tariff with the minimum-rate check off, the typed
    // amount at or above it with the check on, the minimum asked for below it.
    void paidCharge_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("check");
        QTest::addColumn<double>("above");  // the typed amount less the tariff
        QTest::addColumn<bool>("stored");
        struct Row { const char *name; bool check; double above; bool stored; };
        const Row rows[] = {{"check off, typed above", false, 350, true},
                            {"check on, typed above", true, 350, true},
                            {"check on, typed the tariff", true, 0, true},
                            {"check on, typed below", true, -30, false}};
        for (const char *engine : {"sqlite", "postgres"})
            for (const Row &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(r.name))))
                    << engine << r.check << r.above << r.stored;
    }
    void paidCharge()
    {
        TEST_SERVER(server);
        QFETCH(bool, check);
        QFETCH(double, above);
        QFETCH(bool, stored);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        ManualContext ctx = context(cn.main, cn.config);
        ctx.cashMinRateCheck = check;
        const double tariff = paidTariff(cn.main);
        QVERIFY(tariff > 30);
        ManualEntry e = manualEntry();
        e.amount = tariff + above;
        e.amountText = QString::number(e.amount, 'f', 2);
        const ConcessionResult r = saveManualBooking(e, ctx);
        if (!stored) {
            QCOMPARE(r.msg.message, QStringLiteral("This Consignment Minimum Rate is :") + shortNumber(tariff));
            QCOMPARE(r.msg.amountText, shortNumber(tariff));
            QCOMPARE(r.msg.focus, QStringLiteral("txtAmount"));
            return;
        }
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        const double charge = check ? e.amount : tariff;
        QCOMPARE(readInvoice(cn.main, 70200001).Amount, charge);
        if (!check) QVERIFY(r.fieldTexts.contains(QPair<QString, QString>(QStringLiteral("txtAmount"), QString::number(tariff, 'f', 2))));
        QCOMPARE(r.gst.taxableTotal, charge);  // the GST is taken on the stored charge
    }

    // A stored paid booking: the row's columns, the book's upkeep and the customer records.
    void storedBooking_data() { testsupport::addEngineColumn(); }
    void storedBooking()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        ManualEntry e = manualEntry();
        e.custGstId = validGstId();
        e.mobileNo = QStringLiteral("9876543210");
        e.toAddr[4] = QStringLiteral("9123456789");
        e.fromAddr[2] = QStringLiteral("O'BRIEN LANE");
        e.containValue = QStringLiteral("999.99");
        e.ccPriority = QStringLiteral("Yes");
        e.pickupCentre = QStringLiteral("MOCC1");
        e.partyCode = QStringLiteral("MO001");  // not a party booking: not stored
        const ConcessionResult r = saveManualBooking(e, context(cn.main, cn.config));
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.afterCommitFailures, QStringList());
        QVERIFY(!r.seriesClosed);

        const InvoiceRow row = readInvoice(cn.main, 70200001);
        QCOMPARE(row.Amount, paidTariff(cn.main));
        QCOMPARE(row.Region, QStringLiteral("KERALA"));
        QCOMPARE(row.FromAddress[2], QStringLiteral("O'BRIEN LANE"));
        QCOMPARE(row.ContainValue, 999.99);
        QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Normal"));
        QCOMPARE(row.BookingMode, QStringLiteral("Computer"));
        QCOMPARE(row.PartyCode, QString());
        QCOMPARE(row.SUB_BRANCHCODE, QStringLiteral("MOCC1"));
        QCOMPARE(row.Pincode, 10012.0);  // the post office's id
        QCOMPARE(row.Pickup, QStringLiteral("-"));
        QCOMPARE(row.Emp_Code, QStringLiteral("-"));
        QCOMPARE(row.COD_CHARGE_TYPE, QStringLiteral("-"));
        QCOMPARE(row.PACKING_TYPE, QStringLiteral("-"));
        QCOMPARE(row.Weight_Type, QStringLiteral("Manual"));
        QCOMPARE(row.CUST_GST_ID, validGstId());
        QCOMPARE(row.MOBILE_No, QStringLiteral("9876543210"));
        QCOMPARE(row.CC_Priority, 1);
        QCOMPARE(row.SMS_Status, 1);
        QCOMPARE(row.Ver_No, QStringLiteral("1.0.38"));
        QCOMPARE(row.Booked_By, QStringLiteral("RAJESH"));
        QCOMPARE(row.BookingDate.date(), db::serverNow(cn.main).date());
        QVERIFY(r.gst.split.CGST_AMT + r.gst.split.IGST_AMT > 0);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE InvoiceStartNo = 70200000")),
                 70200001);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUST_GST_DETAILS WHERE MOBILENO = '9876543210'")), 1);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = '9876543210'")), 1);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_TO_CUSTOMER_MASTER WHERE MOBILENO = '9123456789'")), 1);

        // An account party: its tariff, POD mark, customer id and staff code; no GST.
        const ConcessionResult acct = saveManualBooking(accountEntry(QStringLiteral("70200002"), QStringLiteral("MO001")),
                                                        context(cn.main, cn.config));
        QVERIFY2(acct.kind == SaveResult::Kind::Stored, qPrintable(acct.msg.message));
        QCOMPARE(acct.podParty, 1);
        QCOMPARE(acct.customerId, qint64(310001));
        const InvoiceRow party = readInvoice(cn.main, 70200002);
        QVERIFY(party.Amount > 0);
        QCOMPARE(party.PartyCode, QStringLiteral("MO001"));
        QCOMPARE(party.Emp_Code, QStringLiteral("ob"));
        QCOMPARE((std::array{party.IGST_STATUS, party.GTA_STATUS}), (std::array{0, 0}));

        // I.O.C. keeps the amount the field confirmed, 0.
        ManualEntry ioc = manualEntry(QStringLiteral("70200004"));
        ioc.bookingMode = QStringLiteral("I.O.C.");
        ioc.amount = 0;
        ioc.amountText = QStringLiteral("0.00");
        QVERIFY(saveManualBooking(ioc, context(cn.main, cn.config)).kind == SaveResult::Kind::Stored);
        QCOMPARE(readInvoice(cn.main, 70200004).Amount, 0.0);
    }

    // The GTA rate from gdblGtaWeight on, for a region that takes it.
    void gtaWeight_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("gta");
        for (const char *engine : {"sqlite", "postgres"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1/0.400").arg(QLatin1String(engine)))) << engine << "0.400" << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1/0.501").arg(QLatin1String(engine)))) << engine << "0.501" << 1;
        }
    }
    void gtaWeight()
    {
        TEST_SERVER(server);
        QFETCH(QString, weight);
        QFETCH(int, gta);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        ManualEntry e = manualEntry();
        e.weight = weight;
        e.destRegion = QStringLiteral("SOUTH");
        const ConcessionResult r = saveManualBooking(e, context(cn.main, cn.config));
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(readInvoice(cn.main, 70200001).GTA_STATUS, gta);
        const double rate = gta ? 2.5 : 9.0;  // the demo's GTA and GST halves
        QCOMPARE(r.gst.split.CGST_RATE, rate);
    }

    // After the commit each step runs on its own; the book's last note closes it whatever
    // fails before. A booking without GST id or mobile numbers calls no procedure. Another
    // counter's row of the number between the checks and the insert is a duplicate.
    void afterCommit_data() { testsupport::addEngineColumn(); }
    void afterCommit()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        const ManualContext ctx = context(cn.main, cn.config);
        const QString customers = QStringLiteral("SELECT (SELECT COUNT(*) FROM TBL_CUST_GST_DETAILS) + (SELECT COUNT(*) FROM"
                                                 " TBL_CUSTOMER_MASTER) + (SELECT COUNT(*) FROM TBL_TO_CUSTOMER_MASTER)");
        const int before = count(cn.config, customers);
        QVERIFY(saveManualBooking(manualEntry(QStringLiteral("70200006")), ctx).kind == SaveResult::Kind::Stored);
        QCOMPARE(count(cn.config, customers), before);

        db::exec(cn.config, QStringLiteral("DROP TABLE TBL_CUST_GST_DETAILS"));
        ManualEntry e = manualEntry(QStringLiteral("70200499"));
        e.custGstId = validGstId();
        e.mobileNo = QStringLiteral("9876543210");
        const ConcessionResult r = saveManualBooking(e, ctx);
        QVERIFY(r.kind == SaveResult::Kind::Stored);
        QCOMPARE(r.afterCommitFailures.size(), 1);
        QVERIFY(r.afterCommitFailures.first().startsWith(QStringLiteral("the customer GST number failed: ")));
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = '9876543210'")), 1);
        QVERIFY(r.seriesClosed);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT ActiveStatus FROM InvoiceNoMaster WHERE InvoiceStartNo = 70200000")), 1);
        // The rest of the closed book is no longer taken.
        QCOMPARE(saveManualBooking(manualEntry(QStringLiteral("70200007")), ctx).msg.message,
                 QStringLiteral("Enter Correct Booking Consignment No. Series"));

        ManualContext racing = ctx;
        db::exec(cn.config, QStringLiteral("UPDATE InvoiceNoMaster SET ActiveStatus = 0 WHERE InvoiceStartNo = 70200000"));
        racing.beforeStore = [&cn] { db::exec(cn.main, QStringLiteral("INSERT INTO Invoice (ConsignmentNo) VALUES (70200008)")); };
        const ConcessionResult dup = saveManualBooking(manualEntry(QStringLiteral("70200008")), racing);
        QVERIFY(dup.kind == SaveResult::Kind::Duplicate);
        QCOMPARE(dup.msg.title, QStringLiteral("Duplication Error"));
        QVERIFY(dup.msg.closeScreen);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE InvoiceStartNo = 70200000")),
                 70200499);
    }

    // Each customer record after the commit failing alone: the booking stored, that step's
    // failure told, the other steps done.
    void afterCommitEachStep_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("failure");
        const std::pair<const char *, const char *> rows[] = {{"TBL_CUST_GST_DETAILS", "the customer GST number failed: "},
                                                              {"TBL_CUSTOMER_MASTER", "the sender's address failed: "},
                                                              {"TBL_TO_CUSTOMER_MASTER", "the consignee's address failed: "}};
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[table, failure] : rows)
                QTest::addRow("%s: %s", engine, table) << QString::fromLatin1(engine) << table << failure;
    }
    void afterCommitEachStep()
    {
        QFETCH(QString, table);
        QFETCH(QString, failure);
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        const QStringList tables = {QStringLiteral("TBL_CUST_GST_DETAILS"), QStringLiteral("TBL_CUSTOMER_MASTER"),
                                    QStringLiteral("TBL_TO_CUSTOMER_MASTER")};
        QMap<QString, int> before;
        for (const QString &t : tables) before[t] = count(cn.config, QStringLiteral("SELECT COUNT(*) FROM ") + t);
        db::exec(cn.config, QStringLiteral("DROP TABLE ") + table);
        ManualEntry e = manualEntry(QStringLiteral("70200007"));
        e.custGstId = validGstId();
        e.mobileNo = QStringLiteral("9876543210");
        e.toAddr[4] = QStringLiteral("9123456789");
        const ConcessionResult r = saveManualBooking(e, context(cn.main, cn.config));
        QVERIFY(r.kind == SaveResult::Kind::Stored);
        QCOMPARE(r.afterCommitFailures.size(), 1);
        QVERIFY2(r.afterCommitFailures.first().startsWith(failure), qPrintable(r.afterCommitFailures.first()));
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 70200007")), 1);
        for (const QString &t : tables)
            if (t != table) QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM ") + t), before[t] + 1);
    }

    // Two and eight counters save one note at once: one row; the others are told it is
    // another's (and the duplicate closes their screen); the book records the note once.
    void oneNoteAtOnce_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("counters");
        for (const char *engine : {"sqlite", "postgres"})
            for (const int n : {2, 8}) QTest::addRow("%s: %d counters", engine, n) << QString::fromLatin1(engine) << n;
    }
    void oneNoteAtOnce()
    {
        QFETCH(int, counters);
        TEST_SERVER(server);
        server.loadDemo();
        QList<int> codes = testsupport::runWorkers(QStringLiteral("one note counter"), {server.dbServer().toString()}, counters);
        std::sort(codes.begin(), codes.end());
        QList<int> expected(counters, 1);
        expected[0] = 0;
        QCOMPARE(codes, expected);
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = 70200006")), 1);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN 70200000 AND 70200499")), 1);
        const auto book = db::firstRow(cn.config, QStringLiteral("SELECT ActiveStatus, LAST_BOOKING_NO FROM InvoiceNoMaster"
                                                                 " WHERE InvoiceStartNo = 70200000"));
        QCOMPARE(book->value(0).toInt(), 0);
        QCOMPARE(book->value(1).toLongLong(), 70200006);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM tab_Consignment_Master WHERE ConsignmentNo = 70200006"
                                                 " AND Acct_Status = 0")), 1);  // the stock is only read
    }

    // A manual counter killed at random moments of its saves and started again: the notes
    // stored are the book's first ones, none twice or skipped, each whole and as typed;
    // every save it reported is stored; the book's LAST_BOOKING_NO is the last stored note
    // (on PostgreSQL the row and the upkeep commit together; on SQLite the start's repair
    // catches a booking up whose upkeep the kill cut off).
    void killedMidSave_data() { testsupport::addEngineColumn(); }
    void killedMidSave()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const testsupport::Connections setup = testsupport::openBoth(server.dbServer(), QStringLiteral("setup"));
        qint64 bookEnd = issueKilledNotes(setup.config, kKilledFirst - 1);
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("kill seed %u", seed);
        QRandomGenerator random(seed);
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("manual.log"));
        const testsupport::KillTally kills = testsupport::killAtRandom(
            QStringLiteral("killed manual counter"), {server.dbServer().toString(), logPath}, random,
            {.kills = 8,
             .maxDelayUs = 40000,
             .more = [&] { return (bookEnd = issueKilledNotes(setup.config, bookEnd)) > 0; },
             .underway = [&] { return testsupport::saveUnderway(logPath); }});
        QCOMPARE(kills.killed, 8);
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        QList<qint64> numbers;
        QSqlQuery q = db::exec(cn.main, QStringLiteral("SELECT ConsignmentNo FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"
                                                       " ORDER BY ConsignmentNo"),
                               {kKilledFirst, bookEnd});
        while (q.next()) numbers << q.value(0).toLongLong();
        q.finish();
        QVERIFY(!numbers.isEmpty());
        const QString lastBooked = QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE InvoiceStartNo = ?");
        if (engine == u"postgres") QCOMPARE(db::scalar(cn.config, lastBooked, {kKilledFirst}).toLongLong(), numbers.last());
        db::proc::RepairSeriesUpkeep(cn.main);
        const auto [typed, reported] = testsupport::readKillLog(logPath);
        // The book's upkeep: the last note stored, or (SQLite: the configuration file commits
        // first) a later one whose save the last kill cut short between the two files.
        const qint64 last = db::scalar(cn.config, lastBooked, {kKilledFirst}).toLongLong();
        if (last != numbers.last())
            QVERIFY2(engine == u"sqlite" && last > numbers.last() && typed.contains(last) && !reported.contains(last),
                     qPrintable(QStringLiteral("LAST_BOOKING_NO %1, last stored %2").arg(last).arg(numbers.last())));
        qint64 expected = kKilledFirst;
        for (const qint64 n : numbers) {
            QCOMPARE(n, expected++);  // none twice, none skipped
            QVERIFY(typed.contains(n));
            const InvoiceRow row = readInvoice(cn.main, n);
            const ManualEntry e = killedEntry(n);
            QCOMPARE(QString::number(row.Weight, 'f', 3), e.weight);
            QCOMPARE(row.FromAddress[0], e.fromAddr[0]);
            QCOMPARE(row.ToAddress[0], e.toAddr[0]);
            QCOMPARE(row.ToAddress[2], e.toAddr[2]);
            QCOMPARE(row.Contain[0], e.contain[0]);
            QCOMPARE(row.SUB_BRANCHCODE, e.pickupCentre);
            QCOMPARE(row.BOOKING_TYPE, QStringLiteral("Normal"));
            QCOMPARE(row.MachineID, QStringLiteral("KILLED"));
            QVERIFY(row.Amount > 0);
            QVERIFY(row.CreateDate.isValid());
        }
        for (const qint64 n : reported) QVERIFY2(numbers.contains(n), qPrintable(QString::number(n)));
        qInfo("%d bookings stored, %d saves cut short, %lld numbers never told stored, the book issued to %lld",
              int(numbers.size()), kills.cutShort, static_cast<long long>(typed.size() - reported.size()),
              static_cast<long long>(bookEnd));
        QVERIFY2(kills.cutShort >= 4, "a kill held inside a save did not cut it short");
    }

    // Eight counters book from one hand-numbered book at once, each trying every note:
    // each note stored once, the book's last number its LAST_BOOKING_NO, the book closed.
    void eightCountersOneBook_data() { testsupport::addEngineColumn(); }
    void eightCountersOneBook()
    {
        TEST_SERVER(server);
        server.loadDemo();
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("shared book counter"), {server.dbServer().toString()}, 8);
        QCOMPARE(codes, QList<int>(8, 0));
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        const QString ours = QStringLiteral(" FROM Invoice WHERE ConsignmentNo BETWEEN 70200000 AND 70200499");
        const int stored = count(cn.main, QStringLiteral("SELECT COUNT(*)") + ours);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(DISTINCT ConsignmentNo)") + ours), stored);
        QVERIFY(stored >= 1 && stored <= 13);
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*)") + ours + QStringLiteral(" AND ConsignmentNo = 70200499")), 1);
        const auto book = db::firstRow(cn.config, QStringLiteral("SELECT ActiveStatus, LAST_BOOKING_NO FROM InvoiceNoMaster"
                                                                 " WHERE InvoiceStartNo = 70200000"));
        QCOMPARE(book->value(0).toInt(), 1);
        QCOMPARE(book->value(1).toLongLong(), 70200499);
    }
};

TAMSELL_TEST(TstManualSave)
#include "tst_manualsave.moc"
