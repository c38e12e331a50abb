#pragma once

#include "manifest/core/manifestlayout.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The manifest print: a manifest's rows read by its number, laid out
// (manifest/core/manifestlayout.h), sent to the current printer and only then marked
// printed.
namespace manifest {

enum class PrintOutcome { Printed, NoEntries, PrinterFailed, Failed };

// Prints a manifest on the current printer (print::currentPrinter()) on the
// layout's paper form and marks it printed when the layout says so, only after
// the job finished. No rows (or a number below 1): "There is No Manifest Entries
// to Take Print"; a missing printer: the printer message; any other failure: its
// code, "-->", its text and four blanks, titled with the company name. Nothing
// is marked unless the document reached the printer.
PrintOutcome printManifest(QSqlDatabase cn, const ManifestLayout &layout, const QDate &manifestDate,
                           const QString &destination, int packetNo, qint64 manifestNo);

// The message of a print failure other than the printer's: its code, "-->", its
// text and four blanks (a failure without a code, as a lost connection's or a
// missing template's: its text and four blanks alone), titled with the company name.
void showPrintFailure(const QString &code, const QString &text);

inline const QString kNoEntriesText = QStringLiteral("There is No Manifest Entries to Take Print");
inline const QString kNoEntriesTitle = QStringLiteral("Manifest Print");

}  // namespace manifest
