#pragma once

#include "booking/save/bulksheets.h"
#include "common/core/sheetread.h"
#include "editor/tableeditor.h"

#include <QDateTime>
#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace booking {

// What tells one spreadsheet screen from another: captions, the grids' headings and
// widths, the row checks, the save and its words, what Process's end does.
struct BulkSheetVariant {
    QString objectName, caption, dateLabel, saveCaption;
    QStringList sheetHeadings;
    QList<int> sheetWidths;  // twips
    QStringList resultHeadings;
    QList<int> resultWidths;
    bool corporate = false;  // party fields, process log and labels of the refused rows
    std::function<SheetCheck(QSqlDatabase, const QList<QStringList> &, const UnreadFormulas &)> check;
    QString refusedMessage;         // Process's end when a row failed
    bool refusedBlocksSave = false; // a failed row keeps the save off
    QString question, done;
};

BulkSheetVariant creditBulkVariant();      // frmCreditBulk
BulkSheetVariant newBulkVariant();         // frmCreditBullk2
BulkSheetVariant bookingNoUpdateVariant(); // frmBookingNoUpdate

// The spreadsheet screens: New, Browse ("*.xls"), Show (the sheet read into the data
// grid), Process (the rows checked into the results grid), the save in one transaction;
// the corporate customer's screen adds its party, the process log and the labels of the
// rows it could not book.
class BulkSheetWindow : public editor::TableEditor {
    Q_OBJECT
public:
    explicit BulkSheetWindow(BulkSheetVariant variant, QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdBrowse_Click();
    void cmdShow_Click();
    void cmdProcess_Click();
    void cmdSave_Click();
    void cmdFind_Click();
    void cmdProcessLog_Click();
    void cmdNonProcessPrint_Click();

    // The file dialog (tests put their own: the chosen path, empty when closed).
    std::function<QString()> chooseFile;
    const QList<SheetResult> &results() const { return m_results; }
    // The process log's path after the last export (empty: none).
    QString lastLogPath() const { return m_logPath; }

private:
    void gridHeading();
    void lockAfterSave();
    void setButtons(bool enabled);
    void setInputs(bool enabled);

    BulkSheetVariant m_variant;
    QLineEdit *txtFileName = nullptr, *txtPartyCode = nullptr, *txtPName = nullptr, *txtPrinterName = nullptr;
    QPushButton *cmdBrowse = nullptr, *cmdShow = nullptr, *cmdProcess = nullptr, *cmdSave = nullptr, *cmdNew = nullptr,
                *cmdExit = nullptr, *cmdFind = nullptr, *cmdProcessLog = nullptr, *cmdNonProcessPrint = nullptr;
    QDateEdit *dtpTranDate = nullptr;
    QTableWidget *msgGrid = nullptr, *msgGrid1 = nullptr;
    QProgressBar *prgBar = nullptr;
    QLabel *lblStatus = nullptr;  // where the last export went
    QString m_entryMode;
    QList<QStringList> m_sheet;     // the sheet as read (the data grid shows it)
    UnreadFormulas m_formulas;      // its formula cells without a value
    QList<SheetResult> m_results;   // the last Process (the results grid shows it)
    QString m_logPath;
};

}  // namespace booking
