/*
 * Shows and prints the daily paid statement of a single day. It reshapes the common report window:
 * the first date becomes the one date and Preview becomes View, while the second date, Reprint and
 * Excel are hidden. View and Print each read the statement through scope(), which joins the day to
 * the session's office, and a database error from either is shown as a message.
 */
#include "reports/frmbookingstmt.h"

#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace reports {

BookingStmtWindow::BookingStmtWindow(QWidget *parent) : ReportWindow(parent, QStringLiteral("frmBookingStmt"))
{
    setWindowTitle(QStringLiteral("Booking A/c Statement"));
    pickersTakeServerDate = false;
    // The same widgets under new names, not new ones: dtpDate is the base's dtpFromDate and
    // cmdView its cmdPreview. Code that looks them up by object name must use the new names.
    dtpDate = dtpFromDate;
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpToDate->hide();
    cmdView = cmdPreview;
    cmdView->setObjectName(QStringLiteral("cmdView"));
    cmdView->setText(QStringLiteral("&View"));
    lblTitle->setText(QStringLiteral("Booking A/c Statement"));
    layoutScreen({{QStringLiteral("Tran Date"), dtpDate}}, {cmdView, cmdPrint, cmdExit});
    cmdReprint->hide();
    cmdExcel->hide();
    setServerDay(dtpDate);
    msgReportPreview->setObjectName(QStringLiteral("msgGrid"));
    connect(cmdView, &QPushButton::clicked, this, &BookingStmtWindow::cmdView_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &BookingStmtWindow::cmdPrint_Click);
}

DailyPaidScope BookingStmtWindow::scope() const
{
    const Session &s = session();
    // Filled by position, so the values must keep the order of the fields in DailyPaidScope.
    return {dtpDate->date(), s.gblnHeadOffice, s.gstrWorkBranchCode, s.gstrUserBranchCode, s.gstrOfficeType,
            s.gstrCentreCode};
}

bool BookingStmtWindow::onEnter(QWidget *control)
{
    if (control != dtpDate) return false;
    // A refused day leaves the focus where datesOpenDay() put it; Enter still counts as dealt
    // with.
    if (datesOpenDay()) cmdView->setFocus();
    return true;
}

bool BookingStmtWindow::onEscape(QWidget *control)
{
    if (control == dtpDate) {
        cmdExit->setFocus();
        return true;
    }
    return ReportWindow::onEscape(control);
}

void BookingStmtWindow::cmdView_Click()
{
    const ReportDefinition def = dailyPaidDefinition();
    // Emptied before the day is checked, so the old report is gone even when the day is refused,
    // nothing is found or the read fails.
    grid()->setReport(def, {});
    if (!datesOpenDay()) return;
    try {
        const DailyPaidStatement st = readDailyPaid(gcnMain(), scope());
        // An empty statement gives no message: the grid just stays without rows.
        if (st.isEmpty()) return;
        ReportData data;
        data.rows = dailyPaidGridRows(st);
        showGrid(def, data);
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
    }
}

void BookingStmtWindow::cmdPrint_Click()
{
    const Session &s = session();
    // Outside the head office nothing is read; the user gets the message and is moved to Exit.
    if (!s.gblnHeadOffice) {
        ui::showMessage(kPrintInBranchText, {}, ui::Icon::Information, ui::Buttons::Ok, this);
        cmdExit->setFocus();
        return;
    }
    try {
        // Print reads again and does not use the grid, so it works without a View before it. The
        // read sits inside the try because it may throw.
        DailyPaidPrint p{ReportStyle::fromSession(), s.gstrCompanyName, s.gstrCompanyCity, s.gstrWorkBranchName,
                         dtpDate->date(), readDailyPaid(gcnMain(), scope())};
        if (p.statement.isEmpty()) return;
        printDocument(dailyPaidDocument(p), QStringLiteral("ZVN2"), QStringLiteral("Booking A/c Statement"));
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
    }
}

}  // namespace reports
