/*
 * Two report windows on the ReportWindow base cover a single day, one narrowed by branch and
 * sub-branch, the other by booked branch. Enter drives them: the date fills the branch list, and a
 * chosen branch either fills the sub-branch list or leads on to View. A failed list query is told,
 * with focus on the control that started it. View reads through attempt(), stops when that yields
 * nothing, and otherwise hands the rows and a definition to showGrid. The first window also
 * prints, and the second exports its grid to a workbook.
 */
#include "reports/frmdailyreport.h"

#include "common/gridexport.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

namespace reports {

namespace {
// A list that can't be typed into holds one of its entries or nothing, so the later checks need
// only test for empty text.
void chooseOnly(QComboBox *list) { list->setEditable(false); }

// Replaces the entries and leaves none chosen. Qt selects the first entry when items go into an
// empty combo box, so without the index of -1 the first branch would count as the user's choice.
void fill(QComboBox *list, const QStringList &values)
{
    list->clear();
    list->addItems(values);
    list->setCurrentIndex(-1);
}
}  // namespace

DailyReportWindow::DailyReportWindow(QWidget *parent) : ReportWindow(parent, QStringLiteral("frmDailyReport"))
{
    setWindowTitle(QStringLiteral("Daily Transaction Report"));
    lblTitle->setText(QStringLiteral("Daily Transaction Report"));
    pickersTakeServerDate = false;
    // This is the base's from-date picker under a second name, not a new widget. The to-date is
    // hidden because the report covers one day.
    dtpDate = dtpFromDate;
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpToDate->hide();
    cboBCode = makeList(QStringLiteral("cboBCode"));
    cboSubBranch = makeList(QStringLiteral("cboSubBranch"));
    chooseOnly(cboBCode);
    chooseOnly(cboSubBranch);
    cmdView = cmdPreview;
    cmdView->setObjectName(QStringLiteral("cmdView"));
    cmdView->setText(QStringLiteral("&View"));
    msgReportPreview->setObjectName(QStringLiteral("msgGrid"));
    layoutScreen({{QStringLiteral("Tran Date"), dtpDate}, {QStringLiteral("Branch"), cboBCode},
                  {QStringLiteral("Sub Branch"), cboSubBranch}},
                 {cmdView, cmdPrint, cmdExit});
    // These two base buttons are not in the button row given to layoutScreen, so they are hidden
    // here.
    cmdReprint->hide();
    cmdExcel->hide();
    setServerDay(dtpDate);
    connect(cmdView, &QPushButton::clicked, this, &DailyReportWindow::cmdView_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &DailyReportWindow::cmdPrint_Click);
}

// Built afresh from the controls on each call, so it follows what is on screen at that moment. The
// office type and centre code come from the session instead.
DailyOverallScope DailyReportWindow::scope() const
{
    const Session &s = session();
    return {dtpDate->date(), trimmed(cboBCode), trimmed(cboSubBranch), s.gstrOfficeType, s.gstrCentreCode};
}

void DailyReportWindow::FillBranchList()
{
    const Session &s = session();
    QStringList codes;
    try {
        QString sql = QStringLiteral("SELECT BranchCode FROM RWKAdminConfig.BranchMaster");
        QVariantList values;
        // The head office lists the whole branch table, while another login gets only its own
        // branch, passed as a bound value.
        if (!s.gblnHeadOffice) {
            sql += QStringLiteral(" WHERE BranchCode = ?");
            values << s.gstrUserBranchCode;
        }
        // The ordering is appended last because the WHERE clause is optional and must come before
        // it. Another login's statement thus ends "WHERE BranchCode = ? ORDER BY MainBranch DESC,
        // BranchCode".
        QSqlQuery q = db::exec(gcnMain(), sql + QStringLiteral(" ORDER BY MainBranch DESC, BranchCode"), values);
        while (q.next()) codes << q.value(0).toString();
    } catch (const db::DbError &e) {
        return tell(e.message(), dtpDate);
    }
    // Runs for an empty result too, which clears the entries of an earlier date; focus then stays
    // where it is.
    fill(cboBCode, codes);
    if (!codes.isEmpty()) cboBCode->setFocus();
}

void DailyReportWindow::FillSubBranchList()
{
    const Session &s = session();
    const DailyOverallScope sc = scope();
    QStringList codes;
    try {
        // The centre narrows the list only when the login is a centre's and not the head office.
        // Day and branch come from the same scope, so a branch must be chosen before this is
        // called.
        codes = dailySubBranches(gcnMain(), sc.day, sc.branch, !s.gblnHeadOffice && sc.centreLogin(), sc.centre);
    } catch (const db::DbError &e) {
        return tell(e.message(), cboBCode);
    }
    fill(cboSubBranch, codes);
    if (!codes.isEmpty()) cboSubBranch->setFocus();
}

// Each accepted Enter moves one step along date, branch, sub-branch, View. An empty list keeps the
// user on it with a message. True means the key was dealt with here, also when a check refused it.
bool DailyReportWindow::onEnter(QWidget *control)
{
    if (control == dtpDate) {
        if (datesOpenDay()) FillBranchList();
    } else if (control == cboBCode) {
        if (trimmed(cboBCode).isEmpty()) tell(QStringLiteral("Select Branch Code"), cboBCode);
        else FillSubBranchList();
    } else if (control == cboSubBranch) {
        if (trimmed(cboSubBranch).isEmpty()) tell(QStringLiteral("Select Sub Branch Code"), cboSubBranch);
        else cmdView->setFocus();
    } else {
        return false;
    }
    return true;
}

bool DailyReportWindow::onEscape(QWidget *control)
{
    if (control == dtpDate || control == cboBCode || control == cboSubBranch) {
        cmdExit->setFocus();
        return true;
    }
    return ReportWindow::onEscape(control);
}

// Checks the branch first, then the sub-branch. The latter may stay empty unless centreLogin()
// holds: with a branch chosen and no sub-branch, a centre's login is told and any other passes.
bool DailyReportWindow::choicesMade()
{
    if (trimmed(cboBCode).isEmpty()) {
        tell(QStringLiteral("Select Branch Code"), cboBCode);
        return false;
    }
    if (scope().centreLogin() && trimmed(cboSubBranch).isEmpty()) {
        tell(QStringLiteral("Select Sub Branch Code"), cboSubBranch);
        return false;
    }
    return true;
}

void DailyReportWindow::cmdView_Click()
{
    if (!datesOpenDay() || !choicesMade()) return;
    // The scope is taken inside the lambda, so it reflects the choices that were just checked.
    const auto r = attempt([&] { return readDailyOverall(gcnMain(), scope()); });
    if (!r) return;
    ReportData data;
    data.rows = dailyOverallGridRows(*r);
    showGrid(dailyOverallDefinition(), data);
}

void DailyReportWindow::cmdPrint_Click()
{
    const Session &s = session();
    if (!s.gblnHeadOffice) return tell(kPrintInBranchText, cmdExit);
    try {
        // The closed day is tested before the choices, so it is the first thing told even when no
        // branch has been chosen yet.
        if (isClosedDay(gcnMain(), dtpDate->date(), s.gstrUserBranchCode)) return tell(kClosedDayText, dtpDate);
        if (!choicesMade()) return;
        const DailyOverallScope sc = scope();
        // The rows are read again rather than taken from the grid, so printing doesn't depend on
        // an earlier View. The extra true sets this read apart from the one View makes.
        DailyOverallPrint p{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrCompanyCity, sc.day, sc.branch,
                            serverDateTimeText(), readDailyOverall(gcnMain(), sc, true)};
        printDocument(dailyOverallDocument(p), QStringLiteral("ZVN3"), QStringLiteral("Daily Transaction Report"));
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
    }
}

HODailyReportWindow::HODailyReportWindow(QWidget *parent) : ReportWindow(parent, QStringLiteral("frmHODailyReport"))
{
    setWindowTitle(QStringLiteral("Daily Cumulative Report"));
    lblTitle->setText(QStringLiteral("Daily Cumulative Report"));
    pickersTakeServerDate = false;
    dtpDate = dtpFromDate;
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    // This window starts from the local machine's date, while DailyReportWindow calls setServerDay
    // for its picker.
    dtpDate->setDate(QDate::currentDate());
    dtpToDate->hide();
    cboBranch = makeList(QStringLiteral("cboBranch"));
    chooseOnly(cboBranch);
    cmdView = cmdPreview;
    cmdView->setObjectName(QStringLiteral("cmdView"));
    cmdView->setText(QStringLiteral("&View"));
    msgReportPreview->setObjectName(QStringLiteral("msgGrid"));
    layoutScreen({{QStringLiteral("Tran Date"), dtpDate}, {QStringLiteral("Booked Branch"), cboBranch}},
                 {cmdView, cmdExcel, cmdExit});
    cmdPrint->hide();
    cmdReprint->hide();
    connect(cmdView, &QPushButton::clicked, this, &HODailyReportWindow::cmdView_Click);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { cmdExcel_Click(); });
}

void HODailyReportWindow::FillBranchList()
{
    QStringList codes;
    try {
        codes = dailyBookedBranches(gcnMain(), dtpDate->date());
    } catch (const db::DbError &e) {
        return tell(e.message(), dtpDate);
    }
    // The list is refilled before the empty check, so a branch of the previous date can't remain
    // chosen when the new date has none.
    fill(cboBranch, codes);
    if (codes.isEmpty()) return tell(QStringLiteral("There is No Branch Details"), dtpDate);
    cboBranch->setFocus();
}

bool HODailyReportWindow::onEnter(QWidget *control)
{
    if (control == dtpDate) FillBranchList();
    else if (control == cboBranch) cmdView->setFocus();
    else return false;
    return true;
}

bool HODailyReportWindow::onEscape(QWidget *control)
{
    if (control == dtpDate) {
        cmdExit->setFocus();
        return true;
    }
    return ReportWindow::onEscape(control);
}

void HODailyReportWindow::cmdView_Click()
{
    const ReportDefinition def = dailyCumulativeDefinition();
    const auto rows = attempt([&] { return readDailyCumulative(gcnMain(), dtpDate->date(), trimmed(cboBranch)); });
    if (!rows) return;
    ReportData data;
    data.rows = *rows;
    showGrid(def, data);
}

QString HODailyReportWindow::cmdExcel_Click()
{
    const QDate day = dtpDate->date();
    const QString branch = trimmed(cboBranch);
    // Before the first View the grid has no columns. Setting the definition with no rows gives the
    // export the report's columns to work from.
    if (grid()->columnCount() == 0) grid()->setReport(dailyCumulativeDefinition(), {});
    // For 5 March 2024, with English month names, the name is "Daily_Overall_Rpt_05-Mar" and the
    // heading ends in "05-Mar-2024". The branch line stays empty when no branch is chosen.
    return common::ExportGridToExcel(QStringLiteral("Daily_Overall_Rpt_") + day.toString(QStringLiteral("dd-MMM")), grid(),
                                     QStringLiteral("Daily Overall report as on ") + day.toString(QStringLiteral("dd-MMM-yyyy")),
                                     branch.isEmpty() ? QString() : QStringLiteral("Branch:-") + branch);
}

}  // namespace reports
