/*
 * Stores cells only down to the last row written and pads the rest with empty rows on reading out.
 */
#include "reports/engine/gridplan.h"

namespace reports {

void GridPlan::set(int row, int column, const QVariant &value)
{
    // Comes before the column check, so a refused column still grows the grid: row 5 makes 6 rows.
    if (row >= m_rows) m_rows = row + 1;
    if (row < 1 || column < 0 || column >= m_columns) return;
    if (m_cells.size() < row) {
        const QVariantList empty(m_columns, QString());
        while (m_cells.size() < row) m_cells.append(empty);
    }
    m_cells[row - 1][column] = value;
}

void GridPlan::shade(int row, int column, const QColor &colour)
{
    // Keyed from 0 like the data rows; unlike set(), this never adds rows.
    if (row >= 1 && column >= 0 && column < m_columns) m_shades.insert({row - 1, column}, colour);
}

ReportData GridPlan::data() const
{
    ReportData d;
    d.rows = dataRows();
    d.shades = m_shades;
    return d;
}

QList<QVariantList> GridPlan::dataRows() const
{
    QList<QVariantList> out = m_cells;
    // The row count includes the heading, so a new grid's 2 rows give one empty data row.
    const QVariantList empty(m_columns, QString());
    while (out.size() < m_rows - 1) out.append(empty);
    return out;
}

}  // namespace reports
