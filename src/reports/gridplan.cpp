#include "reports/gridplan.h"

namespace reports {

void GridPlan::set(int row, int column, const QVariant &value)
{
    if (row >= m_rows) m_rows = row + 1;
    m_cells.append({row, column, value});
}

QList<QVariantList> GridPlan::dataRows() const
{
    QList<QVariantList> out(m_rows - 1, QVariantList(m_columns, QString()));
    for (const auto &[row, column, value] : m_cells)
        if (row >= 1 && column >= 0 && column < m_columns) out[row - 1][column] = value;
    return out;
}

}  // namespace reports
