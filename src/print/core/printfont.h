#pragma once

#include <QFont>
#include <QString>

// Fonts as the layouts name them, and how they are drawn here.
//
// Layouts name printer fonts: the dot-matrix device fonts ("Draft 10Cpi",
// "Draft 12Cpi", "Sans Serif 5Cpi", any "... <n>Cpi") and ordinary faces
// ("Times New Roman", "Courier New", "Arial" ...). A device font becomes a
// fixed-pitch face drawn in exact character cells of 1/n inch, so a column
// typed at position k always lands k/n inch from the line start. Every target
// measures text the same way (see textWidth), so a layout breaks lines and pages
// identically on the printer, in a PDF file, in the preview and when recorded.
namespace print {

struct PrintFont {
    QString name = QStringLiteral("Times New Roman");
    double size = 10;  // points; ignored for the character-cell device fonts
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    PrintFont() = default;
    PrintFont(const QString &n, double s = 10, bool b = false) : name(n), size(s), bold(b) {}
    PrintFont(const char *n) : name(QString::fromUtf8(n)) {}  // NOLINT: "Draft 10Cpi" reads well
    bool operator==(const PrintFont &) const = default;
    // "Draft 10Cpi" or "Times New Roman 10 b i u s" (only what is set).
    QString describe() const;
};

// Characters per inch of a character-cell device font ("Draft 12Cpi" -> 12), 0 for others.
double cellsPerInch(const QString &fontName);

// The face, size and horizontal stretch used to draw a font.
struct ResolvedFont {
    QFont font;        // point size set; drawn at the device's resolution
    double cpi = 0;    // > 0: character-cell font, one glyph per 1/cpi inch
    double hScale = 1; // horizontal stretch of each glyph (5 cpi: double width)
};
ResolvedFont resolveFont(const PrintFont &f);

// The text a font shows: the "Symbol" font's bullet (183) and therefore sign
// ("\") become the same signs in an ordinary face.
QString displayText(const PrintFont &f, const QString &text);

// Width of a text in inches.
double textWidth(const PrintFont &f, const QString &text);
// Height of one line of the font in inches (character-cell fonts: 1/6 inch,
// the dot-matrix line feed).
double textHeight(const PrintFont &f);
// Distance from the top of the line to the baseline, in inches.
double textAscent(const PrintFont &f);

}  // namespace print
