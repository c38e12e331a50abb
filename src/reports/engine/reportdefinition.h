#pragma once

#include "data/dialect.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

// A report is a definition: its query, its columns, its grid shape and totals;
// one runner (reportrunner.h) turns it into typed rows that the grid model, the
// paged print writer and the exports show. See DESIGN.md, "Report engine".
namespace reports {

enum class Align { Left, Right };

// How a cell value becomes text. Money and weights are exact decimals.
enum class Format {
    Text,     // as stored, trimmed on the right
    Integer,  // whole number
    Weight,   // "0.000"
    Money,    // "0.00"
    Time,     // "HH:mm:ss" of a time or date-time (text that is neither stays as is)
    LongTime, // "HH:mm:ss:zzz" of the same (the server's time style 114)
    Day,      // "dd-MM-yy" of a date or date-time (text that is neither stays as is)
    FullDay,  // "dd-MM-yyyy" of a date, a date-time or a text that starts with one (else "")
    NamedDay, // "dd-MMM-yy" (the month's English short name) of the same
    Serial,   // the row's running number (no query column)
};

struct Column {
    QString caption;
    int twips = 1200;       // grid width
    Align align = Align::Left;
    Format format = Format::Text;
    QString field;          // query column (empty for Serial)
    QString nullText;       // shown for a null value ("" or "0.00")
    bool total = false;     // summed into the total row (Money: paise; a day or time column: its rows counted)
};

// A text column of a grid laid out by the report itself (no query field).
inline Column textColumn(const QString &caption, int twips, Align align = Align::Left)
{
    return {caption, twips, align, Format::Text, {}, {}, false};
}

// A condition that applies only when its value is set (a chosen filter).
struct Condition {
    QString sql;      // "BranchCode = ?" : the definition's own text, never typed text
    QVariant value;   // bound once for each "?" of sql; invalid or empty text: no condition
    bool always = false;  // applies even when the value is empty
    QVariantList each;    // when set: the values of the "?"s of sql in turn (a subquery's own filters); applies always
    // When set: the share of the rows the condition holds for, told to SQLite's planner
    // (db::Dialect::likely), which otherwise takes an equality for a narrow one.
    double share = 0;
};

// The two values of a half-open day range ("col >= ? AND col < ?"): from 00:00, and 00:00
// of the day after `to`.
inline QVariantList dayRange(const QDate &from, const QDate &to)
{
    return {QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))};
}
inline QVariantList dayRange(const QDate &day) { return dayRange(day, day); }

// A money column's sum as whole paise on both engines (%1: the column).
inline const QString kPaise = QStringLiteral("SUM(CAST(ROUND(%1 * 100) AS BIGINT))");

// SELECT ... FROM ... WHERE <day range> AND <set conditions> ORDER BY ...
// The day range is half-open on the bare column: col >= from 00:00 AND col < to+1 00:00.
struct ReportQuery {
    QString select;       // "SELECT ConsignmentNo, ... FROM Invoice"
    QVariantList selectValues;  // the values of the "?"s in select (a join's own filters), bound first
    QString dayColumn;    // "BookingDate"; empty: no day range
    QDate from, to;
    // The day column holds calendar days (a DATE, stored on SQLite as "yyyy-MM-dd"): the
    // range is bound as the two days, "col >= from AND col <= to".
    bool calendarDays = false;
    QList<Condition> conditions;
    QString tail;         // "GROUP BY ...", "ORDER BY BranchCode"
    // A unique whole-number column the rows come in, ascending ("ConsignmentNo"): an
    // ORDER BY after the tail (which then has none of its own). run() sorts them in the
    // program instead, so the server reads a month's rows the cheapest way rather than
    // walking that column's index. Such a query without a tail reads every row on its
    // own, so run() reads a range of a week or more in runs of days side by side.
    QString orderBy;
    // A month read on PostgreSQL in parts by ranges of a unique whole number instead of
    // runs of days (numberColumn "i.ConsignmentNo" of the table numberTable "Invoice i"),
    // for a join by that number that the runs of days cannot share: each run of days
    // hashes the whole joined table, where a range of numbers reads both tables' indexes
    // by number over that range alone. joinedNumber ("m.ConsignmentNo"): the same number
    // in the select's last joined table, bounded at the select's end (that join's ON
    // clause). The tail orders the rows "ORDER BY <day column>, <number>": each part is
    // read without it, in the order of the number's index, and run() orders the rows in
    // the program, each part in its own thread, then merges the parts. On SQLite (whose
    // joins look each row up) the runs of days stay.
    QString numberTable, numberColumn, joinedNumber;
    // A small table joined to every row by a whole number (the pincode master, by the
    // booking's pincode), joined in the program when the month is read in ranges of
    // numbers (a grid held by column): the server reads the parts by unjoinedSelect,
    // select without that join, which names the rows' key lookUpKey ("PostId"); the
    // table's rows (lookUpTable's key lookUpTableKey and its columns lookUpColumns, named
    // in the rows as in select) are read once in the parts' own snapshot and each row
    // takes its table row's values as the join gave them. As the inner join: a row whose
    // key is null or names no table row is left out; the table's key is its primary key
    // (one table row a key). Elsewhere (a shorter range, SQLite) select is read as it is.
    QString lookUpTable, lookUpTableKey, lookUpKey, unjoinedSelect;
    QStringList lookUpColumns;
    // A part's range of numbers (set by run()): numbersFrom <= number < numbersBelow, a
    // null bound unbounded. numberPart: read without the tail's ORDER BY.
    QVariant numbersFrom, numbersBelow;
    bool numberPart = false;
    // Runs of days a core where the program's cores set their number (SQLite, a grouped
    // read on PostgreSQL), up to the read's most: two for a month whose every row the
    // engine reads and decodes (a month's wide grid), which on a counter of two cores
    // under load ended sooner in four runs than in two, the runs that end first leaving
    // their core to the others.
    int runsPerCore = 1;
    // Read in one statement, never in runs of days side by side: for a query narrowed by
    // another index than the day's (a number), whose every run of days would walk that
    // index's range again to keep its own days, and whose few rows cost less than the
    // parts' connections and threads.
    bool whole = false;
    // Read in one statement when it finds at most this many rows (0: not asked), else in
    // runs of days as any other: for a query narrowed by another index than the day's
    // that may still find most of the month (the beginning of a sender's name, one letter
    // of it). On PostgreSQL run() first reads up to one more row than this in the query's
    // order (a tail that ends in its ORDER BY, no orderBy); on SQLite (whose planner may
    // walk the month's day index for a limited order) it counts them up to one more,
    // unordered, over the select's table (its text from " FROM " on: no FROM inside its
    // columns).
    int wholeUpTo = 0;

    // The statement text on the connection's engine, and its bound values. A range of
    // several days tells the planner how much of the month file it covers.
    QString sql(const db::Dialect &dialect) const;
    // The same without the ORDER BY of orderBy.
    QString unorderedSql(const db::Dialect &dialect) const;
    QVariantList values() const;
};

// Rows of the grid around the data: the heading is the model's header row (grid
// row 0); after the n data rows come `gapRows` empty rows, then the total row
// (when the definition totals). A grid without rows is empty. A statement's grid: n + 3 rows = heading, n, 1 empty, total.
struct GridShape {
    int gapRows = 1;
    bool totalRow = true;
    bool gapWhenEmpty = false;  // a read without rows still shows the gap rows under the heading
    int totalCaptionColumn = 3;
    QString totalCaption = QStringLiteral("Total");
};

struct ReportDefinition {
    QString name;
    QList<Column> columns;
    GridShape shape;
    // run() keeps the rows by column (ReportData::table, rows stay empty): for a grid
    // shown as it is read, whose month of rows would otherwise cost a list per row and a
    // string per text. Such a month is read in more runs of days side by side on SQLite.
    bool byColumn = false;
};

// A grid the report lays out itself (rows made by its own function): text columns, no
// gap rows, no total row.
inline ReportDefinition laidOutGrid(const QString &name, const QList<Column> &columns)
{
    ReportDefinition d;
    d.name = name;
    d.columns = columns;
    d.shape.gapRows = 0;
    d.shape.totalRow = false;
    return d;
}

// The sum of a whole-number figure over a list (counts, paise).
template <typename List, typename Figure>
qint64 sumOf(const List &items, Figure figure)
{
    qint64 n = 0;
    for (const auto &x : items) n += figure(x);
    return n;
}

}  // namespace reports
