#pragma once

#include "manifest/prints/manifestprints.h"
#include "print/rtfreport.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Manifest prints through the RTF templates "Manifest_Print1" (head office, with
// the "BODYHEADER1" heading and the branch's phone) and "Manifest_Print2" (the
// company's phone, no "BODYHEADER1"), on the manifest printer.
namespace manifest {

enum class ManifestTemplate { Print1, Print2 };

// The header values computed once per print.
struct TemplateHeader {
    QString phone;
    QString date;          // first row's ManifestDate, "dd-MMM-yyyy"
    QString numberText;    // "M" + region + number in six digits at least
    QString origin;        // region in upper case
    QString destination;
    QString barcode;       // "*" + number text + "*"
    QString filler = QStringLiteral(".");
    QStringList values() const { return {phone, date, numberText, origin, destination, barcode, filler}; }
};
TemplateHeader templateHeader(const QString &phone, const QDate &firstRowDate, const QString &regionCode,
                              const QString &destination, qint64 manifestNo);

// The four values of one entry: SlNo, origin and number, weight ("0.000", empty
// for 0), remarks as stored.
QStringList templateEntry(const ManifestPrintRow &row);

// Page turn: after a BODY1 that more rows follow, at this page line count.
inline constexpr int kTemplatePageLines = 31;

// Adds the sections of a manifest to a set-up report (pure over the report):
// title and headings, BODY1 per two rows or BODY3 for a last single row, page
// turns, BODY4 and SUMMARY.
void fillManifestTemplate(print::RtfReport &rtf, ManifestTemplate which, const QList<ManifestPrintRow> &rows,
                          const TemplateHeader &header, int packetNo, const QString &serverDateTime);

// Template and output file of a template print ("<report>/Manifest_Print1.rtf",
// "<prt>/Manifest_Print1.prt"), and the set-up (scale 98).
void SetupManifestTemplate(print::RtfReport &rtf, ManifestTemplate which);

// Reads the rows by number, fills the template, prints on the manifest printer
// and marks the rows printed. Failures as the manifest prints; nothing marked
// unless the document was printed.
PrintOutcome PrintManifestTemplate(print::RtfReport &rtf, ManifestTemplate which, QSqlDatabase cn,
                                   const QString &destination, int packetNo, qint64 manifestNo);
inline PrintOutcome PrintManifestTemplate1(print::RtfReport &rtf, QSqlDatabase cn, const QString &destination,
                                           int packetNo, qint64 manifestNo)
{
    return PrintManifestTemplate(rtf, ManifestTemplate::Print1, cn, destination, packetNo, manifestNo);
}
inline PrintOutcome PrintManifestTemplate2(print::RtfReport &rtf, QSqlDatabase cn, const QString &destination,
                                           int packetNo, qint64 manifestNo)
{
    return PrintManifestTemplate(rtf, ManifestTemplate::Print2, cn, destination, packetNo, manifestNo);
}

}  // namespace manifest
