/*
 * Turns scanned label text into a manifest number and weighs it against the rows stored under that
 * number. The database reads and the judgement are separate: readManifestNumber fills a
 * ManifestNumberRows, and judgeManifestLabel, which runs no query, compares it with the header's
 * date and mode. The caller has to read the rows for the same number that the label text yields,
 * since the judgement does not check it.
 */
#include "manifest/core/manifestlabel.h"

#include "data/database.h"
#include "manifest/core/scannercore.h"

#include <QRegularExpression>

namespace manifest {

qint64 manifestLabelNumber(const QString &text)
{
    QString part = SeparateFunction(text).consignText;
    for (const QChar c : {u'A', u'B', u'C', u'D', u'E', u'F'}) part.replace(c, QLatin1Char('S'));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
    // Twelve digits stay far below the qint64 limit, so the conversion cannot overflow; a label of
    // zeros converts to 0 and so counts as no number.
    return digits.match(part).hasMatch() ? part.toLongLong() : 0;
}

ManifestNumberRows readManifestNumber(QSqlDatabase cn, qint64 manifestNo, bool latestRowDecides)
{
    ManifestNumberRows out;
    if (manifestNo <= 0) return out;
    // An aggregate without GROUP BY returns one row even when nothing matches, so a count of 0,
    // not a missing row, marks an unused number.
    const auto summary = db::firstRow(cn,
                                      QStringLiteral("SELECT COUNT(*), MAX(SlNo), COUNT(DISTINCT ManifestMode), MAX(PacketNo)"
                                                     " FROM Manifest WHERE ManifestNo = ?"),
                                      {manifestNo});
    out.count = summary ? summary->value(0).toInt() : 0;
    if (out.count == 0) return out;
    out.lastSlNo = summary->value(1).toInt();
    out.mixedModes = summary->value(2).toInt() > 1;
    out.newestPacketNo = summary->value(3).toInt();
    const auto first = db::firstRow(cn,
                                    QStringLiteral("SELECT PrintStatus, ManifestDate, Destination, ManifestBy, ManifestMode,"
                                                   " PacketNo, SlNo FROM Manifest WHERE ManifestNo = ?")
                                        + (latestRowDecides ? QStringLiteral(" ORDER BY PacketNo DESC, SlNo DESC, ManifestId DESC LIMIT 1")
                                                            : QStringLiteral(" ORDER BY SlNo, ManifestId LIMIT 1")),
                                    {manifestNo});
    out.closed = first->value(0).toInt() != 0;
    out.manifestDate = first->value(1).toDate();
    out.destination = first->value(2).toString().trimmed();
    out.manifestBy = first->value(3).toString().trimmed();
    out.manifestMode = first->value(4).toString();
    out.packetNo = first->value(5).toInt();
    // Take packet 1 with serials 1 to 50 and packet 2 with 1 to 3 under one number: MAX(SlNo) gave
    // 50, the latest row gives 3.
    if (latestRowDecides) out.lastSlNo = first->value(6).toInt();
    out.destinationDocs = destinationDocs(cn, out.destination);
    return out;
}

TypedNumberRows readTypedNumber(QSqlDatabase cn, qint64 manifestNo, const QDate &manifestDate,
                                const QString &manifestMode, const QString &machineId)
{
    TypedNumberRows out;
    // Rows of other machines count as 0 in the CASE, so the own serial is 0 when only they carry
    // the number, while any is still true.
    const auto day = db::firstRow(cn,
                                  QStringLiteral("SELECT COUNT(*), MAX(CASE WHEN MachineID = ? THEN SlNo ELSE 0 END),"
                                                 " MIN(Destination) FROM Manifest"
                                                 " WHERE ManifestDate = ? AND ManifestNo = ? AND ManifestMode = ?"),
                                  {machineId, manifestDate, manifestNo, manifestMode});
    out.any = day && day->value(0).toInt() > 0;
    if (!out.any) return out;
    out.ownHighestSlNo = day->value(1).toInt();
    out.destination = day->value(2).toString().trimmed();
    const auto all = db::firstRow(cn, QStringLiteral("SELECT MAX(PacketNo), MAX(SlNo) FROM Manifest WHERE ManifestNo = ?"),
                                  {manifestNo});
    out.packetNo = all->value(0).toInt();
    out.slNo = all->value(1).toInt();
    return out;
}

LabelJudgement judgeManifestLabel(const QString &text, const ManifestNumberRows &rows, const QDate &manifestDate,
                                  const QString &manifestMode)
{
    LabelJudgement out;
    out.manifestNo = manifestLabelNumber(text);
    if (out.manifestNo == 0) return out;
    if (rows.count == 0) {
        out.verdict = LabelVerdict::New;
        return out;
    }
    // The order of the tests matters: a closed manifest is reported as closed whatever its date or
    // mode, and room is looked at only when date and mode match. With MF_Docs 50, a lastSlNo of 49
    // gives Continue and 50 gives Full.
    if (rows.closed) {
        out.verdict = LabelVerdict::Closed;
        out.message = kManifestClosedText;
        return out;
    }
    out.message = QStringLiteral("Manifest No. Already Exist in ") + rows.manifestDate.toString(QStringLiteral("dd-MM-yy"));
    if (rows.manifestDate != manifestDate)
        out.verdict = LabelVerdict::OtherDate;
    else if (rows.mixedModes || rows.manifestMode != manifestMode)
        out.verdict = LabelVerdict::OwnedElsewhere;
    else if (rows.destinationDocs && rows.lastSlNo >= *rows.destinationDocs)
        out.verdict = LabelVerdict::Full;
    else
        out.verdict = LabelVerdict::Continue;
    return out;
}

}  // namespace manifest
