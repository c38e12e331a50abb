/*
 * Keeps the customer side of a booking: senders, consignee addresses, GST identities, pincodes
 * without service and the queue of GST e-invoices. Each write runs in its own Transaction on the
 * connection it is given and is built to be repeated: a second call for the same key updates the
 * row or leaves it alone. Most rely on a unique key through ON CONFLICT, while the sender's row is
 * found by a SELECT under a lock.
 */
#include "data/procedures/customer.h"

#include "data/database.h"
#include "data/statementcache.h"
#include "data/transaction.h"

namespace db::proc {

namespace {
// Trimmed, and an empty text rather than NULL (the address keys compare texts).
QString text(const QString &s)
{
    // A key column must not be NULL here: ON CONFLICT treats NULLs as different from each other,
    // so the same address would be inserted again instead of updated.
    const QString t = s.trimmed();
    return t.isNull() ? QString::fromLatin1("") : t;
}
}  // namespace

bool IsZipcodeKnown(QSqlDatabase main, qint64 pincode)
{
    // The query yields a row only for a known pincode, so a valid value is the whole answer.
    return cachedScalar(main, QStringLiteral("SELECT 1 FROM TBL_ZIPCODE_MASTER WHERE PINCODE = ? LIMIT 1"), {pincode}).isValid();
}

// The first record of a consignment stands: a repeat with another pincode or user changes nothing
// and raises no error.
void sp_No_Service_Pincode(QSqlDatabase main, qint64 pincode, qint64 consignNo, const QString &loginUser)
{
    Transaction t(main);
    cachedExecCount(main,
         QStringLiteral("INSERT INTO TBL_NO_SERVICE_PINCODE (ConsignmentNo, PINCODE, CreateUser, CreateDate)"
                        " VALUES (?, ?, ?, ?) ON CONFLICT (ConsignmentNo) DO NOTHING"),
         {consignNo, pincode, loginUser.trimmed(), serverNow(main)});
    t.commit();
}

// A known pair keeps its CREATE_DATETIME and gets the new time as UPDATE_DATETIME. Upper case
// makes differently typed forms of one GST id meet on the same key.
void SP_INSERT_CUST_GST_DETAILS(QSqlDatabase config, const QString &custGstId, const QString &mobileNo,
                                const QString &branchCode)
{
    const QDateTime now = serverNow(config);
    Transaction t(config);
    cachedExecCount(config,
         QStringLiteral("INSERT INTO TBL_CUST_GST_DETAILS (GST_ID, MOBILENO, BranchCode, CREATE_DATETIME)"
                        " VALUES (?, ?, ?, ?) ON CONFLICT (GST_ID, MOBILENO)"
                        " DO UPDATE SET BranchCode = excluded.BranchCode, UPDATE_DATETIME = excluded.CREATE_DATETIME"),
         {text(custGstId).toUpper(), text(mobileNo), branchCode.trimmed(), now});
    t.commit();
}

// Updates the oldest active row of the mobile number, or inserts one when there is none. fromLines
// holds the name first and then four address lines, the column order of both statements.
void SP_INSERT_CUSTOMER_ADDRESS_DETAILS(QSqlDatabase config, const QString &mobileNo,
                                        const std::array<QString, 5> &fromLines, const QString &branchCode)
{
    const QDateTime now = serverNow(config);
    const QString mobile = mobileNo.trimmed();
    QVariantList lines;
    for (const QString &l : fromLines) lines << l.trimmed();
    Transaction t(config);
    // Two counters booking one new sender at once would both find no row and both insert
    // one: the sender's number is locked until the commit (SQLite: BEGIN IMMEDIATE already
    // serialises the writers).
    if (!isSqlite(config)) cachedScalar(config, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {QStringLiteral("Customer/") + mobile});
    // Must come after the lock: a counter that waited there then finds the row the other one
    // committed and updates it. The fixed order picks the same row on each call when a number has
    // several.
    const QVariant id = cachedScalar(config,
                               QStringLiteral("SELECT CUSTOMER_ID FROM TBL_CUSTOMER_MASTER WHERE MOBILENO = ?"
                                              " AND ACTIVE_STATUS = 1 ORDER BY CREATE_DATETIME, CUSTOMER_ID LIMIT 1"),
                               {mobile});
    if (id.isValid()) {
        cachedExecCount(config,
             QStringLiteral("UPDATE TBL_CUSTOMER_MASTER SET Customer_Name = ?, Address1 = ?, Address2 = ?, Address3 = ?,"
                            " Address4 = ?, BranchCode = ?, UPDATE_DATETIME = ? WHERE CUSTOMER_ID = ?"),
             lines + QVariantList{branchCode.trimmed(), now, id});
    } else {
        cachedExecCount(config,
             QStringLiteral("INSERT INTO TBL_CUSTOMER_MASTER (MOBILENO, Customer_Name, Address1, Address2, Address3,"
                            " Address4, BranchCode, ACTIVE_STATUS, CREATE_DATETIME) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?)"),
             QVariantList{mobile} + lines + QVariantList{branchCode.trimmed(), now});
    }
    t.commit();
}

// The key is mobile, city, party and the four lines; the pincode is not part of it, so a corrected
// pincode replaces the old one. A repeat also makes the row active again and renews its
// CREATE_DATETIME.
void SP_INSERT_TO_CUSTOMER_ADDRESS_DETAILS(QSqlDatabase config, const QString &mobileNo, const QString &cityCode,
                                           qint64 pincode, const std::array<QString, 4> &toLines,
                                           const QString &branchCode, const QString &partyCode)
{
    // A pincode of 0 or less is stored as no value rather than as "0".
    QVariantList values{text(mobileNo), text(cityCode), pincode > 0 ? QString::number(pincode) : QString(),
                        text(partyCode)};
    for (const QString &l : toLines) values << text(l);
    values << branchCode.trimmed() << serverNow(config);
    Transaction t(config);
    cachedExecCount(config,
         QStringLiteral("INSERT INTO TBL_TO_CUSTOMER_MASTER (MOBILENO, CITYCODE, PINCODE, Party_Code, Address1,"
                        " Address2, Address3, Address4, BranchCode, ACTIVE_STATUS, CREATE_DATETIME)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)"
                        " ON CONFLICT (MOBILENO, CITYCODE, Party_Code, Address1, Address2, Address3, Address4)"
                        " DO UPDATE SET PINCODE = excluded.PINCODE, BranchCode = excluded.BranchCode,"
                        " ACTIVE_STATUS = 1, CREATE_DATETIME = excluded.CREATE_DATETIME"),
         values);
    t.commit();
}

// A consignment is queued once, with STATUS 0. Calling again leaves the existing entry and its
// status as they are, so it does not go back to the start.
void SP_PAID_GST_EINVOICE(QSqlDatabase main, qint64 consignNo, const QDate &bookingDate)
{
    Transaction t(main);
    cachedExecCount(main,
         QStringLiteral("INSERT INTO TBL_GST_EINVOICE_QUEUE (ConsignmentNo, BookingDate, STATUS, QUEUE_DATETIME)"
                        " VALUES (?, ?, 0, ?) ON CONFLICT (ConsignmentNo) DO NOTHING"),
         {consignNo, QDateTime(bookingDate, QTime(0, 0)), serverNow(main)});
    t.commit();
}

}  // namespace db::proc
