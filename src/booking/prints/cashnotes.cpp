#include "booking/prints/cashnotes.h"
#include "booking/prints/noteprints.h"

#include "print/core/linefields.h"
#include "print/core/lines.h"

#include <QLocale>

#include <iterator>

namespace booking {

using print::composedField;
using print::leftField;
using print::leftNumber;
using print::sp;

namespace {

print::Lines lines(const NotePrintData &d, bool laserSize = true)
{
    return print::Lines({.fontName = d.fontNormal, .laser = laserSize && d.printerType == QLatin1String("LASER"),
                         .laserFontSize = d.laserFontSize, .leftMargin = d.leftMargin});
}

}  // namespace

const CashNoteForm &cashNoteForm(CashNoteVariant variant)
{
    static const CashNoteForm forms[] = {
        {CashNoteVariant::Counter, {.paidStars = false, .otherModesBlank = false}},
        {CashNoteVariant::Concession, {.paidStars = false, .otherModesBlank = true}},
        {CashNoteVariant::AutoNumber, {.paidStars = false, .otherModesBlank = true}, true,
         QStringLiteral("Customer Care(10 AM-6 PM)")},
        {CashNoteVariant::Seasonal, {.paidStars = false, .otherModesBlank = true}, true, QString(), true, true},
        {CashNoteVariant::Premium, {.paidStars = false, .otherModesBlank = true}, false,
         QStringLiteral("Customer Care(10 AM-6 PM)"), false, false, false, QStringLiteral("Email: ")},
        {CashNoteVariant::OlderConcession, {.paidStars = false, .otherModesBlank = false}, false, QString(), false, false, false},
    };
    static_assert(std::size(forms) == static_cast<size_t>(CashNoteVariant::OlderConcession) + 1);
    return forms[static_cast<int>(variant)];
}

print::LineDocument cashReceiptLayout(const NotePrintData &d)
{
    return cashReceiptLayoutWith(d, ReceiptOptions{});
}

print::LineDocument cashReceiptLayoutWith(const NotePrintData &d, const ReceiptOptions &o)
{
    print::Lines p = lines(d, o.laserSize);
    const OfficeTexts office = officeTexts();
    const bool acct = isAcct(d);
    const QString weight = o.typedWeight ? print::rightNumber(d.weight.trimmed(), 7)
                                         : weightField(d, acct && d.weight.trimmed().toDouble() > d.docWeight);
    const QString date = o.weekdayDate ? leftField(shortDate(d.date) + QLatin1Char(' ')
                                                       + QLocale(QLocale::English).dayName(d.date.dayOfWeek(), QLocale::LongFormat),
                                                   18)
                                       : leftField(shortDate(d.date), 8);
    auto cnor = [&](int i) { return leftField(d.fromAddr[i].trimmed(), 30); };
    auto cnee = [&](int i) { return leftField(d.toAddr[i].trimmed(), 28); };

    p.put(QString());                                   // 1
    p.setFont(d.fontCondensed);
    p.bold(true);
    p.centred(d.companyName.toUpper(), d.lineWidth);    // 2
    p.bold(false);
    p.gap(40);
    p.centred(office.street, d.lineWidth);              // 3
    p.gap(40);
    p.centred(office.locality, d.lineWidth);            // 4
    p.gap(40);
    p.centred(QStringLiteral("GST No.: ") + d.companyGstId, d.lineWidth);  // 5
    p.put(QStringLiteral("Date:") + date + sp(1) + leftField(hhmm(d.bookingTime, true), 8));
    p.put(QStringLiteral("Destination :") + leftField(d.destination.trimmed(), 17));
    p.gap(40);
    p.bold(true);
    p.put(QStringLiteral("Shipper's"));
    p.bold(false);
    for (int i = 0; i < 5; ++i)
        if (i < 3 || o.everyAddressLine || !d.fromAddr[i].trimmed().isEmpty()) p.put(cnor(i));
    p.bold(true);
    p.put(QStringLiteral("Consignee's"));
    p.bold(false);
    for (int i = 0; i < 5; ++i)
        if (i < 3 || o.everyAddressLine || !d.toAddr[i].trimmed().isEmpty()) p.put(cnee(i));
    if (o.gapAfterEmptyConsignee5 || !d.toAddr[4].trimmed().isEmpty()) p.gap(40);
    if (o.pincodeLines && !d.pinCode.trimmed().isEmpty()) {
        p.put(QStringLiteral("Pincode:") + d.pinCode.trimmed());
    }
    // The weight is in kilograms: " kg" (it once said " gms").
    p.put(QStringLiteral("No. Of Pcs.: ") + piecesField(d.pieces) + sp(1) + QStringLiteral("Wgt: ") + weight
          + QStringLiteral(" kg"));
    p.gap(40);
    if (o.amountOneLine) {
        p.put(QStringLiteral("Amount:") + amountField(d, o.modes) + QStringLiteral(" (Including GST)"));
        p.gap(40);
    } else {
        p.put(QStringLiteral("Amount : ") + amountField(d, o.modes));
        p.gap(40);
        p.put(sp(3) + QStringLiteral("(Including GST)"));
        p.gap(40);
    }
    p.put(QStringLiteral("Mode :") + modeField(d, o.modes) + sp(4), false);
    p.bold(true);
    p.put(QStringLiteral("Branch:") + leftField(d.workBranch, 4));
    p.bold(false);
    p.put(o.contentsCaption + documentField(d));
    if (o.gapAfterContents) p.gap(40);
    p.setFont(d.fontNormal);
    p.bold(true);
    p.put(QStringLiteral("Consign. No.: "), false);
    p.setFont(d.fontWide);
    p.put((o.trimRegionCode ? d.regionCode.trimmed() : d.regionCode) + leftNumber(d.consignNo.trimmed(), 12));
    p.bold(false);
    p.setFont(d.fontCondensed);
    if (o.gstPaidByLines) {
        p.put(QStringLiteral("GST Paid by "));
        p.put(QStringLiteral("Zavonex"));
    }
    p.put(QStringLiteral("Booked By: ") + d.operatorName.left(20));
    p.put(QString(40, QLatin1Char('-')));
    if (o.shortFooter) {
        p.put(QStringLiteral("DO NOT BOOK CASH,JEWELLERY,ORIGINAL "));
        p.put(QStringLiteral("DOCUMENTS,CREDIT / DEBIT / ATM CARDS,"));
        p.put(QStringLiteral("PASSPORTS,ELECTRONIC & VALUABLE ITEMS"));
        p.put(sp(4) + QStringLiteral("Customer Care(10 AM-6 PM)"));
        p.put(sp(2) + officeTexts().carePhone);
        putCashClose(p, d.cashConditionsPrint);
        return p.take();
    }
    if (o.pincodeAdvice) {
        p.put(QStringLiteral("Provide full and correct "), false);
        p.bold(true);
        p.put(QStringLiteral("pincode "), false);
        p.bold(false);
        p.put(QStringLiteral("for "));
        p.put(sp(4) + QStringLiteral("speedy delivery."));
    }
    putCashFooter(p, o.careCaption, d.cashConditionsPrint, o.phoneAtOnce);
    return p.take();
}

void putCashFooter(print::Lines &p, const QString &careCaption, bool cashConditions, bool phoneAtOnce)
{
    p.put(QStringLiteral("DO NOT BOOK CASH,JEWELLERY,ORIGINAL DOCs,"));
    p.put(QStringLiteral("CREDIT / DEBIT / ATM CARDS,PASSPORTS,"));
    p.put(QStringLiteral("ELECTRONIC,GLASS ITEMS & VALUABLE ITEMS"));
    p.put(sp(4) + careCaption);
    QString phone = officeTexts().carePhone;
    const QString ph = QStringLiteral("Ph:");
    if (phoneAtOnce) phone = ph + (phone.startsWith(ph) ? phone.mid(ph.size()) : phone).trimmed();
    p.put(sp(1) + phone);
    putCashClose(p, cashConditions);
}

void putCashClose(print::Lines &p, bool cashConditions)
{
    if (cashConditions) {
        p.put(QString());
        p.put(sp(2) + QStringLiteral("Courier's Liability limited to Rs.100"));
        p.put(sp(5) + QStringLiteral("(One Hundred only)"));
        p.put(QStringLiteral("Complaints must be lodged within 10 days"));
        p.put(sp(7) + QStringLiteral(" from the date of booking"));
    }
    p.put(QString());
    p.put(QString());
    p.put(sp(5) + QStringLiteral("--------------X---------------"));
}

print::LineDocument cashNoteLayout(const CashNoteForm &form, const NotePrintData &d)
{
    print::Lines p = lines(d, form.laserSize);
    const OfficeTexts office = officeTexts();
    // "Parcel" for every account booking, unless the form prints the weight as typed.
    const QString weight = form.typedWeight ? print::rightNumber(d.weight.trimmed(), 7) : weightField(d, isAcct(d));
    auto cnor = [&](int i) { return leftField(d.fromAddr[i].trimmed(), 30); };
    auto cnee = [&](int i) { return leftField(d.toAddr[i].trimmed(), 28); };
    const int w = 60;

    const auto centred = [&](const QString &text) {
        if (form.headingAtColumn) p.put(print::centredAtColumn(text, w));
        else p.centred(text, w);
    };

    p.gap(200);
    p.setFont(d.fontNormal);
    p.bold(true);
    centred(d.companyName.toUpper());
    p.bold(false);
    p.gap(40);
    centred(office.street);
    p.gap(40);
    centred(office.locality);
    p.gap(40);
    centred(form.mailCaption + office.mailWeb);
    p.gap(40);
    p.put(QStringLiteral("Consignment No.:"), false);
    p.setFont(d.fontWide);
    p.put(d.regionCode.trimmed() + leftNumber(d.consignNo.trimmed(), 12), false);
    p.setFont(d.fontNormal);
    p.put(sp(5) + QStringLiteral("Date:") + leftField(shortDate(d.date), 8) + sp(1) + leftField(hhmm(d.bookingTime, true), 8));
    p.put(QStringLiteral("Shipper's Details") + sp(15) + QStringLiteral("Destination"));
    p.gap(40);
    p.put(cnor(0) + sp(2) + leftField(d.destination.trimmed(), 17));
    p.gap(40);
    p.put(cnor(1) + sp(2) + QStringLiteral("No. Of Pieces:") + sp(1)
          + (form.plainPieces ? boxCountField(d.pieces) : piecesField(d.pieces)));
    p.gap(40);
    p.put(cnor(2) + sp(2) + QStringLiteral("Weight:") + sp(1) + weight);
    p.gap(40);
    p.put(cnor(3) + sp(2) + QStringLiteral("Amount:") + sp(1) + amountField(d, form.modes));
    p.gap(40);
    p.bold(true);
    p.put(composedField(d.regionCode + QLatin1Char(' '), d.consignNo.trimmed(), 30), false);
    p.bold(false);
    p.put(sp(2) + modeField(d, form.modes));
    p.gap(40);
    p.put(QStringLiteral("Consignee's Details") + sp(13) + QStringLiteral("(Including GST)"));
    p.gap(40);
    p.put(cnee(0) + sp(4) + QStringLiteral("Desc. Of Contents & Value"));
    p.gap(40);
    p.put(cnee(1) + sp(4) + documentField(d));
    p.gap(40);
    p.put(cnee(2) + sp(4), false);
    p.bold(true);
    p.put(QStringLiteral("Branch:") + leftField(d.workBranch, 4));
    p.bold(false);
    p.gap(40);
    p.put(cnee(3));
    p.gap(40);
    p.put(cnee(4));
    p.gap(40);
    p.put(QString(60, QLatin1Char('-')));
    p.put(sp(7) + QStringLiteral("DO NOT BOOK CASH, CREDIT / DEBIT / ATM CARDS,"));
    p.put(sp(7) + QStringLiteral("PASSPORTS, ELECTRONIC ITEMS & VALUABLE ITEMS."));
    p.put(form.careCaption.isEmpty() ? office.careLine : form.careCaption + sp(1) + office.carePhone);
    return p.take();
}

}  // namespace booking
