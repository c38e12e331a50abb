#include "data/procedures/manifest.h"

#include "data/database.h"
#include "data/numbers.h"
#include "data/statementcache.h"
#include "data/transaction.h"

#include <algorithm>

namespace db::proc {

namespace {

const QString kRangeTable = QStringLiteral("TBL_MANIFEST_NO_RANGE");

// A PostgreSQL transaction advisory lock on a name (SQLite: BEGIN IMMEDIATE
// already holds the file's write lock).
void advisoryLock(QSqlDatabase cn, const QString &name)
{
    if (!isSqlite(cn)) cachedScalar(cn, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {name});
}

[[noreturn]] void fail(const QString &message)
{
    throw DbError(ErrorKind::Other, message);
}

// The packet key of the numbering: date, destination, mode, type and packet.
const QString kPacketWhere = QStringLiteral(
    "ManifestDate = ? AND Destination = ? AND ManifestMode = ? AND ManifestType = ? AND PacketNo = ?");

int mfDocs(QSqlDatabase cn, const QString &destination)
{
    return cachedScalar(cn, QStringLiteral("SELECT MF_Docs FROM CityMaster WHERE CityCode = ?"), {destination}).toInt();
}

// A new packet: one above the highest of (date, destination, mode) over every PC and type.
int nextPacketNo(QSqlDatabase cn, const ManifestEntry &e, const QString &destination)
{
    return cachedScalar(cn,
                  QStringLiteral("SELECT MAX(PacketNo) FROM Manifest WHERE ManifestDate = ? AND Destination = ?"
                                 " AND ManifestMode = ?"),
                  {e.manifestDate, destination, e.manifestMode})
               .toInt()
           + 1;
}

// The packet and serial number a new row goes to (under the packet lock).
ManifestAdded choosePacket(QSqlDatabase cn, const ManifestEntry &e, const QString &destination, PacketRule rule,
                           int packetSize)
{
    ManifestAdded out;
    const auto open = cachedFirstRow(
        cn,
        QStringLiteral("SELECT PacketNo, MAX(SlNo), COUNT(*) FROM Manifest"
                       " WHERE ManifestDate = ? AND Destination = ? AND MachineID = ? AND ManifestMode = ?"
                       " AND ManifestType = ? AND ManifestNo = 0"
                       " GROUP BY PacketNo ORDER BY PacketNo DESC LIMIT 1"),
        {e.manifestDate, destination, e.machineId, e.manifestMode, e.manifestType});
    if (open) {
        const int docs = rule != PacketRule::CloseAtDocs ? 0
                         : packetSize == kDestinationDocs ? mfDocs(cn, destination)
                                                          : packetSize;
        if (docs <= 0 || open->value(2).toInt() < docs) {
            out.packetNo = open->value(0).toInt();
            out.sNo = open->value(1).toInt() + 1;
            return out;
        }
    }
    return {nextPacketNo(cn, e, destination), 1};
}

// The packet and serial number of a row under a label's number (under both locks).
ManifestAdded chooseLabelPacket(QSqlDatabase cn, const ManifestEntry &e, const QString &destination)
{
    ManifestAdded out;
    const auto own = firstRow(cn,
                              QStringLiteral("SELECT PacketNo FROM Manifest"
                                             " WHERE ManifestNo = ? AND ManifestDate = ? AND Destination = ?"
                                             " AND ManifestMode = ? GROUP BY PacketNo"
                                             " ORDER BY MAX(CASE WHEN MachineID = ? THEN 1 ELSE 0 END) DESC,"
                                             " PacketNo DESC LIMIT 1"),
                              {e.manifestNo, e.manifestDate, destination, e.manifestMode, e.machineId});
    if (own) {
        out.packetNo = own->value(0).toInt();
        out.sNo = scalar(cn, QStringLiteral("SELECT MAX(SlNo) FROM Manifest WHERE ManifestNo = ?"), {e.manifestNo}).toInt() + 1;
        return out;
    }
    return {nextPacketNo(cn, e, destination), 1};
}

// The packet and serial number of a row under a typed number (under both locks).
ManifestAdded chooseTypedPacket(QSqlDatabase cn, const ManifestEntry &e, const QString &destination)
{
    const auto own = firstRow(cn,
                              QStringLiteral("SELECT PacketNo, MAX(SlNo) FROM Manifest WHERE ManifestNo = ?"
                                             " AND ManifestDate = ? AND Destination = ? AND ManifestMode = ?"
                                             " AND MachineID = ? GROUP BY PacketNo ORDER BY PacketNo DESC LIMIT 1"),
                              {e.manifestNo, e.manifestDate, destination, e.manifestMode, e.machineId});
    if (own) return {own->value(0).toInt(), own->value(1).toInt() + 1};
    return {nextPacketNo(cn, e, destination), 1};
}

// A typed number keyed that day for another destination or mode (several counters may
// key one number, each into packets of its own).
bool typedNumberOwnedElsewhere(QSqlDatabase cn, const ManifestEntry &e, const QString &destination)
{
    return scalar(cn,
                  QStringLiteral("SELECT 1 FROM Manifest WHERE ManifestNo = ? AND ManifestDate = ?"
                                 " AND (Destination <> ? OR ManifestMode <> ?)"),
                  {e.manifestNo, e.manifestDate, destination, e.manifestMode})
        .isValid();
}

// A label's number belongs to another manifest: closed, rows of that date for another
// destination or mode, or rows of other dates only (a number continued on its date may
// also hold rows of an earlier day).
bool numberOwnedElsewhere(QSqlDatabase cn, const ManifestEntry &e, const QString &destination)
{
    if (scalar(cn,
               QStringLiteral("SELECT 1 FROM Manifest WHERE ManifestNo = ? AND (PrintStatus <> 0"
                              " OR (ManifestDate = ? AND (Destination <> ? OR ManifestMode <> ?)))"),
               {e.manifestNo, e.manifestDate, destination, e.manifestMode})
            .isValid())
        return true;
    return scalar(cn, QStringLiteral("SELECT 1 FROM Manifest WHERE ManifestNo = ? AND ManifestDate <> ?"),
                  {e.manifestNo, e.manifestDate})
               .isValid()
           && !scalar(cn, QStringLiteral("SELECT 1 FROM Manifest WHERE ManifestNo = ? AND ManifestDate = ?"),
                      {e.manifestNo, e.manifestDate})
                   .isValid();
}

ManifestAdded refused(ManifestRefusal why)
{
    ManifestAdded out;
    out.consignFlag = true;
    out.refusal = why;
    return out;
}

}  // namespace

void lockManifestPackets(QSqlDatabase cn, const QDate &manifestDate, const QString &manifestMode)
{
    if (isSqlite(cn)) return;  // (the lock's name is not even made: every row asks for it)
    advisoryLock(cn, QStringLiteral("Manifest/%1/%2").arg(manifestDate.toString(Qt::ISODate), manifestMode));
}

namespace {

void insertManifestRow(QSqlDatabase cn, const ManifestEntry &e, const QString &destination, const QString &origin,
                       const ManifestAdded &out)
{
    cachedExecCount(cn,
         QStringLiteral("INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                        " ManifestNo, ManifestMode, ManifestType, Weight, Remarks, ManifestBy, BranchCode, EntryTime,"
                        " CreateUser, CreateDate, MachineID, PrintStatus)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
         {e.manifestDate, destination, e.consignmentNo, origin.isEmpty() ? QVariant() : QVariant(origin), out.sNo,
          out.packetNo, std::max<qint64>(e.manifestNo, 0), e.manifestMode, e.manifestType, e.weight, e.remarks, e.manifestBy.trimmed(),
          e.branchCode.trimmed(), e.entryTime, e.createUser, e.createDate, e.machineId});
}

// A row without a number on SQLite: the duplicate check rides on the read of this PC's
// open packet (with the destination's MF_Docs when they size it), so a row that the open
// packet takes costs one read; without an open packet one read gives the check and the
// next packet number; a full packet reads the next number after. The same reads, choices
// and refusal as the statements one by one (the write lock is the transaction's already).
ManifestAdded addPlainRowSqlite(QSqlDatabase cn, const ManifestEntry &e, const QString &destination, const QString &origin,
                                PacketRule rule, int packetSize, int *docsRead)
{
    const bool cityDocs = rule == PacketRule::CloseAtDocs && packetSize == kDestinationDocs;
    // The two reads' texts, without and with the city's MF_Docs (made once).
    struct Texts {
        QString open, none;
    };
    static const auto textsOf = [](bool withDocs) {
        const QString checks = QStringLiteral(
            "EXISTS (SELECT 1 FROM Manifest WHERE ManifestDate = ? AND ConsignmentNo = ? AND COALESCE(OriginCode, '') = ?"
            " AND ManifestMode = ?)%1")
            .arg(withDocs ? QStringLiteral(", (SELECT MF_Docs FROM CityMaster WHERE CityCode = ?)") : QString());
        return Texts{QStringLiteral("SELECT PacketNo, MAX(SlNo), COUNT(*), ") + checks
                         + QStringLiteral(" FROM Manifest WHERE ManifestDate = ? AND Destination = ? AND MachineID = ?"
                                          " AND ManifestMode = ? AND ManifestType = ? AND ManifestNo = 0 GROUP BY PacketNo"
                                          " ORDER BY PacketNo DESC LIMIT 1"),
                     QStringLiteral("SELECT MAX(PacketNo), ") + checks
                         + QStringLiteral(" FROM Manifest WHERE ManifestDate = ? AND Destination = ? AND ManifestMode = ?")};
    };
    static const Texts plain = textsOf(false), withDocs = textsOf(true);
    const Texts &texts = cityDocs ? withDocs : plain;
    QVariantList checkValues{e.manifestDate, e.consignmentNo, origin, e.manifestMode};
    if (cityDocs) checkValues << destination;
    const auto open = cachedFirstRow(cn, texts.open,
                                     checkValues + QVariantList{e.manifestDate, destination, e.machineId, e.manifestMode, e.manifestType});
    std::optional<QSqlRecord> none;  // no open packet: the checks with the next packet number
    if (!open) none = cachedFirstRow(cn, texts.none, checkValues + QVariantList{e.manifestDate, destination, e.manifestMode});
    const QSqlRecord &row = open ? *open : *none;
    const int at = open ? 3 : 1;  // the checks' first column
    if (row.value(at).toInt() != 0) return refused(ManifestRefusal::Duplicate);
    const int docs = rule != PacketRule::CloseAtDocs ? 0 : cityDocs ? row.value(at + 1).toInt() : packetSize;
    if (cityDocs && docsRead) *docsRead = docs;
    ManifestAdded out;
    if (open && (docs <= 0 || open->value(2).toInt() < docs)) {
        out.packetNo = open->value(0).toInt();
        out.sNo = open->value(1).toInt() + 1;
    } else {
        out.packetNo = open ? nextPacketNo(cn, e, destination) : none->value(0).toInt() + 1;
        out.sNo = 1;
    }
    insertManifestRow(cn, e, destination, origin, out);
    return out;
}

}  // namespace

ManifestAdded addManifestRow(QSqlDatabase cn, const ManifestEntry &e, PacketRule rule, int packetSize, int *docsRead)
{
    if (!e.manifestDate.isValid())
        fail(QStringLiteral("Manifest date missing."));
    const QString destination = e.destination.trimmed();
    const QString origin = e.originCode.trimmed();
    const bool typed = rule == PacketRule::TypedNumber;
    if (typed && e.manifestNo <= 0)
        fail(QStringLiteral("A manifest number above 0 is needed."));
    if (!typed && e.manifestNo <= 0 && isSqlite(cn)) {
        // One statement writes: inside the caller's transaction it needs no savepoint of its own.
        std::optional<Transaction> tx;
        if (Transaction::depth(cn) == 0) tx.emplace(cn);
        const ManifestAdded out = addPlainRowSqlite(cn, e, destination, origin, rule, packetSize, docsRead);
        if (tx) tx->commit();
        return out;
    }
    Transaction tx(cn);
    lockManifestPackets(cn, e.manifestDate, e.manifestMode);
    if (e.manifestNo > 0)  // the number may be continued under another (date, mode)
        advisoryLock(cn, QStringLiteral("ManifestNo/%1").arg(e.manifestNo));
    const QVariant stored = cachedScalar(cn,
                                   QStringLiteral("SELECT 1 FROM Manifest WHERE ManifestDate = ? AND ConsignmentNo = ?"
                                                  " AND COALESCE(OriginCode, '') = ? AND ManifestMode = ?"),
                                   {e.manifestDate, e.consignmentNo, origin, e.manifestMode});
    if (stored.isValid()) {
        tx.commit();
        return refused(ManifestRefusal::Duplicate);
    }
    if (e.manifestNo > 0
        && (typed ? typedNumberOwnedElsewhere(cn, e, destination) : numberOwnedElsewhere(cn, e, destination))) {
        tx.commit();
        return refused(ManifestRefusal::OwnedElsewhere);
    }
    if (docsRead && rule == PacketRule::CloseAtDocs && packetSize == kDestinationDocs)
        packetSize = *docsRead = mfDocs(cn, destination);  // read once: the packet's choice takes it as its size
    const ManifestAdded out = typed              ? chooseTypedPacket(cn, e, destination)
                              : e.manifestNo > 0 ? chooseLabelPacket(cn, e, destination)
                                                 : choosePacket(cn, e, destination, rule, packetSize);
    insertManifestRow(cn, e, destination, origin, out);
    tx.commit();
    return out;
}

namespace {

// A statement's text and its values, "?" by "?" in the order they stand.
struct Sql {
    QString text;
    QVariantList values;
    Sql &add(const QString &t, const QVariantList &v = {})
    {
        text += t;
        values += v;
        return *this;
    }
};

}  // namespace

QList<db::Statement> addManifestRowStatements(const ManifestEntry &e, PacketRule rule, const std::optional<QString> &weightType,
                                              int packetSize)
{
    if (!e.manifestDate.isValid())
        fail(QStringLiteral("Manifest date missing."));
    const QString destination = e.destination.trimmed();
    const QString origin = e.originCode.trimmed();
    const bool typed = rule == PacketRule::TypedNumber;
    if (typed && e.manifestNo <= 0)
        fail(QStringLiteral("A manifest number above 0 is needed."));
    const bool labelled = e.manifestNo > 0;
    const QString packetLock = QStringLiteral("Manifest/%1/%2").arg(e.manifestDate.toString(Qt::ISODate), e.manifestMode);
    db::Statement locks{QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {packetLock}};
    if (labelled) {  // the number may be continued under another (date, mode)
        locks.sql += QStringLiteral(", pg_advisory_xact_lock(hashtext(?))");
        locks.values << QStringLiteral("ManifestNo/%1").arg(e.manifestNo);
    }
    // The statements after the locks run on their plans kept for the session (index look-ups
    // whatever the values; the planner would otherwise plan them afresh on every row), till
    // the last statement puts the planner's way back (or the transaction ends).
    locks.sql += QStringLiteral(", set_config('tamsell.plan_cache_mode', current_setting('plan_cache_mode'), true),"
                                " set_config('plan_cache_mode', 'force_generic_plan', true)");
    const QVariant number = e.manifestNo;
    Sql q;
    // ConsignFlag: a row of that date, origin, number and mode.
    q.add(QStringLiteral("WITH dup AS (SELECT EXISTS (SELECT 1 FROM Manifest WHERE ManifestDate = ? AND ConsignmentNo = ?"
                         " AND COALESCE(OriginCode, '') = ? AND ManifestMode = ?) AS yes),"),
          {e.manifestDate, e.consignmentNo, origin, e.manifestMode});
    // The number belongs elsewhere (as typedNumberOwnedElsewhere / numberOwnedElsewhere).
    if (typed)
        q.add(QStringLiteral(" owned AS (SELECT EXISTS (SELECT 1 FROM Manifest WHERE ManifestNo = ? AND ManifestDate = ?"
                             " AND (Destination <> ? OR ManifestMode <> ?)) AS yes),"),
              {number, e.manifestDate, destination, e.manifestMode});
    else if (labelled)
        q.add(QStringLiteral(" owned AS (SELECT (EXISTS (SELECT 1 FROM Manifest WHERE ManifestNo = ? AND (PrintStatus <> 0"
                             " OR (ManifestDate = ? AND (Destination <> ? OR ManifestMode <> ?))))"
                             " OR (EXISTS (SELECT 1 FROM Manifest WHERE ManifestNo = ? AND ManifestDate <> ?)"
                             " AND NOT EXISTS (SELECT 1 FROM Manifest WHERE ManifestNo = ? AND ManifestDate = ?))) AS yes),"),
              {number, e.manifestDate, destination, e.manifestMode, number, e.manifestDate, number, e.manifestDate});
    else
        q.add(QStringLiteral(" owned AS (SELECT false AS yes),"));
    // A new packet: one above the highest of (date, destination, mode) over every PC and
    // type. Read only when no packet of the row's own takes it (a subquery of the branch
    // that needs it runs only when that branch is taken).
    const QString nextPacket = QStringLiteral("(SELECT COALESCE(MAX(PacketNo), 0) + 1 FROM Manifest WHERE ManifestDate = ?"
                                              " AND Destination = ? AND ManifestMode = ?)");
    const QVariantList nextValues{e.manifestDate, destination, e.manifestMode};
    if (typed) {  // this machine's newest packet of the number (chooseTypedPacket)
        q.add(QStringLiteral(" pick AS (SELECT COALESCE(own.PacketNo, %1) AS packet, COALESCE(own.hi + 1, 1) AS slno FROM (SELECT 1) one"
                             " LEFT JOIN LATERAL (SELECT PacketNo, MAX(SlNo) AS hi FROM Manifest WHERE ManifestNo = ?"
                             " AND ManifestDate = ? AND Destination = ? AND ManifestMode = ? AND MachineID = ?"
                             " GROUP BY PacketNo ORDER BY PacketNo DESC LIMIT 1) own ON true),")
                  .arg(nextPacket),
              nextValues + QVariantList{number, e.manifestDate, destination, e.manifestMode, e.machineId});
    } else if (labelled) {  // the number's packet, this PC's first; serial after the number's highest (chooseLabelPacket)
        q.add(QStringLiteral(" pick AS (SELECT COALESCE(own.PacketNo, %1) AS packet, CASE WHEN own.PacketNo IS NULL THEN 1"
                             " ELSE (SELECT COALESCE(MAX(SlNo), 0) + 1 FROM Manifest WHERE ManifestNo = ?) END AS slno FROM (SELECT 1) one"
                             " LEFT JOIN LATERAL (SELECT PacketNo FROM Manifest WHERE ManifestNo = ? AND ManifestDate = ?"
                             " AND Destination = ? AND ManifestMode = ? GROUP BY PacketNo"
                             " ORDER BY MAX(CASE WHEN MachineID = ? THEN 1 ELSE 0 END) DESC, PacketNo DESC LIMIT 1) own ON true),")
                  .arg(nextPacket),
              nextValues + QVariantList{number, number, e.manifestDate, destination, e.manifestMode, e.machineId});
    } else {  // this PC's newest open packet while it takes another row (choosePacket)
        q.add(QStringLiteral(" pick AS (SELECT CASE WHEN takes THEN o.PacketNo ELSE %1 END AS packet,"
                             " CASE WHEN takes THEN o.hi + 1 ELSE 1 END AS slno FROM (SELECT 1) one"
                             " LEFT JOIN LATERAL (SELECT PacketNo, MAX(SlNo) AS hi, COUNT(*) AS n FROM Manifest"
                             " WHERE ManifestDate = ? AND Destination = ? AND MachineID = ? AND ManifestMode = ?"
                             " AND ManifestType = ? AND ManifestNo = 0 GROUP BY PacketNo ORDER BY PacketNo DESC LIMIT 1) o ON true"
                             " CROSS JOIN LATERAL (SELECT o.PacketNo IS NOT NULL AND (")
                  .arg(nextPacket),
              nextValues + QVariantList{e.manifestDate, destination, e.machineId, e.manifestMode, e.manifestType});
        if (rule != PacketRule::CloseAtDocs)
            q.add(QStringLiteral("true"));
        else if (packetSize == kDestinationDocs)
            q.add(QStringLiteral("(SELECT d <= 0 OR o.n < d FROM (SELECT %1 AS d) docs)")
                      .arg(QStringLiteral("COALESCE((SELECT MF_Docs FROM CityMaster WHERE CityCode = ? LIMIT 1), 0)")),
                  {destination});
        else
            q.add(QStringLiteral("(SELECT d <= 0 OR o.n < d FROM (SELECT CAST(? AS integer) AS d) docs)"), {packetSize});
        q.add(QStringLiteral(") AS takes) t),"));
    }
    q.add(QStringLiteral(" ins AS (INSERT INTO Manifest (ManifestDate, Destination, ConsignmentNo, OriginCode, SlNo, PacketNo,"
                         " ManifestNo, ManifestMode, ManifestType, Weight, Remarks, ManifestBy, BranchCode, EntryTime,"
                         " CreateUser, CreateDate, MachineID, PrintStatus)"
                         " SELECT CAST(? AS date), ?, CAST(? AS bigint), ?, pick.slno, pick.packet, CAST(? AS bigint), ?, ?,"
                         " CAST(? AS double precision), ?, ?, ?, ?, ?, ?, ?, 0 FROM pick, dup, owned"
                         " WHERE NOT dup.yes AND NOT owned.yes RETURNING PacketNo, SlNo)"),
          {e.manifestDate, destination, e.consignmentNo, origin.isEmpty() ? QVariant() : QVariant(origin),
           std::max<qint64>(e.manifestNo, 0), e.manifestMode, e.manifestType, e.weight, e.remarks, e.manifestBy.trimmed(),
           e.branchCode.trimmed(), e.entryTime, e.createUser, e.createDate, e.machineId});
    if (weightType)  // addManifestWeightRow, for the row inserted
        q.add(QStringLiteral(", w AS (INSERT INTO TBL_MANIFEST_WEIGHT_DET (ManifestDate, OriginCode, ConsignmentNo, WeightType,"
                             " CreateDate, CreateUser, MachineID, Status) SELECT CAST(? AS timestamp), ?, CAST(? AS bigint), ?, ?, ?, ?,"
                             " 0 FROM ins)"),
              {e.manifestDate, origin, e.consignmentNo, *weightType, e.createDate, e.createUser, e.machineId});
    q.add(QStringLiteral(" SELECT dup.yes, owned.yes, ins.PacketNo, ins.SlNo FROM dup CROSS JOIN owned LEFT JOIN ins ON true"));
    return {locks, db::Statement{q.text, q.values},
            db::Statement{QStringLiteral("SELECT set_config('plan_cache_mode', current_setting('tamsell.plan_cache_mode'), true)"), {}}};
}

ManifestAdded manifestRowAdded(const db::StatementRows &answer)
{
    if (answer.isEmpty() || answer.first().size() < 4) fail(QStringLiteral("The manifest row's insert gave no answer."));
    const QList<QVariant> &r = answer.first();
    const auto yes = [](const QVariant &v) { return v.toString() == QLatin1String("t"); };
    if (yes(r.at(0))) return refused(ManifestRefusal::Duplicate);
    if (yes(r.at(1))) return refused(ManifestRefusal::OwnedElsewhere);
    return {r.at(2).toInt(), r.at(3).toInt()};
}

void addManifestWeightRow(QSqlDatabase cn, const ManifestEntry &e, const QString &weightType)
{
    cachedExecCount(cn,
         QStringLiteral("INSERT INTO TBL_MANIFEST_WEIGHT_DET (ManifestDate, OriginCode, ConsignmentNo, WeightType,"
                        " CreateDate, CreateUser, MachineID, Status) VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
         {e.manifestDate, e.originCode.trimmed(), e.consignmentNo, weightType, e.createDate, e.createUser, e.machineId});
}

ManifestRange sp_GetManifestLimit(QSqlDatabase cnConfig, const QString &branchCode)
{
    const auto row = cachedFirstRow(cnConfig,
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
    const auto rows = cachedFirstRow(cn, QStringLiteral("SELECT COUNT(*), MAX(ManifestNo) FROM Manifest WHERE ") + kPacketWhere,
                               packet);
    if (!rows || rows->value(0).toInt() == 0)
        fail(QStringLiteral("Packet %1 of %2 has no manifest entries.").arg(packetNo).arg(destination.trimmed()));
    if (const qint64 had = rows->value(1).toLongLong(); had > 0) {
        tx.commit();
        return {had, false};
    }
    const QString rangeWhere = QStringLiteral("START_NO = ? AND END_NO = ?");
    if (!cachedScalar(cn, QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(range, rangeWhere), {startNo, endNo}).isValid())
        fail(QStringLiteral("No manifest number range %1 - %2.").arg(startNo).arg(endNo));
    qint64 n = takeNextNumber(cn, range, QStringLiteral("LAST_NO"), rangeWhere, {startNo, endNo});
    // On SQLite the range (configuration file) and the rows (month file) commit
    // separately; never issue a number the month already carries.
    const qint64 monthMax = cachedScalar(cn, QStringLiteral("SELECT MAX(ManifestNo) FROM Manifest WHERE ManifestNo BETWEEN ? AND ?"),
                                   {startNo, endNo})
                                .toLongLong();
    if (n <= monthMax) {
        n = monthMax + 1;
        cachedExecCount(cn, QStringLiteral("UPDATE %1 SET LAST_NO = ? WHERE %2").arg(range, rangeWhere), {n, startNo, endNo});
    }
    if (n > endNo)
        fail(QStringLiteral("Manifest number range %1 - %2 exhausted.").arg(startNo).arg(endNo));
    cachedExecCount(cn, QStringLiteral("UPDATE Manifest SET ManifestNo = ? WHERE ManifestNo = 0 AND ") + kPacketWhere,
         QVariantList{n} + packet);
    tx.commit();
    return {n, true};
}

namespace {

// The rows of a number marked as `mark` says, by the number (a packet numbered before).
void markNumber(QSqlDatabase cn, qint64 no, const PacketMark &mark)
{
    if (!mark.printed) return;
    if (mark.modiDate.isValid())
        cachedExecCount(cn, QStringLiteral("UPDATE Manifest SET PrintStatus = 1, ModiDate = ? WHERE ManifestNo = ?"),
                        {mark.modiDate, no});
    else
        cachedExecCount(cn, QStringLiteral("UPDATE Manifest SET PrintStatus = 1 WHERE ManifestNo = ?"), {no});
}

// The columns a newly issued number's rows are marked with as they are numbered (no row
// carried the number before: it is above every number of the range the month carries),
// and their values.
QString markColumns(const PacketMark &mark)
{
    if (!mark.printed) return {};
    return mark.modiDate.isValid() ? QStringLiteral(", PrintStatus = 1, ModiDate = ?") : QStringLiteral(", PrintStatus = 1");
}
QVariantList markValues(const PacketMark &mark)
{
    return mark.printed && mark.modiDate.isValid() ? QVariantList{mark.modiDate} : QVariantList{};
}

// NextManifestNo on PostgreSQL in three round trips instead of a dozen: the begin with the
// packets' lock, the branch's range and the packet's rows; the range's next number (past
// any the month carries already, as sp_AutoManifestNo takes it) and the packet's rows
// numbered (and marked) with it, in one statement; the commit. The same checks, messages and outcome.
qint64 nextManifestNoTogether(QSqlDatabase cn, const QString &branchCode, const QDate &manifestDate,
                              const QString &destination, const QString &manifestMode, const QString &manifestType,
                              int packetNo, const PacketMark &mark)
{
    if (packetNo <= 0)
        fail(QStringLiteral("Packet number %1 cannot be numbered.").arg(packetNo));
    const QString range = qualified(cn, kConfigDb, kRangeTable);
    const QVariantList packet{manifestDate, destination.trimmed(), manifestMode, manifestType, packetNo};
    QList<StatementRows> answers;
    Transaction tx(cn,
                   {{QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"),
                     {QStringLiteral("Manifest/%1/%2").arg(manifestDate.toString(Qt::ISODate), manifestMode)}},
                    {QStringLiteral("SELECT START_NO, END_NO FROM %1 WHERE BranchCode = ?").arg(range), {branchCode.trimmed()}},
                    {QStringLiteral("SELECT COUNT(*), MAX(ManifestNo) FROM Manifest WHERE ") + kPacketWhere, packet}},
                   answers);
    if (answers.value(1).isEmpty())
        fail(QStringLiteral("No manifest number range for branch %1.").arg(branchCode.trimmed()));
    const qint64 startNo = answers.value(1).value(0).value(0).toLongLong();
    const qint64 endNo = answers.value(1).value(0).value(1).toLongLong();
    const QList<QVariant> rows = answers.value(2).value(0);
    if (rows.value(0).toInt() == 0)
        fail(QStringLiteral("Packet %1 of %2 has no manifest entries.").arg(packetNo).arg(destination.trimmed()));
    if (const qint64 had = rows.value(1).toLongLong(); had > 0) {
        markNumber(cn, had, mark);
        tx.commit();
        return had;
    }
    const QList<StatementRows> numbered = sendTogether(
        cn, {{QStringLiteral("WITH r AS (UPDATE %1 SET LAST_NO = GREATEST(LAST_NO + 1, COALESCE((SELECT MAX(ManifestNo) FROM Manifest"
                             " WHERE ManifestNo BETWEEN ? AND ?), 0) + 1) WHERE START_NO = ? AND END_NO = ? RETURNING LAST_NO),"
                             " m AS (UPDATE Manifest SET ManifestNo = (SELECT LAST_NO FROM r)%3 WHERE (SELECT LAST_NO FROM r)"
                             " BETWEEN ? AND ? AND ManifestNo = 0 AND %2 RETURNING 1) SELECT (SELECT LAST_NO FROM r)")
                  .arg(range, kPacketWhere, markColumns(mark)),
              QVariantList{startNo, endNo, startNo, endNo} + markValues(mark) + QVariantList{startNo, endNo} + packet}});
    const QVariant got = numbered.value(0).value(0).value(0);
    if (got.isNull()) fail(QStringLiteral("No manifest number range %1 - %2.").arg(startNo).arg(endNo));
    const qint64 n = got.toLongLong();
    if (n > endNo) fail(QStringLiteral("Manifest number range %1 - %2 exhausted.").arg(startNo).arg(endNo));
    if (n <= 0) fail(QStringLiteral("The server gave manifest number %1.").arg(n));
    if (n < startNo) fail(QStringLiteral("Manifest number %1 is outside the range %2 - %3.").arg(n).arg(startNo).arg(endNo));
    tx.commit();
    return n;
}

// The statements of nextManifestNoSqlite for the range table's qualified name (made once
// a thread, again only if the name changed).
struct RangeTexts {
    QString range, read, take, takeOne, readBack, setLast, number, numberMarked, numberMarkedAt;
};

const RangeTexts &rangeTexts(const QString &range)
{
    thread_local RangeTexts t;
    if (t.range == range) return t;
    const QString rangeWhere = QStringLiteral("START_NO = ? AND END_NO = ?");
    t.range = range;
    // The packet's rows first (a single row of its own, read once), then the branch's range
    // with the last number of the range's first row and the month's highest of the range.
    t.read = QStringLiteral("SELECT r.START_NO, r.END_NO, p.n, p.hi, (SELECT l.LAST_NO FROM %1 l WHERE l.START_NO = r.START_NO"
                            " AND l.END_NO = r.END_NO), (SELECT MAX(ManifestNo) FROM Manifest WHERE ManifestNo BETWEEN"
                            " r.START_NO AND r.END_NO) FROM (SELECT COUNT(*) AS n, MAX(ManifestNo) AS hi FROM Manifest WHERE %2) p"
                            " CROSS JOIN %1 r WHERE r.BranchCode = ?")
                 .arg(range, kPacketWhere);
    t.take = QStringLiteral("UPDATE %1 SET LAST_NO = CASE WHEN ? THEN ? ELSE LAST_NO + 1 END WHERE %2").arg(range, rangeWhere);
    t.takeOne = QStringLiteral("UPDATE %1 SET LAST_NO = LAST_NO + 1 WHERE %2").arg(range, rangeWhere);
    t.readBack = QStringLiteral("SELECT LAST_NO, (SELECT MAX(ManifestNo) FROM Manifest WHERE ManifestNo BETWEEN ? AND ?) FROM %1"
                                " WHERE %2")
                     .arg(range, rangeWhere);
    t.setLast = QStringLiteral("UPDATE %1 SET LAST_NO = ? WHERE %2").arg(range, rangeWhere);
    const auto numbering = [](const QString &columns) {
        return QStringLiteral("UPDATE Manifest SET ManifestNo = ?%1 WHERE ManifestNo = 0 AND ").arg(columns) + kPacketWhere;
    };
    t.number = numbering(QString());
    t.numberMarked = numbering(QStringLiteral(", PrintStatus = 1"));
    t.numberMarkedAt = numbering(QStringLiteral(", PrintStatus = 1, ModiDate = ?"));
    return t;
}

// NextManifestNo on a SQLite month: sp_GetManifestLimit and sp_AutoManifestNo's reads and
// writes in one savepoint, the range read through the month's connection (its
// configuration file attached, under the write lock the transaction holds), and a newly
// issued number's rows marked as they are numbered. One read gives the branch's range, the
// packet's rows and what the range's update would read back (the last number of the
// range's first row and the month's highest of the range: the range (configuration file)
// and the rows (month file) commit separately, so a number the month carries already is
// never issued again); one update leaves every row of the range as "LAST_NO + 1, then the
// month's highest + 1 when the first row's is not above it" leaves them. The same checks,
// in the same order, the same messages and outcome.
qint64 nextManifestNoSqlite(QSqlDatabase cn, const QString &branchCode, const QDate &manifestDate,
                            const QString &destination, const QString &manifestMode, const QString &manifestType,
                            int packetNo, const PacketMark &mark)
{
    const RangeTexts &t = rangeTexts(qualified(cn, kConfigDb, kRangeTable));  // before the transaction: may attach
    Transaction tx(cn);
    const QVariantList packet{manifestDate, destination.trimmed(), manifestMode, manifestType, packetNo};
    const auto got = cachedFirstRow(cn, t.read, packet + QVariantList{branchCode.trimmed()});
    if (!got)
        fail(QStringLiteral("No manifest number range for branch %1.").arg(branchCode.trimmed()));
    const QVariant start = got->value(0), end = got->value(1);
    const qint64 startNo = start.toLongLong();
    const qint64 endNo = end.toLongLong();
    if (packetNo <= 0)
        fail(QStringLiteral("Packet number %1 cannot be numbered.").arg(packetNo));
    if (got->value(2).toInt() == 0)
        fail(QStringLiteral("Packet %1 of %2 has no manifest entries.").arg(packetNo).arg(destination.trimmed()));
    if (const qint64 had = got->value(3).toLongLong(); had > 0) {
        markNumber(cn, had, mark);
        tx.commit();
        return had;
    }
    const auto noRange = [&] { fail(QStringLiteral("No manifest number range %1 - %2.").arg(startNo).arg(endNo)); };
    qint64 n = 0;
    const QVariant last = got->value(4);  // not a number: no row of the range
    const auto whole = [](const QVariant &v) { return v.typeId() == QMetaType::LongLong; };
    if (whole(start) && whole(end) && whole(last)) {
        // Whole numbers as stored: the read compared the bounds as the bound values compare.
        n = last.toLongLong() + 1;
        const qint64 monthMax = got->value(5).toLongLong();
        const bool past = n <= monthMax;
        if (past) n = monthMax + 1;
        if (cachedExecCount(cn, t.take, {past ? 1 : 0, n, startNo, endNo}) == 0) noRange();
    } else {  // no row of the range, or values of another kind: the range's statements one by one
        if (cachedExecCount(cn, t.takeOne, {startNo, endNo}) == 0) noRange();
        const auto taken = cachedFirstRow(cn, t.readBack, {startNo, endNo, startNo, endNo});
        if (!taken) noRange();
        n = taken->value(0).toLongLong();
        const qint64 monthMax = taken->value(1).toLongLong();
        if (n <= monthMax) {
            n = monthMax + 1;
            cachedExecCount(cn, t.setLast, {n, startNo, endNo});
        }
    }
    if (n > endNo)
        fail(QStringLiteral("Manifest number range %1 - %2 exhausted.").arg(startNo).arg(endNo));
    const QString &numbering = !mark.printed ? t.number : mark.modiDate.isValid() ? t.numberMarkedAt : t.numberMarked;
    cachedExecCount(cn, numbering, QVariantList{n} + markValues(mark) + packet);
    if (n <= 0)
        fail(QStringLiteral("The server gave manifest number %1.").arg(n));
    if (n < startNo)
        fail(QStringLiteral("Manifest number %1 is outside the range %2 - %3.").arg(n).arg(startNo).arg(endNo));
    tx.commit();
    return n;
}

}  // namespace

qint64 NextManifestNo(QSqlDatabase cn, QSqlDatabase cnConfig, const QString &branchCode,
                      const QDate &manifestDate, const QString &destination, const QString &manifestMode,
                      const QString &manifestType, int packetNo, const PacketMark &mark)
{
    if (canSendTogether(cn, Transaction::depth(cn) > 0))
        return nextManifestNoTogether(cn, branchCode, manifestDate, destination, manifestMode, manifestType, packetNo, mark);
    if (isSqlite(cn))
        return nextManifestNoSqlite(cn, branchCode, manifestDate, destination, manifestMode, manifestType, packetNo, mark);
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
    markNumber(cn, got.manifestNo, mark);
    tx.commit();
    return got.manifestNo;
}

DeletedManifestRow DeleteManifestEntry(QSqlDatabase cn, const ManifestRowKey &key,
                                       const std::function<void(const DeletedManifestRow &)> &log)
{
    QString where = QStringLiteral("ManifestDate = ? AND ConsignmentNo = ? AND COALESCE(OriginCode, '') = ?");
    QVariantList values{key.manifestDate, key.consignmentNo, key.originCode.trimmed()};
    const auto condition = [&](const QString &column, const QVariant &value) {
        where += QStringLiteral(" AND %1 = ?").arg(column);
        values << value;
    };
    if (!key.destination.trimmed().isEmpty()) condition(QStringLiteral("Destination"), key.destination.trimmed());
    if (!key.manifestMode.isEmpty()) condition(QStringLiteral("ManifestMode"), key.manifestMode);
    if (!key.machineId.isEmpty()) condition(QStringLiteral("MachineID"), key.machineId);
    if (key.packetNo > 0) condition(QStringLiteral("PacketNo"), key.packetNo);
    if (key.openOnly) where += QStringLiteral(" AND ManifestNo = 0");
    const QString columns = QStringLiteral(
        "ManifestId, ManifestMode, COALESCE(OriginCode, ''), Destination, COALESCE(ManifestType, ''), PacketNo,"
        " ManifestNo, SlNo, COALESCE(MachineID, '') FROM Manifest WHERE ");
    const auto found = firstRow(cn, QStringLiteral("SELECT ") + columns + where + QStringLiteral(" ORDER BY ManifestId"),
                                values);
    DeletedManifestRow out;
    if (!found) return out;
    const qint64 id = found->value(0).toLongLong();
    Transaction tx(cn);
    lockManifestPackets(cn, key.manifestDate, found->value(1).toString());
    // Read again under the lock: another counter may have moved or deleted it.
    const auto row = firstRow(cn, QStringLiteral("SELECT ") + columns + QStringLiteral("ManifestId = ?"), {id});
    if (!row) {
        tx.commit();
        return out;
    }
    out.manifestMode = row->value(1).toString();
    out.originCode = row->value(2).toString();
    out.destination = row->value(3).toString();
    out.packetNo = row->value(5).toInt();
    out.slNo = row->value(7).toInt();
    out.deleted = true;
    if (log) log(out);
    exec(cn, QStringLiteral("DELETE FROM Manifest WHERE ManifestId = ?"), {id});
    // The rest of the row's own packet closes up: another machine's packet of the same
    // date, destination and number keeps its serials.
    exec(cn,
         QStringLiteral("UPDATE Manifest SET SlNo = SlNo - 1 WHERE ManifestDate = ? AND Destination = ?"
                        " AND ManifestMode = ? AND COALESCE(ManifestType, '') = ? AND PacketNo = ? AND ManifestNo = ?"
                        " AND COALESCE(MachineID, '') = ? AND SlNo > ?"),
         {key.manifestDate, out.destination, out.manifestMode, row->value(4).toString(), out.packetNo,
          row->value(6).toLongLong(), row->value(8).toString(), out.slNo});
    tx.commit();
    return out;
}

int CloseManifest(QSqlDatabase cn, qint64 manifestNo)
{
    if (manifestNo < 1) return 0;
    Transaction tx(cn);
    const int n = execCount(cn, QStringLiteral("UPDATE Manifest SET PrintStatus = 1 WHERE ManifestNo = ?"), {manifestNo});
    tx.commit();
    return n;
}

int CancelManifest(QSqlDatabase cn, qint64 manifestNo, const QDate &manifestDate, const QString &destination,
                   int packetNo)
{
    if (manifestNo < 1) return 0;
    const QString notIssued = qualified(cn, kConfigDb, QStringLiteral("TBL_NOT_ISSUED_CONSIGNMENT_DET"));
    const QString where = QStringLiteral("ManifestNo = ? AND ManifestDate = ? AND Destination = ? AND PacketNo = ?");
    const QVariantList values{manifestNo, manifestDate, destination.trimmed(), packetNo};
    Transaction tx(cn);
    QSqlQuery modes = exec(cn, QStringLiteral("SELECT DISTINCT ManifestMode FROM Manifest WHERE ") + where
                                   + QStringLiteral(" ORDER BY ManifestMode"),
                           values);
    QStringList locked;
    while (modes.next()) locked << modes.value(0).toString();
    for (const QString &mode : locked) lockManifestPackets(cn, manifestDate, mode);
    const int n = execCount(cn, QStringLiteral("DELETE FROM Manifest WHERE ") + where, values);
    exec(cn, QStringLiteral("DELETE FROM %1 WHERE MF_No = ? AND MF_DATE = ?").arg(notIssued), {manifestNo, manifestDate});
    tx.commit();
    return n;
}

}  // namespace db::proc
