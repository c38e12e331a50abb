#pragma once

#include "reports/manifests/core/notissued.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmNonBookingCNoRpt: the not-issued consignments of outgoing manifests.
class NotIssuedWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit NotIssuedWindow(QWidget *parent = nullptr);

    QComboBox *cboDestination = nullptr;
    QPushButton *cmdShow = nullptr;
    void cmdShow_Click() { cmdPreview_Click(); }
    // The day both pickers show when the window opens: the one kept with its layout.
    static QDate storedDate();
};

ReportDeclaration notIssuedDeclaration();

}  // namespace reports
