#pragma once

#include "reports/engine/reportrunner.h"

#include <functional>

// A grid whose columns the result names (the full booking listings and the regional
// office's layout): every cell the value's text (a null as ""), each carriage-return and
// line-feed pair removed, every column one width, one empty row after the rows and no
// total row, so n rows are a grid of n + 2 with the heading.
namespace reports {

using CellText = std::function<QString(const QVariant &)>;

// A column of the result: its expression, the name the result gives it and, where the
// server would have written the text, how the program writes it.
struct NamedColumn {
    QString expression, name;
    CellText text = {};
};

// The day as "dd-MM-yyyy" (the listings' date text).
QString dayText(const QVariant &v);

struct NamedGrid {
    ReportDefinition definition;
    ReportData data;
};

// "SELECT <expressions> " + `from`: the query's select over these columns.
QString namedSelect(const QList<NamedColumn> &columns, const QString &from);
// Runs `query` (its select made by namedSelect over `columns`). Throws db::DbError.
// byColumn: the rows held by column (ReportData::table, the texts as UTF-8), for a grid
// shown as read; else a list a row, for a read that rewrites its rows.
NamedGrid runNamedGrid(QSqlDatabase db, const QList<NamedColumn> &columns, const ReportQuery &query, int twips = 2400,
                       bool byColumn = false);

}  // namespace reports
