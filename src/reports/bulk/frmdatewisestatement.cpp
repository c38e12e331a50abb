/*
 * Shows, exports and prints bulk booking statements for several parties over a date range. Enter
 * leads from the dates to the branch, which loads the party list; the ticked entries then drive
 * Screen, Excel and the prints, one party after another. Each read builds its filter from the
 * controls as they stand, while the current party's name, code and page total live in members that
 * the page-wise print and reprint share. The list and the grid take turns on the screen. Database
 * reads go through attempt, and an empty result ends the step at hand.
 */
#include "reports/bulk/frmdatewisestatement.h"

#include "booking/save/notice.h"
#include "common/gridexport.h"
#include "common/message.h"
#include "data/programclock.h"
#include "print/core/pagedwriter.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QDateEdit>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace reports {

namespace {
const QString kNoBooking = QStringLiteral("There is No Booking Details in this Date");
// The title shown and the name of each print.
const QString kTitle = QStringLiteral("Bulk Booking Datewise Print");
// The form's printer message, its reprint frame's, told by each of its prints.
const QString kPrinterText = QStringLiteral("Printer Not Connected. Please Check Your Printer and Try Again!");
const QString kPrinterTitle = QStringLiteral("Printer Error");
const print::PageRangeTexts kPageTexts{{}, QStringLiteral("Starting Page Cannot be  Greater Than  Total Pages"),
                                       QStringLiteral("Ending Page No. Can't be Lessthan the Starting Page No."),
                                       QStringLiteral("End Page No Can't Exceeds the Total No. Of Pages.")};

// The fifth of March 2024 is written 05-Mar-24.
QString shortDay(const QDate &d) { return d.toString(QStringLiteral("dd-MMM-yy")); }
}  // namespace

// Keeps the label and the stored name in step. printPages later prints the stored name, so the
// party must be shown through here before a page-wise print.
void DatewiseStatementWindow::showPartyName(const QString &name)
{
    mstrPartyName = name;
    lblPartyName->setText(name);
}

// The base window brings the pickers, grid and common buttons, which are renamed and extended
// here. The controls must exist before layoutScreen places them, and the layout must be in place
// before its columns are adjusted.
DatewiseStatementWindow::DatewiseStatementWindow(QWidget *parent) : ReportWindow(parent, QStringLiteral("frmBulkDatePrint"))
{
    setWindowTitle(QStringLiteral("Bulk Booking Print."));
    lblTitle->setText(kTitle);
    pickersTakeServerDate = false;
    msgReportPreview->setObjectName(QStringLiteral("msgBulk"));
    dtpFromDate->setDate(appclock::today());
    dtpToDate->setDate(appclock::today());
    cboBranch = makeList(QStringLiteral("cboBranch"));
    const auto check = [this](const QString &caption, const QString &name) {
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(name);
        watch(box);
        return box;
    };
    chkAmount = check(QStringLiteral("&Amount"), QStringLiteral("chkAmount"));
    chkWeight = check(QStringLiteral("&Weight"), QStringLiteral("chkWeight"));
    // "&No. Of Pcs." would share Alt+N with "Print &New": Alt+O takes the box.
    chkPiece = check(QStringLiteral("N&o. Of Pcs."), QStringLiteral("chkPiece"));
    chkToAddress3 = check(QStringLiteral("&Include ToAddress3"), QStringLiteral("chkToAddress3"));
    lstPartyName = new QListWidget(this);
    lstPartyName->setObjectName(QStringLiteral("lstPartyName"));
    QFont fixed(QStringLiteral("Courier New"), 9);
    // If Courier New is missing, the hint makes Qt choose another fixed-width font, so characters
    // in the list entries still line up.
    fixed.setStyleHint(QFont::Monospace);
    fixed.setBold(true);
    lstPartyName->setFont(fixed);
    watch(lstPartyName);
    lblPartyName = new QLabel(QStringLiteral("-"), this);
    lblPartyName->setObjectName(QStringLiteral("lblPartyName"));
    cmdPreview->setText(QStringLiteral("&Screen"));
    cmdPreview->setObjectName(QStringLiteral("cmdScreen"));
    // Screen opens up on Enter in the party list, or on Enter in the pieces box while the list is
    // hidden. fillGrid closes it again once rows are shown.
    cmdPreview->setEnabled(false);
    cmdSelect = makeButton(QStringLiteral("Se&lectAll"), QStringLiteral("cmdSelect"));
    cmdPrintNew = makeButton(QStringLiteral("Print &New"), QStringLiteral("cmdPrintNew"));
    cmdPrint->hide();
    auto *options = new QWidget(this);
    auto *row = new QHBoxLayout(options);
    row->setContentsMargins(0, 0, 0, 0);
    for (QCheckBox *b : {chkAmount, chkWeight, chkPiece, chkToAddress3}) row->addWidget(b);
    layoutScreen({{QStringLiteral("From Date"), dtpFromDate}, {QStringLiteral("To Date"), dtpToDate}, {QStringLiteral("Branch"), cboBranch},
                  {QString(), options}, {QStringLiteral("Party Name :"), lblPartyName}, {QString(), lstPartyName}},
                 {cmdPreview, cmdSelect, cmdPrintNew, cmdExcel, cmdExit});
    // The party list gives way to the grid and the party's name comes and goes: the last
    // column takes the spare room and the fields' column holds a whole name, so the
    // filters keep their places.
    if (auto *form = qobject_cast<QGridLayout *>(layout()->itemAt(1)->layout())) {
        // Reached only if the second item of the outer layout really is a grid; otherwise the cast
        // gives null and the columns keep their widths.
        form->setColumnStretch(3, 1);
        form->setColumnMinimumWidth(1, lblPartyName->fontMetrics().averageCharWidth() * 40);
    }
    // Page Up in the second date or the branch goes straight back to the first date.
    for (QWidget *w : {static_cast<QWidget *>(dtpToDate), static_cast<QWidget *>(cboBranch)})
        ui::KeyRouter::install(w)->on(Qt::Key_PageUp, [this] { dtpFromDate->setFocus(); });
    connect(cmdPreview, &QPushButton::clicked, this, &DatewiseStatementWindow::cmdScreen_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &DatewiseStatementWindow::cmdSelect_Click);
    connect(cmdPrintNew, &QPushButton::clicked, this, &DatewiseStatementWindow::cmdPrintNew_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &DatewiseStatementWindow::cmdExcel_Click);
    makePageWise();
    dtpFromDate->setFocus();
}

// Builds the controls that printParty and printPages work with. They are connected like visible
// ones, so the handlers stay usable although the buttons are hidden. The boxes and buttons of the
// reprint frame are its children and show or hide with it.
void DatewiseStatementWindow::makePageWise()
{
    // Kept on the form, never shown: Print, Print All, RePrint and the reprint frame.
    cmdPrint->setText(QStringLiteral("&Print"));
    cmdPrintAll = makeButton(QStringLiteral("Pri&ntAll"), QStringLiteral("cmdPrintAll"));
    cmdReprint = makeButton(QStringLiteral("&RePrint"), QStringLiteral("cmdReprint"));
    cmdPrintAll->hide();
    cmdReprint->hide();
    fraReprint = new QFrame(this);
    fraReprint->setObjectName(QStringLiteral("fraReprint"));
    fraReprint->setFrameShape(QFrame::Box);
    txtStartPageNo = new QLineEdit(fraReprint);
    txtStartPageNo->setObjectName(QStringLiteral("txtStartPageNo"));
    txtEndPageNo = new QLineEdit(fraReprint);
    txtEndPageNo->setObjectName(QStringLiteral("txtEndPageNo"));
    for (QLineEdit *box : {txtStartPageNo, txtEndPageNo}) {
        watch(box, ui::FieldKind::Digits);
        // Five digits reach 99999 at most, which toInt can hold.
        box->setMaxLength(5);
    }
    // Returning to the start page withdraws the Print button, so a changed range has to pass
    // through Enter again. The lambda reads the button when focus arrives, by which time the lines
    // below have created it.
    ui::KeyRouter::install(txtStartPageNo)->onFocus([this] { cmdFraReprint->setEnabled(false); });
    ui::KeyRouter::install(txtEndPageNo)->on(Qt::Key_Up, [this] { txtStartPageNo->setFocus(); });
    cmdFraReprint = new QPushButton(QStringLiteral("Pr&int"), fraReprint);
    cmdFraReprint->setObjectName(QStringLiteral("cmdFraReprint"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), fraReprint);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *b : {cmdFraReprint, cmdCancel}) {
        // In a dialog, an auto-default button can be pressed by Enter from another field. Here
        // Enter belongs to the page boxes' own handling.
        b->setAutoDefault(false);
        watch(b);
    }
    auto *row = new QHBoxLayout(fraReprint);
    row->addWidget(new QLabel(QStringLiteral("Reprint"), fraReprint));
    row->addWidget(new QLabel(QStringLiteral("Start Page No"), fraReprint));
    row->addWidget(txtStartPageNo);
    row->addWidget(new QLabel(QStringLiteral("End Page No"), fraReprint));
    row->addWidget(txtEndPageNo);
    row->addWidget(cmdFraReprint);
    row->addWidget(cmdCancel);
    fraReprint->hide();
    connect(cmdPrint, &QPushButton::clicked, this, &DatewiseStatementWindow::cmdPrint_Click);
    connect(cmdPrintAll, &QPushButton::clicked, this, &DatewiseStatementWindow::cmdPrintAll_Click);
    connect(cmdReprint, &QPushButton::clicked, this, &DatewiseStatementWindow::cmdReprint_Click);
    connect(cmdFraReprint, &QPushButton::clicked, this, &DatewiseStatementWindow::cmdFraReprint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &DatewiseStatementWindow::cmdCancel_Click);
}

// Does more than look: with nothing ticked it clears the party name and moves to the list, so
// callers simply stop on an empty result.
std::optional<QString> DatewiseStatementWindow::firstTicked()
{
    const QStringList ticked = tickedEntries();
    if (!ticked.isEmpty()) return ticked.first();
    showPartyName({});
    lstPartyName->setFocus();
    return std::nullopt;
}

// Prints the first ticked party only. The button is then disabled and Exit takes the focus,
// whatever printParty came to.
void DatewiseStatementWindow::cmdPrint_Click()
{
    const auto entry = firstTicked();
    if (!entry) return;
    printParty(*entry, QLatin1Char('P'));
    cmdPrint->setEnabled(false);
    cmdExit->setFocus();
}

// Works on a list of texts taken before the first print. With nothing ticked the loop does not
// run, but the button is disabled all the same.
void DatewiseStatementWindow::cmdPrintAll_Click()
{
    for (const QString &entry : tickedEntries()) printParty(entry, QLatin1Char('P'));
    cmdPrintAll->setEnabled(false);
    cmdExit->setFocus();
}

void DatewiseStatementWindow::cmdReprint_Click()
{
    if (const auto entry = firstTicked()) printParty(*entry, QLatin1Char('R'));
}

// Mode P prints from page 1 to the last at once. Mode R only stores the page total and opens the
// reprint frame; the printing follows from cmdFraReprint_Click. The name and code are set first
// because printPages takes them from the members.
void DatewiseStatementWindow::printParty(const QString &entry, QChar mode)
{
    showPartyName(datewiseNameOf(entry));
    mstrPartyCode = datewiseCodeOf(entry);
    mstrPrintMode = mode;
    // The page count is the party's of the working branch, of any day.
    const auto count = attempt([&] { return datewisePrintCount(gcnMain(), mstrPartyCode, session().gstrWorkBranchCode); });
    // An empty result is not a count of 0: the first ends quietly here, the second is told to the
    // user below.
    if (!count) return;
    if (*count == 0) return tell(QStringLiteral("Records Not Found "), cmdExit, QStringLiteral("Quimbly"));
    const int pages = datewisePageCount(*count);
    if (mode == QLatin1Char('P')) return printPages(1, pages);
    // Kept for pageEnter, which checks the reprint boxes against it. Mode P has already returned
    // and leaves the old total alone.
    mintTotalPages = pages;
    txtStartPageNo->clear();
    txtEndPageNo->clear();
    cmdFraReprint->setEnabled(false);
    fraReprint->show();
    txtStartPageNo->setFocus();
}

// Rows and filter are read afresh, so a reprint follows the dates and ticks at the moment of
// pressing, not those at the time the frame was opened. The time of printing comes from the
// server.
void DatewiseStatementWindow::printPages(int first, int last)
{
    const Session &s = session();
    const DatewiseFilter f = filter();
    const auto rows = attempt([&] { return readDatewiseRows(gcnMain(), f, mstrPartyCode); });
    if (!rows) return;
    const auto printedAt = attempt([&] { return serverDateTimeText(); });
    if (!printedAt) return;
    const DatewisePrint p{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrCompanyCity, s.gstrBranchPhone, s.gstrCompanyPhone,
                          *printedAt, f};
    const print::LineDocument doc = datewisePageDocument(p, {mstrPartyName.trimmed(), mstrPartyCode, *rows}, first, last);
    // The order of the tests matters: an empty document never reaches the printer, and the focus
    // moves to Exit only after a failed print.
    if (!doc.isEmpty() && !printForm(doc)) cmdExit->setFocus();
}

// Gives each print of this window the same paper form, title and printer message. The result goes
// back to the caller, which decides where to go on or stop.
bool DatewiseStatementWindow::printForm(const print::LineDocument &doc)
{
    return printDocument(doc, QStringLiteral("ZVN3"), kTitle, {}, kPrinterText, kPrinterTitle, ui::Icon::Information);
}

bool DatewiseStatementWindow::pageEnter(QLineEdit *box)
{
    return pageRangeEnter({txtStartPageNo, txtEndPageNo, cmdFraReprint}, box, mintTotalPages, kPageTexts,
                          session().gstrCompanyName, true);
}

void DatewiseStatementWindow::cmdFraReprint_Click()
{
    // Empty or non-numeric text turns into 0 and is stopped by the test below. Pages 3 and 3 print
    // a single page; 3 and 2 print nothing.
    const int first = txtStartPageNo->text().trimmed().toInt(), last = txtEndPageNo->text().trimmed().toInt();
    if (first < 1 || last < first) return;
    printPages(first, last);
}

void DatewiseStatementWindow::cmdCancel_Click()
{
    fraReprint->hide();
    cmdExit->setFocus();
}

// Takes a snapshot of the controls and the session. Loops that need the same dates and ticks for
// each party take it once and pass it on.
DatewiseFilter DatewiseStatementWindow::filter() const
{
    const Session &s = session();
    DatewiseFilter f;
    f.from = dtpFromDate->date();
    f.to = dtpToDate->date();
    f.branch = trimmed(cboBranch);
    f.headOffice = s.gblnHeadOffice;
    f.userBranch = s.gstrUserBranchCode;
    f.administrator = booking::isAdministrator(s.gstrUserCategory);
    f.amountTicked = chkAmount->isChecked();
    f.weightTicked = chkWeight->isChecked();
    f.piecesTicked = chkPiece->isChecked();
    f.toAddress3 = chkToAddress3->isChecked();
    return f;
}

// Returns the texts in list order rather than the items, so a caller's loop does not depend on the
// list widget staying as it is.
QStringList DatewiseStatementWindow::tickedEntries() const
{
    QStringList out;
    for (int i = 0; i < lstPartyName->count(); ++i)
        if (lstPartyName->item(i)->checkState() == Qt::Checked) out << lstPartyName->item(i)->text();
    return out;
}

void DatewiseStatementWindow::fillBranches()
{
    // Cleared before filter() is called, so the branches are not read with a branch left over from
    // an earlier choice.
    cboBranch->clear();
    const auto branches = attempt([&] { return datewiseBranches(gcnMain(), filter()); });
    if (!branches) return;
    if (branches->isEmpty()) return tell(QStringLiteral("There is No Branch Details"), dtpToDate);
    cboBranch->addItems(*branches);
    // Head office starts without a selected branch; other users get the first one. Either way
    // Enter on the branch loads the parties.
    cboBranch->setCurrentIndex(session().gblnHeadOffice ? -1 : 0);
    cboBranch->setFocus();
}

void DatewiseStatementWindow::fillParties()
{
    // Head office may go on with a blank branch; other users must choose one.
    if (!session().gblnHeadOffice && trimmed(cboBranch).isEmpty()) {
        tell(QStringLiteral("Select your Branch"), cboBranch);
        // Parties already listed stay as they are and one message is enough. With an empty list
        // the missing bookings are told as well.
        if (lstPartyName->count() > 0) return;
        return tell(kNoBooking, dtpToDate);
    }
    // The old parties go before the read, so a failed or empty read cannot leave ticks from
    // another branch or date behind.
    lstPartyName->clear();
    const auto parties = attempt([&] { return datewiseParties(gcnMain(), filter()); });
    if (!parties) return;
    if (parties->isEmpty()) return tell(kNoBooking, dtpToDate);
    for (const QString &entry : *parties) {
        // Passing the list as parent both adds the item and hands over its ownership.
        auto *item = new QListWidgetItem(entry, lstPartyName);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows a tick box only once it has a check state, so this line is needed even
        // though unticked looks like the default.
        item->setCheckState(Qt::Unchecked);
    }
    lstPartyName->setCurrentRow(0);
    showList();
    chkAmount->setFocus();
}

// The list and the grid are swapped by hiding one and showing the other; fillGrid makes the
// opposite swap. onEnter relies on this when it asks whether the list is visible.
void DatewiseStatementWindow::showList()
{
    msgReportPreview->hide();
    lstPartyName->show();
}

// Reads one party into the grid and answers whether rows are on show. A failed read leaves the
// grid as it was, while a party without rows resets it to bare headings and hides it.
bool DatewiseStatementWindow::fillGrid(const QString &partyCode)
{
    const auto data = attempt([&] { return readDatewiseGrid(gcnMain(), filter(), partyCode); });
    if (!data) return false;
    if (data->rows.isEmpty()) {
        grid()->setReport(datewiseGridDefinition(), {});
        msgReportPreview->hide();
        cmdPreview->setEnabled(true);
        tell(QStringLiteral("There is No Transactions in this Party"), cmdPreview, QStringLiteral("Party Statement"));
        return false;
    }
    cmdPreview->setEnabled(false);
    lstPartyName->hide();
    showGrid(datewiseGridDefinition(), *data);
    return true;
}

// The grid holds one party at a time, so each ticked entry replaces the one before, and the last
// one handled decides what remains on the screen.
void DatewiseStatementWindow::cmdScreen_Click()
{
    for (const QString &entry : tickedEntries()) {
        showPartyName(datewiseNameOf(entry));
        fillGrid(datewiseCodeOf(entry));
    }
}

// The list is brought back in case the grid had taken its place, so the new ticks can be seen.
void DatewiseStatementWindow::cmdSelect_Click()
{
    for (int i = 0; i < lstPartyName->count(); ++i) lstPartyName->item(i)->setCheckState(Qt::Checked);
    showList();
    cmdPrintNew->setFocus();
}

void DatewiseStatementWindow::cmdExcel_Click()
{
    // Held for the dates in the heading; fillGrid builds its own filter for each read.
    const DatewiseFilter f = filter();
    for (const QString &entry : tickedEntries()) {
        showPartyName(datewiseNameOf(entry));
        fillGrid(datewiseCodeOf(entry));
        // A grid that was never given a report has no columns. It gets the headings here so that
        // the export has something to write.
        if (grid()->columnCount() == 0) grid()->setReport(datewiseGridDefinition(), {});
        // The file name is the party code followed by the day, for example 20240305, so a second
        // export of the same party on that day asks for the same name.
        showExported(common::ExportGridToExcel(datewiseCodeOf(entry) + appclock::today().toString(QStringLiteral("yyyyMMdd")),
                                               grid(), QStringLiteral("Bulk Booking Datewise Report"),
                                               QStringLiteral("From Date ") + shortDay(f.from) + QStringLiteral(" - To Date ")
                                                   + shortDay(f.to)));
    }
    tell(QStringLiteral("Successfully Converted"), cmdExit);
    msgReportPreview->hide();
}

// Follows one of two roads by the printer type. LASER prints a document for each party inside the
// loop; any other type collects the parties and prints a single document after it.
void DatewiseStatementWindow::cmdPrintNew_Click()
{
    const Session &s = session();
    const DatewiseFilter f = filter();
    const QStringList ticked = tickedEntries();
    const bool laser = s.gstrReportPrinterType == QLatin1String("LASER");
    // Nothing ticked ends here without a message, before the server is asked for the time.
    if (ticked.isEmpty()) return cmdExit->setFocus();
    const auto printedAt = attempt([&] { return serverDateTimeText(); });
    if (!printedAt) return;
    const DatewisePrint p{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrCompanyCity, s.gstrBranchPhone, s.gstrCompanyPhone,
                          *printedAt, f};
    QList<DatewiseParty> parties;
    for (const QString &entry : ticked) {
        showPartyName(datewiseNameOf(entry));
        const QString code = datewiseCodeOf(entry);
        // The dot-matrix run names each party before its statement.
        if (!laser) ui::showMessage(code, {}, ui::Icon::None, ui::Buttons::Ok, this);
        const auto rows = attempt([&] { return readDatewiseRows(gcnMain(), f, code); });
        // On the collecting road nothing has been printed yet at this point, so a failed read
        // drops the whole run. On the laser road the earlier parties are already out.
        if (!rows) return cmdExit->setFocus();
        const DatewiseParty party{datewiseNameOf(entry), code, *rows};
        if (!laser) {
            parties << party;
            continue;
        }
        // A party without rows is passed over and the run goes on; a failed print ends the loop,
        // so the remaining parties do not repeat the printer message.
        if (!party.rows.isEmpty() && !printForm(datewiseLaserDocument(p, party))) break;
    }
    if (!laser) {
        const print::LineDocument doc = datewiseNewDocument(p, parties);
        if (!doc.isEmpty()) printForm(doc);
    }
    cmdExit->setFocus();
}

// Sets the Enter road through the fields. True means the key has been dealt with here; false is
// returned for controls without a step of their own, such as chkToAddress3.
bool DatewiseStatementWindow::onEnter(QWidget *control)
{
    if (control == dtpFromDate || control == dtpToDate) {
        auto *picker = static_cast<QDateEdit *>(control);
        const QDate shown = picker->date();
        if (session().gblnHeadOffice) moveIntoMonth(picker);
        // If the date was moved, the focus stays so the user sees the new value; the next Enter
        // goes on once nothing changes any more.
        if (picker->date() != shown) return true;
        if (control == dtpFromDate) dtpToDate->setFocus();
        else fillBranches();
        return true;
    }
    if (control == cboBranch) {
        if (session().gblnHeadOffice) {
            // The second date may have been altered since it was left, so head office has it
            // checked again before the parties are read.
            const QDate shown = dtpToDate->date();
            moveIntoMonth(dtpToDate);
            if (dtpToDate->date() != shown) return true;
        }
        fillParties();
        return true;
    }
    // The comma operator moves the focus and then returns true in one statement, as in the lines
    // that follow.
    if (control == chkAmount) return chkWeight->setFocus(), true;
    if (control == chkWeight) return chkPiece->setFocus(), true;
    if (control == chkPiece) {
        // While the grid covers the list there is no list to enter, so the road goes straight to
        // Screen, which has to be enabled before it can take the focus.
        if (lstPartyName->isVisible()) return lstPartyName->setFocus(), true;
        cmdPreview->setEnabled(true);
        cmdPreview->setFocus();
        return true;
    }
    if (control == lstPartyName) {
        // An empty list or a blank entry keeps Screen as it is, and the focus stays in the list.
        if (lstPartyName->currentItem() && !lstPartyName->currentItem()->text().trimmed().isEmpty()) {
            cmdPreview->setEnabled(true);
            cmdPreview->setFocus();
        }
        return true;
    }
    if (control == msgReportPreview) return cmdPrintNew->setFocus(), true;
    if (control == txtStartPageNo || control == txtEndPageNo) return pageEnter(static_cast<QLineEdit *>(control));
    return false;
}

// Escape is dealt with for every control, so the answer is always true. The grid gives way to the
// party list, Screen returns to the first date, and controls without a rule of their own go to
// Exit.
bool DatewiseStatementWindow::onEscape(QWidget *control)
{
    if (control == msgReportPreview) {
        showList();
        lstPartyName->setFocus();
        return true;
    }
    if (control == cmdPreview) return dtpFromDate->setFocus(), true;
    if (control == txtStartPageNo || control == txtEndPageNo) {
        // Leaving the page boxes this way withdraws Print, so the range must be entered again
        // before a reprint.
        cmdFraReprint->setEnabled(false);
        cmdCancel->setFocus();
        return true;
    }
    cmdExit->setFocus();
    return true;
}

}  // namespace reports
