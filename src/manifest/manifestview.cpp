#include "manifest/manifestview.h"

#include "data/database.h"

namespace manifest {

namespace {

// The fixed condition of a variant's packets on a date, and its values.
QString packetWhere(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v, QVariantList &values)
{
    QString where = QStringLiteral("ManifestDate = ? AND ManifestMode = ?");
    values = {date, ctx.manifestMode};
    if (v.thisMachine) {
        where += QStringLiteral(" AND MachineID = ?");
        values << ctx.hostName;
    }
    if (v.type != ViewType::Any) {
        where += QStringLiteral(" AND ManifestType = ?");
        values << (v.type == ViewType::Normal ? QStringLiteral("Normal") : ctx.manifestType);
    }
    switch (v.packets) {
    case ViewPackets::Unnumbered: where += QStringLiteral(" AND ManifestNo = 0 AND PrintStatus = 0"); break;
    case ViewPackets::NumberedUnprinted: where += QStringLiteral(" AND ManifestNo <> 0 AND PrintStatus = 0"); break;
    case ViewPackets::Unprinted: where += QStringLiteral(" AND PrintStatus = 0"); break;
    }
    return where;
}

QStringList column(QSqlDatabase cn, const QString &sql, const QVariantList &values)
{
    QStringList out;
    QSqlQuery q = db::exec(cn, sql, values);
    while (q.next()) out << q.value(0).toString().trimmed();
    return out;
}

// The type a packet is numbered with.
QString numberingType(const ScanContext &ctx, const PrintViewVariant &v)
{
    return v.type == ViewType::Normal ? QStringLiteral("Normal") : ctx.manifestType;
}

}  // namespace

QStringList viewDestinations(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v)
{
    QVariantList values;
    const QString where = packetWhere(ctx, date, v, values);
    return column(ctx.main, QStringLiteral("SELECT DISTINCT Destination FROM Manifest WHERE ") + where
                                + QStringLiteral(" ORDER BY Destination"),
                  values);
}

QStringList viewHubs(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v)
{
    QVariantList values;
    const QString where = packetWhere(ctx, date, v, values);
    return column(ctx.main,
                  QStringLiteral("SELECT DISTINCT HubCode FROM CityMaster WHERE HubCode IS NOT NULL AND CityCode IN"
                                 " (SELECT Destination FROM Manifest WHERE ")
                      + where + QStringLiteral(") ORDER BY HubCode"),
                  values);
}

QStringList viewHubDestinations(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v, const QString &hub)
{
    QVariantList values;
    const QString where = packetWhere(ctx, date, v, values);
    return column(ctx.main,
                  QStringLiteral("SELECT DISTINCT Destination FROM Manifest WHERE ") + where
                      + QStringLiteral(" AND Destination IN (SELECT CityCode FROM CityMaster WHERE HubCode = ?)"
                                       " ORDER BY Destination"),
                  values << hub.trimmed());
}

QList<ViewPacket> viewPackets(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v,
                              const QStringList &destinations)
{
    QList<ViewPacket> out;
    QVariantList values;
    const QString where = packetWhere(ctx, date, v, values);
    for (const QString &destination : destinations) {
        QSqlQuery q = db::exec(ctx.main,
                               QStringLiteral("SELECT PacketNo, MAX(ManifestNo) FROM Manifest WHERE ") + where
                                   + QStringLiteral(" AND Destination = ? GROUP BY PacketNo ORDER BY PacketNo"),
                               QVariantList(values) << destination.trimmed());
        while (q.next()) out << ViewPacket{destination.trimmed(), q.value(0).toInt(), q.value(1).toLongLong()};
    }
    return out;
}

PacketListing viewRows(const ScanContext &ctx, const QDate &date, const ViewPacket &packet)
{
    PacketListing out;
    QSqlQuery q = db::exec(ctx.main,
                           QStringLiteral("SELECT SlNo, OriginCode, ConsignmentNo, Remarks, Weight FROM Manifest"
                                          " WHERE ManifestDate = ? AND ManifestMode = ? AND Destination = ?"
                                          " AND PacketNo = ? AND ManifestNo = ? ORDER BY SlNo"),
                           {date, ctx.manifestMode, packet.destination, packet.packetNo, packet.manifestNo});
    while (q.next())
        out.rows << PacketRow{q.value(0).toInt(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toString(),
                              q.value(4).toDouble()};
    if (!out.rows.isEmpty()) {
        out.packetNo = packet.packetNo;
        out.docCount = out.rows.last().slNo;
    }
    return out;
}

reprint::RunResult printViewPackets(const ScanContext &ctx, const QDate &date, const QList<ViewPacket> &packets,
                                    const PrintViewVariant &v, const reprint::RunProgress &progress)
{
    QList<qint64> indexes;
    for (qsizetype i = 0; i < packets.size(); ++i) indexes << i;
    return reprint::runPrints(
        indexes,
        [&](qint64 i) -> reprint::RunStep {
            const ViewPacket &p = packets.at(i);
            try {
                qint64 n = p.manifestNo;
                if (n <= 0) {
                    ManifestHeader h{date, p.destination, {}, 0, 0};
                    ScanContext numbering = ctx;
                    numbering.manifestType = numberingType(ctx, v);
                    n = numberPacket(numbering, h, p.packetNo, false);
                }
                const ManifestLayout layout =
                    v.hotcSerials   ? printHotcManifestLayout()
                    : v.formByCount ? chooseManifestPrint(CountManifestEntries(ctx.main, date, n))
                                    : printManifestLayout();
                switch (printManifest(ctx.main, layout, date, p.destination, p.packetNo, n)) {
                case PrintOutcome::Printed: return {true, false, {}};
                case PrintOutcome::NoEntries: return {false, false, {}};
                case PrintOutcome::PrinterFailed:
                case PrintOutcome::Failed: return {false, true, {}};  // the print routine told why
                }
            } catch (const db::DbError &e) {
                return {false, true, {e.message(), QStringLiteral("Manifest Print")}};
            }
            return {};
        },
        progress);
}

const PrintViewVariant &manifestViewVariant()
{
    static const PrintViewVariant v{.objectName = QStringLiteral("frmManifestView")};
    return v;
}

const PrintViewVariant &manifestPrintBarcodeVariant()
{
    static const PrintViewVariant v{.objectName = QStringLiteral("frmManifestPrintBarcode"),
                                    .title = QStringLiteral("Manifest Print and View - Barcode MF No."),
                                    .packets = ViewPackets::NumberedUnprinted,
                                    .type = ViewType::Opener};
    return v;
}

const PrintViewVariant &manifestBulkPrintVariant()
{
    static const PrintViewVariant v{.objectName = QStringLiteral("frmManifestBulkPrint"),
                                    .title = QStringLiteral("Manifest Bulk Print"),
                                    .type = ViewType::Opener,
                                    .thisMachine = false};
    return v;
}

const PrintViewVariant &manifestPrintVariant()
{
    static const PrintViewVariant v{.objectName = QStringLiteral("frmManifestPrint"),
                                    .caption = QStringLiteral("Manifest Hotc Print"),
                                    .title = QStringLiteral("Hotc Manifest Print "),
                                    .type = ViewType::Normal,
                                    .formByCount = false,
                                    .printModes = false};
    return v;
}

const PrintViewVariant &mfHotcPrintVariant()
{
    static const PrintViewVariant v{.objectName = QStringLiteral("frmMFHotcPrint"),
                                    .caption = QStringLiteral("Manifest Hotc Print"),
                                    .title = QStringLiteral("Hotc Manifest Print "),
                                    .packets = ViewPackets::Unprinted,
                                    .type = ViewType::Normal,
                                    .thisMachine = false,
                                    .formByCount = false,
                                    .hotcSerials = true,
                                    .printModes = false};
    return v;
}

}  // namespace manifest
