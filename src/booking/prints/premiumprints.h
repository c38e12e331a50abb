#pragma once

#include "print/core/linedocument.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The premium-service ("Orvane") note on its pre-printed form ZVN2 and the parcel's
// address label (form ZVNL), both from the stored booking row. The note stamps the
// booking's premium number once it has printed.
namespace booking {

struct PremiumBooking {
    qint64 consignmentNo = 0;
    QString cityCode, destination, date, time, pieces;
    QString from[5], to[5];
    QString contents, contentValue;  // "-" when Null
    double weight = 0, amount = 0;
    // Session values.
    QString font, margin, regionCode;
    bool laser = false;
    int laserFontSize = 10;
};

// The live computer "Orvane" booking of that number; nothing when there is none.
std::optional<PremiumBooking> readPremiumBooking(QSqlDatabase main, qint64 number);
// The finish print's values (the premium print screen): the region code and the flyer on
// the first line, no contents text, the weight from the scale, "##.##" for the amount and
// the server's time of day on the last line.
struct PremiumFinishValues {
    QString flyer;
    std::optional<double> weight;  // none: the pieces print alone
    QString serverTime;            // as the server gives it; its first 12 characters print
};
// The screen a note or label is of: the premium counter's (and the finish print's), or the
// older concession form's (its note in the laser font size, with no gap of 410 twips
// before the last lines; its label's region code without blanks).
enum class PremiumForm { Counter, OlderConcession };
print::LineDocument premiumNoteLayout(const PremiumBooking &b, const std::optional<PremiumFinishValues> &finish = {},
                                      PremiumForm form = PremiumForm::Counter);
// `labelNumber`: the number the screen holds (the same as the row's after a save).
// `finish`: the finish print's columns (the head at 10, "To" at 3, the lines at 5, the
// number line at 6).
print::LineDocument premiumLabelLayout(const PremiumBooking &b, qint64 labelNumber, bool finish = false,
                                       PremiumForm form = PremiumForm::Counter);

inline const QString kPremiumLabelPrinter = QStringLiteral("Bar Code Printer TT033-50");

// The international entry's copies (frmInternationalEntry): the note as the finish print
// lays it out without a flyer or a weight, the content value and "##.##" in the amount's
// place; the label with "To", the five receiver lines and the last line of region code,
// number, date and time, with no head line.
print::LineDocument internationalNoteLayout(const PremiumBooking &b, const QString &serverTime);
print::LineDocument internationalLabelLayout(const PremiumBooking &b);

// PrintOrvNote: prints the note of the booking (nothing without a live row), then sets
// ORV_CONSIGNNO and ORV_ORIGIN "ORV" on the number's row, also when no live row was
// found, but not after a failure. False when the note did not print.
bool printOrvNote(QSqlDatabase main, qint64 number, PremiumForm form = PremiumForm::Counter);
// PrintOrvLabel: prints the label; writes nothing.
bool printOrvLabel(QSqlDatabase main, qint64 number, PremiumForm form = PremiumForm::Counter);

}  // namespace booking
