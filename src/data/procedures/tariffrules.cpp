/*
 * Prices a weight from one rate row, using pure functions that keep no state. slabAmount first
 * rounds the weight up to the row's step, then picks a band by comparing whole thousandths, adds
 * up that band's parts and rounds the sum to cents. Both the money rounding and the conversion to
 * thousandths go through roundHalfEven, so ties behave alike in each.
 */
#include "data/procedures/tariffrules.h"

#include <QVariant>
#include <cmath>

namespace tariff {

namespace {

// Rounds x to a whole number, halves to even; values within a hair of a half count as
// the half (binary fractions such as 2.675 x 100 = 267.49999999999997).
double roundHalfEven(double x)
{
    const double fl = std::floor(x);
    const double diff = x - fl;
    // The tolerance applies to the scaled value: 267.49999999999997 has floor 267, which is odd,
    // so it gives 268 and 2.675 becomes 2.68.
    if (std::fabs(diff - 0.5) < 1e-7)
        return std::fmod(fl, 2.0) == 0 ? fl : fl + 1;
    return std::round(x);
}

// Additional weight steps in a weight difference d (methods 1 to 3).
qint64 steps(double d, double stepKg)
{
    const qint64 dt = thousandths(d);
    const qint64 st = thousandths(stepKg);
    if (dt <= 0) return 0;
    if (st <= 0) return 1;  // no usable step: the started difference is one step
    // Integer division avoids binary noise: 1.1 - 1.0 over 0.1 comes out just above 1 in doubles
    // and would round up to 2, while 100 / 100 is exactly 1.
    return dt / st + (dt % st != 0 ? 1 : 0);
}

}  // namespace

double roundMoney(double value)
{
    return roundHalfEven(value * 100.0) / 100.0;
}

qint64 thousandths(double value)
{
    return static_cast<qint64>(roundHalfEven(value * 1000.0));
}

double roundUpToStep(double value, double step)
{
    if (value == 0) return value;
    const qint64 st = thousandths(step);
    if (st == 0) return value;
    const qint64 r = thousandths(value) % st;  // C++ remainder takes the sign of the value
    if (r == 0) return value;
    // With value 1.2 and step 0.5, r is 200, so 0.3 is added to reach 1.5.
    return value + (step - static_cast<double>(r) / 1000.0);
}

double truncateDecimals(double value, int decimals)
{
    const double p = std::pow(10.0, decimals);
    // The small addend keeps 1.15 at 2 decimals from becoming 1.14, as 1.15 x 100 falls just below
    // 115.
    return std::floor(value * p + 1e-9) / p;
}

SlabRate SlabRate::fromRecord(const QSqlRecord &r)
{
    // A column name absent from the record also reads as 0, without an error, so a select list
    // must use these names.
    auto v = [&r](const char *name) { return r.value(QLatin1String(name)).toDouble(); };
    SlabRate s;
    s.docWeight = v("DocWeight");
    s.docAmount = v("DocAmount");
    s.docAddlWeight = v("DocAddlWeight");
    s.docAddlAmount = v("DocAddlAmount");
    s.docAboveWeight = v("DocAboveWeight");
    s.docAboveAmount = v("DocAboveAmount");
    s.docAboveWeight1 = v("DocAboveWeight1");
    s.docAboveAmount1 = v("DocAboveAmount1");
    s.docAboveWeight2 = v("DocAboveWeight2");
    s.docAboveAmount2 = v("DocAboveAmount2");
    s.weightRound = v("WeightRound");
    return s;
}

double slabAmount(const SlabRate &t, int method, double weight)
{
    const double w = roundUpToStep(weight, t.weightRound);
    // "w up to a limit": compared in whole thousandths, a value on the limit is below it.
    auto upTo = [w](double limit) { return thousandths(w) <= thousandths(limit); };
    double a = 0;
    // Limits are tested in the order written and the first match wins; a limit of 0 never matches
    // a weight of a thousandth or more.
    switch (method) {
    case 1:
        a = upTo(t.docWeight) ? t.docAmount
                              : t.docAmount + steps(w - t.docWeight, t.docAddlWeight) * t.docAddlAmount;
        break;
    case 2:
        // Beyond docAboveWeight the steps stop growing and the excess is charged per kg, without
        // rounding to steps.
        if (upTo(t.docWeight)) a = t.docAmount;
        else if (upTo(t.docAboveWeight)) a = t.docAmount + steps(w - t.docWeight, t.docAddlWeight) * t.docAddlAmount;
        else
            a = t.docAmount + steps(t.docAboveWeight - t.docWeight, t.docAddlWeight) * t.docAddlAmount
                + (w - t.docAboveWeight) * t.docAboveAmount;
        break;
    case 3:
        // Above docAboveWeight the base amount drops out and the whole weight takes the band's
        // rate, so the charge can jump or fall at a limit.
        if (upTo(t.docWeight)) a = t.docAmount;
        else if (upTo(t.docAboveWeight)) a = t.docAmount + steps(w - t.docWeight, t.docAddlWeight) * t.docAddlAmount;
        else if (upTo(t.docAboveWeight1)) a = w * t.docAboveAmount;
        else if (upTo(t.docAboveWeight2)) a = w * t.docAboveAmount1;
        else a = w * t.docAboveAmount2;
        break;
    case 4:
        // Graduated: with limit 10 and rates 9 and 7, 12 kg costs 90 + 14 = 104.
        if (upTo(t.docWeight)) a = t.docAmount;
        else if (upTo(t.docAboveWeight1)) a = w * t.docAboveAmount;
        else a = t.docAboveWeight1 * t.docAboveAmount + (w - t.docAboveWeight1) * t.docAboveAmount1;
        break;
    case 5:
        // Here docAddlAmount is a rate per kg, and docAddlWeight is not read.
        if (upTo(t.docWeight)) a = t.docAmount;
        else if (upTo(t.docAboveWeight1)) a = w * t.docAddlAmount;
        else if (upTo(t.docAboveWeight2))
            a = t.docAboveWeight1 * t.docAddlAmount + (w - t.docAboveWeight1) * t.docAboveAmount1;
        else
            a = t.docAboveWeight1 * t.docAddlAmount + (t.docAboveWeight2 - t.docAboveWeight1) * t.docAboveAmount1
                + (w - t.docAboveWeight2) * t.docAboveAmount2;
        break;
    case 6:
        if (upTo(t.docWeight)) a = t.docAmount;
        else if (upTo(t.docAboveWeight)) a = w * t.docAddlAmount;
        else if (upTo(t.docAboveWeight1)) a = w * t.docAboveAmount;
        else if (upTo(t.docAboveWeight2))
            a = t.docAboveWeight1 * t.docAboveAmount + (w - t.docAboveWeight1) * t.docAboveAmount1;
        else
            a = t.docAboveWeight1 * t.docAboveAmount + (t.docAboveWeight2 - t.docAboveWeight1) * t.docAboveAmount1
                + (w - t.docAboveWeight2) * t.docAboveAmount2;
        break;
    default:
        return 0;
    }
    return roundMoney(a);
}

}  // namespace tariff
