/*
 * Describes one screen that serves two checks of the register, and gives it a window. The
 * BookCheck value picks the texts, the extra check boxes and what happens on an empty result.
 * Listing and printing share one read callback made in two variants, so both build their scope
 * from the filters in the same way and pass it to readBookCheck().
 */
#include "reports/books/frmbookcheck.h"

#include "reports/books/core/cumbookreport.h"
#include "session/session.h"

#include <QComboBox>
#include <QLocale>

namespace reports {

namespace {
// These names are keys as well: a filter is made under one and its value is read back with
// v.text() under the same one, so both sides must use the constant.
const QString kBranch = QStringLiteral("cboBranchName");
const QString kCancel = QStringLiteral("chkCancel");
const QString kPremium = QStringLiteral("chkOrv");

QString day(const QDate &d, const char *format) { return QLocale::c().toString(d, QString::fromLatin1(format)); }

Filter picker(FilterKind kind, const char *name, const char *caption)
{
    Filter f = makeFilter(kind, QString::fromLatin1(name), QString::fromLatin1(caption));
    f.dates.outsideMonth = OutsideMonth::MovedIn;
    f.dates.stayWhenMoved = true;  // head office: moved into the open month, the focus stays
    f.escape = Escape::Exit;
    return f;
}

Filter checkBox(const QString &name, const char *caption)
{
    Filter f = makeFilter(FilterKind::Check, name, QString::fromLatin1(caption));
    f.stop = RoadStop::PassedBy;
    return f;
}
}  // namespace

// Only the exact text "M" selects NotBooked; anything else, an empty text or a small "m" included,
// selects NotManifested.
BookCheck bookCheckOfKind(const QString &mismatchKind)
{
    return mismatchKind == QLatin1String("M") ? BookCheck::NotBooked : BookCheck::NotManifested;
}

ReportDeclaration bookCheckDeclaration(BookCheck check)
{
    // `booked` stands for the NotManifested check throughout; the other check takes the opposite
    // branch of each test below.
    const bool booked = check == BookCheck::NotManifested;
    ReportDeclaration d;
    d.objectName = QStringLiteral("frmMissConsReport");
    d.windowTitle = booked ? QStringLiteral("Manifest - Missing Consignment Nos Report")
                           : QStringLiteral("Invoice - Missing Consignment Nos Report");
    d.title = QStringLiteral("Missing Consignment Nos Report");
    d.gridName = QStringLiteral("msgDaily");
    d.openDate = OpenDate::Today;
    Filter branch = makeFilter(FilterKind::List, kBranch, QStringLiteral("Branch :"));
    // The list follows the chosen period and is not limited to one branch, so it begins with the
    // empty entry that means every branch.
    branch.fill = [](QSqlDatabase cn, const FilterValues &v) { return cumBookBranchNames(cn, v.from, v.to); };
    branch.clearFirst = true;
    branch.editable = true;
    branch.escape = Escape::First;
    branch.labelName = QStringLiteral("Label1");
    Filter from = picker(FilterKind::FromDate, "dtpFromDate", "From"), to = picker(FilterKind::ToDate, "dtpToDate", "To");
    from.labelName = QStringLiteral("lblEntryDate");
    to.labelName = QStringLiteral("lblToDate");
    d.filters << from << to << branch;
    if (booked) d.filters << checkBox(kCancel, "&With Cancel Entry") << checkBox(kPremium, "&Check Orvane");
    d.definition = bookCheckDefinition(check);
    // The outer call fixes forPrint and returns the callback proper. Everything is captured by
    // value because the callbacks are stored in the declaration and run after this function has
    // returned.
    const auto readFor = [check, booked](bool forPrint) {
        return [check, booked, forPrint](QSqlDatabase cn, const FilterValues &v) {
            ReportResult r;
            BookCheckScope scope{v.from, v.to, {}, !v.text(kCancel).isEmpty(), !v.text(kPremium).isEmpty(), session().gstrRegionCode};
            const QString name = v.text(kBranch);
            if (!name.isEmpty()) {
                const auto code = branchCodeOfName(cn, name);
                if (!code) {  // a name the branch master lacks: nothing found
                    // emptyUntold stays false only for a listing of the NotManifested check, the
                    // one case for which emptyPreview is given a message below.
                    r.emptyUntold = !booked || forPrint;
                    r.untoldFocus = forPrint ? kBranch : QStringLiteral("dtpFromDate");
                    return r;
                }
                // The scope filters by code; without a chosen name its branch stays empty.
                scope.branch = *code;
            }
            const BookCheckRows rows = readBookCheck(cn, check, scope, forPrint, v.progress);
            r.grid = rows.grid;
            if (forPrint) {
                // Books without a number print their closing lines; no book prints nothing.
                r.empty = !rows.books;
                r.emptyUntold = true;
                r.untoldFocus = booked ? QStringLiteral("cmdExit") : QString();
                // The rows are copied into the callback, so the document is built from this read
                // even after the result's grid has gone elsewhere.
                r.document = [check, rows](const PrintContext &c) {
                    return bookCheckDocument({check, c.style, c.company, c.city, c.printedAt, rows});
                };
                return r;
            }
            // The NotManifested listing goes by its candidates: with candidates but no listed
            // number the result is not empty and brings no message. The other check goes by the
            // grid rows alone.
            r.empty = booked ? !rows.candidates : rows.grid.rows.isEmpty();
            if (!booked) {
                r.emptyUntold = true;
                r.untoldFocus = QStringLiteral("dtpFromDate");
            }
            return r;
        };
    };
    d.read = readFor(false);
    d.readPrint = readFor(true);
    if (booked) d.emptyPreview = {QStringLiteral("There is No Records"), {}, QStringLiteral("dtpFromDate")};
    // The bar shows while a check reads and steps on with each listed number, over and over.
    d.progressName = QStringLiteral("PrgBar");
    d.progressMaximum = 500;
    // Preview waits for the road each time, Print for Enter on the grid.
    d.flow = ScreenFlow::roadThenGrid();
    // This and the later flow settings adjust the flow assigned just above, so they must follow
    // it: assigning d.flow again would drop them.
    d.flow.preview.enabled = PreviewEnabled::ByRoadEachTime;
    d.flow.failure.underCompany = true;
    // Each listing lays the grid out afresh (its headings and one empty row) before it reads;
    // a printout ends on Exit.
    d.flow.preview.start = PreviewStart::Clears;
    d.flow.grid.emptiedEnabled = true;
    d.flow.print.end = PrintEnd::ExitWhenPrinted;
    d.paperForm = QStringLiteral("ZVN3");
    // The name carries day and month without the year: 1 to 31 March under the NotManifested check
    // gives OMF_VS_Consign_BookEntry_Rpt_01-Mar_31-Mar.
    d.excelFile = [booked](const FilterValues &v) {
        return (booked ? QStringLiteral("OMF_VS_Consign_BookEntry_Rpt_") : QStringLiteral("AC_VS_Consign_BookEntry_Rpt_"))
               + day(v.from, "dd-MMM") + QLatin1Char('_') + day(v.to, "dd-MMM");
    };
    d.excelHeading = [booked](const FilterValues &v) {
        return std::pair{booked ? QStringLiteral("Consignment No Mismatch Report - OMF vs Con. No. Book Entry ")
                                : QStringLiteral("Consignment No Mismatch Report - Acct. Copy vs Con. No. Book Entry "),
                         QStringLiteral("Booking From Date ") + day(v.from, "dd-MMM-yyyy") + QStringLiteral(" - ") + day(v.to, "dd-MMM-yyyy")};
    };
    d.excelEmpty = true;
    return d;
}

// The base is built before m_check is set, so the declaration has to be made from the parameter
// and not from the member.
BookCheckWindow::BookCheckWindow(BookCheck check, QWidget *parent)
    : ReportScreen(parent, bookCheckDeclaration(check)), m_check(check)
{
    cboBranchName = list(kBranch);
}

}  // namespace reports
