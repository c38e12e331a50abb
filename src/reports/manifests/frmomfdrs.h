#pragma once

#include "reports/manifests/core/omfdrs.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmOMFRoDRS: a day's bookings against the regional office's run sheets.
class OmfDrsWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit OmfDrsWindow(QWidget *parent = nullptr);

    QPushButton *cmdShow = nullptr;
    void cmdShow_Click() { cmdPreview_Click(); }
};

ReportDeclaration omfDrsDeclaration();
// The home region of the listing: [INVOICE] HOME_REGION of the branch settings file
// (Session::installation), "KERALA" when it names none.
QString homeRegion();

}  // namespace reports
