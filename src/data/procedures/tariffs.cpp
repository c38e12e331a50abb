#include "data/procedures/tariffs.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/procedures/statementcache.h"
#include "data/procedures/tariffrules.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace db::proc {

namespace {

const QString kSlabColumns = QStringLiteral(
    "RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, "
    "DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound");

// The TBL_PAID_TARIFF row in force: the rate type asked for before NORMAL, the branch's
// own row before 'ALL', the document type's own row before 'ALL', the latest EffectDate.
// `when` is an SQL expression or "?" (bound first).
std::optional<QSqlRecord> paidTariffRow(QSqlDatabase cn, const QString &when, const QVariantList &whenValue,
                                        const QString &branch, const QString &region, const QString &docType,
                                        const QString &rateType, bool normalFallback = true)
{
    QVariantList values = whenValue;
    values << region.trimmed() << rateType << branch.trimmed() << docType.trimmed() << rateType;
    return cachedFirstRow(cn,
                    QStringLiteral("SELECT ") + kSlabColumns + QStringLiteral(", FOV_LIMIT, FOV_PERCENT FROM TBL_PAID_TARIFF"
                    " WHERE EffectDate <= ") + when + QStringLiteral(
                    " AND Region = ? AND (RATE_TYPE = ?")
                    + (normalFallback ? QStringLiteral(" OR RATE_TYPE = 'NORMAL')") : QStringLiteral(")")) + QStringLiteral(
                    " AND (BranchCode = ? OR BranchCode = 'ALL') AND (DocumentType = ? OR DocumentType = 'ALL')"
                    " ORDER BY CASE WHEN RATE_TYPE = ? THEN 0 ELSE 1 END,"
                    " CASE WHEN BranchCode = 'ALL' THEN 1 ELSE 0 END,"
                    " CASE WHEN DocumentType = 'ALL' THEN 1 ELSE 0 END, EffectDate DESC LIMIT 1"),
                    values);
}

double slabOf(const QSqlRecord &r, double weight)
{
    return tariff::slabAmount(tariff::SlabRate::fromRecord(r), r.value(QStringLiteral("RateCalcMethod")).toInt(),
                              weight);
}

// Declared-value charge of a tariff row.
double fovOf(const QSqlRecord &r, double declaredValue)
{
    const double limit = r.value(QStringLiteral("FOV_LIMIT")).toDouble();
    const double pct = r.value(QStringLiteral("FOV_PERCENT")).toDouble();
    return declaredValue > limit ? (declaredValue - limit) * pct / 100.0 : 0.0;
}

}  // namespace

QVariant UDF_Get_Paid_Party_Amount(QSqlDatabase cn, const QDateTime &bookingDate, const QString &branchCode,
                                   const QString &region, double weight, const QString &,
                                   const QString &documentType)
{
    const auto r = paidTariffRow(cn, QStringLiteral("?"), {bookingDate}, branchCode, region, documentType,
                                 QStringLiteral("NORMAL"));
    if (!r) return QVariant(QMetaType(QMetaType::Double));
    return tariff::roundMoney(slabOf(*r, weight));
}

QVariant UDF_Get_Paid_Party_Amount_Manual(QSqlDatabase cn, const QDateTime &bookingDate, const QString &branchCode,
                                          const QString &region, double weight, const QString &,
                                          const QString &documentType, const QString &rateType,
                                          double declaredValue)
{
    const QString type = rateType.trimmed().isEmpty() ? QStringLiteral("NORMAL") : rateType.trimmed();
    const auto r = paidTariffRow(cn, QStringLiteral("?"), {bookingDate}, branchCode, region, documentType, type);
    if (!r) return QVariant(QMetaType(QMetaType::Double));
    return tariff::roundMoney(slabOf(*r, weight) + fovOf(*r, declaredValue));
}

const QString kPartyRateSql = QStringLiteral(
    "SELECT r.RateCalcMethod, r.DocWeight, r.DocAmount, r.DocAddlWeight,"
    " r.DocAddlAmount, r.DocAboveWeight, r.DocAboveAmount, r.DocAboveWeight1,"
    " r.DocAboveAmount1, r.DocAboveWeight2, r.DocAboveAmount2, r.WeightRound"
    " FROM PartyRateMaster r JOIN PartyMaster p ON p.PartyCode = r.PartyCode"
    " WHERE r.PartyCode = ? AND r.Region = ? AND p.ActiveStatus = 1");

QVariant UDF_Get_Party_Amount(QSqlDatabase cn, const QString &partyCode, const QString &region, double weight,
                              const QDateTime &, const QString &, const QString &)
{
    const auto r = cachedFirstRow(cn, kPartyRateSql, {partyCode.trimmed(), region.trimmed()});
    if (!r) return QVariant(QMetaType(QMetaType::Double));
    return tariff::roundMoney(slabOf(*r, weight));
}

db::Statement partyAmountRead(const QString &partyCode, const QString &region)
{
    return {kPartyRateSql, {partyCode.trimmed(), region.trimmed()}, true};
}

QVariant partyAmountFrom(const db::StatementRows &rateRows, double weight)
{
    if (rateRows.isEmpty()) return QVariant(QMetaType(QMetaType::Double));
    return tariff::roundMoney(slabOf(db::recordOf(rateRows), weight));
}

QVariant UDF_Get_Orv_Amount_Booking(QSqlDatabase cn, const QString &region, double weight, double declaredValue)
{
    const auto r = paidTariffRow(cn, dialect(cn).now(), {}, QStringLiteral("ALL"), region, QStringLiteral("ALL"),
                                 QStringLiteral("ORVANE"), false);
    if (!r) return QVariant(QMetaType(QMetaType::Double));
    return tariff::roundMoney(slabOf(*r, weight) + fovOf(*r, declaredValue));
}

QVariant UDF_GET_ODA_CHARGE(QSqlDatabase cn, const QDateTime &bookingDate, const QString &pincode,
                            const QString &, const QString &, const QString &, const QString &, double weight)
{
    const QString pin = pincode.trimmed();
    static const QRegularExpression sixDigits(QStringLiteral("^[1-9][0-9]{5}$"));
    if (!sixDigits.match(pin).hasMatch()) return 0.0;
    const auto r = cachedFirstRow(cn,
                            QStringLiteral("SELECT MIN_CHARGE, PER_KG, ACTIVE_STATUS FROM TBL_ODA_MASTER"
                                           " WHERE PINCODE = ? AND EffectDate <= ? ORDER BY EffectDate DESC LIMIT 1"),
                            {pin, bookingDate});
    if (!r || r->value(2).toInt() != 1) return 0.0;
    const qint64 wt = tariff::thousandths(weight);
    const double kg = wt <= 0 ? 0.0 : static_cast<double>((wt + 999) / 1000);
    return tariff::roundMoney(std::max(r->value(0).toDouble(), kg * r->value(1).toDouble()));
}

QString UDF_GET_RATE_TYPE(QSqlDatabase cn, const QString &documentType, double declaredValue)
{
    const QVariant v = scalar(cn,
                              QStringLiteral("SELECT RATE_TYPE FROM TBL_RATE_TYPE_RULE"
                                             " WHERE (DocumentType = ? OR DocumentType = 'ALL') AND MIN_VALUE <= ?"
                                             " ORDER BY MIN_VALUE DESC, CASE WHEN DocumentType = 'ALL' THEN 1 ELSE 0 END"
                                             " LIMIT 1"),
                              {documentType.trimmed(), declaredValue});
    return v.isValid() && !v.isNull() ? v.toString() : QStringLiteral("NORMAL");
}

QVariant UDF_GET_PACKING_RATE(QSqlDatabase cn, const QDate &date, const QString &packingType)
{
    const QVariant v = scalar(cn,
                              QStringLiteral("SELECT MIN_CHARGE FROM TBL_PACKING_RATE WHERE PACKING_TYPE = ?"
                                             " AND EffectDate <= ? ORDER BY EffectDate DESC LIMIT 1"),
                              {packingType.trimmed(), QDateTime(date, QTime(23, 59, 59, 999))});
    if (!v.isValid() || v.isNull()) return QVariant(QMetaType(QMetaType::Double));
    return v.toDouble();
}

}  // namespace db::proc
