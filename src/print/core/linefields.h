#pragma once

#include <QString>

// Fixed-width fields of the character-cell layouts (notes, receipts, labels, manifests,
// report printouts). Every layout builds its columns with these, so one rule holds:
// - a text longer than its field is cut to the field's first characters;
// - a number, formatted as the layout formats it (an amount, a weight, a count, a
//   consignment or customer number), is never cut: a longer one prints whole and pushes
//   the rest of the line on. A number at the end of a composed text ("RWK 50101000")
//   stays whole too; the text before it gives way.
//
//     p.put(leftField(name, 30) + sp(2) + rightNumber(amount, 8));
//     p.put(composedField(region + ' ', consignNo, 30));
namespace print {

enum class Align { Left, Right };

// `n` blanks (none for n <= 0).
QString sp(int n);
// `n` dashes: a rule across the layout (none for n <= 0).
inline QString dashes(int n) { return QString(n, QLatin1Char('-')); }

// A money value as the prints show it: two decimals, no grouping.
inline QString moneyText(double v) { return QString::number(v, 'f', 2); }

// The one rule: `text` padded to `width`; when longer, cut to `width` characters except its
// last `wholeTail` characters (a number), which always print whole.
QString fitField(const QString &text, int width, Align align, int wholeTail = 0);

// Texts: padded, cut at the field's width.
inline QString leftField(const QString &text, int width) { return fitField(text, width, Align::Left); }
inline QString rightField(const QString &text, int width) { return fitField(text, width, Align::Right); }

// Numbers as formatted: padded, never cut.
inline QString leftNumber(const QString &number, int width)
{
    return fitField(number, width, Align::Left, static_cast<int>(number.size()));
}
inline QString rightNumber(const QString &number, int width)
{
    return fitField(number, width, Align::Right, static_cast<int>(number.size()));
}

// A text ending in a number (region code and consignment number): the head is cut so that
// the whole fits; the number stays whole.
inline QString composedField(const QString &head, const QString &number, int width, Align align = Align::Left)
{
    return fitField(head + number, width, align, static_cast<int>(number.size()));
}

// Blanks before a text of `textLength` to centre it in `width` columns (halves to even).
int centreSpaces(int width, int textLength);
// The text after its centring blanks.
QString centred(const QString &text, int width);
// The text from the centring column (a tab to column centreSpaces, at least column 1):
// one blank fewer than centred().
QString centredAtColumn(const QString &text, int width);

}  // namespace print
