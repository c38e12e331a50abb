/*
 * Describes the screen for a month's account-party outstanding of the work branch by filling in a
 * ReportDeclaration, which the window's constructor hands to its ReportScreen base. The
 * declaration carries the filters, the messages and a read callback. One read yields the grid
 * data, the page count and a second callback that builds the printed document, so preview, full
 * print and page-range print work from the same rows.
 */
#include "reports/statements/frmoutstanding.h"

#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace reports {

ReportDeclaration outstandingDeclaration()
{
    ReportDeclaration d = dayScreen(QStringLiteral("frmManifestDetails"), QStringLiteral("Outgoing Manifest Details Report"),
                                    QStringLiteral("M.F Date"), QStringLiteral("msgOutstanding"), OpenDate::None);
    d.windowTitle = QStringLiteral("Outgoing Manifest Details print.");
    d.titleName = QStringLiteral("lbltitle");
    d.previewCaption = QStringLiteral("P&review");
    d.previewName = QStringLiteral("cmdPreview");
    // dayScreen supplies the date filter as filters[0]; the destination is appended further down,
    // so index 0 stays the date.
    d.filters[0].escape = Escape::Stay;
    d.filters[0].labelName = QStringLiteral("lblDate");
    Filter destination = makeFilter(FilterKind::List, QStringLiteral("cboDestination"), QStringLiteral("Destination"));
    destination.labelName = QStringLiteral("lblDestin");
    // The destinations offered depend on the chosen date, which arrives as v.from.
    destination.fill = [](QSqlDatabase cn, const FilterValues &v) { return manifestDestinations(cn, v.from); };
    d.filters << destination;
    d.definition = outstandingDefinition();
    d.read = [](QSqlDatabase cn, const FilterValues &) {
        const Session &s = session();
        // The work branch comes from the session, not from a filter value.
        const Outstanding o = readOutstanding(cn, s.gstrWorkBranchCode);
        ReportResult r;
        r.empty = o.lines.isEmpty();
        r.grid = outstandingGridData(o);
        r.pages = outstandingPages(int(o.lines.size()));
        // A missing rate adds a notice and nothing more: the grid, the pages and the document are
        // filled in all the same.
        if (o.rateMissing)
            r.notice = {QStringLiteral("Please Enter The Service Tax Rate in Administration"), QStringLiteral("ServiceTax Rate Error"),
                        QStringLiteral("msgOutstanding")};
        // The document is built after the read has returned, so the callback keeps its own copies
        // of the rows and the month; a later change of the session's month does not reach it.
        r.document = [o, month = s.gstrMonthDb](const PrintContext &c) {
            const OutstandingPrint p{c.style, c.company, c.city, c.workBranchName, month, o};
            // A first page above 0 asks for a range, so 2 to 3 gives those two pages; 0 gives the
            // whole document.
            return c.firstPage > 0 ? outstandingRangeDocument(p, c.firstPage, c.lastPage) : outstandingDocument(p);
        };
        return r;
    };
    d.emptyPreview = {QStringLiteral("There is No Transaction in This Month"), QStringLiteral("Party Invoice"),
                      QStringLiteral("msgOutstanding")};
    d.emptyPrint = {QStringLiteral("There is No Party OutStanding Invoice"), QStringLiteral("Party Invoice"),
                    QStringLiteral("msgOutstanding")};
    // Preview first sets the grid to its headings and one empty row, shown and focused:
    // a month without account-party bookings leaves it so.
    d.flow.preview.start = PreviewStart::Clears;
    d.flow.grid.emptiedEnabled = true;
    d.flow.grid.enterToPrint = true;
    d.paperForm = QStringLiteral("ZVN3");
    d.flow.print.failure.text = QStringLiteral("Printer Not Connected. Please Contact Your System Administrator");
    d.flow.print.failure.title = QStringLiteral("Printer Message");
    d.flow.print.failure.icon = ui::Icon::Information;
    d.flow.print.failure.focus = QStringLiteral("cmdExit");
    PageRange range;
    range.texts = {QStringLiteral("Page Number Starts from 1."), QStringLiteral("Page Number Cannot Exceed Total No. Of Pages."),
                   QStringLiteral("End Page Number Cannot Less than Starting Page Number"),
                   QStringLiteral("End Page Number Cannot Exceed Total No. of Pages")};
    range.title = QStringLiteral("Reprint");
    range.empty = {QStringLiteral("No Records Found in this Date"), QStringLiteral("Quimbly "), QStringLiteral("cmdExit")};
    range.boxes = PageRange::Boxes::EndUpToStart;
    range.failure.focus = QStringLiteral("cmdCancel");
    // Assigned by value, so the range must be complete here: settings made on it afterwards would
    // not reach the declaration.
    d.pageRange = range;
    return d;
}

OutstandingWindow::OutstandingWindow(QWidget *parent) : ReportScreen(parent, outstandingDeclaration())
{
    // The base constructor has already built the controls; the names asked for below must stay
    // equal to their object names.
    dtpDate = dtpFromDate;
    dtpDate->setDate(QDate(2005, 3, 7));  // the screen sets no date: it opens on its design's
    cboDestination = list(QStringLiteral("cboDestination"));
    cmdReprint = commandButton(QStringLiteral("cmdRePrint"));
}

}  // namespace reports
