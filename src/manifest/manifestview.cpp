#include "manifest/manifestview.h"

#include "data/database.h"

namespace manifest {

namespace {

// The fixed condition of a variant's packets on a date, and its values.
// Without `withMode` the mode is left out.
QString packetWhere(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v, QVariantList &values,
                    bool withMode = true)
{
    QString where = QStringLiteral("ManifestDate = ?");
    values = {date};
    if (withMode) {
        where += QStringLiteral(" AND ManifestMode = ?");
        values << ctx.manifestMode;
    }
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
    case ViewPackets::Printed:
        where += QStringLiteral(" AND ManifestNo <> 0 AND PrintStatus = 1 AND ManifestMode <> 'Manual'");
        break;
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

QStringList viewModes(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v)
{
    QVariantList values;
    const QString where = packetWhere(ctx, date, v, values, false);
    return column(ctx.main,
                  QStringLiteral("SELECT DISTINCT ManifestMode FROM Manifest WHERE ") + where
                      + QStringLiteral(" AND ManifestMode <> 'Manual' ORDER BY ManifestMode"),
                  values);
}

std::optional<FoundManifest> findManifestByNumber(QSqlDatabase main, qint64 manifestNo, const QString &branchCode)
{
    if (manifestNo < 1) return std::nullopt;
    QString sql = QStringLiteral("SELECT ManifestDate, ManifestMode, Destination, PacketNo FROM Manifest WHERE ManifestNo = ?");
    QVariantList values{manifestNo};
    if (!branchCode.isEmpty()) {
        sql += QStringLiteral(" AND BranchCode = ?");
        values << branchCode;
    }
    QSqlQuery q = db::exec(main, sql + QStringLiteral(" ORDER BY ManifestDate DESC, SlNo"), values);
    if (!q.next()) return std::nullopt;
    return FoundManifest{db::toDate(q.value(0)), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                         q.value(3).toInt(), manifestNo};
}

QList<NotIssuedRow> notIssuedRows(QSqlDatabase main, qint64 manifestNo)
{
    QList<NotIssuedRow> out;
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT Origin, ConsignmentNo FROM ")
                               + db::qualified(main, db::kConfigDb, QStringLiteral("TBL_NOT_ISSUED_CONSIGNMENT_DET"))
                               + QStringLiteral(" WHERE MF_No = ? ORDER BY MF_DATE, ConsignmentNo"),
                           {manifestNo});
    while (q.next()) out << NotIssuedRow{int(out.size()) + 1, q.value(0).toString(), q.value(1).toLongLong()};
    return out;
}

qint64 manifestNumberValue(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        digits += c;
    }
    return digits.size() > 18 ? 0 : digits.toLongLong();
}

int manifestNumberKey(int code)
{
    return (code >= 38 && code <= 47) || (code >= 58 && code <= 121) ? 0 : code;
}

reprint::RunResult printViewPackets(const ScanContext &ctx, const QDate &date, const QList<ViewPacket> &packets,
                                    const PrintViewVariant &v, const reprint::RunProgress &progress, const ViewPrint &how)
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
                const auto outcome = [&] {
                    if (how.laser)
                        return PrintManifestTemplate(*how.laser, how.layout, ctx.main, p.destination, p.packetNo, n);
                    const ManifestLayout layout =
                        v.hotcSerials   ? printHotcManifestLayout()
                        : v.formByCount ? chooseManifestPrint(CountManifestEntries(ctx.main, date, n), v.threshold)
                                        : printManifestLayout();
                    return printManifest(ctx.main, layout, date, p.destination, p.packetNo, n);
                };
                switch (outcome()) {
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

const PrintViewVariant &manifestReprintVariant()
{
    static const PrintViewVariant v{.objectName = QStringLiteral("frmManifestReprint"),
                                    .title = QStringLiteral("Manifest Reprint "),
                                    .packets = ViewPackets::Printed,
                                    .thisMachine = false,
                                    .threshold = 40,
                                    .printModes = false};
    return v;
}

}  // namespace manifest
