#pragma once

#include "reports/manifests/core/cutsheet.h"
#include "reports/screen/reportscreen.h"

// The outgoing manifest reports of a day: the summary (frmManifestReport, the menu's
// scope), the cut sheet of a hub (frmManifestHubReport) and the packets report of every
// destination (frmManifestPktReport).
namespace reports {

ReportDeclaration manifestSummaryDeclaration(screenargs::Scope scope);
ReportDeclaration cutSheetDeclaration();
ReportDeclaration packetsReportDeclaration();
// frmManifestHubHOTCReport: the hub cut sheet whose View adds the day's HOTC consignments
// and whose Print asks the OTC name and vehicle number first (Submit prints).
ReportDeclaration cutSheetHotcDeclaration();

class ManifestSummaryWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit ManifestSummaryWindow(const screenargs::Report &report, QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboOption = nullptr;  // Machine and User scopes
    QPushButton *cmdView = nullptr;
    void cmdView_Click() { cmdPreview_Click(); }
};

class CutSheetWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit CutSheetWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboHub = nullptr;
    QPushButton *cmdView = nullptr;
    void cmdView_Click() { cmdPreview_Click(); }
};

// The cut sheet with OTC details: Print shows the OTC frame (both boxes emptied, Submit
// off); Enter in the name goes to the vehicle number, Enter there enables Submit; Submit
// prints the cut sheet with both in its headings, then the HOTC list, in one job.
class CutSheetHotcWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit CutSheetHotcWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QComboBox *cboHub = nullptr;
    QPushButton *cmdView = nullptr;
    QFrame *fraOTCDetails = nullptr;
    QLineEdit *txtOTCName = nullptr, *txtVecNo = nullptr;
    QPushButton *cmdOtcSubmit = nullptr;
    void cmdView_Click() { cmdPreview_Click(); }
    void cmdPrint_Click();
    // The print; false when nothing was printed.
    bool cmdSubmit_Click();
};

class PacketsReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit PacketsReportWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QPushButton *cmdView = nullptr;
    void cmdView_Click() { cmdPreview_Click(); }
};

}  // namespace reports
