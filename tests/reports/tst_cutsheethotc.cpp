#include "reports/manifests/core/cutsheet.h"
#include "support/testmain.h"
#include "support_fixture.h"

#include <QtTest>

using namespace reports;

namespace {
void manifestRow(QSqlDatabase db, const QString &destination, qint64 number, qint64 manifestNo, const QString &mode, const QString &remarks)
{
    db::exec(db,
             "INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, SlNo, PacketNo, ManifestNo, ManifestMode, Weight, "
             "Remarks, CreateUser, MachineID, EntryTime) VALUES (?,?,?,1,1,?,?,2.25,?,'ADMIN','PC1','10:00:00')",
             {kDay, destination, number, manifestNo, mode, remarks.isEmpty() ? QVariant() : QVariant(remarks)});
}

// `counts` HOTC consignments of each destination (COK, TVM, ...), numbered from 7000.
QList<HotcConsignment> consignments(const QList<int> &counts)
{
    static const QStringList destinations{"COK", "TVM", "CLT"};
    QList<HotcConsignment> out;
    for (int d = 0; d < counts.size(); ++d)
        for (int i = 1; i <= counts[d]; ++i) out << HotcConsignment{7000 + 100 * d + i, 1250, destinations[d], 41 + d};
    return out;
}

CutSheetPrint otcPrint(const QList<int> &counts)
{
    CutSheetPrint p;
    p.style = ReportStyle::forPrinter(QStringLiteral("DOT"));
    p.company = QStringLiteral("Quimbly Couriers");
    p.city = QStringLiteral("Thiruvananthapuram");
    p.region = QStringLiteral("TVM");
    p.day = kDay;
    p.hub = QStringLiteral("COK");
    p.printedAt = QStringLiteral("2026-12-12 10:15:00");
    p.counts.lines = {{QStringLiteral("COK"), 2, 1}};
    p.counts.documents = 2;
    p.counts.hotc = 1;
    p.otc = true;
    p.otcName = QStringLiteral("  RAMESH'S TRANSPORT ");
    p.vehicle = QStringLiteral("KL01AB1234");
    p.hotc = consignments(counts);
    return p;
}
}  // namespace

class TstCutSheetHotc : public QObject {
    Q_OBJECT
private slots:
    // The HOTC consignments: closed packets whose remarks begin "HOTC", of the hub's
    // cities, by destination and number (the packet mode does not decide); the View grid
    // adds them below the packet counts.
    void consignments_data() { testsupport::addEngineColumn(); }
    void consignments()
    {
        TEST_SERVER(server);
        QSqlDatabase db = openMonth(server, QStringLiteral("cutsheethotc"));
        db::exec(db, "INSERT INTO CityMaster (CityCode, CityName, HubCode) VALUES ('COK', 'KOCHI', 'COK'), ('ALV', 'ALUVA', 'COK'), "
                     "('TVM', 'TRIVANDRUM', 'TVM')");
        manifestRow(db, "COK", 12, 5, "Manual", "HOTC FWD");
        manifestRow(db, "ALV", 11, 6, "Computer", "HOTC RTN");
        manifestRow(db, "COK", 10, 5, "Manual", "HOTC FWD");
        manifestRow(db, "COK", 13, 0, "HOTC", "HOTC FWD");   // open packet
        manifestRow(db, "COK", 14, 7, "HOTC", {});           // the mode alone is not a HOTC consignment
        manifestRow(db, "COK", 15, 7, "Computer", "hotc fwd");  // the remark begins "HOTC" exactly
        manifestRow(db, "TVM", 16, 8, "Manual", "HOTC FWD");  // another hub
        const QList<HotcConsignment> hotc = readHotcConsignments(db, kDay, QStringLiteral(" COK "));
        QStringList got;
        for (const HotcConsignment &c : hotc) got << c.destination + QLatin1Char(':') + QString::number(c.number);
        QCOMPARE(got, (QStringList{"ALV:11", "COK:10", "COK:12"}));

        PacketCounts counts;
        counts.lines = {{QStringLiteral("ALV"), 1, {}}, {QStringLiteral("COK"), 2, 1}, {QStringLiteral("TCR"), 1, {}}};
        counts.documents = 4;
        counts.hotc = 1;
        const QStringList grid = gridLines(cutSheetGrid(counts, hotc.mid(0, 2)).rows);
        QCOMPARE(grid.value(4), QStringLiteral("|Total No. Of Packets :|4|1"));
        QCOMPARE(grid.value(6), QStringLiteral("Con. No|Destination|Weight"));
        QCOMPARE(grid.value(8), QStringLiteral("11|ALV - MF No. 6|2.250"));
        QCOMPARE(grid.value(11), QStringLiteral("|Total No. Of Documents :|2"));
        for (int empty : {3, 5, 7, 10}) QCOMPARE(grid.value(empty), QString());
        QCOMPARE(grid.size(), 12);
    }

    // The cut sheet with OTC details and its HOTC list: the OTC line in the heading, the
    // list two-up on the page after the cut sheet, a line of one consignment for an odd
    // count, a blank line before the rule for an even one, a page turn at the budget with
    // the header again and the serials running on, and the print-out line last (alone
    // when there is no HOTC consignment).
    void goldens_data()
    {
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("golden");
        QTest::newRow("odd") << "3" << "cutsheet_otc_odd";
        QTest::newRow("even and odd") << "4 1" << "cutsheet_otc_even";
        QTest::newRow("none") << "" << "cutsheet_otc_none";
        QTest::newRow("at its budget, then the next destination") << "44 10" << "cutsheet_otc_budget";
    }
    void goldens()
    {
        QFETCH(QString, counts);
        QFETCH(QString, golden);
        QList<int> list;
        for (const QString &n : counts.split(' ', Qt::SkipEmptyParts)) list << n.toInt();
        compareGolden(golden, cutSheetDocument(otcPrint(list)).toText());
    }

    // One destination of 100: 22 full lines on the list's first page, 26 on the second,
    // 2 on the third.
    void hundred()
    {
        const QStringList pages = pageTexts(cutSheetDocument(otcPrint({100})));
        QCOMPARE(pages.size(), 4);
        const auto lines = [&](int page) { return int(pages[page].count(QStringLiteral("\n")) + 1); };
        QCOMPARE(lines(1), 5 + 22 + 2);   // header, 22 lines, the blank line and rule of the turn
        QCOMPARE(lines(2), 5 + 26 + 2);
        QCOMPARE(lines(3), 5 + 2 + 2 + 1);  // header, 2 lines, the closing blank and rule, the print-out line
        QVERIFY(pages[3].contains(QStringLiteral("  97 7097")));
        QVERIFY(pages[3].contains(QStringLiteral(" 100 7100")));
    }
};

TAMSELL_TEST(TstCutSheetHotc)
#include "tst_cutsheethotc.moc"
