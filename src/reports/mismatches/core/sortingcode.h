#pragma once

#include "data/dialect.h"
#include "reports/engine/reportdefinition.h"
#include "reports/engine/reportrunner.h"

#include <QDate>
#include <QSqlDatabase>

// Bookings against the sorting codes of their pincodes (TBL_PINCODE_MASTER): a booking
// below half a kilo belongs in the manifest of its pincode's SORT_CODE, one above in that
// of its DISP_CODE (the expected code; exactly half a kilo has none). The mismatch report
// lists the manifest rows for another code where the two codes lie in different city
// groups (TBL_CITY_GROUP_DETAILS; no group counts as a group of its own), the booking
// report those for the expected code; and the pincode report's entry, missing and
// sorting-run lists.
namespace reports {

struct SortingScope {
    QDate from, to;          // the booking days
    QString branch, region;  // empty: every one
    QString bookingMode;     // "Manual", "Computer" or empty (every mode)
};

// The booking days' branches (cancelled bookings too), and their regions (of a branch).
ReportQuery sortingBranchQuery(const QDate &from, const QDate &to);
ReportQuery sortingRegionQuery(const QDate &from, const QDate &to, const QString &branch);

// One statement on the engine of `dialect`: `mismatch` the sorting-code mismatch, else the
// bookings manifested for their expected code; by booking day and number.
ReportQuery sortingQuery(const SortingScope &scope, bool mismatch, const db::Dialect &dialect);
ReportDefinition sortingDefinition();
ReportData readSorting(QSqlDatabase db, const SortingScope &scope, bool mismatch);

// The pincode report (frmPincodeReport).
enum class PincodeList { Entry, Equal, Mismatch, NonManifest, Missing };
inline const QStringList kPincodeChoices{QStringLiteral("Pin Code Entry"), QStringLiteral("Equal Sorting Code-MF Code"),
                                         QStringLiteral("Mis match Sorting Code-MF Code"), QStringLiteral("Non Manifest Docs")};
struct PincodeScope {
    SortingScope booking;
    QDate mfFrom, mfTo;
};
ReportDefinition pincodeDefinition(PincodeList list);
// The entry list's statement: the bookings with a pincode, each with its manifest rows of
// the manifest days; by booking day and number.
ReportQuery pincodeEntryQuery(const PincodeScope &scope);
// The list's rows. The three sorting lists run SP_SORTING_MF_CODE_MISMATCH first and
// read only the rows of that run (then removed), so two counters never see each
// other's; the branch plays no part there.
ReportData readPincodeList(QSqlDatabase db, PincodeList list, const PincodeScope &scope);

}  // namespace reports
