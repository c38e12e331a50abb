#include "booking/prints/mangoslip.h"

#include "print/core/linefields.h"
#include "print/core/lines.h"

namespace booking {

using print::centredAtColumn;
using print::leftField;
using print::rightField;
using print::sp;

print::LineDocument mangoOrderSlipLayout(const NotePrintData &d)
{
    const int kGap = 40;
    const int kWidth = 40;
    const bool paid = d.mode.trimmed() == QLatin1String("Paid");
    const OfficeTexts office = officeTexts();
    print::Lines p({.fontName = d.fontNormal, .laser = d.isLaser(), .laserFontSize = d.laserFontSize, .leftMargin = d.leftMargin});
    p.put(QString());
    p.setFont(d.fontCondensed);
    p.bold(true);
    p.put(centredAtColumn(d.companyName.toUpper(), kWidth));
    p.bold(false);
    p.gap(kGap);
    p.put(centredAtColumn(office.street, kWidth));
    p.gap(kGap);
    p.put(centredAtColumn(office.locality, kWidth));
    p.gap(kGap);
    p.put(QString());
    p.put(QStringLiteral("Date of Order:") + leftField(d.date.toString(QStringLiteral("dd/MM/yy")), 8) + sp(1)
          + leftField(d.bookingTime, 8));
    p.put(QStringLiteral("Destination :") + leftField(d.destination.trimmed(), 17));
    p.gap(kGap);
    p.bold(true);
    p.put(QStringLiteral("Shipper's"));
    p.bold(false);
    for (const QString &line : d.fromAddr) p.put(leftField(line.trimmed(), 30));
    p.bold(true);
    p.put(QStringLiteral("Consignee's"));
    p.bold(false);
    for (const QString &line : d.toAddr) p.put(leftField(line.trimmed(), 28));
    p.gap(kGap);
    p.put(QStringLiteral("Type: ") + d.bookingType.trimmed());
    p.gap(kGap);
    p.put(QStringLiteral("Weight: ") + rightField(d.weight.trimmed(), 7) + QStringLiteral(" Kgs."));
    p.gap(kGap);
    p.put(QStringLiteral("Amount : ") + rightField(paid ? d.amountText.trimmed() : QString(), 8));
    p.gap(kGap);
    p.put(QStringLiteral("Contains: Mangos"));
    p.gap(kGap);
    p.put(QStringLiteral("Mode :") + leftField(paid ? QStringLiteral("CASH") : QString(), 7) + sp(4), false);
    p.bold(true);
    p.put(QStringLiteral("Branch:") + leftField(d.workBranch, 4));
    p.bold(false);
    p.setFont(d.fontNormal);
    p.bold(true);
    p.put(QStringLiteral("Order No.: "), false);
    p.setFont(d.fontWide);
    p.put(d.regionCode + leftField(d.consignNo.trimmed(), 12));
    p.bold(false);
    p.setFont(d.fontCondensed);
    p.put(QStringLiteral("Booked By: ") + d.operatorName.left(20));
    p.put(QString(kWidth, QLatin1Char('-')));
    p.put(QStringLiteral("Despatch will be done within 2 to 3"));
    p.put(QStringLiteral(" days from the date of order."));
    p.put(QString());
    p.put(QString());
    p.put(sp(5) + QStringLiteral("--------------X---------------"));
    return p.take();
}

}  // namespace booking
