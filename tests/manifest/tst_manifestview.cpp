#include "common/message.h"
#include "data/database.h"
#include "manifest/frmmanifestview.h"
#include "manifest/manifestnumbers.h"
#include "manifest/manifestview.h"
#include "support/golden.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/manifestscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <utility>

using NumberRows = QList<std::pair<QString, qint64>>;
Q_DECLARE_METATYPE(NumberRows)

using namespace manifest;
using testsupport::press;
using testsupport::showActive;

namespace {

// Open packets: rows of (destination, packet, machine, mode, type), numbered or not.
void packet(QSqlDatabase main, const QString &destination, int packetNo, int rows, const QString &machine = QStringLiteral("COUNTER-7"),
            const QString &mode = QStringLiteral("Computer"), const QString &type = QStringLiteral("Normal"),
            qint64 manifestNo = 0)
{
    static qint64 next = 7100000;
    for (int s = 1; s <= rows; ++s)
        db::exec(main,
                 QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                                " ManifestNo, ManifestMode, ManifestType, Weight, MachineID, PrintStatus)"
                                " VALUES (?, ?, ?, 'RWK', ?, ?, ?, ?, ?, 0.25, ?, 0)"),
                 {QDate::currentDate(), destination, next++, s, packetNo, manifestNo, mode, type, machine});
}

ScanContext context(QSqlDatabase main, const QString &mode, const QString &type)
{
    ScanContext c;
    c.main = main;
    c.config = gcnConfig();
    c.regionCode = QStringLiteral("RWK");
    c.hostName = QStringLiteral("COUNTER-7");
    c.branchCode = c.workBranchCode = QStringLiteral("MO");
    c.manifestMode = mode;
    c.manifestType = type;
    return c;
}

}  // namespace

class TstManifestView : public QObject {
    Q_OBJECT
private slots:
    // All Destination numbers and prints this counter's open packets, destinations and
    // packets in order, each numbered once, ZVN2 up to 50 rows and ZVN3 above; another
    // counter's packets and numbered ones stay. The HOTC print of every counter numbers
    // HOTC packets with "Normal" whatever the opener's type.
    void printRuns_data() { testsupport::addEngineColumn(); }
    void printRuns()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        packet(main, QStringLiteral("TST"), 2, 51);
        packet(main, QStringLiteral("TST"), 1, 50);
        packet(main, QStringLiteral("IXZ"), 1, 3);
        packet(main, QStringLiteral("IXZ"), 2, 2, QStringLiteral("COUNTER-8"));
        packet(main, QStringLiteral("IXZ"), 3, 2, QStringLiteral("COUNTER-7"), QStringLiteral("Computer"),
               QStringLiteral("Normal"), 4242);
        const ScanContext ctx = context(main, QStringLiteral("Computer"), QStringLiteral("Normal"));
        const PrintViewVariant &v = manifestViewVariant();
        const QDate today = QDate::currentDate();
        const QList<ViewPacket> run = viewPackets(ctx, today, v, viewDestinations(ctx, today, v));
        QCOMPARE(run.size(), 3);
        QCOMPARE(run.at(0).destination, QStringLiteral("IXZ"));
        QCOMPARE(run.at(1).packetNo, 1);
        QCOMPARE(run.at(2).packetNo, 2);
        print::JobCapture jobs;
        ui::MessageCapture messages;
        const reprint::RunResult r = printViewPackets(ctx, today, run, v);
        QCOMPARE(r.printed, 3);
        QCOMPARE(jobs.jobs.size(), 3);
        QCOMPARE(jobs.jobs.at(1).request.paperForm, QStringLiteral("ZVN2"));
        QCOMPARE(jobs.jobs.at(2).request.paperForm, QStringLiteral("ZVN3"));
        QCOMPARE(count(main, QStringLiteral("MachineID = 'COUNTER-7' AND ManifestNo > 0 AND ManifestNo <> 4242"
                                            " AND PrintStatus = 1")),
                 104);
        QCOMPARE(count(main, QStringLiteral("MachineID = 'COUNTER-8' AND ManifestNo = 0")), 2);
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 4242 AND PrintStatus = 0")), 2);

        packet(main, QStringLiteral("TST"), 5, 2, QStringLiteral("COUNTER-8"), QStringLiteral("HOTC"));
        const ScanContext hotc = context(main, QStringLiteral("HOTC"), QString());
        const QList<ViewPacket> hotcRun = viewPackets(hotc, today, mfHotcPrintVariant(), {QStringLiteral("TST")});
        QCOMPARE(hotcRun.size(), 1);
        QCOMPARE(printViewPackets(hotc, today, hotcRun, mfHotcPrintVariant()).printed, 1);
        QCOMPARE(count(main, QStringLiteral("ManifestMode = 'HOTC' AND ManifestType = 'Normal' AND ManifestNo > 0"
                                            " AND PrintStatus = 1")),
                 2);

        // A job that fails stops the run, saying how many printed; nothing more is marked.
        packet(main, QStringLiteral("KVT"), 1, 2);
        packet(main, QStringLiteral("KVT"), 2, 2);
        jobs.failFinish = true;
        const reprint::RunResult failed =
            printViewPackets(ctx, today, viewPackets(ctx, today, v, {QStringLiteral("KVT")}), v);
        QVERIFY(failed.stopped);
        QCOMPARE(failed.printed, 0);
        QVERIFY(failed.notice.message.contains(QStringLiteral("0 of 2 printed")));
        QCOMPARE(count(main, QStringLiteral("Destination = 'KVT' AND PrintStatus = 1")), 0);
    }

    // The screen by keys: Single Destination lists the day's destinations and packets and
    // prints the chosen one; a day without packets says so.
    void singleDestination_data() { testsupport::addEngineColumn(); }
    void singleDestination()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        packet(main, QStringLiteral("TST"), 1, 2);
        packet(main, QStringLiteral("TST"), 2, 3);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        ManifestViewWindow w(manifestViewVariant(), {screenargs::ManifestMode::Computer, screenargs::ManifestType::Normal, {}});
        QCOMPARE(w.windowTitle(), QStringLiteral("Manifest Print and  View"));
        QVERIFY(showActive(w));
        w.cmdNew_Click();
        w.dtpManifestDate->setDate(QDate::currentDate().addDays(-1));
        press(Qt::Key_Return);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().at(0).startsWith(QStringLiteral("There is No Manifest Entry in ")));
        w.dtpManifestDate->setDate(QDate::currentDate());
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.optSingleDestination);
        press(Qt::Key_Return);
        QCOMPARE(w.cboDestination->currentText(), QStringLiteral("TST"));
        press(Qt::Key_Return);
        QCOMPARE(w.cboPacketNo->count(), 2);
        w.cboPacketNo->setCurrentIndex(1);
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.cmdPrinter);
        snapshot(w, QStringLiteral("manifest-view"));
        w.cmdPrinter->click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(count(main, QStringLiteral("PacketNo = 2 AND ManifestNo > 0 AND PrintStatus = 1")), 3);
        QCOMPARE(count(main, QStringLiteral("PacketNo = 1 AND ManifestNo = 0")), 2);
    }

    // The numbers list: an empty line before each destination, four numbers a line, an open
    // packet's 0 first; cut widths; 55 list lines a page (55 lines: a second page with the
    // heading only; 119: three pages).
    void numbersList_data()
    {
        QTest::addColumn<NumberRows>("rows");
        QTest::addColumn<QString>("golden");
        NumberRows nine{{QStringLiteral("COK"), 0}};
        for (qint64 n = 1; n <= 8; ++n) nine.append({QStringLiteral("COK"), 100000 + n});
        nine.append({QStringLiteral("DESTINATIONXYZ"), 123456789012});
        QTest::newRow("nine and cut") << nine << QStringLiteral("manifest_nos");
        const auto pages = [](int destinations) {
            NumberRows rows;
            for (int d = 0; d < destinations; ++d) rows.append({QStringLiteral("D%1").arg(d, 3, 10, QLatin1Char('0')), d + 1});
            return rows;
        };
        QTest::newRow("54 and 55 lines") << pages(27) << QString();  // 27 destinations: 54 lines
        NumberRows many = pages(59);  // 118 lines; the last destination's fifth number: 119
        for (qint64 n = 2; n <= 5; ++n) many.append({QStringLiteral("D058"), 1000 + n});
        QTest::newRow("119 lines") << many << QStringLiteral("manifest_nos_119");
    }
    void numbersList()
    {
        QFETCH(NumberRows, rows);
        QFETCH(QString, golden);
        const QList<QStringList> lines = manifestNumberLines(rows);
        NumbersPrintSetup setup;
        setup.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
        setup.companyCity = QStringLiteral("Kochi");
        setup.printOut = QStringLiteral("2026-12-18 10:00:00");
        const print::LineDocument doc = manifestNumbersDocument(lines, QDate(2026, 12, 18), setup);
        if (golden.isEmpty()) {  // 54 lines: one page; with one more line a second page of the heading alone
            QCOMPARE(lines.size(), 54);
            QCOMPARE(doc.pages().size(), 1);
            QList<QStringList> more = lines;
            more << QStringList(6);
            QCOMPARE(manifestNumbersDocument(more, QDate(2026, 12, 18), setup).pages().size(), 2);
            return;
        }
        testsupport::compareGolden(QStringLiteral("manifest"), golden, doc.toText());
    }
};

TAMSELL_TEST(TstManifestView)
#include "tst_manifestview.moc"
