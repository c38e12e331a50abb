#pragma once

#include <QString>

// The weight rules of the booking screens: the document limit of a region, the
// check of Enter in the weight box, and when the box is locked to the scale.
namespace booking {

// The largest weight of a document for the region chosen: 0.25 kg when the region reads
// "NORTH" (trimmed, in upper case), else 0.5 kg.
double docWeightLimit(const QString &region);

// Enter in the weight box.
struct WeightEntry {
    enum class Verdict {
        Empty,         // nothing typed or read: nothing happens
        NotPositive,   // "Weight Should be greater than Zero."
        OverDocLimit,  // a document above the limit: "Select the correct Document Type"
        Accepted,
    } verdict = Verdict::Empty;
    QString text;       // Accepted: the box's new text ("2.000", ".75" -> "0.750")
    double weight = 0;  // Accepted: the weight charged
};
WeightEntry checkWeightEntry(const QString &text, bool document, double docLimit);

// A weight the counter books: above 0 once shown with its box's three decimals (the
// counter's Enter and its save refuse less), and short of what the box's 9 characters hold
// (below 1,000,000,000 kg).
bool counterTakesWeight(double kg);

// Whether the weight box is locked for typing once the contents' value is taken (the
// scale's reading alone fills it): a document of a "Paid" "Normal" or of an "Orvane"
// booking is typed; every other consignment is weighed, unless the branch has a scale
// exception. Types and mode are compared trimmed.
bool weightLockedAfterContents(const QString &bookingType, const QString &mode, const QString &docType,
                               bool scaleException);

}  // namespace booking
