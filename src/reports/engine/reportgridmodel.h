#pragma once

#include "reports/engine/reportrunner.h"

#include <QAbstractTableModel>

// The preview grid of a report: the columns' captions as the heading row, the
// data rows, the gap rows and the total row of the definition's grid shape.
// Exports take exactly what it shows (common::gridText).
namespace reports {

class ReportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportGridModel(QObject *parent = nullptr);

    // Shows a run's rows (replaces what the model held).
    void setReport(const ReportDefinition &def, const ReportData &data);
    void clear();

    const ReportDefinition &definition() const { return m_def; }
    int dataRows() const { return m_data.rowCount(); }
    // Grid rows as the screen counts them: the heading row included.
    int gridRows() const { return rowCount() + 1; }
    // The values of a data row (model row; empty for the gap and total rows).
    QVariantList rowValues(int row) const;
    // The text of a cell (model row, column).
    QString text(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ReportDefinition m_def;
    ReportData m_data;
};

}  // namespace reports
