/*
 * Reads the review's rows from the Manifest table, writes one typed correction at a time and
 * deletes rows with a log entry, over the context's main connection. readReviewRows supplies the
 * rows that reviewEdit corrects; manifestId is the link between them, so a row must come from the
 * table before it can be edited. deleteFromPacket and deleteByNumber differ in the key they fill,
 * and both end in deleteLogged. What became of an action goes back as a verdict or a row, while
 * the GridLook settles what varies by screen.
 */
#include "manifest/core/manifestsaves.h"

#include "common/core/deletedlog.h"
#include "data/database.h"
#include "data/programclock.h"

#include <QDateTime>
#include <QRegularExpression>

namespace manifest {

QList<ReviewRow> readReviewRows(const ScanContext &ctx, const QDate &manifestDate, const QString &manifestType,
                                const GridLook &look, qint64 manifestNo)
{
    QList<ReviewRow> rows;
    // Clauses and values grow in step because the placeholders are positional. One machine's
    // review of type "Normal" binds the date, the mode, the host name and "Normal", in that order.
    QString where = QStringLiteral("ManifestDate = ? AND ManifestMode = ?");
    QVariantList values{manifestDate, ctx.manifestMode};
    if (look.review.everyMachine) {
        if (manifestNo > 0) {
            where += QStringLiteral(" AND ManifestNo = ?");
            values << manifestNo;
        }
    } else {
        where += QStringLiteral(" AND MachineID = ?");
        values << ctx.hostName;
    }
    if (!manifestType.isEmpty()) {
        where += QStringLiteral(" AND ManifestType = ?");
        values << manifestType;
    }
    QSqlQuery q = db::exec(ctx.main,
                           QStringLiteral("SELECT ManifestId, ManifestDate, Destination, ConsignmentNo, SlNo, PacketNo,"
                                          " Weight, Remarks, ManifestNo FROM Manifest WHERE ")
                               + where
                               + (look.review.everyMachine ? QStringLiteral(" ORDER BY ManifestNo, SlNo")
                                                          : QStringLiteral(" ORDER BY Destination, PacketNo, SlNo")),
                           values);
    // The value indexes follow the SELECT's column order, so a column added there must go last or
    // shift these.
    while (q.next())
        rows << ReviewRow{q.value(0).toLongLong(), db::toDate(q.value(1)), q.value(2).toString(),
                          q.value(3).toLongLong(), q.value(4).toInt(), q.value(5).toInt(), q.value(6).toDouble(),
                          q.value(7).toString(), q.value(8).toLongLong()};
    return rows;
}

ReviewEdit reviewEdit(const ScanContext &ctx, const ReviewRow &row, ReviewField field, const QString &typed,
                      const GridLook &look)
{
    ReviewEdit out;
    out.row = row;
    // Returns a copy of `out`, so whatever the caller should see must be set before this runs.
    const auto verdict = [&](ReviewEdit::Verdict v) {
        out.verdict = v;
        return out;
    };
    const auto write = [&](const QString &column, const QVariant &value) {
        // A column name cannot be bound, so it is put into the text; the callers below pass fixed
        // names. A failed update throws before the verdict becomes Written.
        db::exec(ctx.main, QStringLiteral("UPDATE Manifest SET %1 = ? WHERE ManifestId = ?").arg(column),
                 {value, row.manifestId});
        out.movesOn = true;
        return verdict(ReviewEdit::Verdict::Written);
    };
    const QString text = typed.trimmed();
    switch (field) {
    case ReviewField::ConsignNo: {
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,14}$"));
        // Fourteen digits fit easily in a qint64, so the conversion below cannot overflow.
        if (!digits.match(text).hasMatch()) return out;  // blank or not a number: the old one stays
        const qint64 n = text.toLongLong();
        // Without this return the query below would find the row itself. With ownNumberTaken it is
        // meant to, and the row's own number comes back as Taken.
        if (n == row.consignNo && !look.review.ownNumberTaken) return out;
        // No machine, mode or type in the condition: a number used anywhere on that date counts as
        // taken.
        const QVariant holder = db::scalar(
            ctx.main, QStringLiteral("SELECT Destination FROM Manifest WHERE ConsignmentNo = ? AND ManifestDate = ?"),
            {n, row.manifestDate});
        if (holder.isValid()) {
            out.takenIn = holder.toString().trimmed();
            return verdict(ReviewEdit::Verdict::Taken);
        }
        out.row.consignNo = n;
        return write(QStringLiteral("ConsignmentNo"), n);
    }
    case ReviewField::Weight: {
        bool ok = false;
        const double w = text.toDouble(&ok);
        if (!ok || w < 0) return out;  // blank or not a number: the old weight stays
        out.row.weight = w;
        return write(QStringLiteral("Weight"), w);
    }
    case ReviewField::Remarks:
        // Measured after trimming; a length of 0 switches the check off. With 10, a text of 11
        // characters is refused, not cut.
        if (look.review.remarksLength > 0 && text.size() > look.review.remarksLength)
            return verdict(ReviewEdit::Verdict::TooLong);
        out.row.remarks = text.toUpper();
        // The returned copy is dropped because movesOn is decided afterwards. Blank remarks are
        // still written, which clears the stored ones.
        write(QStringLiteral("Remarks"), out.row.remarks);
        out.movesOn = !text.isEmpty() || look.review.remarksMoveOn == ReviewRules::RemarksMove::FilledOrEmptied;
        return out;
    }
    return out;
}

QString reviewTakenText(const GridLook &look, const ReviewEdit &edit, const QString &typed)
{
    if (!look.review.takenNamesDestination) return kConsignTakenText;
    return QStringLiteral("Consign No : ") + typed.trimmed() + QStringLiteral("  Already Exist in  ") + edit.takenIn;
}

db::proc::DeletedManifestRow deleteLogged(const ScanContext &ctx, const db::proc::ManifestRowKey &key,
                                          const QString &entryType, const QString &remarks)
{
    // The origin logged is the deleted row's, not the key's; date and number come from the key.
    return db::proc::DeleteManifestEntry(ctx.main, key, [&](const db::proc::DeletedManifestRow &row) {
        if (entryType.isEmpty()) return;  // a screen whose deletions are not logged
        common::logDeletedEntry(ctx.main, key.manifestDate, row.originCode, key.consignmentNo, remarks, entryType,
                                appclock::now());
    });
}

db::proc::DeletedManifestRow deleteFromPacket(const ScanContext &ctx, const ManifestHeader &header, int packetNo,
                                              qint64 consignNo, const QString &originCode, const QString &entryType,
                                              const QString &remarks)
{
    db::proc::ManifestRowKey key;
    key.manifestDate = header.manifestDate;
    key.consignmentNo = consignNo;
    key.originCode = originCode;
    key.destination = header.destination;
    key.machineId = ctx.hostName;
    key.packetNo = packetNo;
    key.openOnly = header.manifestNo == 0;  // a scanned or typed number is on the rows from the first scan
    return deleteLogged(ctx, key, entryType, remarks);
}

DeleteByNumber deleteByNumber(const ScanContext &ctx, const QDate &date, const QString &text, const QString &entryType)
{
    const ConsignCode code = parseConsignCode(text.toUpper(), ctx.regionCode);
    if (!code.valid) return DeleteByNumber::Refused;
    // Destination, machine and packet keep the key's defaults, which leaves the search open to any
    // packet of the date.
    db::proc::ManifestRowKey key;
    key.manifestDate = date;
    key.consignmentNo = code.consignNo;
    key.originCode = code.originCode;
    return deleteLogged(ctx, key, entryType).deleted ? DeleteByNumber::Deleted : DeleteByNumber::NotFound;
}

}  // namespace manifest
