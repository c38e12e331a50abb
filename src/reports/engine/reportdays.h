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

// The day of a stored stamp as its bytes give it, where dayText() would read just that
// day from the value: a plain stamp "yyyy-MM-dd HH:mm:ss" of a year of four digits, with
// a fraction of three digits or more after a point (and a "T" for the blank) where it is
// a stored text, of any digits not rounding up to the next second where it is a
// PostgreSQL timestamp's text (`typed`). Invalid for anything else.
QDate plainStampDay(const char *b, int n, bool typed);

}  // namespace reports
