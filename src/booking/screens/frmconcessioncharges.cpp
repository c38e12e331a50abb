#include "booking/screens/frmconcessionbooking.h"

#include "booking/form/cashbulkblock.h"
#include "booking/save/automanifest.h"
#include "booking/form/manifestblock.h"
#include "booking/form/pickers.h"
#include "booking/prints/upislip.h"
#include "booking/form/volumetricblock.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The concession screen's charge road: its amount rule, box sizes, packing, amount and
// payment, and the manifest close keys of the city code box.
namespace booking {

// ---- Amount rule, volumetric, packing, amount -----------------------------------------

// The settled weight is priced (the traits' amount rule, typed or of the box sizes), then
// the packing step, and after the box sizes the amount's Enter.
void ConcessionBookingWindow::weightSettled(double weight, bool sized)
{
    showPrice(weight);
    combo(QStringLiteral("cboPacking"))->setCurrentIndex(0);
    packingEnter();
    if (sized && focusWidget() == e("txtAmount")) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        amountEntered(&enter);
    }
}

// Packing "Yes" asks its amount, starting at the day's minimum charge; any other choice
// has none and goes on to the amount.
void ConcessionBookingWindow::packingEnter()
{
    QLineEdit *amount = e("txtPackingAmount");
    if (combo(QStringLiteral("cboPacking"))->currentText().trimmed() == u"Yes") {
        try {
            m_minPackingCharge = charges::minimumPackingCharge(gcnMain(), db::serverDay(gcnMain()));
        } catch (const db::DbError &err) {
            showDbFailure(err.message());
            return;
        }
        amount->setText(QString::number(m_minPackingCharge, 'f', 2));
        focus(amount);
        return;
    }
    m_minPackingCharge = 0;
    amount->setText(QStringLiteral("0"));
    amountRoad(false);
}

// After the packing step: the amount field is typed (account and I.O.C. premium or
// international bookings), shown locked for the checks of its Enter (paid bookings but
// bulk and economy), or skipped to Save.
void ConcessionBookingWindow::amountRoad(bool afterPacking)
{
    const QString m = mode();
    const QString type = combo(QStringLiteral("cboBookingType"))->currentText().trimmed();
    const bool party = m == charges::kAcctParty || m == charges::kIoc;
    const bool visit = party ? type == u"Orvane" || type == u"International" : type != u"Bulk Party" && type != u"Orv Economic";
    QLineEdit *amount = e("txtAmount");
    amount->setEnabled(visit);
    if (!visit) {
        const double total = charges::fieldValue(amount->text()) + charges::fieldValue(e("txtPackingAmount")->text());
        e("txtTotalAmt")->setText(QString::number(total, 'f', 2));
        toDistrictOrSave();
        return;
    }
    if (!party && !afterPacking) amount->setReadOnly(true);
    focus(amount);
}

// The packing amount: above 0, at least the minimum charge (put back when below).
bool ConcessionBookingWindow::onPackingAmount(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    if (combo(QStringLiteral("cboPacking"))->currentText().trimmed() != u"Yes") {
        focus(combo(QStringLiteral("cboPacking")));
        return true;
    }
    QLineEdit *amount = e("txtPackingAmount");
    const double value = charges::fieldValue(amount->text());
    if (value == 0) {
        ui::showMessage(QStringLiteral("Enter Packing Charges"));
        return true;
    }
    if (value < m_minPackingCharge) {
        const QString minimum = charges::plainNumber(m_minPackingCharge);
        ui::showMessage(QStringLiteral("Minimum Packing Charges is Rs.:") + minimum + QStringLiteral(" Kindly Check the Packing Amount"));
        amount->setText(minimum);
        return true;
    }
    amountRoad(true);
    return true;
}

// Enter in the amount field: the amount checked, then the total with packing; a UPI
// payment prints its slip and asks the payment reference, else Save is next.
bool ConcessionBookingWindow::amountEntered(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        focus(e("txtPieces"));
        if (filled(e("txtPieces"))) e("txtPieces")->selectAll();
        return true;
    }
    if (!isEnter(k)) return false;
    QLineEdit *amount = e("txtAmount");
    const charges::AmountEnter a =
        charges::amountEnter(amount->text(), mode(), combo(QStringLiteral("cboBookingType"))->currentText(), mdblMinimumRate,
                             session().gblnCashMinRateCheck, e("txtPackingAmount")->text());
    switch (a.verdict) {
    case charges::AmountEnter::Verdict::Ignored:
        return true;
    case charges::AmountEnter::Verdict::Zero:
        ui::showMessage(a.message, kCounterBooking);
        amount->clear();
        return true;
    case charges::AmountEnter::Verdict::BelowMinimum:
        mdblAmount = a.bookingAmount;
        ui::showMessage(a.message);
        amount->setText(a.text);
        return true;
    case charges::AmountEnter::Verdict::Accepted:
        break;
    }
    amount->setText(a.text);
    label(QStringLiteral("lblCost"))->setText(a.text);
    mdblAmount = a.bookingAmount;
    if (mode() == charges::kPaid && combo(QStringLiteral("cboPayment"))->currentText().trimmed() == u"UPI") {
        e("txtTotalAmt")->setText(QString::number(a.total, 'f', 2));
        // The same docket and total walked again (after a refused save): its slip is out
        // and its reference stays.
        const QString slip = e("txtConsignNo")->text().trimmed() + QLatin1Char('|') + QString::number(a.total, 'f', 2);
        QLineEdit *ref = e("txtPaymentRefNo");
        if (slip != m_upiSlipFor) {
            ref->clear();
            if (printUpiSlip(a.total)) m_upiSlipFor = slip;
        }
        ref->setEnabled(true);
        focus(ref);
        return true;
    }
    amountAccepted(a.total);
    return true;
}

// The UPI slip of the entry: the branch's payment link filled for this number and total.
// False when it did not print (a branch without a link has no slip: true).
bool ConcessionBookingWindow::printUpiSlip(double total)
{
    const Session &s = session();
    if (s.gstrPaymentLink2.trimmed().isEmpty()) return true;
    m_paymentLink = fillPaymentLink(s.gstrPaymentLink2, s.gstrRegionCode, e("txtConsignNo")->text(), total);
    UpiSlip slip;
    slip.payment = combo(QStringLiteral("cboPayment"))->currentText();
    slip.from1 = m_from->text(0);
    slip.from5 = m_from->text(4);
    slip.to1 = m_to->text(0);
    slip.consignNo = e("txtConsignNo")->text();
    slip.total = total;
    slip.link = m_paymentLink;
    try {
        slip.bookingDate = db::serverDay(gcnMain());
        takeSlipSession(slip, gcnMain());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return false;
    }
    if (printUpiQrSlip(slip, s.gstrCashPrinter)) return true;
    cmdExit->setFocus();
    return false;
}

// The total shown; a paid booking to a pincode without daily delivery asks the delivery
// type, any other clears it; Save is next.
void ConcessionBookingWindow::amountAccepted(double total)
{
    e("txtTotalAmt")->setText(QString::number(total, 'f', 2));
    QComboBox *delivery = combo(QStringLiteral("cboDeliveryType"));
    if (mode() == charges::kPaid && mstrNoDailyService == u"YES") {
        if (delivery->currentIndex() < 0) {
            delivery->setCurrentIndex(0);
            focus(delivery);
            return;
        }
    } else {
        delivery->setCurrentIndex(-1);
    }
    cmdSave->setEnabled(true);
    focus(cmdSave);
}

}  // namespace booking
