#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// A listing grid's rows with a check box in front of each: cell texts as listed,
// headings, a numeric column shown right-aligned. The rows keep their listed order
// unless the operator sorts a column.
namespace services {

class CheckableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the columns and rows; every row starts unchecked.
    void reset(const QStringList &headings, const QList<QStringList> &rows, int numericColumn = -1);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    bool isChecked(int row) const { return m_checked.value(row); }
    void setChecked(int row, bool on);
    // Every row checked or cleared.
    void checkAll(bool on);
    const QStringList &row(int r) const { return m_rows.at(r); }
    const QList<QStringList> &rows() const { return m_rows; }
    const QStringList &headings() const { return m_headings; }
    // The checked rows in grid order.
    QList<int> checkedRows() const;

private:
    QStringList m_headings;
    QList<QStringList> m_rows;
    QList<bool> m_checked;
    int m_numeric = -1;
};

}  // namespace services
