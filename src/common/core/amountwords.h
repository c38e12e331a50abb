#pragma once

#include <QString>

// Totals of printed statements in English words (Indian grouping).
namespace common {

// The words of an amount written with two decimals ("1234.50"): rupees, then " and "
// and the paise. Amounts of a lakh and more are written in lakhs and crores in the
// same style.
QString amountInWords(const QString &amountText);

// The words of a COD receipt: the same words one blank apart, closed by "only.)"
// ("only.)" alone for 0.00; "and Fifty Paise only.)" for 0.50).
QString codReceiptWords(const QString &amountText);

}  // namespace common
