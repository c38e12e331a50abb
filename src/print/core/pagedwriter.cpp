/*
 * Splits rows into pages and drives a layout's calls over them. For the row-counted and budget
 * flows, paginate fixes the pages first and writePaged then walks the wanted range. The position
 * flows cannot be planned ahead, so writeByPosition asks the document for its position after each
 * row. broughtForward sums over the same page list, so its carry lines match the printed pages
 * only when both use the same flow and row count.
 */
#include "print/core/pagedwriter.h"

namespace print {

BudgetRun budgetRun(const PageFlow &flow, int rows)
{
    BudgetRun run;
    // The count starts from what the section before left, unless that already exceeds
    // newPageAbove.
    int used = flow.usedBefore;
    run.turnsFirst = flow.newPageAbove >= 0 && used > flow.newPageAbove;
    if (run.turnsFirst) used = 0;
    used += flow.headingLines;
    int first = 0;
    for (int r = 0; r < rows; ++r) {
        const int lines = flow.rowLines ? flow.rowLines(r) : 1;
        used += lines;
        // With a heading of 4, a budget of 10 and one-line rows, the seventh row makes 11 and
        // turns the page; with turnAtBudget the sixth does, at 10.
        if (lines > 0 && (flow.turnAtBudget ? used >= flow.lineBudget : used > flow.lineBudget)) {
            run.pages << PageRows{first, r + 1 - first, true};
            first = r + 1;
            used = flow.headingCountsOnTurn ? flow.headingLines : 0;
        }
    }
    // After a turn on the last row, first equals rows, so this page is empty and left for the end
    // block.
    run.pages << PageRows{first, rows - first};
    run.usedAfter = used;
    return run;
}

QList<PageRows> paginate(const PageFlow &flow, int rows)
{
    if (flow.flow == Flow::LineBudget) return budgetRun(flow, rows).pages;
    QList<PageRows> pages;
    if (flow.flow == Flow::OnePage || flow.flow == Flow::AtPosition || flow.flow == Flow::AtPositionAlways
        || flow.rowsPerPage <= 0)
        return {PageRows{0, rows}};
    int capacity = flow.flow == Flow::OffByOne ? flow.rowsPerPage + 1
                   : flow.firstPageRows > 0    ? flow.firstPageRows
                                               : flow.rowsPerPage;
    int first = 0, used = 0;
    for (int r = 0; r < rows; ++r) {
        const int lines = flow.rowLines ? flow.rowLines(r) : 1;
        // r > first keeps at least one row on a page, so a row taller than the capacity still
        // prints and no empty page arises. The first test moves even a row of 0 lines off a full
        // page.
        if (r > first && (used >= capacity || used + lines > capacity)) {
            // A page at 41 of 42 that meets a row of 3 lines breaks but is not marked full.
            pages << PageRows{first, r - first, used >= capacity};
            first = r;
            used = 0;
            capacity = flow.rowsPerPage;
        }
        used += lines;
    }
    pages << PageRows{first, rows - first, used >= capacity};
    // After the row always: a full last page breaks too, the end block goes on a new page.
    if (flow.flow == Flow::AfterAlways && rows > 0 && pages.last().full) pages << PageRows{rows, 0};
    return pages;
}

namespace detail {
namespace {
void call(const std::function<void()> &f)
{
    // Calling an empty std::function throws, so parts the layout leaves out are skipped here.
    if (f) f();
}
void call(const std::function<void(int)> &f, int i)
{
    if (f) f(i);
}

void writeByPosition(const PagedCalls &c, const PageFlow &flow, int rows)
{
    call(c.heading, 1);
    int page = 1;
    for (int r = 0; r < rows; ++r) {
        call(c.row, r);
        const bool more = r + 1 < rows;
        // The position is read before the trailer is written, so the trailer's height counts only
        // from the next row's test on.
        if ((more || flow.flow == Flow::AtPositionAlways) && c.position() > flow.breakAt) {
            call(c.pageClose);
            call(c.trailer, r);
            c.newPage();
            // For AtPositionAlways this may follow the last row; the loop then ends and the end
            // block lands under this heading.
            call(c.heading, ++page);
            continue;
        }
        call(c.trailer, r);
        if (more) call(c.between, r);
    }
    if (c.lastPage == LastPage::ClosedAlways) call(c.pageClose);
    call(c.endBlock);
}
}  // namespace

void writePaged(const PagedCalls &c, const PageFlow &flow, int rows, int firstPage, int lastPage)
{
    if (flow.flow == Flow::AtPosition || flow.flow == Flow::AtPositionAlways) return writeByPosition(c, flow, rows);
    const QList<PageRows> pages = paginate(flow, rows);
    // Zero, or a number past the end, means the last page.
    if (lastPage <= 0 || lastPage > pages.size()) lastPage = pages.size();
    if (firstPage < 1) firstPage = 1;
    // A section of a line budget whose heading finds its page too full starts the next.
    if (flow.flow == Flow::LineBudget && firstPage == 1 && budgetRun(flow, rows).turnsFirst) c.newPage();
    const bool fullCloses = c.lastPage == LastPage::ClosedWhenFull || c.lastPage == LastPage::EndsWhenFull;
    for (int p = firstPage; p <= lastPage; ++p) {
        const PageRows &page = pages[p - 1];
        if (p > firstPage) c.newPage();
        // Rows exist but none fall on this page: it carries only the end block. A print without
        // any rows is not such a page and keeps its heading.
        const bool endOnly = page.count == 0 && rows > 0;
        if (!endOnly || c.headingOnEndOnlyPage) call(c.heading, p);
        // A page before the print's last is closed even when the range stops there, so it looks
        // the same as in a full print.
        const bool closes = p < int(pages.size()) || c.lastPage == LastPage::ClosedAlways || (page.full && fullCloses);
        const int end = page.first + page.count;
        const auto close = [&] { c.pageCloseAt ? c.pageCloseAt(p) : call(c.pageClose); };
        for (int r = page.first; r < end; ++r) {
            call(c.row, r);
            // The close comes between the last row and its trailer; moving it out of the loop
            // would swap them.
            if (r + 1 == end && closes) close();
            call(c.trailer, r);
            if (r + 1 < end) call(c.between, r);
        }
        // Without rows the loop above never reached the close.
        if (page.count == 0 && closes) close();
    }
    const bool endedByClose = c.lastPage == LastPage::EndsWhenFull && pages.last().full;
    if (lastPage == pages.size() && !endedByClose) call(c.endBlock);
}
}  // namespace detail

QList<qint64> broughtForward(const QList<PageRows> &pages, const std::function<qint64(int row)> &figure)
{
    // Figures 10 and 20 on page one and 5 on page two give 0, 30, 35.
    QList<qint64> sums{0};
    for (const PageRows &page : pages) {
        qint64 sum = sums.last();
        for (int r = page.first; r < page.first + page.count; ++r) sum += figure(r);
        sums << sum;
    }
    return sums;
}

QString startPageRefusal(qint64 start, int pages, const PageRangeTexts &texts)
{
    if (start <= 0) return texts.startZero;
    if (start > pages) return texts.startOver;
    return {};
}

QString endPageRefusal(qint64 start, qint64 end, int pages, const PageRangeTexts &texts)
{
    // The start is not checked against the page count here; startPageRefusal does that.
    if (start > end) return texts.endBeforeStart;
    if (end > pages) return texts.endOver;
    return {};
}

}  // namespace print
