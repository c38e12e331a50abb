/*
 * Places text, lines, shapes and pictures in inches on pages and hands them to a print target,
 * which is a printer job, a preview or one supplied by the caller. pStartDoc must come first,
 * since it picks the target and the page size that the layout measures against; pNewPage and
 * pEndDoc then move on and close. Text methods draw at a shared cursor and advance it, and text
 * too wide for the page goes through the wrapping methods. Font, colours, pen width and titles are
 * shared state too, so methods that change them briefly put them back.
 */
#include "print/clsmultipgpreview.h"

#include "data/database.h"
#include "data/programclock.h"
#include "print/previewtarget.h"
#include "session/session.h"

#include <QDateTime>
#include <cmath>
#include <stdexcept>

using namespace print;

namespace {

// One source shared by every document in the program, created on first use.
std::function<QString()> &dateTimeSource()
{
    static std::function<QString()> f;
    return f;
}

// Asks the injected source first, then the server when the startup connection is open, and last
// the program clock. The catch-all lets any database failure fall through to that clock, so it
// does not stop the print.
QString serverDateTimeText()
{
    if (dateTimeSource()) return dateTimeSource()();
    const QDateTime fmt = [] {
        try {
            QSqlDatabase cn = gcnStartup();
            if (cn.isValid() && cn.isOpen()) return db::serverNow(cn);
        } catch (...) {
        }
        return appclock::now();
    }();
    return fmt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Tabs, carriage returns and line feeds count as blanks too, so a line can break at them;
// trimSpaces below removes only real spaces.
bool isBlank(QChar c) { return c.unicode() < 33; }

// Trims spaces only (a CR or LF at an end stays).
QString trimSpaces(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == u' ') ++a;
    while (b > a && s.at(b - 1) == u' ') --b;
    return s.mid(a, b - a);
}

// Under the default rounding mode 8.5 gives 8 and 9.5 gives 10.
int roundHalfEven(double v) { return int(std::nearbyint(v)); }

}  // namespace

clsMultiPgPreview::clsMultiPgPreview() = default;

// A preview target is also held by m_preview, so its use count is above one and it is not
// cancelled here. After pEndDoc m_target is empty and nothing is left to cancel.
clsMultiPgPreview::~clsMultiPgPreview()
{
    // A document never ended is dropped, not half printed.
    if (m_target && m_target.use_count() == 1) m_target->cancel();
}

// Kept until the next pStartDoc, which uses it up.
void clsMultiPgPreview::setTarget(std::unique_ptr<PrintTarget> target) { m_injected = std::move(target); }

void clsMultiPgPreview::setDateTimeSource(std::function<QString()> source) { dateTimeSource() = std::move(source); }

// ---- document and pages ----

void clsMultiPgPreview::pStartDoc()
{
    m_pageIndex = 0;
    m_failed = false;
    m_preview.reset();
    // The settings are copied into the request at this point, so changing these members later does
    // not affect the job being opened.
    JobRequest req;
    req.printerName = m_printerName;
    req.paperForm = m_paperForm;
    req.orientation = m_orientation;
    req.layoutExtent = m_layoutExtent;
    req.ownPaper = m_ownPaper;
    req.copies = m_copies;
    req.colorMode = m_colorMode;
    req.duplex = m_duplex;
    req.quality = m_quality;
    // The title survives from an earlier pHeader call, so it can name the job; a blank one becomes
    // "Document".
    req.documentName = m_title.trimmed().isEmpty() ? QStringLiteral("Document") : m_title.trimmed();
    req.failureText = m_failureText;
    req.failureTitle = m_failureTitle;
    req.failureIcon = m_failureIcon;
    // An injected target wins over both other choices. Moving it out leaves m_injected empty, so
    // the next document on this object chooses afresh.
    if (m_injected) {
        m_target = std::move(m_injected);
    } else if (m_sendToPrinter || jobsCaptured(true)) {
        req.preview = !m_sendToPrinter;
        m_target = openJob(req);
    } else {
        m_preview = std::make_shared<PreviewTarget>(standInPageSize(req), req);
        m_target = m_preview;
    }
    m_failed = !m_target;
    // Without a target the layout still gets a page size, so the drawing methods can measure and
    // move as usual while draw drops their items. pEndDoc then returns false.
    const QSizeF page = m_target ? m_target->pageSize() : standInPageSize(req);
    m_paperW = float(page.width());
    m_paperH = float(page.height());
    m_x = m_y = 0;
}

// Font, colours and pen width carry over to the new page; only the cursor returns to the top left.
void clsMultiPgPreview::pNewPage()
{
    if (m_target) m_target->newPage();
    ++m_pageIndex;
    m_x = m_y = 0;
}

bool clsMultiPgPreview::pEndDoc()
{
    if (!m_target) return false;
    // Moving the target out ends the document: later drawing is dropped and a second pEndDoc
    // returns false.
    std::shared_ptr<PrintTarget> t = std::move(m_target);
    if (!m_preview) {
        const bool ok = t->finish();
        m_failed = !ok;  // a printer that refused the job: the document is not printed
        // The printer choice lasts for one job, so it must be set again before the next document
        // on this object.
        m_sendToPrinter = false;
        return ok;
    }
    m_preview->finish();  // kept for the screen that shows it
    return true;
}

// Tells whether the next line plus a reserve would reach the bottom. Without footer room the
// reserve is one more line: on an 11 inch page with 0.2 inch lines, y = 10.5 gives 10.9 and fits,
// while 10.7 gives 11.1 and ends the page. With footer room it is two lines at 10 points, whatever
// the current size.
bool clsMultiPgPreview::pEndOfPage(float Less, bool SaveRoomForFooter)
{
    float room;
    if (SaveRoomForFooter) room = float(2 * textHeight(fontOfSize(10)));
    else room = GetTextHeight(QStringLiteral("TextString"));
    const float line = GetTextHeight(QStringLiteral("TextString"));
    return float(m_y + line + room + Less) >= m_paperH;
}

// An empty MainTitle repeats the stored title, which is how pMultiline redraws the heading after a
// page break. Absent optional values keep their earlier settings. With no title at all nothing is
// drawn and the cursor stays put.
void clsMultiPgPreview::pHeader(const QString &MainTitle, std::optional<QString> SubTitle,
                                std::optional<bool> ItalicMain)
{
    if (MainTitle.isEmpty() && m_title.isEmpty()) return;
    const PrintFont saved = m_font;
    m_y = 0;
    m_x = 0;
    if (!MainTitle.isEmpty()) m_title = MainTitle;
    if (SubTitle) m_subTitle = *SubTitle;
    if (ItalicMain) m_italicTitle = *ItalicMain;
    pFontName(QStringLiteral("Times New Roman"));
    setFontSize(16);
    m_font.bold = true;
    m_font.italic = m_italicTitle;
    pCenter(m_title, false, -1, 0);
    setFontSize(11);
    m_font.bold = false;
    m_font.italic = false;
    if (!m_subTitle.isEmpty()) pCenter(m_subTitle, false, -1, 0);
    pDoubleLine(0, -1, 1, true);
    pHalfSpace();
    m_font = saved;
}

// Draws nothing; it moves the cursor to two lines of 10 point Times New Roman above the bottom
// edge and puts the font back.
void clsMultiPgPreview::pFooter(const QString &)
{
    const PrintFont saved = m_font;
    m_font = PrintFont(QStringLiteral("Times New Roman"), 10);
    m_y = m_paperH - 2 * GetTextHeight();
    m_font = saved;
}

void clsMultiPgPreview::pPrintedDate(bool PrintCentered, float LeftMargin, bool SameLine)
{
    const PrintFont saved = m_font;
    // The typeface stays the caller's; only size and style change for this line and are restored
    // below.
    m_font.size = 9;
    m_font.bold = m_font.underline = m_font.italic = m_font.strikeout = false;
    const QString text = QStringLiteral("Printed: ") + serverDateTimeText();
    if (PrintCentered) pCenter(text, SameLine, -1, 0);
    else pPrint(text, LeftMargin, SameLine);
    m_font.size = saved.size;
    m_font.bold = saved.bold;
    m_font.italic = saved.italic;
    m_font.underline = saved.underline;
    m_font.strikeout = saved.strikeout;
}

// The 12 point size, bold type and red colour stay set for whatever is printed next.
void clsMultiPgPreview::pCancled()
{
    setFontSize(12);
    m_font.bold = true;
    m_foreColor = 255;
    pPrint(QString(), -1, false);
    pPrint(QStringLiteral("**** PRINTING CANCLED ****"), 0.5f, false);
}

// ---- text ----

void clsMultiPgPreview::draw(const PrintItem &item)
{
    if (m_target) m_target->draw(item);
}

// Red sits in the lowest byte: 255 is pure red and 65280 (0xff00) is pure green.
QColor clsMultiPgPreview::color(int rgb) const
{
    return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff);
}

PrintFont clsMultiPgPreview::fontOfSize(double size) const
{
    PrintFont f = m_font;
    f.size = size;
    return f;
}

// Draws at the cursor without wrapping or checking the page end. Empty text draws nothing but
// still moves down a line, which is how the spacing methods make blank lines.
void clsMultiPgPreview::printText(const QString &text, bool sameLine)
{
    if (!text.isEmpty()) {
        TextItem t;
        t.pos = QPointF(m_x, m_y);
        t.font = m_font;
        t.color = color(m_foreColor);
        t.text = text;
        if (!m_transparent) t.background = color(m_backColor);
        draw(t);
    }
    if (sameLine) {
        m_x += GetTextWidth(text);
    } else {
        m_x = 0;
        m_y += GetTextHeight();
    }
}

int clsMultiPgPreview::FontSize() const { return roundHalfEven(m_font.size); }

float clsMultiPgPreview::GetTextWidth(const QString &TextString) const { return float(textWidth(m_font, TextString)); }

// The height depends on the font alone, so the text passed in does not matter.
float clsMultiPgPreview::GetTextHeight(const QString &) const { return float(textHeight(m_font)); }

// -1 means no background, so text is drawn without a filled box behind it.
void clsMultiPgPreview::setBackColor(int c)
{
    if (c == -1) {
        m_transparent = true;
        m_backColor = 0xffffff;
    } else {
        m_transparent = false;
        m_backColor = c;
    }
}

void clsMultiPgPreview::setColorMode(int mode)
{
    // Rejected before the assignment, so a bad value leaves the earlier mode in force.
    if (mode < 0 || mode > 255) throw std::overflow_error("Overflow");
    m_colorMode = mode;
}

// A margin of -1 means the current x. Text that would pass the paper's edge, or that holds a line
// break, is wrapped instead: on 8.5 inch paper, 3 inches of text at margin 6 would end at 9, so it
// is wrapped between 6 and 8.4.
void clsMultiPgPreview::pPrint(const QString &PrintVar, float LeftMargin, bool SameLine)
{
    if (!PrintVar.isEmpty()) {
        if (LeftMargin == -1) LeftMargin = m_x;
        if (float(GetTextWidth(PrintVar) + LeftMargin) > m_paperW || PrintVar.contains(u'\r') ||
            PrintVar.contains(u'\n')) {
            pMultiline(PrintVar, LeftMargin, m_paperW - 0.1f, QString(), SameLine, true);
            return;
        }
    }
    if (LeftMargin >= 0) m_x = LeftMargin;
    printText(PrintVar, SameLine);
}

void clsMultiPgPreview::pCenter(const QString &PrintVar, bool SameLine, float ColWidth, float LeftMargin)
{
    if (ColWidth == -1) ColWidth = m_paperW - LeftMargin;
    const float w = GetTextWidth(PrintVar);
    if (w > m_paperW) {
        pCenterMultiline(PrintVar, LeftMargin, LeftMargin + ColWidth, true, SameLine);
        return;
    }
    // On 8 inch paper with no margin, text 2 inches wide starts at (8 - 2) / 2 = 3.
    m_x = LeftMargin + (ColWidth - w) / 2;
    pPrint(PrintVar, -1, SameLine);
}

// Without a right margin the text ends where it would have ended from the current x, so it prints
// in place. It goes straight to printText and is never wrapped.
void clsMultiPgPreview::pRightJust(const QString &PrintVar, float RightMargin, bool SameLine)
{
    const float w = GetTextWidth(PrintVar);
    if (RightMargin == -1) RightMargin = m_x + w;
    m_x = RightMargin - w;
    printText(PrintVar, SameLine);
}

void clsMultiPgPreview::pRightTab(const QString &PrintVar, float xFromRight, bool SameLine)
{
    // xFromRight is the gap left at the paper's edge: 8 inch paper, 2 inch text and a gap of 0.5
    // give x = 5.5.
    m_x = m_paperW - (GetTextWidth(PrintVar) + xFromRight);
    printText(PrintVar, SameLine);
}

// Positions count from 1 here and in the wrapping code, hence the -1. Spaces at the ends are
// trimmed only when the whole text holds line breaks.
QString clsMultiPgPreview::piece(const QString &t, int start, int len, bool hasBreaks) const
{
    QString p = t.mid(start - 1, len);
    if (hasBreaks) p = trimSpaces(GetRemoveCRLF(p));
    return p;
}

// Returns the 1-based index of the character that ends the line, by width or by carriage return,
// or n + 1 when the rest fits. Measuring runs from s, the line's start, but the search begins at
// from, because the characters before it were carried over from the previous line.
int clsMultiPgPreview::fullAt(const QString &T, int from, int s, float A, float indentW, bool crBreaks) const
{
    const int n = int(T.size());
    int cr = n + 1;
    if (crBreaks) {
        const qsizetype k = T.indexOf(u'\r', from - 1);
        if (k >= 0) cr = int(k) + 1;
    }
    const int limit = cr - 1;  // the last index that can end the line by its width
    if (limit < from) return cr;
    auto wide = [&](int i) { return GetTextWidth(T.mid(s - 1, i - s + 1)) + indentW >= A; };
    // Gallop out from the first index, then halve the last step.
    int lo = from, step = 1, hi = from;
    // If index 6 is the first too wide, starting from 1 this tries 1, 2, 4 and 8, then halves
    // between 5 and 8 and settles on 6. Reaching the limit without being too wide means the
    // carriage return or the text's end closes the line.
    while (!wide(hi)) {
        if (hi == limit) return cr;
        lo = hi + 1;
        hi = qMin(limit, hi + step);
        step *= 2;
    }
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (wide(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// The result is a length counted from the line's start, since c characters are already printed.
// Callers pass the text length as none and treat a result beyond the current line as no blank
// found.
int clsMultiPgPreview::lastBlank(const QString &T, int from, int to, int c, int none)
{
    for (int j = to; j >= from; --j)
        if (isBlank(T.at(j - 1))) return j - c;
    return none;
}

// A line ends at the first character where the text from the line's start (with the
// indent) reaches the width, or at a carriage return; it breaks after the last blank seen
// since the previous break, else at the width. Widths grow with the text, so the end is
// searched, not measured at every character.
void clsMultiPgPreview::pMultiline(const QString &PrintVar, float LeftMargin, float RightMargin,
                                   const QString &IndentChar, bool SameLine, bool UsePageBreaks)
{
    if (LeftMargin == -1) LeftMargin = m_x;
    // A start too close to the right edge is pulled back to half an inch before it, so some width
    // remains.
    if (m_paperW - 0.1f < LeftMargin) LeftMargin = m_paperW - 0.5f;
    if (RightMargin < LeftMargin) RightMargin = m_paperW - 0.1f;
    const float A = RightMargin - LeftMargin;
    // Text beyond 32767 characters is not printed.
    const QString T = PrintVar.left(32767);
    if (T.isEmpty()) {
        pPrint(QString(), -1, SameLine);
        return;
    }
    const int n = int(T.size());
    int s = 1, c = 0;
    QString indent;
    float indentW = 0;
    const bool hasBreaks = T.contains(u'\r') || T.contains(u'\n');
    // With room for 5 equal characters, "aaa bbb ccc" reaches the width at index 5, breaks after
    // the blank at 4, then reaches it again at 9 and breaks after 8. The remaining "ccc" fits, so
    // the loop stops and the tail is printed below.
    for (int from = 1; from <= n;) {
        const int i = fullAt(T, from, s, A, indentW, true);
        if (i > n) break;
        const int p = i - c;
        int b = lastBlank(T, from, i, c, n);
        // No blank was found, so the word is cut one character before the width, less the indent's
        // length. "abcdefgh" with room for 5 and no indent prints "abcd".
        if (b > p) b = p - int(indent.size()) - 1;
        // A line always takes at least one character, so the text always ends.
        if (b < 1) b = 1;
        m_x = LeftMargin;
        printText(indent + piece(T, s, b, hasBreaks), false);
        c += b;
        s = c + 1;
        indent = IndentChar;
        // Measured for the lines after the first, so fullAt counts the indent as part of the
        // width.
        indentW = GetTextWidth(indent);
        from = i + 1;
        // pFooter, pNewPage and pHeader must run in this order, as the new page resets the cursor
        // and the heading then moves it below the title.
        if (UsePageBreaks && pEndOfPage(0, true)) {
            pFooter();
            pNewPage();
            pHeader();
        }
    }
    m_x = LeftMargin;
    // Only the last piece follows the caller's SameLine. When the text ended exactly at a break
    // this piece is just the indent, and the cursor still advances.
    printText(indent + (s <= n ? piece(T, s, n - s + 1, hasBreaks) : QString()), SameLine);
}

void clsMultiPgPreview::pCenterMultiline(const QString &PrintVar, float LeftMargin, float RightMargin,
                                         bool RemoveCrLf, bool SameLine)
{
    if (RightMargin == -1) RightMargin = m_paperW;
    const float A = RightMargin - LeftMargin;
    const QString T = PrintVar.left(32767);
    if (T.isEmpty()) {
        pPrint(QString(), -1, false);
        return;
    }
    const int n = int(T.size());
    const bool hasBreaks = T.contains(u'\r') || T.contains(u'\n');
    auto pieceOf = [&](int start, int len) {
        // Trimmed before measuring, so a trailing blank does not push the line off centre.
        QString p = trimSpaces(T.mid(start - 1, len));
        if (hasBreaks) p = GetRemoveCRLF(p);
        return p;
    };
    auto place = [&](const QString &line, bool sameLine) {
        m_x = LeftMargin + (A - GetTextWidth(line)) / 2;
        printText(line, sameLine);
    };
    int s = 1, c = 0;
    for (int from = 1; from <= n;) {
        // With RemoveCrLf set, a carriage return does not end the line; pieceOf turns it into a
        // space instead.
        const int i = fullAt(T, from, s, A, 0, !RemoveCrLf);
        if (i > n) break;
        const int p = i - c;
        int b = lastBlank(T, from, i, c, n);
        if (b > p) b = p - 1;
        if (b < 1) b = 1;
        place(pieceOf(s, b), false);
        c += b;
        s = c + 1;
        from = i + 1;
    }
    place(s <= n ? pieceOf(s, n - s + 1) : QString(), SameLine);
}

// Prints an empty line at half the font size, with whole-number division: 11 points gives 5. The
// floor of 1 keeps the size from reaching zero.
void clsMultiPgPreview::pHalfSpace()
{
    const int saved = FontSize();
    setFontSize(qMax(1, saved / 2));
    pPrint();
    setFontSize(saved);
}

void clsMultiPgPreview::pQuarterSpace()
{
    const int saved = FontSize();
    setFontSize(qMax(1, saved / 4));
    pPrint();
    setFontSize(saved);
}

// One empty line at full size and one at half size make a line and a half.
void clsMultiPgPreview::p15Space()
{
    const int saved = FontSize();
    pPrint();
    setFontSize(saved / 2);
    pPrint();
    setFontSize(saved);
}

void clsMultiPgPreview::pSpaces(float RightMargin, float LeftMargin, bool UseSymbol)
{
    const QString savedName = m_font.name;
    const int savedColor = m_foreColor;
    if (LeftMargin != -1) m_x = LeftMargin;
    if (RightMargin == -1) RightMargin = m_paperW;
    QString fill = QStringLiteral(" ");
    if (UseSymbol) {
        m_font.name = QStringLiteral("Symbol");
        m_foreColor = 65280;
        fill = QStringLiteral("\\");
    }
    // The fill stops before a character that would pass the paper's edge.
    const float w = GetTextWidth(fill);
    while (w > 0 && m_x < RightMargin && float(m_x + w) <= m_paperW) pPrint(fill, -1, true);
    m_font.name = savedName;
    m_foreColor = savedColor;
}

void clsMultiPgPreview::pDots(float RightMargin, float LeftMargin)
{
    // Unlike pSpaces, a left margin of 0 or less leaves the cursor where it is.
    if (LeftMargin > 0) m_x = LeftMargin;
    const QString fill = QStringLiteral(".");
    const float w = GetTextWidth(fill);
    while (w > 0 && m_x < RightMargin && float(m_x + w) <= m_paperW) pPrint(fill, -1, true);
}

void clsMultiPgPreview::pBullet(float LeftMargin)
{
    if (LeftMargin == -1) LeftMargin = m_x;
    const PrintFont saved = m_font;
    m_font.name = QStringLiteral("Symbol");
    m_font.bold = m_font.italic = m_font.underline = m_font.strikeout = false;
    // Character 183 is the bullet in the Symbol font. The cursor stays on the line, so the item's
    // text can follow.
    pPrint(QString(QChar(183)) + QStringLiteral("  "), LeftMargin, true);
    m_font.name = saved.name;
    m_font.bold = saved.bold;
    m_font.italic = saved.italic;
    m_font.underline = saved.underline;
    m_font.strikeout = saved.strikeout;
}

QString clsMultiPgPreview::GetFormalCase(const QString &TextString)
{
    if (TextString.isEmpty()) return TextString;
    QString s = TextString.left(1).toUpper() + TextString.mid(1).toLower();
    const QStringList markers{QStringLiteral(" "), QStringLiteral("."), QStringLiteral("Mc"), QStringLiteral("O'"),
                              QStringLiteral("-")};
    // The space must come first, because it capitalises the letters that "Mc" and "O'" are matched
    // against. "JOHN O'BRIEN-SMITH" becomes "John o'brien-smith", then "John O'brien-smith", and
    // ends as "John O'Brien-Smith".
    for (const QString &m : markers) {
        qsizetype pos = s.indexOf(m);
        while (pos >= 0) {
            const qsizetype at = pos + m.size();
            if (at < s.size()) s[at] = s.at(at).toUpper();
            pos = s.indexOf(m, pos + (m.size() == 2 ? 2 : 1));
        }
    }
    qsizetype lead = 0;
    while (lead < s.size() && s.at(lead) == u' ') ++lead;
    return s.mid(lead);
}

// Each end is tested on its own, so a quote on one side only is removed as well, and at most one
// goes from each end.
QString clsMultiPgPreview::GetStripQuotes(const QString &TextString)
{
    QString s = TextString;
    if (s.startsWith(u'"')) s.remove(0, 1);
    if (s.endsWith(u'"')) s.chop(1);
    return s;
}

QString clsMultiPgPreview::GetRemoveCRLF(const QString &TextString)
{
    QString s = TextString;
    // Each pass handles the first carriage return and the first line feed, until neither is left.
    // A pair becomes one space, a lone line feed becomes a space, and one at the very start is
    // removed: "a\r\nb" and "a\nb" both give "a b".
    for (;;) {
        const qsizetype cr = s.indexOf(u'\r');
        if (cr >= 0) s[cr] = u' ';
        const qsizetype lf = s.indexOf(u'\n');
        if (lf >= 0) {
            if (lf == 0 || cr >= 0) s.remove(lf, 1);
            else s[lf] = u' ';
        }
        if (cr < 0 && lf < 0) return s;
    }
}

// ---- drawing ----

void clsMultiPgPreview::pLine(float LeftMargin, float RightMargin, int LineWidth, bool IncludeSpace)
{
    const float gap = 0.03f;
    if (LeftMargin == -1) LeftMargin = m_x;
    if (IncludeSpace) m_y += gap;
    const int savedWidth = m_drawWidth;
    if (LineWidth > 0) m_drawWidth = LineWidth;
    // A right end at or left of the start means the paper's edge. The cursor's x is not changed,
    // and y moves only when space is asked for, by 0.06 in all.
    if (RightMargin <= LeftMargin) RightMargin = m_paperW;
    draw(LineItem{QPointF(LeftMargin, m_y), QPointF(RightMargin, m_y), color(m_foreColor), penWidth()});
    if (LineWidth > 0) m_drawWidth = savedWidth;
    if (IncludeSpace) m_y += gap;
}

void clsMultiPgPreview::pDoubleLine(float LeftPos, float RightPos, int LineWidth, bool IncludeSpace)
{
    const float gap = 0.03f;
    const int savedWidth = m_drawWidth;
    if (LineWidth > 0) m_drawWidth = LineWidth;
    if (RightPos <= LeftPos) RightPos = m_paperW;
    // The two strokes and the gap after them move the cursor down 0.09 inch, or 0.12 with
    // IncludeSpace.
    for (int k = 0; k < 2; ++k) {
        m_y += gap;
        draw(LineItem{QPointF(LeftPos, m_y), QPointF(RightPos, m_y), color(m_foreColor), penWidth()});
    }
    m_y += gap;
    m_drawWidth = savedWidth;
    if (IncludeSpace) m_y += gap;
}

void clsMultiPgPreview::pVerticalLine(float LeftPos, float TopPos, float BottomPos, int LineWidth)
{
    const int savedWidth = m_drawWidth;
    if (LineWidth > 0) m_drawWidth = LineWidth;
    // The default bottom leaves two lines at 10 points free, the same room pEndOfPage keeps for a
    // footer.
    if (BottomPos == -1) BottomPos = m_paperH - 2 * float(textHeight(fontOfSize(10)));
    if (LeftPos == -1) LeftPos = m_x;
    if (LeftPos > m_paperW) LeftPos = m_paperW - 0.01f;
    if (TopPos == -1) TopPos = m_y;
    draw(LineItem{QPointF(LeftPos, TopPos), QPointF(LeftPos, BottomPos), color(m_foreColor), penWidth()});
    m_drawWidth = savedWidth;
}

void clsMultiPgPreview::pBox(float bLeft, float bTop, float bWidth, float bHeight, int ColorLine, int ColorFill,
                             int FilledBox)
{
    if (ColorLine == -1) ColorLine = m_foreColor;
    if (ColorFill == -1) ColorFill = ColorLine;
    if (bLeft == -1) bLeft = m_x;
    if (bTop == -1) bTop = m_y;
    // The default width is that of the whole paper, even when the box starts further right.
    if (bWidth == -1) bWidth = m_paperW;
    if (bHeight == -1) bHeight = GetTextHeight();
    RectItem r;
    r.rect = QRectF(bLeft, bTop, bWidth, bHeight);
    r.line = color(ColorLine);
    r.width = penWidth();
    // Style 1, or a number outside 0 to 7, leaves the box unfilled by this call; the range test
    // also keeps the cast within the known styles. The cursor does not move.
    if (FilledBox != 1 && FilledBox >= 0 && FilledBox <= 7) {
        r.style = FillStyle(FilledBox);
        r.fill = color(ColorFill);
    }
    draw(r);
}

void clsMultiPgPreview::pCircle(float bLeft, float bTop, float bRadius, int ColorLine, int ColorFill,
                                int FilledCircle, float AspectRatio)
{
    if (ColorLine == -1) ColorLine = m_foreColor;
    if (ColorFill == -1) ColorFill = ColorLine;
    double rx = bRadius, ry = bRadius;
    // The given radius is always the longer one: radius 1 with ratio 0.5 gives 1 wide and 0.5
    // high, and ratio 2 gives 0.5 wide and 1 high.
    if (AspectRatio < 1) ry = bRadius * AspectRatio;
    else if (AspectRatio > 1) rx = bRadius / AspectRatio;
    RectItem r;
    r.ellipse = true;
    r.rect = QRectF(bLeft - rx, bTop - ry, 2 * rx, 2 * ry);
    r.line = color(ColorLine);
    r.width = penWidth();
    if (FilledCircle != 1 && FilledCircle >= 0 && FilledCircle <= 7) {
        r.style = FillStyle(FilledCircle);
        r.fill = color(ColorFill);
    }
    draw(r);
    // Leaves the cursor at the centre, unlike pBox.
    m_x = bLeft;
    m_y = bTop;
}

void clsMultiPgPreview::pPrintPicture(const QImage &NewPic, float LeftMargin, float TopMargin, float pWidth,
                                      float pHeight, bool ScaleToFit, bool MaintainRatio)
{
    if (NewPic.isNull() || NewPic.width() == 0) return;
    // One missing size takes the other's value; with both missing the picture fills the page.
    if (pWidth == 0) pWidth = pHeight;
    if (pHeight == 0) pHeight = pWidth;
    if (pWidth == 0 && pHeight == 0) ScaleToFit = true;
    const float r = float(NewPic.height()) / float(NewPic.width());
    float W = ScaleToFit ? m_paperW : pWidth;
    float H = ScaleToFit ? m_paperH : pHeight;
    float X, Y;
    if (MaintainRatio) {
        // The box is taller than the picture's shape, so the width decides. A 200 by 100 picture
        // in a 4 by 4 box has r = 0.5 and becomes 4 by 2, centred on the page's height unless a
        // top margin is given.
        if (W > 0 && float(H / W) > r) {
            H = W * r;
            X = LeftMargin == -1 ? 0 : LeftMargin;
            Y = TopMargin == -1 ? (m_paperH - H) / 2 : TopMargin;
        } else {
            W = H / r;
            X = LeftMargin == -1 ? (m_paperW - W) / 2 : LeftMargin;
            Y = TopMargin == -1 ? 0 : TopMargin;
        }
    } else {
        X = LeftMargin == -1 ? 0 : LeftMargin;
        Y = TopMargin == -1 ? (m_paperH - H) / 2 : TopMargin;
    }
    draw(ImageItem{QRectF(X, Y, W, H), NewPic});
}

void clsMultiPgPreview::pPrintRotate(const QString &PrintVar, int Degree, float LeftMargin)
{
    if (PrintVar.isEmpty()) return;
    // Angles are clamped, not wrapped: 360 becomes 359 and a negative angle becomes 0.
    Degree = qBound(0, Degree, 359);
    if (LeftMargin != -1) m_x = LeftMargin;
    // Placed in inches, so the target's own resolution decides the dots.
    TextItem t;
    t.pos = QPointF(m_x, m_y);
    // Only the typeface and size are passed on, not the current bold or italic setting. The cursor
    // does not advance past the rotated text.
    t.font = PrintFont(m_font.name, m_font.size);
    t.color = color(m_foreColor);
    t.text = PrintVar;
    t.degrees = Degree;
    draw(t);
}
