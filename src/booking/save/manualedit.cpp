/*
 * Finds stored bookings of one branch in the Invoice table, corrects them and deletes them by
 * number range. The row queries share one column list, which rowOf reads by position into a Row. A
 * grid edit goes from setData through correctCell to updateRow, which finds the stored row by the
 * booking date and number it was read with, so a Row must keep those two until its UPDATE has run.
 * The change functions for party, date, region and document type take the Row as const and leave
 * it as it was; the model's reload repeats the last load to show their result. Party, region and
 * document-type changes end in branchShareStep, after their own update is committed.
 */
#include "booking/save/manualedit.h"

#include "booking/save/consignentrysave.h"
#include "booking/save/correctionsql.h"
#include "booking/save/destinations.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/dialect.h"
#include "data/transaction.h"

#include <QLocale>
#include <QSqlQuery>
#include <cmath>

namespace booking::manualedit {

namespace {

using correction::day;
using correction::failure;
using correction::kAcct;
using correction::kEntryTitle;
using correction::kNotLocked;
using correction::now;

// rowOf reads these by position, so a column added or moved here needs the same change there.
// COALESCE turns a Null remark into empty text.
const QString kColumns = QStringLiteral(
    "BookingDate, ConsignmentNo, Destination, PartyCode, FromAddress1, FromAddress2, FromAddress3, FromAddress4, "
    "FromAddress5, ToAddress1, ToAddress2, ToAddress3, ToAddress4, ToAddress5, Region, Weight, Amount, TransactionMode, "
    "DocumentType, COALESCE(Remarks, ''), CityCode, BOOKING_TYPE");
// The column each grid column writes.
const char *const kInvoiceColumn[ColumnCount] = {
    "BookingDate", "ConsignmentNo", "Destination", "PartyCode", "FromAddress1", "FromAddress2", "FromAddress3",
    "FromAddress4", "FromAddress5", "ToAddress1", "ToAddress2", "ToAddress3", "ToAddress4", "ToAddress5", "Region",
    "Weight", "Amount", "TransactionMode", "DocumentType", "Remarks", "CityCode", "BOOKING_TYPE"};

// Begins with a blank because it is joined straight onto the end of a WHERE clause.
const QString kOrder = QStringLiteral(" ORDER BY BookingDate, ConsignmentNo");

// Turns the current record of a kColumns query into a Row. Most texts are trimmed, but mode and
// remarks stay as stored, which is why the code below trims mode before comparing it.
Row rowOf(const QSqlQuery &q)
{
    Row r;
    auto s = [&q](int i) { return q.value(i).toString().trimmed(); };
    r.bookingDate = db::toDate(q.value(0));
    // The raw database value is kept beside the converted date, so that a later WHERE BookingDate
    // = ? compares with what was stored, not with a rebuilt date.
    r.dateKey = q.value(0);
    r.consignNo = q.value(1).toLongLong();
    r.destination = s(2);
    r.partyCode = s(3);
    // The sender lines start at position 4 and the receiver lines at 9: i = 2 reads 6
    // (FromAddress3) and 11 (ToAddress3).
    for (int i = 0; i < 5; ++i) {
        r.fromAddress[i] = s(4 + i);
        r.toAddress[i] = s(9 + i);
    }
    r.region = s(14);
    r.weight = q.value(15).toDouble();
    r.amount = q.value(16).toDouble();
    r.mode = q.value(17).toString();
    r.docType = s(18);
    r.remarks = q.value(19).toString();
    r.cityCode = s(20);
    r.bookingType = s(21);
    return r;
}

std::vector<Row> rowsOf(QSqlQuery q) { return correction::rowsOf(std::move(q), rowOf); }

double partyAmount(const Context &ctx, const QString &party, const QString &region, double weight, const QDate &date)
{
    return std::round(GetPartyAmount(ctx.main, party.trimmed(), region.trimmed(), weight, day(date), {}, {}).amount * 100)
        / 100;
}

// Decides whether a destination or weight correction prices the row again. The change functions
// below use conditions of their own: changeRegion leaves out COD, changeDocType looks at the mode
// alone, and changeParty at the stored booking type alone.
bool accountRated(const Row &r)
{
    const QString type = r.bookingType.trimmed();
    return r.mode.trimmed() == kAcct && (type == u"Normal" || type == u"COD");
}

// Trims before cutting, so leading blanks do not use up the width.
QString fit(const QString &s, int width) { return s.trimmed().left(width); }

// The row's booking date as the statement compares it: as stored when it was read.
QVariant dateKeyOf(const Row &r) { return r.dateKey.isValid() ? r.dateKey : QVariant(day(r.bookingDate)); }

// The branch-share step that ends the party, region and document-type changes: with the
// switch on, the row's hub code and OBC share are recomputed from its destination, weight
// and (new) amount, in a transaction of their own, and the ShareValue read last comes
// back (the context's when the hub has no share row). With the switch off nothing is
// touched and nothing comes back.
std::optional<double> branchShareStep(const Context &ctx, const Row &row, double amount)
{
    // An empty result tells the caller that no share was worked out, which is different from a
    // share of 0.
    if (!ctx.branchShare) return std::nullopt;
    HubShareInput in;
    in.cityName = row.destination.trimmed();
    in.bookingDate = row.bookingDate;
    in.dateKey = dateKeyOf(row);
    in.consignNo = row.consignNo;
    in.weight = row.weight;
    in.amount = amount;
    // A Row does not carry the hub code, so it is read here. The row is found by its date and
    // number, which the three callers leave unchanged.
    in.hubCode = db::scalar(ctx.main, QStringLiteral("SELECT HubCode FROM Invoice WHERE BookingDate = ? AND ConsignmentNo = ?"),
                            {in.dateKey, row.consignNo})
                     .toString();
    in.branchCode = ctx.workBranch;
    in.loginUser = ctx.loginUser;
    in.branchShare = true;
    // Starts from the context's value, which therefore comes back when UpdateHubShare sets no
    // other.
    double shareValue = ctx.shareValue;
    UpdateHubShare(ctx.main, in, shareValue);
    return shareValue;
}

// One UPDATE of the row by its booking date and the number it had, in its own transaction.
int updateRow(const Context &ctx, const QString &sets, QVariantList values, const Row &row)
{
    // The two key values go last because the WHERE placeholders follow those of the SET list. The
    // caller's values must stand in the order of the question marks in `sets`, and `row` must
    // still hold the old date and number.
    values << dateKeyOf(row) << row.consignNo;
    db::Transaction tx(ctx.main);
    const int n = db::execCount(ctx.main, QStringLiteral("UPDATE Invoice SET ") + sets
                                              + QStringLiteral(" WHERE BookingDate = ? AND ConsignmentNo = ?"),
                                values);
    tx.commit();
    return n;
}

// The answer when an UPDATE matched no row, for instance because the booking was deleted or its
// number or date changed after it was loaded.
ui::Notice rowGone(qint64 consignNo)
{
    return {QStringLiteral("Consign No. %1 is no longer stored. Nothing was changed.").arg(consignNo), kEntryTitle,
            ui::Icon::Information, {}};
}

}  // namespace

// The text the grid shows for a column. Month names are English whatever the system's language;
// weights have three decimals and amounts two, so 1.5 shows as 1.500 or 1.50. A column outside the
// list gives empty text.
QString Row::cell(int column) const
{
    switch (column) {
    case ColBookingDate: return QLocale(QLocale::English).toString(bookingDate, QStringLiteral("dd-MMM-yyyy"));
    case ColConsignNo: return QString::number(consignNo);
    case ColDestination: return destination;
    case ColPartyCode: return partyCode;
    case ColRegion: return region;
    case ColWeight: return QString::number(weight, 'f', 3);
    case ColAmount: return QString::number(amount, 'f', 2);
    case ColMode: return mode;
    case ColDocType: return docType;
    case ColRemarks: return remarks;
    case ColCityCode: return cityCode;
    case ColBookingType: return bookingType;
    default:
        // The five lines of an address are consecutive columns, so the distance from the first one
        // is the array index.
        if (column >= ColFromAddress1 && column <= ColFromAddress5) return fromAddress[column - ColFromAddress1];
        if (column >= ColToAddress1 && column <= ColToAddress5) return toAddress[column - ColToAddress1];
        return {};
    }
}

// Removes the blanks around the first apostrophe: for "D ' SOUZA" the apostrophe is at 2, the
// parts trim to "D" and "SOUZA", and the result is "D'SOUZA". Later apostrophes keep their blanks.
QString findName(const QString &typed)
{
    const QString t = typed.trimmed();
    const qsizetype at = t.indexOf(u'\'');
    if (at < 0) return t;
    return t.left(at).trimmed() + u'\'' + t.mid(at + 1).trimmed();
}

// The rows open to correction: of the branch, in the date range, not cancelled and passing the
// kNotLocked condition. A number that also has a Paid booking made in mode Computer is left out,
// whatever branch or date that booking has.
std::vector<Row> searchRows(const Context &ctx, const Find &find)
{
    QString sql = QStringLiteral("SELECT ") + kColumns
        + QStringLiteral(" FROM Invoice WHERE BranchCode = ? AND BookingDate >= ? AND BookingDate < ? AND CancelStatus = 0")
        + kNotLocked
        + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Invoice c WHERE c.ConsignmentNo = Invoice.ConsignmentNo "
                         "AND c.BookingMode = 'Computer' AND c.TransactionMode = 'Paid')");
    // The upper bound is the day after `to`, compared with <, so bookings stored with a time on
    // the last day are still found.
    QVariantList values{ctx.workBranch, day(find.from), day(find.to.addDays(1))};
    // A consignment number replaces the destination, party and name filters; the branch, the dates
    // and the other fixed conditions still apply.
    if (!find.consignNo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ConsignmentNo = ?");
        values << static_cast<qint64>(correction::leadingNumber(find.consignNo));
    } else {
        db::andWhenGiven(sql, values, QStringLiteral("Destination = ?"), find.destination);
        db::andWhenGiven(sql, values, QStringLiteral("PartyCode = ?"), find.partyCode);
        if (!find.name.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND FromAddress1 LIKE ?") + db::kLikeEscape;
            // The name matches from its beginning. The escape clause added to the SQL belongs with
            // likePrefix, so the two must stay together.
            values << db::likePrefix(findName(find.name));
        }
    }
    return rowsOf(db::exec(ctx.main, sql + kOrder, values));
}

// Finds a number of the branch on whatever date it was booked. Unlike searchRows it tests neither
// kNotLocked nor the Paid computer bookings, so it can return rows that a search leaves out.
std::vector<Row> rowsOfNumber(const Context &ctx, qint64 consignNo)
{
    return rowsOf(db::exec(ctx.main,
                           QStringLiteral("SELECT ") + kColumns
                               + QStringLiteral(" FROM Invoice WHERE BranchCode = ? AND ConsignmentNo = ? AND CancelStatus = 0")
                               + kOrder,
                           {ctx.workBranch, consignNo}));
}

// The branch's rows without a date limit, with cancelled ones when asked for. Here too the
// kNotLocked condition is not applied.
std::vector<Row> allRows(const Context &ctx, bool cancelledToo)
{
    return rowsOf(db::exec(ctx.main,
                           QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM Invoice WHERE BranchCode = ?")
                               + (cancelledToo ? QString() : QStringLiteral(" AND CancelStatus = 0")) + kOrder,
                           {ctx.workBranch}));
}

// The different destinations booked by the branch from `from` to the end of `to`. The kNotLocked
// condition is not part of it, so a destination listed here can still give an empty search.
QStringList destinationsIn(const Context &ctx, const QDate &from, const QDate &to)
{
    return db::texts(ctx.main,
                     QStringLiteral("SELECT DISTINCT Destination FROM Invoice WHERE BookingDate >= ? AND BookingDate < ? "
                                    "AND BranchCode = ? AND CancelStatus = 0 ORDER BY Destination"),
                     {day(from), day(to.addDays(1)), ctx.workBranch});
}

// The party codes found on the branch's account bookings of the period, narrowed by `destination`.
// They come from the bookings, not from PartyMaster, so a party no longer active can appear.
QStringList partyCodesIn(const Context &ctx, const QDate &from, const QDate &to, const QString &destination)
{
    QString sql = QStringLiteral("SELECT DISTINCT PartyCode FROM Invoice WHERE BranchCode = ? AND BookingDate >= ? "
                                 "AND BookingDate < ? AND TransactionMode = ? AND CancelStatus = 0");
    QVariantList values{ctx.workBranch, day(from), day(to.addDays(1)), kAcct};
    db::andWhenGiven(sql, values, QStringLiteral("Destination = ?"), destination);
    return db::texts(ctx.main, sql + QStringLiteral(" ORDER BY PartyCode"), values);
}

// The codes of the branch's active parties, sorted by party name, so the codes themselves can look
// unordered.
QStringList partyListCodes(const Context &ctx)
{
    return db::texts(ctx.main,
                     QStringLiteral("SELECT PartyCode FROM PartyMaster WHERE BranchCode = ? AND ActiveStatus = 1 ORDER BY PartyName"),
                     {ctx.workBranch});
}

// The columns correctCell accepts, also given to the grid's base class in the constructor. The
// range test takes in both addresses and relies on their ten columns being consecutive. Party,
// date, region and document type have change functions of their own because they touch more than
// one cell.
bool correctedInPlace(int column)
{
    return column == ColConsignNo || column == ColDestination || (column >= ColFromAddress1 && column <= ColToAddress5)
        || column == ColWeight || column == ColCityCode;
}

// Gives the character as the column takes it, or a null QChar when the column refuses it. In
// Destination "b" becomes "B" and "7" is refused; in Weight "7" passes and "b" is refused. This
// looks at single characters, so a text such as "1.2.3" is not stopped here.
QChar typedChar(int column, QChar c)
{
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    const bool digit = c >= u'0' && c <= u'9';
    switch (column) {
    case ColConsignNo: return digit ? c : QChar();
    case ColDestination: return letter || c == u'/' || c == u' ' ? c.toUpper() : QChar();
    case ColRegion: return letter || c == u'.' ? c.toUpper() : QChar();
    case ColWeight:
    case ColAmount: return digit || c == u'.' ? c : QChar();
    default: return column >= ColPartyCode && column <= ColToAddress5 ? c.toUpper() : c;
    }
}

// Corrects one cell and stores it at once. `move` says whether the cursor may go on and `written`
// whether the UPDATE took place. Cases that leave the value alone still write the user and date
// stamps, except a number already in use, which returns early.
CellOutcome correctCell(const Context &ctx, Row &row, int column, const QString &typed)
{
    CellOutcome out;
    if (!correctedInPlace(column)) return out;  // refused: nothing committed, nothing written
    const QString text = typed.trimmed();
    const bool account = row.mode.trimmed() == kAcct;
    // Changes go into a copy, so a refused or failed UPDATE leaves the caller's row as it was.
    Row after = row;
    QStringList sets;
    QVariantList values;
    QString tag, old;
    out.move = true;
    try {
        switch (column) {
        case ColConsignNo: {
            bool ok = false;
            // The whole text has to be a number: "12a" and an empty cell both fail here.
            const qint64 number = text.toLongLong(&ok);
            if (!ok || number <= 0) {
                out.move = false;  // the old number stays; the stamps are written
                break;
            }
            // Any stored row holds the number, the row itself and cancelled ones too.
            if (db::scalar(ctx.main, QStringLiteral("SELECT 1 FROM Invoice WHERE ConsignmentNo = ?"), {number}).isValid()) {
                out.move = false;
                out.notice = {QStringLiteral("Consign No.: ") + QString::number(number) + QStringLiteral(" Already Exist"),
                              kEntryTitle, ui::Icon::Information, {}};
                return out;
            }
            after.consignNo = number;
            sets << QStringLiteral("ConsignmentNo = ?");
            values << number;
            tag = QStringLiteral("CC");
            old = QString::number(row.consignNo);
            break;
        }
        case ColDestination: {
            // An emptied cell keeps the old destination; the stamps are written and the cursor
            // moves on.
            if (text.isEmpty()) break;
            const auto city = findCityByPlaceName(ctx.main, text);
            if (!city) {
                out.notice = {QStringLiteral("There is No such Destination."), kEntryTitle, ui::Icon::Information, {}};
                break;
            }
            after.destination = city->name.trimmed();
            after.cityCode = city->code.trimmed();
            if (accountRated(row)) {
                after.region = city->region.trimmed();
                after.amount = partyAmount(ctx, row.partyCode, after.region, row.weight, row.bookingDate);
                // Each placeholder added to `sets` needs its value added to `values` in the same
                // order, because they are bound by position.
                sets << QStringLiteral("Amount = ?") << QStringLiteral("Region = ?");
                values << after.amount << after.region;
            }
            sets << QStringLiteral("Destination = ?") << QStringLiteral("CityCode = ?") << QStringLiteral("HubCode = ?");
            values << after.destination << after.cityCode << city->hubCode.trimmed();
            if (row.destination != after.destination) {
                tag = QStringLiteral("DC");
                old = after.cityCode;
            }
            break;
        }
        case ColWeight: {
            // Weights are kept to three decimals: 2.3456 becomes 2345.6, then 2346, then 2.346.
            const double weight = std::round(correction::leadingNumber(text) * 1000) / 1000;
            // Compares whole thousandths, so 1.5 typed over 1.500 (both 1500) is no change and
            // gets neither a new amount nor a tag, and tiny differences between doubles do not
            // count.
            if (text.isEmpty() || qRound64(weight * 1000) == qRound64(row.weight * 1000)) break;
            after.weight = weight;
            sets << QStringLiteral("Weight = ?");
            values << weight;
            if (accountRated(row)) {
                after.amount = partyAmount(ctx, row.partyCode, row.region, weight, row.bookingDate);
                sets << QStringLiteral("Amount = ?");
                values << after.amount;
            }
            tag = QStringLiteral("WC");
            old = correction::plainNumber(row.weight);
            break;
        }
        // The code is stored as typed, without a lookup; destination, region, hub code and amount
        // stay as they are.
        case ColCityCode:
            after.cityCode = text;
            sets << QStringLiteral("CityCode = ?");
            values << text;
            break;
        default: {
            // The address lines: a party's sender lines stay the party's; the first two
            // are never emptied.
            const bool from = column <= ColFromAddress5;
            QString &line = from ? after.fromAddress[column - ColFromAddress1] : after.toAddress[column - ColToAddress1];
            const bool keep = from && (account || (column <= ColFromAddress2 && text.isEmpty()));
            if (keep) break;
            line = text.toUpper();
            // The column name is taken from the fixed table because a placeholder can stand for a
            // value but not for a name; the typed text is bound.
            sets << QLatin1String(kInvoiceColumn[column]) + QStringLiteral(" = ?");
            values << line;
            break;
        }
        }
        // The stamps, the tag and the row's values in one statement: nothing of a
        // correction is kept without the rest.
        sets << QStringLiteral("ModiUser = ?") << QStringLiteral("ModiDate = ") + now(ctx);
        values << ctx.loginUser;
        if (!tag.isEmpty()) {
            after.remarks = correction::taggedRemarks(row.remarks, tag, old);
            sets << QStringLiteral("Remarks = ?");
            values << after.remarks;
        }
        // Passes `row`, not `after`: when 1001 is corrected to 1005, the statement must set 1005
        // where the number is still 1001.
        if (updateRow(ctx, sets.join(QStringLiteral(", ")), values, row) == 0) {
            out.move = false;
            out.notice = rowGone(row.consignNo);
            return out;
        }
        // The copy replaces the caller's row only now that the UPDATE is committed, so the grid
        // shows what is stored.
        row = after;
        out.written = true;
        return out;
    } catch (const db::DbError &e) {
        return {false, false, failure(e)};
    }
}

// docTypeChoiceOf returns positions in this list, so the order of the two must match.
QStringList docTypeChoices() { return {QStringLiteral("Doc"), QStringLiteral("Non-Doc")}; }

// "Non-Doc" is stored as "Non". Other text passes through trimmed, and empty text stays empty,
// which changeDocType refuses.
QString storedDocType(const QString &choice)
{
    const QString c = choice.trimmed();
    return c == u"Non-Doc" ? QStringLiteral("Non") : c;
}

// Accepts both the stored and the displayed form of "Non-Doc"; -1 means the stored text matches
// neither choice.
int docTypeChoiceOf(const QString &stored)
{
    const QString s = stored.trimmed();
    if (s == u"Doc") return 0;
    if (s == u"Non-Doc" || s == u"Non") return 1;
    return -1;
}

// Gives the booking to another active party, together with that party's name and address as the
// sender. Both reads and the UPDATE share one transaction, and the early returns leave it without
// a commit.
Outcome changeParty(const Context &ctx, const Row &row, const QString &partyCode)
{
    const ui::Notice verify{QStringLiteral("Verify the Booking Date / Consign No."), kEntryTitle, ui::Icon::Information,
                            QStringLiteral("cmdChange")};
    try {
        db::Transaction tx(ctx.main);
        // Type and amount are read again from the table, since the grid's row may be older than
        // the stored one.
        const auto stored = db::firstRow(ctx.main,
                                         QStringLiteral("SELECT BOOKING_TYPE, Amount FROM Invoice WHERE BookingDate = ? AND "
                                                        "ConsignmentNo = ?"),
                                         {dateKeyOf(row), row.consignNo});
        if (!stored) return {false, verify};
        const auto party = db::firstRow(ctx.main,
                                        QStringLiteral("SELECT PartyCode, PartyName, Address1, Address2, Address3, Address4 "
                                                       "FROM PartyMaster WHERE PartyCode = ? AND ActiveStatus = 1"),
                                        {partyCode.trimmed()});
        // A party deactivated since the list was filled: nothing is written.
        if (!party) return {false, {QStringLiteral("Select Correct Party Code"), kEntryTitle, ui::Icon::Information, {}}};
        const QString code = fit(party->value(0).toString(), 10);
        // A Normal booking is priced at the new party's rates; other types keep the amount just
        // read.
        const double amount = stored->value(0).toString().trimmed() == u"Normal"
            ? partyAmount(ctx, code, row.region, row.weight, row.bookingDate)
            : stored->value(1).toDouble();
        QString sets = QStringLiteral("PartyCode = ?, FromAddress1 = ?, FromAddress2 = ?, FromAddress3 = ?, FromAddress4 = ?, "
                                      "FromAddress5 = ?, Amount = ?, ModiUser = ?, ModiDate = ")
            + now(ctx);
        QVariantList values{code, fit(party->value(1).toString(), 45)};
        // The party's name has filled FromAddress1, so values 2 to 5, its four address lines, go
        // to FromAddress2 to FromAddress5.
        for (int i = 2; i <= 5; ++i) values << party->value(i).toString().trimmed();
        values << amount << ctx.loginUser;
        // Another party: the tag of the former one; the row goes back to the bill run.
        if (code != row.partyCode.trimmed()) {
            sets += QStringLiteral(", InvBillUpdate = 0, Remarks = ?, ModiStatus = 1");
            // This placeholder comes last in the SET list, so its value is added after the amount
            // and the user, and before the two key values.
            values << correction::remarkTag(row.remarks, QStringLiteral("PC"), row.partyCode.trimmed());
        }
        values << dateKeyOf(row) << row.consignNo;
        if (db::execCount(ctx.main, QStringLiteral("UPDATE Invoice SET ") + sets + QStringLiteral(" WHERE BookingDate = ? AND ConsignmentNo = ?"),
                          values)
            == 0)
            return {false, verify};
        // Commits before branchShareStep, which works in a transaction of its own; an error there
        // does not undo the party change.
        tx.commit();
        Outcome done{true, {QStringLiteral("Successfully Updated."), kEntryTitle, ui::Icon::Information, {}}, false,
                     branchShareStep(ctx, row, amount)};
        done.partyAmount = amount;
        for (int i = 2; i <= 5; ++i) done.partyLines << party->value(i).toString().trimmed();
        return done;
    } catch (const db::DbError &e) {
        return {false, failure(e)};
    }
}

// Moves a booking to another day of the month that inOpenMonth accepts for this monthly database.
// Success carries no message.
Outcome changeBookingDate(const Context &ctx, const Row &row, const QDate &newDate)
{
    if (!correction::inOpenMonth(newDate, ctx.monthDb))
        return {false, {QStringLiteral("Select Correct Month / Year"), QStringLiteral("Date Selection Error"), ui::Icon::Information,
                        QStringLiteral("dtpChangeDate")}};
    try {
        int n = 0;
        // Choosing the same day still writes the date and the stamps, but adds no DT tag and
        // leaves ModiStatus alone. With another day the tag keeps the former date as day, month
        // and two-digit year.
        if (newDate == row.bookingDate) {
            n = updateRow(ctx, QStringLiteral("BookingDate = ?, ModiUser = ?, ModiDate = ") + now(ctx), {day(newDate), ctx.loginUser},
                          row);
        } else {
            n = updateRow(ctx, QStringLiteral("BookingDate = ?, Remarks = ?, ModiUser = ?, ModiStatus = 1, ModiDate = ") + now(ctx),
                          {day(newDate), correction::remarkTag(row.remarks, QStringLiteral("DT"), row.bookingDate.toString(QStringLiteral("dd-MM-yy"))),
                           ctx.loginUser},
                          row);
        }
        if (n == 0) return {false, rowGone(row.consignNo)};
        return {true, {}};
    } catch (const db::DbError &e) {
        return {false, failure(e)};
    }
}

Outcome changeRegion(const Context &ctx, const Row &row, const QString &newRegion)
{
    const QString region = newRegion.trimmed();
    try {
        // Only Normal account bookings are priced again for the new region; other rows write back
        // the amount they had.
        const double amount = row.mode.trimmed() == kAcct && row.bookingType.trimmed() == u"Normal"
            ? partyAmount(ctx, row.partyCode, region, row.weight, row.bookingDate)
            : row.amount;
        int n = 0;
        // Saving the same region again refreshes amount and stamps, without an RC tag and without
        // setting ModiStatus.
        if (region == row.region.trimmed()) {
            n = updateRow(ctx, QStringLiteral("Region = ?, Amount = ?, ModiUser = ?, ModiDate = ") + now(ctx),
                          {region, amount, ctx.loginUser}, row);
        } else {
            n = updateRow(ctx, QStringLiteral("Region = ?, Amount = ?, Remarks = ?, ModiUser = ?, ModiStatus = 1, ModiDate = ") + now(ctx),
                          {region, amount, correction::taggedRemarks(row.remarks, QStringLiteral("RC"), row.region), ctx.loginUser},
                          row);
        }
        if (n == 0) return {false, rowGone(row.consignNo)};
        return {true, {QStringLiteral("Successfully Updated."), kEntryTitle, ui::Icon::Information, {}}, false,
                branchShareStep(ctx, row, amount)};
    } catch (const db::DbError &e) {
        return {false, failure(e)};
    }
}

// Stores the document type and prices account bookings again, whatever their booking type. The
// type is not an input of the price, so the amount can differ only if the rates, or what the row
// held, have changed since. No remark tag is written.
Outcome changeDocType(const Context &ctx, const Row &row, const QString &choice)
{
    const QString type = storedDocType(choice);
    if (type.isEmpty()) return {false, {QStringLiteral("Select Doc Type"), kEntryTitle, ui::Icon::Information, {}}};
    try {
        const double amount =
            row.mode.trimmed() == kAcct ? partyAmount(ctx, row.partyCode, row.region, row.weight, row.bookingDate) : row.amount;
        if (updateRow(ctx, QStringLiteral("DocumentType = ?, Amount = ?, ModiUser = ?, ModiDate = ") + now(ctx),
                      {type, amount, ctx.loginUser}, row)
            == 0)
            return {false, rowGone(row.consignNo)};
        return {true, {QStringLiteral("Successfully Update..."), {}, ui::Icon::Information, {}}, false,
                branchShareStep(ctx, row, amount)};
    } catch (const db::DbError &e) {
        return {false, failure(e)};
    }
}

// Deletes the rows outright instead of marking them cancelled. Both ends belong to the range: 100
// to 105 covers six numbers, and the same number twice deletes just that one. The user category is
// checked before the input is read.
Outcome deleteRange(const Context &ctx, const QString &fromText, const QString &toText)
{
    const QString title = QStringLiteral("Consignment No. Delete");
    if (ctx.userCategory != u"Super Administrator")
        return {false, {QStringLiteral("Please Contact Your Administrator"), {}, ui::Icon::Information, {}}};
    bool fromOk = false, toOk = false;
    const qint64 from = fromText.trimmed().toLongLong(&fromOk);
    const qint64 to = toText.trimmed().toLongLong(&toOk);
    // Both numbers are needed: an empty From would delete from 0 up to To.
    if (!fromOk || !toOk || from <= 0 || to <= 0)
        return {false, {QStringLiteral("Enter the From and To Consign No."), title, ui::Icon::Information,
                        QStringLiteral("txtFromDelConsignNo")}};
    if (to < from)
        return {false, {QStringLiteral("To Consign.No can not be Lesst than From Consign.No"), {}, ui::Icon::Information,
                        QStringLiteral("txtToDeleteConNo")}};
    try {
        db::Transaction tx(ctx.main);
        // Rows of other branches, cancelled rows and rows failing kNotLocked stay, even inside the
        // range. The message below appears only when nothing at all was deleted, so a partly
        // deleted range counts as success.
        const int n = db::execCount(ctx.main,
                                    QStringLiteral("DELETE FROM Invoice WHERE ConsignmentNo >= ? AND ConsignmentNo <= ? AND "
                                                   "BranchCode = ? AND CancelStatus = 0")
                                        + kNotLocked,
                                    {from, to, ctx.workBranch});
        if (n == 0)
            return {false, {QStringLiteral("Consign No. Not Found/Entry Locked"), title, ui::Icon::Information,
                            QStringLiteral("txtFromDelConsignNo")}};
        tx.commit();
        return {true, {}};
    } catch (const db::DbError &e) {
        return {false, failure(e)};
    }
}

// ---- the grid model ----

ManualEditModel::ManualEditModel(Context ctx, QObject *parent)
    : CorrectionGridModel({QStringLiteral("Booking Date"), QStringLiteral("Consign.No"), QStringLiteral("Destination"),
                           QStringLiteral("Party Code"), QStringLiteral("From Address1"), QStringLiteral("From Address2"),
                           QStringLiteral("From Address3"), QStringLiteral("From Address4"), QStringLiteral("From Address5"),
                           QStringLiteral("To Address1"), QStringLiteral("To Address2"), QStringLiteral("To Address3"),
                           QStringLiteral("To Address4"), QStringLiteral("To Address5"), QStringLiteral("Region"),
                           QStringLiteral("Weight"), QStringLiteral("Amount"), QStringLiteral("Mode"), QStringLiteral("Doc Type"),
                           QStringLiteral("Remarks"), QStringLiteral("City Code"), QStringLiteral("B Type")},
                          &correctedInPlace, parent),
      m_ctx(std::move(ctx))
{
}

// Keeps the kind of load and its filter before the query runs, so that reload can repeat it.
// Database errors are not caught here.
int ManualEditModel::search(const Find &find)
{
    m_load = Load::Search;
    m_find = find;
    return take(m_rows, searchRows(m_ctx, find));
}

int ManualEditModel::loadNumber(qint64 consignNo)
{
    m_load = Load::Number;
    m_number = consignNo;
    return take(m_rows, rowsOfNumber(m_ctx, consignNo));
}

int ManualEditModel::loadAll(bool cancelledToo)
{
    m_load = cancelledToo ? Load::All : Load::AllLive;
    return take(m_rows, allRows(m_ctx, cancelledToo));
}

// Runs the last load again with its remembered arguments, so rows that no longer match drop out.
// AllLive leaves the switch for the final return.
int ManualEditModel::reload()
{
    switch (m_load) {
    case Load::Search: return search(m_find);
    case Load::Number: return loadNumber(m_number);
    case Load::All: return loadAll(true);
    case Load::AllLive: break;
    }
    return loadAll(false);
}

// Under a valid parent there are no rows, as Qt expects of a table model.
int ManualEditModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}
QVariant ManualEditModel::data(const QModelIndex &index, int role) const
{
    if (!shows(index, role)) return {};
    return row(index.row()).cell(index.column());
}

// Remarks and City Code have width 0, as does a column outside the list. The values follow the
// column order, so a new column needs its width at the same position.
int ManualEditModel::widthOf(int column)
{
    static const int widths[ColumnCount] = {1200, 1800, 2200, 1100, 2700, 2700, 2700, 2700, 2300, 2500, 2500,
                                            2400, 2400, 2400, 1000, 900,  800,  1100, 1100, 0,    0,    1200};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

// Passes an edit to correctCell, which changes the model's own row in place and stores it. The
// result is true only when the database was written.
bool ManualEditModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!edits(index, role)) return false;
    Row &r = m_rows[static_cast<size_t>(index.row())];
    const CellOutcome o = correctCell(m_ctx, r, index.column(), value.toString());
    if (!o.notice.isEmpty()) emit notice(o.notice);
    // Announces the whole row because one correction can change several cells: a destination also
    // changes city code, region, amount and remarks. It is sent after a refusal too, so views read
    // the kept value again.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    // The last column has no next cell, so no move is sent from there.
    if (o.move && index.column() + 1 < ColumnCount) emit moveOn(index.row(), index.column() + 1);
    return o.written;
}

}  // namespace booking::manualedit
