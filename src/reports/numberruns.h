#pragma once

#include "reports/reportdefinition.h"

#include <QSqlDatabase>
#include <QStringList>

// Runs of consecutive numbers, computed by the database in one statement and never
// capped: the consignment-number runs of the collection screens, per combination of
// columns where a report splits them, and the unused runs of an issued book.
//
// Rows are numbered 1, 2, 3 ... in number order over the whole selection; within an
// unbroken stretch the number minus its row number stays the same, so it names the
// stretch. A run is a stretch (and combination): its smallest and largest number.
// Bookings 101-105 and 107-110 Paid and 106 Acct. Party give Paid 101-110 and Acct
// 106-106 when split by mode, and one run 101-110 when not.
namespace reports {

struct NumberRun {
    QStringList group;   // the values of the split columns (null: empty), grouped without regard to case
    qint64 start = 0;
    qint64 end = 0;
    bool operator==(const NumberRun &) const = default;
};

// `selection`: the rows to walk; its select is only "FROM <table>" and it has no tail.
// Runs come in number order (within a stretch, by their first number, then the split values).
QList<NumberRun> readNumberRuns(QSqlDatabase db, const ReportQuery &selection, const QStringList &splitColumns = {},
                                const QString &numberColumn = QStringLiteral("ConsignmentNo"));

// The statement itself; its values are selection.values() (query plans show it).
QString numberRunsSql(const db::Dialect &dialect, const ReportQuery &selection, const QStringList &splitColumns = {},
                      const QString &numberColumn = QStringLiteral("ConsignmentNo"));

}  // namespace reports
