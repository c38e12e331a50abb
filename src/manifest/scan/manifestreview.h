#pragma once

#include "data/programclock.h"
#include "manifest/core/manifestsaves.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QWidget>
#include <functional>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The review of a counter's manifest rows of the day and the delete by
// consignment number, shared by the scan-save-close screens.
namespace manifest {

// The rows of this machine, date and mode (Destination, PacketNo, SlNo order).
// Consign No, Weight and Remarks are editable; setData checks the value and
// writes that one row by its ManifestId; a refused or failed value puts the
// stored one back (the operator is told why).
class ManifestReviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Destination, ConsignNo, SlNo, PacketNo, Weight, Remarks, ManifestNo };

    explicit ManifestReviewModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // Reads the rows; throws db::DbError.
    // manifestType: the rows of that type only (empty: every type). The look's review rules
    // choose the rows (every machine's, of one number when above 0), the columns (the
    // number first) and the checks of a correction.
    void load(const ScanContext &ctx, const QDate &manifestDate, const QString &manifestType = {}, const GridLook &look = {},
              qint64 manifestNo = 0);
    void reload();

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_columns.size()); }
    // What a grid column shows.
    Column column(int index) const { return m_columns.value(index, Date); }
    // The grid column of a value (-1 when not shown).
    int indexOf(Column c) const { return int(m_columns.indexOf(c)); }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    const ReviewRow &row(int r) const { return m_rows.at(r); }
    const GridLook &look() const { return m_look; }

signals:
    // A correction taken that moves the current cell on to the next column.
    void movedOn(const QModelIndex &index);

private:
    ScanContext m_ctx;
    QDate m_date;
    QString m_manifestType;
    GridLook m_look;
    qint64 m_manifestNo = 0;
    QList<Column> m_columns{Date, Destination, ConsignNo, SlNo, PacketNo, Weight, Remarks};
    QList<ReviewRow> m_rows;
};

// Review grid, its legend and the delete frame.
class ManifestReviewPanel : public QWidget {
    Q_OBJECT
public:
    ManifestReviewPanel(const ManifestScreenVariant &variant, QWidget *parent);

    // Opens the review of the date: false (and "There is No Records Found", or with the
    // every-machine review "No Records Found in This Manifest") when there are no rows.
    bool open(const ScanContext &ctx, const QDate &manifestDate);
    // The every-machine review of one manifest number (the typed text; empty or 0 finds
    // nothing): false and "There is No Records in Manifest No.:" with the text when it has no rows.
    bool openNumber(const ScanContext &ctx, const QDate &manifestDate, const QString &numberText);
    void closeReview();

    QTableView *dbgManifest;
    ManifestReviewModel *model;
    QLabel *lbF5;
    QFrame *fraDelete;
    QDateEdit *dtpfraDate;
    QLineEdit *txtfraConNo;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
    std::function<QDate()> pcDate = [] { return appclock::today(); };
    QString deletedEntryType;  // the log's entry type of a delete (empty: not logged)

signals:
    void closed();

private:
    void openDeleteFrame();  // F5: the delete frame on the PC's date
    void cmdOk_Click();
    void ReviewGridColumns();

    const ManifestScreenVariant &m_variant;
    ScanContext m_ctx;
};

}  // namespace manifest
