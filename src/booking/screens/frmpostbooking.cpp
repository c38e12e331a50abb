/*
 * Three small windows each correct one stored detail of a booked consignment: its payment type,
 * its international number or its packing type. Enter leads from field to field, and the write
 * button is enabled only by the key handler of the last field, so its state shows how far an entry
 * has come. Reads and writes go through the postbooking functions on the gcnMain connection; they
 * answer with notices to show or throw db::DbError, which is caught here. The international window
 * also keeps the number of the checked booking in mlngConsignNo, which its save and its note print
 * use.
 */
#include "booking/screens/frmpostbooking.h"

#include "booking/prints/notedata.h"
#include "booking/prints/premiumprints.h"
#include "booking/save/postbooking.h"
#include "common/controls.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "common/shellform.h"
#include "data/database.h"
#include "session/session.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace booking {

using namespace postbooking;

namespace {

QPushButton *button(QWidget *parent, const char *caption, const char *name)
{
    QPushButton *b = common::makeFormButton(parent, QLatin1String(caption), QLatin1String(name));
    b->setAutoDefault(false);
    // With auto-default off, the click comes from this handler and not from QPushButton's own
    // handling of Return. The keyboard path needs it: the last field of each window puts the focus
    // on a button, and one more Enter there has to press it.
    ui::KeyRouter::install(b)->on(Qt::Key_Return, [b] { b->click(); });
    return b;
}

QLineEdit *field(QWidget *parent, const char *name, ui::FieldKind kind, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    // The windows later fetch this router with KeyRouter::of() to add their key handlers and
    // character rules, so it has to be installed before the field is handed out.
    ui::KeyRouter::install(e, kind);
    return e;
}

QComboBox *list(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    ui::KeyRouter::install(c, ui::FieldKind::Combo);
    return c;
}

// The connection is looked up by name at each use and not kept in a window. Inside the windows it
// is called within the try blocks, next to the read or write that needs it.
QSqlDatabase mainDb() { return db::connection(QStringLiteral("gcnMain")); }

// The window's frame: a title, the form rows and the buttons.
QFormLayout *shape(QWidget *w, const char *objectName, const char *caption, const char *title,
                   std::initializer_list<QPushButton *> buttons)
{
    w->setObjectName(QLatin1String(objectName));
    w->setWindowTitle(QLatin1String(caption));
    auto *all = new QVBoxLayout(w);
    auto *head = new QLabel(QLatin1String(title), w);
    head->setObjectName(QStringLiteral("lblTitle"));
    QFont big = head->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    head->setFont(big);
    all->addWidget(head);
    // Returned empty: the caller adds its rows after this call, and they appear between the title
    // and the buttons because the layout already has its place there.
    auto *form = new QFormLayout;
    all->addLayout(form);
    auto *row = new QHBoxLayout;
    // This stretch pushes the buttons to the right edge; the one added to the outer layout before
    // the row keeps them at the bottom when the window is taller than its fields.
    row->addStretch();
    for (QPushButton *b : buttons) row->addWidget(b);
    all->addStretch();
    all->addLayout(row);
    return form;
}

}  // namespace

// ---- payment type ----

PaymentModeChangeWindow::PaymentModeChangeWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    txtConNo = field(this, "txtConNo", ui::FieldKind::Digits, 14);
    cboPayment = list(this, "cboPayment");
    cboPayment->addItems({QStringLiteral("Cash"), QStringLiteral("UPI")});
    // addItems() on an empty list makes the first entry current. Index -1 takes that back, so
    // "Cash" is not preset and Enter on the list asks for a type until one is chosen or lookUp()
    // sets that of the booking.
    cboPayment->setCurrentIndex(-1);
    txtRefNo = field(this, "txtRefNo", ui::FieldKind::Plain, 60);
    LynxGrid1 = new QTableWidget(0, 2, this);
    LynxGrid1->setObjectName(QStringLiteral("LynxGrid1"));
    LynxGrid1->setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Values")});
    common::ReadOnlyGrid(LynxGrid1);
    // "Description" 2400 twips, "Values" 4000 twips (word-wrapped), rows of at least 270
    // twips: the nineteen rows of a booking show without scrolling.
    LynxGrid1->setColumnWidth(0, 160);
    // The twips are divided by 15: 2400 gives 160, 4000 gives 266.67, rounded to 267, and the 270
    // of a row gives 18. This column can grow past its width, as the last section is stretched
    // below.
    LynxGrid1->setColumnWidth(1, 267);
    LynxGrid1->setWordWrap(true);
    LynxGrid1->horizontalHeader()->setStretchLastSection(true);
    LynxGrid1->verticalHeader()->hide();
    LynxGrid1->verticalHeader()->setMinimumSectionSize(18);
    LynxGrid1->verticalHeader()->setDefaultSectionSize(20);
    LynxGrid1->setMinimumHeight(LynxGrid1->horizontalHeader()->sizeHint().height() + 19 * 20 + 4);
    cmdNew = button(this, "&New", "cmdNew");
    cmdUpdate = button(this, "&Update", "cmdUpdate");
    cmdExit = button(this, "E&xit", "cmdExit");
    QFormLayout *form = shape(this, "frmPaymentModeChange", "Booking Payment Type Change", "Booking Payment Type Change",
                              {cmdNew, cmdUpdate, cmdExit});
    form->addRow(QStringLiteral("Consignment No."), txtConNo);
    form->addRow(QStringLiteral("Payment"), cboPayment);
    form->addRow(QStringLiteral("Payment Ref No/Remarks"), txtRefNo);
    form->addRow(LynxGrid1);
    // Only referenceEntered() enables Update, so a write needs Enter on the reference box first.
    cmdUpdate->setEnabled(false);
    resize(620, 600);

    // Shared by the three fields and copied into each handler, since this local is gone when the
    // constructor returns. False means the key was not Escape, and the handler goes on to its own
    // test for Enter.
    auto escapeResets = [this](QKeyEvent *k) {
        if (k->key() != Qt::Key_Escape) return false;
        ResetPaymentEntry();
        return true;
    };
    ui::KeyRouter::of(txtConNo)->onKeys([this, escapeResets](QKeyEvent *k) {
        if (escapeResets(k)) return true;
        if (!ui::isEnter(k)) return false;
        lookUp();
        return true;
    });
    ui::KeyRouter::of(cboPayment)->onKeys([this, escapeResets](QKeyEvent *k) {
        if (escapeResets(k)) return true;
        if (!ui::isEnter(k)) return false;
        if (cboPayment->currentText().trimmed().isEmpty()) ui::showMessage(QStringLiteral("Select Payment Type"));
        else txtRefNo->setFocus();
        return true;
    });
    ui::KeyRouter::of(txtRefNo)->onKeys([this, escapeResets](QKeyEvent *k) {
        if (escapeResets(k)) return true;
        if (!ui::isEnter(k)) return false;
        referenceEntered();
        return true;
    });
    connect(cmdUpdate, &QPushButton::clicked, this, &PaymentModeChangeWindow::update);
    // Clears what ResetPaymentEntry() clears, but puts the cursor into the number, ready for
    // typing. The payment list is not touched; lookUp() sets it from the next booking found.
    connect(cmdNew, &QPushButton::clicked, this, [this] {
        txtConNo->clear();
        txtRefNo->clear();
        LynxGrid1->setRowCount(0);
        cmdUpdate->setEnabled(false);
        txtConNo->setFocus();
    });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

// Ends an entry: after Escape in a field, after a No to the change, and after a change that was
// written. The focus rests on New, where Enter starts the next number.
void PaymentModeChangeWindow::ResetPaymentEntry()
{
    txtConNo->clear();
    txtRefNo->clear();
    LynxGrid1->setRowCount(0);
    cmdUpdate->setEnabled(false);
    cmdNew->setFocus();
}

// Reads the booking of the typed number and goes one of three ways. Nothing found empties the
// number and stays on it; a cancelled booking shows its details but closes Update and moves to
// New; any other booking goes on to the payment list. A failed read returns before the grid is
// touched, so the window stays as it was.
void PaymentModeChangeWindow::lookUp()
{
    PaymentBooking b;
    try {
        b = lookupPaymentBooking(mainDb(), txtConNo->text());
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical);
        return;
    }
    // Emptied before the result is tested, so that a number without a booking does not leave the
    // details of the one before it on show.
    LynxGrid1->setRowCount(0);
    if (!b.found) {
        ui::showNotice(b.notice);
        if (!txtConNo->text().trimmed().isEmpty()) txtConNo->clear();
        cmdUpdate->setEnabled(false);
        txtConNo->setFocus();
        return;
    }
    // The rows have to exist before setItem() can fill them. The table owns the items and deletes
    // them when the row count goes back to 0.
    LynxGrid1->setRowCount(static_cast<int>(b.details.size()));
    for (int r = 0; r < b.details.size(); ++r) {
        LynxGrid1->setItem(r, 0, new QTableWidgetItem(b.details[r].first));
        LynxGrid1->setItem(r, 1, new QTableWidgetItem(b.details[r].second));
    }
    // findText() gives -1 for a type that is not in the list. The list then shows nothing, and
    // Enter on it asks for a type.
    cboPayment->setCurrentIndex(cboPayment->findText(b.paymentType));
    if (b.cancelled) {
        ui::showNotice(b.notice);
        cmdUpdate->setEnabled(false);
        cmdNew->setFocus();
        return;
    }
    cboPayment->setFocus();
}

// The step between the payment list and Update. referenceStep() decides from the type, the typed
// text and the answer to the question; a refusal returns to the box before Update is enabled.
void PaymentModeChangeWindow::referenceEntered()
{
    const bool upi = cboPayment->currentText().trimmed() == u"UPI";
    // The question is put for UPI only, as && stops at a false upi. For "Cash" wanted is false
    // without a question, and the text is cleared below once the step is accepted.
    const bool wanted = upi && ui::askYesNo(QStringLiteral("Do You Want To Enter Payment Ref No."), {}, true, this);
    const ReferenceStep step = referenceStep(cboPayment->currentText(), txtRefNo->text(), wanted);
    if (step.refusal) {
        ui::showNotice(*step.refusal);
        txtRefNo->setFocus();
        return;
    }
    if (!upi) txtRefNo->clear();
    cmdUpdate->setEnabled(true);
    cmdUpdate->setFocus();
}

// Tests the number and the type again, because both fields can still be edited after
// referenceEntered() has enabled Update.
void PaymentModeChangeWindow::update()
{
    if (txtConNo->text().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Enter Consignment No"));
        txtConNo->setFocus();
        return;
    }
    if (cboPayment->currentText().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Select Payment Type"));
        cboPayment->setFocus();
        return;
    }
    // A No drops the whole entry, not just this step.
    if (!ui::askYesNo(QStringLiteral("Do You Want to Change Payment Type"), {}, true, this)) {
        ResetPaymentEntry();
        return;
    }
    bool written = false;
    try {
        ui::showNotice(changePaymentType(mainDb(), txtConNo->text(), cboPayment->currentText(), txtRefNo->text(), session().gstrLoginUser,
                              &written));
    } catch (const db::DbError &e) {
        ui::showMessage(QStringLiteral("The payment type was not changed: ") + e.message(), {}, ui::Icon::Critical);
        // The entry stays as typed, so Update can be pressed again.
        return;
    }
    // The notice has been shown in both cases. Without a write only the number is emptied, and the
    // type, the reference and the details stay.
    if (written) {
        ResetPaymentEntry();
    } else {
        txtConNo->clear();
        txtConNo->setFocus();
    }
}

// ---- international number ----

InternationalEntryWindow::InternationalEntryWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    txtConNo = field(this, "txtConNo", ui::FieldKind::Upper, 20);
    // Letters (as capitals), digits and "/" enter the booked number; every other sign is dropped.
    ui::KeyRouter::of(txtConNo)->setCharRule([](int c) {
        const QChar ch{char16_t(c)};
        if (ch.isLetter()) return int(ch.toUpper().unicode());
        // Codes below 32 are control characters such as Backspace (8) and have to pass, or the box
        // could not be edited. So "a" (97) becomes "A" (65), "7" and "/" stay, and "-" (45)
        // becomes 0.
        return ch.isDigit() || c == '/' || c < 32 ? c : 0;
    });
    txtOrvConNo = field(this, "txtOrvConNo", ui::FieldKind::Digits, 14);
    cmdPrint = button(this, "&Save", "cmdPrint");
    cmdNew = button(this, "&New", "cmdNew");
    cmdExit = button(this, "E&xit", "cmdExit");
    QFormLayout *form = shape(this, "frmInternationalEntry", "Internation booking consignments entry",
                              "International Consignment Entry", {cmdPrint, cmdNew, cmdExit});
    form->addRow(QStringLiteral("Booked Consignment No."), txtConNo);
    form->addRow(QStringLiteral("International Con No."), txtOrvConNo);
    cmdPrint->setEnabled(false);
    resize(520, 240);

    // Escape in either field closes Save, opens New and moves to Exit; the typed text stays.
    auto escape = [this](QKeyEvent *k) {
        if (k->key() != Qt::Key_Escape) return false;
        cmdPrint->setEnabled(false);
        cmdNew->setEnabled(true);
        cmdExit->setFocus();
        return true;
    };
    ui::KeyRouter::of(txtConNo)->onKeys([this, escape](QKeyEvent *k) {
        if (escape(k)) return true;
        if (!ui::isEnter(k)) return false;
        try {
            const BookedCheck c = checkInternationalBooking(mainDb(), txtConNo->text(), session().gstrRegionCode);
            // A consignment number of 0 is the refusal, with its reason in the notice.
            if (c.consignNo == 0) {
                ui::showNotice(c.notice);
                if (!txtConNo->text().trimmed().isEmpty()) txtConNo->clear();
                return true;
            }
            // Kept for the second field, Save and PrintOrvNote(). The international number is
            // emptied with it, so that one typed for an earlier booking does not carry over.
            mlngConsignNo = c.consignNo;
            txtOrvConNo->clear();
            txtOrvConNo->setFocus();
        } catch (const db::DbError &e) {
            ui::showMessage(e.message(), {}, ui::Icon::Critical);
        }
        return true;
    });
    ui::KeyRouter::of(txtOrvConNo)->onKeys([this, escape](QKeyEvent *k) {
        if (escape(k)) return true;
        if (!ui::isEnter(k)) return false;
        try {
            if (const auto refusal = checkInternationalNumber(mainDb(), txtOrvConNo->text())) {
                ui::showNotice(*refusal);
                // Only a number already in use is emptied; after any other refusal it stays for
                // correction. The match is on the message text, so a new wording in
                // checkInternationalNumber() has to be repeated here.
                if (refusal->message == u"This Consignment No. Already Exist") txtOrvConNo->clear();
                return true;
            }
        } catch (const db::DbError &e) {
            ui::showMessage(e.message(), {}, ui::Icon::Critical);
            return true;
        }
        // Save needs a booked number that has passed its check: without one a save would
        // store the number on no booking and log consignment 0, the entry shown as saved.
        cmdPrint->setEnabled(mlngConsignNo != 0);
        if (mlngConsignNo != 0) cmdPrint->setFocus();
        return true;
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        try {
            // The box holds at most 14 digits, which fit a qint64 with its 19.
            saveInternationalNumber(mainDb(), mlngConsignNo, txtOrvConNo->text().trimmed().toLongLong(), session().gstrLoginUser);
        } catch (const db::DbError &e) {
            ui::showMessage(QStringLiteral("The number was not saved: ") + e.message(), {}, ui::Icon::Critical);
            return;
        }
        // Both numbers stay on show but locked after a save; New unlocks and empties them for the
        // next entry.
        cmdPrint->setEnabled(false);
        txtConNo->setEnabled(false);
        txtOrvConNo->setEnabled(false);
        cmdNew->setEnabled(true);
        cmdNew->setFocus();
    });
    connect(cmdNew, &QPushButton::clicked, this, [this] {
        // Enabling comes before setFocus() below, which has no effect on a disabled widget.
        for (QLineEdit *e : {txtConNo, txtOrvConNo}) {
            e->setEnabled(true);
            e->clear();
        }
        txtConNo->setFocus();
        // Disabled only after the focus has left it: Qt moves the focus on by itself when the
        // focused widget is disabled. A save or Escape opens New again.
        cmdNew->setEnabled(false);
    });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

bool InternationalEntryWindow::PrintOrvNote()
{
    try {
        const std::optional<PremiumBooking> b = readPremiumBooking(mainDb(), mlngConsignNo);
        if (!b) {
            ui::showMessage(QStringLiteral("Enter Correct Orvane Consignment No."));
            txtConNo->setFocus();
            return false;
        }
        const QString time = db::serverNow(mainDb()).time().toString(QStringLiteral("HH:mm:ss.zzz"));
        // The print comes before the save, and the return on a failed print is what keeps the
        // number from being stored without a note.
        if (!printNote(internationalNoteLayout(*b, time), kNotePrinter, QStringLiteral("ZVN2"),
                       QStringLiteral("Orvane Note ") + QString::number(mlngConsignNo))) {
            cmdExit->setFocus();
            return false;
        }
        saveInternationalNumber(mainDb(), mlngConsignNo, txtOrvConNo->text().trimmed().toLongLong(), session().gstrLoginUser);
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
        cmdExit->setFocus();
        return false;
    }
    // With the number at 0, Enter on the international number does not open Save again until
    // another booking has passed its check.
    mlngConsignNo = 0;
    txtConNo->clear();
    txtOrvConNo->clear();
    txtConNo->setFocus();
    cmdPrint->setEnabled(false);
    return true;
}

// A missing booking returns at once and leaves the focus where it is. A failed print and a
// database error both run on to the lines after the catch, which move to Exit.
bool InternationalEntryWindow::PrintOrvLabel(qint64 consignNo)
{
    try {
        const std::optional<PremiumBooking> b = readPremiumBooking(mainDb(), consignNo);
        if (!b) return false;
        if (printNote(internationalLabelLayout(*b), kPremiumLabelPrinter, QStringLiteral("ZVNL"),
                      QStringLiteral("Orvane Label ") + QString::number(consignNo)))
            return true;
    } catch (const db::DbError &e) {
        ui::showFailure(e.message(), session().gstrCompanyName);
    }
    cmdExit->setFocus();
    return false;
}

// ---- packing type ----

PackingTypeEntryWindow::PackingTypeEntryWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    cboPackingType = list(this, "cboPackingType");
    txtConsignNo = field(this, "txtConsignNo", ui::FieldKind::Digits, 14);
    cmdSave = button(this, "&Save", "cmdSave");
    cmdNew = button(this, "&New", "cmdNew");
    cmdExit = button(this, "E&xit", "cmdExit");
    QFormLayout *form =
        shape(this, "frmPackingTypeEntry", "Packing Type Entry.", "Packing Type Entry", {cmdSave, cmdNew, cmdExit});
    form->addRow(QStringLiteral("Packing Type"), cboPackingType);
    form->addRow(QStringLiteral("Consignment No"), txtConsignNo);
    cmdSave->setEnabled(false);
    resize(480, 220);
    // The list is read once, when the window is built. After a failed read the window still opens,
    // with an empty list, and Enter on that list asks for a type instead of going on.
    try {
        cboPackingType->addItems(packingTypes(mainDb()));
    } catch (const db::DbError &e) {
        ui::showMessage(e.message(), {}, ui::Icon::Critical);
    }
    cboPackingType->setCurrentIndex(-1);

    ui::KeyRouter::of(cboPackingType)->onKeys([this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            cmdExit->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        if (cboPackingType->currentText().trimmed().isEmpty()) ui::showMessage(QStringLiteral("Select Correct Packing Type"));
        else txtConsignNo->setFocus();
        return true;
    });
    ui::KeyRouter::of(txtConsignNo)->onKeys([this](QKeyEvent *k) {
        if (k->key() == Qt::Key_Escape) {
            cmdExit->setFocus();
            return true;
        }
        if (!ui::isEnter(k)) return false;
        // toLongLong() gives 0 for an empty box as well as for "0" or "000", so one test refuses
        // them all.
        if (txtConsignNo->text().trimmed().toLongLong() == 0) {
            ui::showMessage(QStringLiteral("Enter Correct Consignment No"));
            return true;
        }
        cmdSave->setEnabled(true);
        cmdSave->setFocus();
        return true;
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        bool written = false;
        ui::Notice n;
        try {
            n = savePackingType(mainDb(), txtConsignNo->text(), cboPackingType->currentText(), session().gstrLoginUser, &written);
        } catch (const db::DbError &e) {
            ui::showMessage(QStringLiteral("The packing type was not saved: ") + e.message(), {}, ui::Icon::Critical);
            return;
        }
        ui::showNotice(n);
        // The notice names the field to go back to; the entry and Save then stay as they are for a
        // correction. The cast gives the two pointer types of the conditional a common one.
        if (n.focus == u"txtConsignNo" || n.focus == u"cboPackingType") {
            (n.focus == u"txtConsignNo" ? static_cast<QWidget *>(txtConsignNo) : cboPackingType)->setFocus();
            return;
        }
        // Nothing written and no field named: the number is dropped and the list goes back to its
        // first type. After a write both values stay on show until New.
        if (!written) {
            txtConsignNo->clear();
            if (cboPackingType->count()) cboPackingType->setCurrentIndex(0);
        }
        cmdSave->setEnabled(false);
        cmdNew->setFocus();
    });
    // Unlike at the opening, the first type is preset here, so Enter on the list can go straight
    // on to the number.
    connect(cmdNew, &QPushButton::clicked, this, [this] {
        cmdSave->setEnabled(false);
        txtConsignNo->clear();
        if (cboPackingType->count()) cboPackingType->setCurrentIndex(0);
        cboPackingType->setFocus();
    });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace booking
