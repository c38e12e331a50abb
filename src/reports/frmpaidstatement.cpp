/*
 * Shows and prints the paid statement of a branch over a range of booking dates. Enter leads from
 * the From date to the To date, then loads the branches found in that range and goes on to the
 * branch list and the preview button. Preview and print each read the statement afresh through
 * read with the values then on the screen, so a print does not depend on an earlier preview.
 */
#include "reports/frmpaidstatement.h"

#include "common/fields.h"
#include "common/message.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

namespace reports {

PaidStatementWindow::PaidStatementWindow(QWidget *parent) : ReportWindow(parent, QStringLiteral("frmPaidStatement"))
{
    setWindowTitle(QStringLiteral("Report"));
    lblTitle->setText(QStringLiteral("Paid Statement New Format"));
    dtpFromDate->setDate(QDate::currentDate());
    cboBranch = makeList(QStringLiteral("cboBranch"));
    cboBranch->setEditable(false);
    layoutScreen({{QStringLiteral("From BK Date"), dtpFromDate}, {QStringLiteral("To BK Date"), dtpToDate},
                  {QStringLiteral("Branch Code"), cboBranch}},
                 {cmdPreview, cmdPrint, cmdExit});
    // Buttons of the base window that this screen does not lay out; hidden so that they do not
    // show unplaced.
    cmdReprint->hide();
    cmdExcel->hide();
    connect(cmdPreview, &QPushButton::clicked, this, &PaidStatementWindow::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &PaidStatementWindow::cmdPrint_Click);
}

PaidStatementFilter PaidStatementWindow::filter() const
{
    return {dtpFromDate->date(), dtpToDate->date(), trimmed(cboBranch)};
}

bool PaidStatementWindow::onEnter(QWidget *control)
{
    if (control == dtpFromDate) {
        // Focus moves on just when the date was left as entered; if it was moved into the month,
        // the focus stays so that the user can see the new date.
        const QDate shown = dtpFromDate->date();
        moveFromDateIntoMonth();
        if (dtpFromDate->date() == shown) dtpToDate->setFocus();
    } else if (control == dtpToDate) {
        if (fixToDateOrder(false)) return true;
        QStringList branches;
        try {
            branches = paidStatementBranches(gcnMain(), dtpFromDate->date(), dtpToDate->date());
        } catch (const db::DbError &e) {
            ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
            return true;
        }
        if (branches.isEmpty()) {
            tell(QStringLiteral("There is No Branch Details"), dtpToDate);
            return true;
        }
        cboBranch->clear();
        cboBranch->addItems(branches);
        // Adding items to an empty combo box selects the first one, so the choice is taken back
        // and no branch is picked unasked.
        cboBranch->setCurrentIndex(-1);
        cboBranch->setFocus();
    } else if (control == cboBranch) {
        cmdPreview->setFocus();
    } else {
        return false;
    }
    return true;
}

std::optional<PaidStatement> PaidStatementWindow::read()
{
    try {
        return readPaidStatement(gcnMain(), filter());
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), session().gstrCompanyName, ui::Icon::Critical, ui::Buttons::Ok, this);
        return std::nullopt;
    }
}

void PaidStatementWindow::cmdPreview_Click()
{
    const auto s = read();
    // A failed read has been told already; a statement without lines is another case and gets its
    // own notice.
    if (!s) return;
    const QString from = dtpFromDate->date().toString(QStringLiteral("dd-MMM-yyyy"));
    if (s->lines.isEmpty())
        return tell(QStringLiteral("There is No Records in  ") + from + QLatin1Char('.'), dtpFromDate,
                    QStringLiteral("Report Preview"));
    ReportData data;
    data.rows = paidStatementRows(*s);
    showGrid(paidStatementDefinition(), data);
}

void PaidStatementWindow::cmdPrint_Click()
{
    const auto s = read();
    if (!s) return;
    if (s->lines.isEmpty())
        return tell(QStringLiteral("There is no Record in ") + dtpFromDate->date().toString(QStringLiteral("dd-MMM-yyyy")),
                    dtpFromDate, QStringLiteral("Print"));
    const Session &ss = session();
    PaidStatementPrint p{ReportStyle::fromSession(), ss.gstrCompanyName, ss.gstrCompanyCity, ss.gstrWorkBranchName, filter(), {}};
    // The print time comes from the server, and if that read fails nothing is printed.
    try {
        p.printedAt = serverDateTimeText();
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), ss.gstrCompanyName, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    printDocument(paidStatementDocument(p, *s), QStringLiteral("ZVN3"), lblTitle->text());
}

}  // namespace reports
