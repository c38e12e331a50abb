/*
 * Declares the stock screen, whose single filter is a branch and which has no dates. The list is
 * filled from the number series when the screen opens, and Show reads the chosen branch's series
 * into the grid through readStock.
 */
#include "reports/books/frmstockreport.h"

#include "session/session.h"

#include <QComboBox>

namespace reports {

ReportDeclaration stockReportDeclaration()
{
    ReportDeclaration d;
    d.objectName = QStringLiteral("frmStockReport");
    d.windowTitle = QStringLiteral("Booking Consignments stock report.");
    d.title = QStringLiteral("Consignment Stock Details Report");
    d.titleName = QStringLiteral("Label1");
    d.gridName = QStringLiteral("msgGrid");
    d.previewCaption = QStringLiteral("&Show");
    d.previewName = QStringLiteral("cmdShow");
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBranch"), QStringLiteral("Branch"));
    branch.labelName = QStringLiteral("Label2");
    // The filter values are ignored because no other filter narrows this list; only the session's
    // office decides which code is passed.
    branch.fill = [](QSqlDatabase cn, const FilterValues &) {
        const Session &s = session();
        return listValues(cn, stockBranchQuery(cn, s.gblnHeadOffice ? QString() : s.gstrUserBranchCode));
    };
    branch.clearFirst = true;
    branch.emptyText = QStringLiteral("There is No Branch Details");
    branch.emptyFocus = QStringLiteral("cmdExit");
    branch.required = {When::BranchMode, When::BranchMode};
    branch.requiredText = QStringLiteral("Select Any Branch");
    branch.escape = Escape::Exit;
    d.filters << branch;
    // No date entry comes before the list to trigger its filling, so it is filled on opening at
    // every office.
    d.fillOnOpen = When::Always;
    d.definition = stockDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        r.grid = readStock(cn, v.text(QStringLiteral("cboBranch")));
        // readStock returns a finished grid, so emptiness is judged by its row count.
        r.empty = r.grid.rowCount() == 0;
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Records"), {}, QStringLiteral("cmdExit")};
    d.flow.preview.start = PreviewStart::Clears;  // every Show starts from the headings and one empty row
    return d;
}

StockReportWindow::StockReportWindow(QWidget *parent) : ReportScreen(parent, stockReportDeclaration())
{
    cboBranch = list(QStringLiteral("cboBranch"));
    // The same button under a second name: a change to one shows on the other.
    cmdShow = cmdPreview;
}

}  // namespace reports
