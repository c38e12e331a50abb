/*
 * Sends two documents, a consignment note and a one-line report page, to a real print queue and
 * reads them back as text from the PDF files the queue writes. A test lists the job files, prints,
 * then looks for a file absent from that list, so the list has to be taken before printing. Queue
 * name and folder come from the environment; with no queue named, initTestCase ends the run,
 * otherwise it writes the printer aliases that some rows print through. The queue is shared by all
 * rows, so a row that halts it must set it going again.
 */
#include "booking/prints/noteprints.h"
#include "common/message.h"
#include "print/clsmultipgpreview.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// Printing to a named printer through the printing system, on the private print server
// that ./test.sh starts (CUPS_SERVER): its queue writes each job's PDF to a folder.
namespace {

QString queue() { return qEnvironmentVariable("TAMSELL_TEST_CUPS_QUEUE"); }
QDir outFolder() { return QDir(qEnvironmentVariable("TAMSELL_TEST_CUPS_OUT")); }
// Has to equal the description the print server gives its queue, because the description rows
// expect it to resolve to queue().
const QString kDescription = QStringLiteral("Tamsell Test PDF");

// Sorted by name, so two listings of an unchanged folder compare equal, as queueOutOfOrder needs.
QStringList jobFiles()
{
    return outFolder().entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
}

// The text of the first job file not in `before`, waiting for the queue to write it;
// blanks removed (the dot-matrix fonts are drawn one glyph per cell).
QString newJobText(const QStringList &before, int waitMs = 15000)
{
    // Counts only the sleeps: 15000 / 50 gives up to 300 looks at the folder, and the real wait
    // runs somewhat longer.
    for (int waited = 0; waited < waitMs; waited += 50) {
        for (const QString &f : jobFiles()) {
            if (before.contains(f)) continue;
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {outFolder().filePath(f), QStringLiteral("-")});
            // A pdftotext that cannot start or finish gives an empty text, the same as no file at
            // all, so the callers' contains() check fails in both cases.
            if (!p.waitForFinished(30000)) return {};
            return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
        }
        QThread::msleep(50);
    }
    return {};
}

bool queueCommand(const QString &command)
{
    // Waits for the command to end. One that cannot be started or crashes gives a negative code,
    // so it counts as failed too.
    return QProcess::execute(command, {queue()}) == 0;
}

booking::NotePrintData note()
{
    booking::NotePrintData d;
    // expectedText looks for this number in the printed note; change both together.
    d.consignNo = QStringLiteral("50101234");
    d.destination = QStringLiteral("KOCHI");
    d.fromAddr[0] = QStringLiteral("ANIL KUMAR");
    d.toAddr[0] = QStringLiteral("SREEJA MENON");
    d.pieces = QStringLiteral("1");
    d.weight = QStringLiteral("1.200");
    d.amountText = QStringLiteral("80.00");
    d.mode = QStringLiteral("Paid");
    d.documentType = QStringLiteral("Doc");
    d.bookingTime = QStringLiteral("10:00:00");
    d.date = QDate(2026, 12, 16);
    d.workBranch = QStringLiteral("MO");
    d.companyName = QStringLiteral("Zevana Couriers Pvt Ltd");
    return d;
}

// Prints the document kind to the printer; true when the program counts it printed.
bool printDocument(const QString &kind, const QString &printer)
{
    // The note returns its own result, while the page has to be asked after pEndDoc whether it was
    // cancelled. Any kind other than "note" prints the page.
    if (kind == QLatin1String("note"))
        return booking::printNote(booking::creditNoteLayout(note()), printer, QStringLiteral("ZVN1"),
                                  QStringLiteral("Consignment Note"));
    clsMultiPgPreview page;
    page.setPrinterName(printer);
    page.pStartDoc();
    page.pPrint(QStringLiteral("DAILY CASH STATEMENT 16-12-2026"));
    page.pEndDoc();
    return !page.isCancelled();
}

QString expectedText(const QString &kind)
{
    // Written without blanks because newJobText strips them: "DAILY CASH STATEMENT 16-12-2026"
    // comes back as "DAILYCASHSTATEMENT16-12-2026".
    return kind == QLatin1String("note") ? QStringLiteral("50101234") : QStringLiteral("DAILYCASHSTATEMENT16-12-2026");
}

}  // namespace

class TstPrintQueue : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        if (queue().isEmpty()) {
            if (qEnvironmentVariable("TAMSELL_REQUIRE_PG") == QLatin1String("1"))
                QFAIL("No test print server (TAMSELL_TEST_CUPS_QUEUE); run the tests with ./test.sh");
            QSKIP("No test print server (TAMSELL_TEST_CUPS_QUEUE)");
        }
        resetSession();
        session().gstrConfigIni = m_settings.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
        QFile ini(session().gstrConfigIni);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The note's alias leads to the queue's description and the page's alias to its name, so
        // the alias rows cover both kinds of target.
        ini.write("[PRINTERS]\nWeP LQ DSI 5235 CREDIT=" + kDescription.toUtf8() + "\nDAY BOOK PRINTER=" + queue().toUtf8() + "\n");
        // Closing flushes the buffered text, which the settings reader needs on disk.
        ini.close();
        session().installation = readInstallationSettings(session().gstrConfigIni);
    }

    // The queue found by its name, by its description and by an alias of the branch
    // settings file; the PDF it wrote holds the document's text.
    void printsThroughQueue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("printer");
        for (const char *kind : {"note", "page"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 by queue name").arg(QLatin1String(kind)))) << kind << queue();
            QTest::newRow(qPrintable(QStringLiteral("%1 by description").arg(QLatin1String(kind)))) << kind << kDescription;
            QTest::newRow(qPrintable(QStringLiteral("%1 by alias").arg(QLatin1String(kind))))
                << kind << (QLatin1String(kind) == QLatin1String("note") ? QStringLiteral("WeP LQ DSI 5235 CREDIT")
                                                                         : QStringLiteral("DAY BOOK PRINTER"));
        }
    }
    void printsThroughQueue()
    {
        QFETCH(QString, kind);
        QFETCH(QString, printer);
        print::currentPrinter().clear();
        const print::ResolvedPrinter r = print::resolvePrinter(printer);
        QCOMPARE(r.kind, print::ResolvedPrinter::Queue);
        // Whichever of the three names was given, resolving must end at the queue's own name.
        QCOMPARE(r.target, queue());
        ui::MessageCapture messages;
        const QStringList before = jobFiles();
        QVERIFY(printDocument(kind, printer));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u'|')));
        const QString text = newJobText(before);
        QVERIFY2(text.contains(expectedText(kind)), qPrintable(text.left(400)));
    }

    // A stopped queue and a queue refusing jobs: the printer message, nothing counted
    // printed, no job written; the queue back in order prints again.
    void queueOutOfOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("restart");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString noteText = QStringLiteral("Printer not Connected. Please Contact Your Administrator");
        for (const char *kind : {"note", "page"}) {
            const bool isNote = QLatin1String(kind) == QLatin1String("note");
            const QString text = isNote ? noteText : print::kPrinterErrorText;
            const QString title = isNote ? QStringLiteral("Print Error") : print::kPrinterErrorTitle;
            // cupsdisable halts printing while the queue can still accept jobs; cupsreject turns
            // new jobs away. Both must look the same to the operator.
            QTest::newRow(qPrintable(QStringLiteral("%1, stopped").arg(QLatin1String(kind))))
                << kind << "cupsdisable" << "cupsenable" << text << title;
            QTest::newRow(qPrintable(QStringLiteral("%1, refusing jobs").arg(QLatin1String(kind))))
                << kind << "cupsreject" << "cupsaccept" << text << title;
        }
    }
    void queueOutOfOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stop);
        QFETCH(QString, restart);
        QFETCH(QString, message);
        QFETCH(QString, title);
        print::currentPrinter().clear();
        QVERIFY(queueCommand(stop));
        const QStringList before = jobFiles();
        bool printed = true;
        ui::MessageCapture messages;
        printed = printDocument(kind, queue());
        // Restarted before any result is checked: a failing check returns at once and would leave
        // the queue halted for the following rows.
        QVERIFY(queueCommand(restart));
        QVERIFY(!printed);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.last().title, title);
        QCOMPARE(messages.last().icon, ui::Icon::Critical);
        // Gives a job wrongly left in the restarted queue time to reach the folder; compared at
        // once, the listing could match too early.
        QThread::msleep(300);
        QCOMPARE(jobFiles(), before);
        // The old listing still serves here, as the folder was just found unchanged.
        QVERIFY(printDocument(kind, queue()));
        QVERIFY(newJobText(before).contains(expectedText(kind)));
    }
};

TAMSELL_TEST(TstPrintQueue)
#include "tst_printqueue.moc"
