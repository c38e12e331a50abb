/*
 * Collects the cells and shades of a planned grid and turns them into report rows, leaving out row
 * 0 so that plan row 1 becomes data row 0.
 */
#include "reports/gridplan.h"

namespace reports {

void GridPlan::set(int row, int column, const QVariant &value)
{
    if (row >= m_rows) m_rows = row + 1;
    m_cells.append({row, column, value});
}

void GridPlan::shade(int row, int column, const QColor &colour)
{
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
    QList<QVariantList> out(m_rows - 1, QVariantList(m_columns, QString()));
    // Cells are applied in the order they were set, so the last value for a cell wins.
    for (const auto &[row, column, value] : m_cells)
        if (row >= 1 && column >= 0 && column < m_columns) out[row - 1][column] = value;
    return out;
}

}  // namespace reports
