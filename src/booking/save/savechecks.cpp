// The save's checks: the counter's list in its order, the number checks, the edits of a
// list by name, and their run (save.h).
#include "booking/save/save.h"

#include "booking/save/invoicefit.h"
#include "booking/save/notice.h"
#include "booking/save/series.h"
#include "data/database.h"
#include "data/transaction.h"

#include <QLocale>
#include <array>
#include <stdexcept>

namespace booking {

// Builds the ordered list of checks a counter booking passes before it is stored, offers edits of
// that list by check name, and runs it. A check may carry a prepare step that fills the shared
// SaveState, a refuses test, a notice and effects; the run takes the checks in list order and
// stops at the first refusal. The order also carries data: the series check's prepare sets the
// number that the booked check looks up, and the checks after pricing read the result in the
// state. Other lists are derived from the base list by name, so the names act as keys.
bool monthMismatch(const SaveContext &ctx, const QDate &day)
{
    if (!ctx.headOffice) return false;
    // The English short names in capitals ("JAN" .. "DEC"), read once.
    static const std::array<QString, 12> names = [] {
        std::array<QString, 12> n;
        const QLocale english(QLocale::English);
        for (int m = 1; m <= 12; ++m) n[static_cast<size_t>(m - 1)] = english.monthName(m, QLocale::ShortFormat).toUpper();
        return n;
    }();
    // monthDb is read by position: three characters from index 3 are the month and two from index
    // 6 the year, so three leading characters followed by "JAN24" give "JAN" and "24".
    const QString monthName = ctx.monthDb.mid(3, 3).toUpper();
    const QString yy = ctx.monthDb.mid(6, 2);
    // An invalid date has month 0, which would index the array below its start; the locale answers
    // month 0 with an empty text, which matches no month name.
    const QString pcMonth = day.isValid() ? names[static_cast<size_t>(day.month() - 1)]
                                          : QLocale(QLocale::English).monthName(day.month(), QLocale::ShortFormat).toUpper();
    // The year is compared as a number without its century: 2024 % 100 is 24 and matches "24". A
    // year text that is not a number reads as 0.
    return day.year() % 100 != yy.toInt() || pcMonth != monthName;
}

namespace {

// A check of one entry text: refused when the text is blank.
SaveCheck blankCheck(const QString &name, QString BookingEntry::*field, const QString &message, const QString &focus)
{
    SaveCheck c;
    c.name = name;
    // The member pointer is captured by value, so one lambda serves any text field and stays
    // usable after this function returns.
    c.refuses = [field](const SaveState &s) { return blank(s.entry.*field); };
    c.notice.message = message;
    c.notice.focus = focus;
    return c;
}

// The city code and the destination are those the destination's look-up took (a code or a
// name changed without its Enter would store one city's code with another's name, hub and
// region).
SaveCheck cityOfDestinationCheck()
{
    SaveCheck c;
    c.name = QStringLiteral("cityOfDestination");
    c.refuses = [](const SaveState &s) {
        const auto same = [](const QString &a, const QString &b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; };
        // Without a look-up taken there is nothing to compare with, and the check passes. The
        // comparison ignores outer blanks and case, so "abc " agrees with "ABC".
        const auto &taken = s.entry.takenCity;
        return taken && (!same(s.entry.cityCode, taken->code) || !same(s.entry.destination, taken->destination));
    };
    c.notice.message = QStringLiteral("City Code and Destination Do Not Agree. Press Enter in the City Code.");
    c.notice.focus = QStringLiteral("txtDestinationCode");
    return c;
}

// Head-office mode: the PC's month must be the open month's.
SaveCheck monthCheck()
{
    SaveCheck c;
    c.name = QStringLiteral("month");
    auto names = [](const SaveState &s) {
        const QString monthName = s.ctx.monthDb.mid(3, 3).toUpper();
        const QString yy = s.ctx.monthDb.mid(6, 2);
        return std::pair{monthName, yy};
    };
    // Judges the PC's date. The server's time is not in the state yet, as the series check reads
    // it further down the list.
    c.refuses = [](const SaveState &s) { return monthMismatch(s.ctx, s.ctx.pcNow.date()); };
    c.text = [names](const SaveState &s) {
        const auto [monthName, yy] = names(s);
        // The century is fixed in the text: "MAR" and "24" read "MAR-2024".
        return QStringLiteral("You are Logon on ") + monthName + QStringLiteral("-20") + yy
            + QStringLiteral(". You Can't make Counter Booking");
    };
    c.notice.title = QStringLiteral("Month Mismatch");
    c.notice.focus = QStringLiteral("cmdNew");
    c.effects = [](const SaveState &, SaveResult &r) { r.msg.resetEntry = true; };
    return c;
}

}  // namespace

// The caller decides what counts as in the series; reading the number and the refusal are shared.
// prepare runs before the test, so inSeries can rely on s.number and s.serverNow. What inSeries
// captures must live as long as the check, which may sit in a static list.
SaveCheck numberSeriesCheck(std::function<bool(const SaveState &)> inSeries)
{
    SaveCheck c;
    c.name = QStringLiteral("series");
    c.prepare = [](SaveState &s) {
        s.serverNow = db::serverNow(s.ctx.main);
        s.number = consignNoValue(s.entry.consignNo);
    };
    c.refuses = [inSeries = std::move(inSeries)](const SaveState &s) { return !inSeries(s); };
    c.notice.message = QStringLiteral("Enter Correct Booking Consignment No. Series");
    c.notice.focus = QStringLiteral("txtConsignNo");
    c.effects = [](const SaveState &, SaveResult &r) { r.msg.clearConsignNo = true; };
    return c;
}

// Looks up s.number, so it belongs behind a check whose prepare has read the number. Its effects
// work on the database as well as on the message.
SaveCheck bookedCheck()
{
    SaveCheck c;
    c.name = QStringLiteral("booked");
    c.refuses = [](const SaveState &s) { return ConsignNoExists(s.ctx.main, s.number); };
    c.text = [](const SaveState &s) { return alreadyExistsMessage(s.number); };
    c.notice.title = QStringLiteral("Reprinting");
    c.notice.focus = QStringLiteral("txtConsignNo");
    c.effects = [](const SaveState &s, SaveResult &r) {
        repairAfterStoredNumber(s.ctx.main, s.number);
        r.msg.enableEntryFields = true;
        r.msg.clearConsignNo = true;
    };
    return c;
}

// Strictly below: with a minimum of 50, 49.99 is refused and 50 passes. The mode is compared
// exactly, so "paid" or "Paid " does not count as "Paid".
bool belowMinimumRate(const QString &mode, bool cashMinRateCheck, double amount, double minimum)
{
    return mode == QLatin1String("Paid") && cashMinRateCheck && amount < minimum;
}

QString minimumRateMessage(double minimum)
{
    return QStringLiteral("This Consignment Minimum Rate is :") + shortNumber(minimum);
}

namespace {

// Compares the typed amount with the minimum in s.result, so it has its place after the price
// step.
SaveCheck minimumRateCheck()
{
    SaveCheck c;
    c.name = QStringLiteral("minimumRate");
    c.refuses = [](const SaveState &s) {
        return belowMinimumRate(s.mode, s.ctx.cashMinRateCheck, entryNumber(s.entry.amountText), s.result.minimumRate);
    };
    c.text = [](const SaveState &s) { return minimumRateMessage(s.result.minimumRate); };
    c.notice.focus = QStringLiteral("txtAmount");
    // A refusal starts from a fresh SaveResult; the region and minimum found so far reach the
    // screen only because they are copied here.
    c.effects = [](const SaveState &s, SaveResult &r) {
        r.region = s.result.region;
        r.minimumRate = s.result.minimumRate;
        r.msg.amountText = shortNumber(s.result.minimumRate);
    };
    return c;
}

// An account booking must have a customer id, and 0 counts as none; other modes pass whatever the
// id. It reads s.result, hence its place after pricing.
SaveCheck customerIdCheck()
{
    SaveCheck c;
    c.name = QStringLiteral("customerId");
    c.refuses = [](const SaveState &s) { return s.mode == QLatin1String("Acct. Party") && s.result.customerId == 0; };
    c.notice.message = QStringLiteral("Customer Id is Empty. Please Enter Customer Id in Party Master");
    c.notice.focus = QStringLiteral("txtPartyCode");
    c.effects = [](const SaveState &s, SaveResult &r) { r.region = s.result.region; };
    return c;
}

// The chosen post office must match the pincode typed at the top.
SaveCheck pincodeCheck(bool postOfficeChosen)
{
    SaveCheck c;
    // The list holds both variants, this one first: a chosen post office with a blank pincode is
    // told "Enter Pincode" before the numbers are compared.
    if (postOfficeChosen) {
        c.name = QStringLiteral("pincode");
        c.refuses = [](const SaveState &s) { return s.entry.postalCode != 0 && blank(s.entry.pinCode); };
        c.notice.message = QStringLiteral("Enter Pincode");
        c.notice.focus = QStringLiteral("txtPinCode");
        return c;
    }
    c.name = QStringLiteral("postalCode");
    c.refuses = [](const SaveState &s) {
        const QString pin = s.entry.pinCode.trimmed();
        // The pincode is compared as a number with its fraction dropped: "123456" matches 123456,
        // and a text that is no number reads as 0 and is refused. With no post office chosen, any
        // typed pincode is refused and an empty one passes.
        if (s.entry.postalCode != 0) return static_cast<qint64>(pin.toDouble()) != s.entry.postalCode;
        return !pin.isEmpty();
    };
    c.notice.message = QStringLiteral("Enter Postal Code");
    c.notice.focus = QStringLiteral("txtPostalCode");
    c.effects = [](const SaveState &, SaveResult &r) { r.msg.showPostalCode = true; };
    return c;
}

// A booking not on account takes no party: the party code box is emptied (no message),
// so the next account booking starts from an empty code box, whatever the save's outcome.
SaveCheck partyCodeOfModeStep()
{
    SaveCheck c;
    c.name = QStringLiteral("partyCodeOfMode");
    // With no refuses test this is a pure step, and the run goes on after it. The empty text is
    // put in the state's result, from where runChecks copies it into a later refusal.
    c.prepare = [](SaveState &s) {
        if (s.mode != QLatin1String("Acct. Party")) s.result.fieldTexts.append({QStringLiteral("txtPartyCode"), QString()});
    };
    return c;
}

// The order decides which message comes first when several fields are wrong. Field checks lead,
// then the number, the pricing and the tests of the priced result. Other lists look up or insert
// after "month", "partyCodeOfMode" and "price", so a renamed check must be renamed there too.
SaveChecks makeBaseChecks()
{
    SaveChecks c;
    c.push_back(monthCheck());
    c.push_back(blankCheck(QStringLiteral("cityCode"), &BookingEntry::cityCode, QStringLiteral("Enter City Code"),
                           QStringLiteral("txtDestinationCode")));
    c.push_back(blankCheck(QStringLiteral("destination"), &BookingEntry::destination, QStringLiteral("Enter Destination"),
                           QStringLiteral("txtDestination")));
    c.push_back(cityOfDestinationCheck());
    c.push_back(blankCheck(QStringLiteral("region"), &BookingEntry::region, QStringLiteral("Select Region"),
                           QStringLiteral("cboRegion")));
    c.push_back(blankCheck(QStringLiteral("pieces"), &BookingEntry::pieces, QStringLiteral("Enter No. Of Pieces"),
                           QStringLiteral("txtPieces")));
    SaveCheck weight;
    weight.name = QStringLiteral("weight");
    weight.refuses = [](const SaveState &s) {
        if (blank(s.entry.weight)) return true;
        const double w = entryNumber(s.entry.weight);
        return w == 0 || !weightFits(w);
    };
    weight.notice.message = QStringLiteral("Enter Correct Weight");
    weight.notice.focus = QStringLiteral("txtWeight");
    c.push_back(weight);
    c.push_back(partyCodeOfModeStep());
    SaveCheck value;
    value.name = QStringLiteral("containValue");
    value.refuses = [](const SaveState &s) { return !containValueFits(entryNumber(s.entry.containValue)); };
    value.notice.message = QStringLiteral("Value should be numeric");
    value.notice.focus = QStringLiteral("txtContainValue");
    c.push_back(value);
    const SaveChecks number = counterNumberChecks();
    c.insert(c.end(), number.begin(), number.end());
    SaveCheck price;
    price.name = QStringLiteral("price");
    price.prepare = [](SaveState &s) { priceBooking(s); };
    c.push_back(price);
    c.push_back(minimumRateCheck());
    c.push_back(customerIdCheck());
    c.push_back(pincodeCheck(true));
    c.push_back(pincodeCheck(false));
    return c;
}

}  // namespace

// The order within the pair is fixed: series reads the number into the state, then booked looks it
// up.
SaveChecks counterNumberChecks()
{
    const SaveCheck series = numberSeriesCheck(
        [](const SaveState &s) { return IsComputerConsignNo(s.ctx.config, s.ctx.branch, s.number); });
    return {series, bookedCheck()};
}

// Built on the first call and shared from then on, so the reference stays valid. The edits below
// work on a copy and leave this list as it is.
const SaveChecks &baseSaveChecks()
{
    static const SaveChecks checks = makeBaseChecks();
    return checks;
}

// The list comes by value: the shared static list is copied, while a list built in steps can be
// moved through, as scaleChecks() does.
SaveChecks withCheckAfter(SaveChecks checks, const QString &after, SaveCheck check)
{
    return ui::withAfter(std::move(checks), after, std::move(check));
}

SaveChecks withChecksAfter(SaveChecks checks, const QString &after, const SaveChecks &more)
{
    return ui::withAfter(std::move(checks), after, more);
}

SaveChecks withoutChecks(SaveChecks checks, const QStringList &names)
{
    return ui::without(std::move(checks), names);
}

// The reference points into `checks`, so that list must outlive it. An unknown name is a mistake
// in the code, not in the entry; the logic_error passes the handlers for db::DbError and is not
// shown as a failed save.
const SaveCheck &namedCheck(const SaveChecks &checks, const QString &name)
{
    for (const SaveCheck &c : checks)
        if (c.name == name) return c;
    throw std::logic_error("no save check named " + name.toStdString());
}

namespace {

// `reads`, when given: the read transaction the checks run in, ended before a refusal's
// effects (which may write).
std::optional<SaveResult> runChecks(const SaveChecks &checks, SaveState &state, db::Transaction *reads)
{
    for (const SaveCheck &c : checks) {
        if (c.prepare) c.prepare(state);
        // prepare has run by now even where there is no test, which is what lets pricing be an
        // entry of the list.
        if (!c.refuses || !c.refuses(state)) continue;
        SaveResult r;
        r.kind = SaveResult::Kind::Refused;
        const ui::Notice n = c.noticeFor(state);
        r.msg.message = n.message;
        r.msg.title = n.title;
        r.msg.icon = n.icon;
        r.msg.focus = n.focus;
        r.refusedBy = c.name;
        if (reads) reads->commit();
        if (c.effects) c.effects(state, r);
        r.notices = state.result.notices;
        // The steps' texts come before those of the refusal's own effects, so for a box named in
        // both the effects' text is the later one.
        r.fieldTexts = state.result.fieldTexts + r.fieldTexts;
        return r;
    }
    // Nothing refused: the state now holds what the prepare steps gathered, ready for the caller
    // to go on with.
    return std::nullopt;
}

}  // namespace

std::optional<SaveResult> runSaveChecks(const SaveChecks &checks, SaveState &state)
{
    return runChecks(checks, state, nullptr);
}

std::optional<SaveResult> runSaveChecksInOneRead(const SaveChecks &checks, SaveState &state)
{
    QSqlDatabase main = state.ctx.main;
    // A closed database, one that is not SQLite, or a transaction already open on it takes the
    // plain run, so no second transaction is begun inside a caller's.
    if (!main.isOpen() || !db::isSqlite(main) || db::Transaction::depth(main) != 0) return runChecks(checks, state, nullptr);
    db::Transaction reads(main, db::Transaction::Kind::Reads);
    // Within one SQLite read transaction the checks' queries see one state of the database, even
    // while another connection writes.
    std::optional<SaveResult> r = runChecks(checks, state, &reads);
    reads.commit();
    return r;
}

}  // namespace booking
