/*
 * Keeps registers of weighed consignments, one numbered list per manifest date, with a
 * RegisterVariant supplying the table name, captions and optional callbacks so that the same
 * functions serve each register. Typed text becomes a key through splitConsignment, and saveEntry
 * then inserts or corrects the row, while deleteEntry removes one and renumbers the rest of its
 * date. Both writers open a transaction and take lockDate before they read serials, because the
 * numbering depends on nobody else changing that date meanwhile. The two variants at the end are
 * built once and shared by reference.
 */
#include "manifest/core/weightregister.h"

#include "common/core/deletedlog.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/statementcache.h"
#include "data/transaction.h"
#include "editor/core/editorcore.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace manifest::registers {

using db::exec;
using db::firstRow;
using db::scalar;

// Cuts the text at its first digit: "BLR 12345" gives origin "BLR" and number 12345, while a bare
// "12345" takes the region code as origin. Returns nullopt when there is no number, when the
// number is zero, or when neither the text nor the region code yields an origin.
std::optional<ConsignmentKey> splitConsignment(const QString &text, const QString &regionCode)
{
    const QString t = text.trimmed();
    qsizetype first = 0;
    while (first < t.size() && !t.at(first).isDigit()) ++first;
    QString origin = t.left(first).trimmed();
    const QString number = t.mid(first);
    // At most 14 digits pass, so toLongLong below cannot overflow.
    if (number.isEmpty() || number.size() >= 15) return std::nullopt;
    // The scan above stops at any Unicode digit, so this accepts ASCII digits only. It also
    // refuses letters or blanks after the number begins, as in "123A4".
    for (QChar c : number)
        if (c < u'0' || c > u'9') return std::nullopt;
    if (origin.isEmpty()) origin = regionCode.trimmed();
    if (origin.isEmpty()) return std::nullopt;
    const qint64 n = number.toLongLong();
    if (n == 0) return std::nullopt;
    return ConsignmentKey{origin, n};
}

// Adds the two sides of a count written as a sum: "2 + 3" loses its blanks, splits at the plus and
// gives 5. Only the first plus splits the text.
int bookedPieces(const QString &pieces)
{
    QString t = pieces;
    t.remove(u' ');
    const qsizetype plus = t.indexOf(u'+');
    if (plus < 0) return int(editor::leadingWhole(t));
    return int(editor::leadingWhole(t.left(plus)) + editor::leadingWhole(t.mid(plus + 1)));
}

std::optional<BookedConsignment> bookedOn(QSqlDatabase cn, qint64 number, const QDate &date)
{
    // The half-open range from midnight to the next midnight finds bookings stored with a time of
    // day and leaves out one made exactly at the next midnight.
    const auto r = firstRow(cn,
                            QStringLiteral("SELECT Weight, Pieces, CityCode FROM Invoice WHERE ConsignmentNo = ?"
                                           " AND BookingDate >= ? AND BookingDate < ?"),
                            {number, date.startOfDay(), date.addDays(1).startOfDay()});
    if (!r) return std::nullopt;
    return BookedConsignment{r->value(0).toDouble(), bookedPieces(r->value(1).toString()),
                             r->value(2).toString().trimmed()};
}

// The save's statements are kept prepared (one round trip each on PostgreSQL).
namespace {

// Holds the date's serials against the other counters until the transaction ends
// (PostgreSQL; SQLite's write transaction holds the whole file).
void lockDate(QSqlDatabase cn, const RegisterVariant &v, const QDate &date)
{
    // The key is table name and ISO date, such as "HotcWeight/2024-03-05", so different registers
    // or dates normally do not wait for each other. Two keys with the same hash would merely wait
    // needlessly. The lock ends with the transaction, so call this only inside one.
    if (!db::isSqlite(cn))
        db::proc::cachedScalar(cn, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"),
               {v.table + QStringLiteral("/") + date.toString(Qt::ISODate)});
}

QString keyWhere() { return QStringLiteral(" WHERE ManifestDate = ? AND Origin = ? AND ConsignmentNo = ?"); }

// The order must match the placeholders of keyWhere: date, origin, number.
QVariantList keyValues(const QDate &date, const ConsignmentKey &k) { return {date, k.origin, k.number}; }

}  // namespace

bool isRegistered(QSqlDatabase cn, const RegisterVariant &v, const QDate &date, const ConsignmentKey &key)
{
    // The selected 1 carries no data; a valid value just means that a row was found.
    return db::proc::cachedScalar(cn, QStringLiteral("SELECT 1 FROM ") + v.table + keyWhere(), keyValues(date, key)).isValid();
}

bool dateHasRows(QSqlDatabase cn, const RegisterVariant &v, const QDate &date)
{
    return scalar(cn, QStringLiteral("SELECT 1 FROM ") + v.table + QStringLiteral(" WHERE ManifestDate = ?"), {date})
        .isValid();
}

// Gives 1 on a date without rows. When the number is to be stored, call it after lockDate in the
// same transaction, or two counters could read the same maximum.
int nextSerialNo(QSqlDatabase cn, const RegisterVariant &v, const QDate &date)
{
    return db::proc::cachedScalar(cn, QStringLiteral("SELECT COALESCE(MAX(SerialNo), 0) + 1 FROM ") + v.table
                          + QStringLiteral(" WHERE ManifestDate = ?"),
                  {date})
        .toInt();
}

// Inserts a new entry, or corrects the loaded row when one is given. Refusals and database errors
// caught in the transaction come back in the result's kind, so callers must look at it; an
// inserted or corrected row also returns its serial.
SaveResult saveEntry(QSqlDatabase cn, const RegisterVariant &v, const RegisterEntry &e,
                     const std::optional<LoadedRow> &loaded, const Writer &who, const QDateTime &serverNow)
{
    SaveResult out;
    if (v.dateAllowed && !v.dateAllowed(e.manifestDate, serverNow.date())) {
        out.kind = SaveResult::Kind::WrongDate;
        return out;
    }
    // A correction stays on the loaded row's date (the listed date).
    const QDate date = loaded ? loaded->date : e.manifestDate;
    const QString now = db::dialect(cn).now();
    try {
        db::Transaction tx(cn);
        // Taken before the duplicate check and the serial read, so that both answers still hold
        // when the row is written.
        lockDate(cn, v, date);
        // The origin is compared without case, so changing "blr" to "BLR" with the same number
        // counts as the same consignment. Such a correction must skip the duplicate check, which
        // could find the very row being corrected.
        const bool inPlace = loaded && loaded->key.origin.compare(e.key.origin, Qt::CaseInsensitive) == 0
                             && loaded->key.number == e.key.number;
        if (!inPlace && isRegistered(cn, v, date, e.key)) {
            out.kind = SaveResult::Kind::Registered;
            return out;
        }
        if (loaded) {
            QString set = QStringLiteral("UPDATE ") + v.table
                          + QStringLiteral(" SET Origin = ?, ConsignmentNo = ?, Weight = ?, Remarks = ?");
            QVariantList values{e.key.origin, e.key.number, e.weight, e.remarks};
            // The callback must add its values in the order of its placeholders and before the key
            // values, since binding is by position. An in-place HOTC correction binds four common
            // values, two of its own and three for the key: nine in all.
            if (v.correctOwn) v.correctOwn(set, values, e, who, inPlace, now);
            values << keyValues(date, loaded->key);
            // No row matched: the loaded entry was removed or renamed since it was read. Nothing
            // is written in that case.
            if (db::execCount(cn, set + keyWhere(), values) == 0) {
                out.kind = SaveResult::Kind::Gone;
                return out;
            }
            out.kind = inPlace ? SaveResult::Kind::CorrectedInPlace : SaveResult::Kind::CorrectedNumber;
            out.serialNo = loaded->serialNo;
        } else {
            out.serialNo = nextSerialNo(cn, v, date);
            QString columns = QStringLiteral("ManifestDate, SerialNo, Origin, ConsignmentNo, Weight, Remarks, EntryTime,"
                                             " MachineId, CreateUser, CreateDate");
            QVariantList values{date,
                                out.serialNo,
                                e.key.origin,
                                e.key.number,
                                e.weight,
                                e.remarks,
                                serverNow.time().toString(QStringLiteral("HH:mm:ss")),
                                who.hostName,
                                who.loginUser,
                                serverNow};
            if (v.insertOwn) v.insertOwn(columns, values, e, who);
            // Placeholders are counted from the values after insertOwn has run, so a callback must
            // add exactly one value per column. HOTC has ten common values and four of its own,
            // giving fourteen marks.
            QString marks = QStringLiteral("?");
            for (int i = 1; i < values.size(); ++i) marks += QStringLiteral(", ?");
            db::proc::cachedExecCount(cn, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(v.table, columns, marks), values);
            out.kind = SaveResult::Kind::Inserted;
        }
        // Runs before the commit, so a database error here also prevents the entry from being
        // committed.
        if (v.afterWrite) v.afterWrite(cn, e, who, now);
        tx.commit();
    } catch (const db::DbError &err) {
        // A key collision reported by the database gets the same answer as the check above. The
        // serial is reset because nextSerialNo may already have filled it in for a row that was
        // not saved.
        if (err.kind() == db::ErrorKind::Duplicate) {
            out.kind = SaveResult::Kind::Registered;
            out.serialNo = 0;
            return out;
        }
        out.kind = SaveResult::Kind::Failed;
        out.serialNo = 0;
        out.error = err.message();
    }
    return out;
}

// Returns false when the row is already gone. The serial is read afresh under the lock instead of
// taken from the loaded row, since another deletion may have shifted it. Database errors are not
// caught here and reach the caller.
bool deleteEntry(QSqlDatabase cn, const RegisterVariant &v, const LoadedRow &row, const QDateTime &pcNow)
{
    db::Transaction tx(cn);
    lockDate(cn, v, row.date);
    const QVariant serial = scalar(cn, QStringLiteral("SELECT SerialNo FROM ") + v.table + keyWhere(),
                                   keyValues(row.date, row.key));
    if (!serial.isValid()) {
        tx.commit();
        return false;
    }
    const int s = serial.toInt();
    // Logged on the same connection and before the delete, while the transaction is open.
    common::logDeletedEntry(cn, row.date, row.key.origin, row.key.number, QString(), v.entryType, pcNow);
    exec(cn, QStringLiteral("DELETE FROM ") + v.table + keyWhere(), keyValues(row.date, row.key));
    // The later serials close up. The unique serial index is checked row by row on both
    // engines, so they pass through their negatives rather than onto a neighbour's number.
    exec(cn, QStringLiteral("UPDATE ") + v.table + QStringLiteral(" SET SerialNo = -SerialNo WHERE ManifestDate = ? AND SerialNo > ?"),
         {row.date, s});
    // After deleting serial 2 of 1 to 5, the rows 3, 4, 5 are now -3, -4, -5, and this turns them
    // into 2, 3, 4. It picks rows by their negative sign, so stored serials must otherwise be
    // positive.
    exec(cn, QStringLiteral("UPDATE ") + v.table + QStringLiteral(" SET SerialNo = -SerialNo - 1 WHERE ManifestDate = ? AND SerialNo < 0"),
         {row.date});
    tx.commit();
    return true;
}

QList<RegisterRow> listRows(QSqlDatabase cn, const RegisterVariant &v, const QDate &date, const Writer &who)
{
    QList<RegisterRow> rows;
    // A register without pieces or city selects a constant in that place, which keeps the column
    // positions read below the same for all variants.
    QString sql = QStringLiteral("SELECT SerialNo, Origin, ConsignmentNo, Weight, %1 Remarks, %2 FROM %3 WHERE ManifestDate = ?")
                      .arg(v.has(RegisterField::Pieces) ? QStringLiteral("NoOfPcs,") : QStringLiteral("0,"),
                           v.has(RegisterField::City) ? QStringLiteral("CityCode") : QStringLiteral("''"), v.table);
    QVariantList values{date};
    // A listScope supplies both its extra conditions and the ORDER BY, and appends its values
    // after the date. Without one, all users' rows of the date are listed.
    sql += v.listScope ? v.listScope(who, values) : QStringLiteral(" ORDER BY SerialNo");
    QSqlQuery q = exec(cn, sql, values);
    while (q.next())
        rows.append({q.value(0).toInt(), {q.value(1).toString(), q.value(2).toLongLong()}, q.value(3).toDouble(),
                     q.value(4).toInt(), q.value(5).toString(), q.value(6).toString()});
    return rows;
}

// Takes the newest dated row of the consignment, with undated rows last and the higher
// HotcWeightId deciding a tie. It reads HotcWeight directly, whatever register the caller works
// with.
std::optional<StickerRow> stickerRow(QSqlDatabase cn, qint64 number, const QString &origin)
{
    const auto r = firstRow(cn,
                            QStringLiteral("SELECT CityCode, Weight, NoOfPcs, HUB_CODE FROM HotcWeight"
                                           " WHERE ConsignmentNo = ? AND Origin = ?"
                                           " ORDER BY CASE WHEN ManifestDate IS NULL THEN 1 ELSE 0 END,"
                                           " ManifestDate DESC, HotcWeightId DESC"),
                            {number, origin.trimmed()});
    if (!r) return std::nullopt;
    // A null hub becomes "RWK", but an empty one stays empty. The last field tells a missing piece
    // count from a stored 0, as both read as 0.
    return StickerRow{r->value(0).toString().trimmed(), r->value(1).toDouble(), r->value(2).toInt(),
                      r->value(3).isNull() ? QStringLiteral("RWK") : r->value(3).toString(), r->value(2).isNull()};
}

// Entries are accepted for the server's current day only, and a save also updates matching
// manifest rows.
const RegisterVariant &hotcRegister()
{
    static const RegisterVariant v{
        .table = QStringLiteral("HotcWeight"),
        .entryType = QStringLiteral("HOTC Weight Entry"),
        .objectName = QStringLiteral("frmHotcWeightEntry"),
        .caption = QStringLiteral("HOTC Weight Entry."),
        .title = QStringLiteral("HOTC Weight Entry"),
        .dateCaption = QStringLiteral("Date"),
        .editDateCaption = QStringLiteral("Date"),
        .fields = {RegisterField::Weight, RegisterField::Pieces, RegisterField::Remarks, RegisterField::City},
        .lookUp = bookedOn,
        .dateAllowed = [](const QDate &entryDate, const QDate &serverDay) { return entryDate == serverDay; },
        .insertOwn =
            [](QString &columns, QVariantList &values, const RegisterEntry &e, const Writer &who) {
                columns += QStringLiteral(", NoOfPcs, BRANCHCODE, HUB_CODE, CityCode");
                values << e.pieces << who.userBranch << who.hubCode << e.cityCode.trimmed();
            },
        // The corrector and the time; pieces when the number stays, else the city.
        .correctOwn =
            [](QString &set, QVariantList &values, const RegisterEntry &e, const Writer &who, bool inPlace,
               const QString &now) {
                // The time is an SQL expression placed in the statement text, so ModiDate has no
                // placeholder and no bound value.
                set += QStringLiteral(", ModiUser = ?, ModiDate = ") + now;
                values << who.loginUser;
                if (inPlace) {
                    set += QStringLiteral(", NoOfPcs = ?");
                    values << e.pieces;
                } else {
                    set += QStringLiteral(", CityCode = ?");
                    values << e.cityCode.trimmed();
                }
            },
        // The manifests of the date carry the registered weight.
        .afterWrite =
            [](QSqlDatabase cn, const RegisterEntry &e, const Writer &who, const QString &now) {
                // The update count is ignored, so a consignment that is on no manifest yet still
                // saves normally.
                db::proc::cachedExecCount(cn,
                                          QStringLiteral("UPDATE Manifest SET Weight = ?, ModiUser = ?, ModiDate = ") + now
                                              + QStringLiteral(" WHERE ManifestDate = ? AND ConsignmentNo = ? AND OriginCode = ?"),
                                          {e.weight, who.loginUser, e.manifestDate, e.key.number, e.key.origin});
            },
        // This user's rows on this machine.
        .listScope =
            [](const Writer &who, QVariantList &values) {
                values << who.loginUser << who.hostName;
                return QStringLiteral(" AND CreateUser = ? AND MachineId = ? ORDER BY MachineId, SerialNo");
            },
    };
    return v;
}

// Sets only the table and the texts; the callbacks stay at their defaults. Where a callback is
// empty, saveEntry and listRows skip it, so a register can do without its own date rule, columns
// or list scope.
const RegisterVariant &bookingDocsRegister()
{
    static const RegisterVariant v{.table = QStringLiteral("BookingDocWeight"),
                                   .entryType = QStringLiteral("Booking Docs. Weight Entry"),
                                   .objectName = QStringLiteral("frmBookingDocWgtEntry"),
                                   .caption = QStringLiteral("Weighted Docs Entry."),
                                   .title = QStringLiteral("Booking Docs. Weight Entry"),
                                   .dateCaption = QStringLiteral("BK. Date"),
                                   .editDateCaption = QStringLiteral("Bk Date")};
    return v;
}

}  // namespace manifest::registers
