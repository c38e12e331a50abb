#pragma once

#include "booking/save/notice.h"
#include "print/core/linedocument.h"
#include "print/core/linesettings.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The P.O.D. form sheet: one, two or three pre-printed P.O.D. forms side by side on form
// ZVN2, each carrying one booking of this machine and work branch. One layout for every
// count: each line places the same element of each form at that form's column.
namespace reprint {

// One form's values, each at its width.
struct PodSheetForm {
    qint64 number = 0;
    QString numberText, destination, from[5], to[5], date, time, pieces, amount, weight, documentType, branch;
    QString mode;      // TransactionMode, trimmed
    QString modeWord;  // "A/C" for an account booking, else the mode
    QString charged, serviceTax;
};

// Charged modes print the charge lines, uncharged ones their mode word and "0.00".
enum class ChargeClass { Charged, Uncharged, None };
ChargeClass chargeClass(const QString &mode);

PodSheetForm podSheetForm(const QSqlRecord &row);

struct PodSheetStyle : print::LineSettings {
    QString regionCode = QStringLiteral("RWK");
    static PodSheetStyle fromSession();
};

// The sheet of 1-3 forms (left to right).
print::LineDocument podSheetLayout(const QList<PodSheetForm> &forms, const PodSheetStyle &style);

struct PodSheetContext {
    QSqlDatabase main;
    QString hostName;    // gstrHostName: the machine that booked
    QString workBranch;  // gstrWorkBranchCode
    static PodSheetContext fromSession();
};

// The live rows the sheet prints for the typed numbers, in ascending number order: this
// machine's and work branch's computer bookings in force. Each text is read by the number
// it begins with ("601 A" is 601); an empty text, or one no number begins, finds nothing.
QList<QSqlRecord> podSheetRows(const PodSheetContext &ctx, const QStringList &typed);

// The confirmation of a typed number: any row of the month's Invoice holds it, whatever
// machine, branch, mode or status booked it. A text that is not a number finds nothing.
bool podSheetNumberExists(const PodSheetContext &ctx, const QString &typed);

// Prints the sheet for the typed numbers (one per form) on the current printer and,
// once the job ended without error, marks them printed (no print log). A number the
// sheet would not print refuses the whole sheet: "ConsignmentNo Not Found".
struct PodSheetResult {
    bool printed = false;
    booking::Notice notice;
};
PodSheetResult printPodSheet(const PodSheetContext &ctx, const QStringList &typed);

}  // namespace reprint
