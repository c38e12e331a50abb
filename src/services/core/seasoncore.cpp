#include "services/core/seasoncore.h"

#include "data/database.h"
#include "print/core/linefields.h"
#include "print/core/lines.h"

#include <cmath>

namespace services {

using print::leftField;
using print::leftNumber;
using print::rightField;
using print::rightNumber;
using print::sp;

namespace {

const QString kLive = QStringLiteral(" WHERE ConsignmentNo = ? AND BookingMode = 'Computer' AND CancelStatus = 0");

bool paid(const SeasonBooking &b) { return b.mode == QLatin1String("Paid"); }
bool acct(const SeasonBooking &b) { return b.mode == QLatin1String("Acct. Party"); }

// A number as the numeric print form writes it: a sign blank, the digits, a blank.
QString printedNumber(qint64 n) { return QLatin1Char(' ') + QString::number(n) + QLatin1Char(' '); }

}  // namespace

std::optional<SeasonBooking> readSeasonBooking(QSqlDatabase cnMain, qint64 number)
{
    const auto r = db::firstRow(cnMain, QStringLiteral("SELECT * FROM tbl_MInvoice") + kLive, {number});
    if (!r) return std::nullopt;
    auto text = [&r](const QString &c) {
        const QVariant v = r->value(c);
        return v.isNull() ? QString() : v.toString();
    };
    SeasonBooking b;
    b.consignmentNo = r->value(QStringLiteral("ConsignmentNo")).toLongLong();
    b.bookingDate = db::toDate(r->value(QStringLiteral("BookingDate")));
    b.bookingTime = text(QStringLiteral("BookingTime"));
    b.destination = text(QStringLiteral("Destination"));
    b.mode = text(QStringLiteral("TransactionMode"));
    b.documentType = text(QStringLiteral("DocumentType"));
    b.branch = text(QStringLiteral("BranchCode"));
    b.pieces = text(QStringLiteral("Pieces"));
    b.cityCode = text(QStringLiteral("CityCode"));
    const QVariant contents = r->value(QStringLiteral("Contain1"));
    const QVariant value = r->value(QStringLiteral("ContainValue"));
    b.contents = contents.isNull() ? QStringLiteral("-") : contents.toString().trimmed();
    b.contentValue = value.isNull() ? QStringLiteral("-") : QString::number(value.toDouble());
    for (int i = 0; i < 5; ++i) {
        b.from[i] = text(QStringLiteral("FromAddress%1").arg(i + 1));
        b.to[i] = text(QStringLiteral("ToAddress%1").arg(i + 1));
    }
    b.weight = r->value(QStringLiteral("Weight")).toDouble();
    return b;
}

QString seasonBoxes(QSqlDatabase cnMain, qint64 number)
{
    return db::scalar(cnMain, QStringLiteral("SELECT Pieces FROM tbl_MInvoice") + kLive, {number}).toString().trimmed();
}

bool seasonNumberInUse(QSqlDatabase cnMain, qint64 seasonNo)
{
    return db::scalar(cnMain, QStringLiteral("SELECT 1 FROM tbl_MInvoice WHERE CancelStatus = 0 AND Orv_ConsignNo = ?"), {seasonNo})
        .isValid();
}

print::LineDocument seasonConsigneeLabel(const SeasonBooking &b, qint64 seasonNo, const SeasonPrintStyle &style)
{
    print::Lines p({.fontName = style.font, .laser = style.laser, .laserFontSize = 20, .leftMargin = style.margin});
    p.bold(true);
    p.put(QString());
    p.put(sp(10) + QStringLiteral("ZVN/") + style.regionCode + sp(4) + style.regionCode.trimmed() + printedNumber(seasonNo));
    p.put(QStringLiteral("To"));
    for (int i = 0; i < 5; ++i) {
        p.put(leftField(b.to[i], 30));
        p.gap(i < 4 ? 60 : 80);
    }
    p.put(style.regionCode + leftNumber(QString::number(b.consignmentNo), 12) + sp(1)
          + leftField(b.bookingDate.toString(QStringLiteral("dd-MM-yy")), 8) + sp(1) + leftField(b.bookingTime, 8));
    return p.take();
}

print::LineDocument seasonSenderLabel(const SeasonBooking &b, const SeasonPrintStyle &style)
{
    print::Lines p({.fontName = style.font, .laser = style.laser, .laserFontSize = 18, .leftMargin = style.margin});
    p.put(QString());
    p.put(QString());
    p.put(sp(3) + QStringLiteral("From"));
    for (int i = 0; i < 5; ++i) {
        p.put(sp(5) + leftField(b.from[i], 30));
        p.gap(i < 4 ? 40 : 80);
    }
    p.put(QString());
    return p.take();
}

print::LineDocument seasonCreditNote(const SeasonBooking &b, const SeasonPrintStyle &style)
{
    print::Lines p({.fontName = style.font, .laser = style.laser, .laserFontSize = style.laserFontSize, .leftMargin = style.margin});
    const bool party = acct(b);
    const QString date = leftField(b.bookingDate.toString(QStringLiteral("dd/MM/yy")), 8);
    const QString time = leftField(b.bookingTime, 6);
    auto from = [&b](int i) { return leftField(b.from[i], 30); };
    auto to = [&b](int i) { return leftField(b.to[i], 25); };
    const QString weight = rightNumber(party && b.weight > style.docWeight ? QStringLiteral("Parcel")
                                                                           : QString::number(b.weight, 'f', 3),
                                       7);
    const QString cash = leftField(paid(b) ? QStringLiteral("CASH") : QString(), 7);
    const bool doc = b.documentType == QLatin1String("Doc");
    const QString kind = leftField(doc ? QStringLiteral("Doc") : QStringLiteral("Non Doc"), 7);
    p.gap(600);
    p.put(sp(22) + date + sp(11) + leftField(b.destination, 17) + sp(4) + leftNumber(b.pieces, 3));
    p.gap(400);
    p.put(sp(1) + from(0) + sp(1) + to(0));
    p.gap(20);
    p.put((party ? sp(32) : sp(1) + from(1) + sp(1)) + to(1) + weight);
    p.gap(20);
    if (party) {
        p.setFont(style.wideFont);
        p.bold(true);
        p.put(sp(1) + leftField(QStringLiteral("-"), 6), false);
        p.setFont(style.font);
        p.bold(false);
        p.put(sp(25) + to(2));
    } else {
        p.put(sp(1) + from(2) + sp(1) + to(2));
    }
    p.gap(20);
    p.put((party ? sp(32) : sp(1) + from(3) + sp(1)) + to(3));
    p.gap(20);
    p.bold(true);
    p.put(sp(1) + print::composedField(style.regionCode + QLatin1Char(' '), QString::number(b.consignmentNo), 30), false);
    p.bold(false);
    p.put(sp(1) + to(4));
    p.gap(30);
    p.bold(true);
    p.put((party ? sp(57) : sp(58)) + cash);
    p.gap(party ? 140 : 120);
    p.put(sp(10) + leftField(b.branch, 4), false);
    p.bold(false);
    p.put(sp(3) + time + sp(2) + date);
    p.gap(300);
    p.put(sp(50) + (party ? sp(4) : sp(6)) + rightField(paid(b) ? QStringLiteral("****") : QString(), 8));
    p.gap(150);
    p.put(sp(50) + (doc ? sp(9) : sp(7)) + kind);
    return p.take();
}

print::LineDocument seasonNote(const SeasonBooking &b, const SeasonPrintStyle &style)
{
    print::Lines p({.fontName = style.font, .laser = style.laser, .laserFontSize = style.laserFontSize, .leftMargin = style.margin});
    const QString date = leftField(b.bookingDate.toString(QStringLiteral("dd-MM-yy")), 8);
    auto from = [&b](int i) { return sp(2) + leftField(b.from[i], 30); };
    auto to = [&b](int i) { return sp(3) + leftField(b.to[i], 30); };
    p.gap(1400);
    p.put(sp(4) + leftField(style.regionCode, 10) + sp(5) + leftField(b.cityCode, 20));
    p.gap(60);
    p.put(QString());
    p.put(sp(23) + date);
    p.put(QString());
    p.put(from(0) + sp(4) + leftField(b.contents, 20) + sp(2) + rightNumber(b.contentValue, 6));
    p.put(QString());
    p.put(from(1));
    p.gap(80);
    p.put(from(2));
    p.gap(80);
    p.put(from(3));
    p.gap(60);
    p.put(from(4));
    for (int i = 0; i < 3; ++i) p.put(QString());
    for (int i = 0; i < 5; ++i) {
        p.put(to(i));
        p.gap(i < 4 ? 80 : 500);
    }
    for (int i = 0; i < 3; ++i) p.put(QString());
    p.put(sp(3) + leftNumber(b.pieces, 4) + sp(5) + rightNumber(QString::number(b.weight, 'f', 3), 6));
    p.gap(250);
    p.put(sp(24) + rightField(QStringLiteral("##.##"), 7));  // the amount is never printed
    p.put(sp(24) + rightNumber(QString::number(b.consignmentNo), 12));
    p.gap(410);
    p.put(QString());
    p.put(QString());
    p.put(date + sp(2) + leftField(b.bookingTime, 8));
    return p.take();
}

int boxCount(const QString &typed)
{
    bool ok = false;
    const double v = typed.trimmed().toDouble(&ok);
    if (!ok || v < 0.5) return 0;
    return static_cast<int>(std::min(std::nearbyint(v), 32767.0));
}

SeasonOutcome finishSeason(qint64 consignmentNo, qint64 seasonNo, int boxes, const SeasonContext &context)
{
    SeasonOutcome out;
    out.podPrinted = context.pod(consignmentNo, seasonNo);
    if (!out.podPrinted) return out;  // labels only after this booking's POD printed
    for (int i = 0; i < boxes; ++i) {
        if (!context.boxLabels(consignmentNo, seasonNo)) break;  // the printer failed: told once
        ++out.boxesPrinted;
    }
    return out;
}

void storeSeasonNumber(QSqlDatabase cnMain, qint64 consignmentNo, qint64 seasonNo, const QString &regionCode)
{
    db::execCount(cnMain, QStringLiteral("UPDATE tbl_MInvoice SET Orv_ConsignNo = ?, Orv_Origin = ? WHERE ConsignmentNo = ?"),
                  {seasonNo, regionCode.trimmed(), consignmentNo});
}

void storeSeasonNoteNumber(QSqlDatabase cnMain, qint64 consignmentNo, qint64 seasonNo)
{
    db::execCount(cnMain, QStringLiteral("UPDATE tbl_MInvoice SET ORV_CONSIGNNO = ?, ORV_ORIGIN = 'ORV' WHERE ConsignmentNo = ?"),
                  {seasonNo, consignmentNo});
}

}  // namespace services
