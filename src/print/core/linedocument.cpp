#include "print/core/linedocument.h"

#include "common/core/code39.h"
#include "print/core/printtarget.h"

#include <algorithm>

namespace print {

LineDocument::LineDocument(const PrintFont &font) : m_font(font)
{
    m_pages.append(Page{});
}

LineDocument &LineDocument::font(const PrintFont &f)
{
    m_font = f;
    return *this;
}

LineDocument &LineDocument::text(const QString &s)
{
    if (s.isEmpty()) return *this;
    if (!m_open.isEmpty() && m_open.last().font == m_font) m_open.last().text += s;
    else m_open.append(Run{m_font, s});
    return *this;
}

LineDocument &LineDocument::text(const PrintFont &f, const QString &s)
{
    m_font = f;
    return text(s);
}

void LineDocument::closeLine()
{
    Line l;
    l.runs = m_open;
    l.endFont = m_font;
    l.twipsAfter = m_pendingFeed;
    l.tag = m_openTag;
    current().lines.append(l);
    m_open.clear();
    m_pendingFeed = 0;
    m_openTag = 0;
}

LineDocument &LineDocument::tag(int tag)
{
    m_openTag = tag;
    return *this;
}

LineDocument &LineDocument::newLine(int twipsAfter)
{
    closeLine();
    current().lines.last().twipsAfter += twipsAfter;
    return *this;
}

LineDocument &LineDocument::line(const QString &s, int twipsAfter)
{
    return text(s).newLine(twipsAfter);
}

LineDocument &LineDocument::line(const PrintFont &f, const QString &s, int twipsAfter)
{
    return text(f, s).newLine(twipsAfter);
}

LineDocument &LineDocument::blankLines(int count)
{
    for (int i = 0; i < count; ++i) newLine();
    return *this;
}

LineDocument &LineDocument::feed(int twips)
{
    if (!m_open.isEmpty()) m_pendingFeed += twips;
    else if (current().lines.isEmpty()) current().twipsBefore += twips;
    else current().lines.last().twipsAfter += twips;
    return *this;
}

LineDocument &LineDocument::newPage()
{
    if (!m_open.isEmpty()) closeLine();
    m_pages.append(Page{});
    return *this;
}

int LineDocument::linesOnPage() const
{
    return int(m_pages.last().lines.size());
}

int LineDocument::pageTwips() const
{
    const Page &p = m_pages.last();
    double twips = p.twipsBefore;
    for (const Line &l : p.lines) twips += textHeight(l.endFont) * 1440 + l.twipsAfter;
    return int(twips + 0.5);
}

int LineDocument::column() const
{
    int n = 0;
    for (const Run &r : m_open) n += int(r.text.size());
    return n;
}

bool LineDocument::isEmpty() const
{
    return pages().isEmpty();
}

QList<LineDocument::Page> LineDocument::pages() const
{
    QList<Page> out = m_pages;
    if (!m_open.isEmpty()) {
        Line l;
        l.runs = m_open;
        l.endFont = m_font;
        l.twipsAfter = m_pendingFeed;
        l.ended = false;
        l.tag = m_openTag;
        out.last().lines.append(l);
    }
    while (!out.isEmpty() && out.last().lines.isEmpty()) out.removeLast();
    return out;
}

QString LineDocument::toText() const
{
    QString out;
    const QList<Page> ps = pages();
    for (int p = 0; p < ps.size(); ++p) {
        out += QStringLiteral("--- page %1\n").arg(p + 1);
        if (ps.at(p).twipsBefore) out += QStringLiteral("+%1\n").arg(ps.at(p).twipsBefore);
        for (const Line &l : ps.at(p).lines) {
            QString s;
            const PrintFont *prev = nullptr;
            for (const Run &r : l.runs) {
                if (!prev || !(*prev == r.font)) s += QStringLiteral("«%1»").arg(r.font.describe());
                s += r.text;
                prev = &r.font;
            }
            if (!prev || !(*prev == l.endFont)) s += QStringLiteral("«→%1»").arg(l.endFont.describe());
            if (l.twipsAfter) s += QStringLiteral(" +%1").arg(l.twipsAfter);
            if (!l.ended) s += QStringLiteral(" ;");
            out += s + QLatin1Char('\n');
        }
    }
    return out;
}

namespace {

double runWidth(const LineDocument::Run &r, const QString &text)
{
    if (common::isCode39Font(r.font.name)) return common::code39Image(text).width() * common::kCode39UnitInches;
    if (common::isCode128Font(r.font.name)) return common::code128Image(text).width() * common::kCode39UnitInches;
    return textWidth(r.font, text);
}

// How much smaller a line is drawn so that its last mark stays on the page (1: as it is).
// Blanks at its end do not count: padding never squeezes a line. Cell fonts ("10Cpi")
// keep their cells: a line of them is never made smaller.
// The closest a page's lines are drawn (a share of their steps): the glyphs of a
// character-cell line still stand apart.
constexpr double kClosestPitch = 0.8;

double fitToPage(const LineDocument::Line &l, double room)
{
    double x = 0, end = 0;
    for (const LineDocument::Run &r : l.runs) {
        if (cellsPerInch(r.font.name) > 0) return 1.0;
        const double width = runWidth(r, r.text);
        qsizetype n = r.text.size();
        while (n > 0 && r.text.at(n - 1).isSpace()) --n;
        if (n > 0) end = x + (n == r.text.size() ? width : runWidth(r, r.text.left(n)));
        x += width;
    }
    // A size's width is not quite proportional to it: a hair of room is kept.
    return end > room && room > 0 ? room / end * 0.99 : 1.0;
}

}  // namespace

LineDocument &LineDocument::feedOnToNextSheet()
{
    m_feedOn = true;
    return *this;
}

double paintedHeight(const LineDocument &doc, const LinePaintOptions &options)
{
    double tallest = 0;
    for (const LineDocument::Page &page : doc.pages()) {
        double y = options.top + page.twipsBefore / 1440.0;
        for (const LineDocument::Line &l : page.lines) {
            tallest = std::max(tallest, y + textHeight(l.endFont));
            y += textHeight(l.endFont) + l.twipsAfter / 1440.0;
        }
    }
    return tallest;
}

double paintedWidth(const LineDocument &doc, const LinePaintOptions &options)
{
    double widest = 0;
    for (const LineDocument::Page &page : doc.pages())
        for (const LineDocument::Line &l : page.lines) {
            // A line without a cell font is drawn smaller to fit whatever the page.
            if (std::none_of(l.runs.cbegin(), l.runs.cend(), [](const LineDocument::Run &r) { return cellsPerInch(r.font.name) > 0; }))
                continue;
            double x = 0, end = 0;
            for (const LineDocument::Run &r : l.runs) {
                const double width = runWidth(r, r.text);
                qsizetype n = r.text.size();
                while (n > 0 && r.text.at(n - 1).isSpace()) --n;
                if (n > 0) end = x + (n == r.text.size() ? width : runWidth(r, r.text.left(n)));
                x += width;
            }
            if (end > 0) widest = std::max(widest, options.left + end);
        }
    return widest;
}

LineDocument &LineDocument::fitPagesToSheet()
{
    m_fitPages = true;
    return *this;
}

void paintLineDocument(const LineDocument &doc, PrintTarget &target, const LinePaintOptions &options)
{
    const QList<LineDocument::Page> pages = doc.pages();
    const double room = target.pageSize().width() - options.left;
    const double bottom = target.pageSize().height();
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0) target.newPage();
        const LineDocument::Page &page = pages.at(p);
        // A page whose lines run past the paper's end (a layout of more lines than its form
        // holds at the printer's line pitch) is drawn with its lines closer together, so that
        // every line lands whole on it; a page that fits keeps its pitch. Each line's top is
        // moved up so that the line ends on the sheet: the steps before it shrink by the same
        // share for the whole page. A print that fits its pages to the sheet (fitPagesToSheet)
        // feeds a page on instead when it would lose more than a fifth of its steps.
        double pitch = 1.0;
        bool feedOn = doc.feedsOnToNextSheet();
        if (!feedOn && bottom > options.top && !page.lines.isEmpty()) {
            const double height = bottom - options.top;
            double before = page.twipsBefore / 1440.0;
            for (const LineDocument::Line &l : page.lines) {
                const double h = textHeight(l.endFont);
                if (before > 0 && before + h > height + 1e-9) pitch = qMin(pitch, qMax(0.0, height - h) / before);
                before += h + l.twipsAfter / 1440.0;
            }
            if (doc.fitsPagesToSheet() && pitch < kClosestPitch) {
                pitch = 1.0;
                feedOn = true;
            }
        }
        double y = options.top + pitch * page.twipsBefore / 1440.0;
        bool linesOnSheet = false;
        for (const LineDocument::Line &l : page.lines) {
            // A printout without a page length of its own feeds on, as its printer does:
            // a line past the sheet's bottom goes on at the top of a new sheet.
            if (feedOn && linesOnSheet && bottom > 0 && y + textHeight(l.endFont) > bottom + 1e-6) {
                target.newPage();
                y = options.top;
            }
            linesOnSheet = true;
            // A line wider than the page is drawn in a smaller size, never cut at the page's
            // edge (its height on the page stays that of its own fonts).
            const double k = fitToPage(l, room);
            double x = options.left;
            for (const LineDocument::Run &r : l.runs) {
                if (common::isCode39Font(r.font.name) || common::isCode128Font(r.font.name)) {
                    // the text of a bar-code face (Code 39, or a Code 128 symbol text) prints as its bars
                    ImageItem bars;
                    bars.image = common::isCode39Font(r.font.name) ? common::code39Image(r.text) : common::code128Image(r.text);
                    bars.rect = QRectF(x, y, bars.image.width() * common::kCode39UnitInches * k, textHeight(r.font) * 0.8);
                    target.draw(bars);
                    x += bars.rect.width();
                    continue;
                }
                TextItem t;
                t.pos = QPointF(x, y);
                t.font = r.font;
                if (k < 1) t.font.size = (r.font.size > 0 ? r.font.size : 10) * k;
                t.text = r.text;
                target.draw(t);
                x += textWidth(t.font, r.text);
            }
            y += pitch * (textHeight(l.endFont) + l.twipsAfter / 1440.0);
            if (l.tag != 0 && options.afterLine) options.afterLine(l.tag);
        }
    }
}

}  // namespace print
