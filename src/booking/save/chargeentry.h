#pragma once

#include <QString>

// Text rules of the charge-entry boxes of the counter booking screens.
namespace booking {

// Pieces as written at the counter: a count above 1 becomes "1+" and the further pieces
// (5 -> "1+4"); "1", a text holding "+" and anything not numeric stay as they are.
QString formatPieces(const QString &text);
// A weight text with three decimals and at least one integer digit (".5" -> "0.500").
QString formatWeight(const QString &text);
// An amount text with two decimals (".5" -> "0.50").
QString formatAmount(const QString &text);

}  // namespace booking
