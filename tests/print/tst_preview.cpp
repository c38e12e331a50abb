// The preview window, the printer set-up dialog and saving page pictures.
#include "common/message.h"
#include "print/core/cgdiplus.h"
#include "print/clsmultipgpreview.h"
#include "print/frmmultipgpreview.h"
#include "print/frmprintersetup.h"
#include "print/previewtarget.h"
#include "print/printjob.h"
#include "session/session.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace print;

namespace {

// Builds a finished three-page document for the window tests. It is shared with the window, so a
// test can still ask the document about its pages and folder after the window has gone.
std::shared_ptr<PreviewTarget> threePages()
{
    auto doc = std::make_shared<PreviewTarget>(QSizeF(8.5, 11), JobRequest{.printerName = "ANY"});
    for (int n = 0; n < 3; ++n) {
        // A new document already has its first page, so a page is added only before the second and
        // third texts.
        if (n) doc->newPage();
        // The number in the text tells the pages apart in a captured job.
        doc->draw(TextItem{QPointF(1, 1), PrintFont("Draft 10Cpi"), Qt::black, QStringLiteral("PAGE %1").arg(n + 1)});
    }
    doc->finish();
    return doc;
}

}  // namespace

// The slots click the window's controls and call its handlers directly. Printing goes to a
// JobCapture, and windows opened modally are worked from a timer.
class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // QTest calls init before every test function and every data row. The session starts
        // afresh each time, and user settings go to a temporary folder, so the set-up dialog does
        // not touch the real ones.
        resetSession();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    }

    void navigation()
    {
        auto doc = threePages();
        QCOMPARE(doc->pageCount(), 3);
        // Page files count from 0, so 2 is the third page.
        QVERIFY(QFileInfo::exists(doc->pageFile(2)));
        PreviewWindow w(doc);
        w.show();
        // PageNumber is the index of the last page and CurrentPage that of the page shown, both
        // from 0. The labels and the page boxes count from 1.
        QCOMPARE(w.PageNumber, 2);
        QCOMPARE(w.Label1->text(), QStringLiteral("1\n-- of --\n3"));
        QCOMPARE(w.gotoLabelText(), QStringLiteral("Goto Page#\n(1 to 3)"));
        w.Command1_Click(0);  // at the first page it stays there
        QCOMPARE(w.CurrentPage, 0);
        // Three steps forward from page 0 of three: the last one has nowhere to go and leaves the
        // view on page 2.
        w.Command1_Click(1);
        w.Command1_Click(1);
        w.Command1_Click(1);
        QCOMPARE(w.CurrentPage, 2);
        QCOMPARE(w.Label1->text(), QStringLiteral("3\n-- of --\n3"));
        QTest::keyClick(w.Picture1, Qt::Key_Home);
        QCOMPARE(w.CurrentPage, 0);
        QTest::keyClick(w.Picture1, Qt::Key_End);
        QCOMPARE(w.CurrentPage, 2);
        QTest::keyClick(w.Picture1, Qt::Key_PageUp);
        QCOMPARE(w.CurrentPage, 1);
        // Left and Right scroll a page wider than the window, else they turn pages.
        w.resize(2000, 600);
        // The resize must be laid out before the scroll bar is read, because its range follows
        // from the new width.
        QApplication::processEvents();
        QCOMPARE(w.HScroll1->maximum(), 0);
        QTest::keyClick(w.Picture1, Qt::Key_Right);
        QCOMPARE(w.CurrentPage, 2);
        QTest::keyClick(w.Picture1, Qt::Key_Left);
        QCOMPARE(w.CurrentPage, 1);
        w.resize(500, 600);
        QApplication::processEvents();
        QVERIFY(w.HScroll1->maximum() > 0);
        QTest::keyClick(w.Picture1, Qt::Key_Right);
        QCOMPARE(w.CurrentPage, 1);
        // The same key that turned the page in the wide window now moves the view by one scroll
        // step and leaves the page alone.
        QCOMPARE(w.HScroll1->value(), w.HScroll1->singleStep());
        // G opens the go-to panel; 99 becomes the page count; empty or 0 does nothing.
        QTest::keyClick(w.Picture1, Qt::Key_G);
        QVERIFY(w.picGoto->isVisible());
        QCOMPARE(w.txtGoto->text(), QStringLiteral("2"));
        w.txtGoto->setText(QStringLiteral("99"));
        // The number is corrected as soon as the text changes, before OK is pressed.
        QCOMPARE(w.txtGoto->text(), QStringLiteral("3"));
        w.txtGoto->setText(QString());
        // An empty box is left as it is and not corrected to a number, so the OK handler has to
        // cope with it.
        w.cmdGotoOK_Click();
        QCOMPARE(w.CurrentPage, 1);
        w.txtGoto->setText(QStringLiteral("1"));
        QTest::keyClick(w.txtGoto, Qt::Key_Return);
        QCOMPARE(w.CurrentPage, 0);
        QVERIFY(!w.picGoto->isVisible());
        // Fit shows the whole page; paging keeps the view.
        w.cmdFullPage_Click(true);
        QVERIFY(w.fitted() && w.picFullPage->isVisible() && !w.pageArea->isVisible());
        // The key goes to picFullPage because Picture1's area is hidden while the page is fitted.
        QTest::keyClick(w.picFullPage, Qt::Key_PageDown);
        QCOMPARE(w.CurrentPage, 1);
        QVERIFY(w.fitted());
        w.cmdFullPage_Click(false);
        QVERIFY(w.pageArea->isVisible());
    }

    void printOptions()
    {
        auto doc = threePages();
        PreviewWindow w(doc);
        w.show();
        w.cmd_print_Click();
        QCOMPARE(w.PrintOption, 3);
        // Opening the panel fills in the last page as the end of the range.
        QCOMPARE(w.txtTo->text(), QStringLiteral("3"));
        w.txtFrom->setText(QStringLiteral("0"));
        // Both ends are held within 1 and the page count: 0 becomes 1, and 9 becomes 3.
        QCOMPARE(w.txtFrom->text(), QStringLiteral("1"));
        w.txtTo->setText(QStringLiteral("9"));
        QCOMPARE(w.txtTo->text(), QStringLiteral("3"));
        // Up and Down step a page number within the document.
        QTest::keyClick(w.txtFrom, Qt::Key_Up);
        QCOMPARE(w.txtFrom->text(), QStringLiteral("2"));
        QTest::keyClick(w.txtTo, Qt::Key_Up);
        QCOMPARE(w.txtTo->text(), QStringLiteral("3"));
        QTest::keyClick(w.txtFrom, Qt::Key_Down);
        QCOMPARE(w.txtFrom->text(), QStringLiteral("1"));
        w.txtFrom->setText(QStringLiteral("2"));
        // The capture has to exist before anything is printed, since the jobs are read from it.
        JobCapture cap;
        // Option 2 prints the range, here pages 2 to 3; option 1 further down prints one page
        // only.
        w.setPrintOption(2);
        w.cmdPrint_Click();
        QCOMPARE(cap.jobs.size(), 1);
        QCOMPARE(cap.jobs.first().pages.size(), 2);
        QVERIFY(cap.jobs.first().toText().contains(u"|PAGE 2"));
        QVERIFY(!w.picPrintOptions->isVisible());
        // The panel is hidden by now, so isVisible would be false for anything in it. isVisibleTo
        // asks whether the button would show if the panel did.
        QVERIFY(w.cmdPrint->isVisibleTo(w.picPrintOptions));
        w.setPrintOption(1);
        w.cmdPrint_Click();
        QCOMPARE(cap.jobs.size(), 2);
        QCOMPARE(cap.jobs.last().pages.size(), 1);
    }

    // Through the page printer: pEndDoc keeps the preview, which the screen opens
    // modally; Print All prints every page and the page images go with the window.
    void printAllFromThePagePrinter()
    {
        JobCapture cap;
        // With this off, showPreview opens the real window and blocks until it is closed.
        cap.capturePreviews = false;
        clsMultiPgPreview p;
        p.setSendToPrinter(false);
        p.setReportTitle(QStringLiteral("Ledger"));
        p.pStartDoc();
        for (int n = 0; n < 4; ++n) {
            // pStartDoc has opened the first page, so only the later texts need a new one.
            if (n) p.pNewPage();
            p.pPrint(QStringLiteral("Line on page %1").arg(n + 1), 1);
        }
        // The window only acts here; the checks follow once it has returned.
        int pageShown = -1;
        // The timer is set before showPreview because that call does not return while the window
        // is open. The timer fires inside the window's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto *w = qobject_cast<PreviewWindow *>(QApplication::activeModalWidget());
            if (!w) {
                // Some other modal window would keep the test waiting for ever, so it is closed.
                if (QWidget *other = QApplication::activeModalWidget()) other->close();
                return;
            }
            pageShown = w->PageNumber;
            w->cmd_print_Click();
            w->cmdPrint_Click();  // "Print All" is chosen when the panel opens
            if (w->isVisible()) w->close();
        });
        p.pEndDoc();
        showPreview(p);
        // A failing QCOMPARE returns from the function it stands in. Inside the timer's lambda it
        // would leave the window open and the test stuck, so the result is carried out here.
        QCOMPARE(pageShown, 3);
        QCOMPARE(cap.jobs.size(), 1);
        QCOMPARE(cap.jobs.first().pages.size(), 4);
        // The flag was false before the preview; printing from the window turned it to true.
        QVERIFY(p.SendToPrinter());
    }

    // The screen that opens the preview gets the window's choice back and the page
    // printer takes it; a document that went to a printer opens no window.
    void showPreviewReturnsTheChoice_data()
    {
        QTest::addColumn<bool>("toPrinter");
        QTest::addColumn<QString>("operatorDoes");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("sendToPrinter");
        QTest::addColumn<QList<int>>("jobPages");
        // Exit is the case in which the page printer's flag ends up false, and nothing is printed.
        QTest::newRow("exit") << false << "exit" << int(PreviewChoice::Exit) << false << QList<int>{};
        // Pages 2 to 3 make one job of two pages. Esc after that counts as closed, not as exit.
        QTest::newRow("a range, then Esc") << false << "range" << int(PreviewChoice::Closed) << true << QList<int>{2};
        QTest::newRow("printed: no window") << true << "" << int(PreviewChoice::Closed) << true << QList<int>{4};
    }
    void showPreviewReturnsTheChoice()
    {
        QFETCH(bool, toPrinter);
        QFETCH(QString, operatorDoes);
        QFETCH(int, choice);
        QFETCH(bool, sendToPrinter);
        QFETCH(QList<int>, jobPages);
        JobCapture cap;
        cap.capturePreviews = false;
        clsMultiPgPreview p;
        p.setSendToPrinter(toPrinter);
        p.pStartDoc();
        for (int n = 0; n < 4; ++n) {
            if (n) p.pNewPage();
            p.pPrint(QStringLiteral("Line on page %1").arg(n + 1), 1);
        }
        QVERIFY(p.pEndDoc());
        // The document has already gone its way at pEndDoc, so this does not redirect it. Starting
        // from true lets the check tell a choice that clears the flag from one that leaves it
        // alone.
        p.setSendToPrinter(true);  // what the window's Esc leaves as it was
        // The operator, at the window when one is open (any other is closed and counted).
        int shown = 0;
        // A timer object rather than singleShot, because the same action is started again for the
        // second call.
        QTimer act;
        act.setSingleShot(true);
        connect(&act, &QTimer::timeout, this, [&] {
            QWidget *open = QApplication::activeModalWidget();
            if (!open) return;
            // Counted before the kind of window is looked at, so an unexpected one shows up in the
            // total too.
            ++shown;
            auto *w = qobject_cast<PreviewWindow *>(open);
            if (!w || operatorDoes.isEmpty()) return void(open->close());
            if (operatorDoes == u"exit") return w->cmd_quit_Click();
            w->cmd_print_Click();
            w->txtFrom->setText(QStringLiteral("2"));
            w->txtTo->setText(QStringLiteral("3"));
            w->setPrintOption(2);
            w->cmdPrint_Click();
            // Printing a range leaves the window open, so Esc is needed to end the modal loop.
            QTest::keyClick(w, Qt::Key_Escape);
        });
        act.start(0);
        QCOMPARE(int(showPreview(p).kind), choice);
        QCOMPARE(shown, toPrinter ? 0 : 1);
        QCOMPARE(p.SendToPrinter(), sendToPrinter);
        QList<int> pages;
        // One number for each job, in printing order, so the check covers how many jobs there were
        // as well as their lengths.
        for (const JobCapture::Job &j : cap.jobs) pages << int(j.pages.size());
        QCOMPARE(pages, jobPages);
        // The preview is handed over once: a second call shows nothing.
        operatorDoes.clear();
        act.start(0);
        QCOMPARE(int(showPreview(p).kind), int(PreviewChoice::Closed));
        // showPreview returns at once here, so the timer is still waiting. It has to run before
        // the count is read.
        QApplication::processEvents();
        QCOMPARE(shown, toPrinter ? 0 : 1);
    }

    void exitClearsSendToPrinterAndRemovesPages()
    {
        auto doc = threePages();
        const QString folder = doc->folder();
        QVERIFY(QDir(folder).exists());
        {
            // The inner block ends the window while doc is still held. The folder must therefore
            // go without waiting for the document to be released.
            PreviewWindow w(doc);
            w.show();
            w.cmd_quit_Click();
            QCOMPARE(w.PageNumber, 0);
            // Exit clears the document's SendToPrinter: the caller sets what the window reports
            QCOMPARE(w.sendToPrinterChoice(), std::optional<bool>(false));
        }
        QVERIFY(!QDir(folder).exists());
    }

    void copyPagesToFolder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("jpg");
        QTest::addColumn<QStringList>("files");
        // Without a title the files are named PPview, numbered from 1.
        QTest::newRow("jpg, no title") << "" << true << QStringList{"PPview1.jpg", "PPview2.jpg", "PPview3.jpg"};
        QTest::newRow("png in place of gif") << "Ledger" << false
                                             << QStringList{"Ledger1.png", "Ledger2.png", "Ledger3.png"};
        // A backslash cannot be part of the file name, so the whole title gives way to the default
        // name.
        QTest::newRow("title with a backslash") << "a\\b" << true
                                                << QStringList{"PPview1.jpg", "PPview2.jpg", "PPview3.jpg"};
    }
    void copyPagesToFolder()
    {
        QFETCH(QString, title);
        QFETCH(bool, jpg);
        QFETCH(QStringList, files);
        QTemporaryDir out;
        auto doc = threePages();
        PreviewWindow w(doc);
        w.setTitle(title);
        w.show();
        w.cmd_print_Click();
        // Option 4 opens the folder panel instead of printing; the files are written only by
        // cmdOpen_Click.
        w.setPrintOption(4);
        w.cmdPrint_Click();
        QVERIFY(w.picGetFolder->isVisible());
        w.openFolder(out.path());
        // Index 0 is the JPEG choice; index 1 gives PNG files.
        w.OptFileType[jpg ? 0 : 1]->setChecked(true);
        w.cmdOpen_Click();
        // The whole listing is compared, so a file too many fails just as a missing one does.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name), files);
        // Reading a file back shows that it holds a picture and not just the right name.
        QVERIFY(!QImage(QDir(out.path()).filePath(files.first())).isNull());
    }

    void newFolderStaysBelow()
    {
        QTemporaryDir out;
        auto doc = threePages();
        PreviewWindow w(doc);
        w.openFolder(out.path());
        ui::MessageCapture cap;
        cap.queueInput(QStringLiteral("../outside"));
        w.cmdNewFolder_Click();
        // The refused name must not change the open folder: the next try still creates its folder
        // below out.
        QCOMPARE(cap.messages.size(), 2);  // the input box and the refusal
        QVERIFY(!QFileInfo::exists(QDir(out.path()).filePath(QStringLiteral("../outside"))));
        // Blanks around the name are cut off, so the folder is called "Pages".
        cap.queueInput(QStringLiteral("  Pages  "));
        w.cmdNewFolder_Click();
        QVERIFY(QFileInfo(QDir(out.path()).filePath(QStringLiteral("Pages"))).isDir());
    }

    void savePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::newRow("jpg") << "p.jpg" << true;
        // The file type is taken from the ending, whatever its case.
        QTest::newRow("JPEG") << "p.JPEG" << true;
        QTest::newRow("Jfif") << "p.Jfif" << true;
        QTest::newRow("png") << "p.png" << true;
        QTest::newRow("bmp") << "p.bmp" << true;
        QTest::newRow("gif cannot be written") << "p.gif" << false;
        QTest::newRow("unknown") << "p.xyz" << false;
        QTest::newRow("no dot") << "page1" << false;
        QTest::newRow("dot only in a folder") << "a.b/page1" << false;
    }
    void savePicture()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        // The folder has to exist, so that "a.b/page1" can only fail for its missing ending and
        // not for a missing folder.
        QDir(dir.path()).mkpath(QStringLiteral("a.b"));
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::white);
        cGdiPlus saver;
        int errors = 0;
        saver.GdiPlusError = [&](int, const QString &) { ++errors; };
        const QString path = dir.filePath(name);
        QCOMPARE(saver.PictureBoxToFile(img, path), ok);
        QCOMPARE(QFileInfo::exists(path), ok);
        // A name that cannot be saved is answered by false alone: no file is left behind, and the
        // error callback is not called.
        QCOMPARE(errors, 0);
        // 0 and 21 both get the general text, while 10 has a message of its own.
        QCOMPARE(cGdiPlus::GdiErrorString(0), QStringLiteral("Unknown GDI+ Error"));
        QCOMPARE(cGdiPlus::GdiErrorString(21), QStringLiteral("Unknown GDI+ Error"));
        QCOMPARE(cGdiPlus::GdiErrorString(10), QStringLiteral("File Not Found"));
    }

    void setUpCopies_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << "0" << "1";
        QTest::newRow("too many") << "1500" << "999";
        // An empty box is filled with 1 at once, so the number of copies is never blank.
        QTest::newRow("cleared") << "" << "1";
        QTest::newRow("fine") << "12" << "12";
    }
    void setUpCopies()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        clsMultiPgPreview obj;
        PrinterSetupWindow dlg(&obj);
        dlg.txtCopies->setText(typed);
        QCOMPARE(dlg.txtCopies->text(), shown);
        // The scroll bar follows the corrected number: for "1500" it stands at 999.
        QCOMPARE(dlg.VScroll->value(), shown.toInt());
    }

    void setUpApplies()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("ZVN_RWK_CONFIG.ini"));
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
        // One printer writes PDF files into the temporary folder; the other names a queue that
        // does not exist, for the refused choice below.
        f.write(QStringLiteral("[PRINTERS]\nTVS PRINTER=pdf:%1\nGONE PRINTER=no-such-queue\n").arg(dir.path()).toUtf8());
        // Closing writes out the buffered text, which the settings reader below needs to find.
        f.close();
        session().gstrConfigIni = ini;
        session().installation = readInstallationSettings(ini);
        // The current printer is shared by the whole program, so it is emptied here and again at
        // the end to keep it from other tests.
        print::currentPrinter().clear();
        {
            clsMultiPgPreview obj;
            PrinterSetupWindow dlg(&obj);
            QTest::keyClicks(dlg.txtCopies, QStringLiteral("a"));  // letters are dropped
            QCOMPARE(dlg.txtCopies->text(), QStringLiteral("1"));
            dlg.cboPrinter->setCurrentIndex(dlg.cboPrinter->findText(QStringLiteral("TVS PRINTER")));
            QCOMPARE(dlg.txtPort->text(), dir.path());
            // The printer chosen is the program's current printer from then on.
            QCOMPARE(print::currentPrinter(), QStringLiteral("TVS PRINTER"));
            // A listed name that leads to no printer changes nothing.
            dlg.cboPrinter->setCurrentIndex(dlg.cboPrinter->findText(QStringLiteral("GONE PRINTER")));
            QCOMPARE(print::currentPrinter(), QStringLiteral("TVS PRINTER"));
            // chosenPrinter stays at the last printer that could be used, even though the list now
            // shows the other name.
            QCOMPARE(dlg.chosenPrinter(), QStringLiteral("TVS PRINTER"));
            QCOMPARE(dlg.txtPort->text(), dir.path());
            dlg.cboPrinter->setCurrentIndex(dlg.cboPrinter->findText(QStringLiteral("TVS PRINTER")));
            dlg.optOrien[1]->setChecked(true);
            dlg.txtCopies->setText(QStringLiteral("3"));
            dlg.cmdPreview_Click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QVERIFY(!obj.SendToPrinter());
            // The second orientation button has index 1 and stands for orientation 2.
            QCOMPARE(obj.Orientation(), 2);
            QCOMPARE(obj.PrintCopies(), 3);
            QCOMPARE(obj.printerName(), QStringLiteral("TVS PRINTER"));
        }
        // The choice is remembered for the next time.
        clsMultiPgPreview obj;
        // A new dialog for a new page printer: the name and the 3 copies can only come from what
        // the first dialog stored.
        PrinterSetupWindow dlg(&obj);
        QCOMPARE(dlg.cboPrinter->currentText(), QStringLiteral("TVS PRINTER"));
        QCOMPARE(dlg.txtCopies->text(), QStringLiteral("3"));
        dlg.cmdQuit_Click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        dlg.cmdPrint_Click();
        QVERIFY(obj.SendToPrinter());
        QCOMPARE(printOptionsSettings()->value(QStringLiteral("Printer")).toString(), QStringLiteral("TVS PRINTER"));
        // The dialog's answer: the printer chosen, or nothing when cancelled.
        for (const bool cancel : {true, false}) {
            // choose runs the dialog modally and returns only when it closes, so the click has to
            // be queued beforehand.
            QTimer::singleShot(0, [cancel] {
                auto *d = qobject_cast<PrinterSetupWindow *>(QApplication::activeModalWidget());
                if (d) cancel ? d->cmdQuit->click() : d->cmdPrint->click();
            });
            const std::optional<QString> chosen = PrinterSetupWindow::choose(&obj);
            QCOMPARE(chosen, cancel ? std::nullopt : std::optional<QString>(QStringLiteral("TVS PRINTER")));
        }
        print::currentPrinter().clear();
    }

    void duplexAndPageRange()
    {
        // Of the pairs of 1 and 2, equal numbers give 3 and different ones 2. A first argument of
        // 0 gives 1.
        QCOMPARE(PrinterSetupWindow::duplexFor(1, 1), 3);
        QCOMPARE(PrinterSetupWindow::duplexFor(1, 2), 2);
        QCOMPARE(PrinterSetupWindow::duplexFor(2, 1), 2);
        QCOMPARE(PrinterSetupWindow::duplexFor(2, 2), 3);
        QCOMPARE(PrinterSetupWindow::duplexFor(0, 2), 1);
        clsPrintDialog d;
        d.setMinPage(5);
        // Raising the minimum to 5 takes the other three limits up with it. Lowering the maximum
        // to 3 then pulls all four down, so they stay in order.
        QCOMPARE(QList<int>({d.FromPage(), d.ToPage(), d.MaxPage()}), QList<int>({5, 5, 5}));
        d.setMaxPage(3);
        QCOMPARE(QList<int>({d.MinPage(), d.FromPage(), d.ToPage(), d.MaxPage()}), QList<int>({3, 3, 3, 3}));
        d.setFromPage(-4);
        QCOMPARE(d.FromPage(), 0);
        d.setCopies(0);
        d.setMaxCopies(-2);
        // Neither the copies nor their maximum can go below 1.
        QCOMPARE(d.Copies(), 1);
        QCOMPARE(d.MaxCopies(), 1);
    }

private:
    // A member rather than a local, because init points the settings at this folder for every
    // test; it is removed together with the test object.
    QTemporaryDir m_settings;
};

TAMSELL_TEST(TestPreview)
#include "tst_preview.moc"
