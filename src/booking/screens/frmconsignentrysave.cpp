#include "booking/screens/frmconsignentry.h"

#include "common/message.h"
#include "data/database.h"
#include "data/programclock.h"
#include "session/session.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

// The manual consignment entry's saves: Enter in the weight saves the note or hands it to
// the amount, whose Enter saves (consignentrysave.h); a refusal told with its effects, a
// stored note cleared for the next number.
namespace booking {

ConsignEntry ConsignEntryWindow::consignEntry() const
{
    ConsignEntry c;
    c.bookingDate = dtpBookingDate->date();
    c.consignNo = txtConsignNo->text();
    c.bookingType = cboBookingType->currentText();
    c.rateType = cboRateType->currentText();
    c.contValue = txtContValue->text();
    c.bookingMode = lstMode->currentText();
    c.weight = txtWeight->text();
    c.pickupCentre = cboPickupCenter->currentText();
    c.cityCode = txtCityCode->text();
    c.destination = txtDestination->text();
    c.region = lstRegion->currentText();
    c.partyCode = txtPartyCode->text();
    c.empCode = txtEmpCode->text();
    c.pieces = txtNoOfPcs->text();
    c.amountText = txtAmount->text();
    c.amountEnabled = txtAmount->isEnabled();
    c.amountLocked = mblnAmountLocked;
    c.hubCode = mstrHubCode;
    c.obcShareAmount = mdblObcShareAmount;
    c.orvConsignNo = txtOrvCNo->text();
    c.flyerNo = txtFlyerNo->text();
    c.orvContentValue = txtContentValue->text();
    for (int i = 0; i < 5; ++i) {
        c.fromAddr[i] = txtFAddress[i]->text();
        c.toAddr[i] = txtToAddress[i]->text();
    }
    return c;
}

bool ConsignEntryWindow::txtWeight_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        if (mode() == kAcct) focus(txtEmpCode);
        else m_road.toBack(txtWeight);
        return true;
    }
    if (!isEnter(k)) return false;
    const ConsignContext ctx = ConsignContext::fromSession();
    const ConsignResult r = saveConsignFromWeight(consignEntry(), ctx);
    if (r.amountText) txtAmount->setText(*r.amountText);
    if (r.amountLocked) mblnAmountLocked = *r.amountLocked;
    txtAmount->setReadOnly(mblnAmountLocked);
    if (r.amountEnabled) txtAmount->setEnabled(*r.amountEnabled);
    for (const QString &n : r.notices) ui::showMessage(n);
    takeWorkBranch(r);
    if (r.toAmount) {
        m_road.toNext(txtWeight);
        txtAmount->selectAll();
        return true;
    }
    if (r.kind == SaveResult::Kind::Stored) afterSave(r, true);
    else showRefusal(r);
    return true;
}

bool ConsignEntryWindow::txtAmount_KeyDown(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        m_road.toBack(txtAmount);
        return true;
    }
    if (!isEnter(k)) return false;
    const ConsignContext ctx = ConsignContext::fromSession();
    ConsignEntry entry = consignEntry();
    if (entry.bookingMode.trimmed() == u"I.O.C.") entry.amountText = QStringLiteral("0.00");
    const ConsignResult r = saveConsignFromAmount(entry, ctx);
    if (r.kind == SaveResult::Kind::Stored) afterSave(r, false);
    else showRefusal(r);
    return true;
}

// The weight field's save reaches its branch step (the code of the branch named
// gstrWorkBranchName) only when it writes the row, and sets the session's work branch there,
// before the insert: a save that failed at the insert sets it too. The amount field's save
// leaves the session's branch as it is.
void ConsignEntryWindow::takeWorkBranch(const ConsignResult &r)
{
    if (!r.workBranch.isEmpty()) session().gstrWorkBranchCode = r.workBranch;
}

void ConsignEntryWindow::showRefusal(const ConsignResult &r)
{
    ui::showMessage(r.msg.message, r.msg.title, r.msg.icon);
    for (const auto &[name, text] : r.fieldTexts)
        if (auto *box = findChild<QLineEdit *>(name)) box->setText(text);
    if (r.resetBookingDate) {
        try {
            dtpBookingDate->setDate(dayInOpenMonth(db::serverDay(gcnMain()), session().gstrMonthDb, appclock::today().year()));
        } catch (const db::DbError &) {
        }
    }
    if (QWidget *w = r.msg.focus.isEmpty() ? nullptr : findChild<QWidget *>(r.msg.focus)) focus(w);
}

void ConsignEntryWindow::afterSave(const ConsignResult &r, bool fromWeight)
{
    // The employee and party codes kept for the next note are the weight field's save's: the
    // amount field's save leaves them, and the employee code box, as they were.
    if (fromWeight) {
        mstrEmpCode = r.empCode;
        if (!r.accountParty.isEmpty()) mstrPartyCode = r.accountParty;
    }
    ClearEntryFields();
    // The weight field's save shows the last re-rated amount, the amount field's none.
    txtAmount->setText(fromWeight ? QString::number(mdblRerateAmount, 'f', 2) : QString());
    if (fromWeight && r.empCode == u"-") txtEmpCode->setText(QStringLiteral("-"));
    ++mdblConsignNo;
    // The day's count follows once read beside the entry: the next note is typed meanwhile.
    countRecordsBeside(gcnMain(), r.workBranch, r.row.BookingDate.date(), lblRecCount,
                       [label = lblRecCount](qint64 n) { label->setText(QString::number(n)); });
    txtConsignNo->setText(QString::number(mdblConsignNo));
    txtWeight->setText(QStringLiteral("0.250"));
    txtContValue->setText(cboRateType->currentText().trimmed() == u"NORMAL" ? QStringLiteral("100") : QString());
    focus(txtConsignNo);
}

}  // namespace booking
