#include "booking/form/bookingform.h"

#include "booking/save/automanifest.h"
#include "booking/save/chargeentry.h"
#include "booking/save/charges.h"
#include "booking/save/destinations.h"
#include "booking/save/lookups.h"
#include "booking/form/pickers.h"
#include "booking/form/cashbulkblock.h"
#include "booking/form/pincodeblock.h"
#include "booking/form/typedsenderblock.h"
#include "booking/form/volumetricblock.h"
#include "booking/save/weightrules.h"
#include "common/fields.h"
#include "devices/scaleweight.h"
#include "booking/save/series.h"
#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

// The counter road's charge steps: weight (typed or from the scale), type, contents and
// their value, pieces and amount, shared by the booking screens as the rest of the road.
namespace booking {

void BookingForm::weightSettled(double weight, bool)
{
    showPrice(weight);
}

bool BookingForm::showPrice(double weight)
{
    if (m_cashBulk) m_cashBulk->keepSender(e("txtMobileNo")->text(), e("txtCustGSTId")->text());
    charges::EntryAmount a;
    try {
        SaveContext ctx = SaveContext::ofSession();
        ctx.workBranch = m_workBranch;
        if (m_pricingDay) ctx.pcNow = QDateTime(m_pricingDay->isValid() ? *m_pricingDay : appclock::today(), QTime(0, 0));
        else if (m_traits.pricingClock == BookingTraits::PricingClock::Server) ctx.pcNow = db::serverNow(ctx.main);
        a = m_traits.pricing(entry(), ctx, weight);
    } catch (const db::DbError &err) {
        showDbFailure(err.message());
        return false;
    }
    mdblAmount = a.bookingAmount;
    if (a.tariffMinimum) mdblMinimumRate = *a.tariffMinimum;
    QLineEdit *amount = e("txtAmount");
    if (a.setsAmount) {
        amount->setText(QString::number(a.amount, 'f', 2));
        amount->setEnabled(a.amountEnabled);
        if (a.amountEnabled) amount->setReadOnly(false);  // typed by the operator
    }
    if (a.amountText) amount->setText(*a.amountText);
    if (a.amountOpen) amount->setEnabled(*a.amountOpen);
    if (a.showCost) label(QStringLiteral("lblCost"))->setText(QString::number(a.amount, 'f', 2));
    return true;
}

double BookingForm::documentLimitOf(const std::function<double(const QString &)> &limit) const
{
    return limit ? limit(combo(QStringLiteral("cboRegion"))->currentText().trimmed()) : 0.25;
}

void BookingForm::weightUp()
{
    e("txtAmount")->setEnabled(true);
    e("txtAmount")->setText(QStringLiteral("0.00"));
    focus(m_to->lastFilled());
}

bool BookingForm::onWeight(QKeyEvent *k)
{
    QLineEdit *weight = e("txtWeight");
    if (k->key() == Qt::Key_Up) return weightUp(), true;
    if (!isEnter(k)) return false;
    if (!filled(weight)) return true;
    if (weight->text().trimmed().toDouble() <= 0) {
        ui::showMessage(QStringLiteral("Weight Should be greater than Zero."), kCounterBooking);
        weight->clear();
        return true;
    }
    weight->setText(formatWeight(weight->text()));
    m_from->remember();
    m_to->remember();
    if (!showPrice(weight->text().toDouble())) return true;
    focus(nextOf(QStringLiteral("txtWeight"), combo(QStringLiteral("cboType"))));  // the type, unless the road says
    return true;
}

// With a scale the type comes before the weight: the addresses lead to the type, the
// contents go back to the weight.
QWidget *BookingForm::afterAddresses() const
{
    return m_scale ? static_cast<QWidget *>(combo(QStringLiteral("cboType"))) : e("txtWeight");
}

QWidget *BookingForm::beforeContents() const
{
    return backOf(QStringLiteral("txtContain1"), m_scale ? static_cast<QWidget *>(e("txtWeight")) : combo(QStringLiteral("cboType")));
}

void BookingForm::typeUp()
{
    if (!m_scale) {
        focus(e("txtWeight"));
        return;
    }
    e("txtAmount")->setEnabled(true);
    e("txtAmount")->setText(QStringLiteral("0.00"));
    focus(m_to->lastFilled());
}

bool BookingForm::typeChosen()
{
    const QString t = combo(QStringLiteral("cboType"))->currentText();
    if (t == QLatin1String("Non") || t == QLatin1String("Doc")) return true;
    ui::showMessage(QStringLiteral("Please Choose The Correct Type"), kCounterBooking);
    return false;
}

void BookingForm::closeContents()
{
    fraNonDocument->setEnabled(false);
    fraNonDocument->hide();
    for (QLineEdit *c : txtContain) c->clear();
    txtContainValue->clear();
}

void BookingForm::typeEnter()
{
    if (!typeChosen()) return;
    const QString t = combo(QStringLiteral("cboType"))->currentText();
    if (m_scale) m_scale->setTypedLimit(docWeightLimit(combo(QStringLiteral("cboRegion"))->currentText()));
    if (t == QLatin1String("Doc")) {
        closeContents();
        if (m_scale) {  // the weight is next; the pieces keep their text selected for later
            e("txtPieces")->setSelection(0, static_cast<int>(e("txtPieces")->text().trimmed().size()));
        } else {
            focus(e("txtPieces"));
            e("txtPieces")->selectAll();
        }
    } else {
        fraNonDocument->show();
        fraNonDocument->setEnabled(true);
        txtContain[0]->setText(QStringLiteral("Parcel"));
        if (!m_scale) focus(txtContain[0]);
    }
    if (m_scale) focus(e("txtWeight"));
}

// With a scale, Enter takes the weight the box shows: typed for a document, the last
// reading for a parcel.
bool BookingForm::onScaleWeight(QKeyEvent *k)
{
    QLineEdit *weight = e("txtWeight");
    if (k->key() == Qt::Key_Up) {
        focus(combo(QStringLiteral("cboType")));
        return true;
    }
    if (!isEnter(k)) return false;
    const bool document = m_scale->typedNow();
    const WeightEntry w = checkWeightEntry(weight->text(), document, m_scale->gdblDocWeightLimit);
    switch (w.verdict) {
    case WeightEntry::Verdict::Empty:
        return true;
    case WeightEntry::Verdict::NotPositive:
        ui::showMessage(QStringLiteral("Weight Should be greater than Zero."), kCounterBooking);
        weight->clear();
        return true;
    case WeightEntry::Verdict::OverDocLimit:
        ui::showMessage(QStringLiteral("Select the correct Document Type"));
        weight->clear();
        focus(combo(QStringLiteral("cboType")));
        return true;
    case WeightEntry::Verdict::Accepted:
        break;
    }
    if (!document) focus(txtContain[0]);  // the scale stops before the weight is charged
    weight->setText(w.text);
    m_from->remember();
    m_to->remember();
    if (!showPrice(w.weight)) return true;
    focus(document ? static_cast<QWidget *>(e("txtPieces")) : txtContain[0]);
    return true;
}

bool BookingForm::onContain(int i, QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        if (i == 0) focus(beforeContents());
        else if (i == 1) focus(txtContain[0]);
        else focus(filled(txtContain[1]) ? txtContain[1] : txtContain[0]);
        return true;
    }
    if (!isEnter(k)) return false;
    if (i == 0) {
        if (!filled(txtContain[0])) {
            ui::showMessage(QStringLiteral("Invalid entry"), {}, ui::Icon::None);
            txtContain[0]->clear();
            return true;
        }
        focus(txtContain[1]);
    } else if (i == 1) {
        focus(filled(txtContain[1]) ? txtContain[2] : txtContainValue);
    } else {
        focus(txtContainValue);
    }
    return true;
}

QLineEdit *BookingForm::lastFilledContents() const
{
    return filled(txtContain[2]) ? txtContain[2] : filled(txtContain[1]) ? txtContain[1] : txtContain[0];
}

bool BookingForm::onContainValue(QKeyEvent *k)
{
    if (k->key() == Qt::Key_Up) {
        focus(lastFilledContents());
        return true;
    }
    if (!isEnter(k)) return false;
    bool ok = false;
    txtContainValue->text().trimmed().toDouble(&ok);
    if (!ok) {
        ui::showMessage(QStringLiteral("Value should be numeric"), {}, ui::Icon::None);
        txtContainValue->clear();
        return true;
    }
    txtContainValue->setText(formatAmount(txtContainValue->text()));
    focus(e("txtPieces"));
    return true;
}

bool BookingForm::onPieces(QKeyEvent *k)
{
    QLineEdit *pieces = e("txtPieces");
    if (k->key() == Qt::Key_Up) {
        focus(fraNonDocument->isEnabled() && fraNonDocument->isVisible() ? static_cast<QWidget *>(txtContainValue)
                                                                         : beforeContents());
        return true;
    }
    if (!isEnter(k)) return piecesKeyRefused(k);
    if (filled(pieces)) {
        common::setWholeText(pieces, formatPieces(pieces->text()));
        if (mode() == QLatin1String("I.O.C.") || mode() == QLatin1String("Acct. Party")) {
            e("txtAmount")->setEnabled(false);
            toDistrict();
        } else {
            focus(e("txtAmount"));
        }
    }
    if (mode() == QLatin1String("Acct. Party")) e("txtAmount")->setEnabled(false);
    return true;
}

bool BookingForm::piecesKeyRefused(QKeyEvent *k) const
{
    const QString t = k->text();  // digits, "+" and Backspace; no leading "0"
    if (t.size() != 1 || !t.at(0).isPrint()) return false;
    const QChar c = t.at(0);
    if (!(c.isDigit() || c == QLatin1Char('+'))) return true;
    const QLineEdit *pieces = e("txtPieces");
    return c == QLatin1Char('0') && (pieces->text().isEmpty() || pieces->hasSelectedText());
}

bool BookingForm::amountAccepted()
{
    QLineEdit *amount = e("txtAmount");
    bool ok = false;
    const double v = amount->text().trimmed().toDouble(&ok);
    if (!ok) return false;
    if (v == 0 && mode() != QLatin1String("I.O.C.")) {
        ui::showMessage(QStringLiteral("Amount Should be greator than Zero"), kCounterBooking);
        amount->clear();
        return false;
    }
    amount->setText(formatAmount(amount->text()));
    return true;
}

bool BookingForm::onAmount(QKeyEvent *k)
{
    QLineEdit *amount = e("txtAmount");
    if (k->key() == Qt::Key_Up) {
        focus(e("txtPieces"));
        e("txtPieces")->selectAll();
        return true;
    }
    if (!isEnter(k)) return false;
    if (!amountAccepted()) return true;
    mdblAmount = amount->text().toDouble();
    if (belowMinimum(amount)) return true;
    toDistrict();
    return true;
}

bool BookingForm::belowMinimum(QLineEdit *amount, const QString &title)
{
    if (!belowMinimumRate(mode(), session().gblnCashMinRateCheck, mdblAmount, mdblMinimumRate)) return false;
    ui::showMessage(minimumRateMessage(mdblMinimumRate), title);
    amount->setText(shortNumber(mdblMinimumRate));
    return true;
}

}  // namespace booking
