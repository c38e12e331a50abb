#include "data/procedures/manifest.h"

#include "data/database.h"
#include "data/numbers.h"
#include "data/transaction.h"

namespace db::proc {

namespace {

const QString kRangeTable = QStringLiteral("TBL_MANIFEST_NO_RANGE");

[[noreturn]] void fail(const QString &message)
{
    throw DbError(ErrorKind::Other, message);
}

// The packet key of the numbering: date, destination, mode, type and packet.
const QString kPacketWhere = QStringLiteral(
    "ManifestDate = ? AND Destination = ? AND ManifestMode = ? AND ManifestType = ? AND PacketNo = ?");

int mfDocs(QSqlDatabase cn, const QString &destination)
{
    return scalar(cn, QStringLiteral("SELECT MF_Docs FROM CityMaster WHERE CityCode = ?"), {destination}).toInt();
}

// The packet and serial number a new row goes to (under the packet lock).
ManifestAdded choosePacket(QSqlDatabase cn, const ManifestEntry &e, const QString &destination, PacketRule rule)
{
    ManifestAdded out;
    const auto open = firstRow(
        cn,
        QStringLiteral("SELECT PacketNo, MAX(SlNo), COUNT(*) FROM Manifest"
                       " WHERE ManifestDate = ? AND Destination = ? AND MachineID = ? AND ManifestMode = ?"
                       " AND ManifestType = ? AND ManifestNo = 0"
                       " GROUP BY PacketNo ORDER BY PacketNo DESC LIMIT 1"),
        {e.manifestDate, destination, e.machineId, e.manifestMode, e.manifestType});
    if (open) {
        const int docs = rule == PacketRule::CloseAtDocs ? mfDocs(cn, destination) : 0;
        if (docs <= 0 || open->value(2).toInt() < docs) {
            out.packetNo = open->value(0).toInt();
            out.sNo = open->value(1).toInt() + 1;
            return out;
        }
    }
    out.packetNo = scalar(cn,
                          QStringLiteral("SELECT MAX(PacketNo) FROM Manifest"
                                         " WHERE ManifestDate = ? AND Destination = ? AND ManifestMode = ?"),
                          {e.manifestDate, destination, e.manifestMode})
                       .toInt()
                   + 1;
    out.sNo = 1;
    return out;
}

}  // namespace

void lockManifestPackets(QSqlDatabase cn, const QDate &manifestDate, const QString &manifestMode)
{
    if (isSqlite(cn))
        return;  // BEGIN IMMEDIATE already holds the file's write lock
    scalar(cn, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"),
           {QStringLiteral("Manifest/%1/%2").arg(manifestDate.toString(Qt::ISODate), manifestMode)});
}

ManifestAdded addManifestRow(QSqlDatabase cn, const ManifestEntry &e, PacketRule rule)
{
    if (!e.manifestDate.isValid())
        fail(QStringLiteral("Manifest date missing."));
    const QString destination = e.destination.trimmed();
    const QString origin = e.originCode.trimmed();
    Transaction tx(cn);
    lockManifestPackets(cn, e.manifestDate, e.manifestMode);
    const QVariant stored = scalar(cn,
                                   QStringLiteral("SELECT 1 FROM Manifest WHERE ManifestDate = ? AND ConsignmentNo = ?"
                                                  " AND COALESCE(OriginCode, '') = ? AND ManifestMode = ?"),
                                   {e.manifestDate, e.consignmentNo, origin, e.manifestMode});
    if (stored.isValid()) {
        tx.commit();
        ManifestAdded refused;
        refused.consignFlag = true;
        return refused;
    }
    const ManifestAdded out = choosePacket(cn, e, destination, rule);
    exec(cn,
         QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                        " ManifestNo, ManifestMode, ManifestType, Weight, Remarks, ManifestBy, BranchCode, EntryTime,"
                        " CreateUser, CreateDate, MachineID, PrintStatus)"
                        " VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
         {e.manifestDate, destination, e.consignmentNo, origin.isEmpty() ? QVariant() : QVariant(origin), out.sNo,
          out.packetNo, e.manifestMode, e.manifestType, e.weight, e.remarks, e.manifestBy.trimmed(),
          e.branchCode.trimmed(), e.entryTime, e.createUser, e.createDate, e.machineId});
    tx.commit();
    return out;
}

ManifestRange sp_GetManifestLimit(QSqlDatabase cnConfig, const QString &branchCode)
{
    const auto row = firstRow(cnConfig,
                              QStringLiteral("SELECT START_NO, END_NO FROM TBL_MANIFEST_NO_RANGE WHERE BranchCode = ?"),
                              {branchCode.trimmed()});
    if (!row)
        fail(QStringLiteral("No manifest number range for branch %1.").arg(branchCode.trimmed()));
    return {row->value(0).toLongLong(), row->value(1).toLongLong()};
}

AutoManifestNo sp_AutoManifestNo(QSqlDatabase cn, const QDate &manifestDate, const QString &destination,
                                 const QString &manifestMode, const QString &manifestType, int packetNo,
                                 qint64 startNo, qint64 endNo)
{
    if (packetNo <= 0)
        fail(QStringLiteral("Packet number %1 cannot be numbered.").arg(packetNo));
    const QString range = qualified(cn, kConfigDb, kRangeTable);  // before the transaction: may attach
    const QVariantList packet{manifestDate, destination.trimmed(), manifestMode, manifestType, packetNo};
    Transaction tx(cn);
    lockManifestPackets(cn, manifestDate, manifestMode);
    const auto rows = firstRow(cn, QStringLiteral("SELECT COUNT(*), MAX(ManifestNo) FROM Manifest WHERE ") + kPacketWhere,
                               packet);
    if (!rows || rows->value(0).toInt() == 0)
        fail(QStringLiteral("Packet %1 of %2 has no manifest entries.").arg(packetNo).arg(destination.trimmed()));
    if (const qint64 had = rows->value(1).toLongLong(); had > 0) {
        tx.commit();
        return {had, false};
    }
    const QString rangeWhere = QStringLiteral("START_NO = ? AND END_NO = ?");
    if (!scalar(cn, QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(range, rangeWhere), {startNo, endNo}).isValid())
        fail(QStringLiteral("No manifest number range %1 - %2.").arg(startNo).arg(endNo));
    qint64 n = takeNextNumber(cn, range, QStringLiteral("LAST_NO"), rangeWhere, {startNo, endNo});
    // On SQLite the range (configuration file) and the rows (month file) commit
    // separately; never issue a number the month already carries.
    const qint64 monthMax = scalar(cn, QStringLiteral("SELECT MAX(ManifestNo) FROM Manifest WHERE ManifestNo BETWEEN ? AND ?"),
                                   {startNo, endNo})
                                .toLongLong();
    if (n <= monthMax) {
        n = monthMax + 1;
        exec(cn, QStringLiteral("UPDATE %1 SET LAST_NO = ? WHERE %2").arg(range, rangeWhere), {n, startNo, endNo});
    }
    if (n > endNo)
        fail(QStringLiteral("Manifest number range %1 - %2 exhausted.").arg(startNo).arg(endNo));
    exec(cn, QStringLiteral("UPDATE Manifest SET ManifestNo = ? WHERE ManifestNo = 0 AND ") + kPacketWhere,
         QVariantList{n} + packet);
    tx.commit();
    return {n, true};
}

qint64 NextManifestNo(QSqlDatabase cn, QSqlDatabase cnConfig, const QString &branchCode,
                      const QDate &manifestDate, const QString &destination, const QString &manifestMode,
                      const QString &manifestType, int packetNo)
{
    const ManifestRange range = sp_GetManifestLimit(cnConfig, branchCode);
    qualified(cn, kConfigDb, kRangeTable);  // reachable before the transaction opens
    Transaction tx(cn);
    const AutoManifestNo got =
        sp_AutoManifestNo(cn, manifestDate, destination, manifestMode, manifestType, packetNo, range.start, range.end);
    if (got.manifestNo <= 0)
        fail(QStringLiteral("The server gave manifest number %1.").arg(got.manifestNo));
    if (got.issued && (got.manifestNo < range.start || got.manifestNo > range.end))
        fail(QStringLiteral("Manifest number %1 is outside the range %2 - %3.")
                 .arg(got.manifestNo).arg(range.start).arg(range.end));
    tx.commit();
    return got.manifestNo;
}

}  // namespace db::proc
