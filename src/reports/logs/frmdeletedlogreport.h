#pragma once

#include "reports/logs/core/deletedlogreport.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmDeletedRpt: the deleted-entries log of a range of entry days, of every type or one.
class DeletedLogReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit DeletedLogReportWindow(QWidget *parent = nullptr);

    QComboBox *cboEType = nullptr;
    QPushButton *cmdShow = nullptr;

    void cmdShow_Click() { cmdPreview_Click(); }
};

ReportDeclaration deletedLogReportDeclaration();

}  // namespace reports
