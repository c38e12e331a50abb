/*
 * Builds the printer set-up dialog, loads the remembered printer and copies into it, and carries
 * the operator's answers to the print object. Choosing a printer in the list fills the type and
 * port fields and decides which option frames are enabled; the constructor takes the same route
 * for its starting printer. Preview and Print both end in one apply step, which writes the print
 * object and the settings before it closes the dialog, while Cancel skips both. The properties
 * button seeds a wrapper round the system print dialog with the current options and copies the
 * result back when that is confirmed.
 */
#include "print/frmprintersetup.h"

#include "common/keyrouter.h"
#include "print/clsmultipgpreview.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QButtonGroup>
#include <QFile>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <stdexcept>

// The group is left open on the returned object, so callers use bare keys such as "Printer". It
// comes back by pointer because a QSettings cannot be copied; pending values are written when it
// is destroyed.
std::unique_ptr<QSettings> printOptionsSettings()
{
    auto s = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZVN-TESSALY"),
                                         QStringLiteral("ZVN-TESSALY"));
    s->beginGroup(QStringLiteral("Options"));
    return s;
}

namespace {

// N is deduced from the button array, and captions must hold at least that many entries. The
// layout makes the buttons children of the box, so Qt keeps one choice per frame and the frames
// don't clear each other.
template <int N>
QGroupBox *frame(const QString &title, QRadioButton *(&opts)[N], const QStringList &captions)
{
    auto *box = new QGroupBox(title);
    auto *l = new QVBoxLayout(box);
    for (int i = 0; i < N; ++i) {
        opts[i] = new QRadioButton(captions.at(i));
        l->addWidget(opts[i]);
    }
    return box;
}

}  // namespace

PrinterSetupWindow::PrinterSetupWindow(clsMultiPgPreview *printObject, QWidget *parent)
    : QDialog(parent), m_obj(printObject)
{
    setObjectName(QStringLiteral("frmPrinterSetUp"));
    setWindowTitle(tr("Printer Setup"));

    cboPrinter = new QComboBox;
    txtDriver = new QLineEdit;
    txtPort = new QLineEdit;
    txtDriver->setReadOnly(true);
    txtPort->setReadOnly(true);
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(tr(" Printer: ")), 0, 0);
    fields->addWidget(cboPrinter, 0, 1);
    fields->addWidget(new QLabel(tr("Type:")), 1, 0);
    fields->addWidget(txtDriver, 1, 1);
    fields->addWidget(new QLabel(tr("Port:")), 2, 0);
    fields->addWidget(txtPort, 2, 1);

    fraCopies = new QGroupBox(tr("Copies"));
    auto *cl = new QHBoxLayout(fraCopies);
    txtCopies = new QLineEdit(QStringLiteral("1"));
    txtCopies->setMaxLength(4);
    VScroll = new QScrollBar(Qt::Vertical);
    VScroll->setRange(1, 999);
    // Inverted so that 999 lies at the top and 1 at the bottom: moving up raises the number.
    VScroll->setInvertedAppearance(true);
    VScroll->setInvertedControls(true);
    VScroll->setFixedHeight(txtCopies->sizeHint().height());
    cl->addWidget(txtCopies);
    cl->addWidget(VScroll);
    fraOrientation = frame(tr("Orientation"), optOrien, {tr("Portrait"), tr("Landscape")});
    fraColor = frame(QString(), optColor, {tr("Color"), tr("Grayscale")});
    fraDuplex = frame(tr("Duplix"), optDuplex, {tr("Single Sided"), tr("Double Sided Tablet"), tr("Double Sided Book")});
    fraQuality = frame(tr("Quality"), optQuality, {tr("Draft"), tr("Normal"), tr("Best")});
    m_qualityGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) m_qualityGroup->addButton(optQuality[i], i);

    cmdPrintProperties = new QPushButton(tr("Properties..."));
    cmdPreview = new QPushButton(tr("Preview"));
    cmdPrint = new QPushButton(tr("Print"));
    cmdQuit = new QPushButton(tr("Cancel"));
    cmdPrint->setDefault(true);

    auto *frames = new QGridLayout;
    frames->addWidget(fraCopies, 0, 0);
    frames->addWidget(fraOrientation, 0, 1);
    frames->addWidget(fraColor, 0, 2);
    frames->addWidget(fraDuplex, 1, 0, 1, 2);
    frames->addWidget(fraQuality, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrintProperties);
    buttons->addStretch();
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdQuit);
    auto *main = new QVBoxLayout(this);
    main->addLayout(fields);
    main->addLayout(frames);
    main->addLayout(buttons);

    connect(cboPrinter, &QComboBox::currentIndexChanged, this, &PrinterSetupWindow::cboPrinter_Click);
    connect(txtCopies, &QLineEdit::textChanged, this, &PrinterSetupWindow::txtCopies_Change);
    // The comparison leaves the field alone when it already shows this number.
    connect(VScroll, &QScrollBar::valueChanged, this, [this](int v) {
        if (txtCopies->text() != QString::number(v)) txtCopies->setText(QString::number(v));
    });
    connect(cmdPreview, &QPushButton::clicked, this, &PrinterSetupWindow::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &PrinterSetupWindow::cmdPrint_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &PrinterSetupWindow::cmdQuit_Click);
    connect(cmdPrintProperties, &QPushButton::clicked, this, &PrinterSetupWindow::cmdPrintProperties_Click);
    // Copies: digits only (Backspace too is refused; the scroll bar changes the number); Enter moves on.
    ui::KeyRouter::install(txtCopies, ui::FieldKind::Digits)
        ->onKeys([](QKeyEvent *k) { return k->key() == Qt::Key_Backspace; })
        ->on(Qt::Key_Return, [this] { focusNextChild(); });

    // Loading.
    const auto stored = printOptionsSettings();
    // "None" stands for no remembered printer; apply() turns it into an empty printer name.
    m_chosenPrinter = stored->value(QStringLiteral("Printer"), QStringLiteral("None")).toString();
    txtCopies->setText(stored->value(QStringLiteral("Copies"), QStringLiteral("1")).toString());
    // textChanged stays silent when the stored text equals the "1" already in the field, so the
    // handler is also run directly.
    txtCopies_Change();
    QStringList names = QPrinterInfo::availablePrinterNames();
    // The branch's named printers (device names of the settings file) are offered too;
    // they are read here as written in the file (the session holds them in lower case).
    QStringList aliasNames;
    {
        QFile f(session().gstrConfigIni);
        if (!f.fileName().isEmpty() && f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // True while the lines read belong to [PRINTERS]; each line starting with a bracket
            // sets it anew. Within the section, "Labels = x" yields "Labels", and a line with
            // nothing before its equals sign is passed over.
            bool in = false;
            while (!f.atEnd()) {
                const QString line = QString::fromUtf8(f.readLine()).trimmed();
                if (line.startsWith(u'[')) in = line.compare(QStringLiteral("[PRINTERS]"), Qt::CaseInsensitive) == 0;
                else if (in && line.indexOf(u'=') > 0) aliasNames << line.left(line.indexOf(u'=')).trimmed();
            }
        }
    }
    // A name differing from a listed one only in case is not added again, so the system's spelling
    // stays.
    for (const QString &a : aliasNames)
        if (!names.contains(a, Qt::CaseInsensitive)) names << a;
    const QString current = QPrinterInfo::defaultPrinterName();
    int select = -1;
    // The remembered printer wins wherever it stands; the system default counts only while nothing
    // is selected. With the default at 0 and the remembered one at 2, select goes from 0 to 2; in
    // the opposite order the default is ignored. If neither is listed it stays -1.
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i) == m_chosenPrinter) select = i;
        else if (select < 0 && names.at(i) == current) select = i;
    }
    {
        // Filling an empty combo box selects its first entry, which unblocked would make that
        // printer the program's current one. Going back to -1 also makes the next setCurrentIndex
        // a real change, even for index 0, so cboPrinter_Click runs.
        QSignalBlocker block(cboPrinter);
        cboPrinter->addItems(names);
        cboPrinter->setCurrentIndex(-1);
    }
    if (select >= 0) cboPrinter->setCurrentIndex(select);
    const int orientation = m_obj ? m_obj->Orientation() : 1;
    optOrien[orientation == 2 ? 1 : 0]->setChecked(true);
    // A system queue selected above has already set the colour from its own default; the print
    // object's mode is used only when that didn't happen.
    if (!optColor[0]->isChecked() && !optColor[1]->isChecked())
        optColor[m_obj && m_obj->ColorMode() == 1 ? 1 : 0]->setChecked(true);
    m_loaded = true;
}

void PrinterSetupWindow::cboPrinter_Click()
{
    const QString name = cboPrinter->currentText();
    if (name.isEmpty()) return;
    // The printer chosen becomes the program's current printer at once (the device-named
    // prints and the page prints without a printer of their own go to it); a name that
    // leads nowhere changes nothing.
    if (!print::selectPrinterIfInstalled(name)) return;
    // Assigned only after the check above, so a refused name leaves the earlier choice to be
    // applied and remembered.
    m_chosenPrinter = name;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    const bool queue = !info.isNull();
    if (queue) {
        txtDriver->setText(info.makeAndModel());
        txtPort->setText(info.location());
        const auto duplexModes = info.supportedDuplexModes();
        fraDuplex->setEnabled(duplexModes.size() > 1);
        const int d = info.defaultDuplexMode() == QPrinter::DuplexLongSide ? 1
                      : info.defaultDuplexMode() == QPrinter::DuplexShortSide ? 2 : 0;
        optDuplex[d]->setChecked(true);
        // A printer object is needed here just to ask for the resolutions; with a single one there
        // is no quality to choose.
        QPrinter probe(info);
        fraQuality->setEnabled(probe.supportedResolutions().size() > 1);
        optColor[info.defaultColorMode() == QPrinter::GrayScale ? 1 : 0]->setChecked(true);
    } else {
        // A name that is no system queue shows its resolved target as the port. Single sided is
        // checked as well as disabled, because apply() reads the duplex choice even from a
        // disabled frame.
        const print::ResolvedPrinter r = print::resolvePrinter(name);
        txtDriver->setText(r.kind == print::ResolvedPrinter::PdfFolder ? tr("PDF file") : QString());
        txtPort->setText(r.target);
        fraDuplex->setEnabled(false);
        fraQuality->setEnabled(false);
        optDuplex[0]->setChecked(true);
    }
}

void PrinterSetupWindow::txtCopies_Change()
{
    const QString t = txtCopies->text();
    qsizetype digits = 0;
    while (digits < t.size() && t.at(digits).isDigit()) ++digits;
    // Only leading digits count, at most nine, so the conversion cannot overflow. Empty text gives
    // 0 and becomes "1"; "1500" becomes "999".
    const long long n = digits ? t.left(qMin<qsizetype>(digits, 9)).toLongLong() : 0;
    QString fixed = t;
    if (n > 999) fixed = QStringLiteral("999");
    else if (n < 1) fixed = QStringLiteral("1");
    if (fixed != t) {
        txtCopies->setText(fixed);  // runs this handler again
        // The nested call has already placed the scroll bar. It does not recurse further, since
        // "1" and "999" are both in range.
        return;
    }
    // Unblocked, the scroll bar would write its number back and turn a typed "007" into "7".
    QSignalBlocker block(VScroll);
    VScroll->setValue(int(n));
}


int PrinterSetupWindow::selectedIndex(QRadioButton *const *opts, int n) const
{
    for (int i = 0; i < n; ++i)
        if (opts[i]->isChecked()) return i;
    // Nothing is checked: the usual state of the quality frame until the operator picks one.
    return -1;
}

// Tablet pages turn over the top edge, book pages over the side. In portrait the top is the short
// edge, so tablet gives 3 and book 2; in landscape the two swap.
int PrinterSetupWindow::duplexFor(int option, int orientation)
{
    if (option == 1) return orientation == 1 ? 3 : 2;
    if (option == 2) return orientation == 1 ? 2 : 3;
    return 1;
}

// Without a print object the choices are still remembered and the dialog still closes as accepted.
void PrinterSetupWindow::apply(bool toPrinter)
{
    const int orientation = optOrien[1]->isChecked() ? 2 : 1;
    if (m_obj) {
        m_obj->setSendToPrinter(toPrinter);
        m_obj->setOrientation(orientation);
        const int d = selectedIndex(optDuplex, 3);
        if (d >= 0) m_obj->setDuplex(duplexFor(d, orientation));
        m_obj->setColorMode(optColor[1]->isChecked() ? 1 : 2);
        // Text that isn't wholly a number converts to 0, which the bound raises to 1.
        m_obj->setPrintCopies(qBound(1, txtCopies->text().toInt(), 999));
        m_obj->setPrinterName(m_chosenPrinter == u"None" ? QString() : m_chosenPrinter);
        const int q = selectedIndex(optQuality, 3);
        // Quality is passed on only if the printer offers a choice and one was picked; otherwise
        // the print object keeps its own.
        if (q >= 0 && fraQuality->isEnabled()) m_obj->setPrintQuality(q == 0 ? -1 : q == 1 ? -3 : -4);
    }
    auto stored = printOptionsSettings();
    stored->setValue(QStringLiteral("Printer"), m_chosenPrinter);
    stored->setValue(QStringLiteral("Copies"), txtCopies->text());
    accept();
}

void PrinterSetupWindow::cmdPreview_Click() { apply(false); }

void PrinterSetupWindow::cmdPrint_Click() { apply(true); }

// Left without confirming: choose() answers nothing, and the print that showed the
// set-up prints nothing.
void PrinterSetupWindow::cmdQuit_Click() { reject(); }

// An accepted dialog can still return the text "None", when no printer was remembered and none
// could be selected; only cancelling gives an empty optional.
std::optional<QString> PrinterSetupWindow::choose(clsMultiPgPreview *printObject, QWidget *parent)
{
    PrinterSetupWindow dlg(printObject, parent);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.chosenPrinter();
}

void PrinterSetupWindow::cmdPrintProperties_Click()
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(cboPrinter->currentText());
    if (info.isNull()) return;  // a PDF folder or an unknown name has no properties
    clsPrintDialog dlg;
    dlg.AllowOrientation = fraOrientation->isVisible();
    dlg.Owner = this;
    dlg.orientation = optOrien[1]->isChecked() ? 2 : 1;
    dlg.colorMode = optColor[1]->isChecked() ? 1 : 2;
    // The limit starts at 1, so without this ShowPrinter would cut every answer to one copy.
    dlg.setMaxCopies(999);
    dlg.setCopies(txtCopies->text().toInt());
    // True means cancelled, and the fields stay as they were.
    if (dlg.ShowPrinter(info.printerName())) return;
    optOrien[dlg.orientation == 2 ? 1 : 0]->setChecked(true);
    optColor[dlg.colorMode == 1 ? 1 : 0]->setChecked(true);
    txtCopies->setText(QString::number(dlg.Copies()));
}

// ---- clsPrintDialog ----

// The pages stay in order, min <= from <= to <= max: the one set (never below 0) raises
// the pages after it and lowers the pages before it to its value where they pass it.
void clsPrintDialog::setPage(int which, int v)
{
    // Listed in the order of the which index. From 0, 5, 9, 20, setting the from page to 12 gives
    // 0, 12, 12, 20; setting the maximum to 4 instead gives 0, 4, 4, 4.
    int *const pages[] = {&m_min, &m_from, &m_to, &m_max};
    const int set = qMax(0, v);
    for (int i = 0; i < 4; ++i) *pages[i] = i == which ? set : i > which ? qMax(*pages[i], set) : qMin(*pages[i], set);
}

bool clsPrintDialog::ShowPrinter(const QString &queue)
{
    QPrinter printer(QPrinterInfo::printerInfo(queue));
    printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setColorMode(colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    printer.setCopyCount(m_copies);
    // A maximum of 0 means no page range was set, so neither the range nor its limits are given to
    // the dialog.
    if (m_max > 0) printer.setFromTo(m_from, m_to);
    QPrintDialog dlg(&printer, Owner);
    dlg.setOption(QAbstractPrintDialog::PrintToFile, AllowPrintToFile);
    if (m_max > 0) dlg.setMinMax(m_min, m_max);
    if (dlg.exec() != QDialog::Accepted) {
        if (CancelError) throw std::runtime_error("Cancel.");
        return true;
    }
    m_from = printer.fromPage();
    m_to = printer.toPage();
    if (AllowOrientation) orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    colorMode = printer.colorMode() == QPrinter::GrayScale ? 1 : 2;
    // Confirming 5 copies with a limit of 3 gives 3.
    m_copies = qMin(printer.copyCount(), m_maxCopies);
    duplex = printer.duplex() == QPrinter::DuplexLongSide ? 2 : printer.duplex() == QPrinter::DuplexShortSide ? 3 : 1;
    // Stored as soon as this dialog is confirmed, so the queue is remembered even if the set-up
    // window is cancelled afterwards.
    printOptionsSettings()->setValue(QStringLiteral("Printer"), queue);
    return false;
}

