#pragma once

#include "common/core/check.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Number series of one booking mode on this machine: the screens whose series are issued
// per booking mode (the concession counter) propose the next number of the series the
// machine is running for the mode, offer the branch's new series of the mode, and check
// the number typed. The series rows are read through the monthly connection.
namespace booking {

// LAST_BOOKING_NO + 1 of the open "Computer" series of the branch and mode that this
// machine booked from last and that has a number left; 0 when there is none. Of several,
// the oldest issue.
qint64 ProposeNextConsignNo(QSqlDatabase main, const QString &userBranchCode, const QString &bookingMode,
                            const QString &hostName);

// A series of the pick list.
struct NewSeries {
    qint64 startNo = 0;
    qint64 endNo = 0;
    QString bookingMode;
};
// The branch's open "Computer" series of the mode that nothing was booked from yet,
// newest issue first.
QList<NewSeries> NewSeriesOfMode(QSqlDatabase main, const QString &userBranchCode, const QString &bookingMode);

// Enter in the number box, after the proposal has run (proposed = its number, 0 when the
// machine runs no series of the mode): n must lie in an open series of the login branch
// (branchCode) and mode; a proposed number must be free; without a proposal n must start an open series.
struct ModeConsignNoCheck {
    bool accepted = false;
    ui::Notice notice;          // refused: the message; the box is emptied and keeps the focus
    bool toBookingMode = false; // accepted as a new series' start: the booking mode is next
};
ModeConsignNoCheck checkModeConsignNo(QSqlDatabase main, QSqlDatabase config, const QString &branchCode,
                                      const QString &bookingMode, qint64 n, qint64 proposed);

}  // namespace booking
