#include "reports/engine/reportdays.h"

#include "data/database.h"
#include "reports/engine/reportdefinition.h"

#include <QTime>

namespace reports {

QString headingDate(const QDate &d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

bool isClosedDay(QSqlDatabase db, const QDate &day, const QString &userBranch)
{
    return db::scalar(db,
                      QStringLiteral("SELECT 1 FROM TBL_PROCESS_DETAILS WHERE BDate >= ? AND BDate < ? AND BCode = ?"),
                      dayRange(day) + QVariantList{userBranch})
        .isValid();
}

// The day of a stored stamp as its bytes give it, where dayText() would read just that
// day from the value: a plain stamp "yyyy-MM-dd HH:mm:ss" of a year of four digits, with
// a fraction of three digits or more after a point (and a "T" for the blank) where it is
// a stored text, of any digits not rounding up to the next second where it is a
// PostgreSQL timestamp's text (`typed`). Invalid for anything else.
QDate plainStampDay(const char *b, int n, bool typed)
{
    if (n != 19 && (typed ? n < 21 : n < 23)) return {};
    const auto digit = [&](int i) { return b[i] >= '0' && b[i] <= '9'; };
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
        if (!digit(i)) return {};
    if (b[4] != '-' || b[7] != '-' || !(b[10] == ' ' || (!typed && b[10] == 'T')) || b[13] != ':' || b[16] != ':') return {};
    if (n > 19) {
        if (b[19] != '.') return {};
        for (int i = 20; i < n; ++i)
            if (!digit(i)) return {};
        if (typed && b[20] == '9' && (n < 22 || b[21] == '9') && (n < 23 || b[22] == '9')) return {};  // may round up
    }
    const auto number = [&](int at, int count) {
        int v = 0;
        for (int i = at; i < at + count; ++i) v = v * 10 + (b[i] - '0');
        return v;
    };
    const int year = number(0, 4);
    if (year < 1000 || !QTime::isValid(number(11, 2), number(14, 2), number(17, 2))) return {};
    return QDate(year, number(5, 2), number(8, 2));  // invalid when no such day
}

}  // namespace reports
