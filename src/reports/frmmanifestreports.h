#pragma once

#include "reports/cutsheet.h"
#include "reports/reportscreen.h"

// The outgoing manifest reports of a day: the summary (frmManifestReport, the menu's
// scope), the cut sheet of a hub (frmManifestHubReport) and the packets report of every
// destination (frmManifestPktReport).
namespace reports {

ReportDeclaration manifestSummaryDeclaration(screenargs::Scope scope);
ReportDeclaration cutSheetDeclaration();
ReportDeclaration packetsReportDeclaration();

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

class PacketsReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit PacketsReportWindow(QWidget *parent = nullptr);

    QDateEdit *dtpDate = nullptr;
    QPushButton *cmdView = nullptr;
    void cmdView_Click() { cmdPreview_Click(); }
};

}  // namespace reports
