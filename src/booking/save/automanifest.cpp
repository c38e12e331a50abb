/*
 * Files each counter booking into an open packet of its destination and numbers the packet once
 * its serial number reaches the plan's size. AutoManifest adds the row (and a weight row when the
 * plan wants one), then hands a full packet to ClosePacket; the close keys reach the same
 * ClosePacket through packets listed by OpenPackets. The plan's mode and type tie these steps
 * together, so a packet has to be closed under the plan it was filed with. Transactions nest in
 * the caller's when one is open on the main connection.
 */
#include "booking/save/automanifest.h"

#include "booking/save/invoicefit.h"
#include "data/database.h"
#include "data/procedures/manifest.h"
#include "data/statementcache.h"
#include "data/transaction.h"

#include <QLocale>
#include <optional>

namespace booking {

namespace {

// The English locale is fixed so that the month reads "Mar" whatever language the PC is set to.
QString dayText(const QDate &d)
{
    return QLocale(QLocale::English).toString(d, QStringLiteral("dd-MMM-yyyy"));
}

}  // namespace

AutoManifestPlan AutoManifestPlan::scale()
{
    AutoManifestPlan p;
    p.mode = kAutoManifest;
    return p;
}

AutoManifestPlan AutoManifestPlan::mass(const QString &manifestType)
{
    AutoManifestPlan p;
    p.mode = kAutoManifest;
    p.type = manifestType;
    // Without a weight row AutoManifest opens no transaction for the row alone, and without the
    // printed mark ClosePacket takes its plain numbering path.
    p.remark = p.weightRow = p.printedMark = false;
    p.packetSize = 35;
    return p;
}

AutoManifestPlan AutoManifestPlan::weightEntry()
{
    AutoManifestPlan p;
    // The screen's own text arrives in AutoManifestInput::remarks; when that is empty the row gets
    // no remark, as the contents and pieces are not used.
    p.remark = false;
    p.type = kHotc;
    return p;
}

int CityManifestDocs(QSqlDatabase main, const QString &cityCode)
{
    return db::proc::cachedScalar(main, QStringLiteral("SELECT MF_Docs FROM CityMaster WHERE CityCode = ?"), {cityCode.trimmed()})
        .toInt();
}

AutoManifestResult AutoManifest(QSqlDatabase main, QSqlDatabase config, const AutoManifestInput &in,
                                const AutoManifestPlan &plan, AheadOfPacket *ahead)
{
    AutoManifestResult r;
    // SQLite reads the city's MF_Docs with the row's own statements (addManifestRow).
    const bool docsWithRow = plan.packetSize == AutoManifestPlan::kCityDocs && db::isSqlite(main);
    // A fixed size such as 35 is taken as it is. With kCityDocs the size is read here, except on
    // SQLite, where a marker stands in until addManifestRow puts the real size into packetSize;
    // nothing may compare against it before then.
    int packetSize = docsWithRow                                        ? db::proc::kDestinationDocs
                     : plan.packetSize == AutoManifestPlan::kCityDocs ? CityManifestDocs(main, in.destination)
                                                                      : plan.packetSize;
    db::proc::ManifestEntry e;
    e.manifestDate = in.bookingDate;
    e.destination = in.destination;
    e.manifestMode = plan.mode;
    e.consignmentNo = in.consignNo;
    e.weight = in.weight;
    // A remark given by the caller wins over the plan's. Otherwise contents "Books " and pieces
    // "2" give "Books-2".
    if (!in.remarks.isEmpty()) e.remarks = fitText(in.remarks, 30);  // the column's width
    else if (plan.remark) e.remarks = fitText(in.contain1.trimmed() + QLatin1Char('-') + in.pieces.trimmed(), 30);
    e.manifestBy = e.createUser = in.loginUser;
    e.originCode = in.regionCode;
    e.manifestType = plan.type;
    e.branchCode = in.branchCode;
    e.entryTime = db::clockText(in.clock);
    e.createDate = in.createDate.isEmpty() ? db::stampText(db::serverNow(main), false) : in.createDate;
    e.machineId = in.hostName;
    // plan.wholeGuarded: the row, its weight row and a completed packet's numbering.
    std::optional<db::Transaction> whole;
    // Has to run on every normal way out after the row is handled: refused, packet still open,
    // packet completed. It does nothing when the plan is not wholeGuarded.
    const auto endWhole = [&] {
        if (!whole) return;
        if (plan.leftToOuter) whole->commitWithOuter();
        else whole->commit();
    };
    {
        // Ends before ClosePacket is called, which starts its own transaction only when none is
        // open. Unless the plan is wholeGuarded, the row is thus filed before the numbering
        // begins.
        std::optional<db::Transaction> tx;  // the packet row and its weight row stand together
        const auto rowStatements = [&] {
            return db::proc::addManifestRowStatements(e, db::proc::PacketRule::CloseAtDocs, in.weightType, packetSize);
        };
        std::optional<db::StatementRows> insertAnswer;
        const bool sendsTogether = plan.wholeGuarded && plan.weightRow && db::canSendTogether(main, db::Transaction::depth(main) > 0);
        // The caller's writes can share the round trip only when a transaction is already open and
        // the packet itself goes out in one piece.
        if (ahead && !(sendsTogether && db::Transaction::depth(main) > 0)) {  // no round trip to share: first
            try {
                ahead->answers = db::runEach(main, ahead->statements);
            } catch (...) {
                // Tells the caller that its own write failed, not the packet's.
                ahead->failed = true;
                throw;
            }
            // Cleared so that the statements just run are not sent a second time with the packet.
            ahead = nullptr;
        }
        if (sendsTogether) {
            // PostgreSQL: the caller's writes ahead, the guard's begin, the locks, the row and
            // its weight row in one round trip.
            QList<db::StatementRows> answers;
            if (ahead) whole.emplace(main, ahead->statements, ahead->answers, rowStatements(), answers, &ahead->failed);
            else whole.emplace(main, rowStatements(), answers);
            // The locks answer at index 0 and the row's insert at index 1, so the packet and
            // serial number are read from the second answer.
            insertAnswer = answers.value(1);
        } else {
            // A whole guard already covers the weight row, so the smaller transaction is opened
            // only without one.
            if (plan.wholeGuarded) whole.emplace(main);
            else if (plan.weightRow) tx.emplace(main);
            // PostgreSQL inside the savepoint: the locks, the row and its weight row in one round trip.
            if (plan.weightRow && db::canSendTogether(main, true)) insertAnswer = db::sendTogether(main, rowStatements()).value(1);
        }
        const bool together = insertAnswer.has_value();
        const db::proc::ManifestAdded added =
            together ? db::proc::manifestRowAdded(*insertAnswer)
                     : db::proc::addManifestRow(main, e, db::proc::PacketRule::CloseAtDocs, packetSize,  // the city's, read above
                                                docsWithRow ? &packetSize : nullptr);                 // or with the row
        // The booking is already in a packet. Open guards are still ended normally, and the result
        // carries no packet or serial number.
        if (added.consignFlag) {
            if (tx) tx->commit();
            endWhole();
            r.refused = true;
            return r;
        }
        r.packetNo = added.packetNo;
        r.sNo = added.sNo;
        if (plan.weightRow) {
            // When the statements went together, the weight row was already among them.
            if (!together) db::proc::addManifestWeightRow(main, e, in.weightType);
            if (tx) tx->commit();
        }
    }
    // Only an exact match completes the packet: with a size of 35, serial number 34 returns here
    // and 35 goes on to be numbered.
    if (r.sNo != packetSize) {  // the packet stays open
        endWhole();
        return r;
    }
    r.completedManifestNo = ClosePacket(main, config, in.branchCode, in.bookingDate, {in.destination, r.packetNo}, plan);
    endWhole();
    r.message = QStringLiteral("Manifest Completed. ManifestNo : %1 Destination : %2 PacketNo : %3")
                    .arg(r.completedManifestNo)
                    .arg(in.destination)
                    .arg(r.packetNo);
    return r;
}

QList<OpenPacket> OpenHotcPackets(QSqlDatabase main, const QString &hostName, const std::optional<QString> &destination)
{
    return OpenPackets(main, hostName, kHotc, db::serverDay(main), destination);
}

QList<OpenPacket> OpenHotcPackets(QSqlDatabase main, const QString &hostName, const QDate &manifestDate,
                                  const std::optional<QString> &destination)
{
    return OpenPackets(main, hostName, kHotc, manifestDate, destination);
}

QList<OpenPacket> OpenPackets(QSqlDatabase main, const QString &hostName, const QString &mode, const QDate &manifestDate,
                              const std::optional<QString> &destination)
{
    // ManifestNo 0 marks a packet not yet numbered. DISTINCT folds its bookings into one entry, so
    // twelve rows of one packet are listed once, while rows of differing ManifestType give
    // separate entries.
    QString sql = QStringLiteral("SELECT DISTINCT Destination, PacketNo, ManifestType FROM Manifest WHERE ManifestDate = ?"
                                 " AND ManifestMode = ? AND MachineID = ? AND ManifestNo = 0");
    QVariantList values{manifestDate, mode, hostName};
    // Only an absent destination lists them all; an empty text still filters.
    if (destination) {
        sql += QStringLiteral(" AND Destination = ?");
        values << destination->trimmed();
    }
    QSqlQuery q = db::exec(main, sql + QStringLiteral(" ORDER BY Destination, PacketNo"), values);
    QList<OpenPacket> out;
    while (q.next()) out.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toString()});
    return out;
}

qint64 CloseHotcPacket(QSqlDatabase main, QSqlDatabase config, const QString &branchCode, const QDate &bookingDate,
                       const OpenPacket &packet, bool stampModiDate)
{
    return ClosePacket(main, config, branchCode, bookingDate, packet, AutoManifestPlan::hotc(), stampModiDate);
}

// The packet is looked up under plan.mode and plan.type; packet.type is not read, which is why
// AutoManifest can leave it empty.
qint64 ClosePacket(QSqlDatabase main, QSqlDatabase config, const QString &branchCode, const QDate &manifestDate,
                   const OpenPacket &packet, const AutoManifestPlan &plan, bool stampModiDate)
{
    // stampModiDate has no effect on this path, since no mark is passed.
    if (!plan.printedMark)
        return db::proc::NextManifestNo(main, config, branchCode, manifestDate, packet.destination, plan.mode, plan.type,
                                        packet.packetNo);
    db::proc::PacketMark mark;
    mark.printed = true;
    if (stampModiDate) mark.modiDate = db::serverNow(main);
    // Numbered and marked printed together (in the numbering's own transaction, a savepoint
    // inside the caller's). The range's last number kept in the configuration is one the
    // month's rows prove again (never issued at or below the month's highest): the month's
    // commit alone waits for the disk; inside the caller's transaction its guard decides.
    std::optional<db::Transaction> tx;
    if (db::Transaction::depth(main) == 0) {
        // An attach cannot happen inside the transaction (inside the caller's, the numbering
        // reaches the range itself).
        db::qualified(main, db::kConfigDb, QStringLiteral("TBL_MANIFEST_NO_RANGE"));
        // Opened only after the range table has been reached above, because the attach cannot
        // follow the begin.
        tx.emplace(main, db::Transaction::Kind::MonthDecides);
    }
    const qint64 no = db::proc::NextManifestNo(main, config, branchCode, manifestDate, packet.destination, plan.mode,
                                               plan.type, packet.packetNo, mark);
    // Inside a caller's transaction tx is empty, and the number stands only if that transaction
    // commits.
    if (tx) tx->commit();
    return no;
}

QString closeAllMessage(const QDate &bookingDate, qint64 manifestNo, const OpenPacket &packet)
{
    return QStringLiteral("Preprint Booking Manifest Completed.\rManifest Date: %1\rManifestNo : %2\rDestination: %3\rPacket No.: %4")
        .arg(dayText(bookingDate))
        .arg(manifestNo)
        .arg(packet.destination)
        .arg(packet.packetNo);
}

QString closeDestinationMessage(const QDate &bookingDate, qint64 manifestNo, const OpenPacket &packet, const QString &heading)
{
    // Each arg() fills the lowest marker left, so the heading, though first in the text, is %5 and
    // has to be given last.
    return QStringLiteral("%5\rManifest Date  : %1\rManifestNo      : %2\rDestination      : %3"
                          "\rPacket No       : %4")
        .arg(dayText(bookingDate))
        .arg(manifestNo)
        .arg(packet.destination)
        .arg(packet.packetNo)
        .arg(heading);
}

}  // namespace booking
