// The character-cell line printer, the print targets and opening a job.
#include "common/core/code39.h"
#include "common/message.h"
#include "print/clsmultipgpreview.h"
#include "print/core/linedocument.h"
#include "print/printjob.h"
#include "print/core/printtarget.h"
#include "session/session.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/file.h>
#include <sys/resource.h>
#include <utime.h>

#include "support/testprocess.h"

using namespace print;

namespace {

// A small layout written as the booking and manifest layouts are.
LineDocument sampleLayout()
{
    LineDocument d(PrintFont("Draft 10Cpi"));
    d.line("ZVN COURIERS");
    d.text("CN NO: ").text("Sans Serif 5Cpi", "12345").font("Draft 10Cpi").newLine(60);
    d.font("Draft 12Cpi").line("FROM MO" + gstrSpace(5) + "TO DL");
    d.feed(120);
    d.newPage();
    d.line("Draft 10Cpi", "PAGE 2");
    d.newPage();  // a page left empty at the end is no page
    return d;
}

const char *const kSampleGolden =
    "--- page 1\n"
    "«Draft 10Cpi»ZVN COURIERS\n"
    "«Draft 10Cpi»CN NO: «Sans Serif 5Cpi»12345«→Draft 10Cpi» +60\n"
    "«Draft 12Cpi»FROM MO     TO DL +120\n"
    "--- page 2\n"
    "«Draft 10Cpi»PAGE 2\n";

QString writeIni(const QTemporaryDir &dir, const QString &body)
{
    const QString path = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(body.toUtf8());
    return path;
}

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A counter printing on a full disk (a file size limit of this process: every write past
// its first kilobyte fails, as a full disk's): prints the sample to the folder named and
// writes whether the print reported success and the messages shown ("ok 0|text|…").
int fullDiskPrint(const QStringList &args)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 1024;
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    ui::MessageCapture cap;
    const bool ok = printLines(sampleLayout(), {.printerName = QStringLiteral("pdf:") + args.value(1),
                                                .documentName = QStringLiteral("Consignment Note")});
    std::printf("ok %d|%s\n", ok ? 1 : 0, qPrintable(cap.texts().join(u'|')));
    return 0;
}
TAMSELL_WORKER("full-disk-print", fullDiskPrint)

}  // namespace

class TestLinePrinter : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    void cellFonts_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("cpi");
        QTest::newRow("draft 10") << "Draft 10Cpi" << 10.0;
        QTest::newRow("draft 12") << "Draft 12Cpi" << 12.0;
        QTest::newRow("sans serif 5") << "Sans Serif 5Cpi" << 5.0;
        QTest::newRow("not a cell font") << "Courier New" << 0.0;
    }
    void cellFonts()
    {
        QFETCH(QString, font);
        QFETCH(double, cpi);
        QCOMPARE(cellsPerInch(font), cpi);
        if (cpi > 0) {
            QCOMPARE(textWidth(PrintFont(font), QString(60, u'W')), 60 / cpi);
            QCOMPARE(textHeight(PrintFont(font)), 1.0 / 6);
        } else {
            // Courier New is the metric-compatible monospace: 0.6 em a character.
            QVERIFY(qAbs(textWidth(PrintFont(font, 10), QString(10, u'W')) - 10 * 6.0 / 72) < 0.002);
        }
    }

    // A run in the "Code 128" face holds a symbol text: it reaches the paper as bars, module
    // by module (quiet zones white), next to the text runs of its line; no text in that face.
    void code128RunPaintedAsBars()
    {
        const QString symbols = common::code128(QStringLiteral("RWK1234567"));
        LineDocument d(PrintFont("Draft 10Cpi"));
        d.text("CN ").text("Code 128", symbols).font("Draft 10Cpi").text(" END").newLine();
        RecordingTarget target(QSizeF(8.0, 4.0));
        paintLineDocument(d, target);
        const ImageItem *bars = nullptr;
        QStringList texts;
        for (const PrintItem &item : target.pages().first().items) {
            if (const auto *t = std::get_if<TextItem>(&item)) {
                QVERIFY2(!common::isCode128Font(t->font.name), qPrintable(t->text));
                texts << t->text;
            }
            if (const auto *i = std::get_if<ImageItem>(&item)) bars = i;
        }
        QCOMPARE(texts, QStringList({QStringLiteral("CN "), QStringLiteral(" END")}));
        QVERIFY(bars);
        const QList<int> modules = common::code128Modules(symbols);
        QVERIFY(!modules.isEmpty());
        constexpr double dpi = 600;  // 7.2 pixels a module
        const QImage page = renderPage(target.pages().first(), target.pageSize(), dpi);
        const int y = qRound((bars->rect.top() + bars->rect.height() / 2) * dpi);
        auto blackAt = [&](double module) {
            const int x = qRound((bars->rect.left() + module * common::kCode39UnitInches) * dpi);
            return qGray(page.pixel(x, y)) < 128;
        };
        for (int m = 0; m < 10; ++m) QVERIFY2(!blackAt(m + 0.5), "quiet zone");
        int at = 10;
        for (int i = 0; i < modules.size(); ++i) {
            for (int m = 0; m < modules.at(i); ++m, ++at)
                QVERIFY2(blackAt(at + 0.5) == (i % 2 == 0), qPrintable(QStringLiteral("module %1").arg(at)));
        }
        QCOMPARE(bars->rect.width(), (at + 10) * common::kCode39UnitInches);
    }

    void goldenLayout()
    {
        QCOMPARE(sampleLayout().toText(), QString::fromUtf8(kSampleGolden));
        LineDocument empty;
        empty.newPage();
        QVERIFY(empty.isEmpty());
        QCOMPARE(empty.toText(), QString());
    }

    void columnsExactOnThePage()
    {
        RecordingTarget rec(QSizeF(10, 4));
        paintLineDocument(sampleLayout(), rec, {0.5, 0.25});
        const double l = 1.0 / 6;
        const QStringList want{
            QStringLiteral("0.500,0.250 Draft 10Cpi|ZVN COURIERS"),
            QStringLiteral("0.500,%1 Draft 10Cpi|CN NO: ").arg(0.25 + l, 0, 'f', 3),
            QStringLiteral("1.200,%1 Sans Serif 5Cpi|12345").arg(0.25 + l, 0, 'f', 3),
            QStringLiteral("0.500,%1 Draft 12Cpi|FROM MO     TO DL").arg(0.25 + 2 * l + 60 / 1440.0, 0, 'f', 3),
        };
        QCOMPARE(rec.texts(0), want);
        QCOMPARE(rec.texts(1), QStringList{QStringLiteral("0.500,0.250 Draft 10Cpi|PAGE 2")});
        QCOMPARE(rec.pages().size(), 2);
    }

    void pdfThroughAlias()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("prints"));
        session().gstrConfigIni =
            writeIni(dir, QStringLiteral("[INVOICE]\nBK_PRINTER_NAME=x\n\n[PRINTERS]\nTVS PRINTER=pdf:%1\n").arg(out));
        session().installation = readInstallationSettings(session().gstrConfigIni);
        QCOMPARE(resolvePrinter(QStringLiteral("tvs printer")).kind, ResolvedPrinter::PdfFolder);
        auto job = openJob({.printerName = QStringLiteral("TVS PRINTER"), .paperForm = QStringLiteral("ZVN1"),
                            .documentName = QStringLiteral("Consignment Note")});
        QVERIFY(job);
        QCOMPARE(job->pageSize(), QSizeF(10, 4));  // ZVN1: 254 x 101.6 mm
        paintLineDocument(sampleLayout(), *job, {0.5, 0.25});
        QVERIFY(job->finish());
        const QStringList files = QDir(out).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().startsWith(u"Consignment_Note_") && files.first().endsWith(u".pdf"),
                 qPrintable(files.first()));
        const QString pdf = QDir(out).filePath(files.first());
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(u"ZVN COURIERS") && text.contains(u"PAGE 2") && text.contains(u"12345"),
                 qPrintable(text));
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
        // "TO" of the 12 cpi line stands 12 cells (1 inch) right of the 0.5 inch margin.
        const QString bbox = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const auto m = QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>TO<")).match(bbox);
        QVERIFY2(m.hasMatch(), qPrintable(bbox));
        QVERIFY2(qAbs(m.captured(1).toDouble() - 108.0) < 1.0, qPrintable(m.captured(1)));
    }

    // A line wider than the page is drawn smaller to end at the page's edge (a 3-inch
    // bill's 38-column heading); blanks at a line's end never shrink it, nor is a line
    // of cell fonts shrunk.
    void longLineFitsThePage()
    {
        const QString heading = QStringLiteral("  CONSIGNMENT NOTE/INVOICE/DECLARATION");
        const PrintFont plain(QStringLiteral("Lucida Console"), 10), bold(QStringLiteral("Lucida Console"), 10, true);
        LineDocument d(plain);
        d.text(heading.left(20)).text(bold, heading.mid(20)).newLine();
        d.line(plain, QStringLiteral("Docket No.:") + gstrSpace(60));
        d.line(PrintFont(QStringLiteral("Draft 10Cpi")), QString(40, QLatin1Char('X')));
        RecordingTarget rec(QSizeF(3.0, 5.0));
        paintLineDocument(d, rec, {0.1, 0});
        const QList<PrintItem> &items = rec.pages().at(0).items;
        QCOMPARE(items.size(), 4);
        const auto &a = std::get<TextItem>(items.at(0));
        const auto &b = std::get<TextItem>(items.at(1));
        QVERIFY2(a.font.size < 10 && a.font.size > 9, qPrintable(QString::number(a.font.size)));
        QCOMPARE(b.font.size, a.font.size);
        QVERIFY(b.font.bold);
        QVERIFY(qAbs(b.pos.x() - (0.1 + textWidth(a.font, a.text))) < 1e-9);  // runs stay side by side
        const double end = b.pos.x() + textWidth(b.font, b.text);
        QVERIFY2(end <= 3.0 + 1e-3 && end > 2.95, qPrintable(QString::number(end)));
        QCOMPARE(std::get<TextItem>(items.at(2)).font.size, 10.0);
        QCOMPARE(std::get<TextItem>(items.at(3)).font, PrintFont(QStringLiteral("Draft 10Cpi")));
    }

    // A printout without a page length of its own (a roll printer's report on a page
    // printer) goes on at the top of the next sheet: every line printed, in order, none
    // below the bottom.
    void longLayoutFeedsOnToTheNextSheet()
    {
        LineDocument d(PrintFont(QStringLiteral("Draft 10Cpi")));  // 1/6 inch a line
        for (int i = 1; i <= 60; ++i) d.line(QStringLiteral("LINE %1").arg(i));
        RecordingTarget paged(QSizeF(3.0, 5.0));
        paintLineDocument(d, paged, {0.1, 0.25});
        QCOMPARE(paged.pages().size(), 1);  // a layout that pages itself keeps its pages ...
        // ... and its lines come closer together, so that every one lands whole on the sheet.
        const QList<PrintItem> &onSheet = paged.pages().at(0).items;
        QCOMPARE(onSheet.size(), 60);
        const auto &lastLine = std::get<TextItem>(onSheet.last());
        QCOMPARE(lastLine.text, QStringLiteral("LINE 60"));
        QVERIFY2(qAbs(lastLine.pos.y() + textHeight(lastLine.font) - 5.0) < 1e-6, qPrintable(QString::number(lastLine.pos.y())));
        for (qsizetype i = 1; i < onSheet.size(); ++i)
            QVERIFY(std::get<TextItem>(onSheet.at(i)).pos.y() > std::get<TextItem>(onSheet.at(i - 1)).pos.y());
        LineDocument fits(PrintFont(QStringLiteral("Draft 10Cpi")));  // a page that fits keeps its pitch
        for (int i = 1; i <= 20; ++i) fits.line(QStringLiteral("LINE %1").arg(i));
        RecordingTarget roomy(QSizeF(3.0, 5.0));
        paintLineDocument(fits, roomy, {0.1, 0.25});
        QVERIFY(qAbs(std::get<TextItem>(roomy.pages().at(0).items.at(1)).pos.y() - (0.25 + 1.0 / 6)) < 1e-6);
        d.feedOnToNextSheet();
        RecordingTarget rec(QSizeF(3.0, 5.0));
        paintLineDocument(d, rec, {0.1, 0.25});
        QCOMPARE(rec.pages().size(), 3);  // 28 lines a sheet below its top margin
        QStringList printed;
        for (const RecordedPage &page : rec.pages())
            for (const PrintItem &item : page.items) {
                const auto &t = std::get<TextItem>(item);
                QVERIFY2(t.pos.y() + textHeight(t.font) <= 5.0 + 1e-6, qPrintable(t.text));
                printed << t.text;
            }
        QCOMPARE(printed.size(), 60);
        QCOMPARE(printed.first(), QStringLiteral("LINE 1"));
        QCOMPARE(printed.last(), QStringLiteral("LINE 60"));
        QCOMPARE(std::get<TextItem>(rec.pages().at(1).items.first()).text, QStringLiteral("LINE 29"));
        QCOMPARE(std::get<TextItem>(rec.pages().at(1).items.first()).pos.y(), 0.25);
    }

    // A layout longer than its form (the premium note on ZVN2) gets a stand-in page that
    // holds its last line, on a PDF file as on a captured job; a layout that feeds on to
    // the next sheet, or one that fits, keeps the form's page.
    void longLayoutGrowsItsStandInPage()
    {
        LineDocument d(PrintFont(QStringLiteral("Draft 10Cpi")));  // 1/6 inch a line
        d.feed(1400);
        for (int i = 1; i <= 40; ++i) d.line(QStringLiteral("LINE %1").arg(i));
        const double height = 1400 / 1440.0 + 40 / 6.0;
        QCOMPARE(paintedHeight(d), height);
        {
            JobCapture capture;
            QVERIFY(printLines(d, {.printerName = QStringLiteral("ANY"), .paperForm = QStringLiteral("ZVN2")}));
            QVERIFY(printLines(sampleLayout(), {.printerName = QStringLiteral("ANY"), .paperForm = QStringLiteral("ZVN2")}));
            LineDocument fed = d;
            fed.feedOnToNextSheet();
            QVERIFY(printLines(fed, {.printerName = QStringLiteral("ANY"), .paperForm = QStringLiteral("ZVN2")}));
            QCOMPARE(capture.jobs.size(), 3);
            QCOMPARE(capture.jobs.at(0).pageSize, QSizeF(10, height));
            QCOMPARE(capture.jobs.at(0).pages.size(), 1);
            QCOMPARE(capture.jobs.at(1).pageSize, QSizeF(10, 6));
            QCOMPARE(capture.jobs.at(2).pageSize, QSizeF(10, 6));
            QCOMPARE(capture.jobs.at(2).pages.size(), 2);
        }
        QTemporaryDir dir;
        QVERIFY(printLines(d, {.printerName = QStringLiteral("pdf:") + dir.path(), .paperForm = QStringLiteral("ZVN2"),
                               .documentName = QStringLiteral("Note")}));
        const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString info = run(QStringLiteral("pdfinfo"), {QDir(dir.path()).filePath(files.first())});
        const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(m.hasMatch(), qPrintable(info));
        QVERIFY2(qAbs(m.captured(1).toDouble() - 720) < 1 && qAbs(m.captured(2).toDouble() - height * 72) < 1, qPrintable(info));
        const QString text = run(QStringLiteral("pdftotext"), {QDir(dir.path()).filePath(files.first()), QStringLiteral("-")});
        QVERIFY2(text.contains(u"LINE 40"), qPrintable(text));
    }

    // A line of cell fonts wider than its form (the TVS note's column at 76 on ZVN7, 6.25
    // inches) widens the stand-in page to hold its last character; blanks at its end and
    // lines drawn smaller to fit do not; a layout that fits keeps the form's width.
    void wideCellLineGrowsItsStandInPage()
    {
        LineDocument d(PrintFont(QStringLiteral("Draft 10Cpi")));  // 1/10 inch a column
        d.line(gstrSpace(75) + QStringLiteral("CASH") + gstrSpace(20));
        d.line(PrintFont(QStringLiteral("Lucida Console"), 10), QString(120, QLatin1Char('X')));
        QCOMPARE(paintedWidth(d), 7.9);
        LineDocument narrow(PrintFont(QStringLiteral("Draft 10Cpi")));
        narrow.line(QStringLiteral("RWK 70200001"));
        JobCapture capture;
        QVERIFY(printLines(d, {.printerName = QStringLiteral("ANY"), .paperForm = QStringLiteral("ZVN7")}));
        QVERIFY(printLines(narrow, {.printerName = QStringLiteral("ANY"), .paperForm = QStringLiteral("ZVN7")}));
        QCOMPARE(capture.jobs.size(), 2);
        QCOMPARE(capture.jobs.at(0).pageSize.width(), 7.9);
        QVERIFY2(qAbs(capture.jobs.at(1).pageSize.width() - 158.7 / 25.4) < 1e-2, qPrintable(QString::number(capture.jobs.at(1).pageSize.width())));
    }

    // A paged printout whose page is a little taller than its sheet (rows and the spaces
    // after them past the paper's end) draws that page closer: every line stays on its
    // sheet, in order, the layout's own pages kept; a page that fits is drawn as it is; a
    // page far taller than its sheet goes on at the top of the next sheet.
    void tallPageFitsItsSheet()
    {
        LineDocument d(PrintFont(QStringLiteral("Draft 10Cpi")));
        for (int i = 1; i <= 40; ++i) d.line(QStringLiteral("ROW %1").arg(i), 90);  // 40 x (240 + 90) twips: 9.2 in
        d.newPage();
        for (int i = 41; i <= 43; ++i) d.line(QStringLiteral("ROW %1").arg(i));
        d.fitPagesToSheet();
        const auto drawn = [&](double height, int sheets) {
            RecordingTarget rec(QSizeF(8.0, height));
            paintLineDocument(d, rec, {0.1, 0.25});
            QStringList printed;
            for (const RecordedPage &page : rec.pages()) {
                double lastY = -1;
                for (const PrintItem &item : page.items) {
                    const auto &t = std::get<TextItem>(item);
                    if (t.pos.y() + textHeight(t.font) > height + 1e-6 || t.pos.y() <= lastY) return QStringList{t.text};
                    lastY = t.pos.y();
                    printed << t.text;
                }
            }
            if (rec.pages().size() != sheets) return QStringList{QStringLiteral("sheets %1").arg(rec.pages().size())};
            return printed;
        };
        const QStringList closer = drawn(8.5, 2);
        QCOMPARE(closer.size(), 43);
        QCOMPARE(closer.at(39), QStringLiteral("ROW 40"));
        RecordingTarget rec(QSizeF(8.0, 8.5));
        paintLineDocument(d, rec, {0.1, 0.25});
        // The last row of the tall page ends at the sheet's bottom; the short page keeps its steps.
        const auto &last = std::get<TextItem>(rec.pages().at(0).items.last());
        QVERIFY(qAbs(last.pos.y() + textHeight(last.font) - 8.5) < 1e-6);
        QCOMPARE(std::get<TextItem>(rec.pages().at(1).items.at(1)).pos.y(), 0.25 + 1.0 / 6.0);
        // On a sheet of 5 inches the page would be drawn at half its steps: it feeds on.
        const QStringList fed = drawn(5.0, 3);
        QCOMPARE(fed.size(), 43);
        QCOMPARE(fed.last(), QStringLiteral("ROW 43"));
    }

    // A print on the current printer before any print chose one goes to the default
    // printer the settings name (the demo's PDF printer), not to a missing system default.
    void currentPrinterIsTheSettingsDefault()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("prints"));
        session().gstrConfigIni =
            writeIni(dir, QStringLiteral("[PRINTERS]\nDEFAULT = pdf:%1\nTVS PRINTER=pdf:%1\n").arg(out));
        session().installation = readInstallationSettings(session().gstrConfigIni);
        currentPrinter().clear();
        QCOMPARE(resolvePrinter(currentPrinter()).kind, ResolvedPrinter::PdfFolder);
        QCOMPARE(resolvePrinter(currentPrinter()).target, out);
        ui::MessageCapture cap;
        QVERIFY(printLines(sampleLayout(), {.printerName = currentPrinter(), .documentName = QStringLiteral("Manifest")}));
        QVERIFY(cap.messages.isEmpty());
        QCOMPARE(QDir(out).entryList({QStringLiteral("Manifest_*.pdf")}, QDir::Files).size(), 1);
    }

    void cancelledPdfLeavesNothing()
    {
        QTemporaryDir dir;
        auto job = openJob({.printerName = QStringLiteral("pdf:") + dir.path(), .documentName = QStringLiteral("X")});
        QVERIFY(job);
        paintLineDocument(sampleLayout(), *job);
        job->cancel();
        job.reset();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    }

    // The disk fills while a note is printed: the writer says nothing of it, the finished
    // file is checked. The printer message, and nothing under the print's name (nor its
    // part) for a queue to be sent or a clerk to take for the note.
    void fullDiskPrintIsReported()
    {
        QTemporaryDir dir;
        const auto worker = testsupport::startWorker(QStringLiteral("full-disk-print"), {dir.path()});
        QVERIFY(worker->waitForFinished(60000));
        QCOMPARE(worker->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(worker->readAllStandardOutput()).trimmed(),
                 QStringLiteral("ok 0|Printer Not Connected. Please Contact Your Administrator."));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // What killed prints left in the folder (a part file never renamed) goes when the next
    // print of the folder begins; a print being drawn by another counter, or one just
    // begun, is left alone.
    void stalePartsRemoved()
    {
        QTemporaryDir dir;
        const auto make = [&](const QString &name, int ageSeconds) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write("%PDF-1.4\n");
            f.close();
            const QDateTime at = QDateTime::currentDateTime().addSecs(-ageSeconds);
            const utimbuf times{at.toSecsSinceEpoch(), at.toSecsSinceEpoch()};
            ::utime(QFile::encodeName(f.fileName()).constData(), &times);
        };
        make(QStringLiteral("Consignment_Note_20261201-101010.pdf.part"), 3600);
        make(QStringLiteral("Receipt_20261201-101010.pdf.part"), 3600);
        make(QStringLiteral("Manifest_20261201-101010.pdf.part"), 3600);  // drawn now by another counter
        make(QStringLiteral("Label_20261201-101010.pdf.part"), 5);         // just begun
        QFile held(dir.filePath(QStringLiteral("Manifest_20261201-101010.pdf.part")));
        QVERIFY(held.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
        ui::MessageCapture cap;
        QVERIFY(printLines(sampleLayout(), {.printerName = QStringLiteral("pdf:") + dir.path(), .documentName = QStringLiteral("Note")}));
        QStringList left = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(left.size(), 3);
        QVERIFY(left.contains(QStringLiteral("Manifest_20261201-101010.pdf.part")));
        QVERIFY(left.contains(QStringLiteral("Label_20261201-101010.pdf.part")));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("Note_*.pdf")}, QDir::Files).size(), 1);
    }

    void missingPrinter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown name") << "WeP LQ DSI 5235 CASH";
        QTest::newRow("folder that cannot be made") << "pdf:/proc/no/such/folder";
    }
    void missingPrinter()
    {
        QFETCH(QString, name);
        ui::MessageCapture cap;
        auto job = openJob({.printerName = name});
        QVERIFY(!job);
        QCOMPARE(cap.messages.size(), 1);
        QCOMPARE(cap.last().text, QStringLiteral("Printer Not Connected. Please Contact Your Administrator."));
        QCOMPARE(cap.last().title, QStringLiteral("Printer Error"));

        // A print with its own wording shows that instead, and the next job the standard one.
        cap.clear();
        QVERIFY(!openJob({.printerName = name, .failureText = QStringLiteral("Printer not Connected."),
                          .failureTitle = QStringLiteral("Print Error")}));
        QCOMPARE(cap.last().text, QStringLiteral("Printer not Connected."));
        QCOMPARE(cap.last().title, QStringLiteral("Print Error"));
        QVERIFY(!openJob({.printerName = name}));
        QCOMPARE(cap.last().title, QStringLiteral("Printer Error"));
    }

    void pdfNames_data()
    {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Manifest 12" << "Manifest_12_20261216-101112.pdf";
        QTest::newRow("no way out of the folder") << "../../etc/passwd" << "etcpasswd_20261216-101112.pdf";
        QTest::newRow("empty") << "" << "Document_20261216-101112.pdf";
    }
    void pdfNames()
    {
        QFETCH(QString, doc);
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QDateTime when(QDate(2026, 12, 16), QTime(10, 11, 12));
        QCOMPARE(pdfFileName(dir.path(), doc, when), dir.filePath(file));
        QFile(dir.filePath(file)).open(QIODevice::WriteOnly);
        QCOMPARE(pdfFileName(dir.path(), doc, when), dir.filePath(QString(file).replace(".pdf", "-2.pdf")));
    }

    void captureRecordsJobs()
    {
        JobCapture cap;
        QVERIFY(printLines(LineDocument(), {.printerName = QStringLiteral("ANY")}));  // nothing to print
        QVERIFY(printLines(sampleLayout(), {.printerName = QStringLiteral("ANY"), .documentName = QStringLiteral("Receipt")}));
        QCOMPARE(cap.jobs.size(), 1);
        QVERIFY(cap.jobs.first().finished);
        QCOMPARE(cap.jobs.first().request.documentName, QStringLiteral("Receipt"));
        QCOMPARE(cap.jobs.first().pages.size(), 2);
        // A preview is recorded too, without a window to wait for.
        clsMultiPgPreview p;
        p.setSendToPrinter(false);
        p.setReportTitle(QStringLiteral("Pickup Sheet"));
        p.pStartDoc();
        p.pPrint(QStringLiteral("row"), 1);
        p.pEndDoc();
        QCOMPARE(cap.jobs.size(), 2);
        QVERIFY(cap.jobs.last().request.preview);
        QCOMPARE(cap.jobs.last().request.documentName, QStringLiteral("Pickup Sheet"));
        QVERIFY(cap.jobs.last().toText().contains(u"|row"));
    }
};

TAMSELL_TEST(TestLinePrinter)
#include "tst_lineprinter.moc"
