#pragma once

#include "editor/core/editorcore.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

// Results of the account parties' pickup sheets, without widgets.
namespace masters {
// A master is a table editor: the editor's names are its own.
using namespace editor;
}  // namespace masters

namespace masters::pickup {

struct Writer {
    QString loginUser;
    QString hostName;
};

// A sheet as the screen names it: day, branch, pickup area and number.
struct SheetRef {
    QDate day;
    QString branch;
    QString areaCode;
    qint64 pickupId = 0;
};

// Branches that have sheets: all in head office, else the user's own only.
QStringList pickupBranches(QSqlDatabase cn, bool headOffice, const QString &userBranch);
// The distinct branch codes of a column of a pickup table (a name of this program's own),
// every one in head-office mode, else the user's branch when it is there; in code order.
QStringList branchesIn(QSqlDatabase cn, const QString &table, const QString &column, bool headOffice,
                       const QString &userBranch);

struct SheetHeader {
    QString totalCovers;  // empty for NULL
    QString staffName;
    QString mobileNo;
    QString vehicleNo;
};
std::optional<SheetHeader> sheetHeader(QSqlDatabase cn, qint64 pickupId);

// The first party of the sheet without a result.
std::optional<QString> nextParty(QSqlDatabase cn, const SheetRef &sheet);

struct GridLine {
    qint64 serial = 0;
    QString partyCode;
    qint64 covers = 0;
    QString reason;
};
// Every party of the sheet with its rows (one line per row; 0 and no reason without one).
QList<GridLine> sheetLines(QSqlDatabase cn, const SheetRef &sheet);
// Sum of the sheet's entry and correction rows.
qint64 enteredCovers(QSqlDatabase cn, qint64 pickupId);

// A party's result: covers (not 0), or 0 with reason 1, 2 or 3. A party entered
// already on the sheet (at another counter too) is refused.
Outcome savePartyResult(QSqlDatabase cn, qint64 pickupId, const QString &partyCode, const QString &coversText,
                        const QString &reasonText, const Writer &who);
// The sheet's save: the entered covers must equal the total; marks it entered.
Outcome saveSheet(QSqlDatabase cn, qint64 pickupId, const QString &totalText, const QString &staffName,
                  const QString &mobileNo, const QString &vehicleNo);
// A signed change of an entered party's covers.
Outcome saveCorrection(QSqlDatabase cn, const QString &pickupIdText, const QString &partyCode,
                       const QString &coversText, const Writer &who);

// Numeric value of a field: the signed whole number its text starts with, else 0.
qint64 fieldNumber(const QString &text);

// The lookups (values bound in the order named).
extern const QString kSheetLookup;    // branch, day
extern const QString kPartyLookup;    // day, branch, area code, pickup id, pickup id
extern const QString kEnteredLookup;  // day, branch

}  // namespace masters::pickup
