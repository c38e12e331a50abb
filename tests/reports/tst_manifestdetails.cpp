#include "reports/manifests/core/entrytime.h"
#include "reports/manifests/frmentrytime.h"
#include "reports/manifests/frmoutmfreport.h"
#include "reports/manifests/core/hotcdocs.h"
#include "reports/manifests/core/outmfreport.h"
#include "reports/engine/reportgridmodel.h"
#include "common/message.h"
#include "print/printjob.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using namespace reports;

namespace {
struct Row {
    QString destination;
    qint64 manifestNo = 0;
    int packet = 1, slNo = 1;
    QString mode = QStringLiteral("Computer");
    int printed = 1;
    QString entry = QStringLiteral("10:00:00");
    QString user = QStringLiteral("ADMIN");
    QString machine = QStringLiteral("PC1");
    QDate day = kDay;
};

void add(QSqlDatabase db, const Row &r)
{
    static qint64 number = 5000;
    db::exec(db,
             "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo, ManifestNo, ManifestMode, "
             "Weight, ManifestBy, EntryTime, CreateUser, MachineID, PrintStatus) VALUES (?,?,?,'RWK',?,?,?,?,0.5,'ANIL',?,?,?,?)",
             {r.day, r.destination, ++number, r.slNo, r.packet, r.manifestNo, r.mode, r.entry, r.user, r.machine, r.printed});
}

// n detail rows of destination `dest`, weights growing, the last one over 1000 kg.
ReportData detailRows(int n, const QString &dest = QStringLiteral("COK"), int from = 0)
{
    ReportData d;
    for (int i = 0; i < n; ++i)
        d.rows << QVariantList{from + i + 1, dest, "RWK", 80000001LL + from + i, i + 1 == n ? 1234.5 : 0.25 * (i % 8 + 1),
                               i < 3 ? 0 : 7001 + i / 10, i / 10 + 1, i % 5 ? QVariant() : QVariant("FWD")};
    return d;
}

// A weight row of the day for every manifest row of the day (the weight types' listing).
void weighAll(QSqlDatabase db, const QString &type = QStringLiteral("Automatic"))
{
    QSqlQuery rows = db::exec(db, "SELECT ConsignmentNo, OriginCode FROM Manifest WHERE ManifestDate = ?", {kDay});
    QList<std::pair<qint64, QVariant>> all;
    while (rows.next()) all.append({rows.value(0).toLongLong(), rows.value(1)});
    for (const auto &[n, origin] : all)
        db::exec(db, "INSERT INTO TBL_MANIFEST_WEIGHT_DET VALUES (?, ?, ?, ?, '', 'ADMIN', 'PC1', 0)", {kDay, origin, n, type});
}

// The rows of a read whichever way it holds them, each as a list.
QList<QVariantList> rowsOf(const ReportData &d)
{
    QList<QVariantList> out;
    for (int r = 0; r < d.rowCount(); ++r) out << d.row(r);
    return out;
}

OutMFPrint detailsOf(const ReportData &rows, bool laser = false)
{
    return {ReportStyle::forPrinter(laser ? "LASER" : "DOT"), "Zavonex Couriers", "Kochi", QDate(2026, 12, 5), "2026-12-05 18:02:11",
            rows, false, {}};
}
}  // namespace

class TstManifestDetails : public QObject {
    Q_OBJECT
private slots:
    // The details leave "HOTC" packets out and order by destination, manifest number (the
    // open packets first) and serial; a destination narrows; `'`, `%` and `_` in it match
    // themselves only.
    void rows_data() { testsupport::addEngineColumn(); }
    void rows()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mfdet"));
        add(db, {"TVM", 12, 3, 2});
        add(db, {"COK", 12, 1, 1});
        add(db, {"COK", 0, 2, 1, "Manual", 0});
        add(db, {"COK", 13, 3, 1, "HOTC"});
        add(db, {"TVM", 12, 1, 1});
        add(db, {"O'K%_", 14});
        add(db, {"OXKAB", 14});
        QStringList order;  // destination, manifest and packet number of each line
        const ReportData all = readOutMF(db, {kDay, {}});
        for (int r = 0; r < all.rowCount(); ++r)
            order << QStringLiteral("%1/%2/%3").arg(all.value(r, 1).toString(), all.value(r, 5).toString(), all.value(r, 6).toString());
        QCOMPARE(order, (QStringList{"COK/0/2", "COK/12/1", "O'K%_/14/1", "OXKAB/14/1", "TVM/12/1", "TVM/12/3"}));
        QCOMPARE(listValues(db, outMFDestinationsQuery(kDay)), (QStringList{"COK", "O'K%_", "OXKAB", "TVM"}));
        QCOMPARE(readOutMF(db, {kDay, QStringLiteral("O'K%_")}).rowCount(), 1);
        QCOMPARE(readOutMF(db, {kDay, QStringLiteral("%")}).rowCount(), 0);
    }

    // The print: 54 rows a page, the 55th under a fresh heading; the reprint lays out its
    // own pages of 55 rows: pages 2-2 of 120 rows are rows 56-110, pages 2-3 rows 56-120,
    // and rows that end with a page before the end page leave the next page its heading
    // and the dashed line; by destination a run a destination,
    // each from page 1 and serial 1, its city named (none without a city row).
    void pages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("laser");
        QTest::addColumn<int>("pages");
        QTest::newRow("54") << "details_54" << 54 << 0 << 0 << false << 1;
        QTest::newRow("55 laser") << "details_55_laser" << 55 << 0 << 0 << true << 2;
        QTest::newRow("reprint 2-2 of 120") << "details_reprint_2_2" << 120 << 2 << 2 << false << 1;
        QTest::newRow("reprint 2-3 of 120") << "details_reprint_2_3" << 120 << 2 << 3 << false << 2;
        QTest::newRow("reprint 2-3 of 110") << "" << 110 << 2 << 3 << false << 2;
    }
    void pages()
    {
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, laser);
        QFETCH(int, pages);
        const OutMFPrint p = detailsOf(detailRows(rows), laser);
        const print::LineDocument doc = outMFDocument(p, first, last);
        QCOMPARE(doc.pages().size(), pages);
        if (first > 0) {
            // The range's page k holds rows (k - 1) * 55 + 1 to k * 55, numbered so (its own
            // layout: the page number as text, the destination 6 wide).
            QStringList expected;
            for (int k = first; k <= last; ++k) {
                QStringList onPage;
                for (int r = (k - 1) * 55 + 1; r <= qMin(k * 55, rows); ++r) onPage << QString::number(80000000 + r);
                expected << onPage.join(QLatin1Char(','));
            }
            const auto numbers = [](const QStringList &pages) {
                QStringList out;
                static const QRegularExpression number(QStringLiteral("\\b8\\d{7}\\b"));
                for (const QString &page : pages) {
                    QStringList found;
                    for (const auto &m : number.globalMatch(page)) found << m.captured();
                    out << found.join(QLatin1Char(','));
                }
                return out;
            };
            QCOMPARE(numbers(pageTexts(doc)), expected);
            QVERIFY(pageTexts(doc).first().contains(QStringLiteral("Page No: %1\n").arg(first)));
            QVERIFY(pageTexts(doc).first().contains(QLatin1Char('\n') + QString::number((first - 1) * 55 + 1).rightJustified(4)
                                                    + QStringLiteral(" RWK")));
            QVERIFY(pageTexts(doc).last().endsWith(QStringLiteral("--")));
        }
        if (!name.isEmpty()) compareGolden(QStringLiteral("manifest_") + name, doc.toText());
    }

    void byDestination()
    {
        ReportData rows = detailRows(3, QStringLiteral("COK"));
        rows.rows << detailRows(2, QStringLiteral("ZZX"), 3).rows;
        OutMFPrint p = detailsOf(rows);
        p.byDestination = true;
        p.cities = {{QStringLiteral("COK"), QStringLiteral("KOCHI")}};
        const QStringList pages = pageTexts(outMFDocument(p));
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains("Destination :KOCHI\n"));
        QVERIFY(pages[1].contains("Destination :\n"));
        QVERIFY(pages[1].contains("\n   1 RWK"));
        compareGolden(QStringLiteral("manifest_details_by_destination"), outMFDocument(p).toText());
    }

    // The details screen: Enter on the date lists the destinations, Show fills the grid,
    // Reprint counts the print's pages and prints a range on ZVN3.
    void detailsScreen_data() { testsupport::addEngineColumn(); }
    void detailsScreen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        for (int i = 0; i < 60; ++i) add(db, {i < 30 ? "COK" : "TVM", 20 + i / 25, 1, i + 1});
        ui::MessageCapture messages;
        print::JobCapture jobs;
        OutMFReportWindow w;
        w.show();
        w.dtpDate->setDate(kDay);
        QTest::keyClick(w.dtpDate, Qt::Key_Return);
        QCOMPARE(w.cboDest->count(), 2);
        w.cmdScreen_Click();
        QCOMPARE(w.grid()->gridRows(), 1 + 60 + 1);
        w.cmdReprint->click();
        QCOMPARE(w.pageCount(), 2);
        // The reprint's pages are of 55 rows: 55 rows are one page, 56 two, none one.
        QCOMPARE(outMFRangePages(55), 1);
        QCOMPARE(outMFRangePages(56), 2);
        QCOMPARE(outMFRangePages(0), 1);
        w.txtSNo->setText("2");
        w.txtENo->setText("2");
        w.cmdPagePRint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN3"));
        w.dtpDate->setDate(kDay.addDays(1));
        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is no Record in 11-Dec-2026"));
    }

    // By destination: with no Destn chosen the reprint takes the frame's destination, its
    // pages counted over the whole day; a chosen Destn counts that destination's.
    void destinationScreen_data() { testsupport::addEngineColumn(); }
    void destinationScreen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        for (int i = 0; i < 60; ++i) add(db, {i < 56 ? "COK" : "TVM", 20 + i / 25, 1, i + 1});
        ui::MessageCapture messages;
        print::JobCapture jobs;
        OutMFDestWindow w;
        w.show();
        w.dtpDate->setDate(kDay);
        QTest::keyClick(w.dtpDate, Qt::Key_Return);
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        w.cmdReprint->click();
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!w.fraReprint->isHidden());
        QCOMPARE(w.cboDestination->count(), 2);
        QCOMPARE(w.pageCount(), 2);
        w.cboDestination->setCurrentIndex(1);
        w.txtSNo->setText("1");
        w.txtENo->setText("1");
        w.cmdPagePRint_Click();
        QCOMPARE(jobs.jobs.size(), 2);
        QVERIFY(jobs.jobs[1].toText().contains(QStringLiteral("Destination :")));
        QVERIFY(!jobs.jobs[1].toText().contains(QStringLiteral("COK ")));
        w.cboDest->setCurrentIndex(1);
        w.cmdReprint->click();
        QCOMPARE(w.pageCount(), 1);
    }

    // Doc takes closed "Computer" rows, HOTC open and closed "HOTC" rows; the packet view
    // gives each open packet (number 0) of the day its own times, never another day's or
    // another packet's; user and machine narrow the packets listed, not their times.
    void entryTimes_data() { testsupport::addEngineColumn(); }
    void entryTimes()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mfentry"));
        add(db, {"COK", 0, 1, 1, "Computer", 0, "09:00:00"});
        add(db, {"COK", 0, 1, 2, "Computer", 0, "09:30:00", "CLERK", "PC2"});
        add(db, {"COK", 0, 2, 1, "HOTC", 0, "11:00:00"});
        add(db, {"COK", 31, 3, 1, "Computer", 1, "08:00:00"});
        add(db, {"COK", 31, 3, 2, "Computer", 1, "08:10:00"});
        add(db, {"COK", 0, 1, 1, "Computer", 0, "06:00:00", "ADMIN", "PC1", kDay.addDays(1)});
        add(db, {"TVM", 32, 1, 1, "Manual", 1, "12:00:00"});

        EntryTimeFilter f{kDay, {}, {}, {}, false, false};
        QCOMPARE(readEntryTimes(db, f).rowCount(), 2);
        f.hotc = true;
        QCOMPARE(readEntryTimes(db, f).rowCount(), 1);
        f.packetWise = true;
        QCOMPARE(gridLines(rowsOf(readEntryTimes(db, f))), (QStringList{"1|COK|2|0|11:00:00|11:00:00|ANIL|HOTC"}));
        f.hotc = false;
        f.user = QStringLiteral("CLERK");
        QCOMPARE(gridLines(rowsOf(readEntryTimes(db, f))), QStringList{});  // the open packet is not closed: not Doc
        db::exec(db, "UPDATE Manifest SET PrintStatus = 1 WHERE ManifestNo = 0 AND ManifestMode = 'Computer'");
        QCOMPARE(gridLines(rowsOf(readEntryTimes(db, f))), (QStringList{"1|COK|1|0|09:00:00|09:30:00|ANIL|Computer"}));
        f.user.clear();
        f.machine = QStringLiteral("PC1");
        QCOMPARE(gridLines(rowsOf(readEntryTimes(db, f))),
                 (QStringList{"1|COK|1|0|09:00:00|09:30:00|ANIL|Computer", "2|COK|3|31|08:00:00|08:10:00|ANIL|Computer"}));
        f.day = kDay.addDays(1);
        QCOMPARE(gridLines(rowsOf(readEntryTimes(db, f))), (QStringList{"1|COK|1|0|06:00:00|06:00:00|ANIL|Computer"}));
        f.machine = QStringLiteral("PC1'%");
        QCOMPARE(readEntryTimes(db, f).rowCount(), 0);

        const EntryTimeFilter lists{kDay, QStringLiteral("COK"), QStringLiteral("CLERK"), {}, false, false};
        QCOMPARE(listValues(db, entryTimeListQuery(EntryTimeList::Destination, lists)), (QStringList{"COK", "TVM"}));
        QCOMPARE(listValues(db, entryTimeListQuery(EntryTimeList::User, lists)), (QStringList{"ADMIN", "CLERK"}));
        QCOMPARE(listValues(db, entryTimeListQuery(EntryTimeList::Machine, lists)), (QStringList{"PC2"}));
    }

    // A line for each manifest row and weight row of the type: a consignment without a
    // weight row under neither type, one with two rows twice, every mode and open packets
    // alike; a weight row of another day or origin pairs with nothing.
    void weightTypes_data() { testsupport::addEngineColumn(); }
    void weightTypes()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mfweight"));
        add(db, {"COK", 0, 1, 1, "Computer", 0});    // 5xx1: Automatic twice
        add(db, {"COK", 40, 2, 1, "HOTC"});          // 5xx2: Manual
        add(db, {"TVM", 41, 1, 1, "Manual"});        // 5xx3: Automatic
        add(db, {"TVM", 41, 1, 2, "Manual"});        // 5xx4: no weight row
        const qint64 first = db::scalar(db, "SELECT MIN(ConsignmentNo) FROM Manifest").toLongLong();
        const auto weight = [&](qint64 n, const QString &type, const QVariant &day, const QString &origin = QStringLiteral("RWK")) {
            db::exec(db, "INSERT INTO TBL_MANIFEST_WEIGHT_DET VALUES (?, ?, ?, ?, '', 'ADMIN', 'PC1', 0)", {day, origin, n, type});
        };
        weight(first, "Automatic", kDay);
        weight(first, "Automatic", QDateTime(kDay, QTime(9, 30)));
        weight(first + 1, "Manual", kDay);
        weight(first + 2, "Automatic", kDay);
        weight(first + 3, "Automatic", kDay.addDays(1));
        weight(first + 3, "Automatic", kDay, QStringLiteral("MAA"));
        const auto lines = [&](const WeightTypeFilter &f) {
            QStringList out;
            for (const QVariantList &r : rowsOf(run(db, weightTypeDefinition(), weightTypeQuery(f, db::dialect(db)))))
                out << QStringLiteral("%1/%2/%3").arg(r[1].toLongLong() - first).arg(r[7].toString(), r[8].toString());
            return out;
        };
        QCOMPARE(lines({kDay, {}, false}), (QStringList{"0/Computer/Automatic", "0/Computer/Automatic", "2/Manual/Automatic"}));
        QCOMPARE(lines({kDay, {}, true}), (QStringList{"1/HOTC/Manual"}));
        QCOMPARE(lines({kDay, QStringLiteral("TVM"), false}), (QStringList{"2/Manual/Automatic"}));
    }

    // The HOTC documents: every mode overall, "HOTC" only otherwise; the weight box's
    // leading number, when not 0, is the least weight ("-1" keeps every row, "" and "abc"
    // set none); OTHERS takes the destinations without a city row or without a region;
    // the total weight is the lines' sum.
    void hotcDocs_data()
    {
        testsupport::addEngineColumn();
    }
    void hotcDocs()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mfhotc"));
        db::exec(db, "INSERT INTO CityMaster (CityCode, CityName, HubCode, Region) VALUES ('COK', 'KOCHI', 'COK', 'KERALA'), "
                     "('MAA', 'CHENNAI', 'MAA', NULL)");
        add(db, {"COK", 51, 1, 1, "HOTC"});
        add(db, {"COK", 0, 2, 1, "Computer"});
        add(db, {"MAA", 52, 1, 1, "HOTC"});
        add(db, {"ZZX", 53, 1, 1, "HOTC"});
        db::exec(db, "UPDATE Manifest SET Weight = 3.0 WHERE Destination = 'MAA'");
        db::exec(db, "UPDATE Manifest SET Weight = 2.5 WHERE Destination = 'ZZX'");
        const auto count = [&](bool hotcOnly, const QString &region, const QString &weight) {
            return readHotcDocs(db, {kDay, hotcOnly, {}, region, weight}).rowCount();
        };
        for (const auto &[weight, rows] : {std::pair{"", 4}, {"abc", 4}, {"0", 4}, {"-1", 4}, {"2.5", 2}, {" 2.6kg", 1}})
            QVERIFY2(count(false, {}, QString::fromLatin1(weight)) == rows, weight);
        QCOMPARE(count(true, {}, {}), 3);
        QCOMPARE(count(false, kOtherRegion, {}), 2);
        QCOMPARE(count(false, QStringLiteral("KERALA"), {}), 2);
        QCOMPARE(count(false, QStringLiteral("K%"), {}), 0);
        QCOMPARE(listValues(db, hotcRegionsQuery(kDay, {})), (QStringList{"KERALA", kOtherRegion}));
        QCOMPARE(listValues(db, hotcRegionsQuery(kDay, QStringLiteral("COK"))), (QStringList{"KERALA"}));
        QCOMPARE(listValues(db, hotcDestinationsQuery(kDay, true)), (QStringList{"COK", "MAA", "ZZX"}));
        const ReportData all = readHotcDocs(db, {kDay, false, {}, {}, {}});
        QCOMPARE(weightText(all.total(4)), QStringLiteral("6.500"));
    }

    // The regional office's consignments: the same filters over its own table, weight and
    // amount totalled; its print closes with both totals.
    void roOutgoing_data() { testsupport::addEngineColumn(); }
    void roOutgoing()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mfro"));
        db::exec(db, "INSERT INTO CityMaster (CityCode, CityName, HubCode, Region) VALUES ('COK', 'KOCHI', 'COK', 'KERALA')");
        for (const auto &[n, dest, weight, amount] : {std::tuple{2L, "COK", 2.75, 180.0}, {1L, "COK", 0.5, 60.0}, {3L, "ZZX", 1000.25, 1320.5}})
            db::exec(db, "INSERT INTO tbl_RO_Outgoing_Details (MFDate, Origin, ConsignNo, Destination, Weight, Amount) VALUES (?, 'RWK', ?, ?, ?, ?)",
                     {kDay, qlonglong(n), dest, weight, amount});
        const ReportData all = run(db, roOutgoingDefinition(), roOutgoingQuery({kDay, false, {}, {}, {}}, db::dialect(db)));
        QCOMPARE(all.rowCount(), 3);
        QCOMPARE(all.value(0, 2).toLongLong(), 1);
        QCOMPARE(moneyText(all.total(5)), QStringLiteral("1560.50"));
        QCOMPARE(run(db, roOutgoingDefinition(), roOutgoingQuery({kDay, false, {}, kOtherRegion, "1"}, db::dialect(db))).rowCount(), 1);
        QCOMPARE(listValues(db, roRegionsQuery(kDay, {})), (QStringList{"KERALA", kOtherRegion}));
        compareGolden(QStringLiteral("manifest_ro_outgoing"),
                      roOutgoingDocument(ReportStyle::forPrinter("LASER"), "Zavonex Couriers", "Kochi", kDay, "2026-12-10 18:02:11", all).toText());
    }

    // The manifest day reports hold their rows by column as read: every cell as a list a
    // row holds it (its type and null included), the same totals, grid texts and prints.
    void heldByColumn_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("report");
        for (const char *engine : {"sqlite", "postgres"})
            for (const char *report : {"details", "HOTC overall", "HOTC only", "RO outgoing", "entry times", "entry times by packet", "weight types"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(engine), QLatin1String(report))))
                    << QString::fromLatin1(engine) << QString::fromLatin1(report);
    }
    void heldByColumn()
    {
        QFETCH(QString, report);
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mfheld"));
        db::exec(db, "INSERT INTO CityMaster (CityCode, CityName, HubCode, Region) VALUES ('COK', 'KOCHI', 'COK', 'KERALA')");
        add(db, {"COK", 12, 1, 1, "HOTC", 1, "00:00:00"});
        add(db, {"cok", 12, 1, 2, "HOTC", 1, "23:59:59"});
        add(db, {"COK", 0, 2, 1, "Computer", 0});
        add(db, {"MAA", 13, 1, 1, "Computer", 1, "09:00:00", "CLERK", "PC2"});
        add(db, {"MAA", 13, 1, 2, "Manual"});
        add(db, {"ZZX", 0, 3, 1, "HOTC", 0, "11:00:00"});
        db::exec(db, "UPDATE Manifest SET Weight = 1234.5, Remarks = 'FWD' WHERE Destination = 'MAA' AND SlNo = 1");
        db::exec(db, "UPDATE Manifest SET Weight = 0.001, EntryTime = NULL, ManifestBy = NULL, OriginCode = NULL WHERE Destination = 'ZZX'");
        db::exec(db, "UPDATE Manifest SET Remarks = '' WHERE Destination = 'cok'");
        weighAll(db);
        for (const auto &[n, dest, weight, amount] : {std::tuple{2L, "COK", QVariant(2.75), QVariant(180.0)}, {1L, "COK", QVariant(), QVariant(60.05)},
                                                     {3L, "ZZX", QVariant(1000.25), QVariant()}})
            db::exec(db, "INSERT INTO tbl_RO_Outgoing_Details (MFDate, Origin, ConsignNo, Destination, Weight, Amount) VALUES (?, 'RWK', ?, ?, ?, ?)",
                     {kDay, qlonglong(n), dest, weight, amount});
        ReportDefinition def;
        ReportQuery q;
        if (report == "details") def = outMFDefinition(), q = outMFQuery({kDay, {}}, db::dialect(db));
        else if (report == "HOTC overall") def = hotcDocsDefinition(), q = hotcDocsQuery({kDay, false, {}, {}, {}}, db::dialect(db));
        else if (report == "HOTC only") def = hotcDocsDefinition(), q = hotcDocsQuery({kDay, true, {}, {}, {}}, db::dialect(db));
        else if (report == "RO outgoing") def = roOutgoingDefinition(), q = roOutgoingQuery({kDay, false, {}, {}, {}}, db::dialect(db));
        else if (report == "weight types") def = weightTypeDefinition(), q = weightTypeQuery({kDay, {}, false}, db::dialect(db));
        else def = entryTimeDefinition(report.endsWith("packet")), q = report.endsWith("packet") ? packetTimesQuery({kDay, {}, {}, {}, false, true})
                                                                                                 : consignmentTimesQuery({kDay, {}, {}, {}, false, false}, db::dialect(db));
        QVERIFY(def.byColumn);
        const ReportData table = run(db, def, q);
        ReportDefinition lists = def;
        lists.byColumn = false;
        const ReportData rows = run(db, lists, q);
        QVERIFY(table.rows.isEmpty());
        QVERIFY(rows.rowCount() > 0);
        QCOMPARE(table.rowCount(), rows.rowCount());
        QCOMPARE(table.totals, rows.totals);
        for (int r = 0; r < rows.rowCount(); ++r)
            for (int c = 0; c < def.columns.size(); ++c) {
                const QVariant held = table.value(r, c), want = rows.rows[r].value(c);
                QVERIFY2(held.metaType() == want.metaType() && held.isNull() == want.isNull() && held == want,
                         qPrintable(QStringLiteral("row %1 column %2: %3 against %4").arg(r).arg(c).arg(held.toString(), want.toString())));
            }
        QCOMPARE(gridText(def, table), gridText(lists, rows));
        const ReportStyle style = ReportStyle::forPrinter("DOT");
        if (def.name == outMFDefinition().name) {
            OutMFPrint byColumn = detailsOf(table), byRow = detailsOf(rows);
            byColumn.byDestination = byRow.byDestination = true;
            QCOMPARE(outMFDocument(byColumn).toText(), outMFDocument(byRow).toText());
            QCOMPARE(outMFDocument(byColumn, 1, 1).toText(), outMFDocument(byRow, 1, 1).toText());
        } else if (def.name == hotcDocsDefinition().name) {
            QCOMPARE(hotcDocsDocument(style, "Zavonex Couriers", "Kochi", kDay, "2026-12-10 18:02:11", table).toText(),
                     hotcDocsDocument(style, "Zavonex Couriers", "Kochi", kDay, "2026-12-10 18:02:11", rows).toText());
        } else if (def.name == roOutgoingDefinition().name) {
            QCOMPARE(roOutgoingDocument(style, "Zavonex Couriers", "Kochi", kDay, "2026-12-10 18:02:11", table).toText(),
                     roOutgoingDocument(style, "Zavonex Couriers", "Kochi", kDay, "2026-12-10 18:02:11", rows).toText());
        }
    }

    // The destination sorts as its caseless column sorts (on PostgreSQL by its lower-cased
    // text): each listing gives the rows the statement ordering by the column itself gave,
    // over destinations differing only in case, "_" between the capitals and the small
    // letters, one of another script, and rows of the days either side.
    void caselessOrder_data() { testsupport::addEngineColumn(); }
    void caselessOrder()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mforder"));
        int serial = 0;
        for (const char *dest : {"cok", "MAA", "COK", "_X", "ZZX", "Cok", "\u00c9VR", "\u00e9vr", "maa", "b"}) {
            ++serial;
            const QString d = QString::fromUtf8(dest);
            // No two rows of a listing tie on all its keys (the old order of such rows was the plan's).
            for (const int m : {0, 1}) {
                const QString mode = m ? QStringLiteral("HOTC") : QStringLiteral("Computer");
                add(db, {d, serial % 3 ? 12 : 0, serial % 4 + 1, serial + 50 * m, mode});
                add(db, {d, 12, 1, 40 - serial + 50 * m, mode});
            }
            db::exec(db, "INSERT INTO tbl_RO_Outgoing_Details (MFDate, Origin, ConsignNo, Destination, Weight, Amount) VALUES (?, 'RWK', ?, ?, 1, 1)",
                     {kDay, 700 - serial, d});
        }
        add(db, {"AAA", 1, 1, 1, "Computer", 1, "10:00:00", "ADMIN", "PC1", kDay.addDays(-1)});
        add(db, {"aab", 1, 1, 1, "Computer", 1, "10:00:00", "ADMIN", "PC1", kDay.addDays(1)});
        db::exec(db, "INSERT INTO tbl_RO_Outgoing_Details (MFDate, Origin, ConsignNo, Destination) VALUES (?, 'RWK', 1, 'AAA')", {kDay.addDays(1)});
        weighAll(db);
        const db::Dialect dialect = db::dialect(db);
        const EntryTimeFilter entries{kDay, {}, {}, {}, false, false};
        const std::tuple<ReportDefinition, ReportQuery, QString> reads[] = {
            {outMFDefinition(), outMFQuery({kDay, {}}, dialect), QStringLiteral("ORDER BY Destination, ManifestNo, SlNo")},
            {hotcDocsDefinition(), hotcDocsQuery({kDay, false, {}, {}, {}}, dialect), QStringLiteral("ORDER BY Destination, ManifestNo, SlNo")},
            {roOutgoingDefinition(), roOutgoingQuery({kDay, false, {}, {}, {}}, dialect), QStringLiteral("ORDER BY Destination, ConsignNo")},
            {entryTimeDefinition(false), consignmentTimesQuery(entries, dialect), QStringLiteral("ORDER BY ManifestMode, Destination, PacketNo, SlNo")},
            {weightTypeDefinition(), weightTypeQuery({kDay, {}, false}, dialect), QStringLiteral("ORDER BY m.ManifestMode, m.Destination, m.PacketNo, m.SlNo")}};
        for (const auto &[def, q, oldTail] : reads) {
            ReportQuery old = q;
            old.tail = oldTail;
            const QStringList rows = gridText(def, run(db, def, q)), oldRows = gridText(def, run(db, def, old));
            QVERIFY2(rows.size() > 10, qPrintable(def.name));
            QCOMPARE(rows, oldRows);
        }
    }

    // The HOTC documents' print: 54 lines a page, then the total weight and the print-out line.
    void hotcDocsPages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("54") << 54 << 1;
        QTest::newRow("55") << 55 << 2;
    }
    void hotcDocsPages()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        ReportData d;
        for (const QVariantList &r : detailRows(rows).rows) {
            d.rows << QVariantList{r[0], r[2], r[3], r[1], r[4], r[5], r[6]};
            d.totals = QList<qint64>(7, 0);
        }
        for (const QVariantList &r : d.rows) d.totals[4] += qRound64(r[4].toDouble() * 1000);
        const print::LineDocument doc = hotcDocsDocument(ReportStyle::forPrinter("DOT"), "Zavonex Couriers", "Kochi", QDate(2026, 12, 5),
                                                         "2026-12-05 18:02:11", d);
        QCOMPARE(doc.pages().size(), pages);
        compareGolden(QStringLiteral("manifest_hotc_docs_%1").arg(rows), doc.toText());
    }
};

TAMSELL_TEST(TstManifestDetails)
#include "tst_manifestdetails.moc"
