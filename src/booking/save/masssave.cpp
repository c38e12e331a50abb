#include "booking/save/masssave.h"

#include "booking/save/charges.h"
#include "booking/save/numbersource.h"
#include "booking/save/scalesave.h"
#include "data/database.h"
#include "data/dberror.h"

#include <algorithm>
#include <cmath>

namespace booking {

namespace {

const QString kComputerMode = QStringLiteral("Computer");

// The values the mass save takes as they stand: the number, the server's clock, the
// region's text and the amount typed (or priced at the weight).
SaveCheck massValuesStep()
{
    SaveCheck c;
    c.name = QStringLiteral("massValues");
    c.prepare = [](SaveState &s) {
        s.serverNow = db::serverNow(s.ctx.main);
        s.number = static_cast<qint64>(charges::fieldValue(s.entry.consignNo));
        s.result.region = s.entry.region.trimmed();
        s.result.amount = charges::fieldValue(s.entry.amountText);
    };
    return c;
}

SaveChecks makeMassChecks()
{
    const SaveChecks &base = baseSaveChecks();
    const auto month = std::find_if(base.begin(), base.end(), [](const SaveCheck &c) { return c.name == u"month"; });
    return {*month, massValuesStep()};
}


}  // namespace

qint64 massProposedNumber(QSqlDatabase main, const QString &hostName, bool computerOnly)
{
    QVariant top;
    if (computerOnly) {
        top = db::scalar(main, QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice WHERE MachineID = ? AND BookingMode = ?"),
                         {hostName, kComputerMode});
    } else {
        // The machine's highest number of any mode, read from its numbers by mode
        // (ix_Invoice_MachineModeNo): its modes one after another (a seek each), then the top
        // number of each mode and of the rows without one. So the month needs no index of
        // the machine's numbers alone, which every booking's commit would write too.
        top = db::scalar(main,
                         QStringLiteral("WITH RECURSIVE modes(bm) AS ("
                                        "SELECT MIN(BookingMode) FROM Invoice WHERE MachineID = ?"
                                        " UNION ALL SELECT (SELECT MIN(i.BookingMode) FROM Invoice i"
                                        " WHERE i.MachineID = ? AND i.BookingMode > modes.bm) FROM modes WHERE modes.bm IS NOT NULL)"
                                        " SELECT MAX(n) FROM (SELECT (SELECT MAX(i.ConsignmentNo) FROM Invoice i"
                                        " WHERE i.MachineID = ? AND i.BookingMode = modes.bm) AS n FROM modes WHERE modes.bm IS NOT NULL"
                                        " UNION ALL SELECT MAX(ConsignmentNo) FROM Invoice WHERE MachineID = ? AND BookingMode IS NULL) tops"),
                         {hostName, hostName, hostName, hostName});
    }
    return top.isNull() ? 0 : top.toLongLong() + 1;
}

InvoiceColumns massColumns(const QString &centreCode)
{
    InvoiceColumns c;
    for (const InvoiceColumn &col : invoiceBaseColumnTable())
        if (col.name != u"Pincode" && col.name != u"Booked_By") c.push_back(col);
    c.push_back({QStringLiteral("PrintStatus"), [](const InvoiceRow &) { return QVariant(1); }});
    return withColumns(std::move(c), reportColumns(centreCode));
}

MassSaved saveMassBooking(const BookingEntry &entry, const SaveContext &ctx, const QString &regionCode,
                          const QString &manifestType, const QString &centreCode)
{
    static const SaveChecks checks = makeMassChecks();
    MassSaved out;
    const QString destination = entry.cityCode.trimmed();
    SaveContext inTx = ctx;
    inTx.afterInsert = [&](const InvoiceRow &row) {
        if (destination.isEmpty()) return;
        AutoManifestInput in;
        in.bookingDate = ctx.pcNow.date();
        in.destination = destination;
        in.consignNo = row.ConsignmentNo;
        in.weight = row.Weight;
        in.loginUser = ctx.loginUser;
        in.regionCode = regionCode;
        in.branchCode = ctx.branch;
        in.hostName = ctx.hostName;
        in.clock = entry.clock;
        in.createDate = row.CreateDate.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        out.packet = AutoManifest(ctx.main, ctx.config, in, AutoManifestPlan::mass(manifestType));
    };
    NumberSource typed;  // the number as typed: the database refuses a duplicate
    typed.keepsSeries = false;  // the row and its packet row alone: a typed number moves no series
    try {  // a full packet's numbering reads the range through the month: reachable before the transaction
        if (!destination.isEmpty()) db::qualified(ctx.main, db::kConfigDb, QStringLiteral("TBL_MANIFEST_NO_RANGE"));
    } catch (const db::DbError &err) {
        out.save = saveFailure(err, entry.region.trimmed());
        return out;
    }
    out.save = saveBooking(entry, inTx, checks, massColumns(centreCode), typed);
    if (out.save.kind != SaveResult::Kind::Stored) {
        out.packet = {};
        return out;
    }
    out.save.row.PrintStatus = 1;
    if (destination.isEmpty())
        out.manifestError =
            QStringLiteral("Consign No : %1 not Manifested. Please Remove from Bulk.").arg(out.save.row.ConsignmentNo);
    return out;
}

double regionalAccountAmount(double base, double additional, double weight)
{
    if (weight <= 0.5) return base;
    const qint64 grams = std::llrint(std::nearbyint(weight * 1000 - 500));  // halves to the even neighbour
    qint64 steps = grams / 500;
    if (grams % 500 > 0) ++steps;
    return base + additional * static_cast<double>(steps);
}

std::optional<RegionalRates> partyRegionalRates(QSqlDatabase main, const QString &partyCode, int regionPosition)
{
    static const char *const kColumns[] = {"TN", "Kar_Ker", "AP", "North", "Local"};
    if (regionPosition < 0 || regionPosition >= int(std::size(kColumns))) return std::nullopt;
    const QString column = QLatin1String(kColumns[regionPosition]);  // a fixed name, never typed
    const auto row = db::firstRow(main,
                                  QStringLiteral("SELECT COALESCE(%1, 0), COALESCE(%1_Additional, 0) FROM PartyMaster"
                                                 " WHERE PartyCode = ? AND ActiveStatus = 1")
                                      .arg(column),
                                  {partyCode.trimmed()});
    if (!row) return std::nullopt;
    return RegionalRates{row->value(0).toDouble(), row->value(1).toDouble()};
}

QStringList massRegionList(const QStringList &rateRegions, const QStringList &regionNames)
{
    QStringList out;
    for (int i = 0; i < 5; ++i) out << rateRegions.value(i).trimmed();
    for (const QString &name : regionNames)
        if (!out.contains(name.trimmed(), Qt::CaseInsensitive)) out << name.trimmed();
    return out;
}

}  // namespace booking
