/*
 * Shows the pages of a print job in a dialog of screen size, to be paged through, scrolled,
 * fitted, printed or saved as image files. The constructor builds and connects the controls; after
 * that, page changes run through showPage, which loads the image into m_image, the copy that the
 * fitted view and the clipboard also use. CurrentPage and PageNumber count from zero, while the
 * labels and input fields count from one. Closing passes through done, which removes the page
 * images, and showPreview then hands the user's choice back to its caller.
 */
#include "print/frmmultipgpreview.h"

#include "common/keyrouter.h"
#include "common/message.h"
#include "print/core/cgdiplus.h"
#include "print/clsmultipgpreview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The panels are kept out of the window's layout and float over the page, so they need a filled
// background and start hidden; placePanel positions them.
QFrame *panel(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

// An empty field, or text that is no number, gives 0.
int valueOf(const QLineEdit *e) { return qRound(e->text().toDouble()); }

}  // namespace

PreviewWindow::PreviewWindow(std::shared_ptr<print::PreviewTarget> document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_doc(std::move(document))
{
    setWindowTitle(tr("Print Preview"));
    // PageNumber is the index of the last page, not a count: 5 pages give 4. A document without
    // pages also gives 0, so the clamps on it keep a valid range.
    PageNumber = qMax(0, m_doc->pageCount() - 1);

    // The page, at full size in a scrolled area, or fitted.
    pageArea = new QScrollArea(this);
    pageArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pageArea->setBackgroundRole(QPalette::Dark);
    Picture1 = new QLabel;
    Picture1->setFocusPolicy(Qt::StrongFocus);
    pageArea->setWidget(Picture1);
    VScroll1 = pageArea->verticalScrollBar();
    HScroll1 = pageArea->horizontalScrollBar();
    picFullPage = new QLabel(this);
    picFullPage->setAlignment(Qt::AlignCenter);
    picFullPage->setFocusPolicy(Qt::StrongFocus);
    picFullPage->setBackgroundRole(QPalette::Dark);
    picFullPage->setAutoFillBackground(true);
    picFullPage->hide();

    // The button strip.
    Picture2 = new QFrame(this);
    auto *strip = new QVBoxLayout(Picture2);
    cmd_quit = new QPushButton(tr("Exit"));
    cmd_quit->setToolTip(tr("Close"));
    cmd_print = new QPushButton(tr("Print"));
    cmd_print->setToolTip(tr("Print Options"));
    cmdFullPage = new QPushButton(tr("Fit"));
    cmdFullPage->setToolTip(tr("Fit Page"));
    cmdFullPage->setCheckable(true);
    Label1 = new QLabel(tr("P 1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Command1[0] = new QPushButton(QStringLiteral("<"));
    Command1[0]->setToolTip(tr("Prev. Page"));
    Command1[1] = new QPushButton(QStringLiteral(">"));
    Command1[1]->setToolTip(tr("Next Page"));
    cmdGoTo = new QPushButton(tr("&Goto"));
    cmdGoTo->setToolTip(tr("Goto Page"));
    auto *prevNext = new QHBoxLayout;
    prevNext->addWidget(Command1[0]);
    prevNext->addWidget(Command1[1]);
    strip->addWidget(cmd_quit);
    strip->addWidget(cmd_print);
    strip->addWidget(cmdFullPage);
    strip->addWidget(Label1);
    strip->addLayout(prevNext);
    strip->addWidget(cmdGoTo);
    strip->addStretch();
    // The strip's buttons take no focus, so after a click the keyboard still belongs to the page.
    for (QPushButton *b : {cmd_quit, cmd_print, cmdFullPage, Command1[0], Command1[1], cmdGoTo})
        b->setFocusPolicy(Qt::NoFocus);

    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(pageArea, 1);
    main->addWidget(picFullPage, 1);
    main->addWidget(Picture2);

    // Go to page.
    picGoto = panel(this);
    auto *gl = new QVBoxLayout(picGoto);
    Label5 = new QLabel;
    Label5->setObjectName(QStringLiteral("Label5"));
    txtGoto = new QLineEdit(QStringLiteral("1"));
    txtGoto->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txtGoto));
    cmdGotoOK = new QPushButton(tr("Ok"));
    auto *gr = new QHBoxLayout;
    gr->addWidget(txtGoto);
    gr->addWidget(cmdGotoOK);
    gl->addWidget(Label5);
    gl->addLayout(gr);

    // Print options.
    picPrintOptions = panel(this);
    auto *pl = new QVBoxLayout(picPrintOptions);
    auto *optionsHeading = new QLabel(tr("Print Options"));
    optionsHeading->setObjectName(QStringLiteral("Label3"));
    pl->addWidget(optionsHeading);
    const QStringList captions{tr("Copy page to clipboard"), tr("Print Current Page"), tr("Print Pages"),
                               tr("Print All"), tr("Copy all pages to a Folder")};
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        optPrint[i] = new QRadioButton(captions.at(i));
        group->addButton(optPrint[i], i);
        pl->addWidget(optPrint[i]);
        if (i == 2) {
            auto *range = new QHBoxLayout;
            txtFrom = new QLineEdit(QStringLiteral("1"));
            txtTo = new QLineEdit(QStringLiteral("1"));
            for (QLineEdit *e : {txtFrom, txtTo}) {
                e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
                // setText does not pass through the validator, so a step may produce 0 or a page
                // too many; the change signal it fires runs txtFrom_Change or txtTo_Change, which
                // bring it back.
                const auto step = [e](int by) { e->setText(QString::number(valueOf(e) + by)); };
                ui::KeyRouter::install(e)->on(Qt::Key_Up, [step] { step(1); })->on(Qt::Key_Down, [step] { step(-1); });
            }
            range->addWidget(txtFrom);
            auto *toCaption = new QLabel(tr("To"));
            toCaption->setObjectName(QStringLiteral("Label2"));
            range->addWidget(toCaption);
            range->addWidget(txtTo);
            pl->addLayout(range);
        }
    }
    lblPrintingPg = new QLabel;
    lblPrintingPg->setObjectName(QStringLiteral("lblPrintingPg"));
    lblPrintingPg->hide();
    cmdPrint = new QPushButton(tr("Ok"));
    pl->addWidget(lblPrintingPg);
    pl->addWidget(cmdPrint);
    // idClicked reports clicks by the user, not setChecked, so setPrintOption can check a button
    // without calling itself.
    connect(group, &QButtonGroup::idClicked, this, &PreviewWindow::setPrintOption);

    // Folder for copies of the pages.
    picGetFolder = panel(this);
    auto *fl = new QVBoxLayout(picGetFolder);
    auto *folderHeading = new QLabel(tr(" Select a Directory: "));
    folderHeading->setObjectName(QStringLiteral("Label4"));
    fl->addWidget(folderHeading);
    lblFolder = new QLabel;
    fl->addWidget(lblFolder);
    Dir1 = new QListWidget;
    fl->addWidget(Dir1);
    auto *fb = new QHBoxLayout;
    cmdNewFolder = new QPushButton(tr("New Folder"));
    cmdNewFolder->setToolTip(tr("New Folder"));
    cmdUpOne = new QPushButton(tr("Back Up"));
    cmdUpOne->setToolTip(tr("Back Up"));
    OptFileType[0] = new QRadioButton(tr("JPG"));
    OptFileType[0]->setToolTip(tr("Save Pages as JPG"));
    OptFileType[1] = new QRadioButton(tr("PNG"));
    OptFileType[1]->setToolTip(tr("Save Pages as PNG"));
    OptFileType[1]->setChecked(true);
    cmdOpen = new QPushButton(tr("Ok"));
    cmdQuit = new QPushButton(tr("Cancel"));
    for (QWidget *w : {static_cast<QWidget *>(cmdNewFolder), static_cast<QWidget *>(cmdUpOne),
                       static_cast<QWidget *>(OptFileType[0]), static_cast<QWidget *>(OptFileType[1]),
                       static_cast<QWidget *>(cmdOpen), static_cast<QWidget *>(cmdQuit)})
        fb->addWidget(w);
    fl->addLayout(fb);

    connect(cmd_quit, &QPushButton::clicked, this, &PreviewWindow::cmd_quit_Click);
    connect(cmd_print, &QPushButton::clicked, this, &PreviewWindow::cmd_print_Click);
    connect(cmdFullPage, &QPushButton::toggled, this, &PreviewWindow::cmdFullPage_Click);
    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(cmdGoTo, &QPushButton::clicked, this, &PreviewWindow::cmdGoTo_Click);
    connect(cmdGotoOK, &QPushButton::clicked, this, &PreviewWindow::cmdGotoOK_Click);
    connect(txtGoto, &QLineEdit::returnPressed, this, &PreviewWindow::cmdGotoOK_Click);
    // A number past the end turns into the last page while it is typed. The setText fires this
    // handler again, which then finds the value in range and stops.
    connect(txtGoto, &QLineEdit::textChanged, this, [this] {
        if (valueOf(txtGoto) > PageNumber + 1) txtGoto->setText(QString::number(PageNumber + 1));
    });
    connect(txtFrom, &QLineEdit::textChanged, this, &PreviewWindow::txtFrom_Change);
    connect(txtTo, &QLineEdit::textChanged, this, &PreviewWindow::txtTo_Change);
    connect(cmdPrint, &QPushButton::clicked, this, &PreviewWindow::cmdPrint_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &PreviewWindow::cmdOpen_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &PreviewWindow::cmdQuit_Click);
    connect(cmdNewFolder, &QPushButton::clicked, this, &PreviewWindow::cmdNewFolder_Click);
    connect(cmdUpOne, &QPushButton::clicked, this, &PreviewWindow::cmdUpOne_Click);
    connect(Dir1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        openFolder(QDir(m_folder).filePath(item->text()));
    });

    // Keys through the router; the mouse (dragging the page) through the filter below.
    for (QWidget *page : {static_cast<QWidget *>(Picture1), static_cast<QWidget *>(picFullPage)})
        ui::KeyRouter::install(page)->onKeys([this](QKeyEvent *e) {
            if (e->key() != Qt::Key_G) return handlePageKey(e->key());
            cmdGoTo_Click();
            return true;
        });
    ui::KeyRouter::install(this)->on(Qt::Key_G, [this] { cmdGoTo_Click(); });
    // Both are watched so that a drag can also begin beside the page, where the viewport shows.
    Picture1->installEventFilter(this);
    pageArea->viewport()->installEventFilter(this);

    // The controls carry the names the window gives them (arrays and Qt's own scroll bars aside).
    setObjectName(QStringLiteral("frmMultiPgPreview"));
    for (const auto &[w, name] : std::initializer_list<std::pair<QObject *, const char *>>{
             {Picture1, "Picture1"}, {picFullPage, "picFullPage"}, {Picture2, "Picture2"}, {cmd_quit, "cmd_quit"},
             {cmd_print, "cmd_print"}, {cmdFullPage, "cmdFullPage"}, {cmdGoTo, "cmdGoTo"}, {picGoto, "picGoto"},
             {txtGoto, "txtGoto"}, {cmdGotoOK, "cmdGotoOK"}, {picPrintOptions, "picPrintOptions"}, {txtFrom, "txtFrom"},
             {txtTo, "txtTo"}, {cmdPrint, "cmdPrint"}, {picGetFolder, "picGetFolder"}, {Dir1, "Dir1"},
             {cmdNewFolder, "cmdNewFolder"}, {cmdUpOne, "cmdUpOne"}, {cmdOpen, "cmdOpen"}, {cmdQuit, "cmdQuit"}})
        w->setObjectName(QLatin1String(name));

    if (QScreen *screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    openFolder(QDir::currentPath());
    loadPage(0);
    Label5->setText(gotoLabelText());
    ShowPageStatus();
    Picture1->setFocus();
}

// Covers a window destroyed without having been closed; after done, m_closed keeps the images from
// being removed twice.
PreviewWindow::~PreviewWindow()
{
    if (!m_closed && m_doc) m_doc->removePages();
}

// True after Print All, false after Exit and no value otherwise, in which case showPreview leaves
// the setting of the pages object as it was.
std::optional<bool> PreviewWindow::sendToPrinterChoice() const
{
    switch (m_choice.kind) {
    case print::PreviewChoice::PrintAll: return true;
    case print::PreviewChoice::Exit: return false;
    case print::PreviewChoice::Closed:
    case print::PreviewChoice::PrintRange: break;
    }
    return std::nullopt;
}

QString PreviewWindow::statusText() const
{
    return QStringLiteral("%1\n-- of --\n%2").arg(CurrentPage + 1).arg(PageNumber + 1);
}

QString PreviewWindow::gotoLabelText() const
{
    return QStringLiteral("Goto Page#\n(1 to %1)").arg(PageNumber + 1);
}

bool PreviewWindow::fitted() const { return cmdFullPage->isChecked(); }

// Keeps the image at full size in m_image and shows it unscaled. The scroll area does not resize
// its widget by default, so the label is given the image's size here, and the scroll bars' ranges
// follow from that.
void PreviewWindow::loadPage(int page)
{
    QImage img(m_doc->pageFile(page));
    if (img.isNull()) return;  // the page on show stays
    m_image = img;
    Picture1->setPixmap(QPixmap::fromImage(m_image));
    Picture1->resize(m_image.size());
}

// Must follow loadPage: in fitted mode the picture is drawn again from m_image, which has to hold
// the new page by then.
void PreviewWindow::ShowPageStatus()
{
    Label1->setText(statusText());
    if (fitted()) drawFitted();
}

// Requests out of range are clamped, so callers may ask for one page too far: with 5 pages, Next
// on the last asks for index 5 and gets 4. The scroll bars return to the top-left corner of the
// page.
void PreviewWindow::showPage(int page, bool hideFolder)
{
    CurrentPage = qBound(0, page, PageNumber);
    loadPage(CurrentPage);
    picPrintOptions->hide();
    picGoto->hide();
    if (hideFolder) picGetFolder->hide();
    VScroll1->setValue(0);
    HScroll1->setValue(0);
    ShowPageStatus();
}

void PreviewWindow::Command1_Click(int index)
{
    showPage(index == 0 ? CurrentPage - 1 : CurrentPage + 1, false);
}

void PreviewWindow::firstPage() { showPage(0, true); }
void PreviewWindow::lastPage() { showPage(PageNumber, true); }

// Puts the panel's right edge 4 pixels left of the button strip and its top level with the anchor:
// a window 1920 wide, a strip of 100 and a panel of 300 give x = 1516. The size is adjusted first
// because the position depends on it, and raise lifts the panel over the page.
void PreviewWindow::placePanel(QFrame *p, QWidget *anchor)
{
    p->adjustSize();
    const QPoint top = anchor->mapTo(this, QPoint(0, 0));
    p->move(qMax(0, width() - (p->width() + Picture2->width() + 4)), top.y());
    p->raise();
}

void PreviewWindow::cmdGoTo_Click()
{
    // The label gets its text before placePanel, which sizes the panel by its contents.
    Label5->setText(gotoLabelText());
    placePanel(picGoto, cmdGoTo);
    picGoto->show();
    txtGoto->setText(QString::number(CurrentPage + 1));
    txtGoto->selectAll();
    txtGoto->setFocus();
}

void PreviewWindow::cmdGotoOK_Click()
{
    // An empty field or 0 leaves the panel open for another try.
    const int n = valueOf(txtGoto);
    if (n <= 0) return;
    Picture1->setFocus();
    showPage(qMin(n - 1, PageNumber), true);
}

// Scales from the full-size m_image rather than the last result, so repeated resizing does not
// blur the page. The proportions stay: 800 x 1000 in an area of 1000 x 500 becomes 400 x 500. The
// minimum of 10 x 10 keeps the target size from being empty.
void PreviewWindow::drawFitted()
{
    if (m_image.isNull()) return;
    picGoto->hide();
    picFullPage->setPixmap(QPixmap::fromImage(
        m_image.scaled(picFullPage->size().expandedTo(QSize(10, 10)), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PreviewWindow::cmdFullPage_Click(bool down)
{
    // Brings the button in line when the call did not come from it; a click arrives with the state
    // already changed.
    if (cmdFullPage->isChecked() != down) {
        cmdFullPage->setChecked(down);  // runs this handler again through the toggle
        return;
    }
    if (!down) {
        picFullPage->hide();
        pageArea->show();
        Picture1->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pageArea->hide();
    picFullPage->show();
    drawFitted();
    picFullPage->setFocus();
    QApplication::restoreOverrideCursor();
}

void PreviewWindow::cmd_print_Click()
{
    txtTo->setText(QString::number(PageNumber + 1));
    setPrintOption(3);
    picGoto->hide();
    placePanel(picPrintOptions, cmd_print);
    picPrintOptions->show();
}

void PreviewWindow::setPrintOption(int option)
{
    PrintOption = qBound(0, option, 4);
    optPrint[PrintOption]->setChecked(true);
}

// Runs while the user types and after setText alike, so a correction comes back through here. From
// gives way to To: 7 typed against a To of 5 becomes 5.
void PreviewWindow::txtFrom_Change()
{
    if (txtFrom->text().isEmpty()) return;  // being typed
    if (valueOf(txtFrom) < 1) txtFrom->setText(QStringLiteral("1"));
    if (valueOf(txtTo) < valueOf(txtFrom)) txtFrom->setText(txtTo->text());
}

// To is cut to the page count first, then held at From or above: in a document of 8 pages 20
// becomes 8, and with From at 3 a 2 becomes 3.
void PreviewWindow::txtTo_Change()
{
    if (txtTo->text().isEmpty()) return;
    if (valueOf(txtTo) > PageNumber + 1) txtTo->setText(QString::number(PageNumber + 1));
    if (valueOf(txtFrom) > valueOf(txtTo)) txtTo->setText(txtFrom->text());
}

// Undoes what cmdPrint_Click and cmdOpen_Click do to the options panel before their work. Both
// must come through here on leaving, or the panel would still be disabled at its next opening.
void PreviewWindow::finishPanelRun()
{
    picPrintOptions->setEnabled(true);
    cmdPrint->show();
    picPrintOptions->hide();
    lblPrintingPg->hide();
}

// The panel is locked and its button gives way to the progress line while the chosen action runs.
// repaint draws that line at once; a plain text change would wait for the event loop.
void PreviewWindow::cmdPrint_Click()
{
    picPrintOptions->setEnabled(false);
    lblPrintingPg->show();
    cmdPrint->hide();
    switch (PrintOption) {
    case 0:
        QGuiApplication::clipboard()->setImage(m_image);
        break;
    case 1:
        lblPrintingPg->setText(QStringLiteral("Printing page %1").arg(CurrentPage + 1));
        lblPrintingPg->repaint();
        m_doc->print(print::PreviewChoice::range(CurrentPage, CurrentPage));
        break;
    case 2: {
        // The fields count from one, the range from zero: 2 to 4 becomes 1 to 3. An empty From
        // counts as the first page.
        const int first = qMax(1, valueOf(txtFrom)) - 1;
        const int last = qMin(valueOf(txtTo), PageNumber + 1) - 1;
        lblPrintingPg->setText(QStringLiteral("Printing page %1 of %2").arg(first + 1).arg(txtTo->text()));
        lblPrintingPg->repaint();
        m_doc->print(print::PreviewChoice::range(first, last));
        break;
    }
    case 3:
        // Every page goes to the printer, then the window closes.
        lblPrintingPg->setText(QStringLiteral("Printing page 1 of %1").arg(PageNumber + 1));
        lblPrintingPg->repaint();
        // Stored before the window closes, since sendToPrinterChoice reads it afterwards.
        m_choice = {print::PreviewChoice::PrintAll};
        m_doc->print(m_choice);
        finishPanelRun();
        accept();
        return;
    case 4:
        // Nothing is saved yet: the folder panel takes over, finishPanelRun below hides the
        // options, and cmdOpen_Click does the copying once a folder is confirmed.
        placePanel(picGetFolder, cmd_print);
        picGetFolder->show();
        break;
    }
    finishPanelRun();
}

void PreviewWindow::cmd_quit_Click()
{
    m_choice = {print::PreviewChoice::Exit};
    reject();
}

// The folder is tested before anything changes, so after a failure m_folder and the list still
// show the previous one.
void PreviewWindow::openFolder(const QString &path)
{
    QDir dir(path);
    if (!dir.exists() || !dir.isReadable()) {
        ui::showMessage(tr("The folder %1 cannot be opened.").arg(QDir::toNativeSeparators(path)), {},
                        ui::Icon::Warning, ui::Buttons::Ok, this);
        return;
    }
    m_folder = dir.absolutePath();
    lblFolder->setText(QDir::toNativeSeparators(m_folder));
    Dir1->clear();
    Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void PreviewWindow::cmdUpOne_Click()
{
    QDir dir(m_folder);
    if (dir.cdUp()) openFolder(dir.absolutePath());
}

void PreviewWindow::cmdNewFolder_Click()
{
    const QString name = ui::inputBox(tr("Enter Folder Name"), tr("New Folder"), {}, this).trimmed();
    if (name.isEmpty()) return;
    // One folder below the one shown, never elsewhere.
    if (name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u"..") {
        ui::showMessage(tr("Enter a folder name without \"/\" or \"\\\"."), tr("New Folder"), ui::Icon::Warning,
                        ui::Buttons::Ok, this);
        return;
    }
    QDir dir(m_folder);
    // mkdir also fails when the name is taken; if a folder has it, that folder is opened instead
    // of giving an error.
    if (!dir.mkdir(name) && !QFileInfo(dir.filePath(name)).isDir()) {
        ui::showMessage(tr("The folder %1 cannot be created.").arg(name), tr("New Folder"), ui::Icon::Warning,
                        ui::Buttons::Ok, this);
        return;
    }
    openFolder(dir.filePath(name));
}

// Closes the folder panel, while cmd_quit_Click, differing by an underscore, closes the whole
// window.
void PreviewWindow::cmdQuit_Click()
{
    picGetFolder->hide();
    finishPanelRun();
}

// The options panel returns here, disabled, as the place for the progress line. processEvents lets
// the swap of panels reach the screen before the copying loop keeps the event loop waiting.
void PreviewWindow::cmdOpen_Click()
{
    picGetFolder->hide();
    picPrintOptions->show();
    picPrintOptions->setEnabled(false);
    lblPrintingPg->show();
    cmdPrint->hide();
    QCoreApplication::processEvents();
    // A title that has been set wins even when empty; the document name stands in for one not set.
    // Separators would send the files to another folder, so such a name, like an empty one, is
    // replaced.
    QString prefix = m_title.value_or(m_doc->documentName()).trimmed();
    if (prefix.isEmpty() || prefix.contains(u'\\') || prefix.contains(u'/')) prefix = QStringLiteral("PPview");
    const QString ext = OptFileType[0]->isChecked() ? QStringLiteral(".jpg") : QStringLiteral(".png");
    cGdiPlus saver;
    int failed = 0;
    // Files are numbered from one, so the first page of "Report" as PNG is Report1.png. A page
    // that cannot be saved is counted and the rest still follow; one message at the end gives the
    // number.
    for (int n = 0; n <= PageNumber; ++n) {
        lblPrintingPg->setText(QStringLiteral("Copying page %1").arg(n + 1));
        lblPrintingPg->repaint();
        const QImage page(m_doc->pageFile(n));
        if (!saver.PictureBoxToFile(page, QDir(m_folder).filePath(prefix + QString::number(n + 1) + ext), 85))
            ++failed;
    }
    finishPanelRun();
    if (failed)
        ui::showMessage(tr("%1 of %2 pages could not be saved in %3.").arg(failed).arg(PageNumber + 1)
                            .arg(QDir::toNativeSeparators(m_folder)),
                        {}, ui::Icon::Warning, ui::Buttons::Ok, this);
}

void PreviewWindow::hidePanels()
{
    picGoto->hide();
    picPrintOptions->hide();
    picGetFolder->hide();
}

// Left and Right have two uses: they scroll while the full-size page is wider than its view, and
// turn pages when it fits or the fitted view is on. A scroll bar with nothing to scroll has a
// maximum of 0, which tells the cases apart.
bool PreviewWindow::handlePageKey(int key)
{
    const bool hScrollShown = HScroll1->maximum() > 0 && !fitted();
    switch (key) {
    case Qt::Key_PageUp: Command1_Click(0); return true;
    case Qt::Key_PageDown: Command1_Click(1); return true;
    case Qt::Key_Home: firstPage(); return true;
    case Qt::Key_End: lastPage(); return true;
    case Qt::Key_Left:
        if (hScrollShown) HScroll1->setValue(HScroll1->value() - HScroll1->singleStep());
        else Command1_Click(0);
        return true;
    case Qt::Key_Right:
        if (hScrollShown) HScroll1->setValue(HScroll1->value() + HScroll1->singleStep());
        else Command1_Click(1);
        return true;
    case Qt::Key_Up: VScroll1->setValue(VScroll1->value() - VScroll1->singleStep()); return true;
    case Qt::Key_Down: VScroll1->setValue(VScroll1->value() + VScroll1->singleStep()); return true;
    default: return false;
    }
}

// Dragging with the left button moves the page; with Shift held, a press just closes the panels.
// The events are looked at, not consumed: the base class still gets them.
bool PreviewWindow::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == Picture1 || obj == pageArea->viewport()) {
        if (ev->type() == QEvent::MouseButtonPress) {
            auto *me = static_cast<QMouseEvent *>(ev);
            hidePanels();
            if (me->button() == Qt::LeftButton && !(me->modifiers() & Qt::ShiftModifier)) {
                m_dragging = true;
                m_dragStart = me->globalPosition().toPoint();
                m_dragScroll = QPoint(HScroll1->value(), VScroll1->value());
                QApplication::setOverrideCursor(Qt::SizeAllCursor);
            }
        } else if (ev->type() == QEvent::MouseMove && m_dragging) {
            // Global positions are needed because the label itself moves while it scrolls, which
            // would shift local ones. The scroll value is worked out from the start of the drag:
            // from 200, moving 50 pixels to the right gives 150.
            const QPoint d = static_cast<QMouseEvent *>(ev)->globalPosition().toPoint() - m_dragStart;
            HScroll1->setValue(m_dragScroll.x() - d.x());
            VScroll1->setValue(m_dragScroll.y() - d.y());
        } else if (ev->type() == QEvent::MouseButtonRelease && m_dragging) {
            m_dragging = false;
            QApplication::restoreOverrideCursor();
        }
    }
    return QDialog::eventFilter(obj, ev);
}

void PreviewWindow::resizeEvent(QResizeEvent *ev)
{
    QDialog::resizeEvent(ev);
    if (fitted()) drawFitted();
}

// accept and reject both end here, as does closing the window, so the clean-up needs no other
// place except the destructor.
void PreviewWindow::done(int r)
{
    // The page images go with the window.
    if (!m_closed && m_doc) m_doc->removePages();
    m_closed = true;
    PageNumber = 0;
    CurrentPage = 0;
    QDialog::done(r);
}

namespace print {

// Without a document no window opens and the answer is a default choice. doc shares ownership, so
// the document outlives the window. The title is set before exec, as it must be there while the
// window is in use.
PreviewChoice showPreview(clsMultiPgPreview &pages, QWidget *owner)
{
    const std::shared_ptr<PreviewTarget> doc = pages.takePreview();
    if (!doc) return {};
    PreviewWindow w(doc, owner);
    w.setTitle(pages.ReportTitle());
    w.exec();
    if (const std::optional<bool> send = w.sendToPrinterChoice()) pages.setSendToPrinter(*send);
    return w.choice();
}

}  // namespace print
