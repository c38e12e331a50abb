#pragma once

#include "booking/save/correctiongrid.h"
#include "support/counter.h"
#include "support/testdb.h"

#include <QDate>
#include <QDateTime>

// What the correction tests (the billing correction and the manual entry's edit mode) book
// and correct with: a day of the open month, a day's midnight, and the context of a clerk
// at branch MO (a Super Administrator unless another category is named).
namespace testsupport {

inline QDate dayOfMonth(int d)
{
    const QDate t = today();
    return QDate(t.year(), t.month(), d);
}

inline QDateTime midnight(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

inline booking::correction::Context correctionContext(QSqlDatabase main, const QString &monthDb,
                                                      const QString &category = QStringLiteral("Super Administrator"))
{
    booking::correction::Context x;
    x.main = main;
    x.workBranch = x.userBranch = QStringLiteral("MO");
    x.loginUser = QStringLiteral("CLERK");
    x.monthDb = monthDb;
    x.userCategory = category;
    return x;
}
inline booking::correction::Context correctionContext(const DemoCounter &c,
                                                      const QString &category = QStringLiteral("Super Administrator"))
{
    return correctionContext(c.main, c.ctx.monthDb, category);
}

}  // namespace testsupport
