/*
 * Describes the paid statement screen: two dates and a branch go into one read, whose lines fill
 * the grid and are kept for the printed document. The window hands this declaration to its
 * ReportScreen base, then sets the opening dates and picks out the branch box.
 */
#include "reports/statements/frmpaidstatement.h"

#include "data/programclock.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>

namespace reports {

ReportDeclaration paidStatementDeclaration(const QString &companyName)
{
    ReportDeclaration d;
    d.objectName = QStringLiteral("frmPaidStatement");
    d.windowTitle = QStringLiteral("Report");
    d.title = QStringLiteral("Paid Statement New Format");
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From BK Date"));
    from.dates.outsideMonth = OutsideMonth::MovedIn;
    from.dates.stayWhenMoved = true;
    Filter to = makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), QStringLiteral("To BK Date"));
    to.dates.orderFix = OrderFix::OwnDay;
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBranch"), QStringLiteral("Branch Code"));
    // The branches offered depend on both dates, so the list belongs to one date range.
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) { return paidStatementBranches(cn, v.from, v.to); };
    branch.emptyText = QStringLiteral("There is No Branch Details");
    d.filters = {from, to, branch};
    d.definition = paidStatementDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        // The name must stay the one given to the branch filter above, as the chosen branch is
        // looked up by it.
        const PaidStatementFilter f{v.from, v.to, v.text(QStringLiteral("cboBranch"))};
        const PaidStatement st = readPaidStatement(cn, f);
        ReportResult r;
        r.empty = st.lines.isEmpty();
        r.grid.table = paidStatementTable(st);
        // Lines and filter are copied, so a print carries the dates and branch its rows were read
        // with, even if the boxes have changed since; the print time comes from the print context.
        r.document = [st, f](const PrintContext &c) {
            return paidStatementDocument({c.style, c.company, c.city, c.workBranchName, f, c.printedAt}, st);
        };
        return r;
    };
    // %1 is a placeholder and must stay in both texts.
    d.emptyPreview = {QStringLiteral("There is No Records in  %1."), QStringLiteral("Report Preview")};
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print")};
    d.flow.failure.title = companyName;
    d.paperForm = QStringLiteral("ZVN3");
    return d;
}

PaidStatementWindow::PaidStatementWindow(QWidget *parent)
    : ReportScreen(parent, paidStatementDeclaration(session().gstrCompanyName))
{
    dtpFromDate->setDate(appclock::today());
    // The To date shows the date stored with the screen until its first focus sets it.
    dtpToDate->setDate(QDate(2002, 4, 26));
    // The cast is unchecked and relies on a List filter being built as a combo box.
    cboBranch = static_cast<QComboBox *>(filterControl(QStringLiteral("cboBranch")));
}

}  // namespace reports
