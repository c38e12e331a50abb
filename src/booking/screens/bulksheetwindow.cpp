/*
 * Runs the three spreadsheet screens through one window class, with a variant record supplying the
 * captions, headings, check and messages that differ. A chosen file is read into m_sheet and
 * m_formulas, the variant's check turns these into m_results, and the save, the process log and
 * the address labels all work from m_results. The buttons carry the order of work: New turns
 * nearly all of them off, and each step that succeeds turns on the next, from Browse through Show
 * and Process to Save. After a save or a label run, the window is locked until New starts another
 * sheet.
 */
#include "booking/screens/bulksheetwindow.h"

#include "booking/prints/bulklabels.h"
#include "common/datepicker.h"
#include "common/gridexport.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace booking {

namespace {

const QString kNoData = QStringLiteral("There is No Data's.  Select Correct Excel Sheet");
constexpr double kTwipsPerPixel = 15.0;  // 1440 twips an inch at 96 dots an inch

// Both grids are display only: edit triggers are off because the save works from m_results, so
// text typed into a cell would never reach it.
QTableWidget *grid(QWidget *parent, const char *name)
{
    auto *g = new QTableWidget(parent);
    g->setObjectName(QLatin1String(name));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);  // 300 twips
    return g;
}

// Sets the column count from the headings and turns twip widths into whole pixels, dropping the
// fraction: 1100 / 15 gives 73. Widths beyond the last heading are ignored, and a column without a
// width keeps the grid's own.
void setHeadings(QTableWidget *g, const QStringList &headings, const QList<int> &widths)
{
    g->setColumnCount(static_cast<int>(headings.size()));
    g->setHorizontalHeaderLabels(headings);
    for (int i = 0; i < widths.size() && i < g->columnCount(); ++i) g->setColumnWidth(i, static_cast<int>(widths.at(i) / kTwipsPerPixel));
}

// After a fill, a column narrower than its heading or than the texts it shows (dates,
// numbers, a name) widens to them, up to a limit, so what the sheet holds reads whole.
void fitColumns(QTableWidget *g)
{
    // Columns only ever grow here. A 140-pixel column whose text needs 600 becomes 400, while one
    // already wider than 400 keeps its width.
    QHeaderView *h = g->horizontalHeader();
    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
    for (int c = 0; c < g->columnCount(); ++c) {
        // A column past the known headings has no heading item, so only its cell texts count.
        const QTableWidgetItem *heading = g->horizontalHeaderItem(c);
        const int headingWidth = heading ? h->fontMetrics().horizontalAdvance(heading->text()) + margin : 0;
        // The cast is needed because QTableView makes sizeHintForColumn protected while its base
        // class has it public; the call is virtual, so the table's own version still runs.
        const int wanted = std::min(std::max(headingWidth, static_cast<QAbstractItemView *>(g)->sizeHintForColumn(c)), 400);
        if (wanted > g->columnWidth(c)) g->setColumnWidth(c, wanted);
    }
}

// The English locale keeps month names the same whatever the machine's language. The save compares
// two days through this text, so the time of day plays no part.
QString dayText(const QDate &d)
{
    return QLocale(QLocale::English).toString(d, QStringLiteral("dd-MMM-yyyy"));
}

}  // namespace

// The object name is more than a label: cmdSave_Click compares it with "frmCreditBulk" to choose
// saveCreditSheet, so a changed name here would send the sheet to another save. A single refused
// row keeps this whole sheet from being saved.
BulkSheetVariant creditBulkVariant()
{
    BulkSheetVariant v;
    v.objectName = QStringLiteral("frmCreditBulk");
    v.caption = QStringLiteral("Bulk Booking - Credit Party");
    v.dateLabel = QStringLiteral("Booking Date");
    v.saveCaption = QStringLiteral("&Save && Booking");
    v.sheetHeadings = creditSheetHeadings();
    v.sheetWidths = {1100, 1300, 1300, 2100, 2100, 2100, 1700, 900, 900, 1100, 1100, 1000};
    v.resultHeadings = creditResultHeadings();
    v.resultWidths = {600, 1100, 1000, 900, 2100, 2100, 2100, 1600, 700, 700, 1100, 1100, 1100, 3900};
    v.check = checkCreditSheet;
    v.refusedMessage = QStringLiteral("Some of Consign No. / City Code / Party Code Not in Master.  Kindly Check and Correct it");
    v.refusedBlocksSave = true;
    v.question = QStringLiteral("Do You Want to Booking?");
    v.done = QStringLiteral("Successfully Saved");
    return v;
}

// Starts from the credit variant and keeps its date label, save caption, question and closing
// message, so a change to those there shows here too. The caption ends in a dash because
// cmdFind_Click appends the party's name. Refused rows do not stop the save.
BulkSheetVariant newBulkVariant()
{
    BulkSheetVariant v = creditBulkVariant();
    v.objectName = QStringLiteral("frmCreditBullk2");
    v.caption = QStringLiteral("Credit Bulk Booking - ");
    v.sheetHeadings = newSheetHeadings();
    v.sheetWidths = {1100, 2300, 2100, 2100, 2100, 2100, 2100, 1000, 1500, 1500, 900, 1100, 1400, 1000, 2000, 1200};
    v.resultHeadings = newResultHeadings();
    v.resultWidths = {600, 1100, 3000, 2500, 2500, 2000, 2000, 2000, 1400, 1500, 1500, 1100, 1100, 1700, 1200, 3900, 1700, 1200,
                      1200, 2000, 1200};
    v.corporate = true;
    v.check = checkNewSheet;
    v.refusedMessage = QStringLiteral("Some of City Code Not in Master.  Kindly Check and Correct it");
    v.refusedBlocksSave = false;
    return v;
}

// Leaves refusedBlocksSave at its default of false, so rows with an unknown reference bring up the
// message but Save still opens. With corporate also false, the window builds no party, log or
// label controls.
BulkSheetVariant bookingNoUpdateVariant()
{
    BulkSheetVariant v;
    v.objectName = QStringLiteral("frmBookingNoUpdate");
    v.caption = QStringLiteral("Other Courier Booking Consignment No. Update");
    v.dateLabel = QStringLiteral("Tran Date");
    v.saveCaption = QStringLiteral("Booking No &Update");  // "&Booking" would share Alt+B with "&Browse..."
    v.sheetHeadings = updateSheetHeadings();
    v.sheetWidths = {2300, 2300, 2300, 2300};
    v.resultHeadings = updateResultHeadings();
    v.resultWidths = {600, 1100, 2000, 2000, 2500, 2000, 2500};
    v.check = checkUpdateSheet;
    v.refusedMessage = QStringLiteral("Customer Ref. No Not in Booking Details.  Kindly Check and Correct it");
    v.question = QStringLiteral("Do You Want to Update Consignment No.?");
    v.done = QStringLiteral("Successfully Updated");
    return v;
}

// The base class is initialised before m_variant, so it reads the name and caption before the move
// empties the parameter. The constructor body must therefore use m_variant, not variant.
BulkSheetWindow::BulkSheetWindow(BulkSheetVariant variant, QWidget *parent)
    : editor::TableEditor(variant.objectName, variant.caption, parent), m_variant(std::move(variant))
{
    // Held in a public function object so that a caller can replace the dialog; an empty path
    // stands for a closed dialog.
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Excel sheets (*.xls)"));
    };
    txtFileName = textField(QStringLiteral("txtFileName"), 0);
    dtpTranDate = new common::DatePicker(this);
    dtpTranDate->setObjectName(QStringLiteral("dtpTranDate"));
    dtpTranDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    // cmdBrowse and cmdExit do not exist yet at this point. The handler captures the window and
    // reads the two members when a key arrives, by which time they are set.
    onKeys(dtpTranDate, [this](QKeyEvent *k) {
        if (ui::isEnter(k)) cmdBrowse->setFocus();
        else if (k->key() == Qt::Key_Escape) cmdExit->setFocus();
        else return false;
        return true;
    });
    cmdBrowse = command(QStringLiteral("cmdBrowse"), QStringLiteral("&Browse..."), [this] { cmdBrowse_Click(); });
    cmdShow = command(QStringLiteral("cmdShow"), QStringLiteral("S&how"), [this] { cmdShow_Click(); });
    cmdProcess = command(QStringLiteral("cmdProcess"), QStringLiteral("&Process"), [this] { cmdProcess_Click(); });
    cmdSave = command(QStringLiteral("cmdSave"), m_variant.saveCaption, [this] { cmdSave_Click(); });
    cmdNew = command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); });
    cmdExit = command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); });
    msgGrid = grid(this, "msgGrid");
    msgGrid1 = grid(this, "msgGrid1");
    prgBar = new QProgressBar(this);
    prgBar->setObjectName(QStringLiteral("prgBar"));
    prgBar->setRange(0, 100);
    prgBar->setValue(0);

    auto *layout = new QGridLayout(this);
    layout->addWidget(heading(m_variant.corporate ? QStringLiteral("Bulk Booking - Credit Party") : m_variant.caption), 0, 0, 1, 6);
    int row = 1;
    // Only the corporate variant creates these fields; elsewhere their pointers stay null, which
    // setInputs has to allow for. The extra line moves everything below it down by one, hence the
    // running row counter.
    if (m_variant.corporate) {
        txtPartyCode = textField(QStringLiteral("txtPartyCode"), 10, ui::FieldKind::Upper);
        txtPName = textField(QStringLiteral("txtPName"), 60);
        cmdFind = command(QStringLiteral("cmdFind"), QStringLiteral("..."), [this] { cmdFind_Click(); });
        layout->addWidget(new QLabel(QStringLiteral("Party Code"), this), row, 0);
        layout->addWidget(txtPartyCode, row, 1);
        layout->addWidget(cmdFind, row, 2);
        layout->addWidget(txtPName, row, 3, 1, 3);
        ++row;
    }
    layout->addWidget(new QLabel(QStringLiteral("File Name"), this), row, 0);
    layout->addWidget(txtFileName, row, 1, 1, 3);
    layout->addWidget(cmdBrowse, row, 4);
    layout->addWidget(cmdShow, row, 5);
    ++row;
    layout->addWidget(new QLabel(m_variant.dateLabel, this), row, 0);
    layout->addWidget(dtpTranDate, row, 1);
    layout->addWidget(prgBar, row, 2, 1, 4);
    ++row;
    layout->addWidget(msgGrid, row++, 0, 1, 6);
    layout->addWidget(msgGrid1, row++, 0, 1, 6);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdProcess);
    buttons->addWidget(cmdSave);
    if (m_variant.corporate) {
        txtPrinterName = textField(QStringLiteral("txtPrinterName"), 60);
        txtPrinterName->setText(QStringLiteral("TSC TTP-244 Pro"));
        cmdProcessLog = command(QStringLiteral("cmdProcessLog"), QStringLiteral("Process &Log"), [this] { cmdProcessLog_Click(); });
        cmdNonProcessPrint = command(QStringLiteral("cmdNonProcessPrint"), QStringLiteral("NonProcess Adds Print"),
                                     [this] { cmdNonProcessPrint_Click(); });
        buttons->addWidget(cmdProcessLog);
        buttons->addWidget(txtPrinterName);
        buttons->addWidget(cmdNonProcessPrint);
    }
    buttons->addStretch();
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdExit);
    layout->addLayout(buttons, row, 0, 1, 6);
    ++row;
    // The status line: where the last export was written (the export itself shows no message).
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblStatus, row, 0, 1, 6);
    resize(1000, 660);

    // The load: the server's day, the inputs off, New and Exit on.
    prgBar->hide();
    // A database error is shown but does not stop the window from opening; the picker then keeps
    // the date it was created with.
    try {
        dtpTranDate->setDateTime(db::serverNow(gcnMain()));
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), session().gstrCompanyName, ui::Icon::Critical);
    }
    setInputs(false);
    // Every button goes on first and four go off afterwards. The other way round, setButtons would
    // switch those four on again.
    setButtons(true);
    for (QPushButton *b : {cmdBrowse, cmdSave, cmdShow, cmdProcess}) b->setEnabled(false);
    setHeadings(msgGrid, m_variant.sheetHeadings, m_variant.sheetWidths);
    setHeadings(msgGrid1, m_variant.resultHeadings, m_variant.resultWidths);
}

void BulkSheetWindow::setInputs(bool enabled)
{
    // The casts give the list a single element type. The last three fields are null on the screens
    // without a party, so each pointer is tested before use.
    for (QWidget *w : {static_cast<QWidget *>(txtFileName), static_cast<QWidget *>(dtpTranDate), static_cast<QWidget *>(txtPartyCode),
                       static_cast<QWidget *>(txtPName), static_cast<QWidget *>(txtPrinterName)})
        if (w) w->setEnabled(enabled);
}

void BulkSheetWindow::setButtons(bool enabled)
{
    // Works on whatever push buttons the window contains, so a button added later is switched too
    // without being listed here. Callers set their exceptions after this call.
    for (QPushButton *b : findChildren<QPushButton *>()) b->setEnabled(enabled);
}

void BulkSheetWindow::cmdNew_Click()
{
    // cmdSave_Click goes no further than its field checks unless this mode is set.
    m_entryMode = QStringLiteral("New");
    try {
        // Takes the server's day again, at midnight, because the window may have stayed open since
        // an earlier day and the save accepts only the server's current day.
        dtpTranDate->setDateTime(QDateTime(db::serverDay(gcnMain()), QTime(0, 0)));
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), session().gstrCompanyName, ui::Icon::Critical);
    }
    setInputs(true);
    // With everything off, only Exit and the first step come back: Find on the corporate screen,
    // as a party has to be chosen before a file, and Browse on the others.
    setButtons(false);
    msgGrid->setRowCount(0);
    m_sheet.clear();
    m_formulas.clear();
    cmdExit->setEnabled(true);
    QPushButton *first = m_variant.corporate ? cmdFind : cmdBrowse;
    first->setEnabled(true);
    first->setFocus();
}

void BulkSheetWindow::cmdFind_Click()
{
    // Cleared before the pick, so a pick without a result leaves both fields empty instead of
    // keeping the previous party.
    txtPartyCode->clear();
    txtPName->clear();
    const auto v = pick({QStringLiteral("Select PartyCode, PartyName, BranchCode From PartyMaster Where ActiveStatus = 1 And BranchCode = ? "
                                        "Order By PartyCode"),
                         {QStringLiteral("PartyCode"), QStringLiteral("PartyName"), QStringLiteral("BranchCode")},
                         QStringLiteral("Party Master"),
                         {QStringLiteral("PartyCode"), QStringLiteral("PartyName"), QStringLiteral("BranchCode")},
                         {1500, 3700, 1100},
                         QStringLiteral("PartyMaster"),
                         {QStringLiteral("MO")}});
    if (!v) {
        ui::showMessage(QStringLiteral("There is No Party Details"));
        cmdFind->setFocus();
        return;
    }
    // The cells follow the column order of the query, code first and name second, so reordering
    // the select list would swap the two fields.
    txtPartyCode->setText((*v)[0]);
    txtPName->setText((*v)[1]);
    // Built from the variant's caption each time, so a second pick replaces the earlier party name
    // in the title instead of adding to it.
    setWindowTitle(m_variant.caption + (*v)[1].trimmed());
    cmdBrowse->setEnabled(true);
    cmdBrowse->setFocus();
}

void BulkSheetWindow::cmdBrowse_Click()
{
    const QString chosen = chooseFile ? chooseFile() : QString();
    // A closed dialog puts the pattern itself in the field and Show is enabled all the same; Show
    // then passes that text to the reader as the path.
    txtFileName->setText(chosen.isEmpty() ? QStringLiteral("*.xls") : chosen);
    cmdShow->setEnabled(true);
    cmdShow->setFocus();
}

void BulkSheetWindow::cmdShow_Click()
{
    const common::Sheet sheet = common::readSheet(txtFileName->text().trimmed());
    // The rows and the list of formula cells without a value come from the same read and go to the
    // check together, so they must be replaced together.
    m_sheet = sheet.rows;
    m_formulas = sheet.unreadFormulas;
    msgGrid->setUpdatesEnabled(false);
    // clear() removes the headings along with the cells, so they are set again before the fill.
    msgGrid->clear();
    setHeadings(msgGrid, m_variant.sheetHeadings, m_variant.sheetWidths);
    // The sheet may have more or fewer columns than the headings, and the grid follows the sheet.
    // Extra columns show their number as heading.
    if (!m_sheet.isEmpty()) msgGrid->setColumnCount(sheet.columns);
    msgGrid->setRowCount(static_cast<int>(m_sheet.size()));
    for (int r = 0; r < m_sheet.size(); ++r)
        for (int c = 0; c < m_sheet.at(r).size(); ++c) msgGrid->setItem(r, c, new QTableWidgetItem(m_sheet.at(r).at(c)));
    fitColumns(msgGrid);
    msgGrid->setUpdatesEnabled(true);
    // An empty result also covers a file that could not be read, in which case the reader's reason
    // goes on a second line. Show stays enabled, and the focus returns to Browse for another file.
    if (m_sheet.isEmpty()) {
        ui::showMessage(sheet.error.isEmpty() ? kNoData : kNoData + QLatin1Char('\n') + sheet.error);
        cmdBrowse->setFocus();
        return;
    }
    cmdShow->setEnabled(false);
    cmdProcess->setEnabled(true);
    cmdProcess->setFocus();
}

void BulkSheetWindow::gridHeading()
{
    msgGrid1->clear();
    msgGrid1->setRowCount(0);
    setHeadings(msgGrid1, m_variant.resultHeadings, m_variant.resultWidths);
}

void BulkSheetWindow::cmdProcess_Click()
{
    prgBar->show();
    gridHeading();
    SheetCheck check;
    try {
        check = m_variant.check(gcnMain(), m_sheet, m_formulas);
    } catch (const db::DbError &e) {
        // A database failure is turned into a check error, so it leaves through the same exit
        // below as an error reported by the check itself.
        check.error = QStringLiteral("The sheet could not be checked: ") + e.message();
        check.anyRefused = true;
    }
    // On an error the list is emptied, so rows from an earlier Process are not left behind for the
    // save, the log or the labels.
    m_results = check.error.isEmpty() ? check.rows : QList<SheetResult>{};
    msgGrid1->setUpdatesEnabled(false);
    msgGrid1->setRowCount(static_cast<int>(m_results.size()));
    for (int r = 0; r < m_results.size(); ++r) {
        const SheetResult &res = m_results.at(r);
        for (int c = 0; c < res.cells.size(); ++c) {
            auto *item = new QTableWidgetItem(res.cells.at(c));
            // The check marks faulty cells by column index; those are drawn in red and the rest of
            // the row in black.
            item->setForeground(res.red.contains(c) ? Qt::red : Qt::black);
            msgGrid1->setItem(r, c, item);
        }
        // Shows activity, not a share of the work: the value goes up by one per row and wraps
        // after 99. From 0, a sheet of 250 rows ends at 50.
        prgBar->setValue((prgBar->value() + 1) % 100);
    }
    fitColumns(msgGrid1);
    msgGrid1->setUpdatesEnabled(true);
    prgBar->hide();
    if (!check.error.isEmpty()) {
        ui::showMessage(check.error);
        cmdSave->setEnabled(false);
        cmdExit->setFocus();
        return;
    }
    if (check.anyRefused) ui::showMessage(m_variant.refusedMessage);
    // A cell the counter would not take keeps the whole sheet from the save.
    if (check.badCells) ui::showMessage(badCellsMessage());
    // Bad cells block every variant, while refused rows block only where the variant says so. One
    // unknown city therefore stops the credit sheet, but the corporate sheet goes on to Save after
    // the message.
    if (check.badCells || (check.anyRefused && m_variant.refusedBlocksSave)) {
        cmdSave->setEnabled(false);
        cmdExit->setFocus();
        return;
    }
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

void BulkSheetWindow::cmdSave_Click()
{
    const Session &s = session();
    SheetSaveContext ctx;
    ctx.main = gcnMain();
    ctx.branch = s.gstrBranchCode;
    ctx.user = s.gstrLoginUser;
    ctx.machine = s.gstrHostName;
    ctx.centre = s.gstrCentreCode;
    try {
        // The day is asked from the server again at the moment of saving. If it cannot be had,
        // nothing is saved.
        ctx.day = db::serverDay(gcnMain());
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), s.gstrCompanyName, ui::Icon::Critical);
        return;
    }
    // Only the server's current day is accepted, so a window left open past midnight is stopped
    // here until the date is set again.
    if (dayText(dtpTranDate->date()) != dayText(ctx.day)) {
        ui::showMessage(QStringLiteral("Select Correct Tran Date"));
        dtpTranDate->setFocus();
        return;
    }
    if (txtFileName->text().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Select File Name"));
        cmdBrowse->setFocus();
        return;
    }
    if (m_variant.corporate && txtPartyCode->text().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Select Party Code"));
        txtPartyCode->setFocus();
        return;
    }
    if (m_entryMode != QLatin1String("New")) return;
    if (ui::showMessage(m_variant.question, {}, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return;
    SheetSaveOutcome o;
    // The order of the tests matters only for the last branch, which takes any variant that is
    // neither the credit sheet nor corporate.
    if (m_variant.objectName == QLatin1String("frmCreditBulk")) o = saveCreditSheet(ctx, m_results);
    else if (m_variant.corporate) o = saveNewSheet(ctx, txtPartyCode->text(), txtPName->text(), m_results);
    else o = saveUpdateSheet(ctx, m_results);
    // The save's own reason comes first, then the general message. The buttons are left as they
    // are, so the save can be tried again.
    if (!o.saved) {
        ui::showMessage(o.error, {}, ui::Icon::None);
        ui::showMessage(QStringLiteral("Data's Not Saved. Please check it"));
        cmdExit->setFocus();
        return;
    }
    ui::showMessage(m_variant.done);
    lockAfterSave();
}

void BulkSheetWindow::lockAfterSave()
{
    // Used after a save and after a label run. On the corporate screen this also brings back the
    // log and label buttons, which New had turned off; m_results is untouched, so they work on the
    // rows just processed.
    setInputs(false);
    setButtons(true);
    for (QPushButton *b : {cmdBrowse, cmdShow, cmdProcess, cmdSave}) b->setEnabled(false);
    cmdNew->setFocus();
}

void BulkSheetWindow::cmdProcessLog_Click()
{
    // The time in the title and in the file name is the picker's, not that of the export.
    const QString stamp = QLocale(QLocale::English).toString(dtpTranDate->dateTime(), QStringLiteral("dd-MMM-yyyy_HHmmss"));
    // The headings go in as the first row, followed by the processed rows, both accepted and
    // refused.
    QList<QStringList> cells{m_variant.resultHeadings};
    for (const SheetResult &r : m_results) cells << r.cells;
    m_logPath = common::ExportGridToExcel(processLogName(dtpTranDate->dateTime()), cells,
                                          QStringLiteral("Bulk Booking Log report as on ") + stamp, QString());
    // A failed export has shown its own message.
    lblStatus->setText(m_logPath.isEmpty() ? QString() : QStringLiteral("Process log written to ") + QDir::toNativeSeparators(m_logPath));
}

void BulkSheetWindow::cmdNonProcessPrint_Click()
{
    const QString printer = txtPrinterName->text().trimmed();
    print::selectPrinterIfInstalled(printer);
    if (ui::showMessage(QStringLiteral("Do You Want to Print Non Booking Address?"), {}, ui::Icon::Question, ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return;
    for (const SheetResult &r : m_results) {
        // Column index 16 decides: a row with a number other than zero there, such as "12.50",
        // gets no label. Empty text, text that is not a number and a row too short to have that
        // cell all convert to 0, so those rows are printed.
        if (r.cells.value(16).toDouble() != 0) continue;
        const BulkLabel label = bulkLabelOf(r.cells);
        if (!print::printLines(bulkLabelLayout(label),
                               {.printerName = print::printerFor(printer),
                                .paperForm = QStringLiteral("ZVNA"),  // the label stock set on the label printer
                                .documentName = QStringLiteral("Address Label ") + label.reference}))
            break;  // the printer said why; the labels printed so far stay
    }
    ui::showMessage(QStringLiteral("Successfully Printed..."));
    lockAfterSave();
}

}  // namespace booking
