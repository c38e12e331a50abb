#include "booking/save/invoicerow.h"
#include "booking/save/save.h"
#include "booking/save/tariffs.h"
#include "booking/screens/frminvbookingauto.h"
#include "data/database.h"
#include "support/counter.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;
using testsupport::Connections;
using testsupport::DemoCounter;
using testsupport::paidEntry;

namespace {

const qint64 kStart = 50600000;  // the demo's AUTO range of MO

SaveResult save(const BookingEntry &e, const SaveContext &ctx)
{
    return saveBooking(e, ctx, autoSaveChecks(), invoiceBaseColumnTable(), autoInvoiceNumbers());
}

QVariant lastNo(const Connections &cn)
{
    return db::scalar(cn.config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE BookingType = 'AUTO'"));
}

BookingEntry withMode(const QString &mode, const QString &amountText, double staleAmount = 0)
{
    BookingEntry e = paidEntry(QString());
    e.bookingMode = mode;
    e.amountText = amountText;
    e.amount = staleAmount;
    return e;
}

}  // namespace

class TstAutoNumberSave : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    // The checks in their order, and nothing taken from the range by a refusal.
    void refusals_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        struct Row { const char *broken, *message, *focus; };
        const Row rows[] = {
            {"month", "You are Logon on JAN-2099. You Can't make Counter Booking", "cmdNew"},
            {"cityCode", "Enter City Code", "txtDestinationCode"},
            {"destination", "Enter Destination", "txtDestination"},
            {"region", "Select Region", "cboRegion"},
            {"customerId", "Customer Id is Empty. Please Enter Customer Id in Party Master", "txtPartyCode"},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const Row &r : rows)
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(engine), QLatin1String(r.broken))))
                    << engine << r.broken << r.message << r.focus;
    }
    void refusals()
    {
        TEST_SERVER(server);
        QFETCH(QString, broken);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const DemoCounter cn(server);
        SaveContext ctx = cn.ctx;
        // Every later check broken too: the first in the order answers.
        BookingEntry e = withMode(QStringLiteral("Acct. Party"), QStringLiteral("0.00"));
        e.partyCode = QStringLiteral("NOSUCH");
        const QStringList order{QStringLiteral("month"), QStringLiteral("cityCode"), QStringLiteral("destination"),
                                QStringLiteral("region"), QStringLiteral("customerId")};
        const qsizetype from = order.indexOf(broken);
        if (from <= 0) {
            ctx.headOffice = true;
            ctx.monthDb = QStringLiteral("RWKJAN99");
        }
        if (from <= 1) e.cityCode = QStringLiteral("  ");
        if (from <= 2) e.destination.clear();
        if (from <= 3) e.region.clear();
        const SaveResult r = save(e, ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        QCOMPARE(r.msg.message, message);
        QCOMPARE(r.msg.focus, focus);
        QVERIFY(lastNo(cn).isNull());
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo >= ?"), {kStart}).toInt(), 0);
    }

    // The amount stored is the one checked: typed for "Paid", "Not Paid", "To Pay" (never a
    // stale mdblAmount), the account tariff priced again, 0 for "I.O.C."; the "Paid" floor
    // under the setting; numbers from the range in turn.
    void amountsAndNumbers_data() { testsupport::addEngineColumn(); }
    void amountsAndNumbers()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        SaveContext ctx = cn.ctx;
        ctx.cashMinRateCheck = true;
        SaveResult r = save(withMode(QStringLiteral("Paid"), QStringLiteral("0.01")), ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        const double tariff = r.minimumRate;
        QVERIFY(tariff > 0.01);
        QCOMPARE(r.msg.message, QStringLiteral("This Consignment Minimum Rate is :") + shortNumber(tariff));
        QCOMPARE(*r.msg.amountText, shortNumber(tariff));
        r = save(withMode(QStringLiteral("Paid"), QString::number(tariff - 0.01, 'f', 2)), ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        QVERIFY(lastNo(cn).isNull());
        // Accepted at the tariff although mdblAmount still holds an older amount.
        r = save(withMode(QStringLiteral("Paid"), QString::number(tariff, 'f', 2), 100), ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QCOMPARE(r.row.ConsignmentNo, kStart);
        QCOMPARE(readInvoice(cn.main, kStart).Amount, tariff);
        // The setting off: any amount typed is stored.
        ctx.cashMinRateCheck = false;
        r = save(withMode(QStringLiteral("Paid"), QStringLiteral("0.50"), 100), ctx);
        QCOMPARE(r.row.ConsignmentNo, kStart + 1);
        QCOMPARE(readInvoice(cn.main, kStart + 1).Amount, 0.5);
        r = save(withMode(QStringLiteral("To Pay"), QStringLiteral("75.00"), 100), ctx);
        QCOMPARE(readInvoice(cn.main, kStart + 2).Amount, 75.0);
        QVERIFY(readInvoice(cn.main, kStart + 2).PartyCode.isEmpty());
        r = save(withMode(QStringLiteral("I.O.C."), QStringLiteral("40.00"), 100), ctx);
        QCOMPARE(readInvoice(cn.main, kStart + 3).Amount, 0.0);
        // "Acct. Party": the party's tariff at the save, its customer id for the note.
        r = save(withMode(QStringLiteral("Acct. Party"), QStringLiteral("0.00"), 999), ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        const PartyAmount party = GetPartyAmount(cn.main, QStringLiteral("MO001"), QStringLiteral("KERALA"), 1.2,
                                                 ctx.pcNow, QString(), QString());
        QCOMPARE(readInvoice(cn.main, kStart + 4).Amount, party.amount);
        QCOMPARE(r.customerId, qint64(310001));
        QCOMPARE(readInvoice(cn.main, kStart + 4).Region, QStringLiteral("KERALA"));
        QCOMPARE(lastNo(cn).toLongLong(), kStart + 4);
    }

    // A number call that fails stores nothing, says why and keeps the entry with Save:
    // no range for the branch, the range used up.
    void numberFailures_data() { testsupport::addEngineColumn(); }
    void numberFailures()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        SaveContext ekm = cn.ctx;
        ekm.branch = QStringLiteral("EKM");
        SaveResult r = save(withMode(QStringLiteral("To Pay"), QStringLiteral("75.00")), ekm);
        QCOMPARE(r.kind, SaveResult::Kind::Failed);
        QVERIFY2(r.msg.message.contains(QStringLiteral("No number range for branch EKM")), qPrintable(r.msg.message));
        QVERIFY(r.msg.enableSave);
        db::exec(cn.config, QStringLiteral("UPDATE InvoiceNoMaster SET InvoiceEndNo = ? WHERE BookingType = 'AUTO'"), {kStart});
        const SaveContext ctx = cn.ctx;
        QCOMPARE(save(withMode(QStringLiteral("To Pay"), QStringLiteral("75.00")), ctx).row.ConsignmentNo, kStart);
        r = save(withMode(QStringLiteral("To Pay"), QStringLiteral("75.00")), ctx);
        QCOMPARE(r.kind, SaveResult::Kind::Failed);
        QVERIFY2(r.msg.message.contains(QStringLiteral("used up")), qPrintable(r.msg.message));
        QCOMPARE(lastNo(cn).toLongLong(), kStart);
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo >= ?"), {kStart}).toInt(), 1);
    }

    // A month change between saves (the PC clock given to the save): the range goes on from
    // its last number in the new month's database, which holds none of it yet; a head-office
    // counter still on the old month past midnight is refused before any number is taken.
    void monthChange_data() { testsupport::addEngineColumn(); }
    void monthChange()
    {
        TEST_SERVER(server);
        const DemoCounter cn(server);
        const QDate first(testsupport::today().year(), testsupport::today().month(), 1);
        const QString oldMonth = db::monthDatabaseName(first.addMonths(-1));
        SaveContext old = cn.ctx;
        old.main = db::open(QStringLiteral("old month"), server.dbServer(), oldMonth);
        old.monthDb = oldMonth;
        old.headOffice = true;
        old.pcNow = QDateTime(first.addDays(-1), QTime(23, 59, 59));
        SaveResult r = save(withMode(QStringLiteral("To Pay"), QStringLiteral("75.00")), old);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QCOMPARE(r.row.ConsignmentNo, kStart);
        old.pcNow = QDateTime(first, QTime(0, 0, 1));
        r = save(withMode(QStringLiteral("To Pay"), QStringLiteral("75.00")), old);
        QCOMPARE(r.kind, SaveResult::Kind::Refused);
        QCOMPARE(r.msg.title, QStringLiteral("Month Mismatch"));
        QCOMPARE(lastNo(cn).toLongLong(), kStart);
        // The counter on the new month, at the head office and in a branch.
        SaveContext now = cn.ctx;
        now.headOffice = true;
        now.pcNow = QDateTime(first, QTime(0, 0, 2));
        r = save(withMode(QStringLiteral("To Pay"), QStringLiteral("75.00")), now);
        QCOMPARE(r.kind, SaveResult::Kind::Stored);
        QCOMPARE(r.row.ConsignmentNo, kStart + 1);
        now.headOffice = false;
        r = save(withMode(QStringLiteral("I.O.C."), QStringLiteral("0.00")), now);
        QCOMPARE(r.row.ConsignmentNo, kStart + 2);
        QCOMPARE(lastNo(cn).toLongLong(), kStart + 2);
        const QString inRange = QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?");
        QCOMPARE(db::scalar(old.main, inRange, {kStart, kStart + 2}).toInt(), 1);
        QCOMPARE(db::scalar(now.main, inRange, {kStart, kStart + 2}).toInt(), 2);
    }
};

TAMSELL_TEST(TstAutoNumberSave)
#include "tst_autonumbersave.moc"
