#pragma once

#include "data/pipeline.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// The manifest procedures: rows are added to packets, packets are numbered from
// the branch's range. Each runs in one transaction on the monthly connection
// (joining the caller's when one is open) and holds the packet lock of its
// (manifest date, mode) for that transaction, so adding a row, choosing a
// packet and numbering a packet never interleave between counters.
// Failures are db::DbError; a refusal leaves nothing changed.
namespace db::proc {

// One consignment handed to sp_Manifest and its variants. Texts as the screen
// holds them (they are trimmed here); the dates are the caller's.
struct ManifestEntry {
    QDate manifestDate;
    QString destination;
    QString manifestMode;   // "Computer", "HOTC", "Manual", "Auto"
    qint64 consignmentNo = 0;
    double weight = 0;
    QString remarks;
    QString manifestBy;
    QString originCode;
    QString manifestType;   // "Normal", "Bulk", "HOTC"
    QString branchCode;
    QString entryTime;      // the PC's time of day, "HH:mm:ss"
    QString createUser;
    QString createDate;     // the server's date and time, "yyyy-MM-dd HH:mm:ss"
    QString machineId;
    qint64 manifestNo = 0;  // a pre-printed label's number the row carries from the start; 0: numbered at close
};

// Why a row was not added.
enum class ManifestRefusal {
    None,
    Duplicate,       // the consignment already stands in a packet of that date and mode
    OwnedElsewhere,  // the label's number is closed or carries rows of another date, destination or mode;
                     // a typed number carries rows of that date of another destination, mode or machine
};

// What the caller reads back. consignFlag: the row was refused (refusal says
// why); nothing was added and the other two are 0.
struct ManifestAdded {
    int packetNo = 0;
    int sNo = 0;
    bool consignFlag = false;
    ManifestRefusal refusal = ManifestRefusal::None;
};

// How the packet of a new row is chosen.
enum class PacketRule {
    CloseAtDocs,   // the open packet takes rows while under the destination's MF_Docs
    ManualClose,   // the open packet takes rows whatever its count (the screen closes it)
    TypedNumber,   // the row goes under the typed manifest number (entry.manifestNo > 0)
};

// Adds one row: this PC's newest open packet of (date, destination, mode, type)
// when the rule lets it take another row, else a new packet numbered one above
// the highest packet of (date, destination, mode) over every PC and type.
// SlNo = the packet's highest SlNo + 1.
// A row with a label's number (entry.manifestNo > 0) goes, whatever the rule, into
// the packet of that number (this PC's newest, else any PC's of the date,
// destination and mode; else a new packet) with SlNo = the number's highest + 1;
// the number is locked too, so the serials of a number run 1..n whichever PC stores.
// packetSize: the rows a CloseAtDocs packet takes (kDestinationDocs: the destination's MF_Docs).
inline constexpr int kDestinationDocs = -1;
// `docsRead`, when given for a CloseAtDocs row of kDestinationDocs, receives the
// destination's MF_Docs (0 when it has none), read with the row's own statements; for a
// row it refuses it is left as it was.
ManifestAdded addManifestRow(QSqlDatabase cn, const ManifestEntry &entry, PacketRule rule,
                             int packetSize = kDestinationDocs, int *docsRead = nullptr);

inline ManifestAdded sp_Manifest(QSqlDatabase cn, const ManifestEntry &entry)
{
    return addManifestRow(cn, entry, PacketRule::CloseAtDocs);
}
inline ManifestAdded sp_Manifest_BarCodeMFNo(QSqlDatabase cn, const ManifestEntry &entry)
{
    return addManifestRow(cn, entry, PacketRule::CloseAtDocs);
}
inline ManifestAdded sp_Manifest_ManualClose(QSqlDatabase cn, const ManifestEntry &entry)
{
    return addManifestRow(cn, entry, PacketRule::ManualClose);
}
// A row under a typed manifest number (the manual manifests): the number belongs, on the
// manifest date, to the destination, mode and machine of its first row of that date
// (else refused OwnedElsewhere); the row goes into this machine's newest packet of
// (date, destination, mode, number), else a new packet, with SlNo = its highest + 1.
// Throws for a number below 1 (a typed number is needed).
inline ManifestAdded sp_ManualManifest(QSqlDatabase cn, const ManifestEntry &entry)
{
    return addManifestRow(cn, entry, PacketRule::TypedNumber);
}

// addManifestRow for db::sendTogether (PostgreSQL): the locks, then the checks, the packet,
// the insert and (with a weightType) the weight row of addManifestWeightRow as one
// statement, so a row costs one round trip; the same rules and refusals. The statements
// between the first and the last (a caller may add its own there, the refill's read) run
// on plans kept for the session; the last one puts the planner's way back.
// manifestRowAdded reads the second statement's answer. Throws DbError as addManifestRow
// for an entry it refuses outright.
QList<db::Statement> addManifestRowStatements(const ManifestEntry &entry, PacketRule rule,
                                              const std::optional<QString> &weightType = std::nullopt,
                                              int packetSize = kDestinationDocs);
ManifestAdded manifestRowAdded(const db::StatementRows &insertAnswer);

// The weight row of a stored consignment (TBL_MANIFEST_WEIGHT_DET, by named columns):
// how its weight was taken, "Manual" or "Automatic". The caller's transaction holds it
// with the Manifest row, so neither stands without the other.
void addManifestWeightRow(QSqlDatabase cn, const ManifestEntry &entry, const QString &weightType);

// Takes the packet lock of (date, mode) inside the open transaction of `cn`
// (PostgreSQL: a transaction advisory lock; SQLite: the write transaction
// itself already serialises). Other writers of manifest rows call it too.
void lockManifestPackets(QSqlDatabase cn, const QDate &manifestDate, const QString &manifestMode);

// The branch's manifest-number range (config TBL_MANIFEST_NO_RANGE).
struct ManifestRange {
    qint64 start = 0;
    qint64 end = 0;
};
// Throws when the branch has no range row.
ManifestRange sp_GetManifestLimit(QSqlDatabase cnConfig, const QString &branchCode);

struct AutoManifestNo {
    qint64 manifestNo = 0;
    bool issued = false;  // true: newly taken from the range; false: the packet already had it
};

// Numbers a packet: a packet already numbered returns its number; otherwise the
// range's next number is taken and written to every row of the packet in the
// same transaction (a rollback returns the number). Throws for a packet number
// below 1, a packet without rows, an unknown range and an exhausted range.
AutoManifestNo sp_AutoManifestNo(QSqlDatabase cn, const QDate &manifestDate, const QString &destination,
                                 const QString &manifestMode, const QString &manifestType, int packetNo,
                                 qint64 startNo, qint64 endNo);

// How a numbering marks the rows of the packet's number in its own transaction: printed
// (PrintStatus 1) and, with a valid modiDate, ModiDate; as
// "UPDATE Manifest SET PrintStatus = 1[, ModiDate = ?] WHERE ManifestNo = <the number>"
// run after it.
struct PacketMark {
    bool printed = false;
    QVariant modiDate;  // invalid: ModiDate left as it is
};

// The closing packet's manifest number: the branch's range, then the packet's
// number. Throws unless the number is above 0 and, when newly issued, inside
// the range. `mark`: what the rows of the number are marked with too.
qint64 NextManifestNo(QSqlDatabase cn, QSqlDatabase cnConfig, const QString &branchCode,
                      const QDate &manifestDate, const QString &destination, const QString &manifestMode,
                      const QString &manifestType, int packetNo, const PacketMark &mark = {});

// One consignment of a packet that a delete removes: how it is found and what
// the delete found. Empty texts and 0 leave a condition out.
struct ManifestRowKey {
    QDate manifestDate;
    qint64 consignmentNo = 0;
    QString originCode;
    QString destination;
    QString manifestMode;
    QString machineId;
    int packetNo = 0;
    bool openOnly = false;  // only a row of an open packet (ManifestNo 0)
};
struct DeletedManifestRow {
    bool deleted = false;
    QString originCode;
    QString destination;
    QString manifestMode;
    int packetNo = 0;
    int slNo = 0;
};

// Deletes the first row the key finds, in one transaction under the packet lock:
// `log` runs first (inside the transaction, so a failed log deletes nothing and
// a failed delete logs nothing), then the delete, then one statement closes the
// packet's serial numbers up (SlNo k becomes k - 1 above the deleted row). The
// packet is the deleted row's own: date, destination, mode, type, packet and
// manifest number. No row found: nothing is logged and deleted is false.
DeletedManifestRow DeleteManifestEntry(QSqlDatabase cn, const ManifestRowKey &key,
                                       const std::function<void(const DeletedManifestRow &)> &log);

// Marks a manifest closed (PrintStatus 1 on every row of the number) in one
// transaction; returns the rows marked. A number below 1 marks nothing (0 would
// name every open packet).
int CloseManifest(QSqlDatabase cn, qint64 manifestNo);

// Cancels a numbered manifest: its Manifest rows of that date, destination and
// packet and its config TBL_NOT_ISSUED_CONSIGNMENT_DET rows of that number and
// date go in one transaction (both or neither). Returns the Manifest rows
// deleted; a number below 1 deletes nothing.
int CancelManifest(QSqlDatabase cn, qint64 manifestNo, const QDate &manifestDate, const QString &destination,
                   int packetNo);

}  // namespace db::proc
