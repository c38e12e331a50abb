/*
 * Reads manifest packets for the print screens and holds the settings that tell those screens
 * apart. Each screen is a PrintViewVariant, built once and handed out by reference. Its ViewQuery
 * values go through packetWhere, which turns them into a condition text and a value list that the
 * lists, the number lookup and the mode list extend with their own parts. The results chain:
 * destinations feed viewPackets, packetChoices thins its answer, and showViewPacket looks up a
 * chosen packet's present number before reading its rows. The functions only read and keep no
 * results, so a list can be out of date when a packet is opened.
 */
#include "manifest/core/manifestview.h"

#include "data/database.h"

namespace manifest {

namespace {

// The value of a type condition (or of the numbering's type).
QString typeValue(const ScanContext &ctx, ViewType type)
{
    // Any and Opener both end at the opener's type. Any can get here only through numberingType,
    // because packetWhere leaves the type condition out for it.
    switch (type) {
    case ViewType::Normal: return QStringLiteral("Normal");
    case ViewType::Bulk: return QStringLiteral("Bulk");
    case ViewType::Any:
    case ViewType::Opener: break;
    }
    return ctx.manifestType;
}

// The fixed condition of a query's packets on a date, and its values.
// Without `withMode` the mode is left out.
QString packetWhere(const ScanContext &ctx, const QDate &date, const ViewQuery &v, QVariantList &values,
                    bool withMode = true)
{
    // Placeholders are matched by position, so text and values must grow in the same order. The
    // list is overwritten here: a caller adds its own values after this call and places its own
    // placeholders behind this condition.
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
        values << typeValue(ctx, v.type);
    }
    // The packet conditions are literals and add no value. The bulk run (Unnumbered, Bulk, any
    // machine) ends with three placeholders, for the date, the mode and "Bulk", followed by
    // ManifestNo = 0 AND PrintStatus = 0.
    switch (v.packets) {
    case ViewPackets::Unnumbered: where += QStringLiteral(" AND ManifestNo = 0 AND PrintStatus = 0"); break;
    case ViewPackets::NumberedUnprinted: where += QStringLiteral(" AND ManifestNo <> 0 AND PrintStatus = 0"); break;
    case ViewPackets::Unprinted: where += QStringLiteral(" AND PrintStatus = 0"); break;
    case ViewPackets::Printed:
        where += QStringLiteral(" AND ManifestNo <> 0 AND PrintStatus = 1 AND ManifestMode <> 'Manual'");
        break;
    case ViewPackets::Numbered: where += QStringLiteral(" AND ManifestNo <> 0"); break;
    case ViewPackets::Open: where += QStringLiteral(" AND ManifestNo = 0"); break;
    case ViewPackets::Any: break;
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

}  // namespace

QString numberingType(const ScanContext &ctx, const PrintViewVariant &v) { return typeValue(ctx, v.numberAs); }

QStringList viewDestinations(const ScanContext &ctx, const QDate &date, const ViewQuery &v)
{
    QVariantList values;
    const QString where = packetWhere(ctx, date, v, values);
    return column(ctx.main, QStringLiteral("SELECT DISTINCT Destination FROM Manifest WHERE ") + where
                                + QStringLiteral(" ORDER BY Destination"),
                  values);
}

QStringList viewHubs(const ScanContext &ctx, const QDate &date, const ViewQuery &v)
{
    QVariantList values;
    // The condition is used inside the subquery, so its column names are those of Manifest and not
    // of CityMaster.
    const QString where = packetWhere(ctx, date, v, values);
    return column(ctx.main,
                  QStringLiteral("SELECT DISTINCT HubCode FROM CityMaster WHERE HubCode IS NOT NULL AND CityCode IN"
                                 " (SELECT Destination FROM Manifest WHERE ")
                      + where + QStringLiteral(") ORDER BY HubCode"),
                  values);
}

QStringList viewHubDestinations(const ScanContext &ctx, const QDate &date, const ViewQuery &v, const QString &hub)
{
    QVariantList values;
    const QString where = packetWhere(ctx, date, v, values);
    // The hub's placeholder stands behind the packet condition, so its value has to be the last
    // one added.
    return column(ctx.main,
                  QStringLiteral("SELECT DISTINCT Destination FROM Manifest WHERE ") + where
                      + QStringLiteral(" AND Destination IN (SELECT CityCode FROM CityMaster WHERE HubCode = ?)"
                                       " ORDER BY Destination"),
                  values << hub.trimmed());
}

QList<ViewPacket> viewPackets(const ScanContext &ctx, const QDate &date, const ViewQuery &v,
                              const QStringList &destinations)
{
    QList<ViewPacket> out;
    QVariantList values;
    const QString where = packetWhere(ctx, date, v, values);
    for (const QString &destination : destinations) {
        // One statement per destination keeps the answer in the order of the list passed in. The
        // values are copied for each pass; adding to the shared list would leave the previous
        // destination in it and put the placeholders out of step.
        QSqlQuery q = db::exec(ctx.main,
                               QStringLiteral("SELECT DISTINCT PacketNo, ManifestNo FROM Manifest WHERE ") + where
                                   + QStringLiteral(" AND Destination = ? ORDER BY PacketNo, ManifestNo"),
                               QVariantList(values) << destination.trimmed());
        while (q.next()) out << ViewPacket{destination.trimmed(), q.value(0).toInt(), q.value(1).toLongLong()};
    }
    return out;
}

std::optional<qint64> viewPacketNumber(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v,
                                       const QString &destination, int packetNo)
{
    // The machine condition is dropped but the packet condition stays. A packet listed as numbered
    // and unprinted that has been printed since no longer meets PrintStatus = 0, so the lookup
    // finds nothing for it.
    ViewQuery lookup = v.lists;
    lookup.thisMachine = false;
    QVariantList values;
    const QString where = packetWhere(ctx, date, lookup, values);
    const QVariant n = db::scalar(ctx.main,
                                  QStringLiteral("SELECT ManifestNo FROM Manifest WHERE ") + where
                                      + QStringLiteral(" AND Destination = ? AND PacketNo = ? ORDER BY SlNo"),
                                  values << destination.trimmed() << packetNo);
    // Nothing and 0 are different answers: 0 says that the packet is there and has no number yet.
    if (!n.isValid() || n.isNull()) return std::nullopt;
    return n.toLongLong();
}

PacketListing viewRows(const ScanContext &ctx, const QDate &date, const ViewPacket &packet, bool anyNumber)
{
    PacketListing out;
    // The destination is compared as given; viewPackets has already trimmed the ones it returns.
    // The fifth value and the fifth condition depend on the same flag and must be added or left
    // out together.
    QVariantList values{date, ctx.manifestMode, packet.destination, packet.packetNo};
    if (!anyNumber) values << packet.manifestNo;
    QSqlQuery q = db::exec(ctx.main,
                           QStringLiteral("SELECT SlNo, OriginCode, ConsignmentNo, Remarks, Weight FROM Manifest"
                                          " WHERE ManifestDate = ? AND ManifestMode = ? AND Destination = ?"
                                          " AND PacketNo = ?")
                               + (anyNumber ? QString() : QStringLiteral(" AND ManifestNo = ?"))
                               + QStringLiteral(" ORDER BY SlNo"),
                           values);
    while (q.next())
        out.rows << PacketRow{q.value(0).toInt(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toString(),
                              q.value(4).toDouble()};
    if (!out.rows.isEmpty()) {
        out.packetNo = packet.packetNo;
        // The count is the last serial, not the number of rows: serials 1, 2 and 4 give 4. An
        // empty result leaves the packet number and the count at their defaults.
        out.docCount = out.rows.last().slNo;
    }
    return out;
}

QList<ViewPacket> packetChoices(const QList<ViewPacket> &packets)
{
    // Only the last kept entry is compared, so the input must be sorted by packet and belong to
    // one destination. Packets (1, number 0), (1, number 57) and (2, number 0) give (1, 0) and (2,
    // 0).
    QList<ViewPacket> out;
    for (const ViewPacket &p : packets)
        if (out.isEmpty() || out.last().packetNo != p.packetNo) out << p;
    return out;
}

ShownPacket showViewPacket(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v, const ViewPacket &packet)
{
    ShownPacket out;
    // The number is read anew instead of taken from the list, since the packet may have been
    // numbered in the meantime. A found 0 shows just the unnumbered rows; with nothing found the 0
    // set below is not used, because viewRows then drops the number condition.
    out.manifestNo = viewPacketNumber(ctx, date, v, packet.destination, packet.packetNo);
    ViewPacket numbered = packet;
    numbered.manifestNo = out.manifestNo.value_or(0);
    out.rows = viewRows(ctx, date, numbered, !out.manifestNo);
    return out;
}

QStringList viewModes(const ScanContext &ctx, const QDate &date, const PrintViewVariant &v)
{
    QVariantList values;
    // The mode must stay out of the condition here, or the answer could hold no mode but the
    // opener's own.
    const QString where = packetWhere(ctx, date, v.lists, values, false);
    return column(ctx.main,
                  QStringLiteral("SELECT DISTINCT ManifestMode FROM Manifest WHERE ") + where
                      + QStringLiteral(" AND ManifestMode <> 'Manual' ORDER BY ManifestMode"),
                  values);
}

std::optional<FoundManifest> findManifestByNumber(QSqlDatabase main, qint64 manifestNo, const QString &branchCode)
{
    // Unnumbered rows carry 0, so searching for it would return some arbitrary open packet.
    if (manifestNo < 1) return std::nullopt;
    QString sql = QStringLiteral("SELECT ManifestDate, ManifestMode, Destination, PacketNo FROM Manifest WHERE ManifestNo = ?");
    QVariantList values{manifestNo};
    if (!branchCode.isEmpty()) {
        sql += QStringLiteral(" AND BranchCode = ?");
        values << branchCode;
    }
    // When the number occurs on several dates the latest date wins, and within it the row with the
    // lowest serial.
    QSqlQuery q = db::exec(main, sql + QStringLiteral(" ORDER BY ManifestDate DESC, SlNo"), values);
    if (!q.next()) return std::nullopt;
    return FoundManifest{db::toDate(q.value(0)), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                         q.value(3).toInt(), manifestNo};
}

QList<NotIssuedRow> notIssuedRows(QSqlDatabase main, qint64 manifestNo)
{
    QList<NotIssuedRow> out;
    // The table is named with its database because the statement runs on the main connection.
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
    // Blanks are skipped anywhere, but the first other character ends the number: "12 34-5" gives
    // 1234 and "A12" gives 0.
    QString digits;
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        digits += c;
    }
    // Every number of 18 digits fits a qint64, while one of 19 may not. Leading zeros count
    // towards the 18.
    return digits.size() > 18 ? 0 : digits.toLongLong();
}

int manifestNumberKey(int code)
{
    // Digits are codes 48 to 57, which lie between the two dropped ranges: "5" (53) passes and "-"
    // (45) becomes 0.
    return (code >= 38 && code <= 47) || (code >= 58 && code <= 121) ? 0 : code;
}

const PrintViewVariant &manifestViewVariant()
{
    // Everything but the name is left at its default: this machine's unnumbered, unprinted packets
    // of any type, numbered with the opener's type.
    static const PrintViewVariant v{.objectName = QStringLiteral("frmManifestView")};
    return v;
}

// The barcode screens' packets carry their label's number: the lists take the opener's
// type, the runs "Normal"; nothing is numbered here.
const PrintViewVariant &manifestPrintBarcodeVariant()
{
    static const PrintViewVariant v{
        .objectName = QStringLiteral("frmManifestPrintBarcode"),
        .title = QStringLiteral("Manifest Print and View - Barcode MF No."),
        .lists = {.packets = ViewPackets::NumberedUnprinted, .type = ViewType::Opener},
        .run = ViewQuery{.packets = ViewPackets::NumberedUnprinted, .type = ViewType::Normal},
        .numbers = false,
    };
    return v;
}

// Every machine's bulk packets: numbered unprinted ones are printed one by one, open
// ones numbered and printed by the runs (Hubwise whatever their printed mark).
const PrintViewVariant &manifestBulkPrintVariant()
{
    // The Hubwise query is set on its own because it would otherwise fall back to the run's, which
    // leaves out printed packets. The date check takes numbered packets whether printed or not, so
    // it is wider than the lists.
    static const PrintViewVariant v{
        .objectName = QStringLiteral("frmManifestBulkPrint"),
        .caption = QStringLiteral("Outgoing Manifest - Bulk Print."),
        .title = QStringLiteral("Manifest Bulk Print"),
        .lists = {.packets = ViewPackets::NumberedUnprinted, .type = ViewType::Bulk, .thisMachine = false},
        .dateCheck = ViewQuery{.packets = ViewPackets::Numbered, .type = ViewType::Bulk, .thisMachine = false},
        .run = ViewQuery{.packets = ViewPackets::Unnumbered, .type = ViewType::Bulk, .thisMachine = false},
        .hubRun = ViewQuery{.packets = ViewPackets::Open, .type = ViewType::Bulk, .thisMachine = false},
        .numberAs = ViewType::Bulk,
        .nextDestination = true,
        .gridWidths = {600, 1300, 1800, 1700},
    };
    return v;
}

// This machine's HOTC packets: a destination with open rows is offered, and then every
// packet of it is printed, numbered or not, printed before or not.
const PrintViewVariant &manifestPrintVariant()
{
    // The lists look for open rows while the run takes any packet, so the two queries have to stay
    // separate. The date check is not set and follows the lists.
    static const PrintViewVariant v{.objectName = QStringLiteral("frmManifestPrint"),
                                    .caption = QStringLiteral("Manifest Hotc Print"),
                                    .title = QStringLiteral("Hotc Manifest Print "),
                                    .lists = {.packets = ViewPackets::Open},
                                    .run = ViewQuery{.packets = ViewPackets::Any},
                                    .numberAs = ViewType::Normal,
                                    .formByCount = false,
                                    .printModes = false};
    return v;
}

// Every machine's unprinted HOTC packets, numbered as "Normal" whatever an earlier menu left.
const PrintViewVariant &mfHotcPrintVariant()
{
    // No run or date check is set, so both use the lists' query and also cover every machine's
    // unprinted packets.
    static const PrintViewVariant v{.objectName = QStringLiteral("frmMFHotcPrint"),
                                    .caption = QStringLiteral("Manifest Hotc Print"),
                                    .title = QStringLiteral("Hotc Manifest Print "),
                                    .lists = {.packets = ViewPackets::Unprinted, .thisMachine = false},
                                    .numberAs = ViewType::Normal,
                                    .formByCount = false,
                                    .hotcSerials = true,
                                    .printModes = false};
    return v;
}

const PrintViewVariant &manifestReprintVariant()
{
    // The run falls back to the lists, so what is printed again is chosen by the same condition as
    // what is offered.
    static const PrintViewVariant v{.objectName = QStringLiteral("frmManifestReprint"),
                                    .title = QStringLiteral("Manifest Reprint "),
                                    .lists = {.packets = ViewPackets::Printed, .thisMachine = false},
                                    .threshold = 40,
                                    .printModes = false};
    return v;
}

}  // namespace manifest
