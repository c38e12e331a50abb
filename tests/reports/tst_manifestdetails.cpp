#include "reports/entrytime.h"
#include "reports/frmentrytimereport.h"
#include "reports/frmoutmfreport.h"
#include "reports/manifestdetails.h"
#include "reports/reportgridmodel.h"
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

DetailsPrint detailsOf(const ReportData &rows, bool laser = false)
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
        for (const QVariantList &r : readDetails(db, {kDay, {}}).rows)
            order << QStringLiteral("%1/%2/%3").arg(r[1].toString(), r[5].toString(), r[6].toString());
        QCOMPARE(order, (QStringList{"COK/0/2", "COK/12/1", "O'K%_/14/1", "OXKAB/14/1", "TVM/12/1", "TVM/12/3"}));
        QCOMPARE(listValues(db, detailsDestinationsQuery(kDay)), (QStringList{"COK", "O'K%_", "OXKAB", "TVM"}));
        QCOMPARE(readDetails(db, {kDay, QStringLiteral("O'K%_")}).rows.size(), 1);
        QCOMPARE(readDetails(db, {kDay, QStringLiteral("%")}).rows.size(), 0);
    }

    // The print: 54 rows a page, the 55th under a fresh heading; the reprint of pages 2-2
    // and 2-3 of 120 rows prints exactly those pages of the print (rows 55-108, 55-120);
    // by destination a run a destination,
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
    }
    void pages()
    {
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, laser);
        QFETCH(int, pages);
        const DetailsPrint p = detailsOf(detailRows(rows), laser);
        const print::LineDocument doc = detailsDocument(p, first, last);
        QCOMPARE(doc.pages().size(), pages);
        if (first > 0) {
            const QStringList full = pageTexts(detailsDocument(p));
            QCOMPARE(detailsPages(rows), full.size());
            QCOMPARE(pageTexts(doc), full.mid(first - 1, last - first + 1));
        }
        compareGolden(QStringLiteral("manifest_") + name, doc.toText());
    }

    void byDestination()
    {
        ReportData rows = detailRows(3, QStringLiteral("COK"));
        rows.rows << detailRows(2, QStringLiteral("ZZX"), 3).rows;
        DetailsPrint p = detailsOf(rows);
        p.byDestination = true;
        p.cities = {{QStringLiteral("COK"), QStringLiteral("KOCHI")}};
        const QStringList pages = pageTexts(detailsDocument(p));
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains("Destination :KOCHI\n"));
        QVERIFY(pages[1].contains("Destination :\n"));
        QVERIFY(pages[1].contains("\n   1 RWK"));
        compareGolden(QStringLiteral("manifest_details_by_destination"), detailsDocument(p).toText());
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
        QCOMPARE(w.pages(), 2);
        w.txtStartNo->setText("2");
        w.txtEndNo->setText("2");
        w.printPageRange();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs[0].request.paperForm, QStringLiteral("ZVN3"));
        w.dtpDate->setDate(kDay.addDays(1));
        w.cmdPrint_Click();
        QCOMPARE(messages.last().text, QStringLiteral("There is no Record in 11-Dec-2026"));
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
        QCOMPARE(readEntryTimes(db, f).rows.size(), 2);
        f.hotc = true;
        QCOMPARE(readEntryTimes(db, f).rows.size(), 1);
        f.packetWise = true;
        QCOMPARE(gridLines(readEntryTimes(db, f).rows), (QStringList{"1|COK|2|0|11:00:00|11:00:00|ANIL|HOTC"}));
        f.hotc = false;
        f.user = QStringLiteral("CLERK");
        QCOMPARE(gridLines(readEntryTimes(db, f).rows), QStringList{});  // the open packet is not closed: not Doc
        db::exec(db, "UPDATE Manifest SET PrintStatus = 1 WHERE ManifestNo = 0 AND ManifestMode = 'Computer'");
        QCOMPARE(gridLines(readEntryTimes(db, f).rows), (QStringList{"1|COK|1|0|09:00:00|09:30:00|ANIL|Computer"}));
        f.user.clear();
        f.machine = QStringLiteral("PC1");
        QCOMPARE(gridLines(readEntryTimes(db, f).rows),
                 (QStringList{"1|COK|1|0|09:00:00|09:30:00|ANIL|Computer", "2|COK|3|31|08:00:00|08:10:00|ANIL|Computer"}));
        f.day = kDay.addDays(1);
        QCOMPARE(gridLines(readEntryTimes(db, f).rows), (QStringList{"1|COK|1|0|06:00:00|06:00:00|ANIL|Computer"}));
        f.machine = QStringLiteral("PC1'%");
        QVERIFY(readEntryTimes(db, f).rows.isEmpty());

        const EntryTimeFilter lists{kDay, QStringLiteral("COK"), QStringLiteral("CLERK"), {}, false, false};
        QCOMPARE(listValues(db, entryTimeListQuery(EntryTimeList::Destination, lists)), (QStringList{"COK", "TVM"}));
        QCOMPARE(listValues(db, entryTimeListQuery(EntryTimeList::User, lists)), (QStringList{"ADMIN", "CLERK"}));
        QCOMPARE(listValues(db, entryTimeListQuery(EntryTimeList::Machine, lists)), (QStringList{"PC2"}));
    }
};

TAMSELL_TEST(TstManifestDetails)
#include "tst_manifestdetails.moc"
