/*
 * Books the ticked account-party bills of one month as consignments and prints a note for each.
 * The steps build on one another: openMonth fixes the month database and fills the branches,
 * fillParties lists a branch's bills, checkNumber approves the first consignment number and
 * enables Print, and cmdPrint_Click books the ticked rows in list order, moving the number on
 * after each. The list widget and m_bills run in parallel, row for row, which is how a tick finds
 * its bill.
 */
#include "reports/statements/frmstatementbooking.h"

#include "booking/save/series.h"
#include "common/datepicker.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/dberror.h"
#include "data/programclock.h"
#include "print/printjob.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace reports {

namespace {
// Resolved through print::printerFor for each note, so notes do not simply go to the current
// printer.
const QString kNotePrinter = QStringLiteral("WeP LQ DSI 5235 CREDIT");

}  // namespace

StatementBookingWindow::StatementBookingWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStatementBooking"));
    setWindowTitle(QStringLiteral("Account Party Statement Booking"));
    common::setBackScreen(this);
    dtpMonth = new common::DatePicker(appclock::today(), this);
    dtpMonth->setObjectName(QStringLiteral("dtpMonth"));
    dtpMonth->setDisplayFormat(QStringLiteral("MMMyy"));
    cboBranch = new QComboBox(this);
    cboBranch->setObjectName(QStringLiteral("cboBranch"));
    chkSelectAll = new QCheckBox(QStringLiteral("&Select All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    lstParty = new QListWidget(this);
    lstParty->setObjectName(QStringLiteral("lstParty"));
    lstParty->setFont(QFont(QStringLiteral("Courier New"), 10, QFont::Bold));
    lstParty->setStyleSheet(QStringLiteral("background: rgb(255, 255, 204)"));
    lstParty->setMinimumSize(560, 300);
    txtConsignNo = new QLineEdit(this);
    txtConsignNo->setObjectName(QStringLiteral("txtConsignNo"));
    txtConsignNo->setMaxLength(18);
    lblPrevConNo = new QLabel(QStringLiteral("--"), this);
    lblPrevConNo->setObjectName(QStringLiteral("lblPrevConNo"));
    cmdPrint = common::makeFormButton(this, QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
    cmdExit = common::makeFormButton(this, QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    // Print stays disabled until checkNumber accepts a consignment number.
    cmdPrint->setEnabled(false);
    common::layoutShellForm(this, common::makeFormTitle(this, QStringLiteral("Account party Statement Booking"), 4, QStringLiteral("Label1")),
                            {{QStringLiteral("Database"), dtpMonth, QStringLiteral("Label5")},
                             {QStringLiteral("Branch"), cboBranch, QStringLiteral("Label2")},
                             {QString(), chkSelectAll, {}},
                             {QString(), lstParty, {}},
                             {QStringLiteral("Prev Consign No."), lblPrevConNo, QStringLiteral("Label4")},
                             {QStringLiteral("Consignment No"), txtConsignNo, QStringLiteral("Label3")}},
                            {cmdPrint, cmdExit});
    // Enter moves along month, branch, parties and number; Esc goes to Exit.
    const std::pair<QWidget *, ui::KeyRouter::Action> road[] = {{dtpMonth, [this] { openMonth(); }},
                                                                {cboBranch, [this] { fillParties(); }},
                                                                {lstParty, [this] { txtConsignNo->setFocus(); }},
                                                                {txtConsignNo, [this] { checkNumber(); }}};
    // The routers share one pattern: Return runs the step paired with the control, Escape goes to
    // Exit. The number box alone takes the digits kind.
    for (const auto &[control, enter] : road)
        ui::KeyRouter::install(control, control == txtConsignNo ? ui::FieldKind::Digits : ui::FieldKind::Plain)
            ->on(Qt::Key_Return, enter)
            ->on(Qt::Key_Escape, [this] { cmdExit->setFocus(); });
    connect(chkSelectAll, &QCheckBox::clicked, this, [this] {
        // The caption itself records which text comes next. The ampersand is removed first because
        // it marks the shortcut key and sits at a different place in each caption.
        chkSelectAll->setText(chkSelectAll->text().remove(QLatin1Char('&')) == QLatin1String("Select All")
                                  ? QStringLiteral("Un&select All")
                                  : QStringLiteral("&Select All"));
        for (int i = 0; i < lstParty->count(); ++i) {
            QListWidgetItem *it = lstParty->item(i);
            it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    });
    connect(cmdPrint, &QPushButton::clicked, this, &StatementBookingWindow::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

// Gathers what bookStatementBill needs from the session, the two connections and the opened month.
// The values go by position, so their order must follow the struct's fields. m_monthDb is empty
// until openMonth has succeeded.
StatementBookingContext StatementBookingWindow::context() const
{
    const Session &s = session();
    return {gcnMain(),           gcnConfig(),          m_monthDb,
            s.gstrRegionCode,    s.gstrCompanyCity,    s.installation.statement.regionalCity.value_or(s.gstrCompanyCity.toUpper()),
            s.gstrBranchCode,    s.gstrWorkBranchCode, s.gstrLoginUser,
            s.gstrHostName};
}

// Shows the message, then empties the number box and returns to it. It leaves Print's state and
// the ticks alone.
void StatementBookingWindow::refuse(const QString &message, const QString &title)
{
    ui::showMessage(message, title, ui::Icon::Information, ui::Buttons::Ok, this);
    txtConsignNo->clear();
    txtConsignNo->setFocus();
}

// Opens the month on Enter in the month box. The branch query doubles as the test that the month's
// database exists.
void StatementBookingWindow::openMonth()
{
    const QString monthDb = statementMonthDb(session().gstrRegionCode, dtpMonth->date());
    QStringList branches;
    try {
        branches = statementBillBranches(gcnMain(), monthDb);
    } catch (const db::DbError &e) {
        // The month stays open to choose: another month can be tried.
        const QString text = e.kind() == db::ErrorKind::DatabaseNotFound
                                 ? QStringLiteral("There is no database for ") + dtpMonth->date().toString(QStringLiteral("MMMyy"))
                                 : e.message();
        ui::showMessage(text, {}, ui::Icon::Information, ui::Buttons::Ok, this);
        dtpMonth->setFocus();
        return;
    }
    // Stored after the query has succeeded, so a failed attempt never leaves m_monthDb naming a
    // database that could not be read.
    m_monthDb = monthDb;
    if (!branches.isEmpty()) {
        cboBranch->clear();
        cboBranch->addItems(branches);
        // No branch is chosen until the operator picks one.
        cboBranch->setCurrentIndex(-1);
    }
    // The month is locked from here on. Bills already listed are booked against m_monthDb, so a
    // change of month would pair them with the wrong database.
    dtpMonth->setEnabled(false);
    cboBranch->setFocus();
}

// Needs an opened month and a chosen branch; lacking either, it asks for the branch and reads
// nothing. A branch without bills closes the window, while a failed read leaves the list as it
// was.
void StatementBookingWindow::fillParties()
{
    const QString branch = cboBranch->currentText().trimmed();
    if (branch.isEmpty() || m_monthDb.isEmpty()) {
        ui::showMessage(QStringLiteral("Select Branch"), {}, ui::Icon::Information, ui::Buttons::Ok, this);
        cboBranch->setFocus();
        return;
    }
    QList<StatementBill> bills;
    try {
        bills = statementBills(gcnMain(), m_monthDb, branch);
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
        return;
    }
    if (bills.isEmpty()) {
        ui::showMessage(QStringLiteral("There is no party in this Month "), QStringLiteral("Alert Message"), ui::Icon::Information,
                        ui::Buttons::Ok, this);
        close();
        return;
    }
    // Each Enter appends the branch's bills after those listed, a second Enter on the
    // same branch listing them again.
    const int before = m_bills.size();
    m_bills += bills;
    // Only the new bills get a row, in the same order, so row i keeps standing for m_bills[i].
    // With 3 bills listed and 2 read, rows 3 and 4 are added. Sorting the list or removing a row
    // on one side alone would book the wrong bill.
    for (int i = before; i < m_bills.size(); ++i) {
        auto *it = new QListWidgetItem(statementPartyLine(m_bills[i]), lstParty);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    lstParty->setCurrentRow(0);
    lstParty->setFocus();
}

// Checks the typed number against the session's branch and host. A failed read is handled like a
// refusal: message, empty box, Print not enabled. An action that is neither Refuse nor Accept
// changes nothing here.
void StatementBookingWindow::checkNumber()
{
    const Session &s = session();
    booking::ConsignNoCheck c;
    try {
        c = booking::checkConsignNoEntry(gcnMain(), gcnConfig(), txtConsignNo->text(), s.gstrBranchCode, s.gstrHostName);
    } catch (const db::DbError &e) {
        return refuse(e.message());
    }
    if (c.action == booking::ConsignNoCheck::Action::Refuse) return refuse(c.notice.message, c.notice.title);
    if (c.action == booking::ConsignNoCheck::Action::Accept) {
        cmdPrint->setEnabled(true);
        cmdPrint->setFocus();
    }
}

// Books and prints one bill at a time, so a stop part way leaves the earlier bookings of the run
// stored and their notes sent to print.
void StatementBookingWindow::cmdPrint_Click()
{
    // Disabled before the first booking, so a second click cannot start another run; the next run
    // needs a number accepted by checkNumber again.
    cmdPrint->setEnabled(false);
    // Taken once, so the whole run books under the same month, branch and user.
    const StatementBookingContext ctx = context();
    const Session &s = session();
    QStringList booked;
    for (int i = 0; i < lstParty->count(); ++i) {
        if (lstParty->item(i)->checkState() != Qt::Checked) continue;
        lstParty->setCurrentRow(i);
        // The number is read from the box on each pass, because the end of the previous pass has
        // put the next one there.
        const StatementBookingResult r = bookStatementBill(ctx, m_bills[i], booking::consignNoValue(txtConsignNo->text()));
        using Kind = StatementBookingResult::Kind;
        // The number itself cannot be used, so the box is emptied for another and the window stays
        // open.
        if (r.kind == Kind::WrongSeries || r.kind == Kind::Exists) return refuse(r.message, r.title);
        // Unlike a refused number, a duplicate ends the work: the window closes after the message.
        if (r.kind == Kind::Duplicate) {
            ui::showMessage(r.message, r.title, ui::Icon::Critical, ui::Buttons::Ok, this);
            close();
            return;
        }
        if (r.kind == Kind::Failed) {
            // That booking was rolled back; the screen stays open with what the run booked.
            ui::showMessage(QStringLiteral("The booking was not saved: ") + r.message
                                + (booked.isEmpty() ? QString() : QStringLiteral("\nBooked: ") + booked.join(QStringLiteral(", "))),
                            {}, ui::Icon::Critical, ui::Buttons::Ok, this);
            txtConsignNo->setFocus();
            return;
        }
        // The number comes from the stored row rather than the box, so the label and the note show
        // what was booked.
        booked << QString::number(r.row.ConsignmentNo);
        lblPrevConNo->setText(booked.last());
        ReportStyle style = ReportStyle::fromSession();
        // The note is printed after its booking has succeeded. Nothing here takes the booking back
        // if printing fails, and the run goes on to the next ticked bill.
        print::printLines(statementNoteDocument(style, r.row, s.gstrRegionCode, s.gstrWorkBranchCode),
                          {.printerName = print::printerFor(kNotePrinter), .paperForm = QStringLiteral("ZVNN"),
                           .documentName = QStringLiteral("Statement Booking ") + booked.last(),
                           .failureText = QStringLiteral("Printer not Connected. Please Contact Your Administrator"),
                           .failureTitle = QStringLiteral("Print Error")});
        // Carries the run forward: starting at 5001 with three ticked bills, the bookings take
        // 5001, 5002 and 5003, and the box is left at 5004. That last number still has to pass
        // checkNumber before another run.
        txtConsignNo->setText(QString::number(r.row.ConsignmentNo + 1));
    }
}

}  // namespace reports
