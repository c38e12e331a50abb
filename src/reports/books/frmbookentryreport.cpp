/*
 * Describes the book entry screen to ReportScreen as one declaration of filters, callbacks and
 * texts. The two dates narrow the branch list, and the chosen values then reach the read, the
 * export name and the export titles. Preview and Print run the same read, which turns the branch
 * name into a code and fetches the entries for the grid; Print also attaches a document to draw
 * later. The callbacks keep no state between calls.
 */
#include "reports/books/frmbookentryreport.h"

#include "common/gridexport.h"
#include "reports/books/core/cumbookreport.h"
#include "session/session.h"

#include <QComboBox>
#include <QLocale>

namespace reports {

namespace {
// One key for the filter, its value, the focus target and the window's list lookup, so all four
// change together.
const QString kBranch = QStringLiteral("cboBranchName");
const QString kTitle = QStringLiteral("Daily Cons No Book Report");

// The C locale keeps month names English on every machine: 5 March 2024 with ddMMMyy gives
// 05Mar24.
QString day(const QDate &d, const char *format) { return QLocale::c().toString(d, QString::fromLatin1(format)); }
}  // namespace

ReportDeclaration bookEntryReportDeclaration()
{
    ReportDeclaration d;
    d.objectName = QStringLiteral("frmDlyConsBkRpt");
    d.windowTitle = QStringLiteral("Daily Cons No Book Report.");
    d.title = kTitle;
    d.gridName = QStringLiteral("msgDaily");
    d.openDate = OpenDate::Today;
    // Head office: a date outside the open month moves into it and Enter goes on. A branch:
    // a closed day at either end of the period stops the Preview.
    Filter from = makeFilter(FilterKind::FromDate, QStringLiteral("dtpFromDate"), QStringLiteral("From"));
    from.dates.outsideMonth = OutsideMonth::MovedIn;
    from.dates.closed = ClosedDay::OnRead;
    from.escape = Escape::Exit;
    from.labelName = QStringLiteral("lblEntryDate");
    Filter to = makeFilter(FilterKind::ToDate, QStringLiteral("dtpToDate"), QStringLiteral("To"));
    to.dates.outsideMonth = OutsideMonth::MovedIn;
    to.dates.closed = ClosedDay::OnRead;
    to.escape = Escape::Exit;
    to.labelName = QStringLiteral("lblToDate");
    Filter branch = makeFilter(FilterKind::List, kBranch, QStringLiteral("Branch :"));
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) {
        // The session is read at each fill, not when the declaration is built. The head office
        // passes an empty code, a branch its own.
        const Session &s = session();
        return cumBookBranchNames(cn, v.from, v.to, s.gblnHeadOffice ? QString() : s.gstrUserBranchCode);
    };
    branch.clearFirst = true;
    // Typed text is possible, so the read has to cope with a name that matches no branch.
    branch.editable = true;
    branch.escape = Escape::First;
    branch.labelName = QStringLiteral("Label1");
    d.filters << from << to << branch;
    d.definition = bookEntryDefinition();
    // forPrint is captured by value because the returned callback runs long after readFor has
    // ended.
    const auto readFor = [](bool forPrint) {
        return [forPrint](QSqlDatabase cn, const FilterValues &v) {
            ReportResult r;
            const QString name = v.text(kBranch);
            // Blank text skips the lookup and yields an optional holding an empty code; an unknown
            // name yields an empty optional, which must not be dereferenced below.
            const auto code = name.isEmpty() ? std::optional<QString>(QString()) : branchCodeOfName(cn, name);
            if (!code) {  // a name the branch master lacks: back to the list, untold
                r.emptyUntold = true;
                r.untoldFocus = kBranch;
                return r;
            }
            const RegisterBooks entries = readBookEntries(cn, v.from, v.to, *code);
            r.empty = entries.books.isEmpty();
            r.grid = bookEntryGrid(entries);
            // The document owns copies of the entries, date and name, so it can be drawn after
            // this read has returned and its filter values are gone.
            if (forPrint)
                r.document = [entries, from = v.from, name](const PrintContext &c) {
                    return bookEntryDocument({c.style, condensedFont(c.style), c.company, c.city, kTitle, from, name, c.printedAt, entries});
                };
            return r;
        };
    };
    d.read = readFor(false);
    d.readPrint = readFor(true);
    d.emptyPreview = {QStringLiteral("No Records to Display."), QStringLiteral("Report Preview"), QStringLiteral("dtpFromDate")};
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print"), QStringLiteral("dtpFromDate")};
    d.flow = ScreenFlow::roadThenGrid();
    // The grid is laid out afresh before the books are read: none leaves its headings and one empty row.
    d.flow.emptyRead = EmptyRead::Clears;
    d.printGate = PrintGate::HeadOffice;
    d.paperForm = QStringLiteral("ZVN3");
    d.excelWhen = When::HeadOffice;
    d.excelFile = [](const FilterValues &v) {
        // A period of 1 to 31 March 2024 gives Con_Book_Entry_01Mar24_31Mar24.
        return QStringLiteral("Con_Book_Entry_") + day(v.from, "ddMMMyy") + QLatin1Char('_') + day(v.to, "ddMMMyy");
    };
    // Three title rows (the firm's line, the title, the period), the grid from row 4.
    d.excelTitles = [](const FilterValues &v) {
        // With no branch the second row only loses its suffix; the list still has three rows, so
        // the grid's place holds.
        const QString branch = v.text(kBranch);
        return QStringList{common::exportFirmLine(),
                           QStringLiteral("Consignment Book Entry Report ") + (branch.isEmpty() ? QString() : QStringLiteral(" - ") + branch),
                           QStringLiteral("From Date ") + day(v.from, "dd-MMM-yyyy") + QStringLiteral(" To ") + day(v.to, "dd-MMM-yyyy")};
    };
    d.excelEmpty = true;
    return d;
}

BookEntryReportWindow::BookEntryReportWindow(QWidget *parent) : ReportScreen(parent, bookEntryReportDeclaration())
{
    cboBranchName = list(kBranch);
}

}  // namespace reports
