#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The words a PDF file shows, read back through pdftotext, each with its page and its box
// (points from the page's top left corner): what a print looks like on its paper.
namespace testsupport {

struct PdfWord {
    int page = 0;  // from 1
    QRectF box;
    QString text;
};

struct PdfText {
    QList<QSizeF> pages;  // each page's size, points
    QList<PdfWord> words;
    QString error;        // pdftotext failed or is missing
    // Words that do not lie whole on their page ("TEXT at x..x of W").
    QStringList wordsOffThePage() const;
    // The texts given that no word run of the file shows whole (a text of several words
    // must show as those words, one after the other on one line).
    QStringList missing(const QStringList &texts) const;
    // The words line by line (for a failure's message).
    QString linesText() const;
};

PdfText readPdf(const QString &path);

// Every word of a character-cell document's text (its golden text, font marks and
// twips left out, runs in a bar-code face too: they print as bars): what the printed page
// must show.
QStringList lineDocumentWords(const QString &goldenText);

}  // namespace testsupport
