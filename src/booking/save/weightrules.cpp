/*
 * Holds the weight rules as plain functions of their arguments, without widgets, database or
 * stored state.
 */
#include "booking/save/weightrules.h"

#include "booking/save/charges.h"

#include <cmath>

namespace booking {

double docWeightLimit(const QString &region)
{
    return region.trimmed() == QLatin1String("NORTH") ? 0.25 : 0.5;
}

WeightEntry checkWeightEntry(const QString &text, bool document, double docLimit)
{
    WeightEntry w;
    QString t = text.trimmed();
    if (t.isEmpty()) return w;
    if (charges::fieldValue(t) <= 0) {
        w.verdict = WeightEntry::Verdict::NotPositive;
        return w;
    }
    if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
    const double value = charges::fieldValue(t);
    // The limit is tested before rounding: 0.2504 is over 0.25 although it would be shown as
    // 0.250.
    if (document && value > docLimit) {
        w.verdict = WeightEntry::Verdict::OverDocLimit;
        return w;
    }
    w.verdict = WeightEntry::Verdict::Accepted;
    // The weight is read back from the three-decimal text so that the charge matches the box:
    // 1.2346 gives "1.235" and 1.235.
    w.text = QString::number(value, 'f', 3);
    w.weight = charges::fieldValue(w.text);
    return w;
}

bool counterTakesWeight(double kg)
{
    // 0.0004 kg rounds to 0 thousandths and is refused; 0.0006 rounds to 1 and passes.
    return std::isfinite(kg) && std::round(kg * 1000) > 0 && kg < 1e9;
}

bool weightLockedAfterContents(const QString &bookingType, const QString &mode, const QString &docType,
                               bool scaleException)
{
    if (scaleException) return false;
    const QString type = bookingType.trimmed();
    const bool typedDocuments = (type == u"Normal" && mode.trimmed() == u"Paid") || type == u"Orvane";
    return !(typedDocuments && docType.trimmed() == u"Doc");
}

}  // namespace booking
