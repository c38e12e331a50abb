#pragma once

#include "reports/engine/reportrunner.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QVariant>

// A grid filled the way the collection screens fill theirs: a heading row and one
// empty row to start, rows added at the end, cells written at a row number. The rows
// after the heading become the report's data rows (ReportGridModel shows the heading).
namespace reports {

class GridPlan {
public:
    explicit GridPlan(int columns) : m_columns(columns), m_rows(2) {}

    int rows() const { return m_rows; }
    void grow(int n = 1) { m_rows += n; }
    // Writes a cell of grid row `row` (1 = the first row below the heading).
    void set(int row, int column, const QVariant &value);
    // Gives a cell of grid row `row` a background colour.
    void shade(int row, int column, const QColor &colour);
    // Grid rows 1 to the last, each `columns` cells (unwritten cells are empty text).
    QList<QVariantList> dataRows() const;
    // The rows and their shaded cells, as a report's data.
    ReportData data() const;

private:
    int m_columns;
    int m_rows;
    QList<QVariantList> m_cells;  // grid rows 1.. as far as a cell was written
    QMap<std::pair<int, int>, QColor> m_shades;
};

}  // namespace reports
