/*
 * Books spreadsheet rows into Invoice and hands out consignment numbers from a branch's stock of
 * number ranges. Both kinds of sheet row become the same Booking value, which insertBookings
 * prices, completes with the city's hub and writes. Rows that need a number first get one from
 * takeAppsConsignNos, and their consignee addresses are written in the same transaction. The
 * stock's position is a counter row per branch and booking type; the active ranges and the numbers
 * already in Invoice decide which positions can be used. appsConsignNoStatements and
 * appsConsignNoFrom apply the same numbering for a caller that sends the statements itself.
 */
#include "data/procedures/bulkbooking.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/statementcache.h"
#include "data/procedures/tariffrules.h"
#include "data/procedures/tariffs.h"
#include "data/programclock.h"
#include "data/transaction.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace db::proc {

namespace {

const QString kAccount = QStringLiteral("Acct. Party");

// What a run of bookings looks up, read once per run: party amounts by party, region and
// weight, hubs by city.
class Lookups {
public:
    // Lives for one insertBookings call, so a tariff or hub changed between runs is read afresh by
    // the next one.
    explicit Lookups(QSqlDatabase cn) : m_cn(cn) {}

    // The party's tariff amount for the weight on that day, rounded as money. A missing amount
    // becomes 0 and is remembered too, so a party without a tariff costs one lookup per distinct
    // key.
    double amount(const QString &party, const QString &region, double weight, const QDate &day)
    {
        // The unit separator keeps neighbouring parts apart: without it party "A1" with region "2"
        // and party "A" with region "12" would share a key. 17 significant digits tell any two
        // different doubles apart, so close weights do not share an amount.
        const QString key = party.trimmed() + QLatin1Char('\x1f') + region.trimmed() + QLatin1Char('\x1f')
                            + QString::number(weight, 'g', 17) + QLatin1Char('\x1f') + day.toString(Qt::ISODate);
        if (const auto it = m_amounts.constFind(key); it != m_amounts.constEnd()) return *it;
        const QVariant v = UDF_Get_Party_Amount(m_cn, party.trimmed(), region.trimmed(), weight, QDateTime(day, QTime(0, 0)),
                                                QString(), QString());
        const double a = v.isValid() && !v.isNull() ? tariff::roundMoney(v.toDouble()) : 0.0;
        m_amounts.insert(key, a);
        return a;
    }

    // The city's HubCode, or a null string when the city is unknown or has none; that answer is
    // remembered as well, so the query is not repeated for it.
    QString hub(const QString &cityCode)
    {
        const QString code = cityCode.trimmed();
        if (const auto it = m_hubs.constFind(code); it != m_hubs.constEnd()) return *it;
        const QVariant v = cachedScalar(m_cn, QStringLiteral("SELECT HubCode FROM CityMaster WHERE CityCode = ?"), {code});
        const QString h = v.isValid() && !v.isNull() ? v.toString() : QString();
        m_hubs.insert(code, h);
        return h;
    }

private:
    QSqlDatabase m_cn;
    QHash<QString, double> m_amounts;
    QHash<QString, QString> m_hubs;
};

// The booking row both procedures write: an account party's booking of the day.
struct Booking {
    QDate day;
    // The full consignment number, check digit included: from the sheet for a credit row, from the
    // stock for a corporate one.
    qint64 number = 0;
    QString party, from1;
    // The consignee lines in the order of ToAddress1 to ToAddress5. A shorter list is allowed: a
    // credit row fills two, a corporate row five.
    QStringList to;
    QString destination, cityCode, region;
    double weight = 0;
    QString pieces, mode, branch, user, machine;
    BulkStatementColumns statement;
};

// A value of the statement columns, null when it is empty.
QVariant orNull(const QString &v)
{
    // The null still carries the string type, so the column is bound as a text without a value.
    return v.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(v.trimmed());
}

// Builds the rows first and writes them through one insertRows call. It opens no transaction of
// its own, so the caller's guard is what makes the run all or nothing.
void insertBookings(QSqlDatabase cn, const QList<Booking> &bookings)
{
    Lookups look(cn);
    QList<QVariantList> rows;
    rows.reserve(bookings.size());
    for (const Booking &b : bookings) {
        // BookingTime comes from the program's clock, while EntryDate and CreateDate below use the
        // database's current time.
        const QString now = appclock::now().toString(QStringLiteral("HH:mm:ss"));
        // The order must match the question marks of the INSERT below, 27 in all.
        // QStringList::value gives a null string past the end, so a missing address line needs no
        // check. The branch is bound twice, as BranchCode and as Booked_Branch, and an empty mode
        // is stored as "Computer".
        rows.append({QDateTime(b.day, QTime(0, 0)), b.number, b.destination.trimmed(), b.cityCode.trimmed(), b.region.trimmed(),
                     b.from1.trimmed(), b.to.value(0), b.to.value(1), b.to.value(2), b.to.value(3), b.to.value(4), b.weight,
                     look.amount(b.party, b.region, b.weight, b.day), look.hub(b.cityCode), kAccount, b.party.trimmed(), b.pieces,
                     b.branch.trimmed(), now, b.mode.trimmed().isEmpty() ? QStringLiteral("Computer") : b.mode.trimmed(), b.user,
                     b.machine, b.branch.trimmed(), orNull(b.statement.subBranch), orNull(b.statement.bookingType),
                     orNull(b.statement.paymentType), orNull(b.statement.rateType)});
    }
    // Three columns take no bound value: %1 puts the engine's current-time expression into
    // EntryDate and CreateDate, and DeliveryStatus starts as 'N'. A new column needs its place in
    // the list, the marks and the values alike.
    insertRows(cn,
               QStringLiteral("INSERT INTO Invoice (BookingDate, ConsignmentNo, Destination, CityCode, Region, FromAddress1, "
                              "ToAddress1, ToAddress2, ToAddress3, ToAddress4, ToAddress5, Weight, Amount, HubCode, TransactionMode, "
                              "PartyCode, Pieces, BranchCode, BookingTime, EntryDate, BookingMode, DeliveryStatus, CreateUser, "
                              "CreateDate, MachineID, Booked_Branch, SUB_BRANCHCODE, BOOKING_TYPE, PAYMENT_TYPE, RATE_TYPE) VALUES"),
               QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, %1, ?, 'N', ?, %1, ?, ?, ?, ?, ?, ?)")
                   .arg(dialect(cn).now()),
               rows);
}

}  // namespace

// 5 pieces give "1+4"; 1, 0 and negative counts give "1".
QString piecesText(qint64 pieces)
{
    return pieces > 1 ? QStringLiteral("1+") + QString::number(pieces - 1) : QStringLiteral("1");
}

qint64 sp_Auto_APPS_INVOICENO(QSqlDatabase cnMain, const QString &branch, const QString &bookingType)
{
    const QList<qint64> n = takeAppsConsignNos(cnMain, branch, bookingType, 1);
    return n.isEmpty() ? 0 : n.first();
}

// Moves the counter by the whole block, then walks the positions in memory against the ranges and
// the booked numbers, and corrects the counter if it had to skip. The early returns and the
// exceptions leave before tx.commit(), so the counter keeps its old place.
QList<qint64> takeAppsConsignNos(QSqlDatabase cnMain, const QString &branch, const QString &bookingType, int count)
{
    if (count <= 0) return {};
    // Qualified names may attach the configuration file: before the transaction.
    const QString counter = qualified(cnMain, kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));
    const QString stock = qualified(cnMain, kConfigDb, QStringLiteral("APPS_INVOICENO_MASTER"));
    // The counter's key. appsConsignNoStatements and appsConsignNoFrom build the same text; a
    // different format in one place would number the same stock from a second counter.
    const QString name = branch.trimmed() + QLatin1Char('|') + bookingType.trimmed();
    const QVariantList stockKey{branch.trimmed(), bookingType.trimmed()};
    Transaction tx(cnMain);
    // The first use of a stock creates its counter row, starting from the lowest active range.
    if (!cachedScalar(cnMain, QStringLiteral("SELECT 1 FROM %1 WHERE COUNTER_NAME = ?").arg(counter), {name}).isValid()) {
        const QVariant first = scalar(
            cnMain, QStringLiteral("SELECT MIN(InvoiceStartNo) FROM %1 WHERE BranchCode = ? AND BOOKING_TYPE = ? AND ActiveStatus = 1")
                        .arg(stock),
            stockKey);
        // MIN over no rows yields one NULL row, so a stock without an active range shows up as a
        // null value here.
        if (!first.isValid() || first.isNull()) return {};
        try {
            // A savepoint: when another counter made the row meanwhile, the duplicate
            // leaves this transaction (and the caller's) usable on PostgreSQL.
            Transaction made(cnMain);
            // LAST_NO is the last position given, so one less than the range's start makes the
            // UPDATE below arrive at the start itself.
            exec(cnMain, QStringLiteral("INSERT INTO %1 (COUNTER_NAME, LAST_NO) VALUES (?, ?)").arg(counter),
                 {name, first.toLongLong() - 1});
            made.commit();
        } catch (const DbError &e) {
            if (!e.isDuplicate()) throw;  // another counter made it meanwhile
        }
    }
    // The counter moved on by the whole block at once (its row locked from here): the
    // positions between are this block's, the ranges and booked numbers decide which.
    qint64 moved = 0;
    {
        // With LAST_NO 1000 and a count of 3 this returns 1003: positions 1001 to 1003 are the
        // block's first candidates.
        QSqlQuery &q = cachedExec(cnMain, QStringLiteral("UPDATE %1 SET LAST_NO = LAST_NO + ? WHERE COUNTER_NAME = ? RETURNING LAST_NO")
                                              .arg(counter),
                                  {count, name});
        if (!q.next()) {
            q.finish();
            throw DbError(ErrorKind::Other, QStringLiteral("No number row in %1 for the key given.").arg(counter));
        }
        moved = q.value(0).toLongLong();
        // q refers to a cached query that outlives this block, so its result is released here by
        // hand before the next statements.
        q.finish();
    }
    qint64 position = moved - count;  // the last position given before this block
    struct Range {
        qint64 start = 0, end = 0;
        std::optional<qint64> highest;  // read when the block first reaches the range
    };
    QList<Range> ranges;  // the active ranges not used up, by their first number
    {
        // Ranges that end before the first candidate are left out. The order by first number
        // matters: the loop below moves through the list in one direction.
        QSqlQuery &q = cachedExec(cnMain, QStringLiteral("SELECT InvoiceStartNo, InvoiceEndNo FROM %1 WHERE BranchCode = ? AND "
                                                         "BOOKING_TYPE = ? AND ActiveStatus = 1 AND InvoiceEndNo >= ? ORDER BY InvoiceStartNo")
                                              .arg(stock),
                                  stockKey + QVariantList{position + 1});
        while (q.next()) ranges.append({q.value(0).toLongLong(), q.value(1).toLongLong(), std::nullopt});
        q.finish();
    }
    QList<qint64> numbers;
    numbers.reserve(count);
    qsizetype r = 0;  // the first range (by its first number) whose end is not passed
    for (int k = 0; k < count; ++k) {
        // Each turn starts one past the number given before, so numbers inside a block rise and do
        // not repeat.
        qint64 n = position + 1;
        // Repeats until n lies inside a range and above that range's booked numbers; each step
        // only raises n, so a range once passed is not needed again.
        for (;;) {
            while (r < ranges.size() && ranges[r].end < n) ++r;
            if (r == ranges.size()) return {};  // the stock is used up: the transaction gives the numbers back
            Range &range = ranges[r];
            n = std::max(n, range.start);  // past a used-up range: on at the next one
            // A number booked in the month's rows (a counter reset, numbers booked by hand)
            // is never given again: on past the range's highest booked one. This block's
            // own numbers all lie below the next position.
            if (!range.highest) {
                // Invoice holds numbers with their check digit, so range 100 to 199 is searched as
                // 1000 to 1999, whatever the last digit is.
                const QVariant v = cachedScalar(cnMain, QStringLiteral("SELECT MAX(ConsignmentNo) FROM Invoice WHERE ConsignmentNo BETWEEN ? AND ?"),
                                                {range.start * 10, range.end * 10 + 9});
                // -1 stands for a range with nothing booked; it is below any candidate, so the
                // comparison that follows needs no special case.
                range.highest = v.isValid() && !v.isNull() ? v.toLongLong() : -1;
            }
            // Dividing by 10 drops the check digit. With 1503 as the highest and n at 120, 1503 >=
            // 1200 moves n to 151. Comparing with n * 10 also catches n itself being booked, since
            // its number is at least that.
            if (*range.highest >= n * 10) n = *range.highest / 10 + 1;
            if (n <= range.end) break;
            n = range.end + 1;  // this range is full: the next one
        }
        position = n;
        // The check digit is the position mod 7: position 151 gives 1514.
        numbers.append(n * 10 + n % 7);
    }
    // Skipping pushes the last position past the place the counter was moved to. With ranges 100
    // to 101 and 200 to 300, a block of 3 from LAST_NO 99 moves it to 102 but gives 100, 101 and
    // 200, so 200 is stored; otherwise the next call would start too low.
    if (position != moved) exec(cnMain, QStringLiteral("UPDATE %1 SET LAST_NO = ? WHERE COUNTER_NAME = ?").arg(counter), {position, name});
    tx.commit();
    return numbers;
}

// The two statements must run in this order and in one transaction: the second reads the LAST_NO
// the first has just set. Their rows go to appsConsignNoFrom in the same order.
QList<db::Statement> appsConsignNoStatements(QSqlDatabase cnMain, const QString &branch, const QString &bookingType)
{
    const QString counter = qualified(cnMain, kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));
    const QString stock = qualified(cnMain, kConfigDb, QStringLiteral("APPS_INVOICENO_MASTER"));
    const QString name = branch.trimmed() + QLatin1Char('|') + bookingType.trimmed();
    // The highest booked number is fetched for every remaining range up front, because the answers
    // are read after both statements have run. Without a counter row the inner SELECT is NULL and
    // no range matches.
    return {{QStringLiteral("UPDATE %1 SET LAST_NO = LAST_NO + 1 WHERE COUNTER_NAME = ? RETURNING LAST_NO").arg(counter), {name}},
            {QStringLiteral("SELECT s.InvoiceStartNo, s.InvoiceEndNo, (SELECT MAX(ConsignmentNo) FROM Invoice WHERE ConsignmentNo"
                            " BETWEEN s.InvoiceStartNo * 10 AND s.InvoiceEndNo * 10 + 9) FROM %1 s WHERE s.BranchCode = ? AND"
                            " s.BOOKING_TYPE = ? AND s.ActiveStatus = 1 AND s.InvoiceEndNo >= (SELECT LAST_NO FROM %2 WHERE COUNTER_NAME = ?)"
                            " ORDER BY s.InvoiceStartNo")
                 .arg(stock, counter),
             {branch.trimmed(), bookingType.trimmed(), name}}};
}

// Sends nothing itself; it works out the number from the rows. With number 0 the counter's move
// still stands in the caller's transaction until that is rolled back. The caller has to run
// counterUpdate in the same transaction.
AppsConsignNo appsConsignNoFrom(QSqlDatabase cnMain, const QString &branch, const QString &bookingType,
                                const db::StatementRows &movedRows, const db::StatementRows &rangeRows)
{
    AppsConsignNo out;
    if (movedRows.isEmpty()) {
        out.noCounter = true;
        return out;
    }
    // As takeAppsConsignNos with one number: on past used-up ranges and booked numbers.
    const qint64 moved = movedRows.first().value(0).toLongLong();
    // The counter was moved by one, so its new value is itself the first candidate.
    qint64 n = moved;
    qsizetype r = 0;
    for (;;) {
        while (r < rangeRows.size() && rangeRows.at(r).value(1).toLongLong() < n) ++r;
        if (r == rangeRows.size()) return out;  // the stock is used up
        // The columns are the range's first number, its last number and the highest booked number,
        // null when none is booked.
        const QList<QVariant> &range = rangeRows.at(r);
        n = std::max(n, range.value(0).toLongLong());
        const qint64 highest = range.value(2).isNull() ? -1 : range.value(2).toLongLong();
        if (highest >= n * 10) n = highest / 10 + 1;
        if (n <= range.value(1).toLongLong()) break;
        n = range.value(1).toLongLong() + 1;
    }
    // Only a skip needs the extra UPDATE: if the counter moved to 120 and the number came from
    // position 151, LAST_NO is set to 151.
    if (n != moved)
        out.counterUpdate << db::Statement{
            QStringLiteral("UPDATE %1 SET LAST_NO = ? WHERE COUNTER_NAME = ?").arg(qualified(cnMain, kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"))),
            {n, branch.trimmed() + QLatin1Char('|') + bookingType.trimmed()}};
    out.number = n * 10 + n % 7;
    return out;
}

qint64 nextAppsConsignNo(QSqlDatabase cnMain, const QString &branch, const QString &bookingType)
{
    const qint64 n = sp_Auto_APPS_INVOICENO(cnMain, branch, bookingType);
    if (n == 0) throw NumberStockExhausted(branch.trimmed(), bookingType.trimmed());
    return n;
}

void SP_Bulk_Booking_Insert(QSqlDatabase cnMain, const BulkCreditBooking &b)
{
    SP_Bulk_Booking_Insert(cnMain, QList<BulkCreditBooking>{b});
}

// Converts the rows before the transaction opens, which keeps it short. The numbers come from the
// sheet, so the counter is not touched.
void SP_Bulk_Booking_Insert(QSqlDatabase cnMain, const QList<BulkCreditBooking> &rows)
{
    QList<Booking> bookings;
    bookings.reserve(rows.size());
    for (const BulkCreditBooking &b : rows)
        bookings.append({b.bookingDate, b.consignNo, b.partyCode, b.partyName, {b.toAddress1.trimmed(), b.toAddress2.trimmed()},
                         b.destination, b.cityCode, b.region, b.weight, QStringLiteral("1"), b.bookingMode, b.branchCode, b.user,
                         b.machine, b.statement});
    Transaction tx(cnMain);
    insertBookings(cnMain, bookings);  // a number booked already: the key refuses the run
    tx.commit();
}

qint64 SP_Bulk_Booking_Insert_New(QSqlDatabase cnMain, const BulkNewBooking &b)
{
    return SP_Bulk_Booking_Insert_New(cnMain, QList<BulkNewBooking>{b}).value(0);
}

QList<qint64> SP_Bulk_Booking_Insert_New(QSqlDatabase cnMain, const QList<BulkNewBooking> &rows)
{
    if (rows.isEmpty()) return {};
    // Called for its side effect: takeAppsConsignNos makes the same call, but by then the
    // transaction below is already open.
    qualified(cnMain, kConfigDb, QStringLiteral("TBL_NUMBER_COUNTER"));  // attach first
    Transaction tx(cnMain);
    // A reference booked already, or twice in the run, is refused (the first in row order).
    QVariantList refs;
    refs.reserve(rows.size());
    for (const BulkNewBooking &b : rows) refs << b.custRef.trimmed();
    QSet<QString> booked;
    // Address rows with CONSIGNNO '0' belong to refused rows, so their references can be booked
    // later.
    selectIn(cnMain, QStringLiteral("SELECT CUSTREF FROM TBL_BULK_BOOKING_ADDRESS_DET WHERE CONSIGNNO <> '0' AND CUSTREF IN (%1)"), refs,
             [&booked](const QSqlQuery &q) { booked.insert(q.value(0).toString().trimmed()); });
    // The set starts with the stored references and takes in each row's own, so one test finds
    // both a reference booked before and a repeat within the run.
    for (const QVariant &ref : std::as_const(refs)) {
        if (booked.contains(ref.toString()))
            throw DbError(ErrorKind::Duplicate, QStringLiteral("Customer reference ") + ref.toString() + QStringLiteral(" is booked already."));
        booked.insert(ref.toString());
    }
    // The numbers: one block per run of rows of one branch's stock.
    QList<qint64> numbers;
    numbers.reserve(rows.size());
    // Rows of branches A, A, B, A give blocks of 2, 1 and 1: grouping only neighbours keeps
    // numbers[i] the number of rows[i].
    for (qsizetype at = 0; at < rows.size();) {
        qsizetype end = at + 1;
        while (end < rows.size() && rows[end].branchCode.trimmed() == rows[at].branchCode.trimmed()) ++end;
        const QList<qint64> block = takeAppsConsignNos(cnMain, rows[at].branchCode, QStringLiteral("BOOKING"), static_cast<int>(end - at));
        // Throwing also gives back the blocks taken for earlier rows, since they belong to the
        // same transaction.
        if (block.isEmpty()) throw DbError(ErrorKind::Other, QStringLiteral("No consignment number is left in the booking stock."));
        numbers += block;
        at = end;
    }
    QList<Booking> bookings;
    QList<BulkAddress> addresses;
    bookings.reserve(rows.size());
    addresses.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const BulkNewBooking &b = rows[i];
        const qint64 n = numbers[i];
        // Filled by position in Booking's field order. The fifth address line joins destination
        // and pin code, and the outer trim removes the space when either is empty. A fractional
        // piece count is cut to its whole part.
        bookings.append({b.bookingDate, n, b.partyCode, b.partyName,
                         {b.consigneeName.trimmed(), b.address1.trimmed(), b.address2.trimmed(), b.landMark.trimmed(),
                          (b.destination.trimmed() + QLatin1Char(' ') + b.pinCode.trimmed()).trimmed()},
                         b.destination, b.cityCode, b.region, b.weight, piecesText(static_cast<qint64>(b.pieces)), b.bookingMode,
                         b.branchCode, b.user, b.machine, b.statement});
        addresses.append({QString::number(n), b.consigneeName.trimmed(), b.address1.trimmed(), b.address2.trimmed(),
                          b.landMark.trimmed(), b.destination.trimmed(), b.state.trimmed(), b.pinCode.trimmed(),
                          b.telephone.trimmed(), b.mobile.trimmed(), b.weight, static_cast<qint64>(b.pieces), b.packType.trimmed(),
                          b.contentValue, b.email.trimmed(), QString::number(static_cast<qint64>(b.beads)), refs[i].toString(), 1});
    }
    insertBookings(cnMain, bookings);
    insertBulkAddresses(cnMain, addresses);
    tx.commit();
    return numbers;
}

// The name goes to TOADDRESS1, so address1, address2 and landMark land one column further on, in
// TOADDRESS2 to TOADDRESS4. Opens no transaction: a caller that needs the addresses and the
// bookings together holds one.
void insertBulkAddresses(QSqlDatabase cnMain, const QList<BulkAddress> &rows)
{
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const BulkAddress &a : rows)
        values.append({a.consignNo, a.consigneeName, a.address1, a.address2, a.landMark, a.destination, a.state, a.pinCode,
                       a.telephone, a.mobile, a.weight, a.pieces, a.packType, a.contentValue, a.email, a.beads, a.custRef,
                       a.processStatus});
    insertRows(cnMain,
               QStringLiteral("INSERT INTO TBL_BULK_BOOKING_ADDRESS_DET (TRANDate, CONSIGNNO, TOADDRESS1, TOADDRESS2, TOADDRESS3, "
                              "TOADDRESS4, DESTINATION, STATE, PINCODE, TELEPHONE, MOBILE, WEIGHT, NOOFPCS, PACKTYPE, CONTVALUE, EMAIL, "
                              "NOOFRUNDRA, CUSTREF, PROCESSSTATUS, PRINT_STATUS) VALUES"),
               QStringLiteral("(%1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)").arg(dialect(cnMain).now()), values);
}

}  // namespace db::proc
