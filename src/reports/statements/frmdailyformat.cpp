/*
 * Shows a small dialog whose Print button sends a ready-made statement form to a printer. Opening
 * it reads no database; a print first asks the server for the time, then hands the form's lines to
 * the print job.
 */
#include "reports/statements/frmdailyformat.h"

#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/printjob.h"
#include "reports/statements/core/dailyformat.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

DailyFormatWindow::DailyFormatWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDailyFormat"));
    setWindowTitle(QStringLiteral("Daily Statement Print Format"));
    auto *title = new QLabel(QStringLiteral("Daily Statement Print"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(buttons);
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);  // the title stands whole in the frame
    // The click drops the result, so a caller that needs to know whether the form went out has to
    // call cmdPrint_Click itself.
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

// The form's time comes from the database server, not from this machine's clock. A database error
// is shown and ends the call with false before anything is printed; otherwise the result is that
// of printLines.
bool DailyFormatWindow::cmdPrint_Click()
{
    const Session &s = session();
    QDateTime now;
    try {
        now = db::serverNow(QSqlDatabase::database(QStringLiteral("gcnMain")));
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), s.gstrCompanyName, ui::Icon::Critical);
        return false;
    }
    return print::printLines(dailyFormatDocument(s.gstrUserBranchCode, now),
                             {.printerName = print::printerFor(s.gstrCashPrinter), .documentName = windowTitle()});
}

}  // namespace reports
