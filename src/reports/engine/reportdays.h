#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// Days in the reports: the date of a print heading, and the closed-day check every
// report window makes.
namespace reports {

// "dd-mm-yyyy"
QString headingDate(const QDate &d);

// Closed day: TBL_PROCESS_DETAILS holds the day for the user's branch.
bool isClosedDay(QSqlDatabase db, const QDate &day, const QString &userBranch);

}  // namespace reports
