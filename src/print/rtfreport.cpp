/*
 * Fills an RTF template with values, writes the result to a file and prints or previews it.
 * RtfTemplate::parse cuts the template into prolog, named sections and epilogue; addSection() and
 * newPage() append to one body string, which document() wraps in prolog and epilogue. Drawing
 * starts again from that finished text: RtfReader turns it into paragraphs of runs, and draw()
 * places those in inches through clsMultiPgPreview. setup() must come before addSection().
 */
#include "print/rtfreport.h"

#include "common/core/code39.h"
#include "print/clsmultipgpreview.h"
#include "print/frmmultipgpreview.h"
#include "print/core/printfont.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>

namespace print {

namespace {

const QRegularExpression &markerPattern()
{
    // Capture 1 tells a section marker from the end marker and capture 2 holds the rest:
    // "{\*\tmsection BODY1 1}" gives "section" and " BODY1 1".
    static const QRegularExpression re(QStringLiteral(R"(\{\\\*\\tm(section|end)([^}]*)\})"));
    return re;
}

// The subset reader: control words, groups and text into paragraphs.
class RtfReader {
public:
    explicit RtfReader(const QString &rtf) : m_s(rtf) {}
    QList<RtfParagraph> read();

private:
    struct State {
        int font = 0;
        double size = 10;
        bool bold = false;
        bool skip = false;
    };
    void control(const QString &word, bool hasArg, int arg);
    void text(QChar c);
    void endParagraph();
    void readFontTable();

    // A reference, not a copy: the text must outlive the reader.
    const QString &m_s;
    qsizetype m_i = 0;
    // One state per open group, so formatting set inside braces ends with them. The first entry
    // serves text outside any group.
    QList<State> m_stack{State{}};
    QMap<int, QString> m_fonts;
    QList<RtfParagraph> m_out;
    RtfParagraph m_para;
    int m_align = 0;
    QList<double> m_tabs;
    bool m_pageBefore = false;
    int m_skipChars = 0;
};

void RtfReader::text(QChar c)
{
    const State &st = m_stack.last();
    if (st.skip) return;
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    const QString font = m_fonts.value(st.font, QStringLiteral("Courier New"));
    if (m_para.runs.isEmpty() || m_para.runs.last().font != font || m_para.runs.last().size != st.size
        || m_para.runs.last().bold != st.bold)
        m_para.runs << RtfRun{{}, font, st.size, st.bold};
    m_para.runs.last().text += c;
}

void RtfReader::endParagraph()
{
    // Alignment and tab stops carry over to later paragraphs until a control word changes them;
    // the page break counts for one paragraph and is then cleared.
    m_para.align = m_align;
    m_para.tabStops = m_tabs;
    m_para.newPage = m_pageBefore;
    m_out << m_para;
    m_para = {};
    m_pageBefore = false;
}

void RtfReader::control(const QString &word, bool hasArg, int arg)
{
    State &st = m_stack.last();
    if (word == QLatin1String("par") || word == QLatin1String("line")) {
        if (!st.skip) endParagraph();
    } else if (word == QLatin1String("page")) {
        if (!m_para.runs.isEmpty()) endParagraph();
        // The break waits for the next paragraph, so a \page with nothing after it adds no page.
        m_pageBefore = true;
    } else if (word == QLatin1String("pard")) {
        m_align = 0;
        m_tabs.clear();
    } else if (word == QLatin1String("tx")) {
        // Twips to inches: \tx720 is a stop at 0.5.
        m_tabs << arg / 1440.0;
    } else if (word == QLatin1String("plain")) {
        st.bold = false;
        st.size = 12;
    } else if (word == QLatin1String("ql") || word == QLatin1String("qj")) {
        m_align = 0;
    } else if (word == QLatin1String("qc")) {
        m_align = 1;
    } else if (word == QLatin1String("qr")) {
        m_align = 2;
    } else if (word == QLatin1String("b")) {
        st.bold = !hasArg || arg != 0;
    } else if (word == QLatin1String("f")) {
        st.font = arg;
    } else if (word == QLatin1String("fs")) {
        // RTF gives sizes in half points: \fs20 is 10 points.
        st.size = arg / 2.0;
    } else if (word == QLatin1String("tab")) {
        text(QLatin1Char('\t'));
    } else if (word == QLatin1String("u")) {
        text(QChar(static_cast<char16_t>(arg < 0 ? arg + 65536 : arg)));
        m_skipChars = 1;
    } else if (word == QLatin1String("fonttbl")) {
        readFontTable();
    } else if (word == QLatin1String("colortbl") || word == QLatin1String("stylesheet") || word == QLatin1String("info")) {
        // The flag sits in this group's state and is copied into nested groups; closing the group
        // brings text back.
        st.skip = true;
    }
}

// Reads "{\fN ... Name;}" entries up to the end of the font table's group.
void RtfReader::readFontTable()
{
    static const QRegularExpression entry(QStringLiteral(R"(\\f(\d+)[^ ;{}]*(?:\\[a-z]+-?\d* ?)* ?([^;{}]*);)"));
    // read() has already consumed the table's opening brace, hence depth 1. The loop also consumes
    // the closing one, which read() then never sees, so the group's state has to be popped here.
    int depth = 1;
    const qsizetype start = m_i;
    while (m_i < m_s.size() && depth > 0) {
        if (m_s.at(m_i) == QLatin1Char('{')) ++depth;
        else if (m_s.at(m_i) == QLatin1Char('}')) --depth;
        ++m_i;
    }
    const QString table = m_s.mid(start, m_i - start - 1);
    auto it = entry.globalMatch(table);
    while (it.hasNext()) {
        const auto m = it.next();
        m_fonts.insert(m.captured(1).toInt(), m.captured(2).trimmed());
    }
    m_stack.removeLast();  // the table's group is closed
}

QList<RtfParagraph> RtfReader::read()
{
    while (m_i < m_s.size()) {
        const QChar c = m_s.at(m_i++);
        if (c == QLatin1Char('{')) {
            State next = m_stack.last();
            if (m_s.mid(m_i, 2) == QLatin1String("\\*")) next.skip = true;
            m_stack << next;
        } else if (c == QLatin1Char('}')) {
            if (m_stack.size() > 1) m_stack.removeLast();
        } else if (c == QLatin1Char('\\') && m_i < m_s.size()) {
            const QChar n = m_s.at(m_i);
            if (n.isLetter()) {
                qsizetype j = m_i;
                while (j < m_s.size() && m_s.at(j).isLetter()) ++j;
                const QString word = m_s.mid(m_i, j - m_i);
                qsizetype k = j;
                if (k < m_s.size() && (m_s.at(k) == QLatin1Char('-') || m_s.at(k).isDigit())) ++k;
                while (k < m_s.size() && m_s.at(k).isDigit()) ++k;
                const bool hasArg = k > j;
                const int arg = hasArg ? m_s.mid(j, k - j).toInt() : 0;
                // One blank after a control word ends it and is not text; a second blank would be
                // printed.
                if (k < m_s.size() && m_s.at(k) == QLatin1Char(' ')) ++k;
                // The position must move on before control() runs, because readFontTable() reads
                // on from it.
                m_i = k;
                control(word, hasArg, arg);
            } else if (n == QLatin1Char('\'')) {
                // \'e9 becomes the character with code 233; the quote and two hex digits are then
                // passed over.
                text(QChar(m_s.mid(m_i + 1, 2).toInt(nullptr, 16)));
                m_i += 3;
            } else {
                // Escaped backslashes and braces become plain text here, which undoes rtfEscape().
                if (n != QLatin1Char('*')) text(n);
                ++m_i;
            }
        } else if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            text(c);
        }
    }
    // Text after the last \par still makes a paragraph.
    if (!m_para.runs.isEmpty()) endParagraph();
    return m_out;
}


}  // namespace

RtfTemplate RtfTemplate::parse(const QString &text)
{
    RtfTemplate t;
    QString currentName;
    qsizetype bodyStart = -1;
    // Stores the text since the open section's marker as its body; before the first section there
    // is nothing to store.
    auto close = [&](qsizetype end) {
        if (!currentName.isEmpty()) t.sections[currentName].body = text.mid(bodyStart, end - bodyStart);
    };
    auto it = markerPattern().globalMatch(text);
    bool ended = false;
    while (it.hasNext()) {
        const auto m = it.next();
        if (currentName.isEmpty() && t.sections.isEmpty()) t.prolog = text.left(m.capturedStart());
        close(m.capturedStart());
        if (m.captured(1) == QLatin1String("end")) {
            t.epilogue = text.mid(m.capturedEnd());
            ended = true;
            break;
        }
        const QStringList parts = m.captured(2).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A missing count gives toInt() an empty string, which fails like a non-number does.
        bool ok = false;
        const int lines = parts.value(1).toInt(&ok);
        if (parts.size() != 2 || !ok || lines < 0)
            throw RtfError(QStringLiteral("RTF template section marker \"%1\" needs a name and a line count.")
                               .arg(m.captured(2).trimmed()));
        // Upper case here and in addSection() makes section names independent of case.
        currentName = parts.at(0).toUpper();
        t.sections[currentName].lines = lines;
        bodyStart = m.capturedEnd();
    }
    if (t.sections.isEmpty())
        throw RtfError(QStringLiteral("The RTF template has no sections."));
    if (!ended) {
        close(text.size());
        t.epilogue = QStringLiteral("}");
    }
    return t;
}

RtfTemplate RtfTemplate::load(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw RtfError(QStringLiteral("RTF template %1 cannot be read: %2").arg(path, f.errorString()));
    // Latin-1 maps each byte to one character and writeOutput() maps it back, so the template's
    // own bytes are kept.
    return parse(QString::fromLatin1(f.readAll()));
}

QString rtfEscape(const QString &value)
{
    QString out;
    for (QChar c : value) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            out += QLatin1Char(' ');
        else if (c.unicode() > 127)
            out += QStringLiteral("\\u%1?").arg(static_cast<qint16>(c.unicode()));
        else if (c.unicode() >= 32)
            out += c;
    }
    return out;
}

QString fillSection(const QString &body, const QStringList &values)
{
    static const QRegularExpression placeholder(QStringLiteral("<<(\\d{1,2})>>"));
    QString out;
    qsizetype pos = 0;
    auto it = placeholder.globalMatch(body);
    while (it.hasNext()) {
        const auto m = it.next();
        out += body.mid(pos, m.capturedStart() - pos);
        // Placeholders count from 1, the list from 0. Inserted values are not searched again, so a
        // value that holds "<<2>>" prints as it stands.
        out += rtfEscape(values.value(m.captured(1).toInt() - 1));
        pos = m.capturedEnd();
    }
    return out + body.mid(pos);
}

QList<RtfParagraph> rtfParagraphs(const QString &rtf)
{
    return RtfReader(rtf).read();
}

void RtfReport::setup(const QString &templatePath, const QString &outputPath, int scalePercent)
{
    // A load that throws leaves the members untouched, so an earlier set-up stays in place.
    m_template = RtfTemplate::load(templatePath);
    m_outputPath = outputPath;
    m_scale = scalePercent > 0 ? scalePercent : 100;
    m_pageLines = 0;
    m_body.clear();
    m_added.clear();
    m_ready = true;
}

void RtfReport::addSection(const QString &name, const QStringList &values)
{
    if (!m_ready) throw RtfError(QStringLiteral("The RTF report has no template."));
    const auto it = m_template.sections.constFind(name.toUpper());
    if (it == m_template.sections.cend())
        throw RtfError(QStringLiteral("The RTF template has no section %1.").arg(name));
    m_body += fillSection(it->body, values);
    m_pageLines += it->lines;
    m_added << Added{name, values};
}

void RtfReport::newPage()
{
    // The newline ends the control word, which would otherwise swallow letters that follow it; the
    // reader does not take it as text.
    m_body += QStringLiteral("\\page\n");
    m_pageLines = 0;
    m_added << Added{QStringLiteral("\\page"), {}};
}

QString RtfReport::document() const
{
    return m_template.prolog + m_body + m_template.epilogue;
}

void RtfReport::writeOutput() const
{
    if (m_outputPath.isEmpty()) return;
    // QSaveFile replaces the target at commit(), so a failed write leaves an earlier file as it
    // was.
    QSaveFile f(m_outputPath);
    if (!f.open(QIODevice::WriteOnly) || f.write(document().toLatin1()) < 0 || !f.commit())
        throw RtfError(QStringLiteral("%1 cannot be written: %2").arg(m_outputPath, f.errorString()));
}

namespace {

constexpr float kLeftMargin = 0.5f;
// Inches per pixel of the bar image, so image width times this is the printed width.
constexpr double kBarUnit = common::kCode39UnitInches;
constexpr float kBarHeight = 0.4f;

PrintFont runFont(const RtfRun &r, double scale)
{
    return PrintFont(r.font, r.size * scale, r.bold);
}

// The next tab position after x (inches from the margin).
double nextTab(const RtfParagraph &para, double x)
{
    // The small tolerance moves a tab on when x already stands on a stop. Stops are tried in the
    // given order, so they must ascend. Past the last one, both 0.5 and 0.7 go to 1.0.
    for (double stop : para.tabStops)
        if (stop > x + 1e-6) return stop;
    return (std::floor(x / 0.5 + 1e-6) + 1) * 0.5;
}

double runWidth(const RtfParagraph &para, const RtfRun &r, double scale, double x)
{
    if (common::isCode39Font(r.font)) return common::code39Image(r.text).width() * kBarUnit;
    // A tab's width depends on where it starts, so the run's position is needed: with no stops, a
    // lone tab from 0.3 is 0.2 wide.
    double at = x;
    const QStringList parts = r.text.split(QLatin1Char('\t'));
    for (qsizetype k = 0; k < parts.size(); ++k) {
        if (k > 0) at = nextTab(para, at);
        at += textWidth(runFont(r, scale), parts.at(k));
    }
    return at - x;
}

}  // namespace

double rtfTopMargin(const QString &rtf)
{
    static const QRegularExpression margin(QStringLiteral("\\\\margt(\\d+)"));
    const QRegularExpressionMatch m = margin.match(rtf);
    return m.hasMatch() ? m.captured(1).toDouble() / 1440.0 : 0;
}

bool RtfReport::draw(bool toPrinter, int copies)
{
    clsMultiPgPreview pages;
    pages.setPrinterName(m_printerName);
    if (!m_failureText.isEmpty()) pages.setFailureMessage(m_failureText, m_failureTitle, m_failureIcon);
    pages.setSendToPrinter(toPrinter);
    pages.setPrintCopies(std::max(1, copies));
    pages.setReportTitle(QFileInfo(m_outputPath).completeBaseName());
    pages.pStartDoc();
    // Cancelling at the start ends here, before a paragraph is laid out.
    if (pages.isCancelled()) return false;
    const double scale = m_scale / 100.0;
    const double usable = pages.GetPaperWidth() - 2 * kLeftMargin;
    const QString text = document();
    // Each page starts below the template's top margin, not at the paper's edge.
    const float top = float(rtfTopMargin(text));
    pages.setCurrentY(top);
    for (const RtfParagraph &para : rtfParagraphs(text)) {
        if (para.newPage) {
            pages.pNewPage();
            pages.setCurrentY(top);
        }
        // A first pass measures the line, because centring and right alignment need its width
        // before drawing.
        double width = 0;
        for (const RtfRun &r : para.runs) width += runWidth(para, r, scale, width);
        // With 7.5 inches usable and a width of 2.5, centred text starts at 2.5 and right-aligned
        // text at 5. A line that is too wide would start below 0 and is moved to the left margin.
        double x = para.align == 1 ? (usable - width) / 2 : para.align == 2 ? usable - width : 0;
        x = std::max(x, 0.0);
        for (const RtfRun &r : para.runs) {
            if (common::isCode39Font(r.font)) {
                const QImage bars = common::code39Image(r.text);
                const float w = float(bars.width() * kBarUnit);
                pages.pPrintPicture(bars, kLeftMargin + float(x), pages.CurrentY(), w, kBarHeight, false, false);
                // What follows the bars prints below them, further right by their width.
                pages.setCurrentY(pages.CurrentY() + kBarHeight);
                x += w;
                continue;
            }
            pages.setFontName(r.font);
            // Rounds to whole points: size 10 at 98 percent is 9.8 and becomes 10.
            pages.setFontSize(int(r.size * scale + 0.5));
            pages.setFontBold(r.bold);
            const QStringList parts = r.text.split(QLatin1Char('\t'));
            for (qsizetype k = 0; k < parts.size(); ++k) {
                if (k > 0) x = nextTab(para, x);
                // An empty part, as before a leading tab, prints nothing, but the tab still moves
                // x.
                if (!parts.at(k).isEmpty()) pages.pPrint(parts.at(k), kLeftMargin + float(x), true);
                x += textWidth(runFont(r, scale), parts.at(k));
            }
        }
        pages.pPrint();
    }
    pages.pEndDoc();
    if (!toPrinter) showPreview(pages);
    return !pages.isCancelled();
}

bool RtfReport::print(int copies)
{
    // Written first, so an RtfError for the file leaves before anything is printed.
    writeOutput();
    return draw(true, copies);
}

void RtfReport::preview()
{
    writeOutput();
    draw(false, 1);
}

bool RecordingRtfReport::print(int)
{
    // The output file is really written, and a failure throws before the print is counted.
    writeOutput();
    ++prints;
    printedOn = printerName();
    return printResult;
}

}  // namespace print
