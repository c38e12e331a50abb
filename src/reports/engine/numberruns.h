#pragma once

#include "reports/engine/reportdefinition.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVarLengthArray>

// Runs of consecutive numbers, never capped: the consignment-number runs of the
// collection screens, per combination of columns where a report splits them, and the
// unused runs of an issued book. PostgreSQL works them out in one statement
// (numberRunsSql); on SQLite, whose window function first copies every row of the
// selection into a table of its own, the program works them out the same way from the
// selection's rows read in number order.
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
    qint64 count = 0;    // the rows of the run (only when the shape counts them)
    // the shape's sums over the run's rows, in its order (a run's few sums held in the run
    // itself: a day has tens of thousands of runs)
    QVarLengthArray<qint64, 2> sums;
    bool operator==(const NumberRun &) const = default;
};

// How the runs are cut, beyond the plain stretches of the numbers:
// - `key`: the value whose consecutive values continue a run (empty: the number
//   itself; "ConsignmentNo / 10" when the last digit is a check digit). Two numbers of
//   one key never continue each other.
// - `perGroup`: each split combination is numbered on its own, so a run of one
//   operator's and mode's bookings ends where that combination's next number is not the
//   next key (the booking-number runs); without it a stretch of the whole selection is
//   cut into its combinations (the collection report's runs). Runs then come by their
//   first number.
// - `inOrder`: the rows are folded one by one in number order: a row continues the run
//   of the row before it when its combination is that row's and its key is that row's
//   key plus 1, and otherwise opens a run of its own (the booking-number runs: 5011 RAVI,
//   5015 ANU, 5021 RAVI keyed without the check digit are three runs, not RAVI 5011-5021
//   and ANU 5015). Runs then come in number order; `perGroup` and `numberOnce` are not
//   looked at (a number read twice opens a run: its key is not the last one plus 1).
// - `sums`: whole-number expressions summed over each run (money as paise), `count`:
//   the run's rows counted.
// - `caseless`: the split columns are texts grouped without regard to case; false for
//   numbers (a book's first and last number), grouped as they are.
struct RunShape {
    QString key;
    bool perGroup = false;
    bool inOrder = false;
    bool caseless = true;
    QStringList sums;
    bool count = false;
    // A number the selection holds more than once (a number manifested twice) is numbered
    // once, its rows one after the other on its run (DENSE_RANK for ROW_NUMBER), so it
    // never moves the runs after it onto earlier ones.
    bool numberOnce = false;
    // No two rows of the selection share a number (a primary key): on SQLite the rows are
    // read as they come and put in number order in the program, not by the server's sort.
    bool unique = false;
};

// Totals per combination of the split columns, worked out on SQLite from the same rows
// the runs are read from (one read of the day instead of a grouping statement each):
// `picked` is a 0/1 expression choosing the rows counted (empty: every row), `sums`
// whole-number expressions summed over them (a null adds nothing). A combination
// without picked rows has no total.
struct Tally {
    QString picked;
    QStringList sums;
};

// A combination's total, as "SELECT MIN(a), MIN(b) ..., COUNT(*), COALESCE(SUM(x), 0) ...
// GROUP BY UPPER(a), UPPER(b) ... ORDER BY COALESCE(MIN(a), ''), COALESCE(MIN(b), '') ..."
// gives it on SQLite: its least spelling of each value (null: empty), its rows counted, its
// sums; totals come in that order (shown values as SQLite orders them; equal ones by their
// combination, null first).
struct GroupTotal {
    QStringList group;
    qint64 count = 0;
    QList<qint64> sums;
    bool operator==(const GroupTotal &) const = default;
};

// `selection`: the rows to walk; its select is only "FROM <table>" and it has no tail.
// Runs come in number order (within a stretch, by their first number, then the split values).
QList<NumberRun> readNumberRuns(QSqlDatabase db, const ReportQuery &selection, const QStringList &splitColumns = {},
                                const QString &numberColumn = QStringLiteral("ConsignmentNo"), const RunShape &shape = {});

// SQLite only (the runs are read row by row there): the runs as readNumberRuns gives
// them, and each tally's totals (`totals`, one list a tally) from the same read.
QList<NumberRun> readNumberRunsWithTotals(QSqlDatabase db, const ReportQuery &selection, const QStringList &splitColumns,
                                          const QString &numberColumn, const RunShape &shape, const QList<Tally> &tallies,
                                          QList<QList<GroupTotal>> &totals);

// The statement itself; its values are selection.values() (query plans show it).
QString numberRunsSql(const db::Dialect &dialect, const ReportQuery &selection, const QStringList &splitColumns = {},
                      const QString &numberColumn = QStringLiteral("ConsignmentNo"), const RunShape &shape = {});

}  // namespace reports
