#pragma once

#include "reports/screen/reportscreen.h"
#include "reports/logs/core/setpieceslog.h"

namespace reports {

// frmSetPiecesLogRpt: the corrections of the count of pieces of app bookings of a range of days.
class SetPiecesLogWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit SetPiecesLogWindow(QWidget *parent = nullptr);

    QPushButton *cmdShow = nullptr;

    void cmdShow_Click() { cmdPreview_Click(); }
};

ReportDeclaration setPiecesLogDeclaration();

}  // namespace reports
