#pragma once

#include "reports/bulk/core/datewisestatement.h"
#include "reports/screen/reportwindow.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;

// frmBulkDatePrint: the bulk-print parties of a range of days (and a branch) in a list
// with a check box each; Screen shows one party's bookings, Excel exports each ticked
// party's, Print New prints every ticked party's statement (one continuous job on the
// dot-matrix printer, a job a party on the laser printer). The form also carries the
// page-wise print of one party (Print, Print All, RePrint and its page-range frame),
// which it never shows. Not a declaration (reportdeclaration.h): its filter is a list of
// parties each ticked or not, and its prints run over the ticked parties, one job a
// party, where a declared screen reads and prints one set of filters; it keeps the
// report window's dates, grid and keys.
namespace reports {

class DatewiseStatementWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit DatewiseStatementWindow(QWidget *parent = nullptr);

    QComboBox *cboBranch = nullptr;
    QCheckBox *chkAmount = nullptr, *chkWeight = nullptr, *chkPiece = nullptr, *chkToAddress3 = nullptr;
    QListWidget *lstPartyName = nullptr;
    QLabel *lblPartyName = nullptr;
    QPushButton *cmdSelect = nullptr, *cmdPrintNew = nullptr;

    DatewiseFilter filter() const;
    QStringList tickedEntries() const;
    void cmdScreen_Click();
    void cmdSelect_Click();
    void cmdPrintNew_Click();
    void cmdExcel_Click();

    // The page-wise print (hidden): the first ticked party, every ticked party, and the
    // page-range reprint of the first ticked party through its frame.
    QPushButton *cmdPrintAll = nullptr, *cmdReprint = nullptr;
    QFrame *fraReprint = nullptr;
    QLineEdit *txtStartPageNo = nullptr, *txtEndPageNo = nullptr;
    QPushButton *cmdFraReprint = nullptr, *cmdCancel = nullptr;
    int totalPages() const { return mintTotalPages; }
    void cmdPrint_Click();
    void cmdPrintAll_Click();
    void cmdReprint_Click();
    void cmdFraReprint_Click();
    void cmdCancel_Click();

protected:
    bool onEnter(QWidget *control) override;
    bool onEscape(QWidget *control) override;

private:
    bool fillGrid(const QString &partyCode);
    void fillBranches();
    void fillParties();
    void showList();
    void makePageWise();
    // The first ticked entry (none: the name label emptied, the list focused).
    std::optional<QString> firstTicked();
    // Print ('P'): pages 1 to the count; RePrint ('R'): the frame opened on the count.
    void printParty(const QString &entry, QChar mode);
    // Pages of the party's page-wise statement; a failed print moves the focus to Exit.
    void printPages(int first, int last);
    // A print on "ZVN3" told, when its printer fails, in the form's own words (the reprint
    // frame's: information icon, "Printer Error"); false when nothing was printed.
    bool printForm(const print::LineDocument &doc);
    bool pageEnter(QLineEdit *box);
    void showPartyName(const QString &name);  // the name label and the name the print takes

    QString mstrPartyName = QStringLiteral("-");  // as the label shows it
    QString mstrPartyCode;
    QChar mstrPrintMode = QLatin1Char('P');
    int mintTotalPages = 0;
};

}  // namespace reports
