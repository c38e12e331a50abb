#pragma once

#include "print/core/printfont.h"

#include <QList>
#include <QString>
#include <functional>

namespace print {

class PrintTarget;

// The character-cell page model of the booking, manifest and report printouts.
//
// A layout is a pure function that fills a LineDocument; one painter
// (paintLineDocument) draws it on any target, and tests compare toText() with a
// golden text. A document is pages of lines; a line is runs of text, each in a
// font (the dot-matrix "Draft 10Cpi", "Draft 12Cpi", "Sans Serif 5Cpi", or any
// face and size), then the extra vertical space after it in twips (1/1440 inch).
//
//     LineDocument doc("Draft 10Cpi");
//     doc.text("CONSIGNMENT NO : ").text("Sans Serif 5Cpi", number).newLine();
//     doc.font("Draft 12Cpi").line("FROM " + origin + gstrSpace(10) + "TO " + dest);
//     doc.feed(120);                  // a vertical step of 120 twips
//     if (doc.linesOnPage() >= 60) doc.newPage();
//
// Rules (as a dot-matrix printer behaves):
// - text() continues the current line, whatever font the run has; newLine()
//   ends it. A line's height is that of the font in force when it ends (the
//   line feed of a character-cell font is 1/6 inch), plus its twips after.
// - newLine() on an empty line makes a blank line in the font in force.
// - feed() adds vertical space after the last ended line (before the first line
//   when the page has none yet); on a line still open it is added when it ends.
// - newPage() ends the open line, if any, and starts a page. A page left empty
//   at the end is no page: no blank trailing page is ever printed.
// - A run in a Code 39 face ("Free 3 of 9", "Code 39") is painted as the bars of its
//   text (common::code39Image), never through a font the printer may lack.
// Page flow (when to break, repeating headings) belongs to the layout.
class LineDocument {
public:
    struct Run {
        PrintFont font;
        QString text;
        bool operator==(const Run &) const = default;
    };
    struct Line {
        QList<Run> runs;
        PrintFont endFont;    // the font in force at the line's end: its height
        int twipsAfter = 0;
        bool ended = true;    // false: text was left on the line when the document ended
        int tag = 0;          // the layout's mark of the line (tag()); 0: none
    };
    struct Page {
        int twipsBefore = 0;  // feed() before the first line
        QList<Line> lines;
    };

    explicit LineDocument(const PrintFont &font = PrintFont(QStringLiteral("Draft 10Cpi")));

    // The font for the following text.
    LineDocument &font(const PrintFont &f);
    PrintFont currentFont() const { return m_font; }
    // Text on the current line in the font in force / in that font (which then stays in force).
    LineDocument &text(const QString &s);
    LineDocument &text(const PrintFont &f, const QString &s);
    // Ends the current line, then twipsAfter of extra space.
    LineDocument &newLine(int twipsAfter = 0);
    // text(s) then newLine(twipsAfter); line(f, s) sets the font first.
    LineDocument &line(const QString &s, int twipsAfter = 0);
    LineDocument &line(const PrintFont &f, const QString &s, int twipsAfter = 0);
    // `count` blank lines in the font in force.
    LineDocument &blankLines(int count);
    LineDocument &feed(int twips);
    LineDocument &newPage();
    // Marks the line that ends next with `tag` (not 0): the painter tells each marked line
    // once it is drawn (LinePaintOptions::afterLine), so that a print can record the rows
    // it has printed as it goes.
    LineDocument &tag(int tag);

    // Lines ended on the current page (the open line not counted).
    int linesOnPage() const;
    // The vertical position on the current page in twips: the ended lines' heights
    // and the space after them (what a layout compares with its page length).
    int pageTwips() const;
    // Characters already on the open line.
    int column() const;
    bool isEmpty() const;

    // The finished pages (the open line included as not ended, a trailing empty page left out).
    QList<Page> pages() const;

    // A printout with no page length of its own (a roll printer's report): painted on
    // sheets, a line that would run past a sheet's bottom goes on at the top of the next.
    LineDocument &feedOnToNextSheet();
    bool feedsOnToNextSheet() const { return m_feedOn; }

    // A paged printout whose pages may be taller than their sheet (a page of so many
    // rows and spaces that its foot would pass the paper's end): such a page is drawn
    // with its lines closer together, so that every line of it stands on its sheet and
    // no row is lost; a page that would need its steps closer than four fifths goes on
    // at the top of the next sheet instead, as a printer feeds on. A page that fits is
    // drawn as it is.
    LineDocument &fitPagesToSheet();
    bool fitsPagesToSheet() const { return m_fitPages; }

    // Golden text: "--- page n" lines; each line "«font»text«font»text", where a
    // font mark stands before a run whose font differs from the run before (the
    // first run always), "«→font»" when the line ends in another font than its
    // last run, " +N" for twips after and " ;" for a line left open. "+N" alone
    // on a line: space before the page's first line.
    QString toText() const;

private:
    Page &current() { return m_pages.last(); }
    void closeLine();

    QList<Page> m_pages;
    QList<Run> m_open;
    int m_pendingFeed = 0;
    int m_openTag = 0;
    PrintFont m_font;
    bool m_feedOn = false;
    bool m_fitPages = false;
};

struct LinePaintOptions {
    double left = 0;  // inches from the printable page's left edge
    double top = 0;   // inches from its top edge
    // Called with a marked line's tag right after the line is drawn; an exception it
    // throws ends the painting there.
    std::function<void(int tag)> afterLine = {};
};

// How far down its tallest page reaches (inches from the page's top), as painted.
double paintedHeight(const LineDocument &doc, const LinePaintOptions &options = {});
// How far right its widest line of cell fonts reaches (inches from the page's left edge,
// blanks at a line's end not counted): lines of cell fonts keep their columns, never
// drawn smaller, so a page narrower than this cuts them. 0: no such line.
double paintedWidth(const LineDocument &doc, const LinePaintOptions &options = {});

// Draws the document on a target: one newPage() between pages, no finish().
void paintLineDocument(const LineDocument &doc, PrintTarget &target, const LinePaintOptions &options = {});
// (print::printLines in print/printjob.h opens a job and draws a document on it.)

}  // namespace print
