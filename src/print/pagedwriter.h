#pragma once

#include "print/linedocument.h"

#include <QList>
#include <QString>
#include <functional>

// The page flow of the character-cell report prints, once for every report.
//
// A print is a heading on every page, one line (or block) per row, a page close
// before each break and an end block after the last row. The flows are the
// firm's reports' own rules:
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
//                    `breakTwips` and another row follows (rows of several lines or
//                    of their own heights: the book stock of the collection statement).
// Pagination by rows is pure (paginate), so a page range prints exactly the rows the
// full print puts on those pages. AtPosition pages as it writes (its pages follow the
// lines' heights), so it is always written whole.
namespace print {

enum class Flow { CheckBefore, AfterIfMore, AfterAlways, OffByOne, OnePage, AtPosition };

struct PageFlow {
    Flow flow = Flow::CheckBefore;
    int rowsPerPage = 42;
    int breakTwips = 0;  // AtPosition: the page position past which a page is full
};

struct PageRows {
    int first = 0;  // index of the page's first row
    int count = 0;
};

// The rows of each page of a print of `rows` rows. A print without rows has one page;
// AtPosition is one page here (its breaks are known only while writing).
QList<PageRows> paginate(const PageFlow &flow, int rows);

struct PagedLayout {
    std::function<void(LineDocument &, int page)> heading;
    std::function<void(LineDocument &, int row)> row;
    std::function<void(LineDocument &)> pageClose;   // before a break (may be empty)
    std::function<void(LineDocument &)> endBlock;    // after the last row of a full print or a range reaching it
    bool headingOnEndOnlyPage = true;  // AfterAlways: the page that holds only the end block gets a heading
};

// Writes pages firstPage..lastPage (1-based; lastPage 0 = the last) of the print.
// The end block is written only when the range reaches the last page. AtPosition
// writes every page.
void writePaged(LineDocument &doc, const PageFlow &flow, int rows, const PagedLayout &layout,
                int firstPage = 1, int lastPage = 0);

// The checks of a page-range dialog's two boxes, with each dialog's own messages;
// an empty text accepts.
struct PageRangeTexts {
    QString startZero, startOver, endBeforeStart, endOver;
};
QString startPageRefusal(qint64 start, int pages, const PageRangeTexts &texts);
QString endPageRefusal(qint64 start, qint64 end, int pages, const PageRangeTexts &texts);

}  // namespace print
