/*
 * Checks, prices and stores a mango booking, and judges single weight and amount texts.
 * saveSeasonalBooking is the main path: it runs the checks, finds the region, prices a "Paid"
 * booking by the vendor rate, draws a number and inserts the row. One SeasonalState carries the
 * entry through checks that are typed for the plain SaveState. The number is committed before the
 * row, so an insert that fails leaves a number without a booking, which is logged.
 */
#include "booking/save/seasonalsave.h"

#include "booking/save/charges.h"
#include "booking/save/invoicefit.h"
#include "booking/save/invoiceinsert.h"
#include "booking/save/mobilenumber.h"
#include "booking/save/lookups.h"
#include "booking/save/notice.h"
#include "booking/save/series.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "data/procedures/invoicenumbers.h"
#include "data/transaction.h"

#include <QSqlQuery>
#include <cmath>

namespace booking::seasonal {

namespace {

using charges::fieldValue;

// The cast is unchecked: the state must really be a SeasonalState, as the one in
// saveSeasonalBooking is. Running these checks on a plain SaveState would be undefined behaviour.
const SeasonalState &seasonal(const SaveState &s)
{
    return static_cast<const SeasonalState &>(s);
}

// Takes a getter, not a member pointer, so it also reaches the fields SeasonalEntry adds and
// single elements of the sender lines.
SaveCheck textCheck(const QString &name, std::function<QString(const SeasonalEntry &)> field, const QString &message,
                    const QString &focus)
{
    SaveCheck c;
    c.name = name;
    c.refuses = [field](const SaveState &s) { return blank(field(seasonal(s).in)); };
    c.notice.message = message;
    c.notice.focus = focus;
    return c;
}

// The mobile number is the fifth sender line, index 4. Three checks share it and run from empty
// through not a number to wrong length, so a blank line is told it is empty.
SaveCheck mobileCheck(const QString &name, std::function<bool(const QString &)> wrong, const QString &message)
{
    SaveCheck c;
    c.name = name;
    c.refuses = [wrong](const SaveState &s) { return wrong(s.entry.fromAddr[4]); };
    c.notice.message = message;
    c.notice.focus = QStringLiteral("txtFAddr1");  // the first sender line, not the mobile line
    return c;
}

// The month rule is the counter's own check, taken by name; the others belong to this screen. The
// list has no number check, because the save draws the number itself after the checks.
SaveChecks buildChecks()
{
    SaveChecks c{namedCheck(baseSaveChecks(), QStringLiteral("month"))};
    c.push_back(textCheck(QStringLiteral("cityCode"), [](const SeasonalEntry &e) { return e.cityCode; },
                          QStringLiteral("Enter City Code"), QStringLiteral("txtDestinationCode")));
    c.push_back(textCheck(QStringLiteral("destination"), [](const SeasonalEntry &e) { return e.destination; },
                          QStringLiteral("Enter Destination"), QStringLiteral("txtDestination")));
    c.push_back(textCheck(QStringLiteral("region"), [](const SeasonalEntry &e) { return e.region; },
                          QStringLiteral("Select Region"), QStringLiteral("cboRegion")));
    c.push_back(textCheck(QStringLiteral("mangoType"), [](const SeasonalEntry &e) { return e.mangoType; },
                          QStringLiteral("Select Mango Type"), QStringLiteral("cboBookingType")));
    for (int i = 0; i < 4; ++i)
        c.push_back(textCheck(QStringLiteral("fromAddress%1").arg(i + 1), [i](const SeasonalEntry &e) { return e.fromAddr[i]; },
                              QStringLiteral("Enter From Address%1").arg(i + 1), QStringLiteral("txtFAddr%1").arg(i + 1)));
    c.push_back(mobileCheck(QStringLiteral("mobileEmpty"), blank, QStringLiteral("Enter Mobile No.")));
    c.push_back(mobileCheck(QStringLiteral("mobileNumber"), [](const QString &t) { return !readsAsNumber(t); },
                            QStringLiteral("Enter Correct Mobile No.")));
    // The length is taken untrimmed: ten digits and a trailing blank count as 11 and are refused.
    c.push_back(mobileCheck(QStringLiteral("mobileLength"), [](const QString &t) { return t.size() != 10; },
                            QStringLiteral("Enter Correct Mobile No.")));

    SaveCheck weight;
    weight.name = QStringLiteral("weight");
    weight.refuses = [](const SaveState &s) { return fieldValue(s.entry.weight.trimmed()) < 3; };
    weight.notice = {QStringLiteral("Weight Should be greater than Five Kg (3 Kg)."), kTitle, ui::Icon::Information,
                     QStringLiteral("txtWeight")};
    weight.effects = [](const SaveState &, SaveResult &r) { r.msg.clearWeight = true; };
    c.push_back(weight);

    SaveCheck amount;
    amount.name = QStringLiteral("minimumAmount");
    // The minimum is the one the entry carries; it is not looked up again here. An amount equal to
    // it passes.
    amount.refuses = [](const SaveState &s) { return fieldValue(s.entry.amountText) < seasonal(s).in.minAmount; };
    amount.notice.message = QStringLiteral("Enter Correct Amount");
    amount.notice.focus = QStringLiteral("txtAmount");
    amount.effects = [](const SaveState &s, SaveResult &r) {
        r.msg.amountText = charges::plainNumber(seasonal(s).in.minAmount);
        r.minimumRate = seasonal(s).in.minAmount;  // the minimum stays
    };
    c.push_back(amount);
    return c;
}

InvoiceColumns buildColumns()
{
    InvoiceColumns c;
    for (const InvoiceColumn &col : invoiceBaseColumnTable()) {
        if (col.name == QLatin1String("Pincode") || col.name == QLatin1String("Booked_By")) continue;
        // toInt gives 0 for a text that is not a whole number, "2.5" included.
        if (col.name == QLatin1String("Pieces"))  // the number of boxes, a whole number here
            c.push_back({col.name, [](const InvoiceRow &r) { return QVariant(r.Pieces.trimmed().toInt()); }});
        else
            c.push_back(col);
    }
    c.push_back({QStringLiteral("Booking_Type"), [](const InvoiceRow &r) { return QVariant(r.BOOKING_TYPE); }});
    c.push_back({QStringLiteral("OBCShareAmount"), [](const InvoiceRow &r) { return QVariant(r.OBCShareAmount); }});
    return c;
}

// The error must arrive by reference: a copy as DbError would lose the type that the cast looks
// for. On the other errors the number is cleared and Save enabled again; a new try draws a new
// number.
SaveResult failed(const db::DbError &err, const QString &region)
{
    if (dynamic_cast<const OutcomeUnknown *>(&err)) return saveFailure(err, region);  // possibly saved: said so
    SaveResult r;
    r.kind = SaveResult::Kind::Failed;
    r.region = region;
    r.msg.message = QStringLiteral("The booking was not saved. Please try again or contact your administrator.\n")
        + err.message();
    r.msg.title = QStringLiteral("Save Error");
    r.msg.icon = ui::Icon::Critical;
    r.msg.focus = QStringLiteral("cmdSave");
    r.msg.clearConsignNo = true;
    r.msg.enableEntryFields = true;
    r.msg.enableSave = true;
    return r;
}

}  // namespace

// The total weight: 5 kg a box and "3" boxes make 15. Without a readable number of boxes there is
// no text at all, which the caller must tell from a weight of 0.
std::optional<QString> boxesWeightText(const QString &boxWeightText, const QString &boxesText)
{
    if (!readsAsNumber(boxesText)) return std::nullopt;
    return charges::plainNumber(fieldValue(boxWeightText) * boxesText.trimmed().toDouble());
}

bool weightAllowed(double kg)
{
    if (kg < 3) return false;
    // The fraction is cut off before the remainders are taken, so 9.7 counts as 9 and passes while
    // 7.2 counts as 7 and is refused. On whole numbers the comparison with 0 is exact.
    const double whole = TruncateDecimals(kg, 0);
    return std::fmod(whole, 3.0) == 0 || std::fmod(whole, 5.0) == 0;
}

// A blank text returns the verdict as constructed. Below 3 kg is tested first to give it its own
// message, since weightAllowed would refuse it as well. An accepted weight is written with three
// decimals: "6" becomes "6.000".
WeightVerdict checkWeight(const QString &text)
{
    WeightVerdict v;
    const QString t = text.trimmed();
    if (t.isEmpty()) return v;
    const double kg = fieldValue(t);
    if (kg < 3) {
        v.kind = WeightVerdict::Kind::Refused;
        v.message = QStringLiteral("Weight Should be greater than Five Kg (3 Kg).");
        v.title = kTitle;
        return v;
    }
    if (!weightAllowed(kg)) {
        v.kind = WeightVerdict::Kind::Refused;
        v.message = QStringLiteral("Enter Weight Mulitply of 3 OR 5 Kgs. (3,6,9,12... 5,10,15,20...)");
        return v;
    }
    v.kind = WeightVerdict::Kind::Accepted;
    v.text = QString::number(kg, 'f', 3);
    return v;
}

// A blank or unreadable text returns the verdict as constructed. Zero gets its own refusal except
// in "I.O.C." mode, where it still has to reach the minimum: with a minimum of 50 it is refused
// and 50 is offered as the text.
AmountVerdict checkAmount(const QString &text, const QString &mode, double minAmount)
{
    AmountVerdict v;
    const QString t = text.trimmed();
    if (t.isEmpty() || !readsAsNumber(t)) return v;
    const double value = t.toDouble();
    if (value == 0 && mode.trimmed() != QLatin1String("I.O.C.")) {
        v.kind = AmountVerdict::Kind::Refused;
        v.message = QStringLiteral("Amount Should be greator than Zero");
        v.title = QStringLiteral("Counter Booking");
        return v;
    }
    if (value >= minAmount) {
        v.kind = AmountVerdict::Kind::Accepted;
        v.text = charges::amountFieldText(value);
        // Read back from the text, so the amount kept is the one the box shows.
        v.amount = v.text.toDouble();
        return v;
    }
    v.kind = AmountVerdict::Kind::Refused;
    v.message = QStringLiteral("Enter Correct Amount");
    v.text = charges::plainNumber(minAmount);
    return v;
}

// The rate is asked for at midnight of the PC's date, so the time of day plays no part. The number
// of boxes is rounded to the nearest whole one: 2.5 becomes 3.
double vendorAmount(QSqlDatabase main, const QDate &pcDate, const QString &mangoType, const QString &region,
                    const QString &boxWeightText, const QString &boxesText)
{
    const double boxes = fieldValue(boxesText.trimmed());
    return GetVendorRateAmount(main, QDateTime(pcDate, QTime(0, 0)), mangoType.trimmed(), region.trimmed(),
                               fieldValue(boxWeightText), static_cast<int>(std::llround(boxes)));
}

QString vendorAmountText(double amount)
{
    return QString::number(amount, 'f', 2);
}

QStringList mangoTypes(QSqlDatabase main)
{
    QStringList names;
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT DISTINCT Category_Name FROM tbl_Category_Master"
                                                " WHERE Active_Status = 1 ORDER BY Category_Name"));
    while (q.next()) names << q.value(0).toString();
    return names;
}

// A proposal only: nothing is reserved, so two PCs can be given the same number, and the save
// draws its own. If the branch's highest is 5000 the answer is 5001; with no such booking MAX
// yields NULL and the answer is 0.
qint64 proposedNumber(QSqlDatabase main, const QString &loginBranch)
{
    const QVariant v = db::scalar(main,
                                  QStringLiteral("SELECT MAX(ConsignmentNo) FROM tbl_MInvoice WHERE BranchCode = ?"
                                                 " AND BookingMode = 'Computer' AND MainStatus = 1"),
                                  {loginBranch.trimmed()});
    return v.isNull() || !v.isValid() ? 0 : v.toLongLong() + 1;
}

// Any row with the number counts, whatever its branch, mode or status, unlike the search in
// proposedNumber.
bool numberBooked(QSqlDatabase main, qint64 n)
{
    return db::scalar(main, QStringLiteral("SELECT 1 FROM tbl_MInvoice WHERE ConsignmentNo = ?"), {n}).isValid();
}

const SaveChecks &seasonalSaveChecks()
{
    static const SaveChecks checks = buildChecks();
    return checks;
}

const InvoiceColumns &seasonalColumns()
{
    static const InvoiceColumns columns = buildColumns();
    return columns;
}

SeasonalEntry seasonalEntryOf(const BookingEntry &entry)
{
    SeasonalEntry s;
    // Assigns the whole base part at once, so a field added to BookingEntry comes along without a
    // change here.
    static_cast<BookingEntry &>(s) = entry;
    s.mangoType = entry.extraValue(QStringLiteral("mangoType"));
    s.boxWeight = entry.extraValue(QStringLiteral("boxWeight"));
    s.minAmount = entry.minimumRate;
    return s;
}

SaveResult saveSeasonalBooking(const SeasonalEntry &e, const SaveContext &ctx)
{
    SeasonalState state(e, ctx);
    state.mode = e.bookingMode.trimmed();
    state.result.amount = e.amount;
    // Declared outside the try so that the handler can still report the region if a later step
    // fails.
    QString region;
    try {
        // The checks come before the number is drawn, so a refused entry uses none up.
        if (auto refused = runSaveChecks(seasonalSaveChecks(), state)) return *refused;
        state.serverNow = db::serverNow(ctx.main);  // CreateDate, BookingDate
        region = destinationRegion(e);
        state.result.region = region;
        if (state.mode == kPaid) {
            const QString text = vendorAmountText(
                vendorAmount(ctx.main, ctx.pcNow.date(), e.mangoType, region, e.boxWeight, e.pieces));
            // The amount is taken from its two-decimal text, so the row stores what the box shows:
            // 123.456 becomes 123.46 in both.
            state.result.amount = text.toDouble();
            state.result.fieldTexts << qMakePair(QStringLiteral("txtAmount"), text);
        }
        // The number, committed on its own before the insert.
        const db::proc::InvoiceLimit range = db::proc::sp_GetInvoiceLimit_Mango(ctx.config, ctx.branch);
        state.number = db::proc::sp_AutoInvoiceNo_Mango(ctx.main, range.start, range.end, ctx.branch);

        InvoiceRow row = buildBookingRow(state);
        row.Region = region;
        row.Amount = state.result.amount;
        row.PartyCode = e.partyCode.trimmed();
        row.BOOKING_TYPE = e.mangoType.trimmed();
        row.OBCShareAmount = fieldValue(e.boxWeight);
        // The fitted row is the one inserted, searched for after an error and returned, so all
        // three agree.
        row = fittedToColumns(row);
        if (ctx.beforeStore) ctx.beforeStore();
        try {
            // Lives inside the inner try, so the transaction object is already gone when the
            // handler looks for the row.
            db::Transaction tx(ctx.main);
            insertInvoice(ctx.main, row, seasonalColumns(), kTable);
            tx.commit();
        } catch (const db::DbError &err) {
            // An error does not prove that the row is missing, as a commit can fail after its work
            // is done. If the row is found, the save goes on as stored.
            if (!storedAllTheSame(ctx, row, seasonalColumns(), err, kTable)) {
                logUnbookedNumber(ctx, row.ConsignmentNo, err);  // the number was committed before the row
                // The bare throw keeps the error's real type, which failed() needs to recognise an
                // unknown outcome.
                throw;
            }
        }
        state.result.row = row;
        state.result.kind = SaveResult::Kind::Stored;
        state.result.workBranch = ctx.workBranch;
        state.result.bookingDate = state.serverNow.date();
    } catch (const db::DbError &err) {
        SaveResult r = failed(err, region);
        // Carries the priced amount's text to the screen even though the save failed.
        r.fieldTexts = state.result.fieldTexts;
        return r;
    }
    return state.result;
}

}  // namespace booking::seasonal
