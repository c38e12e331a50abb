/*
 * Tests length and numeric form separately, so ten characters with an exponent pass too:
 * "12345678e1" counts as a mobile number.
 */
#include "booking/save/mobilenumber.h"

#include <QRegularExpression>

namespace booking {

bool readsAsNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return number.match(text).hasMatch();
}

bool isMobileNumber(const QString &text, int length)
{
    return text.size() == length && readsAsNumber(text);
}

}  // namespace booking
