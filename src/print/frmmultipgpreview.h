#pragma once

#include "print/previewtarget.h"

#include <QDialog>
#include <QImage>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QFrame;
class clsMultiPgPreview;

// The preview window, opened by a screen over a finished preview document: shows its
// pages one at a time, from the page images of its private folder (which goes when the
// window closes); pages, goes to a page, fits the page, scrolls and drags it, copies the
// page to the clipboard and saves all pages as JPG or PNG files. A print the operator
// chooses (the current page or a range, the window staying open; all pages, the window
// closing) is a PreviewChoice the document prints as it is made (PreviewTarget::print, on
// the document's printer, at the printer's resolution); choice() is how the window
// closed, which the opener acts on (print::showPreview).
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(std::shared_ptr<print::PreviewTarget> document, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // The title the saved pages' file names begin with (the document's name when none).
    void setTitle(const QString &title) { m_title = title; }
    // How the window closed: PrintAll, Exit, or Closed (also while it is open).
    print::PreviewChoice choice() const { return m_choice; }
    // That choice for the document's SendToPrinter: true after Print All, false after
    // Exit, none when the window closed otherwise.
    std::optional<bool> sendToPrinterChoice() const;

    int PageNumber = 0;   // zero-based number of the last page
    int CurrentPage = 0;  // zero-based page on show
    int PrintOption = 3;

    // Handlers (public so tests drive them as the buttons do).
    void Command1_Click(int index);  // 0 previous, 1 next
    void firstPage();
    void lastPage();
    void cmdGoTo_Click();
    void cmdGotoOK_Click();
    void cmdFullPage_Click(bool down);
    void cmd_print_Click();
    void setPrintOption(int option);
    void cmdPrint_Click();
    void cmd_quit_Click();
    void cmdOpen_Click();
    void cmdQuit_Click();
    void cmdNewFolder_Click();
    void cmdUpOne_Click();
    void openFolder(const QString &path);

    QString statusText() const;
    QString gotoLabelText() const;
    QImage currentImage() const { return m_image; }
    bool fitted() const;

    // Controls with the names the screens' handlers use.
    QLabel *Label1, *Label5, *lblPrintingPg, *Picture1, *picFullPage, *lblFolder;
    QPushButton *cmd_quit, *cmd_print, *cmdFullPage, *cmdGoTo, *cmdGotoOK, *cmdPrint, *cmdOpen, *cmdQuit,
        *cmdNewFolder, *cmdUpOne;
    QPushButton *Command1[2];
    QRadioButton *optPrint[5];
    QRadioButton *OptFileType[2];
    QLineEdit *txtGoto, *txtFrom, *txtTo;
    QFrame *picGoto, *picPrintOptions, *picGetFolder, *Picture2;
    QListWidget *Dir1;
    QScrollArea *pageArea;
    QScrollBar *VScroll1, *HScroll1;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void done(int r) override;
    void resizeEvent(QResizeEvent *ev) override;

private:
    void showPage(int page, bool hideFolder);
    void loadPage(int page);
    void ShowPageStatus();
    void drawFitted();
    void hidePanels();
    void placePanel(QFrame *panel, QWidget *anchor);
    void finishPanelRun();
    void txtFrom_Change();
    void txtTo_Change();
    bool handlePageKey(int key);

    std::shared_ptr<print::PreviewTarget> m_doc;
    std::optional<QString> m_title;
    print::PreviewChoice m_choice;
    QImage m_image;
    QString m_folder;
    QPoint m_dragStart;
    QPoint m_dragScroll;
    bool m_dragging = false;
    bool m_closed = false;
};

namespace print {

// Opens the preview window over the preview document the page printer's last pEndDoc
// finished (modally, over owner; the saved pages named by its report title) and gives the
// page printer's SendToPrinter the window's answer (Print All: true; Exit: false). The
// choice the window closed with; Closed, with nothing shown, when the document went to a
// printer or a capture.
PreviewChoice showPreview(clsMultiPgPreview &pages, QWidget *owner = nullptr);

}  // namespace print
