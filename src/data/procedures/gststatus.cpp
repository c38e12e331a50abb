/*
 * Tells from a monthly database's name and one configuration setting whether its month falls in
 * the GST period; no booking is read.
 */
#include "data/procedures/gststatus.h"

#include "data/database.h"

namespace db::proc {

QString UDF_GST_STATUS(QSqlDatabase cn, const QString &monthDbIn)
{
    const QString monthDb = monthDbIn.trimmed().toUpper();
    if (!isMonthDatabaseName(monthDb))
        return {};
    static const QStringList months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Characters 3 to 5 of the name hold the month and the last two the year, so JUL and 17 give 7
    // and 2017.
    const int month = months.indexOf(monthDb.mid(3, 3)) + 1;
    const int year = 2000 + monthDb.right(2).toInt();

    QDate start(2017, 7, 1);
    const QVariant setting = scalar(cn, QStringLiteral("SELECT SETTING_VALUE FROM ")
                                            + qualified(cn, kConfigDb, QStringLiteral("TBL_SERVER_SETTINGS"))
                                            + QStringLiteral(" WHERE SETTING_NAME = ?"),
                                    {QStringLiteral("GST_START_MONTH")});
    if (setting.isValid() && !setting.isNull()) {
        // "2018-04" becomes 2018-04-01; a value that does not parse leaves July 2017 in force.
        const QDate d = QDate::fromString(setting.toString().trimmed() + QStringLiteral("-01"),
                                          QStringLiteral("yyyy-MM-dd"));
        if (d.isValid()) start = d;
    }
    // Both dates are the first of a month, so the starting month itself counts.
    return QDate(year, month, 1) >= start ? QStringLiteral("GST") : QString();
}

}  // namespace db::proc
