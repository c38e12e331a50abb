/*
 * Builds the declaration from which the shared report screen makes the deleted-entries screen, and
 * points the window's members at the resulting controls. The two dates feed the entry-type list,
 * and all three values go into the read, whose rows serve both the grid and the printed document.
 * Controls are found by name, so the names given to the filters, the tab order, the focus target
 * and the lookups have to agree.
 */
#include "reports/logs/frmdeletedlogreport.h"

#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>

namespace reports {

ReportDeclaration deletedLogReportDeclaration()
{
    ReportDeclaration d;
    d.boldType = true;
    d.objectName = QStringLiteral("frmDeletedRpt");
    d.windowTitle = QStringLiteral("Deleted Details Report");
    d.title = QStringLiteral(" Deleted Details Report");
    d.titleName = QStringLiteral("lblArea");
    d.gridName = QStringLiteral("msgDel");
    d.previewCaption = QStringLiteral("&Show");
    d.previewName = QStringLiteral("cmdShow");
    d.openDate = OpenDate::Today;
    d.pickersTakeServerDate = false;
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From Entrty Date"));
    from.labelName = QStringLiteral("lblRDateDate");
    from.dates.outsideMonth = OutsideMonth::FromReset;
    from.escape = Escape::Exit;
    Filter to = makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), QStringLiteral("To Entrty Date"));
    to.labelName = QStringLiteral("Label1");
    to.dates.outsideMonth = OutsideMonth::FromReset;
    to.dates.orderText = QStringLiteral("Entry To Date Should not be less than Entry From Date");
    to.dates.orderFocusFrom = true;
    to.escape = Escape::Exit;
    Filter type = makeFilter(FilterKind::List, QStringLiteral("cboEType"), QStringLiteral("Entry Type"));
    type.labelName = QStringLiteral("lblRsNo");
    // The types offered are queried for the chosen dates, so the list follows both pickers and can
    // differ from one range to the next.
    type.fill = [](QSqlDatabase cn, const FilterValues &v) { return listValues(cn, deletedTypesQuery(v.from, v.to)); };
    type.emptyText = QStringLiteral("Record not Found");
    type.emptyFocus = QStringLiteral("dtpFromDate");
    type.escape = Escape::Exit;
    d.filters << from << to << type;
    d.definition = deletedDefinition();
    d.progress = true;
    // The entry type is fetched under its control's name, cboEType; a rename has to reach this
    // key, the tab order and the constructor together.
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        const DeletedFilter f{v.from, v.to, v.text(QStringLiteral("cboEType"))};
        ReportResult r;
        r.grid = readDeleted(cn, f, v.progress);
        r.empty = r.grid.rows.isEmpty();
        // The document is built after this read has returned, so filter, rows and phone are held
        // by value. The phone is the session's at the time of the read, while style, company, city
        // and print time come from the context at printing.
        r.document = [f, rows = r.grid, phone = session().gstrCompanyPhone](const PrintContext &c) {
            return deletedDocument({c.style, c.company, c.city, phone, f, c.printedAt, rows});
        };
        return r;
    };
    d.emptyPreview = {QStringLiteral("Records Not Found ")};
    d.flow.preview.start = PreviewStart::Clears;  // every Show starts from the headings and one empty row
    d.progressName = QStringLiteral("proBar");
    d.emptyPrint = {QStringLiteral("There is no record")};
    d.flow.grid.enterToPrint = true;
    d.paperForm = QStringLiteral("ZVN3");
    // The grid stands, without rows, from the opening, between the entry type and Show.
    d.flow.grid.shownAtOpen = true;
    d.tabOrder = {QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), QStringLiteral("cboEType"), QStringLiteral("msgDel"), QStringLiteral("cmdShow"), QStringLiteral("cmdPrint"), QStringLiteral("cmdExit")};
    return d;
}

DeletedLogReportWindow::DeletedLogReportWindow(QWidget *parent) : ReportScreen(parent, deletedLogReportDeclaration())
{
    // The base constructor has already built the controls from the declaration, so they can be
    // looked up here.
    cboEType = list(QStringLiteral("cboEType"));
    cmdShow = cmdPreview;
}

}  // namespace reports
