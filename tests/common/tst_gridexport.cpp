/*
 * Exports grids in two formats and reads the results back: CSV text compared byte by byte, and
 * workbooks unpacked with unzip so that their XML can be searched. Where the files go is decided
 * by the export folder in the session, which each test points at a temporary folder of its own.
 * MessageCapture records what the user would be told and supplies queued answers. One test starts
 * this same program again as a worker and kills it in the middle of an export.
 */
#include "common/gridexport.h"
#include "common/message.h"
#include "session/session.h"
#include "support/testmain.h"

#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray unzipEntry(const QString &zip, const QString &entry)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
    p.waitForFinished(30000);
    // A failed unzip gives an empty array, so the searches for expected text that follow fail
    // instead of passing by chance.
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

common::LynxGridData smallGrid()
{
    using K = common::LynxColumn::Kind;
    common::LynxGridData g;
    g.caption = "Booking List";
    // The grid is small but mixed: commas in a heading and a cell, a hidden column, Boolean cells
    // written as True, False and 1, and two number columns with totals. The amount total is
    // 1234.50 + 6.00 = 1240.5.
    g.columns = {{"Cn No", true, K::Text, 0, false, ""},
                 {"Amount, Rs", true, K::Number, 1240.5, false, "Total"},
                 {"Hidden", false, K::Text, 0, false, ""},
                 {"Paid", true, K::Boolean, 0, false, ""},
                 {"Weight", true, K::Number, 3.0, true, ""}};
    g.rows = {{"1001", "1,234.50", "h1", "True", "1.5"}, {"1002", "6.00", "h2", "False", "1.5"},
              {"1003", "say \"hi\"", "h3", "1", "0"}};
    return g;
}

// Worker: exports a large grid into the folder it is given, telling when it begins.
int bigExportWorker(const QStringList &args)
{
    session().gstrExportFolder = args.value(1);
    QList<QStringList> grid;
    // The grid has to be large enough for the export to be still running when the parent kills it.
    for (int r = 0; r < 600000; ++r)
        grid << QStringList{QString::number(900000000 + r), QStringLiteral("KOCHI"), QStringLiteral("%1.50").arg(r % 997),
                            QStringLiteral("SENDER NAME %1").arg(r)};
    fputs("exporting\n", stdout);
    // Output to a pipe is buffered, so without the flush the parent would not see the line while
    // the export runs. It is sent after the grid is built, which keeps the building time out of
    // the wait for the export.
    fflush(stdout);
    return common::ExportGridToExcelPlain(QStringLiteral("Killed"), grid).isEmpty() ? 1 : 0;
}
TAMSELL_WORKER("bigexport", bigExportWorker)
}  // namespace

class TstGridExport : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSession(); }

    // An export killed while it writes leaves no file under the export's name.
    void killedExport()
    {
        QTemporaryDir dir, scratch;
        QProcess worker;
        // The export builds its workbook in a private folder under the temporary folder:
        // once that appears, the export is writing.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), scratch.path());
        worker.setProcessEnvironment(env);
        worker.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--worker"), QStringLiteral("bigexport"), QStringLiteral("0"), dir.path()});
        QVERIFY(worker.waitForStarted());
        // Also stops waiting when the worker has ended, so an early failure shows at once and not
        // after a minute.
        QTRY_VERIFY_WITH_TIMEOUT(worker.canReadLine() || worker.state() == QProcess::NotRunning, 60000);
        QCOMPARE(worker.readLine().trimmed(), QByteArray("exporting"));
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(scratch.path()).isEmpty() || worker.state() == QProcess::NotRunning, 60000);
        // The worker must still be running here; if the export had already finished, the kill
        // would prove nothing.
        QCOMPARE(worker.state(), QProcess::Running);
        worker.kill();
        QVERIFY(worker.waitForFinished());
        // Hidden and system files are listed too, so a partial file under a hidden name would also
        // fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    void csvBytes()
    {
        common::LynxGridData g = smallGrid();
        // A comma inside a text becomes a blank, so 1,234.50 is written as 1 234.50 and Amount, Rs
        // gets two blanks. Each field is followed by a comma, the last one included, and quotes
        // are written as they are. True and 1 both become -1, False becomes 0.
        QCOMPARE(common::lynxCsv(g, true, false),
                 QByteArray("Booking List\r\n"
                            "Cn No,Amount  Rs,Paid,Weight,\r\n"
                            "1001,1 234.50,-1,1.5,\r\n"
                            "1002,6.00,0,1.5,\r\n"
                            "1003,say \"hi\",-1,0,\r\n"));
        // All columns, Boolean cells as text, no caption line when it is empty,
        // hidden rows as empty lines, and the totals line without a line end.
        g.caption.clear();
        g.rowVisible = {true, false, true};
        g.showTotals = true;
        // The totals line puts the column's caption before its total, as in Total 1240.5. The
        // weight column, whose flag is set, shows 1.5, which is its 3.0 divided by the two visible
        // rows.
        QCOMPARE(common::lynxCsv(g, false, true),
                 QByteArray("Cn No,Amount  Rs,Hidden,Paid,Weight,\r\n"
                            "1001,1 234.50,h1,True,1.5,\r\n"
                            "\r\n"
                            "1003,say \"hi\",h3,1,0,\r\n"
                            ",Total 1240.5,,,1.5,"));
    }

    void csvFile()
    {
        QTemporaryDir dir;
        // This folder does not exist yet, so the export has to create it.
        session().gstrExportFolder = dir.path() + "/export";
        ui::MessageCapture capture;
        // The export asks whether to open the file; the queued No keeps the test from starting
        // another program.
        capture.queueAnswer(ui::Answer::No);
        // Dots and slashes are taken out of the name, so ../../etc/Booking/List becomes
        // etcBookingList inside the export folder and cannot lead out of it.
        QVERIFY(common::ExportGrid(smallGrid(), "../../etc/Booking/List", true, false));
        const QString path = dir.path() + "/export/etcBookingList.csv";
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("Booking List\r\nCn No,"));
        QCOMPARE(capture.last().text,
                 QStringLiteral("File etcBookingList.csv was saved to your Application Excel path.\nDo you want to open it?"));
        QCOMPARE(capture.last().buttons, ui::Buttons::YesNo);
        // A grid without rows writes nothing and keeps the old file.
        common::LynxGridData empty = smallGrid();
        empty.rows.clear();
        QVERIFY(!common::ExportGrid(empty, "etcBookingList", true, false));
        QCOMPARE(capture.last().text, QStringLiteral("No grid rows to export."));
        QVERIFY(QFileInfo(path).size() > 0);
    }

    void workbookWithHeadings()
    {
        QTemporaryDir dir;
        session().gstrExportFolder = dir.path();
        session().gstrCompanyCity = "Kochi";
        QStandardItemModel grid(2, 3);
        grid.setHorizontalHeaderLabels({"Cn No", "Party", "Amount"});
        // Cells chosen for their types: 0012 must stay text to keep its zeros, 1234.50 and -6 must
        // become numbers, and the markup characters must be escaped in the XML.
        const QStringList r0 = {"0012", "A & B <Traders>", "1234.50"};
        const QStringList r1 = {"1002", "Rock's", "-6"};
        for (int c = 0; c < 3; ++c) {
            grid.setItem(0, c, new QStandardItem(r0[c]));
            grid.setItem(1, c, new QStandardItem(r1[c]));
        }
        ui::MessageCapture capture;
        const QString path = common::ExportGridToExcel("Daily/Report", &grid, "Booking Statement", "01/12/2026 - 16/12/2026");
        // The C locale keeps the month name in English whatever the machine's language is, as the
        // folder name requires.
        const QString folder = QLocale::c().toString(QDate::currentDate(), "dd-MMM-yyyy");
        QCOMPARE(path, dir.path() + "/" + folder + "/DailyReport.xlsx");
        QVERIFY(capture.messages.isEmpty());
        const QByteArray sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
        const QByteArray strings = unzipEntry(path, "xl/sharedStrings.xml");
        const QByteArray book = unzipEntry(path, "xl/workbook.xml");
        QVERIFY(book.contains("name=\"Sheet1\""));
        // Each of the four heading rows is merged over the three columns, A to C. The column
        // headings follow in row 5 and the data in rows 6 and 7.
        for (const char *merge : {"A1:C1", "A2:C2", "A3:C3", "A4:C4"})
            QVERIFY2(sheet.contains(QByteArray("<mergeCell ref=\"") + merge + "\""), merge);
        for (const char *text : {"Zavonex - Kochi", "Booking Statement", "01/12/2026 - 16/12/2026", "Cn No",
                                 "A &amp; B &lt;Traders&gt;", "Rock's", "0012"})
            QVERIFY2(strings.contains(text), text);
        // Numbers are numbers (no type attribute), from row 5 after the four heading rows.
        QVERIFY2(sheet.contains("<c r=\"C6\" s=\"0\"><v>1234.5</v></c>") || sheet.contains("<c r=\"C6\"><v>1234.5</v></c>"),
                 sheet.constData());
        QVERIFY(sheet.contains("<c r=\"A7\"><v>1002</v></c>") || sheet.contains("<c r=\"A7\" s=\"0\"><v>1002</v></c>"));
        QVERIFY(sheet.contains("<c r=\"C7\"><v>-6</v></c>") || sheet.contains("<c r=\"C7\" s=\"0\"><v>-6</v></c>"));
        QVERIFY(sheet.contains("<c r=\"A6\" t=\"s\">"));  // leading zero kept as text
        QVERIFY(sheet.contains("<c r=\"A5\" t=\"s\">"));  // headings row
        // A second export of the day goes into the same folder.
        QVERIFY(!common::ExportGridToExcel("Other", &grid, "T", "").isEmpty());
        QVERIFY(QFile::exists(dir.path() + "/" + folder + "/Other.xlsx"));
    }

    void plainWorkbookAndFailures()
    {
        QTemporaryDir dir;
        session().gstrExportFolder = dir.path();
        ui::MessageCapture capture;
        const QString path = common::ExportGridToExcelPlain("Plain", QList<QStringList>{{"a", "1"}, {"b", "2.5"}}, "ignored");
        // The plain export writes straight into the export folder, without a folder for the day.
        QCOMPARE(path, dir.path() + "/Plain.xlsx");
        const QByteArray sheet = unzipEntry(path, "xl/worksheets/sheet1.xml");
        QVERIFY(!sheet.contains("mergeCell"));
        // With no heading rows above it, the second data row is sheet row 2.
        QVERIFY(sheet.contains("<c r=\"B2\"><v>2.5</v></c>") || sheet.contains("<c r=\"B2\" s=\"0\"><v>2.5</v></c>"));
        QVERIFY(capture.messages.isEmpty());
        // The export root is a file: the folder cannot be made, and that is said.
        QFile blocker(dir.path() + "/blocked");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        session().gstrExportFolder = blocker.fileName();
        QCOMPARE(common::ExportGridToExcel("X", QList<QStringList>{{"a"}}, "T", ""), QString());
        QVERIFY(capture.last().text.contains(QLatin1String("Unable to create the folder")));
        QCOMPARE(common::ExportGridToExcelPlain("X", QList<QStringList>{{"a"}}), QString());
        // One message from each of the two failed calls; an empty path alone would not tell the
        // user what went wrong.
        QCOMPARE(capture.messages.size(), 2);
        QVERIFY(!common::ExportGrid(smallGrid(), "X", true, false));
        // The CSV export reports the same kind of failure under its own title and returns false.
        QCOMPARE(capture.last().title, QStringLiteral("LynxGrid.Export"));
        QVERIFY(capture.last().text.startsWith(QLatin1String("Error# ")));
        // A name that is nothing but path parts is refused.
        session().gstrExportFolder = dir.path();
        // Nothing is left of this name once its dots and slashes are gone, so no file is written
        // and the path is empty.
        QCOMPARE(common::ExportGridToExcelPlain("../..", QList<QStringList>{{"a"}}), QString());
        QCOMPARE(common::safeExportName("..\\..\\x/y..z"), QStringLiteral("xyz"));
    }

    void defaultRoot()
    {
        session().gstrExportFolder.clear();
        // An empty setting falls back to a folder in the user's home. The day folder below it
        // writes the day with two digits, as in 06-Dec-2026.
        QCOMPARE(common::exportRoot(), QDir::homePath() + "/ConvertedExcelFile");
        QCOMPARE(common::exportDayFolder(QDate(2026, 12, 6)), QDir::homePath() + "/ConvertedExcelFile/06-Dec-2026");
    }
};

TAMSELL_TEST(TstGridExport)
#include "tst_gridexport.moc"
