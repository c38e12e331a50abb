#pragma once

#include "booking/save/correctiongrid.h"
#include "data/dberror.h"
#include "data/dialect.h"

#include <QDateTime>
#include <QSqlQuery>
#include <vector>

// What the corrections of the billing correction (correctiongrid.cpp) and of the manual
// entry's edit mode (manualedit.cpp) read and write with: the titles, the locked days,
// the day bounds, the engine's clock and the notice of a failed write.
namespace booking::correction {

inline const QString kAcct = QStringLiteral("Acct. Party");
inline const QString kEntryTitle = QStringLiteral("Consignment Entry");

// Days locked against corrections.
inline const QString kNotLocked =
    QStringLiteral(" AND BookingDate NOT IN (SELECT EntryDate FROM tab_Consignment_Entry WHERE Lock_Status = 1)");

// A day's midnight: ranges run from the first day's to the midnight after the last day,
// so rows stored with a time of day on the last day are in.
inline QDateTime day(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

// The statement's "now" on the connection's engine.
inline QString now(const Context &ctx) { return db::dialect(ctx.main).now(); }

// A correction the server refused: nothing was written.
inline ui::Notice failure(const db::DbError &e)
{
    return {QStringLiteral("The correction was not saved: ") + e.message(), kEntryTitle, ui::Icon::Critical, {}};
}

// Every row of a query, each read by `rowOf`.
template <typename Row>
std::vector<Row> rowsOf(QSqlQuery q, Row (*rowOf)(const QSqlQuery &))
{
    std::vector<Row> rows;
    while (q.next()) rows.push_back(rowOf(q));
    return rows;
}

}  // namespace booking::correction
