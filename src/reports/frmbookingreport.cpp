/*
 * Shows, prints, reprints and exports a booking statement for a date range narrowed by five lists.
 * Enter walks the filters from the dates down to the rate: each list is filled when the step above
 * it is left, using the values filter() reads at that moment, so the order of the road matters.
 * Preview, Print and Reprint start from the same filter(), and Preview and Print each run a read
 * of their own. Sessions outside the head office pass extra checks on branch, sub branch and
 * dates, while the head office may leave the lists blank.
 */
#include "reports/frmbookingreport.h"

#include "common/gridexport.h"
#include "common/message.h"
#include "reports/frmpagewiseprint.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace reports {

BookingReportWindow::BookingReportWindow(const screenargs::Statement &statement, QWidget *parent)
    : ReportWindow(parent, QStringLiteral("frmBookingReport"))
{
    // Kept for the later steps: Print takes its heading and job name from it, and Reprint hands it
    // on whole.
    m_statement = statement;
    // An empty title leaves the label's text as the base window set it.
    if (!statement.title.isEmpty()) lblTitle->setText(statement.title);
    cboBranch = makeList(QStringLiteral("cboBranch"));
    cboSubBranch = makeList(QStringLiteral("cboSubBranch"));
    cboBMode = makeList(QStringLiteral("cboBMode"));
    cboPayment = makeList(QStringLiteral("cboPayment"));
    cboRate = makeList(QStringLiteral("cboRate"));
    layoutScreen({{QStringLiteral("From BK Date"), dtpFromDate},
                  {QStringLiteral("To BK Date"), dtpToDate},
                  {QStringLiteral("Branch Code"), cboBranch},
                  {QStringLiteral("Sub Branch"), cboSubBranch},
                  {QStringLiteral("Booking Mode"), cboBMode},
                  {QStringLiteral("Payment"), cboPayment},
                  {QStringLiteral("Rate Type"), cboRate}},
                 {cmdPreview, cmdPrint, cmdReprint, cmdExcel, cmdExit});
    // The export is for the head office. cmdPreview_Click sets the same two states again, and
    // cmdExcel_Click tests the session once more.
    const bool ho = session().gblnHeadOffice;
    cmdExcel->setVisible(ho);
    cmdExcel->setEnabled(ho);
    connect(cmdPreview, &QPushButton::clicked, this, &BookingReportWindow::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &BookingReportWindow::cmdPrint_Click);
    connect(cmdReprint, &QPushButton::clicked, this, &BookingReportWindow::cmdReprint_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &BookingReportWindow::cmdExcel_Click);
}

// Reads the controls afresh on each call and keeps no copy. It is also called while the road is
// half walked, to fill the next list, so a list further down may still be blank or hold an earlier
// choice.
StatementFilter BookingReportWindow::filter() const
{
    StatementFilter f = baseFilter();
    f.branch = trimmed(cboBranch);
    f.subBranch = trimmed(cboSubBranch);
    f.bookingMode = trimmed(cboBMode);
    f.payment = trimmed(cboPayment);
    f.rate = trimmed(cboRate);
    return f;
}

// One step of the road for each filter. True means that the key was dealt with here, even when the
// step was refused and the focus did not move on; false means the control has no step in this
// window.
bool BookingReportWindow::onEnter(QWidget *control)
{
    if (control == dtpFromDate) {
        moveFromDateIntoMonth();
        dtpToDate->setFocus();
    } else if (control == dtpToDate) {
        toDateEnter();
    } else if (control == cboBranch) {
        FillSubBranchList();
    } else if (control == cboSubBranch) {
        FillBookingModeList();
    } else if (control == cboBMode) {
        FillPaymentTypeList();
    } else if (control == cboPayment) {
        FillRateTypeList();
    } else if (control == cboRate) {
        cmdPreview->setFocus();
    } else {
        return false;
    }
    return true;
}

// Both date checks come before the branch list is read, and either one ends the step. Here a true
// from fixToDateOrder() stops, while from datesOpen() it is false that stops.
void BookingReportWindow::toDateEnter()
{
    if (fixToDateOrder(false)) return;
    if (!datesOpen(false)) return;
    const bool ho = session().gblnHeadOffice;
    if (!fillList(cboBranch, StatementList::Branch, filter(), !ho))
        return tell(QStringLiteral("There is No Branch Details"), dtpToDate);
    cboBranch->setFocus();
}

void BookingReportWindow::FillSubBranchList()
{
    // A blank branch is accepted from the head office alone; others are sent back to choose one.
    if (!session().gblnHeadOffice && trimmed(cboBranch).isEmpty())
        return tell(QStringLiteral("Select Branch"), cboBranch);
    // Cleared before filter() is called, so the old sub branch is not part of the filter that the
    // new list is read with. When nothing is found the list stays empty and no message is given
    // here.
    cboSubBranch->clear();
    if (fillList(cboSubBranch, StatementList::SubBranch, filter())) cboSubBranch->setFocus();
}

void BookingReportWindow::FillBookingModeList()
{
    if (!session().gblnHeadOffice && trimmed(cboSubBranch).isEmpty())
        return tell(QStringLiteral("Select Sub Branch"), cboSubBranch);
    // With nothing found the focus goes back two steps, to the branch, since a blank sub branch
    // list may be the outcome of that choice.
    if (!fillList(cboBMode, StatementList::BookingMode, filter()))
        return tell(QStringLiteral("There is No Booking Mode Details"), cboBranch);
    cboBMode->setFocus();
}

void BookingReportWindow::FillPaymentTypeList()
{
    if (!fillList(cboPayment, StatementList::Payment, filter()))
        return tell(QStringLiteral("There is No Payment Type Details"), cboBMode);
    cboPayment->setFocus();
}

void BookingReportWindow::FillRateTypeList()
{
    if (!fillList(cboRate, StatementList::Rate, filter()))
        return tell(QStringLiteral("There is No Rate Type Details"), cboPayment);
    cboRate->setFocus();
}

// True when the choice is missing, not merely when the office needs one: a PBO with a sub branch
// chosen gives false, as does any other office type with the list blank.
bool BookingReportWindow::subBranchRequired() const
{
    const QString type = session().gstrOfficeType;
    return (type == QLatin1String("COLLECTION CENTRE") || type == QLatin1String("PBO")) && trimmed(cboSubBranch).isEmpty();
}

void BookingReportWindow::cmdPreview_Click()
{
    const bool ho = session().gblnHeadOffice;
    cmdExcel->setVisible(ho);
    cmdExcel->setEnabled(ho);
    // The first check that fails speaks and takes the focus: branch, then sub branch, then dates.
    if (!ho) {
        if (trimmed(cboBranch).isEmpty()) return tell(QStringLiteral("Select Branch"), cboBranch);
        if (subBranchRequired()) return tell(QStringLiteral("Select Sub Branch"), cboSubBranch);
        if (!datesOpen()) return;
    }
    // The same definition runs the read and lays out the grid, so the columns match the rows.
    const ReportDefinition def = modeStatementDefinition();
    const auto data = runReport(def, modeStatementQuery(filter()));
    // No result at all ends the step without a message from here; a result without rows is told
    // below. Neither reaches showGrid().
    if (!data) return;
    if (data->rows.isEmpty())
        return tell(QStringLiteral("There is No Records in  ") + dtpFromDate->date().toString(QStringLiteral("dd-MMM-yyyy"))
                        + QLatin1Char('.'),
                    dtpFromDate, QStringLiteral("Report Preview"));
    showGrid(def, *data);
}

void BookingReportWindow::cmdPrint_Click()
{
    // Tested before the filters, so a refused user is not asked to correct them first. The dates
    // are checked before the sub branch here, the reverse of Preview.
    if (printRefusedInBranch()) return;
    if (!session().gblnHeadOffice) {
        if (trimmed(cboBranch).isEmpty()) return tell(QStringLiteral("Select Branch"), cboBranch);
        if (!datesOpen()) return;
        if (subBranchRequired()) return tell(QStringLiteral("Select Sub Branch"), cboSubBranch);
    }
    // One copy of the filter serves the read, the heading and the message, so the printed dates
    // are those that were read.
    const StatementFilter f = filter();
    ReportQuery q = modeStatementQuery(f);
    const auto data = runReport(statementPrintDefinition(), q);
    if (!data) return;
    if (data->rows.isEmpty())
        return tell(QStringLiteral("There is no Record in ") + f.from.toString(QStringLiteral("dd-MMM-yyyy")),
                    dtpFromDate, QStringLiteral("Print"));
    StatementPrint p = statementPrintBase();
    p.titleLine = m_statement.title + QStringLiteral(" From ") + headingDate(f.from) + QStringLiteral(" To ")
                  + headingDate(f.to);
    p.filterLines = {modeFilterLine(p.style, f.branch)};
    p.rows = *data;
    p.printedAt = serverDateTimeText();
    printDocument(statementDocument(p), QStringLiteral("ZVN3"), m_statement.title);
}

void BookingReportWindow::cmdReprint_Click()
{
    if (printRefusedInBranch()) return;
    // The open-date check applies to the head office too, unlike in Preview and Print; the lists
    // are not checked.
    if (!datesOpen()) return;
    // A local window: it is destroyed when this method returns. The focus goes to the first date
    // whether or not there were rows.
    PagewisePrintWindow reprint(this, filter(), m_statement);
    reprint.showIfRows();
    dtpFromDate->setFocus();
}

void BookingReportWindow::cmdExcel_Click()
{
    if (!session().gblnHeadOffice) return;
    const QDate from = dtpFromDate->date(), to = dtpToDate->date();
    // Hands over the grid as it stands, with no read, so the rows come from an earlier Preview.
    // For 1 to 15 March the name is Booking_Details_Rpt_01-Mar_15-Mar.
    common::ExportGridToExcel(QStringLiteral("Booking_Details_Rpt_") + from.toString(QStringLiteral("dd-MMM"))
                                  + QLatin1Char('_') + to.toString(QStringLiteral("dd-MMM")),
                              grid(), QStringLiteral("Booking details Report "),
                              QStringLiteral("Booking From Date ") + from.toString(QStringLiteral("dd-MMM-yyyy"))
                                  + QStringLiteral(" - ") + to.toString(QStringLiteral("dd-MMM-yyyy")));
}

}  // namespace reports
