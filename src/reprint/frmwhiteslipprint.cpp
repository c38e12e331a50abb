/*
 * Prints one white slip for a range of a customer's bookings on one day. Enter carries the focus
 * through the form in order: date, option, customer, start number, end number, print button. An
 * end number that passes its check fills in the count and enables the print button. The search
 * criteria are read from the widgets afresh for each number check and again for the print, so no
 * copy of them can go stale. Database errors raised by the number checks or the print are shown in
 * a message box and do not leave the handler.
 */
#include "reprint/frmwhiteslipprint.h"
#include "common/keyrouter.h"

#include "common/message.h"
#include "common/datepicker.h"
#include "data/database.h"
#include "data/dberror.h"
#include "reprint/whiteslip.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace reprint {

WhiteSlipWindow::WhiteSlipWindow(QWidget *parent)
    : ReprintForm(parent, QStringLiteral("frmWhiteSlipPrint"), QStringLiteral("Bulk Booking WhiteSlip print."),
                  QStringLiteral("Bulk Booking Paid - White Slip Print"))
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *options = new QHBoxLayout(frame);
    optPartyCode = new QRadioButton(QStringLiteral("Party Code"), frame);
    optPartyCode->setObjectName(QStringLiteral("optPartyCode"));
    optMobileNo = new QRadioButton(QStringLiteral("Mobile No."), frame);
    optMobileNo->setObjectName(QStringLiteral("optMobileNo"));
    // Set before the toggled handlers below are connected, so it does not write the caption;
    // lblName therefore starts with the matching text by itself.
    optPartyCode->setChecked(true);
    options->addWidget(optPartyCode);
    options->addWidget(optMobileNo);
    addWide(frame);
    lblName = caption(QStringLiteral("Party Code"), QStringLiteral("lblName"));
    txtMobileNo = textBox(QStringLiteral("txtMobileNo"));
    addRow(lblName, txtMobileNo);
    dtpBookingDate = new common::DatePicker(this);
    dtpBookingDate->setObjectName(QStringLiteral("dtpBookingDate"));
    dtpBookingDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    // Enter leaves the date only when the day check passes; otherwise dayClosed() has already put
    // the focus back here. The handlers capture this and read cmdCancel when the key is pressed,
    // which is why they may be installed before that button exists.
    ui::KeyRouter::install(dtpBookingDate, ui::FieldKind::Date)
        ->on(Qt::Key_Return, [this] {
            if (!dayClosed()) optPartyCode->setFocus();
        })
        ->on(Qt::Key_Escape, [this] { cmdCancel->setFocus(); });
    addRow(caption(QStringLiteral("Booking Date"), QStringLiteral("Label2")), dtpBookingDate);
    // The number boxes take any key; their value is the number their text begins with.
    txtSNo = textBox(QStringLiteral("txtSNo"));
    txtENo = textBox(QStringLiteral("txtENo"));
    for (QLineEdit *box : {txtSNo, txtENo}) {
        box->setMaxLength(14);
        holdWhole(box, 14, QLatin1Char('0'));  // whole, though the end box stands in a narrow column
    }
    addRow(caption(QStringLiteral("From Consign No"), QStringLiteral("Label7")), txtSNo,
           caption(QStringLiteral("To Consign No."), QStringLiteral("Label8")), txtENo);
    txtTotDocs = textBox(QStringLiteral("txtTotDocs"));
    txtTotDocs->setReadOnly(true);
    addRow(caption(QStringLiteral("Tot Consignments"), QStringLiteral("Label3")), txtTotDocs);
    cmdCPrint = button(QStringLiteral("&Print"), QStringLiteral("cmdCPrint"));
    cmdCancel = button(QStringLiteral("E&xit"), QStringLiteral("cmdCancel"));
    addButtons({cmdCPrint, cmdCancel});
    for (QRadioButton *o : {optPartyCode, optMobileNo}) {
        // With two options, "the other one" serves all four arrows. The lambda below copies this
        // pointer, because it runs long after the loop variable is gone.
        QRadioButton *other = o == optPartyCode ? optMobileNo : optPartyCode;
        // The arrow keys move the focus and the choice together to the other option.
        const auto toOther = [other] {
            other->setChecked(true);
            other->setFocus();
        };
        ui::KeyRouter::install(o)
            ->on(Qt::Key_Return, [this] { txtMobileNo->setFocus(); })
            ->on(Qt::Key_Escape, [this] { cmdCancel->setFocus(); })
            ->on(Qt::Key_Down, toOther)
            ->on(Qt::Key_Right, toOther)
            ->on(Qt::Key_Up, toOther)
            ->on(Qt::Key_Left, toOther);
    }
    // One change of option makes both buttons emit toggled, one with false and one with true. Only
    // the button switched on writes the caption.
    connect(optPartyCode, &QRadioButton::toggled, this, [this](bool on) {
        if (on) lblName->setText(QStringLiteral("Party Code"));
    });
    connect(optMobileNo, &QRadioButton::toggled, this, [this](bool on) {
        if (on) lblName->setText(QStringLiteral("Mobile No"));
    });
    // Typed letters in upper case, for party codes and mobile numbers alike.
    connect(txtMobileNo, &QLineEdit::textEdited, this, [this](const QString &t) {
        // setText moves the cursor to the end, so the position is saved and put back; otherwise a
        // letter typed in the middle would throw the user to the end of the text. setText does not
        // emit textEdited, so the handler does not call itself.
        const int pos = txtMobileNo->cursorPosition();
        txtMobileNo->setText(t.toUpper());
        txtMobileNo->setCursorPosition(pos);
    });
    connect(cmdCPrint, &QPushButton::clicked, this, &WhiteSlipWindow::print);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    dtpBookingDate->setDate(serverDayOrToday());
}

void WhiteSlipWindow::showEvent(QShowEvent *event)
{
    ReprintForm::showEvent(event);
    // The zero timer runs once control is back in the event loop, so this focus is set after the
    // show event has been handled and is not overridden by it.
    QTimer::singleShot(0, optPartyCode, [this] { optPartyCode->setFocus(); });
}

WhiteSlipFilter WhiteSlipWindow::filter() const
{
    // The customer text goes in as typed, untrimmed. The values are matched by position, so they
    // must follow the order WhiteSlipFilter expects.
    return {optMobileNo->isChecked(), txtMobileNo->text(), dtpBookingDate->date(), session().gstrUserBranchCode};
}

// Not a plain query: it also shows the message and returns the focus to the date. An empty message
// from the check means the day is open.
bool WhiteSlipWindow::dayClosed()
{
    // A check that could not be made (the server away) is told, and the day counts as closed.
    const auto check = attempt([this] { return closedDayCheck(gcnMain(), dtpBookingDate->date(), session().gstrUserBranchCode); });
    if (!check) {
        dtpBookingDate->setFocus();
        return true;
    }
    const booking::Notice &n = *check;
    tell(n.message);
    if (!n.message.isEmpty()) dtpBookingDate->setFocus();
    return !n.message.isEmpty();
}


// Returns true for Escape and Enter, which are dealt with here, and false for other keys. Enter is
// taken even in a box that has no branch below.
bool WhiteSlipWindow::onKey(QLineEdit *box, int key)
{
    if (key == Qt::Key_Escape) {
        cmdCancel->setFocus();
        return true;
    }
    if (!ui::isEnter(key)) return false;
    // Needs no database, so it is settled before a context is built. A text of blanks counts as
    // empty.
    if (box == txtMobileNo) {
        if (txtMobileNo->text().trimmed().isEmpty()) tell(QStringLiteral("Enter Party Code"));
        else txtSNo->setFocus();
        return true;
    }
    try {
        const WhiteSlipContext ctx = WhiteSlipContext::fromSession(filter());
        if (box == txtSNo) {
            // An empty message means the number is accepted. A refused number is cleared so it can
            // be typed again, and the focus stays in the box.
            const booking::Notice n = checkWhiteSlipNumber(ctx, txtSNo->text(), false);
            tell(n.message);
            if (n.message.isEmpty()) txtENo->setFocus();
            else if (!txtSNo->text().trimmed().isEmpty()) txtSNo->clear();
        } else if (box == txtENo) {
            // The end number is checked together with the start number, since the two form a
            // range.
            const booking::Notice n = checkWhiteSlipNumber(ctx, txtENo->text(), true, txtSNo->text());
            tell(n.message);
            if (n.message.isEmpty()) {
                txtTotDocs->setText(QString::number(countWhiteSlip(ctx, numberOf(txtSNo->text()), numberOf(txtENo->text()))));
                // Enabled before it is focused, because Qt does not give the focus to a disabled
                // widget.
                cmdCPrint->setEnabled(true);
                cmdCPrint->setFocus();
            } else if (n.message.startsWith(QLatin1String("Consignment No is Not Found"))) {
                // The wording of the message selects the reaction: "not found" sends the user back
                // to the start number, while "Enter Correct" clears only the end number. Changing
                // those opening words in the check would silently drop these branches.
                txtSNo->clear();
                txtSNo->setFocus();
            } else if (n.message.startsWith(QLatin1String("Enter Correct"))) {
                txtENo->clear();
            }
        }
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
    }
    return true;
}

void WhiteSlipWindow::print()
{
    try {
        // Asked again because the date can be changed after the numbers were accepted. A closed
        // day leaves the numbers and the button as they are, so the user can correct the date and
        // print.
        if (dayClosed()) return;
        const WhiteSlipResult r = printWhiteSlip(WhiteSlipContext::fromSession(filter()), numberOf(txtSNo->text()),
                                                 numberOf(txtENo->text()));
        tell(r.notice.message);
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical, ui::Buttons::Ok, this);
    }
    // Reached after a printed slip, a refusal and a database error alike. The next slip needs an
    // accepted end number to enable the button again.
    cmdCPrint->setEnabled(false);
    txtSNo->clear();
    txtENo->clear();
    cmdCancel->setFocus();
}

}  // namespace reprint
