#include "booking/save/bulksheets.h"
#include "booking/save/concessionsave.h"
#include "booking/save/consignentrysave.h"
#include "booking/save/invoicerow.h"
#include "booking/save/manualsave.h"
#include "booking/save/premiumsave.h"
#include "booking/save/scalemfsave.h"
#include "booking/save/scalesave.h"
#include "booking/save/save.h"
#include "booking/save/seasonalsave.h"
#include "booking/screens/frminvbookingauto.h"
#include "common/core/sheetread.h"
#include "data/database.h"
#include "data/procedures/seriesrepair.h"
#include "booking/save/series.h"
#include "support/counter.h"
#include "support/fulldisk.h"
#include "support/lostanswer.h"
#include "support/powercut.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QtTest>

using namespace booking;
using testsupport::paidEntry;
using Drop = testsupport::LostAnswer::Drop;

// A save is told as it was stored, whatever stops it at its commit: a disk that fills
// between the configuration file and the month file (SQLite), or the server's answer to
// the commit lost with its connection (PostgreSQL). A save told "not saved" stored
// nothing and is saved by its next try; one that stored its row is told saved.
namespace {

const qint64 kNumber = 50101000;  // the first of the demo's open "Computer" series of MO

int rowsOf(QSqlDatabase main, const QString &host)
{
    return db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE MachineID = ?"), {host}).toInt();
}

// The series upkeep of the counter's series, or the automatic or seasonal range's last number.
qint64 upkeep(QSqlDatabase config, const QString &source)
{
    if (source == u"counter")
        return db::scalar(config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE InvoiceStartNo = ?"), {kNumber})
            .toLongLong();
    return db::scalar(config, QStringLiteral("SELECT LAST_BOOKING_NO FROM InvoiceNoMaster WHERE BookingType = ?"),
                      {source == u"auto" ? QStringLiteral("AUTO") : QStringLiteral("MANGO")})
        .toLongLong();
}

// The corporate customer's sheet of the fixtures, checked: three rows to book, one refused.
QList<SheetResult> newSheetRows(QSqlDatabase main)
{
    const QString path = qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/tests/fixtures/sheets/new.xls");
    if (!QFile::exists(path)) return {};
    return checkNewSheet(main, common::readSheet(path).rows).rows;
}

// A "Paid" booking of four 5 kg boxes of mangoes to Kochi (the seasonal counter).
seasonal::SeasonalEntry mangoEntry()
{
    seasonal::SeasonalEntry e;
    static_cast<BookingEntry &>(e) = paidEntry(QString());
    e.postalCode = 0;
    e.pinCode.clear();
    e.postId = 0;
    e.mangoType = QStringLiteral("ALPHONSO");
    e.boxWeight = QStringLiteral("5");
    for (int i = 0; i < 4; ++i) {  // every line of both addresses
        e.fromAddr[i] = QStringLiteral("SENDER LINE %1").arg(i + 1);
        e.toAddr[i] = QStringLiteral("RECEIVER LINE %1").arg(i + 1);
    }
    e.fromAddr[4] = QStringLiteral("9847012345");
    e.toAddr[4] = QStringLiteral("9447054321");
    e.pieces = QStringLiteral("4");
    e.weight = QStringLiteral("20.000");
    e.contain[0] = QStringLiteral("MANGOES");
    e.containValue = QStringLiteral("0.00");
    e.amountText = QStringLiteral("500.00");
    e.amount = 500;
    e.minAmount = 437.5;
    return e;
}

// The counter's typed number, the automatic-number counter's (the server takes it) or the
// seasonal counter's (its number committed on its own before the row).
SaveResult saveAs(const QString &source, const BookingEntry &e, const SaveContext &ctx)
{
    if (source == u"auto") return saveBooking(e, ctx, autoSaveChecks(), invoiceBaseColumnTable(), autoInvoiceNumbers());
    if (source == u"seasonal") return seasonal::saveSeasonalBooking(mangoEntry(), ctx);
    return saveBooking(e, ctx);
}

BookingEntry entryFor(const QString &source)
{
    BookingEntry e = paidEntry(source == u"counter" ? QString::number(kNumber) : QString());
    if (source == u"auto") e.amountText = QStringLiteral("75.00");
    return e;
}

// The month's table the source's rows go to.
QString tableOf(const QString &source)
{
    return source == u"seasonal" ? QStringLiteral("tbl_MInvoice") : QStringLiteral("Invoice");
}

// A "Paid" note of the consignment entry screen, typed from its pre-printed number.
ConsignEntry consignNote()
{
    ConsignEntry e;
    e.bookingDate = testsupport::today();
    e.consignNo = QStringLiteral("88000001");
    e.bookingType = QStringLiteral("Normal");
    e.rateType = QStringLiteral("NORMAL");
    e.contValue = QStringLiteral("100");
    e.bookingMode = QStringLiteral("Paid");
    e.weight = QStringLiteral("0.400");
    e.pickupCentre = pickupCentreItem(QStringLiteral("Main Office Counter"), QStringLiteral("MO"));
    e.cityCode = QStringLiteral("COK");
    e.destination = QStringLiteral("KOCHI");
    e.region = QStringLiteral("KERALA");
    e.hubCode = QStringLiteral("COK");
    e.fromAddr[0] = QStringLiteral("SENDER");
    e.toAddr[0] = QStringLiteral("RECEIVER");
    e.pieces = QStringLiteral("1");
    e.amountText = QStringLiteral("75.00");
    return e;
}

// A "Paid" concession parcel to Kochi under the branch's Paid series number typed, filed
// into the automatic manifest of `destination` (none: the counter does not manifest).
ConcessionResult saveConcession(const SaveContext &base, qint64 number, const QString &destination)
{
    ConcessionEntry e = testsupport::concessionPaidEntry(QString::number(number));
    e.mfDestination = destination;
    ConcessionContext ctx;
    static_cast<SaveContext &>(ctx) = base;
    ctx.volumetricSetting = QStringLiteral("FORMULA 5000");
    ctx.gtaStatus = 1;
    ctx.centreCode = QStringLiteral("MO1");
    ctx.manifesting = !destination.isEmpty();
    return saveConcessionBooking(e, ctx);
}

// The save of the named screen, told as the concession's result: the concession counter, or
// the weigh-scale screen that files its booking into the "Auto" packet of `destination`.
ConcessionResult saveOn(const QString &screen, const SaveContext &ctx, qint64 number, const QString &destination)
{
    if (screen == u"concession") return saveConcession(ctx, number, destination);
    BookingEntry e = paidEntry(QString::number(number));
    e.mfDestination = destination;
    e.docWeightLimit = 0.5;
    const MassSaved saved = saveAndFileBooking(e, ctx, weighScaleColumns(), counterSeries(), QStringLiteral("RWK"));
    ConcessionResult r;
    static_cast<SaveResult &>(r) = saved.save;
    r.manifestMessage = saved.packet.message;
    return r;
}

// A save whose customer records go to the configuration file after its booking: the
// premium counter's (an "Orvane" parcel) or the manual-number counter's, on note `n`;
// sender and consignee by mobile number, their first lines telling one save from another.
ConcessionResult saveWithRecords(const QString &screen, qint64 n, const SaveContext &base)
{
    ConcessionEntry e;
    static_cast<BookingEntry &>(e) = paidEntry(QString::number(n));
    e.docWeightLimit = 0.5;
    e.branchCode = QStringLiteral("MO");
    e.mobileNo = QStringLiteral("9847012345");
    e.fromAddr[0] = QStringLiteral("SENDER %1").arg(n);
    e.toAddr[0] = QStringLiteral("RECEIVER %1").arg(n);
    e.toAddr[2] = QStringLiteral("ERNAKULAM");
    e.toAddr[4] = QStringLiteral("9123456789");
    e.ccPriority = e.packing = QStringLiteral("No");
    e.codInvAmount = QStringLiteral("0");
    if (screen == u"premium") {
        PremiumEntry p;
        static_cast<ConcessionEntry &>(p) = e;
        p.partyCode.clear();
        p.bookingType = QStringLiteral("Orvane");
        p.payment = QStringLiteral("Cash");
        p.fromAddr[2] = QStringLiteral("CHITTOOR ROAD");
        p.fromAddr[3] = QStringLiteral("ERNAKULAM");
        p.fromAddr[4] = p.mobileNo;
        p.toAddr[3] = QStringLiteral("KOCHI");
        p.contain[2] = QStringLiteral("FL0001");
        p.pickup = QStringLiteral("RAVI");
        p.amountText = QStringLiteral("250.00");
        PremiumContext ctx;
        static_cast<SaveContext &>(ctx) = base;
        ctx.gtaStatus = 1;
        return savePremiumBooking(p, ctx);
    }
    ManualEntry m;
    static_cast<ConcessionEntry &>(m) = e;
    m.bookingType = QStringLiteral("Normal");
    m.pickupCentre = QStringLiteral("MO");
    m.amountText = QStringLiteral("100.00");
    m.amount = 100;
    ManualContext ctx;
    static_cast<SaveContext &>(ctx) = base;
    ctx.gtaStatus = 1;
    return saveManualBooking(m, ctx);
}

}  // namespace

class TstSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    // The disk fills while a save commits, at the configuration file (the series or the
    // number range) or at the month file (the row). Either way the save is told as stored:
    // nothing stored and "not saved" (the number moved on at most), and the next try
    // stores the booking once under a number of its own.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("file");
        for (const char *source : {"counter", "auto"})
            for (const char *file : {"config", "month"})
                QTest::addRow("%s, %s file full", source, file) << QStringLiteral("sqlite") << QString::fromLatin1(source)
                                                                << QString::fromLatin1(file);
    }
    void fullDisk()
    {
        QFETCH(QString, source);
        QFETCH(QString, file);
        testsupport::FullDisk disk;  // before the connections: they write through it
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        const QString host = cn.ctx.hostName;
        const qint64 before = upkeep(cn.config, source);
        disk.fill((file == u"config" ? db::kConfigDb : db::monthDatabaseName(testsupport::today())) + QStringLiteral(".sqlite-wal"));
        const SaveResult r = saveAs(source, entryFor(source), cn.ctx);
        const int refused = disk.refused();
        disk.clear();
        QVERIFY2(refused > 0, "the save wrote nothing to the full file");
        QCOMPARE(rowsOf(cn.main, host), r.kind == SaveResult::Kind::Stored ? 1 : 0);
        QCOMPARE(r.kind, SaveResult::Kind::Failed);  // a full disk before the row: never stored
        QVERIFY2(r.msg.message.startsWith(QLatin1String("The booking was not saved.")), qPrintable(r.msg.message));
        QVERIFY2(r.msg.message.contains(QLatin1String("full")), qPrintable(r.msg.message));
        QVERIFY(r.msg.enableSave);
        QVERIFY(upkeep(cn.config, source) >= before);  // the upkeep never behind the rows

        // Room again: the next try stores it once, under the typed number or a fresh one.
        const SaveResult again = saveAs(source, entryFor(source), cn.ctx);
        QVERIFY2(again.kind == SaveResult::Kind::Stored, qPrintable(again.msg.message));
        QCOMPARE(rowsOf(cn.main, host), 1);
        if (source == u"counter") QCOMPARE(again.row.ConsignmentNo, kNumber);
        QCOMPARE(upkeep(cn.config, source), again.row.ConsignmentNo);
    }

    // A save that failed after its number's range kept the number (the month file full:
    // the configuration file committed first) writes one line to the program's log naming
    // the number; one whose range went back with it (the configuration file full) writes
    // none, and its number is booked by the next try.
    void unbookedNumberLogged_data() { fullDisk_data(); }
    void unbookedNumberLogged()
    {
        QFETCH(QString, source);
        QFETCH(QString, file);
        testsupport::FullDisk disk;
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        static QStringList logged;
        logged.clear();
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &at, const QString &text) {
            if (at.category && QLatin1String(at.category) == QLatin1String("tamsell.booking.numbers")) logged << text;
            if (previous) previous(type, at, text);
        });
        disk.fill((file == u"config" ? db::kConfigDb : db::monthDatabaseName(testsupport::today())) + QStringLiteral(".sqlite-wal"));
        const SaveResult r = saveAs(source, entryFor(source), cn.ctx);
        disk.clear();
        qInstallMessageHandler(previous);
        QCOMPARE(r.kind, SaveResult::Kind::Failed);
        const qint64 kept = upkeep(cn.config, source);
        const SaveResult again = saveAs(source, entryFor(source), cn.ctx);
        QVERIFY2(again.kind == SaveResult::Kind::Stored, qPrintable(again.msg.message));
        if (file == u"config") {
            QCOMPARE(logged, QStringList());
            return;
        }
        QCOMPARE(logged.size(), 1);
        const QString &line = logged.first();
        QVERIFY2(line.startsWith(QStringLiteral("Consignment number %1 was consumed by a save that failed and is not booked: the %2 range ")
                                     .arg(kept)
                                     .arg(source == u"auto" ? QStringLiteral("AUTO") : QStringLiteral("Computer"))),
                 qPrintable(line));
        QVERIFY2(line.contains(QLatin1String("Machine COUNTER-7, user ")) && line.contains(QLatin1String("full")), qPrintable(line));
        // The automatic numbers went on after it; the typed one is booked when typed again.
        QCOMPARE(again.row.ConsignmentNo, source == u"auto" ? kept + 1 : kNumber);
    }

    // Data files that cannot be written (read-only): the save is refused in plain words that
    // name the data folder, not in the library's English, and stores nothing.
    void readOnlyFiles()
    {
        TEST_SERVER_ON(server, QStringLiteral("sqlite"));
        const testsupport::DemoCounter cn(server);
        for (const QSqlDatabase &c : {cn.main, cn.config}) db::exec(c, QStringLiteral("PRAGMA query_only = 1"));
        const SaveResult r = saveAs(QStringLiteral("counter"), entryFor(QStringLiteral("counter")), cn.ctx);
        for (const QSqlDatabase &c : {cn.main, cn.config}) db::exec(c, QStringLiteral("PRAGMA query_only = 0"));
        QCOMPARE(r.kind, SaveResult::Kind::Failed);
        QCOMPARE(r.msg.message, QStringLiteral("The booking was not saved. Please try again or contact your administrator.\n"
                                               "Nothing can be written to the data folder %1: the folder or its database files"
                                               " are read-only.")
                                    .arg(server.dbServer().folder));
        QCOMPARE(rowsOf(cn.main, cn.ctx.hostName), 0);
    }

    // The power goes right after a save was told stored. The save waited for the disk once,
    // for the month's row, which the restarted machine has; the configuration's upkeep (the
    // series' or the range's last number) was not waited for and is lost. Nothing told
    // stored is lost and no number is given twice: the start repairs the series from the
    // month's rows, the automatic and the seasonal numbers go on past them.
    void powerCut_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("source");
        for (const char *source : {"counter", "auto", "seasonal"})
            QTest::addRow("%s", source) << QStringLiteral("sqlite") << QString::fromLatin1(source);
    }
    void powerCut()
    {
        QFETCH(QString, source);
        TEST_SERVER(server);
        server.loadDemo();
        const QString monthLog = db::monthDatabaseName(testsupport::today()) + QStringLiteral(".sqlite-wal");
        qint64 before = 0, stored = 0;
        {
            testsupport::PowerCut power;  // before the connections: they write through it
            {
                const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
                const SaveContext ctx = testsupport::saveContext(cn.main, cn.config);
                before = upkeep(cn.config, source);
                // Two saves: the first into a fresh log also waits for each log's header.
                const QString configLog = db::kConfigDb + QStringLiteral(".sqlite-wal");
                for (int i = 0; i < 2; ++i) {
                    const int synced = power.syncs(monthLog), configSynced = power.syncs(configLog);
                    BookingEntry e = entryFor(source);
                    if (source == u"counter") e.consignNo = QString::number(kNumber + i);
                    const SaveResult r = saveAs(source, e, ctx);
                    QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
                    stored = r.row.ConsignmentNo;
                    if (i == 0) continue;
                    QCOMPARE(power.syncs(monthLog) - synced, 1);  // one wait for the disk: the row's
                    QCOMPARE(power.syncs(configLog) - configSynced, 0);
                }
                QCOMPARE(upkeep(cn.config, source), stored);  // written, not waited for
                power.cut();
            }
            db::close(QStringLiteral("gcnMain"));
            db::close(QStringLiteral("gcnConfig"));
            power.restart();
        }
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        const QString storedCount = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ConsignmentNo = ?").arg(tableOf(source));
        QCOMPARE(db::scalar(cn.main, storedCount, {stored}).toInt(), 1);
        QCOMPARE(upkeep(cn.config, source), before);  // lost with the power
        const SaveContext ctx = testsupport::saveContext(cn.main, cn.config);
        if (source == u"counter") {
            db::proc::RepairSeriesUpkeep(cn.main);  // the program's start
            QCOMPARE(upkeep(cn.config, source), stored);
            QCOMPARE(NextSeriesConsignNo(cn.main, QStringLiteral("MO"), ctx.hostName), stored + 1);
            BookingEntry e = entryFor(source);
            e.consignNo = QString::number(stored);  // the same number typed again
            const SaveResult again = saveAs(source, e, ctx);
            QCOMPARE(again.kind, SaveResult::Kind::Refused);
            QVERIFY2(again.msg.message.contains(QLatin1String("Already Exists")), qPrintable(again.msg.message));
        } else {
            const SaveResult next = saveAs(source, entryFor(source), ctx);
            QVERIFY2(next.kind == SaveResult::Kind::Stored, qPrintable(next.msg.message));
            QCOMPARE(next.row.ConsignmentNo, stored + 1);
        }
        QCOMPARE(db::scalar(cn.main, storedCount, {stored}).toInt(), 1);
    }

    // The power goes right after concession saves were told stored: without a manifest,
    // with one (the third save fills the destination's packet of three, which is numbered),
    // and with a manifest that fails (its step writes nothing: only the booking's commit
    // wrote the month); and after the weigh-scale screen's saves that file their bookings. Each save waited for the month's disk once, for the booking and its
    // packet row together, and the restarted machine has every booking told stored and its
    // packet row. The steps' savepoints kept their journals in memory.
    void manifestingPowerCut_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("manifestFails");
        const QString sqlite = QStringLiteral("sqlite"), concession = QStringLiteral("concession"), ktm = QStringLiteral("KTM");
        QTest::newRow("no manifest") << sqlite << concession << QString() << false;
        QTest::newRow("manifest, packet closed") << sqlite << concession << ktm << false;
        QTest::newRow("manifest failing") << sqlite << concession << ktm << true;
        QTest::newRow("weigh-scale, packet closed") << sqlite << QStringLiteral("scale-MF") << ktm << false;
    }
    void manifestingPowerCut()
    {
        QFETCH(QString, screen);
        QFETCH(QString, destination);
        QFETCH(bool, manifestFails);
        TEST_SERVER(server);
        server.loadDemo();
        const QString monthLog = db::monthDatabaseName(testsupport::today()) + QStringLiteral(".sqlite-wal");
        const int saves = 3;
        {
            testsupport::PowerCut power;  // before the connections: they write through it
            {
                const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
                if (manifestFails) db::exec(cn.main, QStringLiteral("DROP TABLE TBL_MANIFEST_WEIGHT_DET"));
                const SaveContext ctx = testsupport::saveContext(cn.main, cn.config);
                const QString configLog = db::kConfigDb + QStringLiteral(".sqlite-wal");
                for (int i = 0; i < saves; ++i) {
                    const int synced = power.syncs(monthLog), configSynced = power.syncs(configLog);
                    const ConcessionResult r = saveOn(screen, ctx, kNumber + i, destination);
                    QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
                    QCOMPARE(r.afterCommitFailures.size(), manifestFails ? 1 : 0);
                    if (!destination.isEmpty() && !manifestFails)
                        QCOMPARE(r.manifestMessage.startsWith(QLatin1String("Manifest Completed.")), i == saves - 1);
                    if (i == 0) continue;  // the first also waits for each log's header
                    QCOMPARE(power.syncs(monthLog) - synced, 1);
                    QCOMPARE(power.syncs(configLog) - configSynced, 0);  // a closed packet's number: not waited for
                }
                QCOMPARE(power.journalFiles(), 0);
                power.cut();
            }
            db::close(QStringLiteral("gcnMain"));
            db::close(QStringLiteral("gcnConfig"));
            power.restart();
        }
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        const QVariantList numbers{kNumber, kNumber + saves - 1};
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"), numbers)
                     .toInt(),
                 saves);
        const int filed = destination.isEmpty() || manifestFails ? 0 : saves;
        const QString numbered = QStringLiteral("SELECT COUNT(DISTINCT ManifestNo), MAX(ManifestNo), COUNT(*) FROM Manifest"
                                                " WHERE ConsignmentNo BETWEEN ? AND ? AND ManifestNo > 0");
        const auto first = db::firstRow(cn.main, numbered, numbers);
        QCOMPARE(first->value(2).toInt(), filed);
        if (filed == 0) return;
        // The range's last number may be lost with the power: the next packet's is still new.
        const SaveContext ctx = testsupport::saveContext(cn.main, cn.config);
        for (int i = saves; i < 2 * saves; ++i) {
            const ConcessionResult r = saveOn(screen, ctx, kNumber + i, destination);
            QVERIFY2(r.kind == SaveResult::Kind::Stored && r.afterCommitFailures.isEmpty(), qPrintable(r.msg.message));
        }
        const auto both = db::firstRow(cn.main, numbered, {kNumber, kNumber + 2 * saves - 1});
        QCOMPARE(both->value(0).toInt(), 2);
        QCOMPARE(both->value(1).toLongLong(), first->value(1).toLongLong() + 1);
    }

    // The power goes right after a save that wrote its booking and then the customer's
    // records (two files, each waited for): the booking's wait ran beside the records'
    // commit, and the save returned once both were on the disk. After the restart the
    // booking and the records of that last save are there.
    void powerCutWithRecords_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<qint64>("first");
        QTest::newRow("premium number") << QStringLiteral("sqlite") << QStringLiteral("premium") << qint64(88100001);
        QTest::newRow("manual number") << QStringLiteral("sqlite") << QStringLiteral("manual") << qint64(70200001);
    }
    void powerCutWithRecords()
    {
        QFETCH(QString, screen);
        QFETCH(qint64, first);
        TEST_SERVER(server);
        server.loadDemo();
        const QString monthLog = db::monthDatabaseName(testsupport::today()) + QStringLiteral(".sqlite-wal");
        const QString configLog = db::kConfigDb + QStringLiteral(".sqlite-wal");
        const qint64 last = first + 1;
        {
            testsupport::PowerCut power;  // before the connections: they write through it
            {
                const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
                const SaveContext ctx = testsupport::saveContext(cn.main, cn.config);
                // Two saves: the first into a fresh log also waits for each log's header.
                for (qint64 n = first; n <= last; ++n) {
                    const int synced = power.syncs(monthLog), configSynced = power.syncs(configLog);
                    const ConcessionResult r = saveWithRecords(screen, n, ctx);
                    QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
                    QVERIFY2(r.afterCommitFailures.isEmpty(), qPrintable(r.afterCommitFailures.join(u'\n')));
                    if (n == first) continue;
                    QCOMPARE(power.syncs(monthLog) - synced, 1);  // the booking's, beside the records'
                    QCOMPARE(power.syncs(configLog) - configSynced, 1);
                }
                power.cut();
            }
            db::close(QStringLiteral("gcnMain"));
            db::close(QStringLiteral("gcnConfig"));
            power.restart();
        }
        const testsupport::Connections cn = testsupport::openBoth(server.dbServer());
        const auto count = [](QSqlDatabase db, const QString &sql, const QVariantList &values) {
            return db::scalar(db, sql, values).toInt();
        };
        QCOMPARE(count(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {last}), 1);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = ? AND Customer_Name = ?"),
                       {QStringLiteral("9847012345"), QStringLiteral("SENDER %1").arg(last)}),
                 1);
        QCOMPARE(count(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_TO_CUSTOMER_MASTER WHERE MOBILENO = ? AND Address1 = ?"),
                       {QStringLiteral("9123456789"), QStringLiteral("RECEIVER %1").arg(last)}),
                 1);
    }

    // The disk does not confirm the booking's write (its wait for the disk fails) while
    // the records' commit goes on beside it: the booking stands and is told stored, with
    // the failed wait among the after-commit failures; the records are stored.
    void bookingWaitFails_data() { powerCutWithRecords_data(); }
    void bookingWaitFails()
    {
        QFETCH(QString, screen);
        QFETCH(qint64, first);
        testsupport::FullDisk disk;  // before the connections: they write through it
        TEST_SERVER(server);
        const testsupport::DemoCounter cn(server);
        QCOMPARE(saveWithRecords(screen, first, cn.ctx).kind, SaveResult::Kind::Stored);  // the log's header waited for
        disk.failSyncs(db::monthDatabaseName(testsupport::today()) + QStringLiteral(".sqlite-wal"));
        const ConcessionResult r = saveWithRecords(screen, first + 1, cn.ctx);
        disk.clear();
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
        QCOMPARE(r.afterCommitFailures, QStringList{QStringLiteral("the booking's wait for the disk failed: disk I/O error")});
        QCOMPARE(db::scalar(cn.main, QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE ConsignmentNo = ?"), {first + 1}).toInt(), 1);
        QCOMPARE(db::scalar(cn.config, QStringLiteral("SELECT COUNT(*) FROM TBL_TO_CUSTOMER_MASTER WHERE Address1 = ?"),
                            {QStringLiteral("RECEIVER %1").arg(first + 1)})
                     .toInt(),
                 1);
    }

    // The connection breaks at the store: after the server has done the statement that
    // stores the row (its answer lost), or before it got it. Told as stored either way;
    // when the server cannot be asked afterwards, the save says it may have been saved.
    void lostAnswer_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("message");  // empty: the insert's execution
        QTest::addColumn<bool>("afterAnswer");
        QTest::addColumn<bool>("serverBack");
        QTest::addColumn<int>("kind");
        const int stored = int(SaveResult::Kind::Stored), failed = int(SaveResult::Kind::Failed);
        QTest::newRow("counter, answer lost") << "postgres" << "counter" << QByteArray() << true << true << stored;
        QTest::newRow("counter, lost before the server") << "postgres" << "counter" << QByteArray() << false << true << failed;
        QTest::newRow("auto, commit's answer lost") << "postgres" << "auto" << QByteArray("COMMIT") << true << true << stored;
        QTest::newRow("auto, lost before the commit") << "postgres" << "auto" << QByteArray("COMMIT") << false << true << failed;
        QTest::newRow("counter, answer lost, server away") << "postgres" << "counter" << QByteArray() << true << false << failed;
    }
    void lostAnswer()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, message);
        QFETCH(bool, afterAnswer);
        QFETCH(bool, serverBack);
        QFETCH(int, kind);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::LostAnswer net(server.dbServer());
        const testsupport::Connections cn = testsupport::openBoth(net.setting());
        SaveContext ctx = testsupport::saveContext(cn.main, cn.config);
        ctx.lookUpWaitMs = 1000;
        ctx.beforeStore = [&] {
            net.arm(message, afterAnswer ? Drop::AfterAnswer : Drop::BeforeServer);
            if (!serverBack) net.refuseNew(true);
        };
        const SaveResult r = saveAs(source, entryFor(source), ctx);
        QVERIFY(net.dropped());
        net.refuseNew(false);
        const testsupport::Connections check = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        const bool stored = rowsOf(check.main, ctx.hostName) == 1;
        QCOMPARE(stored, afterAnswer);
        QCOMPARE(int(r.kind), kind);
        if (r.kind == SaveResult::Kind::Stored) {
            QCOMPARE(readInvoice(check.main, r.row.ConsignmentNo).MachineID, ctx.hostName);
            QCOMPARE(upkeep(check.config, source), r.row.ConsignmentNo);
            return;
        }
        if (!serverBack) {  // stored, and nobody could tell: said so, with the number to look up
            QVERIFY2(r.msg.message.startsWith(QLatin1String("The booking may have been saved")), qPrintable(r.msg.message));
            QVERIFY2(r.msg.message.contains(QString::number(kNumber)), qPrintable(r.msg.message));
            return;
        }
        QVERIFY2(r.msg.message.startsWith(QLatin1String("The booking was not saved.")), qPrintable(r.msg.message));
        QVERIFY2(r.msg.message.contains(QLatin1String("was lost: the server stopped, or the network failed")), qPrintable(r.msg.message));
        // The next try, on the connection opened again, stores it.
        ctx.beforeStore = {};
        const SaveResult again = saveAs(source, entryFor(source), ctx);
        QVERIFY2(again.kind == SaveResult::Kind::Stored, qPrintable(again.msg.message));
        QCOMPARE(rowsOf(check.main, ctx.hostName), 1);
    }

    // The automatic-number counter's save cut at its commit while the server stays away:
    // the number the server gave it is not proven the save's (rolled back, it goes to the
    // next save of another counter), so the message does not name it; Retry looks the
    // booking up again once the server answers and tells what is stored: this save's
    // booking (the commit's answer was lost) or none (the number is another's by then).
    void autoNumberLookedUpAgain_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("afterAnswer");
        QTest::newRow("commit's answer lost") << "postgres" << true;
        QTest::newRow("lost before the commit") << "postgres" << false;
    }
    void autoNumberLookedUpAgain()
    {
        QFETCH(bool, afterAnswer);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::LostAnswer net(server.dbServer());
        const testsupport::Connections cn = testsupport::openBoth(net.setting());
        const qint64 next = db::scalar(cn.config, QStringLiteral("SELECT COALESCE(LAST_BOOKING_NO + 1, InvoiceStartNo) FROM InvoiceNoMaster"
                                                                 " WHERE BookingType = 'AUTO'"))
                                .toLongLong();  // the number the save takes
        SaveContext ctx = testsupport::saveContext(cn.main, cn.config);
        ctx.lookUpWaitMs = 1000;
        ctx.beforeStore = [&] {
            net.arm("COMMIT", afterAnswer ? Drop::AfterAnswer : Drop::BeforeServer);
            net.refuseNew(true);
        };
        const SaveResult r = saveAs(QStringLiteral("auto"), entryFor(QStringLiteral("auto")), ctx);
        QVERIFY(net.dropped());
        QVERIFY2(r.msg.message.startsWith(QLatin1String("The booking may have been saved")), qPrintable(r.msg.message));
        QVERIFY2(!r.msg.message.contains(QString::number(next)), qPrintable(r.msg.message));
        QVERIFY2(r.msg.message.contains(QLatin1String("ANIL KUMAR to SREEJA MENON")), qPrintable(r.msg.message));
        net.refuseNew(false);
        // Meanwhile another counter books: it gets the number a rolled-back save gave back.
        const testsupport::Connections other = testsupport::openBoth(server.dbServer(), QStringLiteral("other"));
        const SaveResult theirs = saveAs(QStringLiteral("auto"), entryFor(QStringLiteral("auto")),
                                         testsupport::saveContext(other.main, other.config, QStringLiteral("COUNTER-9")));
        QVERIFY2(theirs.kind == SaveResult::Kind::Stored, qPrintable(theirs.msg.message));
        QCOMPARE(theirs.row.ConsignmentNo == next, !afterAnswer);
        QVERIFY(r.lookAgain);
        const SaveResult again = r.lookAgain();
        QVERIFY(!again.lookAgain);
        if (afterAnswer) {
            QVERIFY2(again.kind == SaveResult::Kind::Stored, qPrintable(again.msg.message));
            QCOMPARE(again.row.ConsignmentNo, next);
            QCOMPARE(readInvoice(other.main, next).MachineID, ctx.hostName);
        } else {
            QVERIFY2(again.msg.message.startsWith(QLatin1String("The booking was not saved.")), qPrintable(again.msg.message));
        }
    }

    // The saves of their own store (the seasonal counter's table, the consignment entry's
    // note) look their row up too when the answer to its store is lost.
    void otherSaves_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("save");
        QTest::newRow("seasonal counter") << "postgres" << "seasonal";
        QTest::newRow("consignment entry") << "postgres" << "consign";
    }
    void otherSaves()
    {
        QFETCH(QString, save);
        TEST_SERVER(server);
        server.loadDemo();
        testsupport::LostAnswer net(server.dbServer());
        const testsupport::Connections cn = testsupport::openBoth(net.setting());
        ConsignContext ctx;
        static_cast<SaveContext &>(ctx) = testsupport::saveContext(cn.main, cn.config);
        ctx.workBranchName = QStringLiteral("Main Office Kochi");
        ctx.version = QStringLiteral("1.0.38");
        ctx.lookUpWaitMs = 1000;
        const bool mango = save == u"seasonal";
        ctx.beforeStore = [&] { net.arm(mango ? QByteArray("COMMIT") : QByteArray(), Drop::AfterAnswer); };
        const SaveResult r = mango ? seasonal::saveSeasonalBooking(mangoEntry(), ctx) : saveConsignFromAmount(consignNote(), ctx);
        QVERIFY2(net.dropped(), qPrintable(r.msg.message));
        const testsupport::Connections check = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        QCOMPARE(db::scalar(check.main, mango ? QStringLiteral("SELECT COUNT(*) FROM tbl_MInvoice WHERE MachineID = ?")
                                                 : QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE MachineID = ?"),
                            {ctx.hostName})
                     .toInt(),
                 1);
        QVERIFY2(r.kind == SaveResult::Kind::Stored, qPrintable(r.msg.message));
    }

    // The spreadsheet bookings (numbers of the configuration's stock, rows and addresses in
    // the month) under the same faults: told saved exactly when the sheet is stored.
    void sheet_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("storedAfterAll");
        QTest::newRow("configuration file full") << "sqlite" << "config" << false;
        QTest::newRow("month file full") << "sqlite" << "month" << false;
        QTest::newRow("commit's answer lost") << "postgres" << "after" << true;
        QTest::newRow("lost before the commit") << "postgres" << "before" << false;
    }
    void sheet()
    {
        QFETCH(QString, fault);
        QFETCH(bool, storedAfterAll);
        testsupport::FullDisk disk;
        TEST_SERVER(server);
        server.loadDemo();
        std::optional<testsupport::LostAnswer> net;
        if (engine == u"postgres") net.emplace(server.dbServer());
        const testsupport::Connections cn = testsupport::openBoth(net ? net->setting() : server.dbServer());
        const QList<SheetResult> rows = newSheetRows(cn.main);
        QVERIFY2(rows.size() == 4, "fixture tests/fixtures/sheets/new.xls missing (TAMSELL_SOURCE_DIR)");
        SheetSaveContext ctx{cn.main, testsupport::today(), QStringLiteral("MO"), QStringLiteral("CLERK"), QStringLiteral("SHEET-F")};
        ctx.lookUpWaitMs = 1000;
        if (net) net->arm("COMMIT", fault == u"after" ? Drop::AfterAnswer : Drop::BeforeServer);
        else disk.fill((fault == u"config" ? db::kConfigDb : db::monthDatabaseName(testsupport::today())) + QStringLiteral(".sqlite-wal"));
        const SheetSaveOutcome o = saveNewSheet(ctx, QStringLiteral("MO001"), QStringLiteral("MALABAR SPICES EXPORTS"), rows);
        QVERIFY(net ? net->dropped() : disk.refused() > 0);
        disk.clear();
        const testsupport::Connections check = testsupport::openBoth(server.dbServer(), QStringLiteral("check"));
        QCOMPARE(rowsOf(check.main, ctx.machine), storedAfterAll ? 3 : 0);
        QCOMPARE(o.saved, storedAfterAll);
        if (o.saved) return;
        QVERIFY(!o.error.isEmpty());
        const SheetSaveOutcome again = saveNewSheet(ctx, QStringLiteral("MO001"), QStringLiteral("MALABAR SPICES EXPORTS"), rows);
        QVERIFY2(again.saved, qPrintable(again.error));
        QCOMPARE(rowsOf(check.main, ctx.machine), 3);
    }
};

TAMSELL_TEST(TstSaveFaults)
#include "tst_savefaults.moc"
