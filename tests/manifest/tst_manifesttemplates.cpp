/*
 * Tests the manifest's RTF templates from single texts up to printed pages. templateHeader and
 * templateEntry turn values into text, fillManifestTemplate adds sections with those texts to a
 * report, and the PrintManifestTemplate functions do so with rows read from the database, then
 * print and mark them. A recording report exposes the section names, values and printer, while the
 * real RtfReport is used where the finished document or its pages matter. The print tests share
 * the session, so they set its report path, .prt path and manifest printer before printing.
 */
#include "common/message.h"
#include "data/database.h"
#include "data/procedures/manifest.h"
#include "manifest/prints/manifestprints.h"
#include "manifest/prints/manifesttemplates.h"
#include "print/printjob.h"
#include "print/rtfreport.h"
#include "scanfixture.h"
#include "session/session.h"
#include "support/testdb.h"
#include "support/testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace manifest;

namespace {

// The folder comes from TAMSELL_SOURCE_DIR. If that variable is not set, the path becomes
// "/demo/reports" at the root and the templates are looked for there.
QString demoReports()
{
    return qEnvironmentVariable("TAMSELL_SOURCE_DIR") + QStringLiteral("/demo/reports");
}

// Each row has its own manifestBy ("BY0", "BY1", ...), so the summary shows which row its name was
// taken from. The first row has no weight.
QList<ManifestPrintRow> rows(int n)
{
    QList<ManifestPrintRow> out;
    for (int k = 0; k < n; ++k) {
        ManifestPrintRow r;
        r.slNo = k + 1;
        r.originCode = QStringLiteral("RWK");
        r.consignmentNo = 50101000 + k;
        r.weight = k == 0 ? 0 : 1.5;
        r.remarks = QStringLiteral("FWD ");
        r.manifestBy = QStringLiteral("BY%1").arg(k);
        out << r;
    }
    return out;
}

// Gives the section names in the order they were added. Page turns are in the same list under the
// name "\page".
QStringList names(const print::RtfReport &rtf)
{
    QStringList out;
    for (const auto &a : rtf.added()) out << a.name;
    return out;
}

}  // namespace

class TstManifestTemplates : public QObject {
    Q_OBJECT
private slots:
    void header()
    {
        const TemplateHeader h = templateHeader(QStringLiteral("0484"), QDate(2026, 12, 1), QStringLiteral("RWK"),
                                                QStringLiteral("IXZ"), 123);
        // The number is padded to six digits behind "M" and the region code: 123 becomes 000123.
        // Padding doesn't cut, so the eight digits of 12345678 below stay whole.
        QCOMPARE(h.numberText, QStringLiteral("MRWK000123"));
        QCOMPARE(h.barcode, QStringLiteral("*MRWK000123*"));
        QCOMPARE(h.date, QStringLiteral("01-Dec-2026"));
        QCOMPARE(templateHeader({}, {}, QStringLiteral("RWK"), {}, 12345678).numberText, QStringLiteral("MRWK12345678"));
        ManifestPrintRow r;
        r.slNo = 4;
        r.consignmentNo = 77;
        r.remarks = QStringLiteral("RTN ");
        // Origin and consignment number share one text with a blank between them. Without an
        // origin the blank stays, giving " 77", and a weight of 0 gives an empty text instead of
        // "0.000".
        QCOMPARE(templateEntry(r), QStringList({QStringLiteral("4"), QStringLiteral(" 77"), QString(), QStringLiteral("RTN ")}));
        r.weight = 2;
        QCOMPARE(templateEntry(r).at(2), QStringLiteral("2.000"));
    }

    // Sections of 1, 2 and 63 rows in both templates; page turns by the line count.
    void sections_data()
    {
        // Rows are set in pairs: BODY1 takes two, and BODY3 takes the one left over by an odd
        // count. So 1 row gives a BODY3, 2 rows give one BODY1, and 63 rows give 31 BODY1 and one
        // BODY3.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        const QStringList h1{"TITLE", "BODYHEADER1", "BODYHEADER2"};
        const QStringList h2{"TITLE", "BODYHEADER2"};
        const QStringList end{"BODY4", "SUMMARY"};
        QTest::newRow("1 row") << 0 << 1 << (h1 + QStringList{"BODY3"} + end);
        QTest::newRow("2 rows") << 0 << 2 << (h1 + QStringList{"BODY1"} + end);
        QTest::newRow("template 2, 1 row") << 1 << 1 << (h2 + QStringList{"BODY3"} + end);
        // Template 1: headings declare 10 lines, so 21 BODY1 (42 rows) fill page 1.
        QStringList t1 = h1;
        for (int k = 0; k < 21; ++k) t1 << "BODY1";
        // A full page closes with BODY4 and BODY5 and the next one repeats the headings; the last
        // page closes with BODY4 and SUMMARY instead.
        t1 << "BODY4" << "BODY5" << "\\page" << h1;
        // 42 of the 63 rows are on page 1, so 21 remain: ten pairs here and the single row in
        // BODY3.
        for (int k = 0; k < 10; ++k) t1 << "BODY1";
        t1 << "BODY3" << end;
        QTest::newRow("63 rows") << 0 << 63 << t1;
        QStringList t2 = h2;
        // Template 2 has one heading section less and takes 22 pairs (44 rows) on page 1. The
        // remaining 19 rows are nine pairs and a single one.
        for (int k = 0; k < 22; ++k) t2 << "BODY1";
        t2 << "BODY4" << "BODY5" << "\\page" << h2;
        for (int k = 0; k < 9; ++k) t2 << "BODY1";
        t2 << "BODY3" << end;
        QTest::newRow("template 2, 63 rows") << 1 << 63 << t2;
    }
    void sections()
    {
        QFETCH(int, which);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        print::RecordingRtfReport rtf;
        const ManifestTemplate t = ManifestTemplate(which);
        // The recorder is set up with the real demo template, and the page turns follow the line
        // counts declared in it. A change to those counts also changes the lists expected above.
        rtf.setup(demoReports() + (which == 0 ? QStringLiteral("/Manifest_Print1.rtf") : QStringLiteral("/Manifest_Print2.rtf")), {});
        const TemplateHeader h = templateHeader(QStringLiteral("PH"), QDate(2026, 12, 1), QStringLiteral("RWK"), QStringLiteral("IXZ"), 123);
        fillManifestTemplate(rtf, t, rows(count), h, 7, QStringLiteral("2026-12-16 14:05:09"));
        QCOMPARE(names(rtf), expected);
        const auto &added = rtf.added();
        // Looked up by name, as BODYHEADER2 is the third section in template 1 and the second in
        // template 2. The comparison of names above leaves the test on a mismatch, so the section
        // is there when the iterator is used.
        const auto header2 = std::find_if(added.begin(), added.end(), [](const auto &a) { return a.name == QLatin1String("BODYHEADER2"); });
        QCOMPARE(header2->values, h.values());
        // (count - 1) / 2 * 2 is the index of the first row in the last pair: 1 and 2 rows both
        // give BY0, 63 rows give BY62.
        QCOMPARE(added.last().values, QStringList({QStringLiteral("BY%1").arg((count - 1) / 2 * 2), QStringLiteral("7"),
                                                   QStringLiteral("2026-12-16 14:05:09")}));
    }

    // Values are escaped (no control word enters the document); a missing
    // template or section is an error; the placeholders are filled in order.
    void templateFormat()
    {
        // Braces and the backslash get a backslash, a character outside ASCII becomes its code
        // with "?" as fallback, and a line break becomes a blank.
        QCOMPARE(print::rtfEscape(QStringLiteral("a{\\b}é\n")), QStringLiteral("a\\{\\\\b\\}\\u233? "));
        // The number inside a placeholder picks the value, so <<2>> gives "y" although it stands
        // first. <<3>> has no value and is left empty.
        QCOMPARE(print::fillSection(QStringLiteral("<<2>>-<<1>>-<<3>>"), {QStringLiteral("x"), QStringLiteral("y")}),
                 QStringLiteral("y-x-"));
        print::RtfReport rtf;
        // A report has no sections before setup(), so adding one throws.
        QVERIFY_THROWS_EXCEPTION(print::RtfError, rtf.addSection(QStringLiteral("TITLE")));
        QVERIFY_THROWS_EXCEPTION(print::RtfError, rtf.setup(QStringLiteral("/nonexistent/Manifest_Print1.rtf"), {}));
        rtf.setup(demoReports() + QStringLiteral("/Manifest_Print2.rtf"), {});
        // BODYHEADER1 belongs to template 1. Asking template 2 for it throws instead of leaving
        // the section out of the document.
        QVERIFY_THROWS_EXCEPTION(print::RtfError, rtf.addSection(QStringLiteral("BODYHEADER1")));
        QVERIFY_THROWS_EXCEPTION(print::RtfError, print::RtfTemplate::parse(QStringLiteral("{\\rtf1 {\\*\\tmsection TITLE}x}")));
        // Unescaped, the last value would close an RTF group and begin a new paragraph. One
        // paragraph, with the value readable in its text, shows that it went in as plain
        // characters. The null third value leaves an empty field between two tabs.
        rtf.addSection(QStringLiteral("BODY3"), {QStringLiteral("1"), QStringLiteral("RWK 5"), {}, QStringLiteral("}\\par")});
        const auto paras = print::rtfParagraphs(rtf.document());
        QCOMPARE(paras.size(), 1);
        QString text;
        for (const auto &r : paras.first().runs) text += r.text;
        QCOMPARE(text, QStringLiteral("1\tRWK 5\t\t}\\par"));
        QCOMPARE(paras.first().runs.first().font, QStringLiteral("Courier New"));
    }

    // The whole print: the .prt file, the manifest printer, the printed mark,
    // and a failed print that marks nothing.
    void print_data() { testsupport::addEngineColumn(); }
    void print()
    {
        TEST_SERVER(server);
        server.loadDemo();
        auto [main, config] = testsupport::openBoth(server.dbServer());
        db::proc::ManifestEntry e = ixzEntry();
        for (int k = 0; k < 3; ++k) {
            e.consignmentNo = 50101000 + k;
            db::proc::sp_Manifest_ManualClose(main, e);
        }
        const qint64 n = db::proc::NextManifestNo(main, config, QStringLiteral("MO"), e.manifestDate, e.destination,
                                                  e.manifestMode, e.manifestType, 1);
        QTemporaryDir prt;
        Session &s = session();
        s.gstrReportPath = demoReports();
        s.gstrPrtPath = prt.path();
        s.gstrManifestPrinter = QStringLiteral("MF PRINTER");
        s.gstrRegionCode = QStringLiteral("RWK");
        ui::MessageCapture messages;
        print::RecordingRtfReport rtf;
        // The failing print goes first, while the rows are still unmarked, so that the count of 0
        // has a meaning. The same manifest is then printed successfully and its three rows are
        // marked.
        rtf.printResult = false;
        QCOMPARE(PrintManifestTemplate2(rtf, main, QStringLiteral("IXZ"), 1, n), PrintOutcome::PrinterFailed);
        auto printed = [&, &main = main] {
            return db::scalar(main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE PrintStatus = 1 AND Destination = 'IXZ'")).toInt();
        };
        QCOMPARE(printed(), 0);
        rtf.printResult = true;
        QCOMPARE(PrintManifestTemplate1(rtf, main, QStringLiteral("IXZ"), 1, n), PrintOutcome::Printed);
        QCOMPARE(rtf.printedOn, QStringLiteral("MF PRINTER"));
        QCOMPARE(printed(), 3);
        QVERIFY(QFile::exists(prt.path() + QStringLiteral("/Manifest_Print1.prt")));
        // Number 0 gives the "no entries" message here as in the dot-matrix print, although the
        // report itself would print.
        QCOMPARE(PrintManifestTemplate1(rtf, main, QStringLiteral("IXZ"), 1, 0), PrintOutcome::NoEntries);
        QCOMPARE(messages.last().text, kNoEntriesText);
        // The real report draws its pages on the printer (recorded here).
        print::JobCapture jobs;
        print::RtfReport real;
        QCOMPARE(PrintManifestTemplate1(real, main, QStringLiteral("IXZ"), 1, n), PrintOutcome::Printed);
        QCOMPARE(jobs.jobs.size(), 1);
        // This match needs a number of six digits or more, because templateHeader fills up shorter
        // ones with zeros.
        QVERIFY(jobs.jobs.first().toText().contains(QStringLiteral("MRWK%1").arg(n)));
        // Every page starts below the template's top margin (half an inch), off the paper's edge.
        for (const print::RecordedPage &page : jobs.jobs.first().pages) {
            // Starts above any real position, so the first text item on the page replaces it. The
            // smallest y is the highest text; the 1e-6 below allows for rounding.
            double highest = 1e9;
            for (const print::PrintItem &item : page.items)
                if (const auto *t = std::get_if<print::TextItem>(&item)) highest = std::min(highest, t->pos.y());
            QVERIFY2(highest >= 0.5 - 1e-6, qPrintable(QString::number(highest)));
        }
        // A missing template: a failure without a number, shown by its text and four
        // blanks alone (never "0-->"), nothing printed.
        s.gstrReportPath = prt.path();
        QCOMPARE(PrintManifestTemplate1(rtf, main, QStringLiteral("IXZ"), 1, n), PrintOutcome::Failed);
        QVERIFY2(QRegularExpression(QStringLiteral("^RTF template(?!.*-->).*\\S    $")).match(messages.last().text).hasMatch(),
                 qPrintable(messages.last().text));
    }
    // A 101-row manifest in every layout and template to a PDF printer: one file
    // each (TAMSELL_KEEP_PDF=DIR keeps them for viewing).
    void pdfEveryLayout()
    {
        testsupport::TestServer server(QStringLiteral("sqlite"));
        server.loadDemo();
        auto [main, config] = testsupport::openBoth(server.dbServer());
        db::proc::ManifestEntry e = ixzEntry();
        e.manifestBy = QStringLiteral("ANIL");
        e.remarks = QStringLiteral("FWD");
        // 101 rows are one more than a page of the long layout takes, so that layout is drawn with
        // a second page too. The weights go round 0, 0.75, 1.5 and 2.25.
        for (int k = 0; k < 101; ++k) {
            e.consignmentNo = 50101000 + k;
            e.weight = k % 4 * 0.75;
            db::proc::sp_Manifest_ManualClose(main, e);
        }
        const qint64 n = db::proc::NextManifestNo(main, config, QStringLiteral("MO"), e.manifestDate, e.destination,
                                                  e.manifestMode, e.manifestType, 1);
        QTemporaryDir tmp;
        const QString keep = qEnvironmentVariable("TAMSELL_KEEP_PDF");
        // The temporary folder is deleted at the end of the test, while a folder named in the
        // variable stays. It may not exist yet, hence the mkpath.
        const QString folder = keep.isEmpty() ? tmp.path() : keep;
        QDir().mkpath(folder);
        Session &s = session();
        s.gstrCompanyName = QStringLiteral("Zevana Couriers Pvt Ltd");
        s.gstrCompanyCity = QStringLiteral("Kochi");
        s.gstrBranchPhone = QStringLiteral("0484-2351100");
        s.gstrReportPath = demoReports();
        s.gstrPrtPath = folder;
        // The templates print on the session's manifest printer and the layouts on
        // currentPrinter(), so both have to name the PDF folder.
        s.gstrManifestPrinter = QStringLiteral("pdf:") + folder;
        ui::MessageCapture messages;
        print::currentPrinter() = QStringLiteral("pdf:") + folder;
        for (const ManifestLayout *l : {&printManifestLayout(), &printHotcManifestLayout(), &printManifestLongLayout(),
                                        &printDocsManifestLayout(), &printDocsManifestLongLayout(),
                                        &printDestinationManifestLayout()})
            QCOMPARE(printManifest(main, *l, e.manifestDate, e.destination, 1, n), PrintOutcome::Printed);
        print::RtfReport rtf;
        QCOMPARE(PrintManifestTemplate1(rtf, main, e.destination, 1, n), PrintOutcome::Printed);
        QCOMPARE(PrintManifestTemplate2(rtf, main, e.destination, 1, n), PrintOutcome::Printed);
        // The current printer is shared by the whole program, so it is cleared before later prints
        // could write into this folder.
        print::currentPrinter().clear();
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.last().text));
        // Six layouts and two templates make eight files in a fresh folder. A kept folder may
        // contain files from earlier runs, so there the count is compared with itself.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.pdf")}).size(), keep.isEmpty() ? 8 : QDir(folder).entryList({QStringLiteral("*.pdf")}).size());
    }
};

TAMSELL_TEST(TstManifestTemplates)
#include "tst_manifesttemplates.moc"
