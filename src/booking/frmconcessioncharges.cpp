#include "booking/frmconcessionbooking.h"

#include "booking/automanifest.h"
#include "booking/manifestblock.h"
#include "booking/pickers.h"
#include "booking/upislip.h"
#include "booking/volumetricblock.h"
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

// The amount rule of the mode and type for a weight (typed or of the box sizes).
void ConcessionBookingWindow::priceWeight(double weight)
{
    // The sender kept for cash bulk with the lines the weight's Enter remembers (the box
    // sizes price again for the same sender).
    m_lastMobileNo = e("txtMobileNo")->text();
    m_lastGstId = e("txtCustGSTId")->text();
    charges::TariffInputs in{mode(), combo(QStringLiteral("cboBookingType"))->currentText(), combo(QStringLiteral("cboType"))->currentText(),
                             e("txtPartyCode")->text(), combo(QStringLiteral("cboRegion"))->currentText(),
                             e("txtPostalCode")->text(), QString(), charges::fieldValue(txtContainValue->text()),
                             QDateTime(QDate::currentDate(), QTime(0, 0)), session().gstrWorkBranchCode};
    try {
        in.rateType = charges::rateTypeFor(gcnMain(), in.mode, in.documentType, in.containValue);
        in.bookingDate = db::serverNow(gcnMain());
        const charges::EntryAmount a = charges::entryAmountRule(gcnMain(), in, weight);
        mdblAmount = a.bookingAmount;  // every mode: no amount of an earlier entry stays
        if (a.tariffMinimum) mdblMinimumRate = *a.tariffMinimum;
        if (!a.setsAmount) return;
        e("txtAmount")->setText(QString::number(a.amount, 'f', 2));
        e("txtAmount")->setEnabled(a.amountEnabled);
        if (a.amountEnabled) e("txtAmount")->setReadOnly(false);  // typed by the operator
        if (a.showCost) label(QStringLiteral("lblCost"))->setText(QString::number(a.amount, 'f', 2));
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
    }
}

void ConcessionBookingWindow::volEnter()
{
    if (m_volumetric->on()) {
        if (combo(QStringLiteral("cboType"))->currentText() == u"Doc") {
            info(QStringLiteral("Select Correct Document Type"));
            focus(combo(QStringLiteral("cboType")));
            return;
        }
        focus(e("txtVolume"));
        return;
    }
    m_volumetric->apply(session().gstrVolumetricWeight, combo(QStringLiteral("cboType"))->currentText(), e("txtPieces")->text(),
                        charges::fieldValue(e("txtWeight")->text()));
    focus(combo(QStringLiteral("cboPacking")));
}

bool ConcessionBookingWindow::onHeight(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    const charges::VolumetricStep s = m_volumetric->apply(session().gstrVolumetricWeight, combo(QStringLiteral("cboType"))->currentText(),
                                                          e("txtPieces")->text(), charges::fieldValue(e("txtWeight")->text()));
    if (s.refusal) {
        info(*s.refusal);
        focus(findChild<QWidget *>(s.focus));
        return true;
    }
    priceWeight(s.weights.total);
    focus(combo(QStringLiteral("cboPacking")));
    return true;
}

void ConcessionBookingWindow::packingEnter()
{
    if (combo(QStringLiteral("cboPacking"))->currentText() == u"Yes") {
        focus(e("txtPackingAmount"));
        return;
    }
    e("txtPackingAmount")->setText(QStringLiteral("0"));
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

bool ConcessionBookingWindow::onPackingAmount(QKeyEvent *k)
{
    if (!isEnter(k)) return false;
    try {
        const charges::Packing p = charges::savePacking(QStringLiteral("Yes"), e("txtPackingAmount")->text(),
                                                        charges::minimumPackingCharge(gcnMain(), QDate::currentDate()));
        if (p.refusal) {
            info(p.refusal->text);
            return true;
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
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
        info(a.message, kCounterBooking);
        amount->clear();
        return true;
    case charges::AmountEnter::Verdict::BelowMinimum:
        mdblAmount = a.bookingAmount;
        info(a.message);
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
        printUpiSlip(a.total);
        QLineEdit *ref = e("txtPaymentRefNo");
        ref->clear();
        ref->setEnabled(true);
        focus(ref);
        return true;
    }
    amountAccepted(a.total);
    return true;
}

// The UPI slip of the entry: the branch's payment link filled for this number and total.
void ConcessionBookingWindow::printUpiSlip(double total)
{
    Session &s = session();
    if (s.gstrPaymentLink2.trimmed().isEmpty()) return;
    s.gstrPaymentLink = fillPaymentLink(s.gstrPaymentLink2, s.gstrRegionCode, e("txtConsignNo")->text(), total);
    UpiSlip slip;
    slip.payment = combo(QStringLiteral("cboPayment"))->currentText();
    slip.from1 = m_from->text(0);
    slip.from5 = m_from->text(4);
    slip.to1 = m_to->text(0);
    slip.consignNo = e("txtConsignNo")->text();
    slip.total = total;
    slip.link = s.gstrPaymentLink;
    try {
        slip.bookingDate = db::serverNow(gcnMain()).date();
        takeSlipSession(slip, gcnMain());
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return;
    }
    if (!printUpiQrSlip(slip, s.gstrCashPrinter)) cmdExit->setFocus();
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

// ---- Manifest close keys ------------------------------------------------------------------

void ConcessionBookingWindow::closePackets(bool all)
{
    const Session &s = session();
    const QString dest = e("txtDestinationCode")->text().trimmed();
    if (!all && dest.isEmpty()) {
        info(QStringLiteral("Destination (or) Destination Code Should not be Empty."), QStringLiteral("Booking - Auto Manifest"));
        focus(e("txtDestinationCode"));
        return;
    }
    try {
        const QList<OpenPacket> packets =
            OpenHotcPackets(gcnMain(), s.gstrHostName, all ? std::nullopt : std::optional<QString>(dest));
        if (packets.isEmpty()) {
            if (all) {
                info(QStringLiteral("There is No Manifest Detail to Close."), QStringLiteral("Booking - Auto Manifest"));
            } else {
                info(QStringLiteral("There is No Booking to take Manifest"), QStringLiteral("Auto Manifest"));
                focus(combo(QStringLiteral("cboChoice")));
            }
            return;
        }
        const QDate day = db::serverNow(gcnMain()).date();
        for (const OpenPacket &p : packets) {
            const qint64 no = CloseHotcPacket(gcnMain(), gcnConfig(), s.gstrBranchCode, day, p, all);
            info(all ? closeAllMessage(day, no, p) : closeDestinationMessage(day, no, p), QStringLiteral("Auto Manifest"));
        }
    } catch (const db::DbError &err) {
        showDbFailure(err.message());  // the packets closed before stay closed
        return;
    }
    if (!all) {
        e("txtDestinationCode")->clear();
        e("txtDestination")->clear();
        focus(e("txtDestinationCode"));
    }
}

}  // namespace booking
