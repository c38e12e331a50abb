#include "reports/engine/reportdays.h"

#include "data/database.h"
#include "reports/engine/reportdefinition.h"

namespace reports {

QString headingDate(const QDate &d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

bool isClosedDay(QSqlDatabase db, const QDate &day, const QString &userBranch)
{
    return db::scalar(db,
                      QStringLiteral("SELECT 1 FROM TBL_PROCESS_DETAILS WHERE BDate >= ? AND BDate < ? AND BCode = ?"),
                      dayRange(day) + QVariantList{userBranch})
        .isValid();
}

}  // namespace reports
