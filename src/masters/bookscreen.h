#pragma once

#include "masters/core/bookregistercore.h"
#include "editor/tableeditor.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace masters {

// A master is a table editor: the editor's names are its own.
using namespace editor;

// The daily register of consignment-number books: entry fields above, the
// day list (fraDisplay) below, from which rows are taken to edit, delete or view.
class BookRegisterWindow : public TableEditor {
    Q_OBJECT
public:
    explicit BookRegisterWindow(QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdView_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void CancelEntry();
    bool FillBookGrid();

    // Opens the register report (a screen of the number-book reports); set where screens are bound.
    static inline std::function<void(QWidget *parent)> openRegisterReport;

    QDateEdit *dtpEntryDate;
    QLineEdit *txtBranchCode;
    QLabel *lblBranchNameValue;
    QListWidget *lstBranchName;
    QLineEdit *txtStaffName;
    QComboBox *cboBookingMode;
    QComboBox *cboBType;
    QLineEdit *txtConsStartNo;
    QLineEdit *txtConsEndNo;
    QLineEdit *txtPaidAmount;
    QLabel *lblTotalDocs;
    QGroupBox *fraDisplay;
    QDateEdit *dtpEditDate;
    QComboBox *cboBranchCode;
    QTableWidget *msgDaily;

private:
    void buildDayList();
    void ControlClear();
    void ButtonEnable(bool enabled);
    void EnableEntryFields(bool enabled);
    void afterListing(bool rows);
    void branchEnter();
    void numberEnter(QLineEdit *field);
    void gridEnter();
    void showPickList();
    void takeRow(int row);
    void deleteRow(int row);
    books::BookEntry entry() const;

    QString m_mode;
    std::optional<books::BookKey> m_key;
    QList<books::BookRow> m_rows;
};

}  // namespace masters
