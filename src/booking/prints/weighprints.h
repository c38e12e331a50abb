#pragma once

#include "booking/prints/rtfnote.h"
#include "print/core/linedocument.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace print {
class RtfReport;
}

// The prints of the app and branch booking weight screens, each a pure function of stored
// rows plus a run that sends it to the printer:
// - the piece label (app: one a weighed piece) and the consignment label (branch: one a
//   piece of the consignment), on the label printer, paper form ZVNL, one job each;
// - the branch screen's consignment note reprint through the RTF template "CounterBooking2".
// (The app booking's proof of delivery is a variant of the one POD road: podroad.h,
// PodVariant::App.)
//
// A printer failure is told once ("Print Error") and ends the run: the labels not yet
// printed are not printed, and nothing stored changes.
namespace booking {

inline const QString kWeighLabelPrinter = QStringLiteral("Bar Code Printer TT033-50");

// What the prints read besides the rows (the session's values; tests set their own).
struct WeighPrintContext {
    QSqlDatabase main;
    QString regionCode;      // gstrRegionCode
    QString leftMargin;      // gstrLeftMargin: "" or two blanks on a laser printer
    QString companyName;     // title of the general failure message
    QString companyPhone;    // the firm line's telephone number
    QString labelPrinter = kWeighLabelPrinter;
    QString manifestPrinter; // the note reprint's printer
    QString reportPath, prtPath;  // the RTF template and output folders
    QString workBranch;      // gstrWorkBranchCode
    static WeighPrintContext fromSession();
};

enum class WeighLabelKind {
    Piece,        // app: reference line, entry time and serial, "1+" with two blanks before it
    Consignment,  // branch: no reference line, booking time, three blanks before the pieces
    // The app screen's own copy of the consignment label (no path of the screen prints it):
    // the city code alone on line 1, the reference line, three blanks before the pieces and
    // the booking time.
    AppConsignment,
};

// One label's values, as read from the rows (blank where a row is missing).
struct WeighLabel {
    QString cityCode;     // MF_CityCode of the app booking or of the branch queue row
    QString hubName;      // Disp_Name of the hub's van mapping
    QString cityName;     // MF_CityName / MF_Destination
    QString reference;    // the piece row's Ref_No (piece label)
    QString consignment;  // the region code and the Invoice row's number ("" without the row)
    QDate bookingDate;
    QString time;         // piece: the entry time (pieceEntryTime); consignment: the booking time's first 8
    int pieces = 0;       // the consignment's piece count
    int serial = 0;       // the piece's serial number (piece label)
};

// "No.Of.Pcs:  1 " for one piece, "No.Of.Pcs: 1+ 3 " for four (the other pieces in the
// print-number form: a sign blank before, a blank after); empty for no count.
QString labelPiecesText(int pieces);
// The piece label's entry time: hours, minutes, seconds, then ":" with the month and the
// second without leading zeros (the label printer's long-standing form), 12 wide.
QString pieceEntryTime(const QDateTime &entry);
// A consignment's piece count: one count, or two counts joined by "+" added (1+2 gives 3).
int piecesCount(const QString &pieces);

// One label (pure).
print::LineDocument weighLabelLayout(const WeighLabel &label, WeighLabelKind kind, const QString &regionCode,
                                     const QString &leftMargin, const QString &companyPhone);

// The rows of a piece label: the first piece row of the number (by entry), its Invoice
// row, van hub and app booking; the fields of a row not found print blank.
std::optional<WeighLabel> readPieceLabel(QSqlDatabase main, qint64 consignmentNo, int serial, const QString &regionCode);
// The rows of a consignment label: the Invoice row (nothing without one), the branch
// queue row and the van hub.
std::optional<WeighLabel> readConsignLabel(QSqlDatabase main, qint64 consignmentNo, const QString &regionCode);

// The rows of the app screen's consignment label: in the weighing mode "One2One" the piece
// row, the Invoice row and the app booking; in any other mode the app booking whose
// ConsignmentNo is the number. No van hub; the pieces text read as one count.
std::optional<WeighLabel> readAppConsignLabel(QSqlDatabase main, qint64 consignmentNo, const QString &weightFlag,
                                              const QString &regionCode);

struct LabelRun {
    int printed = 0;
    bool failed = false;  // the operator has been told once; the run stopped
};

// One piece label (the app save after a weighed piece).
LabelRun printPieceLabel(const WeighPrintContext &ctx, qint64 consignmentNo, int serial);
// The piece label of every piece row of a reference, serials 1, 2, ... in entry order.
LabelRun printAllPieceLabels(const WeighPrintContext &ctx, const QString &reference);
// The piece labels of a consignment number, one a piece row, serials in entry order (the
// app reprint).
LabelRun printPieceLabelsOf(const WeighPrintContext &ctx, qint64 consignmentNo);
// The branch consignment's labels, as many as it has pieces; none without an Invoice row.
LabelRun printConsignLabels(const WeighPrintContext &ctx, qint64 consignmentNo);
// The app screen's copy: as many labels as the pieces, one in the weighing mode "One2One".
LabelRun printAppConsignLabels(const WeighPrintContext &ctx, qint64 consignmentNo, const QString &weightFlag);

// ---- The consignment note reprint ("CounterBooking2") ----------------------------------

// The sections of the note, in order (pure): TITLE, BODY1 (20 values), BODY2, BODY4,
// BODY3, BODY5 (a reprint's server time), SUMMARY.
// The app screen's own version of the note (no control of that screen runs it): the third
// text after the number and as BODY3's last value, and one piece in the weighing mode
// "One2One".
struct AppNoteCopy {
    QString third;
    QString weightFlag;
};
QList<RtfSectionValues> counterBooking2Sections(const QSqlRecord &row, const QString &regionCode,
                                                const QString &workBranch, bool reprint, const QDateTime &now,
                                                const AppNoteCopy *app = nullptr);

enum class NoteReprintResult { Printed, NotFound, OutsideWindow, Failed };

// Reprints the live booking's note on the manifest printer, on its booking day only (else
// the date message). No live row: nothing printed, nothing shown. Writes nothing.
// Failures are shown here (the printer's "Print Error", else the failure titled with the
// company name).
NoteReprintResult reprintConsignNote(const WeighPrintContext &ctx, print::RtfReport &report, qint64 consignmentNo,
                                     bool reprint);
// The app screen's version: a reprint first takes the weighing mode of the number's first
// piece row into `weightFlag` (the screen's state); the booking day may be the server's day
// or the day before (a later day passes too).
NoteReprintResult reprintAppConsignNote(const WeighPrintContext &ctx, print::RtfReport &report, qint64 consignmentNo,
                                        bool reprint, const QString &third, QString &weightFlag);

}  // namespace booking
