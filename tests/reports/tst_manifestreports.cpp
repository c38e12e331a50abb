#include "reports/manifests/core/branchmanifest.h"
#include "reports/manifests/core/cutsheet.h"
#include "reports/manifests/core/entrytime.h"
#include "reports/manifests/frmcutsheet.h"
#include "reports/engine/reportgridmodel.h"
#include "common/message.h"
#include "data/schema.h"
#include "print/printjob.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support_screens.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace reports;

namespace {
// A manifest row of kDay (or `day`).
struct Row {
    QString destination;
    qint64 manifestNo = 0;
    QString mode = QStringLiteral("Computer");
    QString machine = QStringLiteral("PC1");
    QString user = QStringLiteral("ADMIN");
    QString remarks;
    QDate day = kDay;
};

void add(QSqlDatabase db, const Row &r)
{
    static qint64 number = 9000;
    db::exec(db,
             "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, SlNo, PacketNo, ManifestNo, ManifestMode, Weight, "
             "Remarks, CreateUser, MachineID, EntryTime) VALUES (?,?,?,1,1,?,?,1.5,?,?,?,'10:00:00')",
             {r.day, r.destination, ++number, r.manifestNo, r.mode, r.remarks.isEmpty() ? QVariant() : QVariant(r.remarks), r.user,
              r.machine});
}

void city(QSqlDatabase db, const QString &code, const QString &hub)
{
    db::exec(db, "INSERT INTO CityMaster (CityCode, CityName, HubCode) VALUES (?, ?, ?)", {code, code + "NAME", hub});
}

// Hub COK: COK (3 open rows and 2 numbered "Computer" packets, a "Manual" packet with a
// "HOTC FWD" remark, a "hotc" packet, a "HOTC" packet), ALV (only HOTC), TCR (only
// documents, by PC2 and CLERK). TVM is of hub TVM; XYZ has no city row.
void seed(QSqlDatabase db)
{
    city(db, "COK", "COK");
    city(db, "ALV", "COK");
    city(db, "TCR", "COK");
    city(db, "TVM", "TVM");
    for (int i = 0; i < 3; ++i) add(db, {"COK", 0});
    add(db, {"COK", 101});
    add(db, {"COK", 101});
    add(db, {"COK", 102});
    add(db, {"COK", 103, "Manual", "PC1", "ADMIN", "HOTC FWD"});
    add(db, {"COK", 104, "hotc"});
    add(db, {"COK", 105, "HOTC"});
    add(db, {"ALV", 201, "HOTC"});
    add(db, {"ALV", 0, "HOTC"});
    add(db, {"TCR", 301, "Auto", "PC2", "CLERK"});
    add(db, {"TVM", 401});
    add(db, {"XYZ", 0, "Manual"});
    add(db, {"COK", 0, "Computer", "PC1", "ADMIN", {}, kDay.addDays(1)});
}

QStringList gridText(const ReportData &data) { return gridLines(data.rows); }

PacketCounts countsOf(int n)
{
    PacketCounts c;
    for (int i = 0; i < n; ++i) {
        PacketLine l{QStringLiteral("D%1").arg(i + 1, 3, 10, QLatin1Char('0')), {}, {}};
        if (i % 3 != 1) l.documents = i + 1;
        if (i % 3 != 0) l.hotc = 1;
        c.documents += l.documents.value_or(0);
        c.hotc += l.hotc.value_or(0);
        c.lines << l;
    }
    return c;
}

ManifestSummary summaryOf(int n)
{
    ManifestSummary s;
    for (int i = 0; i < n; ++i) {
        s.lines << SummaryLine{QStringLiteral("D%1").arg(i + 1, 3, 10, QLatin1Char('0')), 2, 10 + i};
        s.packets += 2;
        s.documents += 10 + i;
    }
    return s;
}
}  // namespace

class TstManifestReports : public QObject {
    Q_OBJECT
private slots:
    // A packet is a manifest number: the open rows of a destination and mode are one
    // packet; only the mode spelled exactly "HOTC" is a HOTC packet (a "HOTC FWD" remark
    // or a "hotc" mode is documents); a kind a destination lacks stays blank; the hub
    // takes its cities only, the packets report every destination; the summary counts
    // distinct numbers over all modes, of everyone, one machine or one user.
    // The packets counted from the day's distinct packets give the rows COUNT(DISTINCT
    // ManifestNo) by destination and mode gave: destinations differing only in case (one
    // packet number under both spellings), open packets, modes differing in case, a hub's
    // cities and the days either side. A destination spelt two ways is shown as either
    // spelling, the engine's pick before as now; the counts are compared by its capitals.
    void packetsAsBefore_data() { testsupport::addEngineColumn(); }
    void packetsAsBefore()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mfpackets"));
        seed(db);
        add(db, {"cok", 101});
        add(db, {"cok", 106});
        add(db, {"cok", 0});
        add(db, {"Alv", 0, "HOTC"});
        add(db, {"alv", 202, "hotc"});
        add(db, {"TCR", 301, "Auto", "PC2", "CLERK"});
        add(db, {"tcr", 0, "Auto"});
        add(db, {"ALV", 203, "HOTC", "PC1", "ADMIN", {}, kDay.addDays(-1)});
        const auto lines = [&](const ReportQuery &q) {
            QStringList out;
            QSqlQuery r = exec(db, q);
            while (r.next()) out << QStringLiteral("%1|%2|%3").arg(r.value(0).toString().toUpper(), r.value(1).toString(), r.value(2).toString());
            return out;
        };
        for (const QString &hub : {QString(), QStringLiteral("COK"), QStringLiteral("TVM")}) {
            const ReportQuery q = packetModesQuery(kDay, hub);
            ReportQuery old = q;
            old.select = QStringLiteral("SELECT Destination, ManifestMode, COUNT(DISTINCT ManifestNo) AS packets FROM Manifest");
            old.tail = QStringLiteral("GROUP BY Destination, ManifestMode ORDER BY Destination, ManifestMode");
            const QStringList before = lines(old);
            QVERIFY(!before.isEmpty());
            QCOMPARE(lines(q), before);
        }
        const PacketCounts hub = readPacketCounts(db, kDay, QStringLiteral("COK"));
        QCOMPARE(hub.lines.size(), 3);
        QCOMPARE(hub.documents, 9);  // ALV 1 ("hotc"), COK 6, TCR 2
        QCOMPARE(hub.hotc, 3);       // ALV 2, COK 1
    }

    void counting_data() { testsupport::addEngineColumn(); }
    void counting()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mfcount"));
        seed(db);

        QCOMPARE(listValues(db, manifestHubsQuery(kDay)), (QStringList{"COK", "TVM"}));
        const PacketCounts hub = readPacketCounts(db, kDay, QStringLiteral("cok"));
        QCOMPARE(gridText(cutSheetGrid(hub)),
                 (QStringList{"1|ALV||2", "2|COK|5|1", "3|TCR|1", "", "|Total No. Of Packets :|6|3"}));
        const PacketCounts all = readPacketCounts(db, kDay, {});
        QCOMPARE(all.lines.size(), 5);
        QCOMPARE(all.lines.last().destination, QStringLiteral("XYZ"));
        QCOMPARE(all.documents, 8);
        QVERIFY(readPacketCounts(db, kDay.addDays(5), {}).lines.isEmpty());

        QCOMPARE(gridText(summaryGrid(readManifestSummary(db, kDay, SummaryScope::Overall, {}))),
                 (QStringList{"1|ALV|2|2", "2|COK|6|9", "3|TCR|1|1", "4|TVM|1|1", "5|XYZ|1|1", "",
                              "|Total No. Of Packets :|11", "", "|Total No. Of Documents :||14", ""}));
        QCOMPARE(listValues(db, summaryOptionsQuery(kDay, SummaryScope::Machine)), (QStringList{"PC1", "PC2"}));
        QCOMPARE(listValues(db, summaryOptionsQuery(kDay, SummaryScope::User)), (QStringList{"ADMIN", "CLERK"}));
        const ManifestSummary pc2 = readManifestSummary(db, kDay, SummaryScope::Machine, QStringLiteral("PC2"));
        QCOMPARE(pc2.lines.size(), 1);
        QCOMPARE(pc2.documents, 1);
        QCOMPARE(readManifestSummary(db, kDay, SummaryScope::User, QStringLiteral("ADMIN")).documents, 13);
        QVERIFY(readManifestSummary(db, kDay, SummaryScope::User, QStringLiteral("O'Brien%_")).lines.isEmpty());
    }

    // A user's reports of a day on SQLite, which keeps no index of the day's users, under
    // the planner statistics of a month of a million manifest rows: each is read from the
    // day's entries of an index led by the day, never by a walk of the month's rows.
    void userPlans()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        if (!server.available()) QSKIP(qPrintable(server.reason()));
        QSqlDatabase db = openMonth(server, QStringLiteral("mfplans"));
        seed(db);
        const QList<std::pair<const char *, const char *>> stats{
            {"ix_Manifest_ConsCover", "1000011 1 1 1 1"},   {"ix_Manifest_OpenPacket", "100006 20002 407 405 222 40"},
            {"ix_Manifest_PacketKey", "1000011 32259 528 256 40"}, {"ix_Manifest_Machine", "1000011 32259 25001 11495"},
            {"ix_Manifest_Packet", "1000011 32259 528 468 224 40"}, {"ix_Manifest_No", "1000011 45 45"},
            {"ix_Manifest_Consign", "1000011 32259 1 1"}};
        setPlannerStatistics(db, QStringLiteral("Manifest"), stats);
        const auto plan = [&](const ReportQuery &q) { return queryPlan(db, q); };
        const EntryTimeFilter user{kDay, {}, QStringLiteral("ADMIN"), {}, false, true};
        const std::pair<const char *, ReportQuery> queries[] = {
            {"summary of a user", summaryQuery(kDay, SummaryScope::User, QStringLiteral("ADMIN"))},
            {"the day's users", summaryOptionsQuery(kDay, SummaryScope::User)},
            {"the entry times' users", entryTimeListQuery(EntryTimeList::User, user)},
            {"a user's packets", entryTimeListQuery(EntryTimeList::Packet, user)},
            {"a user's packet times", packetTimesQuery(user)},
            {"a user's consignment times", consignmentTimesQuery(user, db::dialect(db))}};
        for (const auto &[name, q] : queries) {
            const QString steps = plan(q);
            QVERIFY2(!steps.contains(QLatin1String("SCAN ")),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), steps)));
            QVERIFY2(steps.contains(QLatin1String("INDEX ix_Manifest_")) && steps.contains(QLatin1String("(ManifestDate=?")),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), steps)));
        }
    }

    // The branch manifest report's views: per day and branch, per destination (the open
    // packets one manifest), per packet and maker; the branch narrows.
    void branchViews_data() { testsupport::addEngineColumn(); }
    void branchViews()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mfbranch"));
        seed(db);
        db::exec(db, "UPDATE Manifest SET BranchCode = CASE WHEN Destination = 'TVM' THEN 'EKM' ELSE 'MO' END");
        const auto lines = [&](BranchManifestView view, const QString &branch) {
            return gridLines(run(db, branchManifestDefinition(view), branchManifestQuery(view, kDay, branch)).rows);
        };
        const QString day = kDay.toString(Qt::ISODate);
        QCOMPARE(lines(BranchManifestView::Cumulative, {}), (QStringList{day + "|EKM|1|1|1", day + "|MO|4|8|13"}));
        QCOMPARE(lines(BranchManifestView::Destination, QStringLiteral("MO")),
                 (QStringList{day + "|MO|ALV|2|2", day + "|MO|COK|6|9", day + "|MO|TCR|1|1", day + "|MO|XYZ|1|1"}));
        const QStringList packets = lines(BranchManifestView::ManifestNo, QStringLiteral("MO"));
        QCOMPARE(packets.size(), 10);
        QCOMPARE(packets[2], day + "|MO|COK|0|1|3||ADMIN|PC1");  // the open packet, under number 0
        QCOMPARE(listValues(db, branchManifestBranchesQuery(kDay, QStringLiteral("EKM"))), QStringList{"EKM"});
    }

    // The full demo's manifest day loads on the engine: every mode, open and numbered
    // packets, a destination without a city row, the regional office's rows, both weight types.
    void demoDay_data() { testsupport::addEngineColumn(); }
    void demoDay()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("mfdemo"));
        QFile f(qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/seed/month_full/064_manifest_reports.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        db::schema::runScript(server.dbServer(), kMonth, QString::fromUtf8(f.readAll()).replace("@DAY0@", kDay.toString(Qt::ISODate)));
        const PacketCounts all = readPacketCounts(db, kDay, {});
        QCOMPARE(all.lines.size(), 9);
        QVERIFY(all.hotc > 0 && all.documents > 0);
        QCOMPARE(db::scalar(db, "SELECT COUNT(*) FROM tbl_RO_Outgoing_Details").toInt(), 4);
        for (const bool manual : {false, true})  // both weight types
            QCOMPARE(run(db, weightTypeDefinition(), weightTypeQuery({kDay, {}, manual}, db::dialect(db))).rowCount(), 3);
    }

    // The printed pages: the cut sheet and the packets report 50 destinations a page, the
    // summary 52; a full last page keeps its page-end rule and the closing block follows
    // on it; one more row starts page 2 under the heading.
    void pages_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("laser");
        QTest::addColumn<int>("pages");
        QTest::newRow("cut sheet 50") << "cutsheet" << 50 << false << 1;
        QTest::newRow("cut sheet 51 laser") << "cutsheet" << 51 << true << 2;
        QTest::newRow("packets 50 laser") << "packets" << 50 << true << 1;
        QTest::newRow("packets 51") << "packets" << 51 << false << 2;
        QTest::newRow("summary 52") << "summary" << 52 << false << 1;
        QTest::newRow("summary 53 laser") << "summary" << 53 << true << 2;
    }
    void pages()
    {
        QFETCH(QString, report);
        QFETCH(int, rows);
        QFETCH(bool, laser);
        QFETCH(int, pages);
        const ReportStyle style = ReportStyle::forPrinter(laser ? "LASER" : "DOT");
        const QDate day(2026, 12, 5);
        print::LineDocument doc;
        if (report == QLatin1String("summary")) {
            doc = summaryDocument({style, "Zavonex Couriers", "Kochi", day, rows % 2 ? SummaryScope::Machine : SummaryScope::Overall,
                                   "PC1", "2026-12-05 18:02:11", summaryOf(rows)});
        } else {
            doc = cutSheetDocument({style, "Zavonex Couriers", "Kochi", "rwk", day, "COK",
                                    report == QLatin1String("packets") ? CutSheetKind::AllDestinations : CutSheetKind::Hub,
                                    "2026-12-05 18:02:11", countsOf(rows)});
        }
        QCOMPARE(doc.pages().size(), pages);
        compareGolden(QStringLiteral("manifest_%1_%2%3").arg(report).arg(rows).arg(laser ? "_laser" : ""), doc.toText());
    }

    // The cut sheet screen: Enter on the date lists the day's hubs (the first chosen),
    // View shows the grid, Enter on the grid goes to Print, Print on ZVN2; a day without
    // manifests is told on Enter (the hub list emptied: View refuses the blank hub) and on
    // View (the grid hidden).
    void cutSheetScreen_data() { testsupport::addEngineColumn(); }
    void cutSheetScreen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("gcnMain"));
        seed(db);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        CutSheetWindow w;
        w.show();
        w.dtpDate->setDate(kDay);
        QTest::keyClick(w.dtpDate, Qt::Key_Return);
        QCOMPARE(w.cboHub->count(), 2);
        QCOMPARE(w.cboHub->currentText(), QStringLiteral("COK"));
        w.cmdView_Click();
        QCOMPARE(w.grid()->gridRows(), 6);
        QApplication::setActiveWindow(&w);
        QTest::keyClick(w.msgReportPreview, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cmdPrint));
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN2"));

        w.dtpDate->setDate(kDay.addDays(3));
        QTest::keyClick(w.dtpDate, Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Manifest Entries in 13-Dec-2026"));
        QCOMPARE(messages.last().title, QStringLiteral("Manifest Report"));
        w.cmdView_Click();
        QCOMPARE(messages.last().text, QStringLiteral("Hub Code Cannot be Empty"));
        w.dtpDate->setDate(kDay);
        QTest::keyClick(w.dtpDate, Qt::Key_Return);
        w.dtpDate->setDate(kDay.addDays(3));
        w.cmdView_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is No Manifest in 13-Dec-2026"));
        QVERIFY(w.msgReportPreview->isHidden());
        QCOMPARE(jobs.jobs.size(), 1);
    }

    // The machine-wise summary: the day's machines on Enter, View of one machine, Print on ZVN3.
    void summaryScreen_data() { testsupport::addEngineColumn(); }
    void summaryScreen()
    {
        TEST_SERVER(server);
        setUpReportScreens(server, true);
        seed(QSqlDatabase::database(QStringLiteral("gcnMain")));
        print::JobCapture jobs;
        ManifestSummaryWindow w({screenargs::Scope::Machine, {}});
        w.show();
        w.dtpDate->setDate(kDay);
        QTest::keyClick(w.dtpDate, Qt::Key_Return);
        QCOMPARE(w.cboOption->count(), 2);
        w.cboOption->setCurrentIndex(1);
        w.cmdView_Click();
        QCOMPARE(w.grid()->gridRows(), 1 + 6);
        w.cmdPrint_Click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN3"));
    }
};

TAMSELL_TEST(TstManifestReports)
#include "tst_manifestreports.moc"
