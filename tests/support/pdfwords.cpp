/*
 * Runs pdftotext over a PDF and reads its word boxes into a PdfText, which the checks below then
 * search. readPdf fills pages and words in the order the tool prints them, and the line checks
 * rely on that order. lineDocumentWords works from the other side: it takes a golden text apart
 * into single words, a list that missing() can be given.
 */
#include "pdfwords.h"

#include <QProcess>
#include <QRegularExpression>

namespace testsupport {

PdfText readPdf(const QString &path)
{
    PdfText out;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // The wait also fails when the program cannot be started or runs past 30 seconds. The result
    // then has its error set and no pages or words.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        out.error = QStringLiteral("pdftotext failed on ") + path + QStringLiteral(": ") + QString::fromUtf8(p.readAllStandardError());
        return out;
    }
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    // One pattern for both tags keeps them in file order: groups 1 and 2 are a page's size, 3 to 7
    // a word's box and text.
    static const QRegularExpression item(
        QStringLiteral(R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="(-?[0-9.]+)" yMin="(-?[0-9.]+)" xMax="(-?[0-9.]+)" yMax="(-?[0-9.]+)">([^<]*)</word>)re"));
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            out.pages << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        QString text = m.captured(7);
        text.replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"));
        const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
        // A word belongs to the last page tag met, so the count of pages so far is its number,
        // from 1.
        out.words << PdfWord{static_cast<int>(out.pages.size()), QRectF(topLeft, bottomRight), text};
    }
    return out;
}

QStringList PdfText::wordsOffThePage() const
{
    QStringList off;
    for (const PdfWord &w : words) {
        const QSizeF page = pages.value(w.page - 1);
        // A hair of room: the text box of a glyph reaches a point past its cell (a line at
        // the page's top edge: the box of its accents).
        if (w.box.left() < -1 || w.box.top() < -1 || w.box.right() > page.width() + 1 || w.box.bottom() > page.height() + 1)
            off << QStringLiteral("%1 at %2..%3 of %4 (page %5)").arg(w.text).arg(w.box.left(), 0, 'f', 1).arg(w.box.right(), 0, 'f', 1)
                       .arg(page.width(), 0, 'f', 1).arg(w.page);
    }
    return off;
}

QStringList PdfText::missing(const QStringList &texts) const
{
    QStringList lost;
    for (const QString &text : texts) {
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A blank text has no words to look for and counts as shown.
        if (parts.isEmpty()) continue;
        bool found = false;
        // Each word is tried as the start of the run. With the words A X A B, the text "A B" fails
        // at the first A and matches at the third word. A text with more words than the file never
        // enters the loop and is lost.
        for (qsizetype i = 0; i + parts.size() <= words.size() && !found; ++i) {
            found = true;
            for (qsizetype k = 0; k < parts.size() && found; ++k) {
                const PdfWord &w = words.at(i + k);
                found = w.text == parts.at(k) && w.page == words.at(i).page
                     && qAbs(w.box.center().y() - words.at(i).box.center().y()) < 2;
            }
        }
        if (!found) lost << text;
    }
    return lost;
}

QString PdfText::linesText() const
{
    QString out;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Two words share a line when the middles of their boxes are less than 2 points apart in
        // height.
        const bool sameLine = i > 0 && words.at(i).page == words.at(i - 1).page
                           && qAbs(words.at(i).box.center().y() - words.at(i - 1).box.center().y()) < 2;
        out += (i == 0 ? QString() : sameLine ? QStringLiteral(" ") : QStringLiteral("\n")) + words.at(i).text;
    }
    return out;
}

QStringList lineDocumentWords(const QString &goldenText)
{
    QStringList words;
    static const QRegularExpression run(QStringLiteral("«([^»]*)»([^«]*)"));
    // Cuts an ending such as " +12 ;" off the line, which would otherwise count as words.
    static const QRegularExpression tail(QStringLiteral(R"(( \+\d+)?( ;)?$)"));
    static const QRegularExpression bars(QStringLiteral("3 of 9|code ?39|code ?128"), QRegularExpression::CaseInsensitiveOption);
    for (QString line : goldenText.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("--- page")) || line.startsWith(QLatin1Char('+'))) continue;
        line.remove(tail);
        QString shown;
        for (auto it = run.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            // Blanks stand in for a bar-code run so its neighbours stay apart: AB, a bar run of
            // three characters and CD give two words, not ABCD. Other runs are joined as they are,
            // so a word whose font changes midway stays one word.
            shown += bars.match(m.captured(1)).hasMatch() ? QString(m.captured(2).size(), QLatin1Char(' ')) : m.captured(2);
        }
        words << shown.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return words;
}

}  // namespace testsupport
