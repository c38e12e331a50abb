/*
 * Loads the unbilled, live consignment rows of one branch and mode into a grid and writes
 * corrections back to the Invoice table, one cell, row, day or number range at a time. The queries
 * read kRowColumns, which rowOf turns into a Row; the correcting functions take that Row as the
 * state last seen and put its key into the WHERE clause of their UPDATE. An update that changes no
 * row therefore means the record has moved on, and the caller gets a notice in place of a success.
 * Corrections leave a short tag in Remarks and a set of marks (user, time, branch, earlier amount)
 * beside the new values. What the user should be told travels back in an Outcome, and database
 * errors are turned into one as well, except in the loading functions and runInvoiceUpdate, which
 * let them through.
 */
#include "booking/save/correctiongrid.h"

#include "booking/save/correctionsql.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/procedures/gststatus.h"
#include "data/procedures/invoiceupdate.h"
#include "data/transaction.h"
#include "session/session.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace booking::correction {

namespace {

// The columns a grid row is read from, in the grid's order, and the hidden ones after.
const QString kRowColumns = QStringLiteral(
    "BookingDate, ConsignmentNo, Weight, Amount, PartyCode, FromAddress1, Destination, Region, TransactionMode, "
    "DocumentType, COALESCE(Remarks, ''), CityCode, BOOKING_TYPE, Pincode, ODA_CHARGE, VOL_WEIGHT, TOT_WEIGHT, "
    "VOL_METRIC_STATUS");

// Reads by position, so the indexes here and the order of kRowColumns must change together: a
// column inserted in the middle of that list shifts the ones after it.
Row rowOf(const QSqlQuery &q)
{
    Row r;
    auto s = [&q](int i) { return q.value(i).toString().trimmed(); };
    // Only the day is kept. A stored time of day is lost here, which is why updates find the row
    // again by a day range and not by an equal date.
    r.bookingDate = db::toDate(q.value(0));
    r.consignNo = q.value(1).toLongLong();
    r.weight = q.value(2).toDouble();
    r.amount = q.value(3).toDouble();
    r.partyCode = s(4);
    r.partyName = s(5);
    r.destination = s(6);
    r.region = s(7);
    r.mode = s(8);
    r.docType = s(9);
    // Left untrimmed, unlike the other texts: correctCell compares this value with the stored
    // Remarks in its WHERE clause, and a trimmed copy would miss a row whose remarks end in a
    // space.
    r.remarks = q.value(10).toString();
    r.cityCode = s(11);
    r.bookingType = s(12);
    // A Null pincode becomes an empty text and not "0", so the rate lookups can tell a missing
    // pincode from a number.
    r.pincode = q.value(13).isNull() ? QString() : QString::number(q.value(13).toLongLong());
    r.oda = q.value(14).toDouble();
    r.volWeight = q.value(15).toDouble();
    r.totWeight = q.value(16).toDouble();
    r.volMetricStatus = q.value(17).toInt();
    return r;
}

std::vector<Row> rowsOf(QSqlQuery q) { return correction::rowsOf(std::move(q), rowOf); }

// Booking dates are compared by the day: a row may carry a time of day, so the range
// runs from the first day's midnight up to (not including) the midnight after the last.
const QString kDays = QStringLiteral("BookingDate >= ? AND BookingDate < ?");
// Gives the two values for the placeholders of kDays. From 5 March to 7 March binds 5 March and 8
// March, so a row stored at 18:30 on the 7th is still inside.
QVariantList days(const QDate &from, const QDate &to) { return {day(from), day(to.addDays(1))}; }
QVariantList days(const QDate &d) { return days(d, d); }

// Trims before cutting, so leading blanks do not use up the 50 characters that a tagged remark may
// take.
QString cut50(const QString &s) { return s.trimmed().left(50); }

// The remarks as the grid shows them: "NULL" reads as empty.
QString shownRemarks(const QString &remarks)
{
    // Some rows hold the word NULL as text. Without this a first tag would read "NULL!WC-1.5" and
    // not "WC-1.5".
    const QString r = remarks.trimmed();
    return r == u"NULL" ? QString() : r;
}


// Booking types whose amount and ODA charge correctCell works out again when the weight or the
// city changes. Rows of other types keep the amount they have. changeParty and changeRegion use a
// narrower test of their own, "Normal" alone.
bool rerated(const Row &r) { return r.bookingType == u"Normal" || r.bookingType == u"COD"; }

// The row's key and the states a correction requires: still unbilled and live.
const QString kGuard = QStringLiteral(" WHERE ") + kDays + QStringLiteral(" AND ConsignmentNo = ? AND InvBillUpdate = 0 AND CancelStatus = 0");

// The answer to an update that matched nothing: the guard requires the row to be unbilled and
// uncancelled on its loaded day and number, so a count of 0 says one of these no longer holds.
ui::Notice changedSinceLoad(qint64 consignNo)
{
    return {QStringLiteral("Consign No. %1 was billed, cancelled or corrected since the list was loaded. Nothing was changed.")
                .arg(consignNo),
            kEntryTitle, ui::Icon::Information, {}};
}

// One guarded UPDATE in its own transaction: the number of rows it changed.
int guardedUpdate(const Context &ctx, const QString &sets, QVariantList values, const Row &row, const QString &more = {},
                  const QVariantList &moreValues = {})
{
    // The values are positional: first those of the SET list, then the two day bounds and the
    // number for kGuard, last those of the extra condition. Callers pass only the first and last
    // groups, and their order must follow the placeholders in their SQL.
    values += days(row.bookingDate);
    values << row.consignNo;
    values += moreValues;
    db::Transaction tx(ctx.main);
    const int n = db::execCount(ctx.main, QStringLiteral("UPDATE Invoice SET ") + sets + kGuard + more, values);
    tx.commit();
    return n;
}

// The correction marks (all seven), BrCorr_Amt bound.
QString allMarks(const Context &ctx)
{
    // Callers bind three values for this text, in this order: the user, the amount before the
    // correction, the correcting branch. The time comes from now(ctx) as part of the SQL and takes
    // no value from the caller.
    return QStringLiteral("ModiUser = ?, ModiDate = ") + now(ctx)
        + QStringLiteral(", ModiStatus = 1, BrCorr_Amt = ?, BrCorr_Status = 1, CorrBranch = ?, Appr_Status = 0");
}

// With the default, the outcome reports that nothing was written; callers pass true only after
// their update has gone through.
Outcome told(const ui::Notice &n, bool written = false) { return {written, n}; }

// The row supplies only the booking date, pincode and document type. Party, region and weight are
// separate arguments because a correction often prices the row with values it does not hold yet.
double partyAmount(const Context &ctx, const QString &party, const QString &region, double weight, const Row &r)
{
    return GetPartyAmount(ctx.main, party, region, weight, day(r.bookingDate), r.pincode, r.docType).amount;
}
double odaAmount(const Context &ctx, const QString &party, const QString &region, double weight, const Row &r,
                 const QString &mode)
{
    return GetOdaChargeAmount(ctx.main, party, region, weight, day(r.bookingDate), mode, r.pincode, r.docType);
}

}  // namespace

// Takes a snapshot of the session: the functions below read the branch, user and month from the
// Context they are given and not from the session, so a later change there does not reach a
// Context already built.
Context Context::fromSession()
{
    const Session &s = session();
    Context c;
    c.main = db::connection(QStringLiteral("gcnMain"));
    c.workBranch = s.gstrWorkBranchCode;
    c.userBranch = s.gstrUserBranchCode;
    c.loginUser = s.gstrLoginUser;
    c.mode = kAcct;  // the "Party Correction" item's mode
    c.monthDb = s.gstrMonthDb;
    c.userCategory = s.gstrUserCategory;
    c.branchShare = false;  // gblnBranchShare: nothing in the system turns it on
    return c;
}

QString plainNumber(double v)
{
    // Formats with three decimals, then drops the trailing zeros and a bare point: 2.500 gives
    // "2.5" and 10.000 gives "10". The zero of 10 survives because the pattern must reach the end
    // of the text, and the fixed decimals guarantee a point before the zeros it removes.
    return QString::number(v, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString taggedRemarks(const QString &remarks, const QString &code, const QString &oldValue)
{
    // Tags are chained with "!": remarks "fragile" with code WC and old value 1.5 give
    // "fragile!WC-1.5", and empty remarks give "WC-1.5".
    const QString r = shownRemarks(remarks);
    return r + (r.isEmpty() ? QString() : QStringLiteral("!")) + code + u'-' + oldValue;
}

QString remarkTag(const QString &remarks, const QString &code, const QString &oldValue)
{
    // The stored form of the tagged remarks: the chain is cut to 50 characters from its end.
    return cut50(taggedRemarks(remarks, code, oldValue));
}

double leadingNumber(const QString &text)
{
    // Reads the number at the start of the text and ignores what follows: "12.5kg" gives 12.5, and
    // "1.2.3" gives 1.2 because a second point ends it. Text that starts with anything else, a
    // minus sign included, gives 0, so the result is not negative.
    const QString t = text.trimmed();
    qsizetype n = 0;
    bool dot = false;
    while (n < t.size() && (t[n].isDigit() || (t[n] == u'.' && !dot))) {
        dot = dot || t[n] == u'.';
        ++n;
    }
    return t.left(n).toDouble();
}

const QStringList &orderChoices()
{
    // The position in this list is the index that orderClause takes. An entry added, removed or
    // moved here needs the same change in the clauses there.
    static const QStringList choices = {
        QStringLiteral("BookingDate,ConsignmentNo"), QStringLiteral("ConsignmentNo"), QStringLiteral("PartyCode,ConsignmentNo"),
        QStringLiteral("PartyCode,Weight ASC"), QStringLiteral("PartyCode,Weight Desc"), QStringLiteral("PartyCode,Destination"),
        QStringLiteral("PartyCode,Region"), QStringLiteral("BookingDate,Destination,ConsignmentNo"),
        QStringLiteral("BookingDate,Region,ConsignmentNo"),
    };
    return choices;
}

QString orderClause(int index)
{
    // The clauses are this list's own texts: a choice never carries typed text into the SQL.
    static const QStringList clauses = {
        QStringLiteral("BookingDate, ConsignmentNo"), QStringLiteral("ConsignmentNo"), QStringLiteral("PartyCode, ConsignmentNo"),
        QStringLiteral("PartyCode, Weight ASC, ConsignmentNo"), QStringLiteral("PartyCode, Weight DESC, ConsignmentNo"),
        QStringLiteral("PartyCode, Destination, ConsignmentNo"), QStringLiteral("PartyCode, Region, ConsignmentNo"),
        QStringLiteral("BookingDate, Destination, ConsignmentNo"), QStringLiteral("BookingDate, Region, ConsignmentNo"),
    };
    // An index outside the list, such as -1 for no selection, falls back to booking date and
    // number. The consignment number closes the clauses so that rows equal in the earlier columns
    // still come in a fixed order.
    return clauses.value(index, clauses.first());
}

bool inOpenMonth(const QDate &date, const QString &monthDb)
{
    if (!date.isValid()) return false;
    // The month name is taken in English whatever the system's language, since it is compared with
    // letters inside the month database's name. Characters 3 to 5 of that name (counted from 0)
    // hold the month and 6 to 7 the year: with "APR" and "24" there, 15 April 2024 is accepted and
    // 1 May 2024 refused.
    const QString month = QLocale(QLocale::English).monthName(date.month(), QLocale::ShortFormat).toUpper();
    return month == monthDb.mid(3, 3).toUpper() && date.year() % 100 == monthDb.mid(6, 2).toInt();
}

// The comparison is exact, including case. cancelRange asks it again before writing, so a screen
// that merely hides the button is not the only barrier.
bool mayCancelRanges(const QString &userCategory) { return userCategory == u"Super Administrator"; }

std::vector<Row> loadRows(const Context &ctx, const QDate &from, const QDate &to, int order)
{
    // The placeholders run branch, first day, end day, mode. The queries built on kLive bind the
    // mode directly after the branch, so the value lists of the two kinds cannot be swapped.
    return rowsOf(db::exec(ctx.main,
                           QStringLiteral("SELECT ") + kRowColumns
                               + QStringLiteral(" FROM Invoice WHERE BranchCode = ? AND ") + kDays
                               + QStringLiteral(" AND TransactionMode = ? AND InvBillUpdate = 0 AND CancelStatus = 0")
                               + kNotLocked + QStringLiteral(" ORDER BY ") + orderClause(order),
                           QVariantList{ctx.workBranch} + days(from, to) + QVariantList{ctx.mode}));
}

namespace {

// The live unbilled rows of the branch and mode, locked days left out.
const QString kLive = QStringLiteral(" FROM Invoice WHERE BranchCode = ? AND TransactionMode = ? AND CancelStatus = 0 "
                                     "AND InvBillUpdate = 0");

// The find's party, destination and smallest weight, each when given.
void narrowByFind(QString &sql, QVariantList &values, const FindFilter &f)
{
    // Appends conditions and their values side by side. The statement must already hold its
    // earlier placeholders with their values in the list, and nothing with a placeholder may be
    // put in front of these afterwards.
    db::andWhenGiven(sql, values, QStringLiteral("PartyCode = ?"), f.partyCode);
    db::andWhenGiven(sql, values, QStringLiteral("Destination = ?"), f.destination);
    // A weight of 0 means that none was asked for; otherwise it is a lower bound, so 2 finds rows
    // of 2 kg and heavier.
    if (f.weight != 0) {
        sql += QStringLiteral(" AND Weight >= ?");
        values << f.weight;
    }
}

}  // namespace

qint64 typedNumber(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // Blanks are skipped, and the first other character that is no digit ends the number: "12
        // 34x5" gives 1234, and "x5" gives 0.
        if (c == u' ') continue;
        if (!c.isDigit()) break;
        digits += c;
    }
    // Eighteen digits fit into a 64-bit integer whatever they are. A longer entry would overflow
    // the conversion and come back as 0, so the digits after the 18th are dropped.
    return digits.left(18).toLongLong();
}

std::vector<Row> findRows(const Context &ctx, const FindFilter &f)
{
    QString sql = QStringLiteral("SELECT ") + kRowColumns + kLive + QStringLiteral(" AND ") + kDays
        + kNotLocked;
    QVariantList values = QVariantList{ctx.workBranch, ctx.mode} + days(f.from, f.to);
    narrowByFind(sql, values, f);
    db::andWhenGiven(sql, values, QStringLiteral("Region = ?"), f.region);
    // The name is matched from its beginning against FromAddress1, the column where changeParty
    // stores the party's name. The typed text goes through likePrefix together with the escape
    // clause, so that a "%" in it is not taken as a wildcard.
    if (!f.name.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND FromAddress1 LIKE ?") + db::kLikeEscape;
        values << db::likePrefix(f.name.trimmed());
    }
    return rowsOf(db::exec(ctx.main, sql + QStringLiteral(" ORDER BY ") + orderClause(f.order), values));
}

std::vector<Row> numberRows(const Context &ctx, qint64 consignNo)
{
    // Asks for the number without a date, so the user need not know the booking day; the result is
    // a list because nothing here limits it to one row.
    return rowsOf(db::exec(ctx.main, QStringLiteral("SELECT ") + kRowColumns + kLive + QStringLiteral(" AND ConsignmentNo = ?") + kNotLocked,
                           {ctx.workBranch, ctx.mode, consignNo}));
}

std::vector<Row> monthRows(const Context &ctx)
{
    // No date condition is set: the rows are those of the branch and mode still unbilled, live and
    // not locked, whatever their booking day.
    return rowsOf(db::exec(ctx.main,
                           QStringLiteral("SELECT ") + kRowColumns + kLive + kNotLocked
                               + QStringLiteral(" ORDER BY BookingDate, ConsignmentNo"),
                           {ctx.workBranch, ctx.mode}));
}

QStringList findDestinations(const Context &ctx, const QDate &from, const QDate &to)
{
    // Offers only values that occur among the live unbilled rows of the chosen days, so a pick
    // from the list is not a value foreign to them.
    return db::texts(ctx.main,
                     QStringLiteral("SELECT DISTINCT Destination") + kLive + QStringLiteral(" AND ") + kDays
                         + QStringLiteral(" ORDER BY Destination"),
                     QVariantList{ctx.workBranch, ctx.mode} + days(from, to));
}

QStringList findPartyCodes(const Context &ctx, const QDate &from, const QDate &to, const QString &destination)
{
    QString sql = QStringLiteral("SELECT DISTINCT PartyCode") + kLive + QStringLiteral(" AND ") + kDays;
    QVariantList values = QVariantList{ctx.workBranch, ctx.mode} + days(from, to);
    // Narrows the parties to those with a row for the chosen destination; without a destination
    // the parties of the whole period are listed.
    db::andWhenGiven(sql, values, QStringLiteral("Destination = ?"), destination);
    return db::texts(ctx.main, sql + QStringLiteral(" ORDER BY PartyCode"), values);
}

QStringList findRegions(const Context &ctx, const FindFilter &f)
{
    QString sql = QStringLiteral("SELECT DISTINCT Region") + kLive + QStringLiteral(" AND ") + kDays;
    QVariantList values = QVariantList{ctx.workBranch, ctx.mode} + days(f.from, f.to);
    // Uses the same party, destination and weight conditions as findRows, so the regions offered
    // follow from what has been chosen before. A region or name in the filter has no effect here.
    narrowByFind(sql, values, f);
    return db::texts(ctx.main, sql + QStringLiteral(" ORDER BY Region"), values);
}

QStringList activePartyCodes(const Context &ctx)
{
    return db::texts(ctx.main,
                     QStringLiteral("SELECT PartyCode FROM PartyMaster WHERE BranchCode = ? AND ActiveStatus = 1 ORDER BY PartyCode"),
                     {ctx.workBranch});
}

Row readRow(const Context &ctx, const QDate &bookingDate, qint64 consignNo)
{
    // Looks by key alone, without asking for branch, mode, billing or cancel state, so it also
    // finds a row that a correction has just taken out of the grid's own selection. A missing row
    // gives a default Row, which the caller has to recognise.
    QSqlQuery q = db::exec(ctx.main,
                           QStringLiteral("SELECT ") + kRowColumns
                               + QStringLiteral(" FROM Invoice WHERE ") + kDays + QStringLiteral(" AND ConsignmentNo = ?"),
                           days(bookingDate) + QVariantList{consignNo});
    return q.next() ? rowOf(q) : Row{};
}

// The gate for correctCell: other columns end there at once with an empty outcome. A column added
// here also needs its case in the switch of correctCell, or it would write the marks and nothing
// else.
bool correctedInPlace(int column)
{
    switch (column) {
    case ColConsignNo:
    case ColWeight:
    case ColAmount:
    case ColPartyName:
    case ColDestination:
    case ColCityCode:
    case ColOda: return true;
    default: return false;
    }
}

Outcome correctCell(const Context &ctx, Row &row, int column, const QString &typed)
{
    if (!correctedInPlace(column)) return {};
    const QString text = typed.trimmed();
    QString tag;                  // the remark tag (empty: marks only)
    QStringList sets;             // the row's own columns changed
    // Filled in step with sets: each "= ?" needs its value at the same place, while entries that
    // compute from a column, such as "TOT_WEIGHT = Weight", add none.
    QVariantList values;
    // The new state is built on a copy, and row changes only after the update has succeeded. A
    // refused or failed correction thus leaves the grid's row as it was, and the old values stay
    // available for the tag and the WHERE clause.
    Row after = row;
    ui::Notice notice;
    // Every rule goes on to the next column, but an empty or zero number or amount and
    // the ODA charge stay.
    bool moves = column != ColOda;
    // Inside the switch, break and return differ: after a break the marks at the end are still
    // written, even if the case set no column, whereas a return writes nothing.
    try {
        switch (column) {
        case ColConsignNo: {
            const qint64 number = text.toLongLong();
            // Text that is not wholly a number converts to 0 and is handled like an empty cell:
            // the number stays and so does the cursor.
            if (text.isEmpty() || number <= 0) {
                moves = false;
                break;
            }
            // Searches the whole table, over branches, days and cancelled rows alike, so a number
            // once used is not given again. Typing the row's own number also ends here.
            if (db::scalar(ctx.main, QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = ?"), {number}).isValid())
                return told({QStringLiteral("Consign No.: ") + QString::number(number) + QStringLiteral(" Already Exist"), {},
                             ui::Icon::Information, {}});
            tag = QStringLiteral("CC");
            sets << QStringLiteral("ConsignmentNo = ?");
            values << number;
            after.consignNo = number;
            break;
        }
        case ColWeight: {
            if (text.isEmpty()) break;
            // Rounded to whole grams before it is compared, priced and stored: 1.23456 becomes
            // 1.235.
            const double weight = std::round(leadingNumber(text) * 1000) / 1000;
            tag = QStringLiteral("WC");
            // Compared in whole grams, because two doubles meant as the same weight can differ in
            // their last bits. The tag is already set at this point, so confirming the same weight
            // records a WC tag and the marks without pricing the row again.
            if (qRound64(weight * 1000) == qRound64(row.weight * 1000)) break;
            // Only information: the correction goes on, and the notice is returned with the
            // successful outcome.
            if (row.volWeight != 0 && row.volWeight != row.weight)
                notice = {QStringLiteral("This Consignment No. is Volume Metric Consignment."), {}, ui::Icon::Information, {}};
            double oda = row.oda;
            if (rerated(row)) {
                // The heavier of the typed weight and the stored total is charged: typing 2 kg on
                // a row with a total of 3 kg prices it at 3 kg.
                const double charged = std::max(weight, row.totWeight);
                after.amount = partyAmount(ctx, row.partyCode, row.region, charged, row);
                oda = odaAmount(ctx, row.partyCode, row.region, charged, row, kAcct);
                sets << QStringLiteral("Amount = ?");
                values << after.amount;
            }
            after.weight = weight;
            after.oda = oda;
            // TOT_WEIGHT: a volumetric row's average of the new and stored totals, any other
            // row the weight it held before this correction.
            sets << QStringLiteral("Weight = ?") << QStringLiteral("DocumentType = ?") << QStringLiteral("ODA_CHARGE = ?");
            values << weight << row.docType << oda;
            if (row.volMetricStatus == 1) {
                // With 2 kg typed and a stored total of 3 kg, the new total is 2.5 kg.
                after.totWeight = std::round((weight + row.totWeight) / 2 * 1000) / 1000;
                sets << QStringLiteral("TOT_WEIGHT = ?");
                values << after.totWeight;
            } else {
                after.totWeight = row.weight;
                // Expressions in an UPDATE read the row as it was before the statement, so this
                // takes the old weight although Weight is set in the same list. after.totWeight is
                // given the same value for the grid.
                sets << QStringLiteral("TOT_WEIGHT = Weight");
            }
            break;
        }
        case ColAmount: {
            const double amount = leadingNumber(text);
            if (text.isEmpty() || amount == 0) {
                moves = false;
                break;
            }
            tag = QStringLiteral("AC");
            after.amount = std::round(amount * 100) / 100;
            sets << QStringLiteral("Amount = ?");
            values << after.amount;
            break;
        }
        case ColPartyName: break;  // the name follows the party: it is not typed over
        case ColDestination:
        case ColCityCode: {
            if (text.isEmpty()) break;
            // Both columns are looked up by city code, so the destination cell too expects a code
            // to be typed; the name, hub and region then come from the master and replace the
            // typed text.
            const auto city = db::firstRow(ctx.main, QStringLiteral("SELECT CityName, HubCode, Region, CityCode FROM CityMaster "
                                                                   "WHERE CityCode = ?"),
                                           {text.toUpper()});
            if (!city) {
                notice = {column == ColDestination ? QStringLiteral("There is No such Destination.")
                                                   : QStringLiteral("There is No such City Code."),
                          kEntryTitle, ui::Icon::Information, {}};
                break;
            }
            const QString name = city->value(0).toString().trimmed();
            const QString hub = city->value(1).toString().trimmed();
            const QString region = city->value(2).toString().trimmed();
            const QString code = city->value(3).toString().trimmed();
            double oda = row.oda;
            if (rerated(row)) {
                const double weight = column == ColDestination ? row.weight : std::max(row.weight, row.totWeight);
                after.amount = partyAmount(ctx, row.partyCode, region, weight, row);
                // The charge of the row's region as it stood.
                oda = odaAmount(ctx, row.partyCode, row.region, std::max(row.weight, row.totWeight), row, kAcct);
                after.region = region;
                sets << QStringLiteral("Amount = ?") << QStringLiteral("Region = ?");
                values << after.amount << region;
            }
            after.destination = name;
            after.cityCode = code;
            after.oda = oda;
            sets << QStringLiteral("Destination = ?") << QStringLiteral("CityCode = ?") << QStringLiteral("HubCode = ?")
                 << QStringLiteral("ODA_CHARGE = ?");
            values << name << code << hub << oda;
            const bool changed = column == ColDestination ? row.destination != name : row.cityCode != text.toUpper();
            if (changed) tag = QStringLiteral("DC");
            break;
        }
        case ColOda: {
            bool ok = false;
            const double oda = text.toDouble(&ok);
            // Here the whole text must be a number, unlike the weight and amount cells: an empty
            // cell, "12x" and "-1" are refused, and 0 is accepted and removes the charge.
            if (!ok || oda < 0)
                return told({QStringLiteral("Enter Correct ODA Charge"), kEntryTitle, ui::Icon::Information, {}});
            after.oda = std::round(oda * 100) / 100;
            sets << QStringLiteral("ODA_CHARGE = ?");
            values << after.oda;
            break;
        }
        default: break;
        }

        // The marks (with the tag: Remarks and ModiStatus too), in the same statement as
        // the row's own values, by the key and the values read at load.
        sets << QStringLiteral("ModiUser = ?") << QStringLiteral("ModiDate = ") + now(ctx) << QStringLiteral("BrCorr_Amt = Amount")
             << QStringLiteral("BrCorr_Status = 1") << QStringLiteral("CorrBranch = ?") << QStringLiteral("Appr_Status = 0");
        values << ctx.loginUser << ctx.userBranch;
        if (!tag.isEmpty()) {
            const QString old = tag == u"CC"   ? QString::number(row.consignNo)
                                : tag == u"WC" ? plainNumber(row.weight)
                                : tag == u"AC" ? plainNumber(row.amount)
                                               : after.cityCode;
            after.remarks = remarkTag(row.remarks, tag, old);
            sets << QStringLiteral("Remarks = ?") << QStringLiteral("ModiStatus = 1");
            values << after.remarks;
        }
        // Besides the key, the amount and remarks must still be those last read. If another user
        // has corrected either in the meantime, no row matches and that correction is not
        // overwritten.
        const int n = guardedUpdate(ctx, sets.join(QStringLiteral(", ")), values, row,
                                    QStringLiteral(" AND Amount = ? AND COALESCE(Remarks, '') = ?"),
                                    {row.amount, row.remarks});
        if (n == 0) return told(changedSinceLoad(row.consignNo));
        row = after;
        return {true, notice, moves};
    } catch (const db::DbError &e) {
        return told(failure(e));
    }
}

QChar typedChar(int column, QChar c)
{
    // Filters single keystrokes: a null QChar means the key is refused, other keys come back as
    // they should appear. The number columns may still receive a second point, at which
    // leadingNumber stops reading.
    const bool digit = c >= u'0' && c <= u'9';
    switch (column) {
    case ColBookingDate: return c;
    case ColConsignNo: return digit ? c : QChar();
    case ColWeight:
    case ColAmount: return digit || c == u'.' ? c : QChar();
    case ColPartyName:
    case ColDestination: return c.isLetter() || c == u' ' || c == u'/' ? c.toUpper() : QChar();
    default: return c.toUpper();
    }
}

Outcome changeParty(const Context &ctx, const Row &row, const QString &partyCode)
{
    try {
        // The stored row is read and updated inside one transaction, because the new amount and
        // remarks are derived from what is read. The early returns below leave before the commit,
        // at points where nothing has been changed.
        db::Transaction tx(ctx.main);
        const auto stored = db::firstRow(
            ctx.main,
            QStringLiteral("SELECT Amount, ODA_CHARGE, COALESCE(Remarks, ''), VOL_METRIC_STATUS, TOT_WEIGHT, BOOKING_TYPE, "
                           "Pincode, DocumentType, TransactionMode, PartyCode FROM Invoice WHERE ")
                + kDays
                + QStringLiteral(" AND ConsignmentNo = ? AND BranchCode = ? AND TransactionMode = ? AND CancelStatus = 0 AND "
                                 "InvBillUpdate = 0"),
            days(row.bookingDate) + QVariantList{row.consignNo, ctx.workBranch, ctx.mode});
        if (!stored) return told({QStringLiteral("Verify the Booking Date / Consign No."), {}, ui::Icon::Information, {}});
        const auto party = db::firstRow(ctx.main,
                                        QStringLiteral("SELECT PartyCode, PartyName, Address1, Address2, Address3, Address4 "
                                                       "FROM PartyMaster WHERE PartyCode = ? AND BranchCode = ? AND ActiveStatus = 1"),
                                        {partyCode.trimmed(), ctx.workBranch});
        // No party of the branch chosen: nothing is written.
        if (!party) return told({QStringLiteral("Select Correct Party Code"), {}, ui::Icon::Information, {}});
        const QString newParty = party->value(0).toString().trimmed();
        const double before = stored->value(0).toDouble();
        // A volumetric row is priced at its stored total weight, any other at the weight shown in
        // the grid.
        const double weight = stored->value(3).toInt() == 1 ? stored->value(4).toDouble() : row.weight;
        // The price helpers take pincode and document type from a Row, so a copy carries the
        // stored values to them and leaves the caller's row untouched.
        Row rated = row;
        rated.pincode = stored->value(6).isNull() ? QString() : QString::number(stored->value(6).toLongLong());
        rated.docType = stored->value(7).toString().trimmed();
        double amount = before;
        double oda = stored->value(1).toDouble();
        if (stored->value(5).toString().trimmed() == u"Normal") {
            amount = partyAmount(ctx, newParty, row.region, weight, rated);
            oda = odaAmount(ctx, newParty, row.region, weight, rated, stored->value(8).toString().trimmed());
        }
        // Another party: the "PC-" tag of the party the grid showed; the same party: the
        // stored remarks with "!PC " and the stored code.
        const QString remarks = newParty.compare(row.partyCode, Qt::CaseInsensitive) != 0
            ? remarkTag(row.remarks, QStringLiteral("PC"), row.partyCode)
            : cut50(stored->value(2).toString() + QStringLiteral("!PC ") + stored->value(9).toString().trimmed());
        QVariantList values{newParty, party->value(1).toString().trimmed()};
        // The party's name has gone to FromAddress1, so Address1 to Address4 land in FromAddress2
        // to FromAddress5.
        for (int i = 2; i <= 5; ++i) values << party->value(i).toString().trimmed();
        // The last three follow allMarks: user, earlier amount, branch. The amount bound there is
        // the one read in this transaction, not the one the grid showed.
        values << amount << oda << remarks << ctx.loginUser << before << ctx.userBranch;
        const int n = db::execCount(
            ctx.main,
            QStringLiteral("UPDATE Invoice SET PartyCode = ?, FromAddress1 = ?, FromAddress2 = ?, FromAddress3 = ?, FromAddress4 = ?, "
                           "FromAddress5 = ?, Amount = ?, ODA_CHARGE = ?, Remarks = ?, InvBillUpdate = 0, ")
                + allMarks(ctx) + kGuard + QStringLiteral(" AND BranchCode = ? AND TransactionMode = ?"),
            values + days(row.bookingDate) + QVariantList{row.consignNo, ctx.workBranch, ctx.mode});
        if (n == 0) return told({QStringLiteral("Verify the Booking Date / Consign No."), {}, ui::Icon::Information, {}});
        tx.commit();
        return told({QStringLiteral("Successfully Updated..."), QStringLiteral("Party Change"), ui::Icon::Information, {}}, true);
    } catch (const db::DbError &e) {
        return told(failure(e));
    }
}

Outcome changeBookingDate(const Context &ctx, const Row &row, const QDate &newDate)
{
    // Only the new date has to lie in the open month; the check comes before any database work and
    // sends the focus back to the date field.
    if (!inOpenMonth(newDate, ctx.monthDb))
        return told({QStringLiteral("Select Correct Month / Year"), QStringLiteral("Date Selection Error"), ui::Icon::Information,
                     QStringLiteral("dtpChangeDate")});
    try {
        int n = 0;
        // Choosing the same day again rewrites the date and the user's stamp without a tag or the
        // correction marks, as nothing has been corrected.
        if (newDate == row.bookingDate) {
            n = guardedUpdate(ctx, QStringLiteral("BookingDate = ?, ModiUser = ?, ModiDate = ") + now(ctx),
                              {day(newDate), ctx.loginUser}, row);
        } else {
            // The tag keeps the day the row came from: a row moved away from 5 March 2024 gets
            // "DT-05-03-24".
            const QString tag = remarkTag(row.remarks, QStringLiteral("DT"), row.bookingDate.toString(QStringLiteral("dd-MM-yy")));
            n = guardedUpdate(ctx,
                              QStringLiteral("BookingDate = ?, Remarks = ?, ModiUser = ?, ModiDate = ") + now(ctx)
                                  + QStringLiteral(", ModiStatus = 1, BrCorr_Amt = Amount, BrCorr_Status = 1, CorrBranch = ?, "
                                                   "Appr_Status = 0"),
                              {day(newDate), tag, ctx.loginUser, ctx.userBranch}, row);
        }
        if (n == 0) return told(changedSinceLoad(row.consignNo));
        return {true, {}};
    } catch (const db::DbError &e) {
        return told(failure(e));
    }
}

Outcome changeMode(const Context &ctx, const Row &row, const QString &newMode)
{
    const ui::Notice done{QStringLiteral("Successfully Update..."), {}, ui::Icon::Information, {}};
    const QString mode = newMode.trimmed();
    // Only rows in the kAcct mode are moved, and only to another mode. Otherwise the success
    // notice is shown with the outcome still marked as not written, so a caller can tell that a
    // reload is not needed.
    if (row.mode != kAcct || mode == kAcct) return told(done);  // the row's own mode: nothing to write
    try {
        // A row moved to "I.O.C." is stored with amount 0; for other modes the amount stays.
        // Either way the earlier amount is bound for BrCorr_Amt, so it can still be read there.
        const double amount = mode == u"I.O.C." ? 0 : row.amount;
        const int n = guardedUpdate(ctx,
                                    QStringLiteral("TransactionMode = ?, PartyCode = ?, Remarks = ?, Amount = ?, ") + allMarks(ctx),
                                    {mode, QString(), remarkTag(row.remarks, QStringLiteral("TC"), row.mode), amount,
                                     ctx.loginUser, row.amount, ctx.userBranch},
                                    row);
        if (n == 0) return told(changedSinceLoad(row.consignNo));
        return told(done, true);
    } catch (const db::DbError &e) {
        return told(failure(e));
    }
}

Outcome changeRegion(const Context &ctx, const Row &row, const QString &newRegion)
{
    const QString region = newRegion.trimmed();
    try {
        double amount = row.amount;
        double oda = row.oda;
        // Only "Normal" rows in the kAcct mode are priced for the new region, at the heavier of
        // weight and total weight; others change region and keep their amount and ODA charge.
        if (row.mode == kAcct && row.bookingType == u"Normal") {
            const double weight = std::max(row.weight, row.totWeight);
            amount = partyAmount(ctx, row.partyCode, region, weight, row);
            oda = odaAmount(ctx, row.partyCode, region, weight, row, row.mode);
        }
        int n = 0;
        if (region == row.region) {
            n = guardedUpdate(ctx,
                              QStringLiteral("Region = ?, Amount = ?, ODA_CHARGE = ?, ModiUser = ?, ModiDate = ") + now(ctx)
                                  + QStringLiteral(", BrCorr_Amt = ?, BrCorr_Status = 1, CorrBranch = ?, Appr_Status = 0"),
                              {region, row.amount, oda, ctx.loginUser, row.amount, ctx.userBranch}, row);
        } else {
            // The tag names the region being left, and BrCorr_Amt gets the amount from before the
            // new pricing.
            n = guardedUpdate(ctx, QStringLiteral("Region = ?, Amount = ?, ODA_CHARGE = ?, Remarks = ?, ") + allMarks(ctx),
                              {region, amount, oda, remarkTag(row.remarks, QStringLiteral("RC"), row.region), ctx.loginUser,
                               row.amount, ctx.userBranch},
                              row);
        }
        if (n == 0) return told(changedSinceLoad(row.consignNo));
        return told({QStringLiteral("Successfully Update..."), {}, ui::Icon::Information, {}}, true);
    } catch (const db::DbError &e) {
        return told(failure(e));
    }
}

Outcome rerateDay(const Context &ctx, const QDate &date)
{
    try {
        db::Transaction tx(ctx.main);
        // Billed rows keep the amount they were billed at.
        QSqlQuery q = db::exec(ctx.main,
                               QStringLiteral("SELECT ") + kRowColumns
                                   + QStringLiteral(" FROM Invoice WHERE ") + kDays
                                   + QStringLiteral(" AND TransactionMode = ? AND BranchCode = ? AND CancelStatus = 0 AND "
                                                    "InvBillUpdate = 0")
                                   + kNotLocked + QStringLiteral(" ORDER BY ConsignmentNo"),
                               days(date) + QVariantList{kAcct, ctx.workBranch});
        // The result is read out completely before the loop below runs its rate lookups and
        // updates on the same connection, so the updates cannot disturb a query still being
        // stepped through.
        std::vector<Row> rows;
        while (q.next()) rows.push_back(rowOf(q));
        if (rows.empty())
            return told({QStringLiteral("There is No Records Avilable in this Date"), {}, ui::Icon::Information,
                         QStringLiteral("dtpFromDate1")});
        for (const Row &r : rows) {
            const double weight = std::max(r.weight, r.totWeight);
            // Sets the two charges only and leaves no tag or marks. The party is part of the
            // condition because the amount was worked out for that party: a row that has another
            // one by now is passed over without stopping the run.
            db::execCount(ctx.main,
                          QStringLiteral("UPDATE Invoice SET Amount = ?, ODA_CHARGE = ? WHERE ConsignmentNo = ? AND ") + kDays
                              + QStringLiteral(" AND PartyCode = ? AND InvBillUpdate = 0"),
                          QVariantList{partyAmount(ctx, r.partyCode, r.region, weight, r),
                                       odaAmount(ctx, r.partyCode, r.region, weight, r, r.mode), r.consignNo}
                              + days(r.bookingDate) + QVariantList{r.partyCode});
        }
        // Committed once, after the last row, so the day is not left with part of its rows at new
        // rates when a lookup fails midway.
        tx.commit();
        return told({QStringLiteral("Party Amount Successfully Changed..."), {}, ui::Icon::Information, {}}, true);
    } catch (const db::DbError &e) {
        return told(failure(e));
    }
}

void runInvoiceUpdate(const Context &ctx, const QDate &first, const QDate &last)
{
    // No error is caught here: a DbError from the rates or the procedure reaches the caller,
    // unlike in the correcting functions.
    const TaxRates rates = GetTaxRates(ctx.main, QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(0, 0)),
                                       db::proc::UDF_GST_STATUS(ctx.main, ctx.monthDb));
    const QString when = db::serverNow(ctx.main).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Branch and user are cut to 5 and 20 characters before they are passed on, and the time is
    // the server's, so the clock of the workstation plays no part.
    db::proc::sp_InvoiceUpdate(ctx.main, rates.rate, rates.otherRate, ctx.workBranch.left(5), ctx.loginUser.left(20), when);
}

Outcome cancelRange(const Context &ctx, const QString &fromText, const QString &toText)
{
    const ui::Notice notFound{QStringLiteral("Consign No. Not Found"), QStringLiteral("Consignment No. Delete"),
                              ui::Icon::Information, QStringLiteral("txtDelConsignNo")};
    if (!mayCancelRanges(ctx.userCategory))
        return told({QStringLiteral("Please Contact Your Administrator"), {}, ui::Icon::Information, {}});
    // Fractions are dropped and text after the number is ignored. Both ends belong to the range,
    // and a From above To simply matches no row and ends in the not-found notice.
    const qint64 from = static_cast<qint64>(leadingNumber(fromText));
    const qint64 to = static_cast<qint64>(leadingNumber(toText));
    // Both numbers are needed: an empty From would cancel from 0 up to To.
    if (fromText.trimmed().isEmpty() || toText.trimmed().isEmpty() || from <= 0 || to <= 0)
        return told({QStringLiteral("Enter the From and To Consign No."), QStringLiteral("Consignment No. Delete"),
                     ui::Icon::Information, QStringLiteral("txtDelConsignNo")});
    try {
        db::Transaction tx(ctx.main);
        // Billed and cancelled rows of the range stay as they are.
        const int n = db::execCount(
            ctx.main,
            QStringLiteral("UPDATE Invoice SET CancelStatus = 1, Remarks = SUBSTR(COALESCE(Remarks, ''), 1, 47) || 'CAN', "
                           "ModiUser = ?, ModiDate = ")
                + now(ctx)
                + QStringLiteral(", ModiStatus = 1, BrCorr_Status = 1, CorrBranch = ?, Appr_Status = 0 WHERE ConsignmentNo >= ? "
                                 "AND ConsignmentNo <= ? AND BranchCode = ? AND TransactionMode = ? AND InvBillUpdate = 0 "
                                 "AND CancelStatus = 0"),
            {ctx.loginUser, ctx.userBranch, from, to, ctx.workBranch, ctx.mode});
        if (n == 0) return told(notFound);
        tx.commit();
        return {true, {}};
    } catch (const db::DbError &e) {
        return told(failure(e));
    }
}

}  // namespace booking::correction
