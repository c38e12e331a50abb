/*
 * Looks up a booking by number, shows it, and then cancels it, reprints its note or reissues it
 * under a new number. Two constructor flags choose the use: billCancel allows just the cancel,
 * sameNumber gives the reprint, and with neither set the window reissues. lookup() fills the
 * labels through display() and enables or focuses the control the use needs next. The booking on
 * screen is held in m_shown and m_row, and a new number that passed its check in m_checkedNew; the
 * actions work from these, not from the text boxes. backToEmpty() ends an action by resetting
 * m_shown to 0.
 */
#include "reprint/frmreprint.h"

#include "booking/prints/reprintnotes.h"
#include "common/keyrouter.h"
#include "common/message.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace reprint {

namespace {
// These names are both the labels' object names and their keys in m_values. display() looks labels
// up by the same strings and uses the result without a null check, so a name used there must be
// listed here.
const char *const kValueLabels[] = {"lblDate", "lblTime", "lblBranch", "lblTransactionMode", "lblRegion",
                                    "lblDestination", "lblPartyCode", "lblPartyName", "lblFromAddress1",
                                    "lblFromAddress2", "lblFromAddress3", "lblFromAddress4", "lblFromAddress5",
                                    "lblToAddress1", "lblToAddress2", "lblToAddress3", "lblToAddress4",
                                    "lblToAddress5", "lblWeight", "lblDocumentType", "lblPieces", "lblAmount",
                                    "lblContain1", "lblContain2", "lblContain3", "lblValue"};
}  // namespace

CancelReissueWindow::CancelReissueWindow(QWidget *parent, bool sameNumber, bool billCancel)
    : ReprintForm(parent, sameNumber ? QStringLiteral("frmAutoReprint") : QStringLiteral("frmReprint"),
                  sameNumber ? QString() : QStringLiteral("Invoice - Reprint"), QStringLiteral("Counter Booking")),
      m_sameNumber(sameNumber), m_billCancel(billCancel)
{
    // All the value labels are made first, because the rows below fetch them from m_values by
    // name.
    for (const char *name : kValueLabels) m_values.insert(QLatin1String(name), value(QLatin1String(name)));
    m_consign = numberBox(QStringLiteral("txtConsignNo"));
    m_newConsign = numberBox(QStringLiteral("txtNewConsignNo"));
    m_newCaption = caption(QStringLiteral("New Con No :"), QStringLiteral("lblNewConsignNo"));
    addRow(caption(QStringLiteral("C.N. No."), QStringLiteral("lblCNNo")), m_consign, m_newCaption, m_newConsign);
    auto v = [this](const char *n) { return m_values.value(QLatin1String(n)); };
    addRow(caption(QStringLiteral("Date :"), QStringLiteral("lblDateCaption")), v("lblDate"), caption(QStringLiteral("Time :"), QStringLiteral("lblTimeCaption")), v("lblTime"));
    addRow(caption(QStringLiteral("Branch :"), QStringLiteral("lblBranchNameCaption")), v("lblBranch"), caption(QStringLiteral("Transaction Mode: "), QStringLiteral("lblTransactionModeCaption")),
           v("lblTransactionMode"));
    auto *partyCaption = caption(QStringLiteral("Party Code :"), QStringLiteral("lblPartyCodeCaption"));
    addRow(partyCaption, v("lblPartyCode"), v("lblPartyName"));
    m_partyWidgets = {partyCaption, v("lblPartyCode"), v("lblPartyName")};
    addRow(caption(QStringLiteral("Region :"), QStringLiteral("lblRegionCaption")), v("lblRegion"), caption(QStringLiteral("Destination :"), QStringLiteral("lblDestinationCaption")),
           v("lblDestination"));
    addRow(caption(QStringLiteral("Consignor Address :"), QStringLiteral("lblConsignor")), v("lblFromAddress1"),
           caption(QStringLiteral("Consignee Address :"), QStringLiteral("lblConsignee")), v("lblToAddress1"));
    for (int i = 2; i <= 5; ++i)
        addRow(caption({}), m_values.value(QStringLiteral("lblFromAddress%1").arg(i)), caption({}),
               m_values.value(QStringLiteral("lblToAddress%1").arg(i)));
    // The weight with its unit, "Kgs.", after it.
    auto *weight = new QWidget(this);
    auto *weightRow = new QHBoxLayout(weight);
    weightRow->setContentsMargins(0, 0, 0, 0);
    weightRow->addWidget(v("lblWeight"), 1);
    weightRow->addWidget(caption(QStringLiteral("Kgs."), QStringLiteral("lblKgs")));
    addRow(caption(QStringLiteral("Weight :"), QStringLiteral("lblWeightCaption")), weight, caption(QStringLiteral("Type :"), QStringLiteral("lblDocumentTypeCaption")), v("lblDocumentType"));
    addRow(caption(QStringLiteral("Pieces :"), QStringLiteral("lblPiecesCaption")), v("lblPieces"), caption(QStringLiteral("Amount :"), QStringLiteral("lblAmountCaption")), v("lblAmount"));
    m_nonDoc = new QFrame(this);
    m_nonDoc->setObjectName(QStringLiteral("fraNonDoc"));
    auto *nd = new QGridLayout(m_nonDoc);
    const auto frameCaption = [this](const QString &text, const QString &name) {
        auto *l = new QLabel(text, m_nonDoc);
        l->setObjectName(name);
        return l;
    };
    nd->addWidget(frameCaption(QStringLiteral("Non Doc. Contains"), QStringLiteral("lblNonDoc")), 0, 0);
    for (int i = 1; i <= 3; ++i) {
        nd->addWidget(frameCaption(QStringLiteral("%1.").arg(i), QStringLiteral("lbl%1").arg(i)), i, 0);
        // Adding the label to this layout makes it a child of the frame, so hiding the frame hides
        // it too.
        nd->addWidget(m_values.value(QStringLiteral("lblContain%1").arg(i)), i, 1);
    }
    nd->addWidget(frameCaption(QStringLiteral("Value"), QStringLiteral("lblValueCaption")), 4, 0);
    nd->addWidget(v("lblValue"), 4, 1);
    addWide(m_nonDoc);
    // The party row and the contents show only for the bookings that have them; hidden,
    // they keep their room, so a booking shown moves no control of the form.
    for (QWidget *w : m_partyWidgets + QList<QWidget *>{m_nonDoc}) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    }
    m_cancel = button(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"));
    m_print = button(QStringLiteral("Re&print"), QStringLiteral("cmdPrint"));
    m_exit = button(QStringLiteral("E&xit"), QStringLiteral("cmdExit"));
    addButtons({m_cancel, m_print, m_exit});
    connect(m_cancel, &QPushButton::clicked, this, &CancelReissueWindow::cancelShown);
    // The Print button's action is fixed here for the life of the window: reprintShown keeps the
    // number, reissueShown needs a checked new one.
    if (sameNumber) {
        m_newCaption->hide();
        m_newConsign->hide();
        connect(m_print, &QPushButton::clicked, this, &CancelReissueWindow::reprintShown);
    } else {
        connect(m_print, &QPushButton::clicked, this, &CancelReissueWindow::reissueShown);
    }
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    // The counter booking cancel only cancels: no reprint, no new number.
    if (billCancel) {
        m_print->hide();
        m_newCaption->hide();
        m_newConsign->hide();
    }
    // The window starts with nothing to act on: lookup enables Cancel or Print, and checkNew
    // enables Print for a reissue.
    clearItems();
    m_print->setEnabled(false);
    m_cancel->setEnabled(false);
}

bool CancelReissueWindow::cancelMode() const
{
    return m_billCancel;
}

void CancelReissueWindow::showEvent(QShowEvent *event)
{
    ReprintForm::showEvent(event);
    // A zero timer runs once control is back in the event loop, so this focus is set after the
    // show event has been handled. With m_consign as its context, the call is dropped if the box
    // is destroyed first.
    QTimer::singleShot(0, m_consign, [this] { m_consign->setFocus(); });
}

// Esc in the number box closes the window, and Up in the new number box goes back to the first
// one. Other combinations return false as unhandled, Esc in the new number box among them.
bool CancelReissueWindow::onKey(QLineEdit *box, int key)
{
    const bool enter = ui::isEnter(key);
    if (box == m_consign && enter) lookup();
    else if (box == m_consign && key == Qt::Key_Escape) reject();
    else if (box == m_newConsign && enter && !m_sameNumber) checkNew();
    else if (box == m_newConsign && key == Qt::Key_Up) m_consign->setFocus();
    else return false;
    return true;
}

void CancelReissueWindow::clearItems()
{
    for (QLabel *l : std::as_const(m_values)) l->clear();
}

void CancelReissueWindow::backToEmpty()
{
    clearItems();
    // Zero means no booking is on screen: cancelShown, reprintShown and reissueShown all return at
    // once on it. m_row keeps its old contents, so test m_shown, not m_row.
    m_shown = 0;
    m_consign->clear();
    m_cancel->setEnabled(false);
    m_consign->setFocus();
}

void CancelReissueWindow::lookup()
{
    LookupResult r;
    try {
        r = lookupBooking(BookingContext::fromSession(), m_consign->text(), !m_sameNumber);
    } catch (const db::DbError &e) {
        // After a database error the number and the display stay as they were.
        ui::showNotice({e.message(), QStringLiteral("Reprint")}, this);
        return;
    }
    // An empty entry is passed over silently; other results short of Found show their notice and
    // reset the form.
    if (r.kind == LookupResult::Kind::Empty) return;
    if (r.kind != LookupResult::Kind::Found) {
        ui::showNotice(r.notice, this);
        backToEmpty();
        return;
    }
    display(r);
    // Tested first, so billCancel wins if sameNumber is set as well. In the other two uses Cancel
    // stays disabled; for a reissue, Print has to wait until checkNew accepts a number.
    if (cancelMode()) {
        m_cancel->setEnabled(true);
        m_cancel->setFocus();
    } else if (m_sameNumber) {
        m_print->setEnabled(true);
        m_print->setFocus();
    } else {
        m_newConsign->setFocus();
    }
}

void CancelReissueWindow::display(const LookupResult &r)
{
    const booking::InvoiceRow &row = r.row;
    m_shown = row.ConsignmentNo;
    // The whole row is kept because the note is later printed from it, without another lookup.
    m_row = row;
    // The first 8 characters drop fractions of a second: "14:05:09.123" becomes "14:05:09". Text
    // that does not parse gives an invalid time and so an empty label.
    auto set = [this](const char *n, const QString &t) { m_values.value(QLatin1String(n))->setText(t); };
    set("lblDate", row.BookingDate.toString(QStringLiteral("dd-MM-yyyy")));
    set("lblTime", QTime::fromString(row.BookingTime.trimmed().left(8), QStringLiteral("HH:mm:ss")).toString(QStringLiteral("HH:mm:ss")));
    // For an account party, the first sender line serves as the party name; for other bookings
    // both party labels are blanked and the row is hidden.
    const bool acct = row.TransactionMode.trimmed() == QLatin1String("Acct. Party");
    for (QWidget *w : std::as_const(m_partyWidgets)) w->setVisible(acct);
    set("lblPartyCode", acct ? row.PartyCode : QString());
    set("lblPartyName", acct ? row.FromAddress[0] : QString());
    set("lblTransactionMode", row.TransactionMode);
    set("lblRegion", row.Region);
    set("lblBranch", r.branchName);
    set("lblDestination", row.Destination);
    for (int i = 0; i < 5; ++i) {
        // The arrays count from 0 and the labels from 1: FromAddress[0] goes to lblFromAddress1.
        m_values.value(QStringLiteral("lblFromAddress%1").arg(i + 1))->setText(row.FromAddress[i]);
        m_values.value(QStringLiteral("lblToAddress%1").arg(i + 1))->setText(row.ToAddress[i]);
    }
    set("lblWeight", QString::number(row.Weight, 'f', 3));
    // Whatever is not exactly "Doc" after trimming is shown as "Non", with its contents and value.
    const bool doc = row.DocumentType.trimmed() == QLatin1String("Doc");
    m_nonDoc->setVisible(!doc);
    set("lblDocumentType", doc ? QStringLiteral("Doc") : QStringLiteral("Non"));
    for (int i = 0; i < 3; ++i)
        m_values.value(QStringLiteral("lblContain%1").arg(i + 1))->setText(doc ? QString() : row.Contain[i]);
    QString valueText = QString::number(row.ContainValue, 'f', 2);
    // Drops a leading zero: 0.5 is shown as ".50" and 0 as ".00", while 12 stays "12.00".
    if (valueText.startsWith(QLatin1String("0."))) valueText.remove(0, 1);
    set("lblValue", doc ? QString() : valueText);
    set("lblPieces", row.Pieces);
    set("lblAmount", QString::number(row.Amount, 'f', 2));
}

void CancelReissueWindow::cancelShown()
{
    if (m_shown <= 0) return;
    const QString question = m_sameNumber ? QStringLiteral("Are You Sure You Want Cancel Consignment No: %1 .")
                                          : QStringLiteral("Are You Sure to Cancel the Consignment No: %1 .");
    // Answering No changes nothing in the booking but still resets the form, so the number has to
    // be entered again.
    if (!ui::askYesNo(question.arg(m_shown), QStringLiteral("Cancel Confirmation"), true, this)) {
        backToEmpty();
        return;
    }
    const ChangeResult r = cancelBooking(BookingContext::fromSession(), m_shown, !m_sameNumber);
    ui::showNotice(r.notice, this);
    // This depends on the wording of the notice from cancelBooking: if that opening text changes,
    // the refusal is treated like other results and the display is cleared.
    const bool keepDisplay = r.kind == ChangeResult::Kind::Refused
        && r.notice.message.startsWith(QLatin1String("Cancellation is Not Possible"));
    if (keepDisplay) {
        // The refused booking stays readable beside an empty number box. Cancel is switched off
        // until another lookup succeeds.
        m_consign->clear();
        m_cancel->setEnabled(false);
        m_consign->setFocus();
    } else {
        backToEmpty();
    }
}

void CancelReissueWindow::checkNew()
{
    // Blank or unusable text is ignored without a message.
    if (typedNumber(m_newConsign->text()) <= 0) return;
    const ChangeResult r = checkNewNumber(BookingContext::fromSession(), m_newConsign->text());
    if (r.done()) {
        // Keeps the number that was accepted, because the box stays editable between this check
        // and Print.
        m_checkedNew = typedNumber(m_newConsign->text());
        m_print->setEnabled(true);
        m_print->setFocus();
        return;
    }
    ui::showNotice(r.notice, this);
    m_newConsign->clear();
    m_newConsign->setFocus();
}

// The displayed booking's note under its own number; nothing is written.
void CancelReissueWindow::reprintShown()
{
    if (m_shown <= 0) return;
    // Prints from the row stored by display(), so it must come before a further lookup replaces
    // it.
    booking::printReissuedNote(m_row);
    m_print->setEnabled(false);
    backToEmpty();
}

void CancelReissueWindow::reissueShown()
{
    // The number that passed the check, never what the box holds now.
    if (m_shown <= 0 || m_checkedNew <= 0) return;
    const ChangeResult r = reissueBooking(BookingContext::fromSession(), m_shown, m_checkedNew);
    if (!r.done()) {
        ui::showNotice(r.notice, this);
        // After a refusal the booking stays on screen, but Print is off until Enter in the new
        // number box passes checkNew again.
        m_print->setEnabled(false);
        m_newConsign->setFocus();
        return;
    }
    // Reached once the reissue has succeeded, so a refused one prints no note.
    booking::printReissuedNote(m_row);
    m_print->setEnabled(false);
    // The number is now used, so the next reissue must pass a check of its own.
    m_checkedNew = 0;
    backToEmpty();
}

}  // namespace reprint
