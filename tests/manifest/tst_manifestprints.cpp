/*
 * Tests the printed manifest in three stages: the layout built from made-up rows, the choice of
 * layout by row count, and the whole print from a database. The row and heading builders feed
 * manifestLayout, whose text is compared with golden files and whose pages are counted. The
 * database test closes entries, gives them a number, prints them and reads PrintStatus back after
 * the attempts. That test is one long sequence over shared state (current printer, captured jobs
 * and messages, the Manifest table), so its steps depend on their order.
 */
#include "common/message.h"
#include "data/database.h"
#include "data/procedures/manifest.h"
#include "manifest/prints/manifestprints.h"
#include "print/printjob.h"
#include "scanfixture.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"
#include "support/golden.h"

#include <QtTest>

using namespace manifest;

namespace {

// Rows with SlNo 1..n (HOTC: SlNo from 5 up by 3, so the running serial shows),
// every fifth without weight, every seventh without origin, remarks varied.
QList<ManifestPrintRow> rows(int n, int firstSl = 1, int step = 1)
{
    QList<ManifestPrintRow> out;
    for (int k = 0; k < n; ++k) {
        ManifestPrintRow r;
        // With firstSl 5 and step 3 the serials are 5, 8, 11, so a serial counted by the layout
        // differs from one copied from the row.
        r.slNo = firstSl + k * step;
        r.originCode = k % 7 == 6 ? QString() : QStringLiteral("RWK");
        r.consignmentNo = 50101000 + k;
        // Row k = 2 carries 1234.5 to fill the weight column; k = 4 and 9 carry 0; the others rise
        // in quarters, so k = 0 gives 0.25 and k = 5 gives 1.5.
        r.weight = k % 5 == 4 ? 0 : (k == 2 ? 1234.5 : 0.25 * (k + 1));
        r.remarks = k % 3 == 0 ? QStringLiteral("FWD") : (k % 3 == 1 ? QStringLiteral("HOTC RTN LONGER") : QString());
        // Integer division changes the name every 40 rows: k = 39 has "ANIL KUMAR 0", k = 41 has
        // "ANIL KUMAR 1". Row k = 40 has no name, and it is the first row of page two where a page
        // takes 40 rows.
        r.manifestBy = k == 40 ? QString() : QStringLiteral("ANIL KUMAR %1").arg(k / 40);
        out << r;
    }
    return out;
}

// The date and server time are fixed, since they go into the layout whose text is compared with
// the golden files. For dot matrix the printer type, fonts, margin and line width keep the
// defaults of ManifestHeading.
ManifestHeading heading(bool laser)
{
    ManifestHeading h;
    h.date = QDate(2026, 12, 16);
    h.destination = QStringLiteral("IXZ");
    h.packetNo = 7;
    h.manifestNo = 100123;
    h.serverTime = QStringLiteral("14:05:09.1230000");
    h.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    h.companyCity = QStringLiteral("Kochi");
    h.branchPhone = QStringLiteral("0484-2351100");
    if (laser) {
        h.printerType = QStringLiteral("LASER");
        h.fontNormal = h.fontWide = QStringLiteral("Courier New");
        h.laserFontSize = 9;
        h.leftMargin = QStringLiteral("  ");
        h.lineWidth = 90;
    }
    return h;
}

// A name that matches no routine gives printManifestLayout(), so a new layout has to join this
// list before a data row can name it.
const ManifestLayout &layoutNamed(const QString &name)
{
    for (const ManifestLayout *l : {&printManifestLayout(), &printHotcManifestLayout(), &printManifestLongLayout(),
                                    &printDocsManifestLayout(), &printDocsManifestLongLayout(),
                                    &printDestinationManifestLayout()})
        if (l->routine == name) return *l;
    return printManifestLayout();
}

}  // namespace

class TstManifestPrints : public QObject {
    Q_OBJECT
private slots:
    // Every layout at the counts around its page ends, dot-matrix and laser.
    void golden_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<bool>("laser");
        for (const char *r : {"PrintManifest", "PrintHotcManifest", "PrintManifestLong", "PrintDocsManifest",
                              "PrintDocsManifestLong", "PrintDestinationManifest"})
            for (bool laser : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r), laser ? "laser" : "dot")))
                    << QString::fromLatin1(r) << laser;
    }
    void golden()
    {
        QFETCH(QString, routine);
        QFETCH(bool, laser);
        const ManifestLayout &layout = layoutNamed(routine);
        QString text;
        // 40, 41 and 80 lie around the ends of a 40-row page, 100 and 101 around the end of a
        // 100-row page; 1 and 2 are the smallest manifests.
        for (int n : {1, 2, 40, 41, 80, 100, 101}) {
            const auto data = layout.runningSerial ? rows(n, 5, 3) : rows(n);
            // The seven counts are joined into one text under their own "===" lines, so a routine
            // has one golden file per printer kind, such as PrintManifest_dot.
            text += QStringLiteral("=== %1 rows\n").arg(n) + manifestLayout(data, heading(laser), layout).toText();
        }
        testsupport::compareGolden(QStringLiteral("manifest"), routine + (laser ? QStringLiteral("_laser") : QStringLiteral("_dot")), text);
    }

    // Page counts and the closing of each layout: no trailing page at a page end.
    void pages_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        QTest::newRow("40 at 40") << "PrintManifest" << 40 << 1;
        QTest::newRow("40 at 41") << "PrintManifest" << 41 << 2;
        QTest::newRow("40 at 80") << "PrintManifest" << 80 << 2;
        QTest::newRow("100 at 100") << "PrintManifestLong" << 100 << 1;
        QTest::newRow("100 at 101") << "PrintManifestLong" << 101 << 2;
        // The same 60 rows need two pages in one docs layout and one page in the other, which
        // tells their page lengths apart.
        QTest::newRow("docs 50 at 60") << "PrintDocsManifest" << 60 << 2;
        QTest::newRow("docs 100 at 60") << "PrintDocsManifestLong" << 60 << 1;
        // 120 rows are more than the 100 that fill a page of PrintManifestLong, yet this layout is
        // expected to keep them on one page.
        QTest::newRow("destination 120") << "PrintDestinationManifest" << 120 << 1;
    }
    void pages()
    {
        QFETCH(QString, routine);
        QFETCH(int, count);
        QFETCH(int, pages);
        const print::LineDocument doc = manifestLayout(rows(count), heading(false), layoutNamed(routine));
        QCOMPARE(doc.pages().size(), pages);
        // Every page ends with the footer line.
        for (const auto &page : doc.pages()) {
            QString last;
            // A line may consist of several runs, so its text is joined before the ending is
            // compared.
            for (const auto &run : page.lines.last().runs) last += run.text;
            QVERIFY2(last.endsWith(QLatin1String("Checked By")), qPrintable(last));
        }
    }

    // The form and routine every caller takes by the row count.
    void choose_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("form");
        // A count equal to the threshold still takes the short layout; the long one starts one row
        // above it.
        QTest::newRow("50 rows") << 50 << 50 << 0 << "PrintManifest" << "ZVN2";
        QTest::newRow("51 rows") << 51 << 50 << 0 << "PrintManifestLong" << "ZVN3";
        // The reprint passes 40 as its threshold, so 41 rows already go to the long layout, while
        // under a threshold of 50 they would stay in the short one.
        QTest::newRow("reprint 41") << 41 << 40 << 0 << "PrintManifestLong" << "ZVN3";
        QTest::newRow("docs 50") << 50 << 50 << 1 << "PrintDocsManifest" << "ZVN2";
        QTest::newRow("docs 51") << 51 << 50 << 1 << "PrintDocsManifestLong" << "ZVN3";
        QTest::newRow("report 51") << 51 << 50 << 2 << "PrintDestinationManifest" << "ZVN3";
    }
    void choose()
    {
        QFETCH(int, count);
        QFETCH(int, threshold);
        QFETCH(int, family);
        QFETCH(QString, routine);
        QFETCH(QString, form);
        const ManifestLayout l = chooseManifestPrint(count, threshold, ManifestFamily(family));
        QCOMPARE(l.routine, routine);
        QCOMPARE(l.paperForm, form);
    }

    // Reading by number, the printed mark only after the job, the refusals.
    void printAndMark_data() { testsupport::addEngineColumn(); }
    void printAndMark()
    {
        TEST_SERVER(server);
        server.loadDemo();
        auto [main, config] = testsupport::openBoth(server.dbServer());
        db::proc::ManifestEntry e = ixzEntry();
        e.manifestBy = QStringLiteral("ANIL");
        for (int k = 0; k < 3; ++k) {
            e.consignmentNo = 50101000 + k;
            db::proc::sp_Manifest_ManualClose(main, e);
        }
        // The destination and date are the same as above. The count of 3 for n shows that this
        // entry of another machine did not take the number.
        e.consignmentNo = 50109999;  // another packet, left open
        e.machineId = QStringLiteral("PC-2");
        db::proc::sp_Manifest_ManualClose(main, e);
        const qint64 n = db::proc::NextManifestNo(main, config, QStringLiteral("MO"), e.manifestDate, e.destination,
                                                  e.manifestMode, e.manifestType, 1);
        QCOMPARE(CountManifestEntries(main, e.manifestDate, n), 3);
        // Entries without a number are stored under 0, so asking for 0 must count nothing,
        // although an open entry is there.
        QCOMPARE(CountManifestEntries(main, e.manifestDate, 0), 0);
        QCOMPARE(readManifestRows(main, n).size(), 3);
        QCOMPARE(readManifestRows(main, n).at(2).slNo, 3);
        // The init-capture gives the structured binding a name of its own, because C++17 does not
        // let a lambda capture a structured binding directly.
        auto printed = [&, &main = main](qint64 no) {
            return db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo = ? AND PrintStatus = 1"), {no}).toInt();
        };
        ui::MessageCapture messages;
        {
            // A printer that cannot be reached: the printer message, nothing marked.
            print::currentPrinter() = QStringLiteral("No Such Printer Anywhere");
            // JobCapture is created after this block, so this attempt meets the printer name
            // without a capture in place.
            QCOMPARE(printManifest(main, printManifestLayout(), e.manifestDate, e.destination, 1, n), PrintOutcome::PrinterFailed);
            QCOMPARE(printed(n), 0);
        }
        // Number 0 names no manifest: the open packet is neither printed nor marked.
        print::JobCapture jobs;
        QCOMPARE(printManifest(main, printManifestLayout(), e.manifestDate, e.destination, 1, 0), PrintOutcome::NoEntries);
        QCOMPARE(messages.messages.last().text, kNoEntriesText);
        // The marking function refuses 0 by itself and returns false, so it doesn't depend on its
        // caller having found the manifest empty first.
        QVERIFY(!markManifestPrinted(main, 0));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE PrintStatus = 1 AND Destination = 'IXZ'")).toInt(), 0);
        // The destination report marks nothing; the manifest print marks its rows.
        print::currentPrinter().clear();
        // The report is printed before the manifest: the other way round the rows would already be
        // marked, and a count of 0 could not show that the report leaves them alone.
        QCOMPARE(printManifest(main, printDestinationManifestLayout(), e.manifestDate, e.destination, 1, n), PrintOutcome::Printed);
        QCOMPARE(printed(n), 0);
        QCOMPARE(printManifest(main, printManifestLayout(), e.manifestDate, e.destination, 1, n), PrintOutcome::Printed);
        QCOMPARE(printed(n), 3);
        // Two jobs for two successful prints: the attempt with number 0 opened none.
        QCOMPARE(jobs.jobs.size(), 2);
        QCOMPARE(jobs.jobs.last().request.paperForm, QStringLiteral("ZVN2"));
        QCOMPARE(db::scalar(main, QStringLiteral("SELECT PrintStatus FROM Manifest WHERE ConsignmentNo = 50109999")).toInt(), 0);

        // Any other failure: its number, "-->", its text and four blanks, titled with the
        // company name, the print job never opened; a failure without a number (a
        // connection that is gone) shows its text and the four blanks alone, never "0-->".
        session().gstrCompanyName = QStringLiteral("Zavonex Couriers");
        // Repeats the print on the given connection and returns what the two failure cases
        // compare. The first value is true if the outcome is Failed and the list of jobs did not
        // grow.
        const auto failure = [&](QSqlDatabase cn) {
            const qsizetype before = jobs.jobs.size();
            const PrintOutcome outcome = printManifest(cn, printManifestLayout(), e.manifestDate, e.destination, 1, n);
            const ui::CapturedMessage m = messages.messages.last();
            return std::tuple{outcome == PrintOutcome::Failed && jobs.jobs.size() == before, m.text, m.title, m.icon};
        };
        // A default-constructed QSqlDatabase is an invalid connection, which stands for one that
        // is gone.
        const auto [goneFailed, goneText, goneTitle, goneIcon] = failure(QSqlDatabase());
        QVERIFY(goneFailed);
        // The pattern wants a letter first, no "-->" anywhere, and four blanks after the last
        // visible character. The dot also has to match line breaks, as an error text may have
        // several lines.
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z](?!.*-->).*\\S    $"), QRegularExpression::DotMatchesEverythingOption).match(goneText).hasMatch(),
                 qPrintable(goneText));
        QCOMPARE(goneTitle, QStringLiteral("Zavonex Couriers"));
        QCOMPARE(goneIcon, ui::Icon::Critical);
        // Without its table the query fails on a working connection, which gives an error with a
        // number. Nothing after this step can read Manifest, so it has to stay last.
        db::exec(main, QStringLiteral("DROP TABLE Manifest"));
        const auto [numberedFailed, numberedText, numberedTitle, numberedIcon] = failure(main);
        QVERIFY(numberedFailed);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\w+-->\\S.*\\S    $"), QRegularExpression::DotMatchesEverythingOption).match(numberedText).hasMatch(),
                 qPrintable(numberedText));
        // The \w+ above lets the number contain letters, as an SQLSTATE such as 42P01 does, but it
        // would also accept a plain 0, so that is ruled out here.
        QVERIFY2(!numberedText.startsWith(QLatin1String("0-->")), qPrintable(numberedText));
        QCOMPARE(numberedTitle, QStringLiteral("Zavonex Couriers"));
        QCOMPARE(numberedIcon, ui::Icon::Critical);
    }
};

// The moc include below is needed because a Q_OBJECT class declared in a .cpp file gets its
// meta-object code from there.
TAMSELL_TEST(TstManifestPrints)
#include "tst_manifestprints.moc"
