/*
 * Reads pickup sheets and stores what is entered on them. A sheet is one PARTY_PICKUP_MASTER row;
 * its parties are joined from Party_Pickup_Mapping by branch and area, and its results are rows of
 * Party_Pickup_Details. savePartyResult writes a party's entry row (CorrStatus 0), saveCorrection
 * adds signed rows beside it (CorrStatus 1), and enteredCovers sums both kinds. saveSheet compares
 * that sum with the typed total and then moves EntryStatus from 0 to 1, which also takes the sheet
 * out of kSheetLookup. The writes run inside inTransaction.
 */
#include "masters/core/pickupcore.h"

#include "data/database.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace masters::pickup {

// Lists sheets that are printed and still open: markSheetPrinted sets Print_Status to 1, and
// saveSheet ends the listing by setting EntryStatus to 1.
const QString kSheetLookup = QStringLiteral(
    "SELECT PickupAreaName, PickupAreaId, PickupId FROM PARTY_PICKUP_MASTER WHERE Branch = ? AND PickupDate = ? "
    "AND Print_Status = 1 AND EntryStatus = 0 ORDER BY PickupAreaName");

namespace {

// The parties of a sheet (the join of the sheet with its area's parties); values:
// day, branch, area code, pickup id.
const QString kSheetParties = QStringLiteral(
    "FROM PARTY_PICKUP_MASTER m JOIN Party_Pickup_Mapping p ON m.Branch = p.BranchCode "
    "AND m.PickupAreaId = p.PickupArea_Code WHERE m.PickupDate = ? AND m.Branch = ? AND p.PickupArea_Code = ? "
    "AND m.PickupId = ?");
// Adds a fifth placeholder, the pickup id once more, after the four of kSheetParties. A detail row
// of either CorrStatus is enough to leave the party out.
const QString kWithoutResult = QStringLiteral(
    " AND p.PartyCode NOT IN (SELECT d.PartyCode FROM Party_Pickup_Details d WHERE d.PickupId = ?)");

// The order must follow the placeholders of kSheetParties and of the query in sheetLines, because
// the values are bound by position.
QVariantList sheetValues(const SheetRef &s)
{
    return {s.day, s.branch.trimmed(), s.areaCode.trimmed(), s.pickupId};
}

}  // namespace

// Built from the two fragments above, so it has to stay below them: constants of one source file
// are initialised in the order they are written.
const QString kPartyLookup = QStringLiteral("SELECT p.PartyCode AS PARTYCODE, p.PartyName AS PARTYNAME, m.PickupAreaId ") +
                             kSheetParties + kWithoutResult + QStringLiteral(" ORDER BY p.PartyCode");
// Gives one row per detail row, so a party with a correction appears more than once. EntryStatus
// is not tested, so sheets already saved are listed as well.
const QString kEnteredLookup = QStringLiteral(
    "SELECT d.PartyCode AS PARTYCODE, m.PickupAreaName AS PICKUPAREANAME, d.PickupId FROM Party_Pickup_Details d "
    "JOIN PARTY_PICKUP_MASTER m ON m.PickupId = d.PickupId WHERE m.PickupDate = ? AND m.Branch = ? "
    "ORDER BY d.PickupId, d.PartyCode");

qint64 fieldNumber(const QString &text)
{
    // At most 15 digits are captured, so the conversion to qint64 cannot overflow. " 12 bags"
    // gives 12, "-3" gives -3, "4.7" gives 4 and "abc" gives 0; of a longer number just the first
    // 15 digits count.
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?\\d{1,15})"));
    const auto m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

QStringList branchesIn(QSqlDatabase cn, const QString &table, const QString &column, bool headOffice,
                       const QString &userBranch)
{
    // Table and column names cannot be bound as values, so they go into the SQL text; callers must
    // pass fixed names, as pickupBranches and mappingBranches do. The user's branch is bound.
    QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(column, table);
    QVariantList values;
    if (!headOffice) {
        sql += QStringLiteral(" WHERE %1 = ?").arg(column);
        values << userBranch.trimmed();
    }
    return db::texts(cn, sql + QStringLiteral(" ORDER BY ") + column, values);
}

QStringList pickupBranches(QSqlDatabase cn, bool headOffice, const QString &userBranch)
{
    return branchesIn(cn, QStringLiteral("PARTY_PICKUP_MASTER"), QStringLiteral("Branch"), headOffice, userBranch);
}

// Finds the sheet by its number alone. No row gives nullopt, which callers can tell from a sheet
// whose four fields are all empty.
std::optional<SheetHeader> sheetHeader(QSqlDatabase cn, qint64 pickupId)
{
    const auto r = db::firstRow(
        cn, QStringLiteral("SELECT Tot_Docs, StaffName, MobileNo, VehicleNo FROM PARTY_PICKUP_MASTER WHERE PickupId = ?"),
        {pickupId});
    if (!r) return std::nullopt;
    auto text = [&](int i) { return r->value(i).isNull() ? QString() : r->value(i).toString().trimmed(); };
    return SheetHeader{text(0), text(1), text(2), text(3)};
}

std::optional<QString> nextParty(QSqlDatabase cn, const SheetRef &sheet)
{
    // The pickup id is bound twice: as the last value of sheetValues it selects the sheet, and
    // appended again it feeds the NOT IN subquery. The sort by party code makes the first value
    // the next party in sheet order.
    const QVariant v = db::scalar(cn, QStringLiteral("SELECT p.PartyCode ") + kSheetParties + kWithoutResult +
                                          QStringLiteral(" ORDER BY p.PartyCode"),
                                  sheetValues(sheet) << sheet.pickupId);
    if (!v.isValid()) return std::nullopt;
    return v.toString().trimmed();
}

QList<GridLine> sheetLines(QSqlDatabase cn, const SheetRef &sheet)
{
    // The LEFT JOIN keeps parties that have no result yet. Within a party the entry row sorts
    // before its corrections, so an entry of 10 and a correction of -2 come out as two lines, 10
    // and then -2.
    QSqlQuery q = db::exec(
        cn,
        QStringLiteral("SELECT p.PartyCode, COALESCE(d.NoOfCovers, 0), d.Reason FROM PARTY_PICKUP_MASTER m "
                       "JOIN Party_Pickup_Mapping p ON m.Branch = p.BranchCode AND m.PickupAreaId = p.PickupArea_Code "
                       "LEFT JOIN Party_Pickup_Details d ON d.PickupId = m.PickupId AND d.PartyCode = p.PartyCode "
                       "WHERE m.PickupDate = ? AND m.Branch = ? AND m.PickupAreaId = ? AND m.PickupId = ? "
                       "ORDER BY p.PartyCode, d.CorrStatus, d.CreateDate"),
        sheetValues(sheet));
    QList<GridLine> out;
    // The serial is taken from the list's size before the append, so it starts at 1 and numbers
    // lines, not parties.
    while (q.next())
        out.append({out.size() + 1, q.value(0).toString().trimmed(), q.value(1).toLongLong(),
                    q.value(2).isNull() ? QString() : q.value(2).toString()});
    return out;
}

qint64 enteredCovers(QSqlDatabase cn, qint64 pickupId)
{
    // SUM over no rows is NULL, hence the COALESCE to 0. Corrections count with their sign: an
    // entry of 10 and a correction of -2 give 8.
    return db::scalar(cn, QStringLiteral("SELECT COALESCE(SUM(NoOfCovers), 0) FROM Party_Pickup_Details WHERE PickupId = ?"),
                      {pickupId})
        .toLongLong();
}

Outcome savePartyResult(QSqlDatabase cn, qint64 pickupId, const QString &partyCode, const QString &coversText,
                        const QString &reasonText, const Writer &who)
{
    const qint64 covers = fieldNumber(coversText);
    const QString reason = reasonText.trimmed();
    if (partyCode.trimmed().isEmpty()) return Outcome::refused(Notice::info(QStringLiteral("Enter or Select PartyCode"), QStringLiteral("cmdSearch")));
    // Text without a leading number also reads as 0 covers, so it needs a reason just like a typed
    // 0.
    if (covers == 0 && reason.isEmpty()) return Outcome::refused(Notice::info(QStringLiteral("Enter Reason"), QStringLiteral("txtReason")));
    // The reason is checked for 0 covers only; with covers above 0 it is stored as typed, apart
    // from the trimming.
    if (covers == 0 && reason != QLatin1String("1") && reason != QLatin1String("2") && reason != QLatin1String("3"))
        return Outcome::refused(Notice::info(QStringLiteral("Enter Valid Reason"), QStringLiteral("txtReason")));
    // An entry cannot be negative; a reduction goes through saveCorrection as a signed row.
    if (covers < 0) return Outcome::refused(Notice::info(QStringLiteral("Enter No. Of Covers"), QStringLiteral("txtCovers")));
    // Built ahead of the transaction because it is used twice: the count check returns it, and
    // inTransaction receives it as its last argument.
    const Notice twice = Notice::info(QStringLiteral("Party %1 is already entered on this sheet.").arg(partyCode.trimmed()),
                              QStringLiteral("txtPartyCode"));
    return inTransaction(
        cn,
        [&] {
            // Looks at entry rows only, so corrections of the party (CorrStatus 1) do not count as
            // a second entry.
            if (db::scalar(cn, QStringLiteral("SELECT COUNT(*) FROM Party_Pickup_Details WHERE PickupId = ? AND "
                                              "PartyCode = ? AND CorrStatus = 0"),
                           {pickupId, partyCode.trimmed()})
                    .toLongLong() > 0)
                return Outcome::refused(twice);
            db::exec(cn,
                     QStringLiteral("INSERT INTO Party_Pickup_Details (PickupId, PartyCode, NoOfCovers, INTime, CorrStatus, "
                                    "Reason, MachineId, CreateUser, CreateDate) VALUES (?, ?, ?, NULL, 0, ?, ?, ?, ?)"),
                     {pickupId, partyCode.trimmed(), covers, reason, who.hostName, who.loginUser, db::serverNow(cn)});
            return Outcome::done({}, 1);
        },
        {}, twice);
}

Outcome saveSheet(QSqlDatabase cn, qint64 pickupId, const QString &totalText, const QString &staffName,
                  const QString &mobileNo, const QString &vehicleNo)
{
    return inTransaction(cn, [&] {
        // The sum is read in the same transaction as the update below. An empty total reads as 0
        // and therefore matches a sheet whose covers add up to 0.
        if (enteredCovers(cn, pickupId) != fieldNumber(totalText))
            return Outcome::refused(Notice::info(QStringLiteral("Kindly Check Your Pickup Entry. Total Covers does not matched"),
                                         QStringLiteral("txtPartyCode")));
        // The EntryStatus condition lets one save win: a second save of the same sheet finds no
        // open row, changes nothing and gets n = 0.
        const int n = db::execCount(cn,
                                    QStringLiteral("UPDATE PARTY_PICKUP_MASTER SET StaffName = ?, MobileNo = ?, VehicleNo = ?, "
                                                   "Tot_Docs = ?, EntryStatus = 1 WHERE PickupId = ? AND EntryStatus = 0"),
                                    {staffName.trimmed(), mobileNo.trimmed(), vehicleNo.trimmed(), fieldNumber(totalText),
                                     pickupId});
        if (n == 0)
            return Outcome::notWritten(Notice::info(QStringLiteral("Not Saved: this sheet was saved already (at another counter)."),
                                            QStringLiteral("cmdNew")));
        return Outcome::done(Notice::info(QStringLiteral("Successfully Saved"), QStringLiteral("cmdNew")), n);
    });
}

Outcome saveCorrection(QSqlDatabase cn, const QString &pickupIdText, const QString &partyCode,
                       const QString &coversText, const Writer &who)
{
    if (pickupIdText.trimmed().isEmpty()) return Outcome::refused(Notice::info(QStringLiteral("Select Pickup Id"), QStringLiteral("cmdEditFind")));
    if (partyCode.trimmed().isEmpty()) return Outcome::refused(Notice::info(QStringLiteral("Enter Party Code"), QStringLiteral("cmdEditFind")));
    const qint64 covers = fieldNumber(coversText);
    // Only 0 is refused, since it would change nothing; a negative number is a valid correction
    // that lowers the sum.
    if (covers == 0)
        return Outcome::refused(Notice::info(QStringLiteral("Enter Correct No. Of Covers"), QStringLiteral("txtEditCovers")));
    return inTransaction(cn, [&] {
        // The entry row stays as it is and the change is added as a row of its own with CorrStatus
        // 1. No earlier row is looked for, so a party can be corrected several times and all the
        // rows add up.
        db::exec(cn,
                 QStringLiteral("INSERT INTO Party_Pickup_Details (PickupId, PartyCode, NoOfCovers, INTime, CorrStatus, "
                                "Reason, MachineId, CreateUser, CreateDate) VALUES (?, ?, ?, NULL, 1, NULL, ?, ?, ?)"),
                 {fieldNumber(pickupIdText), partyCode.trimmed(), covers, who.hostName, who.loginUser, db::serverNow(cn)});
        return Outcome::done(Notice::info(QStringLiteral("Successfully Updated"), QStringLiteral("cmdEditFind")), 1);
    });
}

}  // namespace masters::pickup
