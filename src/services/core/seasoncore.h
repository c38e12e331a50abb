#pragma once

#include "print/core/linedocument.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

// The season print's widget-free half: the season number check, the box labels and the
// season credit note (line layouts on the label and note printers), and the Print action.
namespace services {

// The live computer season booking of that number (tbl_MInvoice).
struct SeasonBooking {
    qint64 consignmentNo = 0;
    QDate bookingDate;
    QString bookingTime, destination, mode, documentType, branch, pieces, cityCode;
    QString contents, contentValue;  // CONTAIN1 and ContainValue, "-" when Null
    QString from[5], to[5];
    double weight = 0;
};
std::optional<SeasonBooking> readSeasonBooking(QSqlDatabase cnMain, qint64 number);
// The boxes the lookup proposes: the row's pieces as stored.
QString seasonBoxes(QSqlDatabase cnMain, qint64 number);

// A live season booking already carries that season number.
bool seasonNumberInUse(QSqlDatabase cnMain, qint64 seasonNo);

struct SeasonPrintStyle {
    QString font = QStringLiteral("Draft 10Cpi");  // gstrFontNormal
    QString wideFont = QStringLiteral("Sans Serif 5Cpi");  // gstrFontWide
    QString margin;
    QString regionCode;
    bool laser = false;
    int laserFontSize = 10;
    double docWeight = 0;  // an account booking heavier than this prints "Parcel"
};

// The two labels of one box (form ZVNL2, landscape): the consignee label with the season
// number, the sender label.
print::LineDocument seasonConsigneeLabel(const SeasonBooking &b, qint64 seasonNo, const SeasonPrintStyle &style);
print::LineDocument seasonSenderLabel(const SeasonBooking &b, const SeasonPrintStyle &style);
// The season credit note (form ZVNN): the general layout, or the account-party one.
print::LineDocument seasonCreditNote(const SeasonBooking &b, const SeasonPrintStyle &style);
// The season note (form ZVN2): the premium note's lines with the booking's contents in the
// contents place, its own weight and its booking time; no flyer.
print::LineDocument seasonNote(const SeasonBooking &b, const SeasonPrintStyle &style);

// The box count typed: its leading number rounded; none below 1.
int boxCount(const QString &typed);

struct SeasonContext {
    // Prints the POD of the booking as a first print storing the season number; true
    // when it printed.
    std::function<bool(qint64 consignmentNo, qint64 seasonNo)> pod;
    // Prints the two labels of one box; false when the printer failed.
    std::function<bool(qint64 consignmentNo, qint64 seasonNo)> boxLabels;
};

struct SeasonOutcome {
    bool podPrinted = false;
    int boxesPrinted = 0;
};

// Print: the POD; only when this booking's POD printed, the labels of each box.
SeasonOutcome finishSeason(qint64 consignmentNo, qint64 seasonNo, int boxes, const SeasonContext &context);

// The credit note's write after it printed: the season number and the region code as
// its origin on the row (its print mark unchanged).
void storeSeasonNumber(QSqlDatabase cnMain, qint64 consignmentNo, qint64 seasonNo, const QString &regionCode);
// The season note's write after it printed: the season number, origin 'ORV'.
void storeSeasonNoteNumber(QSqlDatabase cnMain, qint64 consignmentNo, qint64 seasonNo);

}  // namespace services
