#include "masters/attendancescreen.h"

#include "common/controls.h"
#include "common/datepicker.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/programclock.h"
#include "masters/core/attendancecore.h"
#include "session/session.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>

namespace masters {

namespace {

const QStringList kHeadings{QStringLiteral("Tran Id"),     QStringLiteral("Tran Date"),  QStringLiteral("Branch"),
                            QStringLiteral("Booking Office"), QStringLiteral("In Time"), QStringLiteral("Out Time"),
                            QStringLiteral("Remarks"),     QStringLiteral("Entry Time"), QStringLiteral("Entry Machine")};
const QList<int> kWidthsTwips{900, 1400, 1200, 2200, 1600, 1600, 2300, 2200, 2000};

QString timeText(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

}  // namespace

AttendanceEntryWindow::AttendanceEntryWindow(QWidget *parent)
    : TableEditor(QStringLiteral("frmAttendanceEntry"), QStringLiteral("Attendance Entry"), parent)
{
    dtpDate = new common::DatePicker(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    txtUserName = textField(QStringLiteral("txtUserName"), 50, FieldKind::ReadOnly);
    txtBranch = textField(QStringLiteral("txtBranch"), 10, FieldKind::ReadOnly);
    const auto escToNew = [this] {
        inputsEnabled(false);
        focusControl(QStringLiteral("cmdNew"));
    };
    txtBookingCentre = textField(QStringLiteral("txtBookingCentre"), 60, FieldKind::UpperText);
    keys(txtBookingCentre)->on(Qt::Key_Escape, escToNew)->on(Qt::Key_Return, [this] {
        if (txtBookingCentre->text().trimmed().isEmpty()) {
            showNotice({QStringLiteral("Enter Booking Centre Name"), {}, ui::Icon::Information,
                        QStringLiteral("txtBookingCentre")});
            return;
        }
        dtpTime->setTime(serverNow().time());
        dtpTime->setEnabled(false);
        focusControl(txtRemarks);
    });
    dtpTime = new common::TimePicker(this);
    dtpTime->setObjectName(QStringLiteral("dtpTime"));
    dtpTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    fraType = new QGroupBox(this);
    fraType->setObjectName(QStringLiteral("fraType"));
    optInTime = new QRadioButton(QStringLiteral("Attendance In"), fraType);
    optInTime->setObjectName(QStringLiteral("optInTime"));
    optOutTime = new QRadioButton(QStringLiteral("Attendance Out"), fraType);
    optOutTime->setObjectName(QStringLiteral("optOutTime"));
    auto *types = new QHBoxLayout(fraType);
    types->addWidget(optInTime);
    types->addWidget(optOutTime);
    txtRemarks = textField(QStringLiteral("txtRemarks"), 200, FieldKind::UpperText);
    keys(txtRemarks)->on(Qt::Key_Escape, escToNew)->on(Qt::Key_Return, [this] {
        applyState({{QStringLiteral("cmdSave")}, {}, QStringLiteral("cmdSave")});
    });
    LynxGrid = new QTableWidget(this);
    LynxGrid->setObjectName(QStringLiteral("LynxGrid"));
    common::ReadOnlyGrid(LynxGrid);
    LynxGrid->verticalHeader()->hide();
    LynxGrid->setWordWrap(true);

    auto *grid = new QGridLayout;
    const QList<QPair<QString, QWidget *>> fields{{QStringLiteral("Attendance Date"), dtpDate},
                                                  {QStringLiteral("User Name"), txtUserName},
                                                  {QStringLiteral("Branch"), txtBranch},
                                                  {QStringLiteral("Booking Centre"), txtBookingCentre},
                                                  {QStringLiteral("Attendance Time"), dtpTime},
                                                  {QString(), fraType},
                                                  {QStringLiteral("Remarks"), txtRemarks}};
    for (int i = 0; i < fields.size(); ++i) {
        grid->addWidget(new QLabel(fields[i].first, this), i, 0);
        grid->addWidget(fields[i].second, i, 1);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(command(QStringLiteral("cmdNew"), QStringLiteral("&New"), [this] { cmdNew_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdSave"), QStringLiteral("&Save"), [this] { cmdSave_Click(); }));
    buttons->addWidget(command(QStringLiteral("cmdExit"), QStringLiteral("E&xit"), [this] { close(); }));
    auto *v = new QVBoxLayout(this);
    auto *caption = new QLabel(QStringLiteral("InTime_OutTime_Details"), this);
    v->addLayout(grid);
    v->addLayout(buttons);
    v->addWidget(caption);
    v->addWidget(LynxGrid);
    resize(1000, 600);

    const QDateTime now = serverNow();
    dtpDate->setDateRange(now.date(), now.date());
    dtpDate->setDate(now.date());
    dtpTime->setTime(now.time());
    inputsEnabled(false);
    setEnabled({QStringLiteral("cmdSave")}, false);
}

QDateTime AttendanceEntryWindow::serverNow()
{
    try {
        return db::serverNow(gcnMain());
    } catch (const db::DbError &) {
        return appclock::now();
    }
}

void AttendanceEntryWindow::inputsEnabled(bool enabled)
{
    // Text fields, options and the grid together; the buttons and pickers are the screen's own.
    for (QWidget *w : std::initializer_list<QWidget *>{txtUserName, txtBranch, txtBookingCentre, optInTime,
                                                        optOutTime, txtRemarks, LynxGrid})
        w->setEnabled(enabled);
}

void AttendanceEntryWindow::cmdNew_Click()
{
    for (QLineEdit *e : {txtUserName, txtBranch, txtBookingCentre, txtRemarks}) e->clear();
    for (QRadioButton *o : {optInTime, optOutTime}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    inputsEnabled(true);
    const QDateTime now = serverNow();
    dtpDate->setDateRange(now.date(), now.date());
    dtpDate->setDate(now.date());
    dtpTime->setTime(now.time());
    m_openRowId = 0;
    const Session &s = session();
    txtUserName->setText(s.gstrLoginUser);
    txtBranch->setText(s.gstrUserBranchCode);
    dtpDate->setEnabled(false);
    dtpTime->setEnabled(false);
    try {
        const auto newest = attendance::newestRow(gcnMain(), dtpDate->date(), s.gstrLoginUser);
        if (newest) m_openRowId = newest->tranId;
        switch (attendance::offerFor(newest)) {
        case attendance::Offer::In:
            optInTime->setChecked(true);
            optOutTime->setEnabled(false);
            break;
        case attendance::Offer::Out:
            optOutTime->setChecked(true);
            optInTime->setEnabled(false);
            break;
        case attendance::Offer::Neither: break;
        }
    } catch (const db::DbError &e) {
        showNotice({failureText(QStringLiteral("The attendance could not be read."), e.message()), {},
                    ui::Icon::Critical, {}});
    }
    FillAttendance();
    focusControl(txtBookingCentre);
}

void AttendanceEntryWindow::cmdSave_Click()
{
    const attendance::AttendanceEntry e{dtpDate->date(),          txtUserName->text(),   txtBranch->text(),
                                        txtBookingCentre->text(), txtRemarks->text(),    optInTime->isChecked(),
                                        optOutTime->isChecked(),  m_openRowId};
    const Outcome out = attendance::saveAttendance(gcnMain(), e, serverNow().date(), session().gstrLoginUser);
    showNotice(out.notice);
    if (!out.saved()) return;
    FillAttendance();
    m_openRowId = 0;
    setEnabled({QStringLiteral("cmdSave")}, false);
    inputsEnabled(false);
    focusControl(QStringLiteral("cmdNew"));
}

void AttendanceEntryWindow::FillAttendance()
{
    LynxGrid->clear();
    LynxGrid->setRowCount(0);
    LynxGrid->setColumnCount(kHeadings.size());
    LynxGrid->setHorizontalHeaderLabels(kHeadings);
    for (int c = 0; c < kWidthsTwips.size(); ++c) LynxGrid->setColumnWidth(c, kWidthsTwips[c] / 15);
    LynxGrid->verticalHeader()->setMinimumSectionSize(350 / 15);
    QList<attendance::AttendanceRow> rows;
    try {
        rows = attendance::dayRows(gcnMain(), dtpDate->date(), session().gstrLoginUser);
    } catch (const db::DbError &e) {
        showNotice({failureText(QStringLiteral("The attendance could not be read."), e.message()), {},
                    ui::Icon::Critical, {}});
        return;
    }
    if (rows.isEmpty()) {
        showNotice({QStringLiteral("There is No Data"), {}, ui::Icon::Information, QStringLiteral("cmdExit")});
        return;
    }
    LynxGrid->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const attendance::AttendanceRow &a = rows[r];
        const QStringList cells{QString::number(a.tranId),
                                a.tranDate.toString(QStringLiteral("dd-MMM-yyyy")),
                                a.branchCode,
                                a.bookingCentre,
                                timeText(a.inTime),
                                timeText(a.outTime),
                                a.remarks,
                                a.createDate.isValid() ? a.createDate.toString(QStringLiteral("dd-MMM-yyyy HH:mm:ss")) : QString(),
                                a.createMachine};
        common::setRowTexts(LynxGrid, r, cells);
    }
}

}  // namespace masters
