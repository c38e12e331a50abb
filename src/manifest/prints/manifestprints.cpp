/*
 * Prints one manifest from its number: the rows are read, laid out under a heading, painted on a
 * print job and, when the layout asks for it, marked as printed in the database. The order carries
 * the meaning, since the mark is set only after the job has finished. Each way out has its own
 * PrintOutcome, and database errors end in showPrintFailure.
 */
#include "manifest/prints/manifestprints.h"

#include "common/message.h"
#include "data/database.h"
#include "data/dberror.h"
#include "print/core/linefields.h"
#include "print/core/lines.h"
#include "print/printjob.h"
#include "session/session.h"

namespace manifest {

namespace {

using print::sp;

QString serverTimeText(QSqlDatabase cn)
{
    // Milliseconds have three digits and four zeros follow, seven decimals in all: 14:05:09.123
    // becomes 14:05:09.1230000.
    return db::serverNow(cn).toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("0000");
}

}  // namespace

void showPrintFailure(const QString &code, const QString &text)
{
    const QString number = code.trimmed();
    ui::showMessage((number.isEmpty() ? text : number + QStringLiteral("-->") + text) + sp(4), session().gstrCompanyName,
                    ui::Icon::Critical);
}

PrintOutcome printManifest(QSqlDatabase cn, const ManifestLayout &layout, const QDate &manifestDate,
                           const QString &destination, int packetNo, qint64 manifestNo)
{
    try {
        // The rows depend on the manifest number alone; date, destination and packet number only
        // fill the heading.
        const QList<ManifestPrintRow> rows = readManifestRows(cn, manifestNo);
        if (rows.isEmpty()) {
            ui::showMessage(kNoEntriesText, kNoEntriesTitle, ui::Icon::Information);
            return PrintOutcome::NoEntries;
        }
        ManifestHeading h;
        h.takeSession();
        h.date = manifestDate;
        h.destination = destination;
        h.packetNo = packetNo;
        h.manifestNo = manifestNo;
        h.serverTime = serverTimeText(cn);
        const print::LineDocument doc = manifestLayout(rows, h, layout);
        auto job = print::openJob({.printerName = print::currentPrinter(),
                                   .paperForm = layout.paperForm,
                                   .documentName = QStringLiteral("Manifest_%1").arg(manifestNo)});
        if (!job) return PrintOutcome::PrinterFailed;
        print::paintLineDocument(doc, *job);
        if (!job->finish()) {
            ui::showMessage(print::kPrinterErrorText, print::kPrinterErrorTitle, ui::Icon::Critical);
            return PrintOutcome::PrinterFailed;
        }
        // An error here is reported as Failed although the paper is already printed.
        if (layout.markPrinted) markManifestPrinted(cn, manifestNo);
        return PrintOutcome::Printed;
    } catch (const db::DbError &e) {
        showPrintFailure(e.nativeCode(), e.message());
        return PrintOutcome::Failed;
    }
}

}  // namespace manifest
