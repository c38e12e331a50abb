/*
 * Feeds a Qt item view from rows of text and a separate list of check marks, where entry r of one
 * list belongs to entry r of the other. Loading replaces both lists and sorting reorders both
 * together, so that pairing holds. A click in the view arrives through setData, which hands it to
 * setChecked, while checkAll writes the marks directly. Both report changed marks with
 * dataChanged, and checkedRows returns row numbers in the current order.
 */
#include "services/checkablegrid.h"

#include <algorithm>
#include <numeric>

namespace services {

void CheckableGridModel::reset(const QStringList &headings, const QList<QStringList> &rows, int numericColumn)
{
    beginResetModel();
    m_headings = headings;
    m_rows = rows;
    m_checked = QList<bool>(rows.size(), false);
    m_numeric = numericColumn;
    endResetModel();
}

int CheckableGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CheckableGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant CheckableGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) return {};
    // A row shorter than the headings shows empty cells, because value() returns an empty text
    // past the end.
    if (role == Qt::DisplayRole) return m_rows.at(index.row()).value(index.column());
    if (role == Qt::CheckStateRole && index.column() == 0) return m_checked.at(index.row()) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (index.column() == m_numeric ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

bool CheckableGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != 0) return false;
    // A partially checked state counts as cleared.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags CheckableGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant CheckableGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return m_headings.value(section);
    return section + 1;
}

void CheckableGridModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_headings.size()) return;
    // Row numbers are sorted instead of rows, so the marks can follow the same order: rows b, a
    // with b checked become a, b with the mark now on row 1.
    QList<int> idx(m_rows.size());
    std::iota(idx.begin(), idx.end(), 0);
    const bool numeric = column == m_numeric;
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        const QString &x = m_rows.at(a).value(column), &y = m_rows.at(b).value(column);
        const bool less = numeric ? x.toDouble() < y.toDouble() : QString::localeAwareCompare(x, y) < 0;
        // Swapping the operands, instead of negating less, leaves equal cells unordered, as
        // stable_sort requires, so they keep their present order when descending too.
        const bool more = numeric ? y.toDouble() < x.toDouble() : QString::localeAwareCompare(y, x) < 0;
        return order == Qt::AscendingOrder ? less : more;
    });
    beginResetModel();
    QList<QStringList> rows;
    QList<bool> checked;
    for (int i : idx) {
        rows << m_rows.at(i);
        checked << m_checked.at(i);
    }
    m_rows = rows;
    m_checked = checked;
    endResetModel();
}

void CheckableGridModel::setChecked(int row, bool on)
{
    if (row < 0 || row >= m_checked.size() || m_checked.at(row) == on) return;
    m_checked[row] = on;
    emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

void CheckableGridModel::checkAll(bool on)
{
    for (int r = 0; r < m_checked.size(); ++r) m_checked[r] = on;
    // An empty grid has no last row to name, so no signal is sent.
    if (!m_rows.isEmpty()) emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 0), {Qt::CheckStateRole});
}

QList<int> CheckableGridModel::checkedRows() const
{
    QList<int> out;
    for (int r = 0; r < m_checked.size(); ++r)
        if (m_checked.at(r)) out << r;
    return out;
}

}  // namespace services
