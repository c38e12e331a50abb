#pragma once

#include "reports/logs/core/attendancereport.h"
#include "reports/screen/reportscreen.h"

namespace reports {

// frmAttendanceReport: the attendance entries of a range of days, and their CSV file.
class AttendanceReportWindow : public ReportScreen {
    Q_OBJECT
public:
    explicit AttendanceReportWindow(QWidget *parent = nullptr);

    QComboBox *cboBranch = nullptr;
    QPushButton *cmdShow = nullptr;

    void cmdShow_Click() { cmdPreview_Click(); }
};

ReportDeclaration attendanceReportDeclaration();

}  // namespace reports
