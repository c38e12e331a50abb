#pragma once

#include <QSqlRecord>
#include <QtGlobal>

// The arithmetic shared by the tariff procedures of the booking screens and the
// server's tariff functions: money rounding, weights in whole thousandths, weight
// steps and the six slab methods. One place, so the counter and the server never
// disagree on a charge.
namespace tariff {

// Rounds to 2 decimals, halves to the even cent (0.125 -> 0.12, 0.375 -> 0.38).
double roundMoney(double value);
// value x 1000 rounded to the nearest whole number, halves to the even number.
qint64 thousandths(double value);
// The value rounded up to the next multiple of step (0 stays 0). A step below half a
// thousandth (0 included) has no step in whole thousandths: the value is returned as it is.
double roundUpToStep(double value, double step);
// The value cut, not rounded, to n decimals (floor: -1.5 with 0 gives -2).
double truncateDecimals(double value, int decimals);

// One rate row of a slab tariff (the eleven columns the methods read).
struct SlabRate {
    double docWeight = 0, docAmount = 0;
    double docAddlWeight = 0, docAddlAmount = 0;
    double docAboveWeight = 0, docAboveAmount = 0;
    double docAboveWeight1 = 0, docAboveAmount1 = 0;
    double docAboveWeight2 = 0, docAboveAmount2 = 0;
    double weightRound = 0;

    // Reads the columns by name; a null column counts as 0.
    static SlabRate fromRecord(const QSqlRecord &r);
};

// The amount of a consignment of `weight` kg by calculation method 1 to 6, rounded to
// 2 decimals. Any other method gives 0. A weight on a band limit belongs to the band
// below. Methods 1-3 need DocAddlWeight of at least one thousandth; a smaller step
// counts each started weight difference as one step.
double slabAmount(const SlabRate &rate, int method, double weight);

}  // namespace tariff
