#include "manifest/manifesttemplates.h"

#include "common/message.h"
#include "data/database.h"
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
    const QString number = QStringLiteral("%1").arg(manifestNo, 6, 10, QLatin1Char('0'));
    h.numberText = QStringLiteral("M") + regionCode + number;
    h.origin = regionCode.toUpper();
    h.destination = destination;
    h.barcode = QStringLiteral("*M") + regionCode.trimmed() + number + QStringLiteral("*");
    return h;
}

QStringList templateEntry(const ManifestPrintRow &row)
{
    return {QString::number(row.slNo), row.originCode.trimmed() + QLatin1Char(' ') + QString::number(row.consignmentNo),
            row.weight == 0 ? QString() : QString::number(row.weight, 'f', 3), row.remarks};
}

void fillManifestTemplate(print::RtfReport &rtf, ManifestTemplate which, const QList<ManifestPrintRow> &rows,
                          const TemplateHeader &header, int packetNo, const QString &serverDateTime)
{
    auto headings = [&] {
        rtf.addSection(QStringLiteral("TITLE"));
        if (which == ManifestTemplate::Print1) rtf.addSection(QStringLiteral("BODYHEADER1"));
        rtf.addSection(QStringLiteral("BODYHEADER2"), header.values());
    };
    headings();
    QString by;
    for (qsizetype i = 0; i < rows.size(); i += 2) {
        by = rows.at(i).manifestBy;
        if (i + 1 >= rows.size()) {
            rtf.addSection(QStringLiteral("BODY3"), templateEntry(rows.at(i)));
            break;
        }
        rtf.addSection(QStringLiteral("BODY1"), templateEntry(rows.at(i)) + templateEntry(rows.at(i + 1)));
        if (i + 2 < rows.size() && rtf.pageLineCount() >= kTemplatePageLines) {
            rtf.addSection(QStringLiteral("BODY4"));
            rtf.addSection(QStringLiteral("BODY5"));
            rtf.newPage();
            headings();
        }
    }
    rtf.addSection(QStringLiteral("BODY4"));
    rtf.addSection(QStringLiteral("SUMMARY"), {by, QString::number(packetNo), serverDateTime});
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
