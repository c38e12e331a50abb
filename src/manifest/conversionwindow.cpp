/*
 * Lets the operator choose a date and writes that date's manifest rows to a text file in the
 * upload folder. The constructor builds the controls, creates the folder and starts a one-second
 * clock. Convert starts disabled: Enter on the date runs dateEnter(), which enables it, and
 * cmdConvert_Click() then reads the rows, writes the file and reports the result. A successful
 * conversion disables Convert again, so the next one needs another Enter on the date.
 */
#include "manifest/conversionwindow.h"

#include "common/fields.h"
#include "common/datepicker.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/database.h"
#include "manifest/core/uploadfile.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

ConversionWindow::ConversionWindow(QSqlDatabase cn, const QString &uploadFolder, QWidget *parent)
    : QDialog(parent), m_cn(cn), m_folder(uploadFolder)
{
    setObjectName(QStringLiteral("frmConversion"));
    setWindowTitle(QStringLiteral("Outgoing Manifest Details Text File Conversion"));
    auto *fraDisplay = new QGroupBox(this);
    fraDisplay->setObjectName(QStringLiteral("fraDisplay"));
    auto *lblTitle = new QLabel(QStringLiteral("Outgoing Manifest Details Conversion"), fraDisplay);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() + 4);
    lblTitle->setFont(big);
    lblTitle->setAlignment(Qt::AlignCenter);
    auto *lblDate = new QLabel(QStringLiteral("Manifest Date"), fraDisplay);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    dtpCurrentDate = new common::DatePicker(fraDisplay);
    dtpCurrentDate->setObjectName(QStringLiteral("dtpCurrentDate"));
    dtpCurrentDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpCurrentDate->setCalendarPopup(true);
    lblDate->setBuddy(dtpCurrentDate);
    cmdConvert = new QPushButton(QStringLiteral("&Convert"), fraDisplay);
    cmdConvert->setObjectName(QStringLiteral("cmdConvert"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), fraDisplay);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    prgbarConvert = new QProgressBar(fraDisplay);
    prgbarConvert->setObjectName(QStringLiteral("prgbarConvert"));
    lblCount = new QLabel(fraDisplay);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblDateTime = new QLabel(fraDisplay);
    lblDateTime->setObjectName(QStringLiteral("lblDateTime"));

    auto *grid = new QGridLayout(fraDisplay);
    grid->addWidget(lblTitle, 0, 0, 1, 3);
    grid->addWidget(lblDate, 1, 0);
    grid->addWidget(dtpCurrentDate, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdConvert);
    buttons->addWidget(cmdExit);
    grid->addLayout(buttons, 2, 1, 1, 2);
    grid->addWidget(prgbarConvert, 3, 0, 1, 3);
    grid->addWidget(lblCount, 4, 0);
    grid->addWidget(lblDateTime, 4, 2, Qt::AlignRight);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(fraDisplay);

    // Form_Load
    QDir().mkpath(m_folder);
    dtpCurrentDate->setDate(appclock::today());
    // dateEnter() is what enables the button, so a conversion cannot start before a date has been
    // confirmed.
    cmdConvert->setEnabled(false);
    QSizePolicy keepPlace = prgbarConvert->sizePolicy();  // the window keeps its size while the bar comes and goes
    keepPlace.setRetainSizeWhenHidden(true);
    prgbarConvert->setSizePolicy(keepPlace);
    prgbarConvert->setVisible(false);
    // The range must stay 0 to 100, as cmdConvert_Click() starts again from 0 when the value
    // reaches 100.
    prgbarConvert->setRange(0, 100);
    prgbarConvert->setValue(0);
    ui::KeyRouter::install(dtpCurrentDate)
        ->onFocus([this] {
            // This runs at every focus, in a branch as well as in head office, while the check in
            // dateEnter() is for head office only.
            dtpCurrentDate->setDate(common::pickerDateForMonth(dtpCurrentDate->date(), session().gstrMonthDb));
        })
        ->on(Qt::Key_Return, [this] { dateEnter(); })
        ->on(Qt::Key_Escape, [this] { cmdExit->setFocus(); });
    connect(cmdConvert, &QPushButton::clicked, this, &ConversionWindow::cmdConvert_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
    m_timer = new appclock::Timer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &appclock::Timer::timeout, this, &ConversionWindow::Timer1_Timer);
    m_timer->start();
    // Called once by hand, as the first timeout comes only after a second and the label would be
    // blank until then. It needs lblDateTime, so it stays after the controls are made.
    Timer1_Timer();
}

// In head office a date that pickerDateForMonth() changes is shown first and not accepted: with
// March open, Enter on a day of April only moves the picker. The operator sees the new date and
// presses Enter again, and Convert is enabled once the date comes back unchanged.
void ConversionWindow::dateEnter()
{
    const QDate shown = dtpCurrentDate->date();
    if (session().gblnHeadOffice) {
        const QDate inMonth = common::pickerDateForMonth(shown, session().gstrMonthDb);
        if (inMonth != shown) {
            dtpCurrentDate->setDate(inMonth);
            return;
        }
    }
    // The button must be enabled before it gets the focus, since a disabled widget cannot take it.
    cmdConvert->setEnabled(true);
    cmdConvert->setFocus();
}

// Reading and writing run under the wait cursor, and a DbError becomes result.error, so that both
// ways meet at the cursor's restore. The messages come after it. No records and an error both
// return early and leave Convert enabled for another try.
void ConversionWindow::cmdConvert_Click()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QDate date = dtpCurrentDate->date();
    manifest::UploadResult result;
    try {
        const QList<manifest::UploadRow> rows = manifest::readUploadRows(m_cn, date);
        prgbarConvert->setVisible(!rows.isEmpty());
        result = manifest::writeUploadFile(rows, date, session().gstrRegionCode, m_folder);
    } catch (const db::DbError &e) {
        result.error = e.message();
    }
    // The steps run after the file has been written, one for each row counted in `written`. The
    // value goes from 0 to 100 and back to 0, a cycle of 101 steps: a first conversion of 250 rows
    // ends at 250 - 202 = 48. It is not reset, so the next conversion goes on from there.
    for (int k = 0; k < result.written; ++k)
        prgbarConvert->setValue(prgbarConvert->value() == 100 ? 0 : prgbarConvert->value() + 1);
    // A date without rows writes nothing and leaves the count of the last conversion shown.
    if (!result.noRecords) lblCount->setText(QString::number(result.written));
    prgbarConvert->setVisible(false);
    // Override cursors are stacked, so the one set above needs exactly one restore, before any of
    // the returns below.
    QGuiApplication::restoreOverrideCursor();
    if (result.noRecords) {
        ui::showMessage(QStringLiteral("No Record Found"), {}, ui::Icon::Information, ui::Buttons::Ok, this);
        dtpCurrentDate->setFocus();
        return;
    }
    if (!result.error.isEmpty()) {
        ui::showMessage(result.error, {}, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    ui::showMessage(manifest::uploadDoneText(result), {}, ui::Icon::Information, ui::Buttons::Ok, this);
    cmdConvert->setEnabled(false);
}

void ConversionWindow::Timer1_Timer()
{
    const QDateTime now = appclock::now();
    lblDateTime->setText(now.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")));
}
