#pragma once

#include "print/core/linedocument.h"

#include <QList>
#include <QString>
#include <functional>

// The page flow of the paged prints (reports, manifests, masters, reprints), once for
// every print.
//
// A print is a heading on every page, one line (or block) per row, a page close
// before each break and an end block after the last row. The flows are the
// firm's prints' own rules:
//   CheckBefore  (a) before a row: a page already holding `rowsPerPage` rows is
//                    closed first (the statements: 42). The end block follows the
//                    last row on its page.
//   AfterIfMore  (b) after a row: break when the page is full and another row
//                    follows (cancelled bills: 52). Same pages as (a).
//   AfterAlways  (b') after a row: break when the page is full, even after the last
//                    row; the end block then stands on a page of its own (outstanding: 50).
//   OffByOne     (c) as (a), but the first page holds one row more (counters that
//                    start at 0 on the first page and at 1 after a break).
//   OnePage          never breaks (daily paid).
//   AtPosition   (b) by height: after a row, break when the page position has passed
//                    `breakAt` and another row follows (rows of several lines or
//                    of their own heights: the book stock of the collection statement).
//   AtPositionAlways  as AtPosition, but the last row breaks too; the end block then
//                    starts a page of its own under the heading (daily overall).
//   LineBudget       a budget of counted lines, not of paper: the heading counts
//                    `headingLines`, each row `rowLines` (default one); after a row that
//                    takes the count past `lineBudget` (to it, with `turnAtBudget`) the page
//                    turns, even after the last row (the end block then follows the heading
//                    of a page of its own). Sections printed one after another on the same
//                    pages (the parties of a continuous statement, the destinations of a
//                    list) carry the count on: `usedBefore` is what the section before left
//                    (budgetRun's `usedAfter` plus its end lines), and a section whose
//                    heading finds more than `newPageAbove` lines used starts a new page.
// `firstPageRows` gives the first page its own capacity (a first page that carries
// more above its rows); 0 keeps `rowsPerPage`. `rowLines` counts a row as that many of
// a page's rows (default one): a row of 0 (a block's totals without lines of its own)
// still follows a break, and a row that would pass the page's end starts the next.
// Pagination by rows is pure (paginate), so a page range prints exactly the rows the
// full print puts on those pages. The position flows page as they write (their pages
// follow the lines' heights), so they are always written whole.
//
// The document is a LineDocument, the statement writer print::Lines, or an RTF report
// (any type with newPage() and either pageTwips() or pageLineCount(), the position
// the position flows compare with `breakAt`).
namespace print {

enum class Flow { CheckBefore, AfterIfMore, AfterAlways, OffByOne, OnePage, AtPosition, AtPositionAlways, LineBudget };

struct PageFlow {
    Flow flow = Flow::CheckBefore;
    int rowsPerPage = 42;
    int breakAt = 0;        // position flows: the page position past which a page is full
    int firstPageRows = 0;  // the first page's rows when it differs (0: rowsPerPage)
    std::function<int(int row)> rowLines = {};  // the page rows a row takes (empty: one each)
    // The line budget (Flow::LineBudget).
    int lineBudget = 0;         // the count a page may reach before it turns
    bool turnAtBudget = false;  // turn when the count reaches lineBudget (else when it passes it)
    int headingLines = 0;       // the lines a heading counts
    bool headingCountsOnTurn = true;  // the heading after a turn counts too (else the count starts at 0)
    int usedBefore = 0;         // lines already used on the page the section starts on
    int newPageAbove = -1;      // the section's first heading starts a new page when more are used (-1: never)
};

struct PageRows {
    int first = 0;  // index of the page's first row
    int count = 0;
    bool full = false;  // the page holds all the rows it can
};

// The rows of each page of a print of `rows` rows. A print without rows has one page;
// the position flows are one page here (their breaks are known only while writing).
QList<PageRows> paginate(const PageFlow &flow, int rows);

// The line budget of one section: whether its first heading starts a new page, its
// pages (a row of no lines never turns the page; a turn after the last row leaves a
// last page of no rows), and the count after its last row.
struct BudgetRun {
    bool turnsFirst = false;
    QList<PageRows> pages;
    int usedAfter = 0;
};
BudgetRun budgetRun(const PageFlow &flow, int rows);

// Whether the last page is closed too (the page close after its last row).
enum class LastPage {
    Open,            // no close on the last page; the end block follows its rows
    ClosedWhenFull,  // a full last page is closed, then the end block follows
    ClosedAlways,    // the last page is always closed, then the end block follows
    EndsWhenFull,    // a full last page is closed and its close ends the print: no end block
};

template <class Doc>
struct BasicPagedLayout {
    std::function<void(Doc &, int page)> heading;
    std::function<void(Doc &, int row)> row;
    std::function<void(Doc &)> pageClose;          // before a break (may be empty)
    std::function<void(Doc &, int page)> pageCloseAt;  // the same told its page (in place of pageClose; the
                                                       // carry lines: "Carried over" of the page's sums)
    std::function<void(Doc &)> endBlock;           // after the last row of a full print or a range reaching it
    std::function<void(Doc &, int row)> trailer;   // after a row and after the page close its row brought
                                                   // (a block's totals stay with the block's last line)
    std::function<void(Doc &, int row)> between;   // between two rows on one page (not across a break)
    bool headingOnEndOnlyPage = true;  // AfterAlways: the page that holds only the end block gets a heading
    LastPage lastPage = LastPage::Open;
};
using PagedLayout = BasicPagedLayout<LineDocument>;

namespace detail {
// The layout's calls bound to one document.
struct PagedCalls {
    std::function<void()> newPage;
    std::function<int()> position;
    std::function<void(int)> heading, row, trailer, between;
    std::function<void()> pageClose, endBlock;
    std::function<void(int)> pageCloseAt;
    bool headingOnEndOnlyPage = true;
    LastPage lastPage = LastPage::Open;
};
void writePaged(const PagedCalls &calls, const PageFlow &flow, int rows, int firstPage, int lastPage);

template <class Doc>
int pagePosition(const Doc &doc)
{
    if constexpr (requires { doc.pageTwips(); })
        return doc.pageTwips();
    else
        return doc.pageLineCount();
}
}  // namespace detail

// Writes pages firstPage..lastPage (1-based; lastPage 0 = the last) of the print.
// The end block is written only when the range reaches the last page. The position
// flows write every page.
template <class Doc>
void writePaged(Doc &doc, const PageFlow &flow, int rows, const BasicPagedLayout<Doc> &layout, int firstPage = 1,
                int lastPage = 0)
{
    detail::PagedCalls c;
    c.newPage = [&doc] { doc.newPage(); };
    c.position = [&doc] { return detail::pagePosition(doc); };
    const auto bindIndexed = [&doc](const std::function<void(Doc &, int)> &f) -> std::function<void(int)> {
        if (!f) return {};
        return [&doc, &f](int i) { f(doc, i); };
    };
    const auto bindPlain = [&doc](const std::function<void(Doc &)> &f) -> std::function<void()> {
        if (!f) return {};
        return [&doc, &f] { f(doc); };
    };
    c.heading = bindIndexed(layout.heading);
    c.row = bindIndexed(layout.row);
    c.trailer = bindIndexed(layout.trailer);
    c.between = bindIndexed(layout.between);
    c.pageClose = bindPlain(layout.pageClose);
    c.pageCloseAt = bindIndexed(layout.pageCloseAt);
    c.endBlock = bindPlain(layout.endBlock);
    c.headingOnEndOnlyPage = layout.headingOnEndOnlyPage;
    c.lastPage = layout.lastPage;
    detail::writePaged(c, flow, rows, firstPage, lastPage);
}

// The carry lines of a money (or any whole) figure: for each page of `pages` the sum of
// the figure over every row before it ("Brought Forward" of that page; the next page's
// is this page's "Carried over"), so a range print sums the rows of the pages it leaves
// out. One more entry after the last page: the whole print's total.
QList<qint64> broughtForward(const QList<PageRows> &pages, const std::function<qint64(int row)> &figure);

// The checks of a page-range dialog's two boxes, with each dialog's own messages;
// an empty text accepts.
struct PageRangeTexts {
    QString startZero, startOver, endBeforeStart, endOver;
};
QString startPageRefusal(qint64 start, int pages, const PageRangeTexts &texts);
QString endPageRefusal(qint64 start, qint64 end, int pages, const PageRangeTexts &texts);

}  // namespace print
