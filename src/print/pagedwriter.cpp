/*
 * Splits a report's rows into pages and drives the layout's callbacks over a line document.
 * writePaged asks paginate for all the row ranges before drawing, then walks the wanted pages;
 * AtPosition branches off first and decides each break from the height already written. The two
 * refusal functions stand apart and only pick a message.
 */
#include "print/pagedwriter.h"

namespace print {

QList<PageRows> paginate(const PageFlow &flow, int rows)
{
    QList<PageRows> pages;
    if (flow.flow == Flow::OnePage || flow.flow == Flow::AtPosition || flow.rowsPerPage <= 0)
        return {PageRows{0, rows}};
    int first = 0;
    // Only the first page gets the extra row: with 42 per page, 90 rows split into 43, 42 and 5.
    int capacity = flow.flow == Flow::OffByOne ? flow.rowsPerPage + 1 : flow.rowsPerPage;
    while (rows - first > capacity) {
        pages << PageRows{first, capacity};
        first += capacity;
        capacity = flow.rowsPerPage;
    }
    pages << PageRows{first, rows - first};
    // After the row always: a full last page breaks too, the end block goes on a new page.
    if (flow.flow == Flow::AfterAlways && rows > 0 && pages.last().count == capacity) pages << PageRows{rows, 0};
    return pages;
}

namespace {
void writeByPosition(LineDocument &doc, const PageFlow &flow, int rows, const PagedLayout &layout)
{
    if (layout.heading) layout.heading(doc, 1);
    int page = 1;
    for (int r = 0; r < rows; ++r) {
        if (layout.row) layout.row(doc, r);
        // Tested after the row is written, so a row may run past breakTwips; the last row never
        // breaks, keeping the end block on its page.
        if (r + 1 < rows && doc.pageTwips() > flow.breakTwips) {
            if (layout.pageClose) layout.pageClose(doc);
            doc.newPage();
            if (layout.heading) layout.heading(doc, ++page);
        }
    }
    if (layout.endBlock) layout.endBlock(doc);
}
}  // namespace

void writePaged(LineDocument &doc, const PageFlow &flow, int rows, const PagedLayout &layout, int firstPage,
                int lastPage)
{
    if (flow.flow == Flow::AtPosition) return writeByPosition(doc, flow, rows, layout);
    const QList<PageRows> pages = paginate(flow, rows);
    if (lastPage <= 0 || lastPage > pages.size()) lastPage = pages.size();
    if (firstPage < 1) firstPage = 1;
    for (int p = firstPage; p <= lastPage; ++p) {
        const PageRows &page = pages[p - 1];
        if (p > firstPage) doc.newPage();
        // The rows > 0 test keeps a print without rows, whose single page is also empty, from
        // losing its heading.
        const bool endOnly = page.count == 0 && rows > 0;
        if (layout.heading && (!endOnly || layout.headingOnEndOnlyPage)) layout.heading(doc, p);
        for (int r = page.first; r < page.first + page.count; ++r)
            if (layout.row) layout.row(doc, r);
        if (layout.pageClose && p < int(pages.size())) layout.pageClose(doc);
    }
    if (lastPage == pages.size() && layout.endBlock) layout.endBlock(doc);
}

QString startPageRefusal(qint64 start, int pages, const PageRangeTexts &texts)
{
    if (start <= 0) return texts.startZero;
    if (start > pages) return texts.startOver;
    return {};
}

QString endPageRefusal(qint64 start, qint64 end, int pages, const PageRangeTexts &texts)
{
    // Once the start has passed its own check, this also catches an end of zero or less.
    if (start > end) return texts.endBeforeStart;
    if (end > pages) return texts.endOver;
    return {};
}

}  // namespace print
