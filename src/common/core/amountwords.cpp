#include "common/core/amountwords.h"

#include <QStringList>

namespace common {

namespace {

const QStringList &ones()
{
    static const QStringList t = {"",          "One ",      "Two ",       "Three ",    "Four ",
                                  "Five ",     "Six ",      "Seven ",     "Eight ",    "Nine ",
                                  "Ten ",      "Eleven ",   "Twelve ",    "Thirteen ", "Fourteen ",
                                  "Fifteen ",  "Sixteen ",  "Seventeen ", "Eighteen ", "Nineteen "};
    return t;
}

// Tens digits 2..9 ("Fourty" as the firm's statements spell it).
const QStringList &tens()
{
    static const QStringList t = {"Twenty ", "Thirty ", "Fourty ", "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety "};
    return t;
}

const QString kAnd = QStringLiteral(" and ");

QString tensAndUnits(qint64 n)
{
    QString s = tens().at(int(n / 10) - 2);
    if (n % 10) s += ones().at(int(n % 10));
    return s;
}

QString hundreds(qint64 n, bool hasPaise)
{
    QString s = ones().at(int(n / 100)) + QStringLiteral("Hundred ");
    const qint64 r = n % 100;
    if (r >= 1 && r <= 19) s += kAnd + ones().at(int(r));
    else if (r >= 20) s += (hasPaise ? QString() : kAnd) + tensAndUnits(r);
    return s;
}

// The words of 1..99 (ones or tens-and-units).
QString upTo99(qint64 n)
{
    return n < 20 ? ones().at(int(n)) : tensAndUnits(n);
}

// Rupees below a lakh, exactly as the statements have always written them.
QString belowLakh(qint64 rupees, bool hasPaise)
{
    if (rupees <= 0) return {};
    if (rupees < 100) return upTo99(rupees);
    if (rupees < 1000) return hundreds(rupees, hasPaise);
    const qint64 r = rupees % 1000;
    QString s;
    if (rupees < 20000) {
        s = ones().at(int(rupees / 1000)) + QStringLiteral("Thousand ");
        if (r >= 1 && r <= 19) s += kAnd + ones().at(int(r));
        else if (r >= 20 && r <= 99) s += (hasPaise ? QString() : kAnd) + tensAndUnits(r);
        else if (r >= 100) s += ((r % 100 == 0 && !hasPaise) ? kAnd : QString()) + hundreds(r, hasPaise);
        return s;
    }
    s = tensAndUnits(rupees / 1000) + QStringLiteral("Thousand ");
    if (r >= 1 && r <= 19) s += kAnd + ones().at(int(r));
    else if (r >= 20 && r <= 99) s += kAnd + tensAndUnits(r);
    else if (r >= 100) s += (r % 100 == 0 ? kAnd : QString()) + hundreds(r, hasPaise);
    return s;
}

QString rupeeWords(qint64 rupees, bool hasPaise)
{
    if (rupees < 100000) return belowLakh(rupees, hasPaise);
    // Lakhs and crores: the crores (in the same words, crores of crores too),
    // the lakhs, then the rest below a lakh joined as the thousands join theirs.
    QString s;
    const qint64 crores = rupees / 10000000;
    const qint64 lakhs = (rupees / 100000) % 100;
    const qint64 rest = rupees % 100000;
    if (crores) s += rupeeWords(crores, hasPaise) + QStringLiteral("Crore ");
    if (lakhs) s += upTo99(lakhs) + QStringLiteral("Lakh ");
    if (rest >= 1 && rest <= 19) s += kAnd + ones().at(int(rest));
    else if (rest >= 20 && rest <= 99) s += kAnd + tensAndUnits(rest);
    else if (rest >= 100 && rest <= 999) s += (rest % 100 == 0 ? kAnd : QString()) + hundreds(rest, hasPaise);
    else if (rest >= 1000) s += belowLakh(rest, hasPaise);
    return s;
}

}  // namespace

QString amountInWords(const QString &amountText)
{
    const QString text = amountText.trimmed();
    const int point = int(text.indexOf(QLatin1Char('.')));
    // Callers always give two decimals; anything else is read as best it can be.
    const qint64 paise = point < 0 ? 0 : text.mid(point + 1, 2).leftJustified(2, QLatin1Char('0')).toLongLong();
    const QString rupeeText = point < 0 ? text : text.left(point);
    const qint64 rupees = rupeeText.toLongLong();
    const bool hasPaise = paise > 0;
    QString words = rupeeWords(rupees, hasPaise);
    if (paise >= 1 && paise <= 19) words += kAnd + ones().at(int(paise)) + QStringLiteral(" Paise");
    else if (paise >= 20 && paise <= 99) words += kAnd + tensAndUnits(paise) + QStringLiteral("Paise");
    return words;
}

QString codReceiptWords(const QString &amountText)
{
    const QString words = amountInWords(amountText).simplified();
    return words.isEmpty() ? QStringLiteral("only.)") : words + QStringLiteral(" only.)");
}


}  // namespace common
