#pragma once

#include <QString>

// Totals of printed statements in English words (Indian grouping).
namespace common {

// Words are appended here; callers empty it first.
extern QString gstrAmountWords;
// The amount being converted: the input at first, then the rupee digits.
extern QString gstrAmountText;

// Appends the words of an amount written with two decimals ("1234.50") to
// gstrAmountWords: rupees, then " and " and the paise. Amounts of a lakh and
// more are written in lakhs and crores in the same style.
void AmountInWords(const QString &amountText);
// The words alone (does not touch gstrAmountWords).
QString amountInWords(const QString &amountText);

// The words of a COD receipt: the same words one blank apart, closed by "only.)"
// ("only.)" alone for 0.00; "and Fifty Paise only.)" for 0.50).
QString codReceiptWords(const QString &amountText);

}  // namespace common
