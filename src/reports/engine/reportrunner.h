#pragma once

#include "reports/engine/celltexts.h"
#include "reports/engine/reportdefinition.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class ValueColumn;
}

// The runner: one query, typed rows in column order, exact totals.
namespace reports {

// The rows of a run of a definition held by column (ReportDefinition::byColumn): the
// values of rows, each as run() would have put it there. Copies share the rows.
class ReportTable {
public:
    struct Store;

    ReportTable();
    explicit ReportTable(std::shared_ptr<const Store> store);
    // Rows read by column outside run() (a grid laid out by its own read): each part's
    // columns, one a grid column and all of one length, the parts joined in their order.
    static ReportTable ofColumns(std::vector<std::vector<db::ValueColumn>> parts);
    // Rows a read keeps in a form of its own (a day's number runs): each cell made when it
    // is asked for, by `cell` (row, column), so only the rows the grid shows are written.
    static ReportTable ofCells(int rows, int columns, std::function<QVariant(int row, int column)> cell);
    ~ReportTable();
    ReportTable(const ReportTable &);
    ReportTable &operator=(const ReportTable &);
    ReportTable(ReportTable &&) noexcept;
    ReportTable &operator=(ReportTable &&) noexcept;

    int size() const;
    bool isEmpty() const { return size() == 0; }
    QVariant value(int row, int column) const;
    QVariantList row(int row) const;

private:
    std::shared_ptr<const Store> m_store;
};

struct ReportData {
    QList<QVariantList> rows;     // one value per column (Serial columns: the row number)
    ReportTable table;            // instead of rows, for a definition held by column
    QList<qint64> totals;         // per column; paise for Money columns, else the sum of whole values
    QMap<std::pair<int, int>, QColor> shades;  // (row, column) of a data cell: its background
    bool cancelled = false;

    qint64 total(int column) const { return totals.value(column); }
    // The rows whichever way they are held.
    int rowCount() const { return table.isEmpty() ? int(rows.size()) : table.size(); }
    QVariant value(int row, int column) const { return table.isEmpty() ? rows.at(row).value(column) : table.value(row, column); }
    QVariantList row(int row) const { return table.isEmpty() ? rows.at(row) : table.row(row); }
};

// Runs a report's query on the connection: its text on the connection's engine, its values
// bound (throws db::DbError). firstRow: the first row, if any.
QSqlQuery exec(QSqlDatabase db, const ReportQuery &query);
std::optional<QSqlRecord> firstRow(QSqlDatabase db, const ReportQuery &query);
// The first column of every row, trimmed (a null as ""): a filter list read by its
// query (a cascade's SELECT DISTINCT).
QStringList listValues(QSqlDatabase db, const ReportQuery &query);

// Called every few hundred rows with the rows read so far; false cancels the run.
using Progress = std::function<bool(int rowsRead)>;

// The independent reads of one report (a day's figures, its cancelled figures, its
// number runs): on PostgreSQL side by side, each on a connection of its own in the one
// snapshot of the caller's read (db::readSideBySide); on SQLite, whose connections share
// no snapshot, one after the other in one snapshot on the connection. Each read sets only
// its own result (it may be run again afresh, on a kept connection that was lost).
void readTogether(QSqlDatabase db, const QList<std::function<void(QSqlDatabase)>> &reads);

// Runs of days of this query, up to `most` (one a core): a range of a week or more whose
// rows the program orders or the tail orders by the day first; else (and for a query read
// whole) the query whole.
QList<ReportQuery> dayParts(const ReportQuery &query, int most);
// The runs of days `run` reads side by side for this query on this connection: as above,
// but on PostgreSQL a month's rows (no GROUP BY tail) in `most` runs whatever the
// counter's cores.
QList<ReportQuery> dayParts(QSqlDatabase cn, const ReportQuery &query, int most);

// What a report makes of each row it reads (a stored stamp written as the text the grid
// shows): run() applies it to every row of a definition held by rows, in the thread that
// reads the row's part and after the row's totals are taken, so a month read in parts
// side by side is shaped side by side too. Each part makes its own shaper (RowShapes), so
// one may keep what it made for earlier rows (DayTexts); the Serial columns are numbered
// again after it when the parts are joined.
using RowShape = std::function<void(QVariantList &row)>;
using RowShapes = std::function<RowShape()>;

// The rows of a definition held by column that a report read and joined in parts of its
// own (a join made in the program), in order as read: each part's columns (one a
// definition column, all of one length; a Serial column's left empty), the parts in turn,
// the Serial columns numbering the rows as run() numbers them. No totals are taken.
ReportData joinedByColumn(const ReportDefinition &def, std::vector<std::vector<db::ValueColumn>> parts);

// Runs the query on the connection (throws db::DbError). Each column reads the
// query column named by its field (case-insensitive); Serial columns number the rows.
ReportData run(QSqlDatabase db, const ReportDefinition &def, const ReportQuery &query, const Progress &progress = {},
               const RowShapes &shapes = {});

}  // namespace reports
