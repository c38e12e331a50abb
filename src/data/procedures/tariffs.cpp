#include "data/procedures/tariffs.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/statementcache.h"
#include "data/procedures/tariffrules.h"

#include <QRegularExpression>
#include <QPointer>
#include <QSqlDriver>
#include <sqlite3.h>
#include <unordered_map>
#include <cmath>
#include <optional>

namespace db::proc {

namespace {

const QString kSlabColumns = QStringLiteral(
    "RateCalcMethod, DocWeight, DocAmount, DocAddlWeight, DocAddlAmount, DocAboveWeight, DocAboveAmount, "
    "DocAboveWeight1, DocAboveAmount1, DocAboveWeight2, DocAboveAmount2, WeightRound");

// The conditions of the TBL_PAID_TARIFF row in force after "EffectDate <= <when>": the
// rate type asked for before NORMAL, the branch's own row before 'ALL', the document
// type's own row before 'ALL', the latest EffectDate.
QString paidTariffFilter(bool normalFallback)
{
    return QStringLiteral(" AND Region = ? AND (RATE_TYPE = ?")
        + (normalFallback ? QStringLiteral(" OR RATE_TYPE = 'NORMAL')") : QStringLiteral(")"))
        + QStringLiteral(" AND (BranchCode = ? OR BranchCode = 'ALL') AND (DocumentType = ? OR DocumentType = 'ALL')");
}

// The TBL_PAID_TARIFF row in force (paidTariffFilter). `when` is an SQL expression or "?"
// (bound first).
std::optional<QSqlRecord> paidTariffRow(QSqlDatabase cn, const QString &when, const QVariantList &whenValue,
                                        const QString &branch, const QString &region, const QString &docType,
                                        const QString &rateType, bool normalFallback = true)
{
    QVariantList values = whenValue;
    values << region.trimmed() << rateType << branch.trimmed() << docType.trimmed() << rateType;
    return cachedFirstRow(cn,
                    QStringLiteral("SELECT ") + kSlabColumns + QStringLiteral(", FOV_LIMIT, FOV_PERCENT FROM TBL_PAID_TARIFF"
                    " WHERE EffectDate <= ") + when + paidTariffFilter(normalFallback) + QStringLiteral(
                    " ORDER BY CASE WHEN RATE_TYPE = ? THEN 0 ELSE 1 END,"
                    " CASE WHEN BranchCode = 'ALL' THEN 1 ELSE 0 END,"
                    " CASE WHEN DocumentType = 'ALL' THEN 1 ELSE 0 END, EffectDate DESC LIMIT 1"),
                    values);
}

// What the paid tariffs take from their row.
struct PaidTariff {
    tariff::SlabRate slab;
    int method = 0;
    double fovLimit = 0, fovPercent = 0;
};

PaidTariff paidTariffOf(const QSqlRecord &r)
{
    return {tariff::SlabRate::fromRecord(r), r.value(QStringLiteral("RateCalcMethod")).toInt(),
            r.value(QStringLiteral("FOV_LIMIT")).toDouble(), r.value(QStringLiteral("FOV_PERCENT")).toDouble()};
}

// The paid tariffs looked up on a SQLite month, kept for the next booking (each counter
// prices every booking from the same few rows). A kept answer is used while the month's
// tariff rows are unchanged and the booking date lies before the next row's EffectDate:
// every insert, update or delete of TBL_PAID_TARIFF, by any connection, counts one up in
// paid_tariff_changes (the month's triggers), which each look-up reads first, so a tariff
// loaded by another PC or tool reaches a running counter at its next booking. Kept per
// thread and connection (opened again: looked up anew); stored only outside a write
// transaction (a rolled-back change must not leave its row kept); none on PostgreSQL,
// nor on a month without the count (its rows are read each time).
// The connection a kept answer was read on: its driver (null once gone: a connection of
// the same name opened since is another) and how often it was opened again.
struct TariffConnection {
    QPointer<QSqlDriver> driver;
    int generation = -1;
    bool is(const QSqlDatabase &cn, int gen) const { return !driver.isNull() && driver == cn.driver() && generation == gen; }
};

struct KeptTariff {
    TariffConnection connection;
    qint64 changes = -1;
    QString from;         // the booking date's bound text it was read for
    QString until;        // the next row's EffectDate after it (bound text form), empty: none
    std::optional<PaidTariff> row;
};

struct TariffMonth {
    TariffConnection connection;
    bool counted = true;  // the month has paid_tariff_changes
};

std::unordered_map<QString, KeptTariff> &keptTariffs()
{
    thread_local std::unordered_map<QString, KeptTariff> kept;
    return kept;
}

std::unordered_map<QString, TariffMonth> &tariffMonths()
{
    thread_local std::unordered_map<QString, TariffMonth> months;
    return months;
}


// The month's count of tariff changes, or -1 when it keeps none.
qint64 tariffChanges(QSqlDatabase cn, int generation)
{
    TariffMonth &m = tariffMonths()[cn.connectionName()];
    if (!m.connection.is(cn, generation)) m = {{cn.driver(), generation}, true};
    if (!m.counted) return -1;
    try {
        const QVariant v = cachedScalar(cn, QStringLiteral("SELECT changes FROM paid_tariff_changes WHERE id = 1"));
        if (v.isValid() && !v.isNull()) return v.toLongLong();
    } catch (const DbError &) {  // a month without the count
    }
    m.counted = false;
    return -1;
}

// The paid tariff row in force on the booking date (paidTariffRow with the date bound).
std::optional<PaidTariff> paidTariffOn(QSqlDatabase cn, const QDateTime &bookingDate, const QString &branch,
                                       const QString &region, const QString &docType, const QString &rateType)
{
    const auto read = [&] {
        const auto r = paidTariffRow(cn, QStringLiteral("?"), {bookingDate}, branch, region, docType, rateType);
        return r ? std::optional<PaidTariff>(paidTariffOf(*r)) : std::nullopt;
    };
    if (!isSqlite(cn)) return read();
    const int generation = connectionGeneration(cn);
    const qint64 changes = tariffChanges(cn, generation);
    if (changes < 0) return read();
    const QString when = toSqlValue(cn, bookingDate).toString();
    const QString key = cn.connectionName() + QLatin1Char('\x1f') + branch.trimmed() + QLatin1Char('\x1f') + region.trimmed()
        + QLatin1Char('\x1f') + docType.trimmed() + QLatin1Char('\x1f') + rateType;
    auto found = keptTariffs().find(key);
    if (found != keptTariffs().end()) {
        const KeptTariff &k = found->second;
        // The rows' dates are compared as the statement compares them: as texts.
        if (k.connection.is(cn, generation) && k.changes == changes && when >= k.from && (k.until.isEmpty() || when < k.until))
            return k.row;
    }
    const std::optional<PaidTariff> row = read();
    sqlite3 *handle = sqliteHandle(cn);
    // Kept when read outside a transaction or in one that has written nothing yet (a save's
    // checks read in one): what it read is then committed.
    if (!handle || sqlite3_txn_state(handle, nullptr) == SQLITE_TXN_WRITE) return row;
    // The next row of the same kind to come into force after the date: until then the
    // same row is in force.
    QVariantList values{bookingDate};
    values << region.trimmed() << rateType << branch.trimmed() << docType.trimmed();
    const QVariant next = cachedScalar(cn, QStringLiteral("SELECT MIN(EffectDate) FROM TBL_PAID_TARIFF WHERE EffectDate > ?")
                                               + paidTariffFilter(true),
                                       values);
    if (next.isValid() && !next.isNull() && next.typeId() != QMetaType::QString) return row;  // not a text: read each time
    const QString until = next.isNull() ? QString() : next.toString();
    if (!next.isNull() && until.isEmpty()) return row;
    keptTariffs()[key] = {{cn.driver(), generation}, changes, when, until, row};
    return row;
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
    const auto r = paidTariffOn(cn, bookingDate, branchCode, region, documentType, QStringLiteral("NORMAL"));
    if (!r) return QVariant(QMetaType(QMetaType::Double));
    return tariff::roundMoney(tariff::slabAmount(r->slab, r->method, weight));
}

QVariant UDF_Get_Paid_Party_Amount_Manual(QSqlDatabase cn, const QDateTime &bookingDate, const QString &branchCode,
                                          const QString &region, double weight, const QString &,
                                          const QString &documentType, const QString &rateType,
                                          double declaredValue)
{
    const QString type = rateType.trimmed().isEmpty() ? QStringLiteral("NORMAL") : rateType.trimmed();
    const auto r = paidTariffOn(cn, bookingDate, branchCode, region, documentType, type);
    if (!r) return QVariant(QMetaType(QMetaType::Double));
    const double fov = declaredValue > r->fovLimit ? (declaredValue - r->fovLimit) * r->fovPercent / 100.0 : 0.0;
    return tariff::roundMoney(tariff::slabAmount(r->slab, r->method, weight) + fov);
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
    // The row of the highest MIN_VALUE not above the value, the document type's before
    // 'ALL''s at the same MIN_VALUE: the document type's best row when it stands at or above
    // 'ALL''s best, else 'ALL''s. Each part one seek of the key (DocumentType, MIN_VALUE), so
    // no rows are gathered and sorted.
    const QString doc = documentType.trimmed();
    const QVariant v = cachedScalar(cn,
                              QStringLiteral("SELECT COALESCE("
                                             "(SELECT d.RATE_TYPE FROM TBL_RATE_TYPE_RULE d WHERE d.DocumentType = ? AND d.MIN_VALUE <= ?"
                                             " AND d.MIN_VALUE >= COALESCE("
                                             "(SELECT MAX(a.MIN_VALUE) FROM TBL_RATE_TYPE_RULE a WHERE a.DocumentType = 'ALL' AND a.MIN_VALUE <= ?),"
                                             " (SELECT MIN(b.MIN_VALUE) FROM TBL_RATE_TYPE_RULE b WHERE b.DocumentType = ?))"
                                             " ORDER BY d.MIN_VALUE DESC LIMIT 1),"
                                             " (SELECT a.RATE_TYPE FROM TBL_RATE_TYPE_RULE a WHERE a.DocumentType = 'ALL' AND a.MIN_VALUE <= ?"
                                             " ORDER BY a.MIN_VALUE DESC LIMIT 1))"),
                              {doc, declaredValue, declaredValue, doc, declaredValue});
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
