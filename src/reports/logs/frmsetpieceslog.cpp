/*
 * Builds the screen of the piece-count corrections on the common range-and-list declaration, with
 * a grid, a printed document and an Excel file. Show and Print each have a read of their own over
 * the same readSetPieces, since they differ in what they add to the rows: other headings for the
 * grid, a document for the paper.
 */
#include "reports/logs/frmsetpieceslog.h"

namespace reports {

ReportDeclaration setPiecesLogDeclaration()
{
    ReportDeclaration d = rangeListScreen(QStringLiteral("frmSetPiecesLogRpt"), QStringLiteral("Set Pieces Correction Log Report"),
                                          QStringLiteral("From Date"), QStringLiteral("To Date"),
                                          QStringLiteral("Select From/To Date"), QStringLiteral("msgGrid"));
    d.boldType = true;
    d.windowTitle = QStringLiteral("Set Pieces Correction Log Report.");
    // The second filter is the To date, as rangeListScreen lays them out.
    d.filters[1].dates.orderOnShow = true;
    d.definition = setPiecesDefinition();
    // Rows head the grid with the listing's column names; none brings back the screen's
    // own headings and one empty row, untold.
    d.read = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        r.grid = readSetPieces(cn, v.from, v.to);
        r.empty = r.grid.rows.isEmpty();
        if (!r.empty) r.definition = setPiecesResultDefinition();
        return r;
    };
    d.flow.emptyRead = EmptyRead::Clears;
    // Printing reads the range itself and does not rely on rows that Show has put in the grid.
    d.readPrint = [](QSqlDatabase cn, const FilterValues &v) {
        ReportResult r;
        r.grid = readSetPieces(cn, v.from, v.to);
        r.empty = r.grid.rows.isEmpty();
        // The rows are captured by value because the document function outlives this result's
        // local variable.
        r.document = [rows = r.grid](const PrintContext &c) {
            SetPiecesPrint p{c.style, c.company, c.city, c.printedAt, rows};
            // On a laser style the wide and the normal font both take size 9; other styles keep
            // the sizes they came with.
            if (p.style.laser) p.style.wide.size = p.style.normal.size = 9;
            return setPiecesDocument(p);
        };
        return r;
    };
    d.emptyPrint = {QStringLiteral("There is no Record in %1"), QStringLiteral("Print"), QStringLiteral("dtpFromDate")};
    d.paperForm = QStringLiteral("ZVN3");
    // The two days follow each other without a separator: 1 to 31 March gives
    // Set_Pieces_Correction_Log_01-Mar31-Mar. The year stands in the heading below, not in the
    // name.
    d.excelFile = [](const FilterValues &v) {
        return QStringLiteral("Set_Pieces_Correction_Log_") + v.from.toString(QStringLiteral("dd-MMM"))
               + v.to.toString(QStringLiteral("dd-MMM"));
    };
    // The first text of the pair carries the range, as in 01-Mar-2024  - 31-Mar-2024; the second
    // is left empty.
    d.excelHeading = [](const FilterValues &v) {
        return std::pair{QStringLiteral("Set Pieces Correction Log Report as on ") + v.from.toString(QStringLiteral("dd-MMM-yyyy"))
                             + QStringLiteral("  - ") + v.to.toString(QStringLiteral("dd-MMM-yyyy")),
                         QString()};
    };
    d.excelEmpty = true;
    // The grid stands, without rows, from the opening: the last Tab stop.
    d.flow.grid.shownAtOpen = true;
    d.tabOrder = {QStringLiteral("dtpFromDate"), QStringLiteral("dtpToDate"), QStringLiteral("cmdShow"), QStringLiteral("cmdPrint"), QStringLiteral("cmdExcel"), QStringLiteral("cmdExit"), QStringLiteral("msgGrid")};
    return d;
}

SetPiecesLogWindow::SetPiecesLogWindow(QWidget *parent) : ReportScreen(parent, setPiecesLogDeclaration())
{
    // Show is the base screen's preview button under this window's own name, so both pointers lead
    // to one control.
    cmdShow = cmdPreview;
}

}  // namespace reports
