#pragma once

#include "masters/core/pickupsheetscore.h"
#include "print/core/printtarget.h"

#include <memory>

class clsMultiPgPreview;

namespace masters {
// A master is a table editor: the editor's names are its own.
using namespace editor;
}  // namespace masters

namespace masters::pickup {

// A sheet's "Daily Pickup Report" on the page printer, in inches: the heading on every
// page, 22 ruled party rows a page, the column rules of each page over its own rows and
// the print time after the last row.
void layOutSheet(clsMultiPgPreview &p, const SheetPrint &sheet);

// PrintPickupSheets: one sheet, its own job on the booking printer (when installed, else
// the current printer), then marked printed. Nothing is printed or marked when the
// caller's printer set-up was left unconfirmed (`setUpConfirmed` false: the answer of
// PrinterSetupWindow::choose; the pickup screen shows none) or the sheet has no party.
// `target`: draw there instead of opening a job (tests). Throws db::DbError.
bool PrintPickupSheets(QSqlDatabase cn, const QDate &day, const QString &branch, qint64 number,
                       std::unique_ptr<print::PrintTarget> target = {}, bool setUpConfirmed = true);

}  // namespace masters::pickup
