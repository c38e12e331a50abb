/*
 * Drives the manifest print, reprint and numbers-list screens, and the queries beneath them,
 * against a test database. Helpers insert rows straight into the Manifest table, as open packets
 * (ManifestNo 0) or numbered manifests. viewDestinations and viewPackets choose from those rows by
 * the queries of a screen variant, and printViewPackets numbers, prints and marks the chosen
 * packets. The screen tests reach the same results through keys and clicks, with print jobs and
 * messages captured, so job counts run on from window to window within a test. One test lets
 * several workers print at the same time.
 */
#include "common/message.h"
#include "data/database.h"
#include "manifest/prints/manifestnoswindow.h"
#include "manifest/prints/manifestreprintwindow.h"
#include "manifest/prints/manifestviewwindow.h"
#include "manifest/core/manifestnumbers.h"
#include "manifest/core/manifestview.h"
#include "manifest/prints/packetprints.h"
#include "support/golden.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/keys.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/manifestscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <utility>

using NumberRows = QList<std::pair<QString, qint64>>;
// The macro can't take a type with a comma in it, hence the alias above. The declaration lets the
// type be a test data column, and it has to stand outside the namespaces.
Q_DECLARE_METATYPE(NumberRows)

using namespace manifest;
using testsupport::press;
using testsupport::showActive;

namespace {

// Open packets: rows of (destination, packet, machine, mode, type), numbered or not.
void packet(QSqlDatabase main, const QString &destination, int packetNo, int rows, const QString &machine = QStringLiteral("COUNTER-7"),
            const QString &mode = QStringLiteral("Computer"), const QString &type = QStringLiteral("Normal"),
            qint64 manifestNo = 0, int printStatus = 0)
{
    // The counter goes on from call to call, so consignment numbers do not repeat within a run of
    // the program. The rows get today's date and serials from 1.
    static qint64 next = 7100000;
    for (int s = 1; s <= rows; ++s)
        db::exec(main,
                 QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                                " ManifestNo, ManifestMode, ManifestType, Weight, MachineID, PrintStatus)"
                                " VALUES (?, ?, ?, 'RWK', ?, ?, ?, ?, ?, 0.25, ?, ?)"),
                 {QDate::currentDate(), destination, next++, s, packetNo, manifestNo, mode, type, machine, printStatus});
}

// The packets of the front-ends' query fixture: "DEST/packet/number", in run order.
QString runText(const QList<ViewPacket> &packets)
{
    // An empty run gives an empty text, which is also how the data rows below write "no packets".
    QStringList out;
    for (const ViewPacket &p : packets) out << QStringLiteral("%1/%2/%3").arg(p.destination).arg(p.packetNo).arg(p.manifestNo);
    return out.join(QLatin1Char(' '));
}

// "view" has no line of its own and arrives at the last return, as would a misspelt name.
const PrintViewVariant &printVariant(const QString &name)
{
    if (name == QLatin1String("barcode")) return manifestPrintBarcodeVariant();
    if (name == QLatin1String("bulk")) return manifestBulkPrintVariant();
    if (name == QLatin1String("hotc view")) return manifestPrintVariant();
    if (name == QLatin1String("hotc print")) return mfHotcPrintVariant();
    return manifestViewVariant();
}

// A numbered manifest of `rows` rows, printed or not, of a date, mode and branch.
void numbered(QSqlDatabase main, const QDate &date, const QString &destination, int packetNo, int rows, qint64 manifestNo,
              const QString &mode = QStringLiteral("Computer"), int printStatus = 1,
              const QString &branch = QStringLiteral("MO"))
{
    // Starts 100000 above the counter in packet(), which keeps the consignment numbers of the two
    // helpers apart. Unlike there, the rows are marked printed unless the caller says otherwise,
    // and they belong to COUNTER-8.
    static qint64 next = 7200000;
    for (int s = 1; s <= rows; ++s)
        db::exec(main,
                 QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                                " ManifestNo, ManifestMode, ManifestType, Weight, Remarks, MachineID, BranchCode, PrintStatus)"
                                " VALUES (?, ?, ?, 'RWK', ?, ?, ?, ?, 'Normal', 0.25, 'FWD', 'COUNTER-8', ?, ?)"),
                 {date, destination, next++, s, packetNo, manifestNo, mode, branch, printStatus});
}

QString demoReportFolder() { return qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/reports"); }

// The host name is the default machine of packet(), so packets inserted without a machine belong
// to the counter of this context.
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

// Worker: one print screen's run on today: even counters run All Destination of
// COUNTER-7's open packets, odd ones the HOTC print of every destination; 4 when a run
// stops.
int printRunWorker(const QStringList &args)
{
    // The first argument is the worker's index: 0, 2, 4 print the Computer packets and 1, 3, 5 the
    // HOTC ones.
    const int index = args.value(0).toInt();
    return testsupport::onConnections(args, [index](const testsupport::Connections &cn) {
        const bool hotc = index % 2 == 1;
        ScanContext c = context(cn.main, hotc ? QStringLiteral("HOTC") : QStringLiteral("Computer"),
                                hotc ? QString() : QStringLiteral("Normal"));
        // context() takes the configuration connection from gcnConfig(); the worker has opened its
        // own, which replaces it.
        c.config = cn.config;
        const PrintViewVariant &v = hotc ? mfHotcPrintVariant() : manifestViewVariant();
        const QDate today = QDate::currentDate();
        print::JobCapture jobs;
        QList<ViewPacket> run;
        // The whole run is collected before the first packet is printed. Another worker may number
        // the same packets in between, which is the situation printRunsAtOnce is after.
        for (const QString &d : viewDestinations(c, today, v.runQuery())) run += viewPackets(c, today, v.runQuery(), {d});
        const print::RunResult r = printViewPackets(c, today, run, v);
        if (r.stopped) {
            // The exit code alone doesn't tell why a run stopped, so the message is written out
            // before it.
            qWarning("%s", qPrintable(r.notice.message));
            return 4;
        }
        return 0;
    });
}
TAMSELL_WORKER("manifestprintrun", printRunWorker)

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
        // Packet 2 goes in before packet 1 and TST before IXZ, so the order checked below has to
        // come from the queries. 51 and 50 rows lie on either side of the limit between the two
        // paper forms.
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
        // Of the five packets three remain: IXZ/1, TST/1 and TST/2. IXZ/2 belongs to COUNTER-8 and
        // IXZ/3 already has the number 4242.
        QCOMPARE(run.size(), 3);
        QCOMPARE(run.at(0).destination, QStringLiteral("IXZ"));
        QCOMPARE(run.at(1).packetNo, 1);
        QCOMPARE(run.at(2).packetNo, 2);
        print::JobCapture jobs;
        ui::MessageCapture messages;
        const print::RunResult r = printViewPackets(ctx, today, run, v);
        QCOMPARE(r.printed, 3);
        QCOMPARE(jobs.jobs.size(), 3);
        // Jobs follow the run: index 0 is IXZ with 3 rows, 1 is TST/1 with 50 rows, 2 is TST/2
        // with 51.
        QCOMPARE(jobs.jobs.at(1).request.paperForm, QStringLiteral("ZVN2"));
        QCOMPARE(jobs.jobs.at(2).request.paperForm, QStringLiteral("ZVN3"));
        // 104 is 3 + 50 + 51, the rows of the three packets. Leaving out 4242 keeps the packet
        // that had a number from the start out of the count.
        QCOMPARE(count(main, QStringLiteral("MachineID = 'COUNTER-7' AND ManifestNo > 0 AND ManifestNo <> 4242"
                                            " AND PrintStatus = 1")),
                 104);
        QCOMPARE(count(main, QStringLiteral("MachineID = 'COUNTER-8' AND ManifestNo = 0")), 2);
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 4242 AND PrintStatus = 0")), 2);

        // The packet belongs to COUNTER-8 while the context is COUNTER-7, so finding it shows that
        // the HOTC print does not ask for the machine.
        packet(main, QStringLiteral("TST"), 5, 2, QStringLiteral("COUNTER-8"), QStringLiteral("HOTC"));
        const ScanContext hotc = context(main, QStringLiteral("HOTC"), QString());
        const QList<ViewPacket> hotcRun = viewPackets(hotc, today, mfHotcPrintVariant(), {QStringLiteral("TST")});
        QCOMPARE(hotcRun.size(), 1);
        QCOMPARE(printViewPackets(hotc, today, hotcRun, mfHotcPrintVariant()).printed, 1);
        // The context's type is empty, and the rows were inserted with "Normal". The two numbered
        // rows show that the print asked for "Normal" and not for the empty type.
        QCOMPARE(count(main, QStringLiteral("ManifestMode = 'HOTC' AND ManifestType = 'Normal' AND ManifestNo > 0"
                                            " AND PrintStatus = 1")),
                 2);

        // A job that fails stops the run, saying how many printed; nothing more is marked.
        packet(main, QStringLiteral("KVT"), 1, 2);
        packet(main, QStringLiteral("KVT"), 2, 2);
        // The job is now opened but fails when it is finished. Rows must therefore be marked after
        // the finish, not when the job starts.
        jobs.failFinish = true;
        const print::RunResult failed =
            printViewPackets(ctx, today, viewPackets(ctx, today, v, {QStringLiteral("KVT")}), v);
        QVERIFY(failed.stopped);
        QCOMPARE(failed.printed, 0);
        QVERIFY(failed.notice.message.contains(QStringLiteral("0 of 2 printed")));
        // The check is on PrintStatus alone; it says nothing about whether the failed packet has
        // already taken a number.
        QCOMPARE(count(main, QStringLiteral("Destination = 'KVT' AND PrintStatus = 1")), 0);
    }

    // Each front-end's queries as declared: which packets its date check, lists, All
    // Destination and Hubwise runs take, by number, printed mark, type and machine.
    void viewQueries_data()
    {
        // The engine column is added by hand, because the loop below crosses every case with both
        // engines. The test body doesn't fetch it; that is left to TEST_SERVER.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");  // the opener's
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("packets");
        // The last text of a case is the expected run, written as destination/packet/number. The
        // packets meant are those inserted at the start of viewQueries, so a change there has to
        // be followed through all the cases.
        const QList<std::tuple<const char *, const char *, const char *, const char *, const char *, const char *>> cases = {
            {"view: open packets of this counter, any type", "view", "Computer", "Normal", "lists", "KVT/3/0 TST/1/0"},
            {"view: All Destination as the lists", "view", "Computer", "Normal", "run", "KVT/3/0 TST/1/0"},
            {"barcode: lists of the opener's type", "barcode", "Computer", "Bulk", "lists", "PNQ/7/5005"},
            {"barcode: runs of Normal", "barcode", "Computer", "Bulk", "run", "COK/4/5002"},
            {"bulk: date check numbered, printed or not", "bulk", "Computer", "Bulk", "dateCheck",
             "COK/5/5003 IXZ/2/5001 PNQ/7/5005"},
            {"bulk: lists numbered unprinted, every counter", "bulk", "Computer", "Bulk", "lists",
             "IXZ/2/5001 PNQ/7/5005"},
            {"bulk: All Destination open unprinted", "bulk", "Computer", "Normal", "run", "KVT/3/0"},
            {"bulk: Hubwise open, printed or not", "bulk", "Computer", "Normal", "hubRun", "GOI/8/0 KVT/3/0"},
            {"HOTC view: destinations with open packets", "hotc view", "HOTC", "Normal", "lists", "TCR/2/0"},
            {"HOTC view: every packet of this counter", "hotc view", "HOTC", "Normal", "run", "TCR/1/5004 TCR/2/0"},
            {"HOTC print: unprinted of every counter", "hotc print", "HOTC", "", "run", "TCR/2/0 TCR/3/0"},
        };
        for (const char *engine : {"sqlite", "postgres"})
            for (const auto &[name, screen, mode, type, query, packets] : cases)
                QTest::addRow("%s %s", engine, name) << QString::fromLatin1(engine) << screen << mode << type << query
                                                     << packets;
    }
    void viewQueries()
    {
        QFETCH(QString, screen);
        QFETCH(QString, mode);
        QFETCH(QString, type);
        QFETCH(QString, query);
        QFETCH(QString, packets);
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        const QString c7 = QStringLiteral("COUNTER-7");
        const QString c8 = QStringLiteral("COUNTER-8");
        const QString computer = QStringLiteral("Computer");
        const QString hotc = QStringLiteral("HOTC");
        const QString normal = QStringLiteral("Normal");
        const QString bulk = QStringLiteral("Bulk");
        // The packets differ in machine, mode, type, number and printed mark, so that a query with
        // one condition too many or too few gives a different text.
        packet(main, QStringLiteral("TST"), 1, 2, c7, computer, normal);
        // Numbered and unprinted, but of the other counter: the bulk lists show it, while the
        // barcode lists, which ask for this counter, leave it out.
        packet(main, QStringLiteral("IXZ"), 2, 1, c8, computer, bulk, 5001);
        packet(main, QStringLiteral("KVT"), 3, 1, c7, computer, bulk);
        // The one numbered Normal packet in Computer mode. The barcode run finds it although the
        // opener's type is Bulk, because that run asks for Normal.
        packet(main, QStringLiteral("COK"), 4, 1, c7, computer, normal, 5002);
        // Already printed, so it is found by the bulk date check and missing from the bulk and
        // barcode lists.
        packet(main, QStringLiteral("COK"), 5, 1, c7, computer, bulk, 5003, 1);
        packet(main, QStringLiteral("PNQ"), 7, 1, c7, computer, bulk, 5005);
        // Without a number yet marked printed. It separates two bulk queries: hubRun takes it and
        // gives "GOI/8/0 KVT/3/0", run gives "KVT/3/0".
        packet(main, QStringLiteral("GOI"), 8, 1, c8, computer, bulk, 0, 1);
        // TCR has a numbered and an open packet of this counter. The HOTC view's lists show the
        // open one, its run takes both.
        packet(main, QStringLiteral("TCR"), 1, 1, c7, hotc, normal, 5004, 1);
        packet(main, QStringLiteral("TCR"), 2, 1, c7, hotc, normal);
        // The same as packet 2 but of COUNTER-8, so among the HOTC cases it appears in the HOTC
        // print alone.
        packet(main, QStringLiteral("TCR"), 3, 1, c8, hotc, normal);
        const ScanContext ctx = context(main, mode, type);
        const PrintViewVariant &v = printVariant(screen);
        // "lists" has no comparison of its own: whatever is not one of the three names takes the
        // variant's list query.
        const ViewQuery &q = query == QLatin1String("dateCheck") ? v.dateCheckQuery()
                             : query == QLatin1String("run")     ? v.runQuery()
                             : query == QLatin1String("hubRun")  ? v.hubRunQuery()
                                                                 : v.lists;
        const QDate today = QDate::currentDate();
        // One query chooses the destinations and then the packets within them, as the screens do
        // when they fill one list after the other.
        QCOMPARE(runText(viewPackets(ctx, today, q, viewDestinations(ctx, today, q))), packets);
    }

    // The Single Destination list offers a packet once, under its first number, in order.
    void packetChoices_data()
    {
        QTest::addColumn<QString>("packets");
        QTest::addColumn<QString>("choices");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("a packet of two numbers once") << QStringLiteral("TST/1/0 TST/1/5001 TST/2/5002")
                                                       << QStringLiteral("TST/1/0 TST/2/5002");
        // TST/2 comes with the numbers 0, 5003 and 5004 and is kept once with 0, the first of
        // them. TST/3 shows that the packet after a repeated one is not lost.
        QTest::newRow("a packet of three numbers once, the last alone")
            << QStringLiteral("TST/1/5001 TST/2/0 TST/2/5003 TST/2/5004 TST/3/0")
            << QStringLiteral("TST/1/5001 TST/2/0 TST/3/0");
    }
    void packetChoices()
    {
        QFETCH(QString, packets);
        QFETCH(QString, choices);
        QList<ViewPacket> listed;
        // Empty parts are skipped, so the empty text of the "none" row gives an empty list and the
        // parts below are not read from a text without slashes.
        for (const QString &p : packets.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = p.split(QLatin1Char('/'));
            listed << ViewPacket{parts.at(0), parts.at(1).toInt(), parts.at(2).toLongLong()};
        }
        // The namespace is written out because the test slot has the same name and would hide the
        // function inside the class.
        QCOMPARE(runText(manifest::packetChoices(listed)), choices);
    }

    // The print screens by keys: Single Destination shows the destination and packet lists
    // only when chosen, the packet's looked-up number and rows, Screen browses the rows
    // ("Esc - Cancel" shown) until Esc; the barcode screen shows a packet's own number and
    // prints under it; the bulk screen goes on to the next destination after a print; the
    // HOTC print keeps its list after a run and Esc leaves for Exit.
    void viewScreens_data() { testsupport::addEngineColumn(); }
    void viewScreens()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        packet(main, QStringLiteral("TST"), 1, 3);
        // Numbered Bulk packets: the first window, which lists open ones, doesn't show them. The
        // barcode and bulk windows below work on them.
        packet(main, QStringLiteral("COK"), 4, 2, QStringLiteral("COUNTER-8"), QStringLiteral("Computer"),
               QStringLiteral("Bulk"), 5002);
        packet(main, QStringLiteral("IXZ"), 2, 1, QStringLiteral("COUNTER-7"), QStringLiteral("Computer"),
               QStringLiteral("Bulk"), 5001);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        const screenargs::Manifest normal{screenargs::ManifestMode::Computer, screenargs::ManifestType::Normal, {}};
        {
            ManifestViewWindow w(manifestViewVariant(), normal);
            QVERIFY(showActive(w));
            // The window keeps its size and its buttons their place while the lists and the
            // number come and go.
            const QSize size = w.sizeHint();
            // Taken before New and compared again once the lists, the number and the rows are
            // showing.
            const QRect buttons = w.cmdNew->geometry();
            QVERIFY(!w.cmdScreen->isEnabled());
            w.cmdNew_Click();
            QVERIFY(!w.cboDestination->isVisible());
            press(Qt::Key_Return);
            w.optAllDestination->setFocus();
            // All Destination needs no further choice, so Enter leads straight to the Printer
            // button and the lists stay hidden.
            press(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w.cmdPrinter);
            QVERIFY(!w.cboPacketNo->isVisible());
            w.optSingleDestination->setFocus();
            press(Qt::Key_Return);
            QVERIFY(w.cboDestination->isVisible() && w.cboPacketNo->isVisible());
            // One Enter accepts the destination and the next one the packet. TST/1 is the only
            // open packet of this counter, so the first entries are the right ones.
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            QVERIFY(w.lblManifestNo->isVisible());
            // The packet is still open, so the number looked up for it is 0.
            QCOMPARE(w.lblManifestNo->text(), QStringLiteral("0"));
            // Layout changes wait in the event queue; without this the sizes could be read before
            // the new widgets have had their effect.
            QCoreApplication::processEvents();
            QCOMPARE(w.sizeHint(), size);
            QCOMPARE(w.cmdNew->geometry(), buttons);
            QCOMPARE(w.msgManifestView->rowCount(), 4);  // the three rows and one empty row below
            QVERIFY(w.cmdScreen->isEnabled());
            w.cmdScreen->click();
            QCOMPARE(QApplication::focusWidget(), w.msgManifestView);
            QVERIFY(w.lblEsc->isVisible());
            press(Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), w.cmdPrinter);
            QVERIFY(!w.lblEsc->isVisible());
            // Outside of browsing the grid is disabled, so the focus cannot come to rest in it.
            QVERIFY(!w.msgManifestView->isEnabled());
        }
        {
            ManifestViewWindow w(manifestPrintBarcodeVariant(),
                                 {screenargs::ManifestMode::Computer, screenargs::ManifestType::Bulk, {}});
            QVERIFY(showActive(w));
            w.cmdNew_Click();
            press(Qt::Key_Return);
            press(Qt::Key_Return);  // Single Destination: IXZ, this counter's numbered bulk packet
            QCOMPARE(w.cboDestination->currentText(), QStringLiteral("IXZ"));
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            // The number was given to the packet when it was inserted. The print below must go out
            // under it and not take a new one, hence the count on 5001.
            QCOMPARE(w.lblManifestNo->text(), QStringLiteral("5001"));
            w.cmdPrinter->click();
            QCOMPARE(jobs.jobs.size(), 1);
            QCOMPARE(count(main, QStringLiteral("ManifestNo = 5001 AND PrintStatus = 1")), 1);
            // The only packet offered is now printed, and this screen clears its destinations
            // after the print.
            QCOMPARE(w.cboDestination->count(), 0);
        }
        {
            ManifestViewWindow w(manifestBulkPrintVariant(),
                                 {screenargs::ManifestMode::Computer, screenargs::ManifestType::Bulk, {}});
            QCOMPARE(w.windowTitle(), QStringLiteral("Outgoing Manifest - Bulk Print."));
            QVERIFY(showActive(w));
            w.cmdNew_Click();
            // The barcode window has just marked 5001 as printed. The bulk lists take unprinted
            // packets, so the mark is taken back to have two destinations to go through.
            db::exec(main, QStringLiteral("UPDATE Manifest SET PrintStatus = 0 WHERE ManifestNo = 5001"));
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            QCOMPARE(w.cboDestination->count(), 2);  // COK of another counter, IXZ
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            // COK comes before IXZ, so its packet is the first one offered.
            QCOMPARE(w.lblManifestNo->text(), QStringLiteral("5002"));
            w.cmdPrinter->click();
            // The job list is shared by the windows of this test: one job from the barcode screen
            // and this one.
            QCOMPARE(jobs.jobs.size(), 2);
            QCOMPARE(QApplication::focusWidget(), w.cboDestination);
            // The printed destination has left the list and the next one is chosen already, so two
            // Enters are enough to print it.
            QCOMPARE(w.cboDestination->currentText(), QStringLiteral("IXZ"));
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            w.cmdPrinter->click();
            QCOMPARE(jobs.jobs.size(), 3);
            QCOMPARE(w.cboDestination->count(), 0);  // the last destination printed
            QCOMPARE(QApplication::focusWidget(), w.dtpManifestDate);
        }
        packet(main, QStringLiteral("TCR"), 1, 2, QStringLiteral("COUNTER-8"), QStringLiteral("HOTC"));
        {
            // The window is opened without a manifest type, yet the rows marked further down are
            // of type "Normal".
            ManifestViewWindow w(mfHotcPrintVariant(), {screenargs::ManifestMode::Hotc, screenargs::ManifestType::Unset, {}});
            QVERIFY(showActive(w));
            w.cmdNew_Click();
            press(Qt::Key_Return);
            QCOMPARE(w.cboDestination->currentText(), QStringLiteral("TCR"));
            // This screen goes from the destination to the Printer without a packet list: the
            // print takes the destination's packets together.
            press(Qt::Key_Return);
            w.cmdPrinter->click();
            QCOMPARE(jobs.jobs.size(), 4);
            QCOMPARE(count(main, QStringLiteral("ManifestMode = 'HOTC' AND ManifestType = 'Normal' AND ManifestNo > 0"
                                                " AND PrintStatus = 1")),
                     2);
            QCOMPARE(w.cboDestination->count(), 1);  // the list stays
            QCOMPARE(QApplication::focusWidget(), w.dtpManifestDate);
            press(Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), w.cmdExit);
        }
        // One check for the four windows: a message from whichever of them makes the test fail and
        // is shown with its text.
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(QLatin1Char('|'))));
    }

    // Eight counters print one day at once, All Destination and the HOTC print of every
    // counter side by side: every packet ends under one number of its own, printed.
    void printRunsAtOnce_data() { testsupport::addEngineColumn(); }
    void printRunsAtOnce()
    {
        TEST_SERVER(server);
        // SQLite lets one connection write at a time, so two workers are used there, one of each
        // kind. PostgreSQL gets four of each.
        const int counters = engine == QLatin1String("postgres") ? 8 : 2;
        {
            // The inner block ends this handle before the connection is closed by its name below;
            // Qt expects no QSqlDatabase to refer to a connection that is being removed.
            QSqlDatabase main = setUp(server);
            // Four destinations with two packets each make eight Computer packets of COUNTER-7,
            // which the even workers compete for.
            for (const char *d : {"TST", "IXZ", "KVT", "COK"})
                for (int p = 1; p <= 2; ++p) packet(main, QLatin1String(d), p, 3);
            for (int p = 1; p <= 3; ++p) {
                packet(main, QStringLiteral("TCR"), p, 2, QStringLiteral("COUNTER-8"), QStringLiteral("HOTC"));
                // Adding 10 keeps the packet numbers of COUNTER-9 (11 to 13) apart from those of
                // COUNTER-8 (1 to 3). The check below groups by destination, mode and packet
                // without the machine, and would otherwise take two packets for one.
                packet(main, QStringLiteral("TCR"), 10 + p, 2, QStringLiteral("COUNTER-9"), QStringLiteral("HOTC"));
            }
        }
        db::close(QStringLiteral("gcnMain"));
        const QList<int> codes = testsupport::runWorkers(QStringLiteral("manifestprintrun"),
                                                         {server.dbServer().toString()}, counters);
        // Exit code 0 from each worker: a run that finds its packet already printed by another one
        // must not count as a failure.
        QCOMPARE(codes, QList<int>(counters, 0));
        QSqlDatabase main = db::open(QStringLiteral("gcnMain"), server.dbServer(), db::monthDatabaseName(QDate::currentDate()));
        // 99001 comes with the demo data and not from this test, so it is left out of the checks.
        const QString today = QStringLiteral("ManifestDate = ? AND ManifestNo <> 99001");
        const QVariantList day{QDate::currentDate()};
        // First check: no row of the day is still without a number or without the printed mark.
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ") + today
                                      + QStringLiteral(" AND (ManifestNo = 0 OR PrintStatus <> 1)"),
                            day)
                     .toInt(),
                 0);
        // Second check: the query returns a row if a packet's rows carry more than one number.
        // With none found the scalar is an invalid QVariant.
        QVERIFY(!db::scalar(main, QStringLiteral("SELECT PacketNo FROM Manifest WHERE ") + today
                                      + QStringLiteral(" GROUP BY Destination, ManifestMode, PacketNo"
                                                       " HAVING COUNT(DISTINCT ManifestNo) <> 1"),
                            day)
                     .isValid());
        // Third check: 14 packets need 14 different numbers. As no packet has two numbers, this
        // shows that no two packets share one.
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(DISTINCT ManifestNo) FROM Manifest WHERE ") + today, day)
                     .toInt(),
                 8 + 6);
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
        // Set after New and before Enter, because Enter on the date is what looks for the day's
        // packets.
        w.dtpManifestDate->setDate(QDate::currentDate().addDays(-1));
        press(Qt::Key_Return);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().at(0).startsWith(QStringLiteral("There is No Manifest Entry in ")));
        // Back to today in the same window: a refused date must leave the screen ready for another
        // try.
        w.dtpManifestDate->setDate(QDate::currentDate());
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.optSingleDestination);
        press(Qt::Key_Return);
        QCOMPARE(w.cboDestination->currentText(), QStringLiteral("TST"));
        press(Qt::Key_Return);
        QCOMPARE(w.cboPacketNo->count(), 2);
        // The second packet is chosen, so the checks below can tell the chosen packet from the
        // first one in the list.
        w.cboPacketNo->setCurrentIndex(1);
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.cmdPrinter);
        snapshot(w, QStringLiteral("manifest-view"));
        w.cmdPrinter->click();
        QCOMPARE(jobs.jobs.size(), 1);
        // The three rows of packet 2 are numbered and printed, while the two rows of packet 1
        // still have number 0. Printing one packet doesn't touch its neighbour.
        QCOMPARE(count(main, QStringLiteral("PacketNo = 2 AND ManifestNo > 0 AND PrintStatus = 1")), 3);
        QCOMPARE(count(main, QStringLiteral("PacketNo = 1 AND ManifestNo = 0")), 2);
    }

    // The reprint's lists: printed, numbered packets of any machine; the types never offer
    // "Manual" nor a type whose packets are unprinted or unnumbered; a number is found
    // alone (of any type, printed or not) or, in a branch, only among the branch's rows.
    void reprintLists_data() { testsupport::addEngineColumn(); }
    void reprintLists()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        const QDate today = QDate::currentDate();
        // Packet 2 is inserted before packet 1, so getting 8801 first below shows that the list is
        // ordered by packet.
        numbered(main, today, QStringLiteral("TST"), 2, 2, 8802);
        numbered(main, today, QStringLiteral("TST"), 1, 3, 8801);
        numbered(main, today, QStringLiteral("IXZ"), 1, 1, 8803, QStringLiteral("HOTC"));
        // Printed and numbered like the others, so its mode "Manual" is the one reason for it to
        // be missing from the modes.
        numbered(main, today, QStringLiteral("KVT"), 1, 2, 8804, QStringLiteral("Manual"));
        // Numbered but not printed, while the "Open" packet below has no number; neither of the
        // two modes may be offered.
        numbered(main, today, QStringLiteral("COK"), 1, 2, 8805, QStringLiteral("Bulky"), 0);
        packet(main, QStringLiteral("MAA"), 1, 2, QStringLiteral("COUNTER-7"), QStringLiteral("Open"));
        numbered(main, today.addDays(-1), QStringLiteral("TCR"), 1, 1, 8806, QStringLiteral("Computer"), 1,
                 QStringLiteral("EKM"));
        const PrintViewVariant &v = manifestReprintVariant();
        // The mode is empty at first, because the list of modes is read before one is chosen. The
        // lists of destinations and packets need it, so it is set after that check.
        ScanContext ctx = context(main, {}, {});
        QCOMPARE(viewModes(ctx, today, v), (QStringList{QStringLiteral("Computer"), QStringLiteral("HOTC")}));
        ctx.manifestMode = QStringLiteral("Computer");
        QCOMPARE(viewDestinations(ctx, today, v), QStringList{QStringLiteral("TST")});
        const QList<ViewPacket> packets = viewPackets(ctx, today, v, {QStringLiteral("TST")});
        QCOMPARE(packets.size(), 2);
        QCOMPARE(packets.at(0).manifestNo, 8801);
        // The rows are read for the packet as it came from the list, with its own number: 8801 has
        // three.
        QCOMPARE(viewRows(ctx, today, packets.at(0)).rows.size(), 3);

        const auto found = findManifestByNumber(main, 8804);
        // Checked before the arrow below is used, as the function may find nothing.
        QVERIFY(found);
        QCOMPARE(found->mode, QStringLiteral("Manual"));
        QVERIFY(findManifestByNumber(main, 8805));  // not printed yet
        // The search by number takes no date, so yesterday's manifest is found and brings its own
        // date along.
        QCOMPARE(findManifestByNumber(main, 8806)->date, today.addDays(-1));
        QVERIFY(!findManifestByNumber(main, 8806, QStringLiteral("MO")));  // another branch's
        // Open rows are stored under 0, so 0 must not be taken for a manifest number.
        QVERIFY(!findManifestByNumber(main, 0));
        QVERIFY(!findManifestByNumber(main, 424242));

        // The not-issued list of the demo's 99001: by manifest date, then number.
        const QList<NotIssuedRow> notIssued = notIssuedRows(main, 99001);
        QCOMPARE(notIssued.size(), 2);
        QCOMPARE(notIssued.at(0).consignmentNo, 50410014);
        QCOMPARE(notIssued.at(1).slNo, 2);
        QVERIFY(notIssuedRows(main, 8801).isEmpty());
    }

    // The typed number's key filter and value.
    void reprintNumberText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        // Twelve digits are more than 32 bits can hold, so the value has to stay 64 bits wide on
        // its whole way.
        QTest::newRow("plain") << QStringLiteral("123456789012") << qint64(123456789012);
        QTest::newRow("blanks skipped") << QStringLiteral(" 12 34") << qint64(1234);
        // Reading ends at the first character that is neither a digit nor a blank; what came
        // before still counts, so the result is 12 and not 123.
        QTest::newRow("stops at a sign") << QStringLiteral("12!3") << qint64(12);
        QTest::newRow("zero") << QStringLiteral("0") << qint64(0);
        QTest::newRow("empty") << QString() << qint64(0);
        // With no digit before the stop nothing has been read, and the result is the same 0 as for
        // an empty text.
        QTest::newRow("no digits first") << QStringLiteral("z12") << qint64(0);
        // This value would still fit into 64 bits, so the 0 comes from a limit on the number of
        // digits and not from an overflow.
        QTest::newRow("19 digits") << QStringLiteral("1234567890123456789") << qint64(0);
    }
    void reprintNumberText()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(manifestNumberValue(text), value);
        // Dropped keys become 0 and kept keys come back as they are. The characters sit at the
        // edges: "%" is kept and "&" dropped, "/" and ":" on either side of the digits are
        // dropped, "y" is dropped and "z" kept. Since "z" and "!" pass the filter, the reading of
        // the text has to cope with them.
        for (const char c : std::string("&/:AZay")) QCOMPARE(manifestNumberKey(c), 0);
        for (const char c : std::string(" !%09z{~")) QCOMPARE(manifestNumberKey(c), int(c));
        QCOMPARE(manifestNumberKey(13), 13);  // Enter
    }

    // The reprint's print by kind, way and installation: dot matrix ZVN2 up to 40 rows and
    // ZVN3 from 41 (counted on the found manifest's own date); laser template 1, or 2 for
    // the packet way in a branch installation. Every print marks the manifest printed.
    void reprintPrints_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("laser");
        QTest::addColumn<bool>("byPacket");
        QTest::addColumn<bool>("headOffice");
        QTest::addColumn<QString>("expected");  // the paper form, or the template's first heading
        // Adds a case once for each engine, so "40 dot matrix" becomes "sqlite 40 dot matrix" and
        // "postgres 40 dot matrix".
        const auto rows = [](const char *name, int n, bool laser, bool byPacket, bool ho, const char *expected) {
            for (const char *engine : {"sqlite", "postgres"})
                QTest::addRow("%s %s", engine, name) << QString::fromLatin1(engine) << n << laser << byPacket << ho
                                                     << QString::fromLatin1(expected);
        };
        rows("40 dot matrix", 40, false, true, true, "ZVN2");
        rows("41 dot matrix", 41, false, true, false, "ZVN3");
        // The manifest is two days old. If its rows were counted on today's date, the count would
        // be 0 and the form ZVN2, so ZVN3 shows that its own date was used.
        rows("41 of another day by number", 41, false, false, true, "ZVN3");
        rows("laser packet head office", 3, true, true, true, "BODYHEADER1");
        rows("laser packet branch", 3, true, true, false, "BODYHEADER2");
        // A branch installation again, but by number: template 1 is expected here and template 2
        // in the row above, so it takes both the branch and the packet way to get template 2.
        rows("laser number branch", 3, true, false, false, "BODYHEADER1");
    }
    void reprintPrints()
    {
        QFETCH(int, rows);
        QFETCH(bool, laser);
        QFETCH(bool, byPacket);
        QFETCH(bool, headOffice);
        QFETCH(QString, expected);
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        const QDate day = byPacket ? QDate::currentDate() : QDate::currentDate().addDays(-2);
        // The packet way lists printed manifests, so its rows are inserted with the mark. The
        // number way also finds unprinted ones; its rows start without it, so the mark counted at
        // the end comes from this print.
        numbered(main, day, QStringLiteral("TST"), 1, rows, 8801, QStringLiteral("Computer"), byPacket ? 1 : 0);
        QTemporaryDir prt;
        Session &s = session();
        // The installation and the user's branch are read from the session, so they are set before
        // the window is created.
        s.gblnHeadOffice = headOffice;
        s.gstrUserBranchCode = QStringLiteral("MO");
        s.gstrReportPath = demoReportFolder();
        s.gstrPrtPath = prt.path();
        s.gstrManifestPrinter = QStringLiteral("MF PRINTER");
        ui::MessageCapture messages;
        print::JobCapture jobs;
        // The manifest type given to the window decides between the packet way and the number way.
        ManifestReprintWindow w({screenargs::ManifestMode::Unset,
                                 byPacket ? screenargs::ManifestType::ManifestRePrint : screenargs::ManifestType::MFNoPrint,
                                 {}});
        // The window takes over the report, so a plain pointer is kept to read what was recorded.
        // It is good for as long as the window lives.
        auto report = std::make_unique<print::RecordingRtfReport>();
        print::RecordingRtfReport *rtf = report.get();
        w.setReport(std::move(report));
        QVERIFY(showActive(w));
        QCOMPARE(QApplication::focusWidget(), w.cmdNew);
        w.cmdNew_Click();
        // New starts on Laser. For dot matrix the focus is moved to the other button, and Enter
        // then goes on with the kind that has it.
        QCOMPARE(QApplication::focusWidget(), w.optLaser);
        if (!laser) w.optDotMatrix->setFocus();
        press(Qt::Key_Return);
        if (byPacket) {
            QCOMPARE(QApplication::focusWidget(), w.dtpManifestDate);
            // The panel keeps its place while the number shows.
            const QRect date = w.dtpManifestDate->geometry(), buttons = w.cmdNew->geometry();
            w.dtpManifestDate->setDate(day);
            for (int k = 0; k < 4; ++k) press(Qt::Key_Return);  // date, type, destination, packet
            QCOMPARE(w.lblManifestNo->text(), QStringLiteral("8801"));
            QCoreApplication::processEvents();
            QCOMPARE(w.dtpManifestDate->geometry(), date);
            QCOMPARE(w.cmdNew->geometry(), buttons);
        } else {
            QCOMPARE(QApplication::focusWidget(), w.txtManifestNo);
            QTest::keyClicks(w.txtManifestNo, QStringLiteral("88A01"));  // the letter is dropped
            press(Qt::Key_Return);
            // The number way has no date entry: the date and the destination shown are those of
            // the manifest found.
            QCOMPARE(w.dtpMFNoDate->date(), day);
            QCOMPARE(w.lblDestMFNo->text(), QStringLiteral("TST"));
        }
        QCOMPARE(w.msgManifestView->rowCount(), rows + 1);  // one empty row stays below the last
        QVERIFY(w.lblStatus->isHidden());  // no unwanted consignments
        QCOMPARE(QApplication::focusWidget(), w.cmdPrinter);
        w.cmdPrinter->click();
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u'|')));
        if (laser) {
            QCOMPARE(rtf->prints, 1);
            QCOMPARE(rtf->printedOn, QStringLiteral("MF PRINTER"));
            // Index 0 is TITLE in both templates. The section after it is BODYHEADER1 in template
            // 1 and BODYHEADER2 in template 2, so it tells which one was used.
            QCOMPARE(rtf->added().at(1).name, expected);
        } else {
            QCOMPARE(jobs.jobs.size(), 1);
            QCOMPARE(jobs.jobs.first().request.paperForm, expected);
        }
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 8801 AND PrintStatus = 1")), rows);
        // Ready for the next: the way's entry emptied, nothing left to print.
        QCOMPARE(w.msgManifestView->rowCount(), 1);  // the one empty row
        QVERIFY(!w.cmdPrinter->isEnabled());
        // The two fields have different pointer types, and the conditional operator needs one cast
        // to the common base class.
        QCOMPARE(QApplication::focusWidget(), byPacket ? static_cast<QWidget *>(w.dtpManifestDate) : w.txtManifestNo);
        if (byPacket) QCOMPARE(w.cboPacketNo->count(), 0);
        else QVERIFY(w.txtManifestNo->text().isEmpty());
    }

    // The number way's refusals and the not-issued list: an unknown number or another
    // branch's says "Manifest No Not Exist  " and keeps the text; Enter on 0 does nothing;
    // the demo's 99001 lists its two unwanted consignments. Without a printer kind the
    // Printer only refreshes the list. The packet way: a day without printed manifests says so.
    void reprintRefusals_data() { testsupport::addEngineColumn(); }
    void reprintRefusals()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        // The manifest exists but belongs to branch EKM, while the session below is a branch
        // installation of MO. It is refused with the same words as an unknown number.
        numbered(main, QDate::currentDate(), QStringLiteral("TST"), 1, 2, 8806, QStringLiteral("Computer"), 1,
                 QStringLiteral("EKM"));
        Session &s = session();
        s.gblnHeadOffice = false;
        s.gstrUserBranchCode = QStringLiteral("MO");
        ui::MessageCapture messages;
        print::JobCapture jobs;
        ManifestReprintWindow w({screenargs::ManifestMode::Unset, screenargs::ManifestType::MFNoPrint, {}});
        QVERIFY(showActive(w));
        QVERIFY(w.fraMFNoPrint->isVisible());
        QVERIFY(!w.fraMFReprint->isVisible());
        w.cmdNew_Click();
        // New leaves the focus on the printer kind, so it is moved to the number by hand; the kind
        // is of no account until the print.
        w.txtManifestNo->setFocus();
        QTest::keyClicks(w.txtManifestNo, QStringLiteral("0"));
        press(Qt::Key_Return);
        QVERIFY(messages.messages.isEmpty());
        // setText puts the number in without passing the key filter and replaces the 0 typed
        // before.
        w.txtManifestNo->setText(QStringLiteral("8806"));
        press(Qt::Key_Return);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Manifest No Not Exist  ")});
        QCOMPARE(messages.last().title, QStringLiteral("Zevana Couriers Pvt Ltd"));
        QCOMPARE(w.txtManifestNo->text(), QStringLiteral("8806"));
        QVERIFY(!w.msgGrid->isVisible());
        w.txtManifestNo->setText(QStringLiteral("99001"));
        press(Qt::Key_Return);
        // Still the one message from 8806: finding a manifest with unwanted consignments shows the
        // list and no message.
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(w.msgGrid->isVisible());
        QCOMPARE(w.lblStatus->text(), QStringLiteral("Unwanted Consignments in this Manifest No."));
        QCOMPARE(w.msgGrid->rowCount(), 2);
        QCOMPARE(w.msgGrid->item(0, 2)->text(), QStringLiteral("50410014"));
        QCOMPARE(w.msgManifestView->rowCount(), 4);  // three rows and the empty one below
        snapshot(w, QStringLiteral("manifest-reprint-number"));
        // Neither Laser nor Dot Matrix chosen (New chose Laser with the focus: taken back here).
        w.optLaser->setAutoExclusive(false);
        w.optLaser->setChecked(false);
        w.optLaser->setAutoExclusive(true);
        w.cmdPrinter->click();
        // Without a kind no job is opened and no row is marked. The Printer button stays enabled,
        // so a kind can still be chosen and the print repeated.
        QVERIFY(jobs.jobs.isEmpty());
        QVERIFY(w.cmdPrinter->isEnabled());
        QCOMPARE(count(main, QStringLiteral("ManifestNo = 99001 AND PrintStatus = 1")), 0);

        // A second window for the packet way; the messages of the first one are still in the
        // capture, so the checks look at the last.
        ManifestReprintWindow packets({screenargs::ManifestMode::Unset, screenargs::ManifestType::ManifestRePrint, {}});
        QVERIFY(showActive(packets));
        packets.cmdNew_Click();
        press(Qt::Key_Return);
        packets.dtpManifestDate->setDate(QDate::currentDate().addDays(-1));
        press(Qt::Key_Return);
        QCOMPARE(messages.last().text, QStringLiteral("There is No Manifest Entry in ")
                                           + QDate::currentDate().addDays(-1).toString(QStringLiteral("dd-MMM-yyyy")));
        QCOMPARE(messages.last().title, QStringLiteral("Manifest Reprint"));
        // A refused date keeps the focus so that it can be corrected. Esc then leaves the entry
        // for New and disables the date.
        QCOMPARE(QApplication::focusWidget(), packets.dtpManifestDate);
        press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), packets.cmdNew);
        QVERIFY(!packets.dtpManifestDate->isEnabled());
    }

    // The numbers list: an empty line before each destination, four numbers a line, an open
    // packet's 0 first; the destination cut, a long number whole; 55 list lines a page (55 lines: a second page with the
    // heading only; 119: three pages).
    void numbersList_data()
    {
        QTest::addColumn<NumberRows>("rows");
        QTest::addColumn<QString>("golden");
        // Nine numbers of one destination, the open packet's 0 among them, take lines of 4, 4 and
        // 1 below the empty line.
        NumberRows nine{{QStringLiteral("COK"), 0}};
        for (qint64 n = 1; n <= 8; ++n) nine.append({QStringLiteral("COK"), 100000 + n});
        nine.append({QStringLiteral("DESTINATIONXYZ"), 123456789012});
        QTest::newRow("nine and cut") << nine << QStringLiteral("manifest_nos");
        // Each destination has a single number and so takes two lines, the empty one and its own.
        // The names are padded to three digits: D000, D001.
        const auto pages = [](int destinations) {
            NumberRows rows;
            for (int d = 0; d < destinations; ++d) rows.append({QStringLiteral("D%1").arg(d, 3, 10, QLatin1Char('0')), d + 1});
            return rows;
        };
        // The empty golden name marks the case that is checked by page counts instead of a golden
        // file.
        QTest::newRow("54 and 55 lines") << pages(27) << QString();  // 27 destinations: 54 lines
        // D058 already has the number 59 from pages(); the four added here make five, and the
        // fifth goes to a line of its own. 119 lines are 55 + 55 + 9, hence the three pages.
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

    // The numbers list screen: Enter on the date, Screen lists the day's numbers with the
    // six columns whole, Enter on the list enables Print, which prints on ZVN3; a day with
    // no manifest says so.
    void numbersScreen_data() { testsupport::addEngineColumn(); }
    void numbersScreen()
    {
        TEST_SERVER(server);
        QSqlDatabase main = setUp(server);
        ui::MessageCapture messages;
        print::JobCapture jobs;
        const QDate today = QDate::currentDate();
        // Two packets of one destination, so that their numbers must come out side by side on one
        // line of the list.
        numbered(main, today, QStringLiteral("IXZ"), 1, 2, 4101);
        numbered(main, today, QStringLiteral("IXZ"), 2, 1, 4102);
        ManifestNosWindow w;
        QVERIFY(showActive(w));
        w.dtpManifestDate->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.cmdScreen);
        // This has to follow the Enter above: a date set before the focus arrived would be
        // replaced.
        w.dtpManifestDate->setDate(today.addDays(-3));  // the picker takes the server's day on its focus
        w.cmdScreen->click();
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("There is no entries on this date")});
        messages.clear();
        w.dtpManifestDate->setFocus();
        press(Qt::Key_Return);
        // The focus has brought the server's day in again, so the date is set once more after it.
        w.dtpManifestDate->setDate(today);
        w.cmdScreen->click();
        QVERIFY(messages.messages.isEmpty());
        QTableWidget *grid = w.msgManifest;
        QVERIFY(grid->isVisible());
        int columns = 0;
        for (int c = 0; c < grid->columnCount(); ++c) columns += grid->columnWidth(c);
        // The columns together must fit into the visible width, or a part of the list could be
        // seen only by scrolling.
        QVERIFY(columns <= grid->viewport()->width());
        // Cells are read row by row and empty ones are left out, among them cells without an item.
        // A destination is thus followed directly by its numbers: "IXZ 4101 4102".
        QStringList cells;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->item(r, c) && !grid->item(r, c)->text().isEmpty()) cells << grid->item(r, c)->text();
        QVERIFY2(cells.join(u' ').contains(QStringLiteral("IXZ 4101 4102")), qPrintable(cells.join(u' ')));
        QCOMPARE(QApplication::focusWidget(), grid);
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.cmdPrint);
        w.cmdPrint->click();
        QCOMPARE(jobs.jobs.size(), 1);
        QCOMPARE(jobs.jobs.at(0).request.paperForm, QStringLiteral("ZVN3"));
        // The second packet's number appears in the printed text, so the job was made from the day
        // shown on the screen.
        QVERIFY(jobs.jobs.at(0).toText().contains(QStringLiteral("4102")));
    }
};

TAMSELL_TEST(TstManifestView)
#include "tst_manifestview.moc"
