/*
 * Turns a date and a branch into the list of cancelled bills, on the grid and on paper. dayScreen
 * supplies the single-date base, and the declaration adds the branch list, the read and the print
 * settings. One read serves both outputs: its rows fill the grid and are copied into the closure
 * that later builds the document.
 */
#include "reports/statements/frmcancelreport.h"

#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>

namespace reports {

ReportDeclaration cancelReportDeclaration(const screenargs::Report &report)
{
    ReportDeclaration d = dayScreen(QStringLiteral("frmCancelReport"), QStringLiteral("Invoice Bill - Cancel Report"),
                                    QStringLiteral("Bk Date"), QStringLiteral("msgCancelReport"), OpenDate::MonthDay);
    if (!report.title.isEmpty()) d.title = report.title;
    d.boldType = true;
    d.titleName = QStringLiteral("lblCaption");
    d.filters[0].labelName = QStringLiteral("lblDate");
    d.filters[0].dates.outsideMonth = OutsideMonth::MovedIn;
    d.filters[0].dates.stayWhenMoved = true;
    Filter branch = makeFilter(FilterKind::List, QStringLiteral("cboBranch"), QStringLiteral("Branch"));
    branch.labelName = QStringLiteral("Label2");
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) {
        const Session &s = session();
        // A one-column text definition is enough to use run for plain branch codes; only the first
        // value of each row is kept.
        ReportDefinition codes;
        codes.columns = {{{}, 0, Align::Left, Format::Text, QStringLiteral("v"), {}, false}};
        QStringList out;
        // The query gets the chosen day, and the login's own branch code unless this is the head
        // office.
        for (const QVariantList &r : run(cn, codes, cancelBranchQuery(v.from, s.gblnHeadOffice ? QString() : s.gstrBranchCode)).rows)
            out << r.value(0).toString();
        return out;
    };
    branch.emptyText = QStringLiteral("There is No Branch Details");
    branch.clearFirst = true;
    branch.required = {When::BranchMode, When::BranchMode};
    branch.requiredText = QStringLiteral("Select Branch Code");
    d.filters << branch;
    d.definition = cancelDefinition();
    d.progress = true;
    // The scope is fixed when the screen is declared, while the login user and the branch are
    // taken afresh at each read.
    d.read = [individual = report.scope == screenargs::Scope::Individual](QSqlDatabase cn, const FilterValues &v) {
        const CancelFilter f{v.from, individual, session().gstrLoginUser, v.text(QStringLiteral("cboBranch"))};
        ReportResult r;
        r.grid = run(cn, cancelDefinition(), cancelQuery(f), v.progress);
        r.empty = r.grid.rows.isEmpty();
        r.document = [f, rows = r.grid](const PrintContext &c) {
            CancelPrint p{c.style, c.company, c.city, f, c.staff, c.printedAt, rows};
            // On a laser style both type sizes become 9. The change is made to the print's own
            // style, not to the context's.
            if (p.style.laser) p.style.wide.size = p.style.normal.size = 9;
            return cancelDocument(p);
        };
        return r;
    };
    d.emptyPreview = d.emptyPrint = {QStringLiteral("There is No Cancel Entries in %1"), QStringLiteral("Bill Cancel Report")};
    d.paperForm = QStringLiteral("ZVN3");
    // Print asks the staff's name first: up to 25 capitals, no digits.
    d.flow.print.staffName = StaffNameStep{25, StaffNameStep::Digits::Refused, QStringLiteral("Label1")};
    return d;
}

CancelReportWindow::CancelReportWindow(const screenargs::Report &report, QWidget *parent)
    : ReportScreen(parent, cancelReportDeclaration(report))
{
    // Second names for the base's date field and Preview button, not new controls.
    dtpDate = dtpFromDate;
    cboBranch = list(QStringLiteral("cboBranch"));
    cmdView = cmdPreview;
}

}  // namespace reports
