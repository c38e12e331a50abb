#include "reports/engine/reportgridmodel.h"

#include <QThreadPool>
#include <utility>

namespace reports {

namespace {
// Rows the grid no longer shows. Freeing a month's million rows of values is a good part
// of what showing the next report costs: a large set is let go on a pool thread, so the
// screen shows the new rows without waiting for it (the rows are shared by count, so a
// caller's copy of them stays whole).
void letGo(ReportData &&old)
{
    constexpr qsizetype kInPlace = 20000;
    if (old.rowCount() < kInPlace) return;
    QThreadPool::globalInstance()->start([rows = std::move(old.rows), table = std::move(old.table)]() mutable {
        rows = {};
        table = {};
    });
}
}  // namespace

ReportGridModel::ReportGridModel(QObject *parent) : QAbstractTableModel(parent) {}

void ReportGridModel::setReport(const ReportDefinition &def, const ReportData &data)
{
    beginResetModel();
    m_def = def;
    ReportData old = std::exchange(m_data, data);
    endResetModel();
    letGo(std::move(old));
}

void ReportGridModel::clear()
{
    beginResetModel();
    ReportData old = std::exchange(m_data, {});
    endResetModel();
    letGo(std::move(old));
}

int ReportGridModel::rowCount(const QModelIndex &parent) const
{
    const int rows = m_data.rowCount();
    if (parent.isValid()) return 0;
    if (rows == 0) return m_def.shape.gapWhenEmpty ? m_def.shape.gapRows : 0;
    return rows + m_def.shape.gapRows + (m_def.shape.totalRow ? 1 : 0);
}

int ReportGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_def.columns.size();
}

QString ReportGridModel::text(int row, int column) const
{
    if (column < 0 || column >= m_def.columns.size() || row < 0) return {};
    const Column &c = m_def.columns[column];
    const int rows = m_data.rowCount();
    if (row < rows) return cellText(c, m_data.value(row, column), row + 1);
    if (!m_def.shape.totalRow || row != rows + m_def.shape.gapRows) return {};
    if (column == m_def.shape.totalCaptionColumn) return m_def.shape.totalCaption;
    if (!c.total) return {};
    return c.format == Format::Weight ? weightText(m_data.total(column))
           : c.format == Format::Money ? moneyText(m_data.total(column))
                                        : QString::number(m_data.total(column));
}

QVariantList ReportGridModel::rowValues(int row) const
{
    return row >= 0 && row < m_data.rowCount() ? m_data.row(row) : QVariantList();
}

QVariant ReportGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return text(index.row(), index.column());
    if (role == Qt::BackgroundRole) {
        const auto it = m_data.shades.constFind({index.row(), index.column()});
        return it != m_data.shades.constEnd() ? QVariant(*it) : QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return m_def.columns[index.column()].align == Align::Right
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);  // one baseline for numbers and texts
    return {};
}

QVariant ReportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_def.columns.size())
        return m_def.columns[section].caption;
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) return QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace reports
