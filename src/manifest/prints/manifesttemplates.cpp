/*
 * Prints one numbered manifest through an RTF template and marks its rows printed afterwards.
 * PrintManifestTemplate drives the work: it sets up the report, reads the rows, computes the
 * header values, adds the sections, sends the document to the printer and only then marks the
 * manifest. The helpers that compute values and add sections get everything as arguments, so the
 * layout needs neither a database nor a printer. Paths, phones, region code and printer name come
 * from the session.
 */
#include "manifest/prints/manifesttemplates.h"

#include "common/message.h"
#include "data/database.h"
#include "print/core/pagedwriter.h"
#include "session/session.h"

#include <QDir>

namespace manifest {

namespace {

QString templateName(ManifestTemplate which)
{
    return which == ManifestTemplate::Print1 ? QStringLiteral("Manifest_Print1") : QStringLiteral("Manifest_Print2");
}

}  // namespace

TemplateHeader templateHeader(const QString &phone, const QDate &firstRowDate, const QString &regionCode,
                              const QString &destination, qint64 manifestNo)
{
    TemplateHeader h;
    h.phone = phone;
    h.date = firstRowDate.toString(QStringLiteral("dd-MMM-yyyy"));
    // Short numbers are padded with zeros and long ones are not cut: 1234 gives "001234", while
    // 1234567 keeps its seven digits.
    const QString number = QStringLiteral("%1").arg(manifestNo, 6, 10, QLatin1Char('0'));
    h.numberText = QStringLiteral("M") + regionCode + number;
    h.origin = regionCode.toUpper();
    h.destination = destination;
    // The region code is trimmed here but not in numberText, so a padded code "AB " with number
    // 1234 reads "MAB 001234" as text and "*MAB001234*" as the barcode.
    h.barcode = QStringLiteral("*M") + regionCode.trimmed() + number + QStringLiteral("*");
    return h;
}

QStringList templateEntry(const ManifestPrintRow &row)
{
    // An empty weight still takes its place in the list. BODY1 receives two of these lists joined,
    // so a dropped value would shift the ones after it.
    return {QString::number(row.slNo), row.originCode.trimmed() + QLatin1Char(' ') + QString::number(row.consignmentNo),
            row.weight == 0 ? QString() : QString::number(row.weight, 'f', 3), row.remarks};
}

void fillManifestTemplate(print::RtfReport &rtf, ManifestTemplate which, const QList<ManifestPrintRow> &rows,
                          const TemplateHeader &header, int packetNo, const QString &serverDateTime)
{
    // BODY1 per two rows, BODY3 for a last single row; after a BODY1 that more rows
    // follow, a page of kTemplatePageLines lines or more turns under BODY4 and BODY5.
    const int n = int(rows.size());
    // Shared by the row and end callbacks: it holds manifestBy from the first row of the latest
    // pair, which SUMMARY prints after the last line.
    QString by;
    print::BasicPagedLayout<print::RtfReport> layout;
    layout.heading = [&](print::RtfReport &r, int) {
        r.addSection(QStringLiteral("TITLE"));
        if (which == ManifestTemplate::Print1) r.addSection(QStringLiteral("BODYHEADER1"));
        r.addSection(QStringLiteral("BODYHEADER2"), header.values());
    };
    layout.row = [&](print::RtfReport &r, int line) {
        const int i = 2 * line;
        by = rows.at(i).manifestBy;
        if (i + 1 == n) r.addSection(QStringLiteral("BODY3"), templateEntry(rows.at(i)));
        else r.addSection(QStringLiteral("BODY1"), templateEntry(rows.at(i)) + templateEntry(rows.at(i + 1)));
    };
    layout.pageClose = [](print::RtfReport &r) {
        r.addSection(QStringLiteral("BODY4"));
        r.addSection(QStringLiteral("BODY5"));
    };
    layout.endBlock = [&](print::RtfReport &r) {
        r.addSection(QStringLiteral("BODY4"));
        r.addSection(QStringLiteral("SUMMARY"), {by, QString::number(packetNo), serverDateTime});
    };
    // The line count rounds up, so that an odd last row gets a line of its own: 4 rows make 2
    // lines and 5 rows make 3.
    print::writePaged(rtf, {print::Flow::AtPosition, 0, kTemplatePageLines - 1}, (n + 1) / 2, layout);
}

void SetupManifestTemplate(print::RtfReport &rtf, ManifestTemplate which)
{
    const Session &s = session();
    const QString name = templateName(which);
    rtf.setup(QDir(s.gstrReportPath).filePath(name + QStringLiteral(".rtf")),
              QDir(s.gstrPrtPath).filePath(name + QStringLiteral(".prt")), 98);
}

PrintOutcome PrintManifestTemplate(print::RtfReport &rtf, ManifestTemplate which, QSqlDatabase cn,
                                   const QString &destination, int packetNo, qint64 manifestNo)
{
    const Session &s = session();
    try {
        SetupManifestTemplate(rtf, which);
        const QList<ManifestPrintRow> rows = readManifestRows(cn, manifestNo);
        // This test must come before rows.first() below, which needs a list that is not empty.
        if (rows.isEmpty()) {
            ui::showMessage(kNoEntriesText, kNoEntriesTitle, ui::Icon::Information);
            return PrintOutcome::NoEntries;
        }
        const QString phone = which == ManifestTemplate::Print1 ? s.gstrBranchPhone : s.gstrCompanyPhone;
        const TemplateHeader header = templateHeader(phone, rows.first().manifestDate, s.gstrRegionCode, destination, manifestNo);
        const QString now = db::serverNow(cn).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        fillManifestTemplate(rtf, which, rows, header, packetNo, now);
        rtf.setPrinterName(s.gstrManifestPrinter);
        if (!rtf.print(1)) return PrintOutcome::PrinterFailed;
        markManifestPrinted(cn, manifestNo);
        return PrintOutcome::Printed;
    } catch (const print::RtfError &e) {
        showPrintFailure({}, e.message());
    } catch (const db::DbError &e) {
        showPrintFailure(e.nativeCode(), e.message());
    }
    return PrintOutcome::Failed;
}

}  // namespace manifest
