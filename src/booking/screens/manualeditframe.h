#pragma once

#include "booking/save/manualedit.h"

#include <QGroupBox>
#include <QPersistentModelIndex>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace booking {

// The edit mode of the manual consignment entry (fraEdit): the grid of the branch's
// booked rows, corrected in place or through the frames F2 opens by column (date, party,
// region, document type); F3 the find frame, F5 the range delete, Esc leaves. Every
// correction comes from manualedit.h; the frame shows its notices.
class ManualEditFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit ManualEditFrame(manualedit::Context ctx, QWidget *parent = nullptr);

    // Opens the edit mode on every live row of the branch, the grid focused (false: the
    // rows could not be read, which was told).
    bool open();
    manualedit::ManualEditModel *model() const { return m_model; }

signals:
    // Esc on the grid: the edit mode is left.
    void left();
    // A party change was written: its amount, and the new party's address lines 1 to 4.
    void partyChanged(double amount, const QStringList &addressLines);

private:
    // The frame's parts, built in the order the tab order follows, then wired.
    QHBoxLayout *buildHints();
    QTableView *buildGrid();
    void buildFindFrame();
    void buildChangeFrames();  // the party, date, region and document type changes, the range delete
    void wireFind(const QString &monthDb);
    void wireChanges();
    void wireDelete(bool mayDelete);  // a "Super Administrator" only
    bool onGridKey(QKeyEvent *k);
    void showHints(int column);
    void openFrame(QGroupBox *frame, QWidget *focus, QPushButton *action);
    void afterCommand(const manualedit::Outcome &o, QGroupBox *frame, int column);
    void search();
    void numberFind();
    const manualedit::Row *currentRow() const;
    manualedit::Find findValues() const;

    manualedit::ManualEditModel *m_model = nullptr;
    QTableView *dbgConSign = nullptr;
    QLabel *lblHead = nullptr, *lblDateChange = nullptr, *lblF5Delete = nullptr, *lblStatus = nullptr,
           *lblRegionChange = nullptr;
    QGroupBox *fraFind = nullptr, *fraParty = nullptr, *fraDateChange = nullptr, *fraRegion = nullptr,
              *fraDocTypeChange = nullptr, *fraDel = nullptr;
    QDateEdit *dtpFromDate = nullptr, *dtpToDate = nullptr, *dtpChangeDate = nullptr;
    QLineEdit *txtFindCNo = nullptr, *txtFindPName = nullptr, *txtFromDelConsignNo = nullptr, *txtToDeleteConNo = nullptr;
    QComboBox *cboDestination = nullptr, *cboPartyCode = nullptr, *cboPartyName = nullptr, *cboChangeRegion = nullptr,
              *cboDocTypeChange = nullptr;
    QPushButton *cmdFind = nullptr, *cmdFindCancel = nullptr, *cmdChange = nullptr, *cmdDateOk = nullptr,
                *cmdRegionModify = nullptr, *cmdDocTypeModify = nullptr, *cmdDele = nullptr, *Command2 = nullptr;
    QPushButton *cmdCancel = nullptr, *cmdDateExit = nullptr, *cmdRegionCancel = nullptr, *cmdDocTypeCancel = nullptr;
    manualedit::Row m_noted;  // the row a frame was opened on
    QPersistentModelIndex m_moveTo;  // the cell a correction moves on to when its editor closes
    int mlngGridRow = 0;      // its position in the grid
};

}  // namespace booking
