#pragma once

#include "editor/tableeditor.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QTimeEdit;

namespace masters {

// A master is a table editor: the editor's names are its own.
using namespace editor;

// The attendance entry: the login user's in and out times of the day at a booking centre.
class AttendanceEntryWindow : public TableEditor {
    Q_OBJECT
public:
    explicit AttendanceEntryWindow(QWidget *parent = nullptr);

    void cmdNew_Click();
    void cmdSave_Click();
    void FillAttendance();

    QDateEdit *dtpDate;
    QLineEdit *txtUserName;
    QLineEdit *txtBranch;
    QLineEdit *txtBookingCentre;
    QTimeEdit *dtpTime;
    QGroupBox *fraType;
    QRadioButton *optInTime;
    QRadioButton *optOutTime;
    QLineEdit *txtRemarks;
    QTableWidget *LynxGrid;

private:
    QDateTime serverNow();
    void inputsEnabled(bool enabled);

    qint64 m_openRowId = 0;
};

}  // namespace masters
