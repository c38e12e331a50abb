#pragma once

#include "booking/save/notice.h"
#include "booking/prints/podroad.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

// The concession counter's print controls, without widgets: the POD run of one machine's
// unprinted bookings of the day, the same-day POD reprint, and the checks of the
// concession range frame. The screen shows what these return.
namespace booking {

// Machines with unprinted live computer bookings of the branch on that day, in order.
QStringList podMachines(QSqlDatabase main, const QString &branchCode, const QDate &day);
// That machine's unprinted live computer bookings of the branch on that day, by booking time.
QList<qint64> podRunNumbers(QSqlDatabase main, const QString &machine, const QString &branchCode, const QDate &day);

struct PodRunResult {
    int total = 0, printed = 0, skipped = 0, failed = 0;
    Notice notice;   // "There is No POD to Print", "Select Booking System Name"; empty after a run
    QString status;  // "Print Completed" after a run
    Notice failure;  // the last database failure of the run (a printer failure has been told)
};

// "POD Print": the machine's PODs, each a document of its own. A page that is not printed
// (local booking, outside the window) is skipped; a failing job is counted and the run
// goes on; the run ends with "Print Completed".
PodRunResult runMachinePods(const PodContext &ctx, const QString &machine, const QString &branchCode, const QDate &day,
                            const std::function<void(int done, int total)> &progress = {});

struct ReprintCheck {
    bool found = false;
    qint64 number = 0;
    Notice notice;  // "Enter Reprint Consignment No", "Consignment No. is not Found"
};
// Enter in the reprint box: a live booking of that day.
ReprintCheck checkReprintNumber(QSqlDatabase main, const QString &typed, const QDate &day);

// The concession range frame: party, first and last number. A check that fails gives the
// frame's message; an empty notice means go on to the next box. `anyParty`: the day's live
// concession bookings of any party let a non-blank code pass (the older form's check).
Notice checkConcessionParty(QSqlDatabase main, const QString &partyCode, const QDate &day, bool anyParty = false);
// The leading number of a box's text (0 when it does not begin with one).
double numericValue(const QString &text);
Notice checkConcessionStart(const QString &startNo);
Notice checkConcessionEnd(const QString &startNo, const QString &endNo);

}  // namespace booking
