/*
 * Answers the booking screens' questions about parties, senders, sectors, branches and pickup
 * centres with parameterised queries. Most single-value questions go through `lookup` and then
 * `text` or `number`, which turn a missing row and a Null alike into an empty text or 0. Questions
 * for a whole row or a list run their own query and give nullopt or an empty list when nothing
 * matches. The mobile number check and the sender's lines work on values alone, without a
 * connection. The older concession form's code look-up and name search share one helper that picks
 * the table and conditions.
 */
#include "booking/save/lookups.h"

#include "booking/save/charges.h"
#include "data/database.h"
#include "data/statementcache.h"

namespace booking {

namespace {

// Kept prepared: the save's checks and the screens' Enter steps ask the same few texts
// again and again.
QVariant lookup(QSqlDatabase cn, const QString &sql, const QVariant &key)
{
    // Binds exactly one key, so the statement must hold one mark; partyDocWeight, with two keys,
    // calls cachedScalar itself.
    return db::proc::cachedScalar(cn, sql, {key});
}

// An invalid variant and a Null both become a null QString, so callers cannot tell an unknown key
// from a column left Null.
QString text(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// 0 stands for "no value" here, so a stored 0 looks the same as a missing row.
qint64 number(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

// The POD mark's statement of a party master.
QString podSql(const QString &masterTable)
{
    // Selecting the constant 1 means a row found can never yield Null, so podTest needs to ask
    // only whether a value came back. The master's name goes into the text and must be one of the
    // program's own.
    return QStringLiteral("SELECT 1 FROM ") + masterTable + QStringLiteral(" WHERE PartyCode = ? AND ActiveStatus = 1 AND POD_Status = 1");
}

int podTest(QSqlDatabase cn, const QString &sql, const QString &partyCode)
{
    return lookup(cn, sql, partyCode.trimmed()).isValid() ? 1 : 0;
}

}  // namespace

// The name must match in full, apart from outer blanks, and the party must be active. Nothing
// orders the rows, so when two active parties share a name the database decides which code comes
// back.
QString GetPartyCodeByName(QSqlDatabase cn, const QString &partyName)
{
    return text(lookup(cn, QStringLiteral("SELECT PartyCode FROM PartyMaster WHERE PartyName = ? AND ActiveStatus = 1"),
                       partyName.trimmed()));
}

// The same question put to the bulk parties; a name can exist in both masters with different
// codes, so the caller chooses by the kind of booking.
QString GetBulkPartyCodeByName(QSqlDatabase cn, const QString &partyName)
{
    return text(lookup(cn, QStringLiteral("SELECT PartyCode FROM Bulk_PartyMaster WHERE PartyName = ? AND ActiveStatus = 1"),
                       partyName.trimmed()));
}

// An empty answer covers three cases: no entry for the party, an entry that is not active, and an
// active one whose GST_No is Null.
QString GetCashPartyGstNo(QSqlDatabase cn, const QString &partyCode)
{
    return text(lookup(cn, QStringLiteral("SELECT GST_No FROM tbl_Cash_Party_GST_Master WHERE PartyCode = ? AND Active_Status = 1"),
                       partyCode.trimmed()));
}

// First of two steps to a sector's short name: the code returned here is the key
// GetSectorShortName takes. An unmapped city gives an empty code.
QString GetSectorCode(QSqlDatabase cn, const QString &cityCode)
{
    return text(lookup(cn, QStringLiteral("SELECT SECTORCODE FROM Sector_Destn_Mapping WHERE CityCode = ?"), cityCode.trimmed()));
}

QString GetSectorShortName(QSqlDatabase cn, const QString &sectorCode)
{
    return text(lookup(cn, QStringLiteral("SELECT Short_Desc FROM SectorMaster WHERE SectorCode = ?"), sectorCode.trimmed()));
}

// The key is the post office's POST_ID, not its six-digit pincode; one passed for the other would
// miss or find an unrelated row.
QString GetPincodeSortCode(QSqlDatabase cn, qint64 postId)
{
    return text(lookup(cn, QStringLiteral("SELECT SORT_CODE FROM TBL_PINCODE_MASTER WHERE POST_ID = ?"), postId));
}

int IsPodParty(QSqlDatabase cn, const QString &partyCode)
{
    // The text is put together on the first call and reused; the three POD tests differ in the
    // master table alone.
    static const QString sql = podSql(QStringLiteral("PartyMaster"));
    return podTest(cn, sql, partyCode);
}

int IsPaidPodParty(QSqlDatabase cn, const QString &partyCode)
{
    static const QString sql = podSql(QStringLiteral("Paid_PartyMaster"));
    return podTest(cn, sql, partyCode);
}

int IsBulkPodParty(QSqlDatabase cn, const QString &partyCode)
{
    static const QString sql = podSql(QStringLiteral("Bulk_PartyMaster"));
    return podTest(cn, sql, partyCode);
}

// Unlike the POD tests, this matches the code as given, untrimmed, and does not ask for
// ActiveStatus: an inactive party still gives its id. The paid and bulk forms below follow the
// same rule.
qint64 GetCustomerId(QSqlDatabase cn, const QString &partyCode)
{
    return number(lookup(cn, QStringLiteral("SELECT Customer_Id FROM PartyMaster WHERE PartyCode = ?"), partyCode));
}

qint64 GetPaidCustomerId(QSqlDatabase cn, const QString &partyCode)
{
    return number(lookup(cn, QStringLiteral("SELECT Customer_Id FROM Paid_PartyMaster WHERE PartyCode = ?"), partyCode));
}

qint64 GetBulkCustomerId(QSqlDatabase cn, const QString &partyCode)
{
    return number(lookup(cn, QStringLiteral("SELECT Customer_Id FROM Bulk_PartyMaster WHERE PartyCode = ?"), partyCode));
}

double partyDocWeight(QSqlDatabase cn, const QString &partyCode, const QString &region)
{
    const QVariant v = db::proc::cachedScalar(cn, QStringLiteral("SELECT DocWeight FROM PartyRateMaster WHERE PartyCode = ? AND Region = ?"),
                                  {partyCode.trimmed(), region.trimmed()});
    // An invalid variant counts as null in Qt, so a party without a rate row for the region and a
    // Null weight both give 0.
    return v.isNull() ? 0 : v.toDouble();
}

namespace {

// Takes the first column of every row. A Null becomes an empty entry rather than being skipped, so
// the list is as long as the result.
QStringList column(QSqlDatabase cn, const QString &sql)
{
    QSqlQuery q = db::exec(cn, sql);
    QStringList out;
    while (q.next()) out << text(q.value(0));
    return out;
}

}  // namespace

// Lists the branches unfiltered and in the database's own order. The main-branch mark is true for
// exactly 1; a Null reads as 0 and so as false.
QList<BranchName> branches(QSqlDatabase config)
{
    QSqlQuery q = db::exec(config, QStringLiteral("SELECT BranchName, BranchCode, MainBranch FROM BranchMaster"));
    QList<BranchName> out;
    while (q.next()) out.append({text(q.value(0)), text(q.value(1)), q.value(2).toInt() == 1});
    return out;
}

QStringList regionNames(QSqlDatabase main)
{
    return column(main, QStringLiteral("SELECT DISTINCT RegionName FROM RegionMaster ORDER BY RegionName"));
}

// An empty branchCode means any branch, not a branch with an empty code: the condition is left out
// altogether. Only the party code is trimmed, so the branch code has to arrive as it is stored.
std::optional<PartyAddress> findParty(QSqlDatabase cn, const QString &partyCode, const QString &branchCode)
{
    QString sql = QStringLiteral("SELECT PartyName, Address1, Address2, Address3, Address4 FROM PartyMaster"
                                 " WHERE PartyCode = ? AND ActiveStatus = 1");
    QVariantList values{partyCode.trimmed()};
    if (!branchCode.isEmpty()) {
        // Condition and value are added together, after the party code's, because marks are filled
        // in order; adding one without the other would break the count.
        sql += QStringLiteral(" AND BranchCode = ?");
        values << branchCode;
    }
    const auto r = db::firstRow(cn, sql, values);
    if (!r) return std::nullopt;
    PartyAddress p;
    p.name = text(r->value(0));
    // Column 0 is the name, so address[0] comes from column 1 and address[3] from column 4.
    for (int i = 0; i < 4; ++i) p.address[i] = text(r->value(i + 1));
    return p;
}

// The prefix is upper-cased because LIKE heeds case on PostgreSQL, so names are found there when
// stored in capitals. kLikeEscape belongs with the pattern likePrefix makes; change neither alone.
// The branch condition is always present here, so an empty branchCode does not widen the search as
// it does in findParty.
QList<PartyName> searchParties(QSqlDatabase cn, const QString &prefix, const QString &branchCode)
{
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT PartyName, PartyCode FROM PartyMaster WHERE PartyName LIKE ?")
                               + db::kLikeEscape + QStringLiteral(" AND BranchCode = ? AND ActiveStatus = 1"),
                           {db::likePrefix(prefix.toUpper()), branchCode});
    QList<PartyName> out;
    while (q.next()) out.append({text(q.value(0)), text(q.value(1))});
    return out;
}

// An exception holds up to and including its EXC_DATE: one dated two days after `day` counts, one
// dated `day` itself counts, one dated the day before does not.
bool HasScaleException(QSqlDatabase config, const QString &branchCode, const QDate &day)
{
    return db::firstRow(config,
                        QStringLiteral("SELECT BranchCode FROM TBL_WGT_SCALE_EXCEPTION WHERE BranchCode = ? AND EXC_DATE >= ?"
                                       " AND ActiveStatus = 1"),
                        {branchCode, day})
        .has_value();
}

// When several active customers share the number, the one created first wins, and CUSTOMER_ID
// settles equal moments, so repeated calls pick the same sender.
std::optional<SenderRow> SenderByMobile(QSqlDatabase config, const QString &mobileNo)
{
    const auto r = db::firstRow(config,
                                QStringLiteral("SELECT Customer_Name, Address1, Address2, Address3, Address4"
                                               " FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = ? AND ACTIVE_STATUS = 1"
                                               " ORDER BY CREATE_DATETIME, CUSTOMER_ID"),
                                {mobileNo.trimmed()});
    if (!r) return std::nullopt;
    auto optional = [&r](int i) -> std::optional<QString> {
        if (r->value(i).isNull()) return std::nullopt;
        return r->value(i).toString();
    };
    return SenderRow{text(r->value(0)), text(r->value(1)), optional(2), optional(3), optional(4)};
}

// With several active entries for one number the lowest GST_MASTER_ID is taken; an empty text
// means none was found or its id is Null.
QString CustomerGstIdOf(QSqlDatabase config, const QString &mobileNo)
{
    const auto r = db::firstRow(config,
                                QStringLiteral("SELECT Cust_GST_Id FROM TBL_CUSTOMER_GST_MASTER WHERE MOBILENO = ? AND ACTIVE_STATUS = 1"
                                               " ORDER BY GST_MASTER_ID"),
                                {mobileNo.trimmed()});
    return r ? text(r->value(0)) : QString();
}

// Works in two steps: the GST id gives the mobile number, and that number gives the customer's
// name. Only the first step decides whether there is an owner.
std::optional<GstIdOwner> GstIdOwnerOf(QSqlDatabase config, const QString &gstId)
{
    const auto r = db::firstRow(config,
                                QStringLiteral("SELECT MOBILENO FROM TBL_CUSTOMER_GST_MASTER WHERE Cust_GST_Id = ? AND ACTIVE_STATUS = 1"
                                               " ORDER BY GST_MASTER_ID"),
                                {gstId.trimmed()});
    if (!r) return std::nullopt;
    // The name stays nullopt when no customer has the number, which differs from a customer whose
    // name is Null (an empty text). The second query does not test ACTIVE_STATUS, so an inactive
    // customer still gives a name.
    GstIdOwner owner{text(r->value(0)), std::nullopt};
    if (const auto c = db::firstRow(config,
                                    QStringLiteral("SELECT Customer_Name FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = ? ORDER BY CUSTOMER_ID"),
                                    {owner.mobileNo}))
        owner.customerName = text(c->value(0));
    return owner;
}

QList<BranchName> pickupCentres(QSqlDatabase main, const QString &branchCode)
{
    // The table belongs to the configuration database but is read over the monthly connection,
    // hence the qualified name. Just name and code are read; the main-branch member is left at its
    // initial value.
    QSqlQuery q = db::exec(main,
                           QStringLiteral("SELECT SUB_BRANCH_NAME, SUB_BRANCH_CODE FROM ")
                               + db::qualified(main, db::kConfigDb, QStringLiteral("TBL_SUB_BRANCH_MASTER"))
                               + QStringLiteral(" WHERE BRANCH_CODE = ? AND ACTIVE_STATUS = 1 ORDER BY SUB_BRANCH_NAME"),
                           {branchCode.trimmed()});
    QList<BranchName> out;
    while (q.next()) out.append({text(q.value(0)), text(q.value(1))});
    return out;
}

// nullopt means the number is accepted; otherwise the text is the message to show. The empty case
// must come first, since a blank number is allowed unless the payment is by UPI.
std::optional<QString> mobileNoRefusal(const QString &mobileNo, bool upi)
{
    const QString mobile = mobileNo.trimmed();
    if (mobile.isEmpty()) {
        if (upi) return QStringLiteral("Enter 10 digit Mobile No.");
        return std::nullopt;
    }
    // Tested before the length, so a number whose value is 0 gets this message even when it is
    // also too short.
    if (charges::fieldValue(mobile) == 0) return QStringLiteral("Enter Correct Customer Mobile No.");
    // A lower bound on characters: 9 are refused, 10 or more pass.
    if (mobile.size() < 10) return QStringLiteral("Enter 10 digit Mobile No.");
    return std::nullopt;
}

// The five entries are the name and four address lines. Without a sender the first four hold
// nullopt, which is not the same as an empty text, and the last holds the trimmed mobile number.
std::array<std::optional<QString>, 5> senderLines(const std::optional<SenderRow> &sender, const QString &mobileNo)
{
    const QString mobile = mobileNo.trimmed();
    if (!sender) return {std::nullopt, std::nullopt, std::nullopt, std::nullopt, mobile};
    const QString dash = QStringLiteral("-");
    // value_or replaces Null alone: address2 Null, address3 empty and address4 Null give "-", an
    // empty text and the mobile number.
    return {sender->name, sender->address1, sender->address2.value_or(dash), sender->address3.value_or(dash),
            sender->address4.value_or(mobile)};

}

// The full list in name order needs both allByName and an empty prefix; otherwise the LIKE form
// runs, in the database's order. Neither form tests a branch or a status. The table is
// PaidPartyMaster, a different name from the Paid_PartyMaster that the POD test and customer id
// use.
QList<PartyName> searchPaidParties(QSqlDatabase cn, const QString &prefix, bool allByName)
{
    const QString typed = prefix.toUpper();
    QSqlQuery q = allByName && typed.isEmpty()
                      ? db::exec(cn, QStringLiteral("SELECT PartyName, PartyCode FROM PaidPartyMaster ORDER BY PartyName"))
                      : db::exec(cn,
                                 QStringLiteral("SELECT PartyName, PartyCode FROM PaidPartyMaster WHERE PartyName LIKE ?")
                                     + db::kLikeEscape,
                                 {db::likePrefix(typed)});
    QList<PartyName> out;
    while (q.next()) out.append({text(q.value(0)), text(q.value(1))});
    return out;
}

std::optional<PartyAddress> findPaidParty(QSqlDatabase cn, const QString &partyCode)
{
    const auto r = db::firstRow(
        cn, QStringLiteral("SELECT PartyName, Address1, Address2, Address3 FROM PaidPartyMaster WHERE PartyCode = ?"),
        {partyCode.trimmed()});
    if (!r) return std::nullopt;
    PartyAddress p;
    p.name = text(r->value(0));
    // Three address lines are selected here, against four in findParty, so address[3] keeps its
    // initial value.
    for (int i = 0; i < 3; ++i) p.address[i] = text(r->value(i + 1));
    return p;
}

namespace {

// Where the older concession form looks a party up: the table (with its alias p and any
// join) and the conditions after the code or name, with their values.
struct OlderFormMaster {
    // `where` begins with " AND" because it follows the caller's own first condition, and `values`
    // fill its marks in order. `from` must hold no marks, or they would come before the caller's
    // value.
    QString from, where;
    QVariantList values;
};

OlderFormMaster olderFormMaster(const QString &bookingType, const QString &mode, const QString &branchCode, const QDate &today,
                                bool search)
{
    const QString type = bookingType.trimmed();
    // Midnight of today, so a booking period whose ToDate is stored as midnight of its last day
    // still holds on that day; the present hour would already be past it.
    const QDateTime day(today, QTime(0, 0));
    // The code look-up also asks for the booking type, so it is narrower than the name search: a
    // party of another type can be listed by name and yet not be found by code.
    if (type == u"Concession")  // any branch; the code look-up of the type alone
        return search ? OlderFormMaster{QStringLiteral("Paid_PartyMaster p"), QStringLiteral(" AND p.ActiveStatus = 1"), {}}
                      : OlderFormMaster{QStringLiteral("Paid_PartyMaster p"),
                                        QStringLiteral(" AND p.ActiveStatus = 1 AND p.BookingType = 'Concession'"), {}};
    // The join gives one row per period that holds today, so a party with two such periods appears
    // twice in a search, while the code look-up takes the first row.
    if (type == u"Bulk Party")  // any branch, while one of its booking periods holds today
        return {QStringLiteral("Bulk_PartyMaster p JOIN Bulk_Booking_Date_Details d ON d.PartyCode = p.PartyCode"),
                QStringLiteral(" AND p.ActiveStatus = 1 AND d.FromDate <= ? AND d.ToDate >= ? AND d.Active_Status = 1"),
                {day, day}};
    // `mode` matters for Orv Economic alone: with mode Paid the party comes from Paid_PartyMaster,
    // with another mode from PartyMaster.
    const QString table = type == u"Orv Economic" && mode.trimmed() == u"Paid" ? QStringLiteral("Paid_PartyMaster p")
                                                                               : QStringLiteral("PartyMaster p");
    // Any type not handled above, an empty one included, is looked up as Normal in PartyMaster;
    // the type's own name does not reach the query.
    const QString partyType = type == u"Orv Economic" ? type : QStringLiteral("Normal");
    return {table, QStringLiteral(" AND p.BranchCode = ? AND p.ActiveStatus = 1 AND p.BookingType = ?"), {branchCode, partyType}};
}

}  // namespace

std::optional<PartyAddress> olderFormParty(QSqlDatabase cn, const QString &bookingType, const QString &mode, const QString &partyCode,
                                           const QString &branchCode, const QDate &today)
{
    const OlderFormMaster m = olderFormMaster(bookingType, mode, branchCode, today, false);
    const auto r = db::firstRow(cn,
                                QStringLiteral("SELECT p.PartyName, p.Address1, p.Address2, p.Address3, p.Address4 FROM ") + m.from
                                    + QStringLiteral(" WHERE p.PartyCode = ?") + m.where,
                                QVariantList{partyCode.trimmed()} + m.values);
    if (!r) return std::nullopt;
    PartyAddress p;
    p.name = text(r->value(0));
    for (int i = 0; i < 4; ++i) p.address[i] = text(r->value(i + 1));
    return p;
}

QList<PartyName> olderFormPartySearch(QSqlDatabase cn, const QString &bookingType, const QString &mode, const QString &typed,
                                      const QString &branchCode, const QDate &today)
{
    // `true` asks for the search form of the conditions. An empty typed text becomes "%" and so
    // lists every named party those conditions admit.
    const OlderFormMaster m = olderFormMaster(bookingType, mode, branchCode, today, true);
    // The typed text as it stands, its own wildcards included, then "%": a value of the
    // statement, never part of its text.
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT p.PartyName, p.PartyCode FROM ") + m.from
                               + QStringLiteral(" WHERE p.PartyName LIKE ?") + m.where,
                           QVariantList{typed.toUpper() + QLatin1Char('%')} + m.values);
    QList<PartyName> out;
    while (q.next()) out.append({text(q.value(0)), text(q.value(1))});
    return out;
}

}  // namespace booking
