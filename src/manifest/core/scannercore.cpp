/*
 * Checks scanned or typed consignment numbers and stores them as manifest rows, corrects stored
 * rows, lists packets and issues or closes manifest numbers. scanConsignment runs precheck first
 * and then goes to editRow or to storeScan, which settles repeats, cancelled bookings, weight and
 * remarks before addRow writes. On a connection that can send statements together, readBeforeStore
 * collects the values in advance and the same checks run on them; otherwise each check reads for
 * itself. Both roads must give the same answers, so a changed condition usually has to be changed
 * twice. checkConsignment runs the early checks without storing.
 */
#include "manifest/core/scannercore.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/pipeline.h"
#include "data/programclock.h"
#include "data/transaction.h"
#include "session/session.h"

#include <QRegularExpression>
#include <limits>
#include <QTime>

namespace manifest {

namespace {

// This origin is treated apart from other foreign origins when remarks are chosen, in scanRemarks
// and in proposeTyped.
const QString kOrv = QStringLiteral("ORV");
const QString kManifest = QStringLiteral("Manifest");

// The PC's packet key: date, destination, machine and mode.
const QString kPcPacket =
    QStringLiteral("ManifestDate = ? AND Destination = ? AND MachineID = ? AND ManifestMode = ?");

// The order is that of the placeholders in kPcPacket. newestPacketStatement spells out the same
// four conditions under a table alias, so a change to the key has to be made there too.
QVariantList pcPacket(const ScanContext &ctx, const ManifestHeader &h)
{
    return {h.manifestDate, h.destination.trimmed(), ctx.hostName, ctx.manifestMode};
}

// With only a result given, the outcome has no text and no place to show one. The consignment code
// is not filled in; a caller that needs it sets it afterwards.
ScanOutcome refusal(ScanResult result, const QString &text = {}, const QString &title = {},
                    MessagePlace place = MessagePlace::None)
{
    ScanOutcome out;
    out.result = result;
    out.message = text;
    out.title = title;
    out.place = place;
    return out;
}

// The booking of the manifest date: its weight and whether it is cancelled.
struct Booking {
    double weight = 0;
    bool cancelled = false;
    QString contents;  // a premium booking's contents line (Contain3)
};
// The booking day is compared as midnight of the manifest date, so a consignment booked on another
// day counts as not booked. The contents stay empty on this road.
std::optional<Booking> bookingOf(QSqlDatabase cn, qint64 consignNo, const QDate &date)
{
    const auto row = db::firstRow(
        cn, QStringLiteral("SELECT Weight, CancelStatus FROM Invoice WHERE ConsignmentNo = ? AND BookingDate = ?"),
        {consignNo, QDateTime(date, QTime(0, 0))});
    if (!row) return std::nullopt;
    return Booking{row->value(0).toDouble(), row->value(1).toInt() == 1};
}

// A premium booking, found by its premium number: ORV_WEIGHT, or Weight when that is 0.
std::optional<Booking> premiumBookingOf(QSqlDatabase cn, qint64 premiumNo)
{
    // The typed number is matched against ORV_CONSIGNNO, not ConsignmentNo. If several bookings
    // share it, the one with the lowest ConsignmentNo is taken; readBeforeStore uses the same
    // order.
    const auto row = db::firstRow(cn,
                                  QStringLiteral("SELECT Weight, ORV_WEIGHT, Contain3, CancelStatus FROM Invoice"
                                                 " WHERE ORV_CONSIGNNO = ? AND BOOKING_TYPE = ? ORDER BY ConsignmentNo"),
                                  {premiumNo, QStringLiteral("Orvane")});
    if (!row) return std::nullopt;
    const double premiumWeight = row->value(1).toDouble();
    return Booking{premiumWeight != 0 ? premiumWeight : row->value(0).toDouble(), row->value(3).toInt() == 1,
                   row->value(2).toString().trimmed()};
}

ScanOutcome cancelledOutcome(const ManifestScreenVariant &v)
{
    return refusal(ScanResult::Cancelled, kCancelledText, QString(), v.scan.cancelledPlace);
}

// PostgreSQL: what a stored scan reads before its writes, read in one statement with the
// server's time (the first of the scan's two round trips; the second sends the locks, the
// insert and the refill together). Every check then runs on these values in the order of
// the SQLite road, so each refusal and its text stay as they are. Read outside the lock,
// as the SQLite road reads them.
struct ScanReads {
    QDateTime serverNow;
    std::optional<int> docs;                // the typed entry: the destination's MF_Docs (nothing: not in CityMaster)
    // Two levels are kept apart: an empty optional means that no row was found, while a held value
    // is the row's number, which may be 0 for a row not yet numbered.
    std::optional<QVariant> repeatNo;       // the typed entry's repeat (typedRepeat): the row's ManifestNo
    std::optional<QVariant> seenNo;         // a scan's repeat: the row's ManifestNo
    // Stays 0 when the variant does not ask for this weight or no row exists; scanWeight then lets
    // the other weights decide.
    double hotc = 0;
    std::optional<Booking> booking;
};

// The repeat check of a scan (not the typed entry): the statement's condition and values.
QString seenCondition(const ScanContext &ctx, const ManifestHeader &h, const ConsignCode &code,
                      const ManifestScreenVariant &v, QVariantList &values)
{
    // COALESCE makes a row stored without an origin comparable with an empty text; a plain
    // comparison with NULL would never match.
    QString seen = QStringLiteral("ConsignmentNo = ? AND ManifestDate = ? AND COALESCE(OriginCode, '') = ?");
    values << code.consignNo << h.manifestDate << code.originCode;
    // HeaderNumber passes this test as well, so that scope is limited by mode and by number.
    // AnyMode adds neither condition.
    if (v.scan.repeat.scope != RepeatScope::AnyMode) {
        seen += QStringLiteral(" AND ManifestMode = ?");
        values << ctx.manifestMode;
    }
    if (v.scan.repeat.scope == RepeatScope::HeaderNumber) {
        seen += QStringLiteral(" AND ManifestNo = ?");
        values << h.manifestNo;
    }
    return seen;
}

ScanReads readBeforeStore(const ScanContext &ctx, const ManifestHeader &h, const ScanInput &in,
                          const ManifestScreenVariant &v)
{
    // The number is parsed here because the reads need it; precheck parses it again and decides
    // whether it is refused.
    const ConsignCode code = parseConsignCode(in.scanText, ctx.regionCode);
    const bool typedEntry = v.remarksStores();
    const bool premium = !v.scan.premiumOrigin.isEmpty();
    QString sql = QStringLiteral("SELECT ") + db::dialect(ctx.main).nowText();
    // The statement starts from one constant row, and every read is left-joined to it. A read that
    // finds nothing gives NULL columns and does not remove the row, so the server time still
    // arrives.
    QString joins = QStringLiteral(" FROM (SELECT 1) one");
    QVariantList values;
    int column = 1;
    // Column 0 is the server time, so the reads start at 1. A position of -1 marks a read that was
    // not asked for.
    int docsAt = -1, repeatAt = -1, seenAt = -1, hotcAt = -1, bookingAt = -1;
    // Appends one read and returns the position of its first column. The alias is the column
    // number before the call, which is why callers fill j%1 with the same `column`. For a typed
    // entry the destination's read is j1 in columns 1 and 2, and the next read becomes j3. `count`
    // must equal the number of columns named, or all later positions shift. Placeholders appear
    // only in the joins, so values are added in join order.
    const auto part = [&](const QString &columns, int count, const QString &select, const QVariantList &v) {
        sql += columns;
        joins += QStringLiteral(" LEFT JOIN LATERAL (") + select + QStringLiteral(") AS j%1 ON true").arg(column);
        values += v;
        const int at = column;
        column += count;
        return at;
    };
    if (typedEntry) {
        docsAt = part(QStringLiteral(", j%1.found, j%1.MF_Docs").arg(column), 2,
                      QStringLiteral("SELECT 1 AS found, MF_Docs FROM CityMaster WHERE CityCode = ? LIMIT 1"),
                      {h.destination.trimmed()});
    }
    // Without a valid number there is nothing to look up; precheck refuses such an entry before
    // these values are needed.
    if (code.valid) {
        if (typedEntry) {
            repeatAt = part(QStringLiteral(", j%1.found, j%1.ManifestNo").arg(column), 2,
                            QStringLiteral("SELECT 1 AS found, ManifestNo FROM Manifest WHERE ConsignmentNo = ? AND ManifestDate = ?"
                                           " AND COALESCE(OriginCode, '') = ? ORDER BY ManifestId LIMIT 1"),
                            {code.consignNo, h.manifestDate, code.originCode});
        } else {
            QVariantList seenValues;
            const QString seen = seenCondition(ctx, h, code, v, seenValues);
            seenAt = part(QStringLiteral(", j%1.found, j%1.ManifestNo").arg(column), 2,
                          QStringLiteral("SELECT 1 AS found, ManifestNo FROM Manifest WHERE ") + seen
                              + QStringLiteral(" ORDER BY ManifestId LIMIT 1"),
                          seenValues);
            if (v.scan.hotcWeight)
                hotcAt = part(QStringLiteral(", j%1.Weight").arg(column), 1,
                              QStringLiteral("SELECT Weight FROM HotcWeight WHERE Origin = ? AND ConsignmentNo = ?"
                                             " ORDER BY HotcWeightId LIMIT 1"),
                              {code.originCode, code.consignNo});
        }
        // A typed entry needs the booking just for the Booked proposal. A scan needs it when the
        // variant is premium or reads bookings. The choice must match the one storeScan makes
        // without advance reads.
        const bool booking = typedEntry ? v.scan.proposal == Proposal::Booked : premium || v.scan.readsBooking;
        if (booking && premium && !typedEntry)
            bookingAt = part(QStringLiteral(", j%1.found, j%1.Weight, j%1.ORV_WEIGHT, j%1.CancelStatus, j%1.Contain3").arg(column), 5,
                             QStringLiteral("SELECT 1 AS found, Weight, ORV_WEIGHT, CancelStatus, Contain3 FROM Invoice"
                                            " WHERE ORV_CONSIGNNO = ? AND BOOKING_TYPE = ? ORDER BY ConsignmentNo LIMIT 1"),
                             {code.consignNo, QStringLiteral("Orvane")});
        else if (booking)
            bookingAt = part(QStringLiteral(", j%1.found, j%1.Weight, NULL, j%1.CancelStatus, NULL").arg(column), 5,
                             QStringLiteral("SELECT 1 AS found, Weight, CancelStatus FROM Invoice WHERE ConsignmentNo = ?"
                                            " AND BookingDate = ? LIMIT 1"),
                             {code.consignNo, QDateTime(h.manifestDate, QTime(0, 0))});
    }
    // A missing row or column comes back as an invalid value here, not as an out-of-range access.
    const QList<db::StatementRows> answer = db::sendTogether(ctx.main, {db::Statement{sql + joins, values}});
    const QList<QVariant> r = answer.value(0).value(0);
    ScanReads out;
    out.serverNow = db::serverClockTime(r.value(0).toString());
    // The date check and the row's creation time rest on this clock, so an unreadable time ends
    // the scan. scanConsignment turns the error into a Failed outcome.
    if (!out.serverNow.isValid())
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("The server clock gave %1").arg(r.value(0).toString()));
    // Each select begins with a constant 1, so a NULL in its first column means that the join
    // matched no row. The values themselves could not show this, since they may be NULL in a row
    // that exists.
    const auto found = [&](int at) { return at >= 0 && !r.value(at).isNull(); };
    if (found(docsAt)) out.docs = r.value(docsAt + 1).toInt();
    if (found(repeatAt)) out.repeatNo = r.value(repeatAt + 1);
    if (found(seenAt)) out.seenNo = r.value(seenAt + 1);
    if (hotcAt >= 0) out.hotc = r.value(hotcAt).toDouble();
    if (found(bookingAt)) {
        // Both booking selects fill the same five places: found, weight, premium weight, cancel
        // mark, contents. The ordinary one puts NULL in the two premium places, which read as 0
        // and as empty text.
        const double weight = r.value(bookingAt + 1).toDouble(), premiumWeight = r.value(bookingAt + 2).toDouble();
        out.booking = Booking{premium && premiumWeight != 0 ? premiumWeight : weight, r.value(bookingAt + 3).toInt() == 1,
                              r.value(bookingAt + 4).toString().trimmed()};
    }
    return out;
}

// Whether the newest packet, its highest SlNo `highest`, is listed under `limit` (kDocsLess1,
// kAnyOpen or a number).
bool newestListed(int highest, int limit, const ManifestHeader &header)
{
    // The two named limits are tested before the plain number. With 20 documents a packet,
    // kDocsLess1 lists a packet whose highest serial is 19 but not one that has reached 20, which
    // counts as full.
    return limit == kAnyOpen     ? highest >= 1
           : limit == kDocsLess1 ? highest <= header.packetDocs - 1
                                 : highest <= limit;
}

// listNewestPacket as one statement (the newest packet and its open rows), for the
// PostgreSQL road; newestPacketFrom reads its answer.
db::Statement newestPacketStatement(const ScanContext &ctx, const ManifestHeader &header)
{
    // With a number on the header, the newest packet is sought among that number's rows. Without
    // one it is sought among all the PC's rows, but the outer join still takes only rows with
    // ManifestNo 0. A newest packet that is already numbered therefore gives one line with empty
    // row columns. The left join keeps that line.
    const bool labelled = header.manifestNo > 0;
    QVariantList values = pcPacket(ctx, header);
    if (labelled) values << header.manifestNo;
    // The outer join's values follow the subquery's, because its placeholders come later in the
    // text. The packet key is thus bound twice.
    values << pcPacket(ctx, header) << header.manifestNo;
    return {QStringLiteral("SELECT n.PacketNo, n.hi, m.SlNo, m.OriginCode, m.ConsignmentNo, m.Remarks, m.Weight FROM"
                           " (SELECT PacketNo, MAX(SlNo) AS hi FROM Manifest WHERE ")
                + kPcPacket + (labelled ? QStringLiteral(" AND ManifestNo = ?") : QString())
                + QStringLiteral(" GROUP BY PacketNo ORDER BY PacketNo DESC LIMIT 1) n LEFT JOIN Manifest m ON"
                                 " m.ManifestDate = ? AND m.Destination = ? AND m.MachineID = ? AND m.ManifestMode = ?"
                                 " AND m.PacketNo = n.PacketNo AND m.ManifestNo = ? ORDER BY m.SlNo"),
            values};
}

PacketListing newestPacketFrom(const db::StatementRows &rows, const ManifestHeader &header, int limit)
{
    PacketListing out;
    // The highest serial is repeated on each line, so the first line is enough to decide whether
    // the packet is listed.
    if (rows.isEmpty() || !newestListed(rows.first().value(1).toInt(), limit, header)) return out;
    for (const QList<QVariant> &r : rows)
        if (!r.value(2).isNull())
            out.rows << PacketRow{r.value(2).toInt(), r.value(3).toString(), r.value(4).toLongLong(), r.value(5).toString(),
                                  r.value(6).toDouble()};
    // The packet number is set only when rows are listed, so an empty listing also names no
    // packet.
    if (!out.rows.isEmpty()) {
        out.packetNo = rows.first().value(0).toInt();
        out.docCount = out.rows.last().slNo;
    }
    return out;
}

// Steps of an F2 edit: the row keeps its weight, serial and packet.
ScanOutcome editRow(const ScanContext &ctx, const ManifestHeader &h, const ScanInput &in, const ConsignCode &code,
                    QString remarks, const ManifestScreenVariant &v)
{
    const EditTarget &edit = *in.edit;
    // Only a changed number is tested for repeats and cancellation. A row that keeps its number
    // would otherwise be found as its own repeat.
    if (code.consignNo != edit.consignNo) {
        QString taken = QStringLiteral("SELECT 1 FROM Manifest WHERE ConsignmentNo = ? AND ManifestDate = ?");
        QVariantList values{code.consignNo, h.manifestDate};
        if (!v.scan.editAnyOrigin) {
            taken += QStringLiteral(" AND COALESCE(OriginCode, '') = ?");
            values << code.originCode;
        }
        if (db::scalar(ctx.main, taken, values).isValid()) return refusal(ScanResult::EditRefused);
        if (const auto booking = bookingOf(ctx.main, code.consignNo, h.manifestDate); booking && booking->cancelled)
            return cancelledOutcome(v);
    }
    // Text in the remarks box replaces the remarks passed in; a blank box leaves them as they are.
    if (!in.remarksText.trimmed().isEmpty()) remarks = in.remarksText.trimmed();
    {
        db::Transaction tx(ctx.main);
        // The lock belongs inside the transaction and ahead of the update, so that the change is
        // made under it.
        db::proc::lockManifestPackets(ctx.main, h.manifestDate, ctx.manifestMode);
        // A screen whose weight box stores corrects the weight too.
        const bool weight = v.weightStores();
        QVariantList values{code.consignNo, code.originCode, remarks.left(30)};
        if (weight) values << leadingNumber(in.weightText);
        // The values follow the text: the new number, origin, remarks and, if stored, weight; then
        // the old number, serial and packet; then the packet key. The old number is part of the
        // condition, so a row that has been changed since the edit began is not overwritten.
        const int changed = db::execCount(
            ctx.main,
            QStringLiteral("UPDATE Manifest SET ConsignmentNo = ?, OriginCode = ?, Remarks = ?")
                + (weight ? QStringLiteral(", Weight = ?") : QString())
                + QStringLiteral(" WHERE ConsignmentNo = ? AND SlNo = ? AND PacketNo = ? AND ") + kPcPacket,
            values + QVariantList{edit.consignNo, edit.slNo, edit.packetNo} + pcPacket(ctx, h));
        tx.commit();
        if (changed == 0)  // deleted or moved meanwhile, or the header no longer names its packet
            return refusal(ScanResult::EditMissed, kEditMissedText, QStringLiteral("Scanner Manifest"),
                           MessagePlace::MessageBox);
    }
    ScanOutcome out;
    out.result = ScanResult::Edited;
    out.code = code;
    out.remarks = remarks;
    // The whole packet is read again after the commit, so the listing shows what is now stored,
    // including other rows changed meanwhile.
    out.listing = listPacket(ctx, h, edit.packetNo);
    return out;
}

// Declared ahead because storeScan calls it before its definition.
ScanOutcome addRow(const ScanContext &ctx, const ManifestHeader &h, const ScanInput &in, const ConsignCode &code,
                   const QString &remarks, double weight, const QString &weightType, const ManifestScreenVariant &v,
                   const QDateTime &serverNow, bool together);

// A typed number already manifested on the date with its origin (any mode, machine or number).
// `read`: the row's ManifestNo as the PostgreSQL road read it before (nothing: no row).
std::optional<ScanOutcome> typedRepeat(const ScanContext &ctx, const ManifestHeader &h, const ConsignCode &code,
                                       const ManifestScreenVariant &v, const ScanReads *read = nullptr)
{
    // The outer optional tells "no row" from a row whose number is 0. Both forms of the repeat
    // message depend on that difference.
    std::optional<QVariant> row;
    if (read) {
        row = read->repeatNo;
    } else if (const auto found = db::firstRow(ctx.main,
                                               QStringLiteral("SELECT ManifestNo FROM Manifest WHERE ConsignmentNo = ? AND ManifestDate = ?"
                                                              " AND COALESCE(OriginCode, '') = ? ORDER BY ManifestId"),
                                               {code.consignNo, h.manifestDate, code.originCode})) {
        row = found->value(0);
    }
    if (!row) return std::nullopt;
    const QString number = QString::number(code.consignNo);
    if (v.scan.proposal == Proposal::Booked)
        return refusal(ScanResult::AlreadyScanned,
                       QStringLiteral("Consignment No: ") + number + QStringLiteral(" Already Exist in ") + h.destination.trimmed(),
                       kManifest, MessagePlace::MessageBox);
    // A repeat on an open packet has no number to name. Number 0 gives "Already Exist." alone,
    // while 57 gives "Already Exist in Manifest No.: 57".
    const qint64 manifestNo = row->toLongLong();
    return refusal(ScanResult::AlreadyScanned,
                   QStringLiteral("Consign No: ") + number
                       + (manifestNo == 0 ? QStringLiteral("  Already Exist.")
                                          : QStringLiteral("  Already Exist in Manifest No.: ") + QString::number(manifestNo)),
                   QStringLiteral("Manual Manifest"), MessagePlace::MessageBox);
}

// The weight and remarks a typed number proposes, or its refusal.
ScanOutcome proposeTyped(const ScanContext &ctx, const ManifestHeader &h, const ConsignCode &code,
                         const ManifestScreenVariant &v, bool editedRow)
{
    ScanOutcome out;
    out.result = ScanResult::Accepted;
    out.code = code;
    const QString destination = h.destination.trimmed();
    // Only the first three characters of the origin are compared, so with region "ABC" an origin
    // "ABCX" counts as the own region.
    const bool ownRegion = code.originCode.left(3) == ctx.regionCode;
    if (v.scan.proposal == Proposal::Booked) {
        const QString tag = ctx.manifestMode == QStringLiteral("HOTC") ? QStringLiteral("HOTC") : QString();
        const QString prefix = tag.isEmpty() ? QString() : tag + QLatin1Char(' ');
        // The own region is tested before the destination here. In HOTC mode an own origin
        // proposes "HOTC", an origin equal to the destination "HOTC RTN", and another foreign one
        // "HOTC FWD". An ORV origin that is not caught by the first two tests gets no proposal.
        if (ownRegion) out.proposedRemarks = tag;
        else if (code.originCode == destination) out.proposedRemarks = prefix + QStringLiteral("RTN");
        else if (code.originCode != kOrv) out.proposedRemarks = prefix + QStringLiteral("FWD");
    } else {
        // This proposal tests the destination first, so an own-region origin equal to the
        // destination gives "RTN" here, where the Booked proposal would give only its tag.
        out.proposedRemarks = code.originCode == destination ? QStringLiteral("RTN")
                              : !ownRegion                    ? QStringLiteral("FWD")
                                                              : QString();
    }
    // The repeat is looked up for an edited row too, but is ignored when the edit keeps its
    // number. It comes before the weight reads, so a repeat proposes nothing.
    if (auto repeated = typedRepeat(ctx, h, code, v); repeated && !editedRow) return *repeated;
    // The booking is found by number alone, on any date. Its destination replaces the remarks
    // proposed above; without a booking those remarks stay and no weight is proposed.
    if (v.scan.proposal == Proposal::BookedAnyDay) {
        const auto row = db::firstRow(ctx.main,
                                      QStringLiteral("SELECT Weight, Destination, BookingDate, FromAddress1 FROM Invoice"
                                                     " WHERE ConsignmentNo = ?"),
                                      {code.consignNo});
        if (row) {
            out.proposedWeight = QString::number(row->value(0).toDouble(), 'f', 3);
            out.proposedRemarks = row->value(1).toString().trimmed();
            out.booking = ScanOutcome::Booking{db::toDate(row->value(2)).toString(QStringLiteral("dd-MMM-yyyy")),
                                               row->value(1).toString().trimmed(), row->value(3).toString().trimmed()};
        }
        return out;
    }
    const double hotc = db::scalar(ctx.main,
                                   QStringLiteral("SELECT Weight FROM HotcWeight WHERE Origin = ? AND ConsignmentNo = ?"
                                                  " ORDER BY HotcWeightId"),
                                   {code.originCode, code.consignNo})
                            .toDouble();
    const auto booking = bookingOf(ctx.main, code.consignNo, h.manifestDate);
    if (booking && booking->cancelled) return cancelledOutcome(v);
    // The weight as its plain number text ("0.7"): the box completes it to three decimals
    // when it loses the focus.
    const double weight = booking ? scanWeight(booking->weight, hotc, 0) : hotc;
    out.proposedWeight = booking || hotc > 0 ? QString::number(weight, 'g', 15) : QStringLiteral("0.250");
    return out;
}

// `read`: what the PostgreSQL road read before (else each value is read here, in turn).
ScanOutcome storeScan(const ScanContext &ctx, const ManifestHeader &h, const ScanInput &in, const ConsignCode &code,
                      QString remarks, const ManifestScreenVariant &v, const QDateTime &serverNow,
                      const ScanReads *read = nullptr)
{
    const bool premium = !v.scan.premiumOrigin.isEmpty();
    // Values read in advance and sending the writes together go hand in hand: both are decided by
    // scanConsignment.
    const bool together = read != nullptr;
    // The typed entry leaves the function inside this block. Its weight and remarks are those in
    // the boxes, which may differ from what proposeTyped offered, and its weight type is "Manual"
    // in every case.
    if (v.remarksStores()) {  // the typed entry: its checks again, then the box's weight and remarks
        if (v.scan.storeRetestsRepeat)
            if (auto repeated = typedRepeat(ctx, h, code, v, read)) return *repeated;
        if (v.scan.proposal == Proposal::Booked)
            if (const auto booking = read ? read->booking : bookingOf(ctx.main, code.consignNo, h.manifestDate);
                booking && booking->cancelled)
                return cancelledOutcome(v);
        return addRow(ctx, h, in, code, in.remarksText.trimmed(), leadingNumber(in.weightText), QStringLiteral("Manual"), v,
                      serverNow, together);
    }
    QVariantList values;
    const QString seen = QStringLiteral("SELECT ManifestNo FROM Manifest WHERE ") + seenCondition(ctx, h, code, v, values);
    // Both roads take the lowest ManifestId when several rows match, so the number named in the
    // notice does not depend on the road.
    const QVariant manifestNo = !read              ? db::scalar(ctx.main, seen + QStringLiteral(" ORDER BY ManifestId"), values)
                                : read->seenNo ? *read->seenNo
                                               : QVariant();
    // An invalid value stands for no matching row. A row with number 0 gives a valid value and
    // counts as a repeat.
    if (manifestNo.isValid()) {
        const QString notice = v.scan.repeat.notice(manifestNo.toLongLong(), h.manifestNo);
        // The variant may have no text for this repeat. The outcome then shows nothing but still
        // carries the code, so the caller can tell which number was refused.
        if (notice.isEmpty()) {
            ScanOutcome out = refusal(ScanResult::AlreadyScanned);
            out.code = code;
            return out;
        }
        return refusal(ScanResult::AlreadyScanned, notice, QString(), MessagePlace::MessageLine);
    }
    const double hotc = !v.scan.hotcWeight ? 0
                        : read             ? read->hotc
                            : db::scalar(ctx.main,
                                         QStringLiteral("SELECT Weight FROM HotcWeight WHERE Origin = ? AND ConsignmentNo = ?"
                                                        " ORDER BY HotcWeightId"),
                                         {code.originCode, code.consignNo})
                                  .toDouble();
    // A premium variant looks for the premium number even if the variant also reads ordinary
    // bookings. The order must stay the same as in readBeforeStore.
    const auto booking = read                  ? read->booking
                         : premium             ? premiumBookingOf(ctx.main, code.consignNo)
                         : v.scan.readsBooking ? bookingOf(ctx.main, code.consignNo, h.manifestDate)
                                               : std::nullopt;
    if (booking && booking->cancelled) return cancelledOutcome(v);
    // The contents go behind the remarks, and addRow cuts the whole to 30 characters, so long
    // remarks can push the contents out.
    if (premium && booking) remarks += QLatin1Char(' ') + booking->contents;
    // An empty optional means no booking, which lets the box weight count. A booking with weight 0
    // is a value of its own and shuts the box out.
    const std::optional<double> booked = booking ? std::optional<double>(booking->weight) : std::nullopt;
    const double box = leadingNumber(in.weightText);

    const double weight = scanWeight(booked, hotc, box);
    // The test is on the final weight, so an empty box is accepted when a booking or the HOTC
    // table supplies a weight.
    if (v.scan.zeroWeightRefused && weight == 0)
        return refusal(ScanResult::ZeroWeight, QStringLiteral("Enter Weight"), QString(), MessagePlace::MessageBox);
    return addRow(ctx, h, in, code, remarks, weight, scanWeightType(booked, hotc, box), v, serverNow, together);
}

// The row through the variant's procedure (with its weight row when the variant writes one).
// together (PostgreSQL): the locks, the row (with its weight row) and the refill's read go to
// the server at once, as one transaction (addManifestRowStatements).
ScanOutcome addRow(const ScanContext &ctx, const ManifestHeader &h, const ScanInput &, const ConsignCode &code,
                   const QString &remarks, double weight, const QString &weightType, const ManifestScreenVariant &v,
                   const QDateTime &serverNow, bool together)
{
    db::proc::ManifestEntry e;
    e.manifestDate = h.manifestDate;
    e.destination = h.destination.trimmed();
    e.manifestMode = ctx.manifestMode;
    e.consignmentNo = code.consignNo;
    e.weight = weight;
    e.remarks = remarks.left(30);  // the column's width
    // The typed number's procedure takes no Manifest By: the name is stored nowhere.
    if (v.scan.rule != db::proc::PacketRule::TypedNumber) e.manifestBy = h.manifestBy.trimmed();
    e.originCode = code.originCode;
    e.manifestType = ctx.manifestType;
    e.branchCode = ctx.workBranchCode;
    // The entry time comes from the program's clock, while the creation time below is the
    // server's.
    e.entryTime = appclock::time().toString(QStringLiteral("HH:mm:ss"));
    e.createUser = ctx.loginUser;
    e.createDate = serverNow.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    e.machineId = ctx.hostName;
    e.manifestNo = h.manifestNo;
    ScanOutcome out;
    out.weightType = weightType;
    // A variant that refills on every scan lists the packet even when it has just become full;
    // otherwise a full packet gives an empty listing.
    const int refill = v.close.refillEveryScan ? kAnyOpen : kDocsLess1;
    db::proc::ManifestAdded added;
    std::optional<db::StatementRows> newest;
    if (together) {
        QList<db::Statement> statements =
            db::proc::addManifestRowStatements(e, v.scan.rule, v.scan.weightRow ? std::optional(out.weightType) : std::nullopt);
        // The refill read goes in front of the last statement, which has to remain last. Four
        // statements become five, with the read at index 3, which is size - 2 after the insertion.
        // The row's answer is taken from index 1, so the list must have at least three statements
        // beforehand, or the insertion would move it.
        statements.insert(statements.size() - 1, newestPacketStatement(ctx, h));  // on the kept plans too
        const QList<db::StatementRows> answers = db::sendTogether(ctx.main, statements);
        added = db::proc::manifestRowAdded(answers.value(1));
        newest = answers.value(statements.size() - 2);
    } else {
        db::Transaction tx(ctx.main);  // the row and its weight row stand or fall together
        added = db::proc::addManifestRow(ctx.main, e, v.scan.rule);
        // A duplicate stores no manifest row, so it gets no weight row either.
        if (!added.consignFlag && v.scan.weightRow) db::proc::addManifestWeightRow(ctx.main, e, out.weightType);
        tx.commit();
    }

    out.code = code;
    out.remarks = remarks;
    out.weight = e.weight;
    // Ownership is tested before the duplicate mark, and this refusal starts a new outcome, so the
    // code, remarks and weight set above are not returned with it.
    if (added.refusal == db::proc::ManifestRefusal::OwnedElsewhere)
        return refusal(ScanResult::NumberTaken,
                       v.typedNumber() ? QStringLiteral("Manifest No : %1 Already Exists.").arg(h.manifestNo)
                                       : kTypeNewManifestText,
                       v.typedNumber() ? QStringLiteral("Manual Manifest") : QString(), MessagePlace::MessageBox);
    // Other screens get the Duplicate result without a text and must react to the result itself.
    if (added.consignFlag) {
        out.result = ScanResult::Duplicate;
        if (v.remarksStores() || v.scan.duplicateTold) {  // the typed entries say so
            out.message = QStringLiteral("ConsignNo Already Exist. Please Try Again.");
            out.title = QStringLiteral("Manifest Entry");
            out.place = MessagePlace::MessageBox;
        }
        return out;
    }
    out.result = ScanResult::Stored;
    out.packetNo = added.packetNo;
    out.docCount = added.sNo;
    // The test is for equality: with 20 documents a packet the row with serial 20 completes it,
    // and no other row does.
    out.completed = v.close.completion.byCount && added.sNo == h.packetDocs;
    // An empty listing from the joint read is also an answer. The packet is read separately only
    // when no such read was made.
    out.listing = newest ? newestPacketFrom(*newest, h, refill) : listNewestPacket(ctx, h, refill);
    return out;
}

}  // namespace

// Cuts the text at its first digit and keeps everything behind it as the number part: "ABC123"
// gives "ABC" and "123", "AB12C3" gives "AB" and "12C3". Text without a digit is all origin. Only
// 0 to 9 count as digits, not those of other scripts.
ScanSplit SeparateFunction(const QString &text)
{
    const QString t = text.trimmed();
    ScanSplit out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9')) {
            out.consignText = t.mid(i);
            return out;
        }
        out.originCode += t.at(i);
    }
    return out;
}

ConsignCode parseConsignCode(const QString &text, const QString &regionCode)
{
    const ScanSplit split = SeparateFunction(text);
    ConsignCode out;
    // A bare number belongs to the own region. The caller cannot see afterwards that the origin
    // was missing, which is why the premium check in precheck splits the raw text again.
    out.originCode = split.originCode.isEmpty() ? regionCode : split.originCode;
    out.consignText = split.consignText;
    // Only capitals in the number part are changed. "12A4" becomes "12S4", which still fails the
    // digits test, so the change shows in consignText but does not make a number valid.
    for (const QChar c : {u'A', u'B', u'C', u'D', u'E', u'F'}) out.consignText.replace(c, QLatin1Char('S'));
    // Up to 14 digits always fit a qint64, so the conversion below cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,14}$"));
    if (out.originCode.isEmpty() || !digits.match(out.consignText).hasMatch()) return out;
    out.consignNo = out.consignText.toLongLong();
    // A number made of zeros, such as "000", passes the pattern but is not valid.
    out.valid = out.consignNo != 0;
    return out;
}

int scanBoxKey(int key)
{
    // Backspace, Enter, Escape and the slash pass unchanged. Of the rest, letters come back as
    // capitals ("a", 97, becomes 65), digits stay, and any other key gives 0.
    if (key == 8 || key == 13 || key == 27 || key == '/') return key;
    const QChar c = QChar(key).toUpper();
    if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return c.unicode();
    return 0;
}

QString scanRemarks(const QString &originCode, const QString &destination, const QString &typedRemarks,
                    const QString &regionCode, bool orvKeepsRemarks, const QString &tag)
{
    // The tests run from the own region to the destination to ORV, and the first match decides.
    // With region "ABC" and tag "HOTC", origin "ABC" keeps the typed text or gives "HOTC" if there
    // is none; an origin equal to the destination gives "HOTC RTN"; another gives "HOTC FWD".
    // Typed text is dropped in the last two cases. ORV keeps it, without the tag, if the variant
    // says so.
    const QString typed = typedRemarks.trimmed();
    const QString prefix = tag.isEmpty() ? QString() : tag + QLatin1Char(' ');
    if (originCode.left(3) == regionCode) return typed.isEmpty() ? tag : typed;
    if (originCode == destination.trimmed()) return prefix + QStringLiteral("RTN");
    if (originCode != kOrv || !orvKeepsRemarks) return prefix + QStringLiteral("FWD");
    return typed;
}

QString scanWeightType(std::optional<double> bookedWeight, double hotcWeight, double boxWeight)
{
    // "Manual" means that the box weight was the one used. A tie counts as manual: box 0.7 against
    // HOTC 0.7 gives "Manual", 0.5 against 0.7 "Automatic". It must be given the same three
    // weights as scanWeight to describe its result.
    return !bookedWeight && boxWeight >= hotcWeight ? QStringLiteral("Manual") : QStringLiteral("Automatic");
}

double scanWeight(std::optional<double> bookedWeight, double hotcWeight, double boxWeight)
{
    // A booking replaces the box weight even when it is smaller, and the HOTC weight is a lower
    // limit for either. Booked 0.5, HOTC 0.7 and box 9 give 0.7; with no booking they give 9.
    const double base = bookedWeight ? *bookedWeight : boxWeight;
    return base < hotcWeight ? hotcWeight : base;
}

double leadingNumber(const QString &text)
{
    // Reads as much of the start as forms a number: "0.75 kg" gives 0.75 and "1,5" gives 1. Text
    // that does not start with a number gives 0, which callers treat as no weight.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)"));
    const auto m = number.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0;
}

ScanContext ScanContext::fromSession(const screenargs::Manifest &args)
{
    const Session &s = session();
    // The values are taken once, so a later change in the session does not reach a context that
    // already exists.
    ScanContext c;
    c.main = gcnMain();
    c.config = gcnConfig();
    c.regionCode = s.gstrRegionCode;
    c.hostName = s.gstrHostName;
    c.loginUser = s.gstrLoginUser;
    c.branchCode = s.gstrBranchCode;
    c.workBranchCode = s.gstrWorkBranchCode;
    c.manifestMode = screenargs::text(args.mode);
    c.manifestType = screenargs::text(args.type);
    return c;
}

std::optional<int> destinationDocs(QSqlDatabase cn, const QString &cityCode)
{
    const auto row = db::firstRow(cn, QStringLiteral("SELECT MF_Docs FROM CityMaster WHERE CityCode = ?"),
                                  {cityCode.trimmed()});
    // An unknown city gives nothing, while a known one without a document count gives 0. precheck
    // asks only whether the city is known, so a count of 0 passes there.
    if (!row) return std::nullopt;
    return row->value(0).toInt();
}

PacketListing listPacket(const ScanContext &ctx, const ManifestHeader &header, int packetNo)
{
    PacketListing out;
    // The rows are limited to this PC, mode and the header's number. With 0 on the header just the
    // open rows of the packet appear.
    QSqlQuery q = db::exec(ctx.main,
                           QStringLiteral("SELECT SlNo, OriginCode, ConsignmentNo, Remarks, Weight FROM Manifest WHERE ")
                               + kPcPacket + QStringLiteral(" AND PacketNo = ? AND ManifestNo = ? ORDER BY SlNo"),
                           pcPacket(ctx, header) << packetNo << header.manifestNo);
    while (q.next())
        out.rows << PacketRow{q.value(0).toInt(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toString(),
                              q.value(4).toDouble()};
    if (!out.rows.isEmpty()) {
        out.packetNo = packetNo;
        out.docCount = out.rows.last().slNo;
    }
    return out;
}

PacketListing listNewestPacket(const ScanContext &ctx, const ManifestHeader &header, int limit)
{
    // A label's number is its own packet: the newest of that number.
    const bool labelled = header.manifestNo > 0;
    // Only the highest packet number is considered; if that packet is too full for `limit`, no
    // older one is tried. newestPacketStatement does the same in one statement and has to be kept
    // in line.
    const auto newest = db::firstRow(ctx.main,
                                     QStringLiteral("SELECT PacketNo, MAX(SlNo) FROM Manifest WHERE ") + kPcPacket
                                         + (labelled ? QStringLiteral(" AND ManifestNo = ?") : QString())
                                         + QStringLiteral(" GROUP BY PacketNo ORDER BY PacketNo DESC LIMIT 1"),
                                     labelled ? pcPacket(ctx, header) << header.manifestNo : pcPacket(ctx, header));
    if (!newest) return {};
    // The serial tested here may come from a numbered row, but listPacket then takes only rows
    // with the header's number, so the result can still be empty.
    return newestListed(newest->value(1).toInt(), limit, header) ? listPacket(ctx, header, newest->value(0).toInt()) : PacketListing{};
}

int packetRowCount(const ScanContext &ctx, const ManifestHeader &header, int packetNo)
{
    // A header with a number counts all rows of that number, whatever the packet, date or machine.
    // Without one the packet is counted across machines and limited to the opener's type.
    if (header.manifestNo > 0)
        return db::scalar(ctx.main, QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestNo = ?"), {header.manifestNo})
            .toInt();
    if (packetNo <= 0) return 0;
    return db::scalar(ctx.main,
                      QStringLiteral("SELECT COUNT(*) FROM Manifest WHERE ManifestDate = ? AND Destination = ?"
                                     " AND ManifestMode = ? AND ManifestType = ? AND PacketNo = ?"),
                      {header.manifestDate, header.destination.trimmed(), ctx.manifestMode, ctx.manifestType, packetNo})
        .toInt();
}

namespace {

// The checks before any row is read: on a screen whose weight box stores, a weight and a
// number first; the manifest date (before a typed entry's whole-entry test), the header,
// the accepted manifest number, the premium origin and the number rules. A refusal, or nothing with `code` and `serverNow` set.
// `read`: the server's time and the destination's MF_Docs as the PostgreSQL road read them.
std::optional<ScanOutcome> precheck(const ScanContext &ctx, const ManifestHeader &header, const ScanInput &input,
                                    const ManifestScreenVariant &variant, bool storing, QDateTime &serverNow,
                                    ConsignCode &code, const ScanReads *read = nullptr)
{
    // These two tests need no server values, and the weight is named first when both boxes are
    // empty.
    if (storing && variant.weightStores()) {
        if (leadingNumber(input.weightText) == 0)
            return refusal(ScanResult::ZeroWeight, QStringLiteral("Enter Weight"), QString(), MessagePlace::MessageBox);
        if (input.scanText.trimmed().isEmpty())
            return refusal(ScanResult::ConsignMissing, QStringLiteral("Enter Consignment No"), QString(),
                           MessagePlace::MessageBox);
    }
    serverNow = read ? read->serverNow : db::serverNow(ctx.main);
    const bool typedEntry = variant.remarksStores();
    // This road ends before the date and destination tests, so a number can be checked while the
    // header is unfinished. Both are tested when the entry is stored.
    if (typedEntry && !storing) {  // the typed number alone: its rules, then its proposals
        if (input.scanText.trimmed().isEmpty()) return refusal(ScanResult::Empty);  // an empty Enter does nothing
        if (variant.scan.number != NumberSource::Issued && header.manifestNo <= 0)
            return refusal(ScanResult::NumberMissing, kNumberMissingText, kManifest, MessagePlace::MessageBox);
        code = parseConsignCode(input.scanText, ctx.regionCode);
        if (!code.valid) return refusal(ScanResult::Invalid, kTypedNumberRulesText, kManifest, MessagePlace::MessageBox);
        return std::nullopt;
    }
    // The date is compared with the server's day, so a wrong PC clock cannot let a scan into
    // another day. The server's date goes back with the refusal for the caller to use.
    if (variant.scan.day != ManifestDay::AnyOpenDay && header.manifestDate != serverNow.date()) {
        ScanOutcome out = refusal(ScanResult::DateMismatch, QStringLiteral("Manifest Date is Mismatched. Select Correct Date"),
                                  QString(), MessagePlace::MessageBox);
        out.serverDate = serverNow.date();
        return out;
    }
    if (typedEntry) {  // the store tests the whole entry again
        const bool noName = variant.needsManifestBy() && header.manifestBy.trimmed().isEmpty();
        // The city is looked up last, so without advance reads an incomplete entry costs no query.
        // An empty number is reported as a missing field here, whereas on a scan it gives the
        // silent Empty result further down.
        if (header.destination.trimmed().isEmpty() || noName || input.scanText.trimmed().isEmpty()
            || !(read ? read->docs : destinationDocs(ctx.main, header.destination)))
            return refusal(ScanResult::HeaderMissing,
                           variant.needsManifestBy()
                               ? QStringLiteral("Destination and ManifestBy and ConsignNo should not Empty.")
                               : QStringLiteral("Destination and ConsignNo should not be Empty."),
                           variant.needsManifestBy() ? QStringLiteral("Computer Manifest") : QStringLiteral("Manual Manifest"),
                           MessagePlace::MessageBox);
    }
    // A weight is demanded at this point only from variants with a scale; a box that reads as 0
    // counts as no weight.
    const bool needsWeight = variant.scan.weight.scale.has_value();  // the scale's reading
    if (header.destination.trimmed().isEmpty() || header.manifestBy.trimmed().isEmpty()
        || (needsWeight && leadingNumber(input.weightText) == 0))
        return refusal(ScanResult::HeaderMissing,
                       needsWeight ? QStringLiteral("Destination and ManifestBy or Weight should not be Empty")
                                   : QStringLiteral("Destination and ManifestBy should not be Empty"),
                       QStringLiteral("Scanner Manifest"), MessagePlace::MessageBox);
    if (input.scanText.trimmed().isEmpty()) return refusal(ScanResult::Empty);
    if (variant.scan.number != NumberSource::Issued && header.manifestNo <= 0)  // no number accepted on this header
        return refusal(ScanResult::NumberMissing, kNumberMissingText, QStringLiteral("Scanner Manifest"),
                       MessagePlace::MessageBox);
    code = parseConsignCode(input.scanText, ctx.regionCode);
    // The origin is taken from the raw text, because parseConsignCode would have filled in the
    // region code for a bare number. The test comes before the number rules, so a wrong origin is
    // named even if the number is bad as well.
    if (!variant.scan.premiumOrigin.isEmpty() && SeparateFunction(input.scanText).originCode != variant.scan.premiumOrigin)
        return refusal(ScanResult::NotPremium,
                       QStringLiteral("This Consignment No. is not %1 Booking. Kindly Check the Consignments")
                           .arg(variant.scan.premiumOrigin),
                       QString(), MessagePlace::MessageBox);
    if (!code.valid)
        return typedEntry ? refusal(ScanResult::Invalid, kTypedNumberRulesText, kManifest, MessagePlace::MessageBox)
                          : refusal(ScanResult::Invalid);
    return std::nullopt;
}

}  // namespace

ScanOutcome scanConsignment(const ScanContext &ctx, const ManifestHeader &header, const ScanInput &input,
                            const ManifestScreenVariant &variant)
{
    try {
        QDateTime serverNow;
        // An edit takes the step-by-step road on every kind of connection, because editRow does
        // its own reads.
        ConsignCode code;
        // PostgreSQL: the reads in one round trip, the writes and the refill in a second.
        const bool together = !input.edit && db::canSendTogether(ctx.main);
        std::optional<ScanReads> read;
        // The reads run before the first check, so on this road even an entry without a weight
        // costs one round trip.
        if (together) read = readBeforeStore(ctx, header, input, variant);
        const ScanReads *pre = read ? &*read : nullptr;
        if (auto refused = precheck(ctx, header, input, variant, true, serverNow, code, pre)) return *refused;
        const QString remarks = scanRemarks(code.originCode, header.destination, input.remarksText, ctx.regionCode,
                                            variant.scan.orvKeepsRemarks, variant.scan.remarksTag);
        // A typed entry keeps the text of its remarks box for an edit; the other screens use the
        // remarks derived from the origin.
        if (input.edit) return editRow(ctx, header, input, code, variant.remarksStores() ? input.remarksText.trimmed() : remarks, variant);
        return storeScan(ctx, header, input, code, remarks, variant, serverNow, pre);
    } catch (const db::DbError &e) {
        return refusal(ScanResult::Failed, e.message(), QStringLiteral("Scanner Manifest"), MessagePlace::MessageBox);
    }
}

ScanOutcome checkConsignment(const ScanContext &ctx, const ManifestHeader &header, const QString &scanText,
                             const ManifestScreenVariant &variant, const QString &remarksText,
                             const std::optional<EditTarget> &edit)
{
    try {
        QDateTime serverNow;
        ScanOutcome out;
        // With `storing` false the weight is left out of the tests, so an empty one can be passed.
        // Accepted on a scan screen means only that header and number are in order; repeats and
        // cancelled bookings are found when the scan is stored.
        if (auto refused = precheck(ctx, header, ScanInput{scanText, remarksText, {}, std::nullopt}, variant, false,
                                    serverNow, out.code))
            return *refused;
        if (variant.remarksStores())  // an edit keeping its number is no repeat of itself
            return proposeTyped(ctx, header, out.code, variant, edit && edit->consignNo == out.code.consignNo);
        out.result = ScanResult::Accepted;
        return out;
    } catch (const db::DbError &e) {
        return refusal(ScanResult::Failed, e.message(), QStringLiteral("Scanner Manifest"), MessagePlace::MessageBox);
    }
}

qint64 numberPacket(const ScanContext &ctx, const ManifestHeader &header, int packetNo, bool closeToo)
{
    // The number is returned unchanged, so a caller can use the result without asking whether it
    // is new.
    if (header.manifestNo > 0) {  // a scanned or typed number: nothing to issue
        if (closeToo) db::proc::CloseManifest(ctx.main, header.manifestNo);
        return header.manifestNo;
    }
    db::qualified(ctx.main, db::kConfigDb, QStringLiteral("TBL_MANIFEST_NO_RANGE"));  // before the transaction
    db::Transaction tx(ctx.main);
    // Issuing and closing share one transaction, so the new number and its closing are committed
    // together. The number is returned only after the commit.
    const qint64 n = db::proc::NextManifestNo(ctx.main, ctx.config, ctx.branchCode, header.manifestDate,
                                              header.destination.trimmed(), ctx.manifestMode, ctx.manifestType,
                                              packetNo);
    if (closeToo) db::proc::CloseManifest(ctx.main, n);
    tx.commit();
    return n;
}

// Meant for a number that exists already. Unlike numberPacket it opens no transaction and issues
// nothing.
void closeNumbered(const ScanContext &ctx, qint64 manifestNo) { db::proc::CloseManifest(ctx.main, manifestNo); }

}  // namespace manifest
