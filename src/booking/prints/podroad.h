#pragma once

#include "booking/save/notice.h"
#include "booking/prints/podprint.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// One road for every POD page: read the live booking, apply the local and date-window
// rules, print the page, and only after the job ended without error mark the first
// print (PrintStatus 1) or log the reprint.
namespace booking {

struct PodContext {
    QSqlDatabase main;
    QString printerName;       // gstrManifestPrinter (POD screens) or gstrBookingPrinter (booking)
    QString userCategory;
    bool headOffice = false;
    QString regionCode;
    QString workBranch;
    QString loginUser;
    PodVariant variant = PodVariant::Booking;  // the page the runs print
    qint64 seasonNumber = 0;                   // the season POD's number, stored by a first-kind print
    // The app POD's: the reference printed after the number, the screen's weighing mode
    // (a reprint takes the piece rows' own), the machine a reprint names.
    QString appReference;
    QString weightFlag;
    QString hostName;

    static PodContext fromSession(PodVariant variant);
};

struct PodOutcome {
    enum class Kind {
        Skipped,          // a local booking on the booking screen: nothing printed, no message
        NotFound,         // no live booking of the number
        LocalNotPossible, // "Local Booking. POD Print is Not Possible"
        LocalNotNeeded,   // "Local Booking. POD is Not Needed."
        OutsideWindow,    // the date window message
        Printed,
        PrinterFailed,    // the operator has been told; nothing written
        Failed,           // database failure, or a row the page cannot take (notice)
    } kind = Kind::NotFound;
    QString status;                 // the screen's status text, where the road sets one
    Notice notice;                  // a message box, where the road shows one
    bool reprint = false;           // printed as a reprint ("RP", a log row)
    std::optional<QSqlRecord> row;  // the booking read (for the screen's fields)
    QString weightFlag;             // the app POD: the weighing mode it printed by
    bool stopsRun() const { return kind == Kind::PrinterFailed || kind == Kind::Failed; }
};

// Reprint window in days: 120 for an administrator in head-office mode, else 1.
int podWindowDays(const QString &userCategory, bool headOffice);

// `reprintKind`: the booking screen's, the season screen's and the app screen's reprint (a
// log row); the
// other variants tell a reprint by the row's print mark. The season POD reads tbl_MInvoice,
// allows 1 day after a first print and 4 before it, and a first-kind print stores the
// print mark, the season number and the region code as its origin each time.
PodOutcome printPod(const PodContext &ctx, qint64 number, PodVariant variant, bool reprintKind = false);

// Writes the print mark of a page that printed: a first print sets PrintStatus 1 on the
// live row and writes no log row, or, when another print had marked the row, is logged as
// a reprint; a reprint inserts one print log row and leaves the mark. Returns true when a
// log row was written.
bool markPodPrinted(QSqlDatabase main, qint64 number, bool reprint, const QString &loginUser);

}  // namespace booking
