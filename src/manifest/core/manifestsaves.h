#pragma once

#include "data/procedures/manifest.h"
#include "manifest/core/scannercore.h"

#include <QDate>
#include <QList>
#include <QString>

// What the manifest screens write besides the scan, without their windows: the
// review of the day's rows with its checked corrections, and the logged deletes
// (from the open packet, or by number from any packet). The screens turn the
// verdicts into their messages.
namespace manifest {

// ---- Review -------------------------------------------------------------

// One Manifest row of the review.
struct ReviewRow {
    qint64 manifestId = 0;
    QDate manifestDate;
    QString destination;
    qint64 consignNo = 0;
    int slNo = 0;
    int packetNo = 0;
    double weight = 0;
    QString remarks;
    qint64 manifestNo = 0;
};

// The rows of this machine, date and mode (with a `manifestType`, of that type only), in
// Destination, PacketNo, SlNo order; with the look's review.everyMachine, the rows of the
// date and mode of every machine (of `manifestNo` alone when above 0), in ManifestNo,
// SlNo order.
QList<ReviewRow> readReviewRows(const ScanContext &ctx, const QDate &manifestDate, const QString &manifestType = {},
                                const GridLook &look = {}, qint64 manifestNo = 0);

enum class ReviewField { ConsignNo, Weight, Remarks };

// A correction typed into the review: what became of it.
struct ReviewEdit {
    enum class Verdict {
        Unchanged,  // blank, not a number, or the same number: the stored value stays, no message
        Taken,      // "Consignment No Already Exist": another row of that date has the number
        TooLong,    // "Remarks Cannot Exceeds Length 10"
        Written     // the row holds the new value
    } verdict = Verdict::Unchanged;
    ReviewRow row;  // Written: the row with its new value
    bool movesOn = false;  // Written: the current cell goes on to the next column (remarks: as the look's review says)
    QString takenIn;  // Taken: the destination of the row that holds the number
};
inline const QString kConsignTakenText = QStringLiteral("Consignment No Already Exist");
inline const QString kRemarksTooLongText = QStringLiteral("Remarks Cannot Exceeds Length 10");

// Checks the typed text and writes that one field of the row by its ManifestId.
// A consignment number of 1 to 14 digits not yet on any row of the date (the row's own
// number retyped: unchanged, or taken with the look's review.ownNumberTaken); a weight
// of 0 or more; remarks of at most the look's length, upper case. Throws db::DbError
// (nothing written).
ReviewEdit reviewEdit(const ScanContext &ctx, const ReviewRow &row, ReviewField field, const QString &text,
                      const GridLook &look = {});
// The message of a taken number: the look's (with the destination that holds it) or the base's.
QString reviewTakenText(const GridLook &look, const ReviewEdit &edit, const QString &typed);

// ---- Deletes ------------------------------------------------------------

// Deletes one row (DeleteManifestEntry) and logs it in tab_Deleted in the same
// transaction, with `entryType` and the `remarks` text (empty by default).
// An empty `entryType` logs nothing (a screen whose deletions are not logged).
db::proc::DeletedManifestRow deleteLogged(const ScanContext &ctx, const db::proc::ManifestRowKey &key,
                                          const QString &entryType, const QString &remarks = {});

// Deletes a consignment of this PC's open packet (header date and destination),
// logged with `entryType` and `remarks`; the packet closes up.
db::proc::DeletedManifestRow deleteFromPacket(const ScanContext &ctx, const ManifestHeader &header, int packetNo,
                                              qint64 consignNo, const QString &originCode, const QString &entryType,
                                              const QString &remarks = {});

// What a delete by number did: refused text (the field is emptied), not found,
// or deleted.
enum class DeleteByNumber { Refused, NotFound, Deleted };
// Deletes the consignment typed (origin and number as a scan) of that date on
// any machine or packet, logged with `entryType`; its packet closes up.
DeleteByNumber deleteByNumber(const ScanContext &ctx, const QDate &date, const QString &text,
                              const QString &entryType);

}  // namespace manifest
