#pragma once

#include <QImage>
#include <QList>
#include <QString>

class QPainter;

// Code 39 bars, drawn by the program itself (no bar-code font is needed on any printer).
namespace common {

// Code 39 pattern of one character: nine elements, bar first, true = wide.
// Empty for a character outside the table.
QList<bool> code39Pattern(QChar c);

// Unit width in pixels of a Code 39 picture of this inner height: height / 40,
// halves to even, at least 1.
int code39Unit(int pictureHeight);

// Draws "*TEXT*" as Code 39 bars, from x = 0, bars from the top down to y = 25
// (white gaps, black bars), in units of `unit` pixels; returns the right end of
// the drawing (last white unit included).
int drawCode39Bars(QPainter *painter, const QString &text, int unit);

// The width of one unit on paper: a narrow bar is 0.012 inch.
inline constexpr double kCode39UnitInches = 0.012;

// A face that stands for Code 39 bars ("Code 39", "Free 3 of 9", ...): text in it
// prints as bars.
bool isCode39Font(const QString &family);
// The bars of a text written for such a face ("*TEXT*", the stars optional), one pixel
// a unit, 25 pixels high, on white.
QImage code39Image(const QString &text);

// The Code 128 symbol text of `text`: Start, data in code sets B and C, check
// and Stop, one character per symbol (value v as character v + 32 up to 94 and
// v + 105 from 95). Empty for an empty text or one holding a character outside
// codes 32..126 (code 203 passes as a code-set-B character).
QString code128(const QString &text);
// Symbol value of one character of such a text.
int code128Value(QChar c);
// Bar and space widths in modules (bar first) of such a text; empty when a
// character is not a symbol.
QList<int> code128Modules(const QString &symbols);
// A face that stands for Code 128 bars ("Code 128"): text in it is a symbol text
// (code128()) and prints as bars.
bool isCode128Font(const QString &family);
// The bars of a symbol text, one pixel a module, 25 pixels high, on white (quiet zones
// of 10 modules); a null image when a character is not a symbol.
QImage code128Image(const QString &symbols);

}  // namespace common
