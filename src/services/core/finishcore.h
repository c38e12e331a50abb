#pragma once

#include "common/core/check.h"
#include "data/procedures/serviceprints.h"
#include "print/core/linedocument.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The widget-free half of the service finish screens (the premium finish, the season
// print and the COD receipt): the number entry, the lookups and one action per print.
// An action takes the entry and its context (the prints as functions) and answers
// what the screen shows.
namespace services {

using ui::Notice;

// A typed character of the number boxes: upper-cased; letters, digits and "/" only.
// Nothing when the character is dropped.
std::optional<QChar> entryChar(QChar typed);

// The booking number of a typed consignment number: the text before the first digit is
// an origin prefix and takes no part; in the rest the letters A to F read as "S" (never
// a hexadecimal digit or an exponent); accepted when it is 1 to 14 digits and not 0.
std::optional<qint64> entryNumber(const QString &typed);

// Which booking a finish screen finds.
enum class FinishKind { Premium, Season, Cod };
// The live booking of that kind and number exists (premium: computer "Orvane" in
// Invoice; COD: "COD" in Invoice; season: computer in tbl_MInvoice).
bool bookingFound(QSqlDatabase cnMain, FinishKind kind, qint64 number);

// A live booking of any kind already carries that premium number.
bool premiumNumberInUse(QSqlDatabase cnMain, qint64 premiumNo);

// --- Premium finish -------------------------------------------------------------

enum class NotePrint { NoBooking, Failed, Printed };

struct PremiumEntry {
    qint64 consignmentNo = 0;
    qint64 premiumNo = 0;
    QString flyer;
    double weight = 0;
};

struct PremiumContext {
    QString user, machine;
    // Prints the note of the booking with the entry's flyer and weight.
    std::function<NotePrint(const PremiumEntry &)> note;
    // Prints the label of the booking just noted, with its premium number.
    std::function<void(qint64 consignmentNo, qint64 premiumNo)> label;
};

struct PremiumOutcome {
    bool noted = false;   // the note printed
    bool notFound = false;  // no live booking of that number: the last booked number is emptied
    bool stored = false;  // booking row, log and flyer written
    db::proc::FlyerUse flyer = db::proc::FlyerUse::Unknown;
    Notice notice;        // shown after the prints (none: nothing to say)
};

// Print: the note; only after it printed, the booking row, the log row and the flyer in
// one transaction; then the label of that booking. A note that did not print writes
// and labels nothing.
PremiumOutcome finishPremium(QSqlDatabase cnMain, const PremiumEntry &entry, const PremiumContext &context);

// --- COD receipt ----------------------------------------------------------------

struct CodBooking {
    qint64 consignmentNo = 0;
    QDate bookingDate;
    QString bookingTime, destination, from1, from2, to1, to2;
    double amount = 0;
};
std::optional<CodBooking> readCodBooking(QSqlDatabase cnMain, qint64 number);

// The receipt template's sections and their values, in order.
struct RtfSectionFill {
    QString name;
    QStringList values;
    bool operator==(const RtfSectionFill &) const = default;
};
QList<RtfSectionFill> codReceiptSections(const CodBooking &b, const QString &receiptNo, const QString &regionCode,
                                         const QString &serverDateTime);

// The COD label: Arial lines, the amount to collect and the number line.
struct CodLabelStyle {
    QString margin, regionCode, officeCity;
};
print::LineDocument codLabelLayout(const CodBooking &b, const CodLabelStyle &style);

struct CodContext {
    QString user, machine, regionCode, serverDateTime;
    // Prints (or previews) the receipt; false when nothing went out.
    std::function<bool(const QList<RtfSectionFill> &)> receipt;
    std::function<void(const CodBooking &)> label;
};

struct CodOutcome {
    bool printed = false;
    QString receiptNo;
    bool issued = false;  // the number was drawn by this print
    Notice notice;
};

// Print: the booking again; its stored receipt number or a new one stored in it; the
// receipt; when it went out, the label of that booking.
CodOutcome finishCod(QSqlDatabase cnMain, qint64 consignmentNo, const CodContext &context);

}  // namespace services
