/*
 * Sets up the cumulative book screen: two dates, a branch list that depends on them, and a read
 * shared by Preview and Print. The read resolves the branch name first and stops there if it is
 * unknown; otherwise one fetched list fills the grid and, for Print, the document as well. Export
 * takes its file name and title rows from the same filter values.
 */
#include "reports/books/frmcumbookreport.h"

#include "common/gridexport.h"
#include "session/session.h"

#include <QComboBox>
#include <QLocale>

namespace reports {

namespace {
const QString kBranch = QStringLiteral("cboBranchName");
const QString kTitle = QStringLiteral("Cons No Book Cumulative Report");

// The chosen branch's code: empty for every branch; none for a name the master lacks.
std::optional<QString> chosenBranch(QSqlDatabase cn, const FilterValues &v)
{
    // The two kinds of nothing must stay apart: blank text returns an optional holding an empty
    // string, an unknown name an optional holding no value. Callers test the optional before they
    // look at the string.
    const QString name = v.text(kBranch);
    if (name.isEmpty()) return QString();
    return branchCodeOfName(cn, name);
}
}  // namespace

ReportDeclaration cumBookReportDeclaration()
{
    ReportDeclaration d;
    d.objectName = QStringLiteral("frmCumConsBkRpt");
    d.windowTitle = QStringLiteral("Cumulative  Cons No Book Report.");
    d.title = kTitle;
    d.gridName = QStringLiteral("msgDaily");
    d.openDate = OpenDate::Today;
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From"));
    from.labelName = QStringLiteral("lblEntryDate");
    from.dates.outsideMonth = OutsideMonth::MovedIn;
    from.escape = Escape::Exit;
    Filter to = makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), QStringLiteral("To"));
    to.labelName = QStringLiteral("lblToDate");
    to.dates.outsideMonth = OutsideMonth::MovedIn;
    // Set on the To date alone; the From date keeps the default.
    to.dates.stayWhenMoved = true;
    to.escape = Escape::Exit;
    Filter branch = makeFilter(FilterKind::List, kBranch, QStringLiteral("Branch :"));
    branch.labelName = QStringLiteral("Label1");
    // Only the period is passed here, not the session's branch, so the call is the same at the
    // head office and at a branch.
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) { return cumBookBranchNames(cn, v.from, v.to); };
    branch.clearFirst = true;
    branch.editable = true;
    branch.escape = Escape::First;
    d.filters << from << to << branch;
    d.definition = cumBookDefinition();
    // Builds both reads from one body, so a change to the lookup or the query reaches Preview and
    // Print alike. The flag is copied into the callback, which outlives this call.
    const auto readFor = [](bool forPrint) {
        return [forPrint](QSqlDatabase cn, const FilterValues &v) {
            ReportResult r;
            const auto code = chosenBranch(cn, v);
            // A name the branch master lacks: nothing read, untold, the grid as it was; the
            // focus goes to the From date after a Preview, to the branch list after a Print.
            if (!code) {
                r.emptyUntold = true;
                r.untoldFocus = forPrint ? kBranch : QStringLiteral("dtpFromDate");
                return r;
            }
            // The grid and the document are both made from this list, so within one read they
            // cannot disagree.
            const QList<CumBookRow> rows = readCumBooks(cn, v.from, v.to, *code);
            r.empty = rows.isEmpty();
            r.grid.rows = cumBookGridRows(rows);
            // The heading follows the code, not the text: if the master held a blank code for a
            // name, the read would cover every branch and the name is left out to match. Rows,
            // date and name are copies, since the document is drawn after the read returns.
            if (forPrint)
                r.document = [rows, from = v.from, name = code->isEmpty() ? QString() : v.text(kBranch)](const PrintContext &c) {
                    return cumBookDocument({c.style, condensedFont(c.style), c.company, c.city, kTitle, from, name, c.printedAt, rows});
                };
            return r;
        };
    };
    d.read = readFor(false);
    d.readPrint = readFor(true);
    d.emptyPreview = {QStringLiteral("No Records to Display."), QStringLiteral("Report Preview"), QStringLiteral("dtpFromDate")};
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print"), QStringLiteral("dtpFromDate")};
    d.flow = ScreenFlow::roadThenGrid();
    d.flow.emptyRead = EmptyRead::Clears;
    d.paperForm = QStringLiteral("ZVN3");
    // The Cum part keeps this file apart from the book entry export of the same period: 1 to 31
    // March 2024 gives Con_Book_Entry_Cum_01Mar24_31Mar24.
    d.excelFile = [](const FilterValues &v) {
        const auto day = [](const QDate &x) { return QLocale::c().toString(x, QStringLiteral("ddMMMyy")); };
        return QStringLiteral("Con_Book_Entry_Cum_") + day(v.from) + QLatin1Char('_') + day(v.to);
    };
    // The screen's own export: three title rows (the firm's line, the title, the period),
    // the grid's heading row right under them in row 4.
    d.excelTitles = [](const FilterValues &v) {
        // The branch leads the title here, as in "NORTH - Consignment Book Entry cumulative
        // Report"; without one the row starts at "Consignment".
        const QString branch = v.text(kBranch);
        const auto day = [](const QDate &x) { return QLocale::c().toString(x, QStringLiteral("dd-MMM-yyyy")); };
        return QStringList{common::exportFirmLine(),
                           (branch.isEmpty() ? QString() : branch + QStringLiteral(" - "))
                               + QStringLiteral("Consignment Book Entry cumulative Report "),
                           QStringLiteral("From Date ") + day(v.from) + QStringLiteral(" To ") + day(v.to)};
    };
    d.excelEmpty = true;
    return d;
}

CumBookReportWindow::CumBookReportWindow(QWidget *parent) : ReportScreen(parent, cumBookReportDeclaration())
{
    // Valid only once the base has been constructed from the declaration that names this list.
    cboBranchName = list(kBranch);
}

}  // namespace reports
