#pragma once

// The texts of a report's cells: amounts and weights as exact whole units, a cell as the
// grid, the exports and the prints show it, days and stamps written without a formatter.

#include "reports/engine/reportdefinition.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

namespace reports {

// A value as whole hundredths / thousandths (exact for the NUMERIC columns;
// SQLite hands back binary floats, which are rounded to the nearest unit).
std::optional<qint64> toPaise(const QVariant &v);
std::optional<qint64> toMilli(const QVariant &v);
// "1234.50", "-0.05"
QString moneyText(qint64 paise);
// "12.500"
QString weightText(qint64 milli);

// A cell's text as the grid, the exports and the prints show it.
QString cellText(const Column &c, const QVariant &v, int serial);

// The days' texts of a list's rows in one format (QLocale::c()), each day's made once (a
// month's rows hold a few dozen days) and shared by its rows; a null value as "".
class DayTexts {
public:
    explicit DayTexts(const char *format) : m_format(QString::fromLatin1(format)) {}
    QString operator()(const QVariant &v);

private:
    QString madeText(const QVariant &v);

    QString m_format;
    QHash<qint64, QString> m_made;
    QString m_lastStored, m_lastText;  // the stored text read last and its day's text
    bool m_lastSet = false;
};

// A stored day and time (as db::toDayAndTime() reads it) as "HH:mm:ss" (Clock) or
// "dd-MM-yyyy HH:mm:ss" (DayClock), written digit by digit: a log of a hundred thousand
// rows makes them faster than a date-time's formatter would. Nullopt for a value it cannot read.
enum class StampForm { Clock, DayClock };
std::optional<QString> stampText(const QVariant &v, StampForm form);

}  // namespace reports
