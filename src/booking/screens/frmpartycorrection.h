#pragma once

#include "booking/save/correctiongrid.h"

#include <QPersistentModelIndex>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace booking {

// The billing correction screen (frmPartyCorrection): a date range of the branch's
// unbilled account-party bookings in a grid, corrected in place or through the frames F2
// opens on the party, date, region and mode columns, and F5 on the number: the range
// cancel. Every correction comes from correctiongrid.h; the screen shows its notices.
class PartyCorrectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit PartyCorrectionWindow(const QString &correctionMode = QStringLiteral("Acct. Party"), QWidget *parent = nullptr);

    correction::CorrectionModel *model() const { return m_model; }

    // The monthly tax update of the branch's bills on the server, for the first to the last
    // day of the open month (31 brought into the month as ClampDayToMonth does). No control
    // or key starts it. A failure is told; false then.
    bool RunInvoiceUpdate();

private:
    void cmdEdit_Click();
    bool onGridKey(QKeyEvent *k);
    void openFrame(QGroupBox *frame, QWidget *focus, QPushButton *action);
    void refresh(qint64 consignNo, int column);
    const correction::Row *currentRow() const;
    // The controls, a part each, built in this order by the constructor.
    QHBoxLayout *buildRangeRow();
    QVBoxLayout *buildEditArea();
    void buildPartyChange();
    void buildDateChange();
    void buildModeChange();
    void buildRegionChange();
    void buildRangeCancel(bool mayCancel);
    void wireRangeAndGrid(const correction::Context &ctx);
    void buildFind();
    void wireFind();
    correction::FindFilter findValues() const;
    void findNumber(QLineEdit *box, QGroupBox *frame, bool rangeOnMiss);
    void closeFind();
    // The key hints of the column the grid's current cell moved to.
    void showHints(int column);

    correction::CorrectionModel *m_model = nullptr;
    QDateEdit *dtpFromDate1 = nullptr, *dtpToDate1 = nullptr, *dtpChangeDate = nullptr;
    QPushButton *cmdEdit = nullptr, *cmdExit = nullptr;
    QGroupBox *fraEdit = nullptr, *fraParty = nullptr, *fraDateChange = nullptr, *fraDocTypeChange = nullptr,
              *fraRegion = nullptr, *fraDelete = nullptr;
    QTableView *dbgConSign = nullptr;
    QLabel *lblHead = nullptr;
    QLabel *lblDateChange = nullptr, *lblConNoDelete = nullptr, *lblStatus = nullptr, *lblRegionChange = nullptr,
           *lblTransactionModeChange = nullptr;
    QPushButton *cmdPartyAmtChange = nullptr;
    QComboBox *cboPartyName = nullptr, *cboDocTypeChange = nullptr, *cboChangeRegion = nullptr;
    QPushButton *cmdChange = nullptr, *cmdDateOk = nullptr, *cmdDocTypeModify = nullptr, *cmdRegionModify = nullptr,
                *cmdDelete = nullptr;
    QLineEdit *txtDelConsignNo = nullptr, *txtToConsignNo = nullptr;
    QGroupBox *fraFind = nullptr, *fraConFind = nullptr;
    QDateEdit *dtpFromDate = nullptr, *dtpToDate = nullptr;
    QComboBox *cboOrderBy = nullptr, *cboDestination = nullptr, *cboPartyCode = nullptr, *cboRegion = nullptr;
    QLineEdit *txtFindCNo = nullptr, *txtWeight = nullptr, *txtFindPName = nullptr, *txtConFindCNo = nullptr;
    QPushButton *cmdFind = nullptr, *cmdFindCancel = nullptr;
    correction::Row m_noted;  // the row a frame was opened on
    QPersistentModelIndex m_moveTo;  // the cell a correction goes on to when its editor closes
};

}  // namespace booking
