/*
 * Builds the ready-made number sources that booking screens pick from, each a NumberSource filled
 * with functions and save checks. A typed number is judged twice: checkTyped looks at it at Enter
 * through a NumberQuery, and the checks look again at the save through the SaveState, since the
 * tables may have changed in between. After a store, afterStore may close the series the number
 * used up. The server-assigned source instead draws its number inside the save's transaction.
 * Every source is a function-local static, built on first use and handed out by const reference,
 * so its functions must hold no values of a single booking.
 */
#include "booking/save/numbersource.h"

#include "booking/save/series.h"
#include "booking/save/seriesbymode.h"
#include "data/database.h"
#include "data/statementcache.h"
#include "data/numbers.h"
#include "session/session.h"

namespace booking {

namespace {

using Action = NumberVerdict::Action;

// Used by the stock tests and by the series key alike, so that Enter, the save and the closing of
// a book all look at the same kind of series.
const QString kManualBooks = QStringLiteral("CPOD-Manual");
// Refusals name the box by this text: the notice puts the focus there, and the refusal of a mode's
// series also empties it.
const QString kNumberBox = QStringLiteral("txtConsignNo");

NumberVerdict refused(const QString &message, const QString &title = {})
{
    NumberVerdict v;
    v.action = Action::Refuse;
    v.notice = {message, title};
    return v;
}

NumberVerdict accepted()
{
    NumberVerdict v;
    v.action = Action::Accept;
    return v;
}

// The counter's Enter check: the series, the machine's next number, the booked numbers.
NumberVerdict counterEnter(const NumberQuery &q, const QString &typed, qint64)
{
    const ConsignNoCheck c = checkConsignNoEntry(q.main, q.config, typed, q.branch, q.hostName);
    NumberVerdict v;
    // Any outcome other than Refuse or Accept becomes Nothing, so an outcome added to the entry
    // check must be mapped here before it can have an effect.
    v.action = c.action == ConsignNoCheck::Action::Refuse   ? Action::Refuse
               : c.action == ConsignNoCheck::Action::Accept ? Action::Accept
                                                            : Action::Nothing;
    v.notice = c.notice;
    v.seriesStart = c.seriesStart;
    // A next number of 0 leaves proposed at -1, so the screen keeps the proposal it already has.
    if (c.nextMachineNo) v.proposed = c.nextMachineNo;
    return v;
}

// The same-party screen's Enter check: the series, then the booked numbers; any number of
// an open series of the branch may be typed, the machine's next one or not.
NumberVerdict seriesThenBooked(const NumberQuery &q, const QString &typed, qint64)
{
    const qint64 n = consignNoValue(typed);
    // The empty verdict is Nothing: a blank box or a value not above 0 is neither refused nor
    // accepted.
    if (typed.trimmed().isEmpty() || n <= 0) return {};
    // The series is tested before the bookings, so a number outside the branch's series gets the
    // series message even when it is booked as well.
    if (!IsComputerConsignNo(q.config, q.branch, n)) return refused(QStringLiteral("Enter Correct Booking Consignment No. Series"));
    if (ConsignNoExists(q.main, n)) return refused(alreadyExistsMessage(n), QStringLiteral("Reprinting"));
    return accepted();
}

bool closeCounterSeries(const SaveContext &ctx, const SaveState &, qint64 n)
{
    // The key names the login branch and leaves its other parts at their defaults, unlike the keys
    // of a mode's series and of a manual book below.
    return CloseExhaustedRange(ctx.config, SeriesKey{ctx.branch}, n);
}

// The save's check of a number of the mode's series: the series of the login branch
// holding it must be given to the booking mode.
SaveCheck modeSeriesCheck()
{
    const auto seriesMode = [](const SaveState &s) -> std::optional<QString> {
        // When several series hold the number, the one with the lowest ISSUEID decides, as only
        // the first row is read. No row gives an empty optional, which stays distinct from a
        // series whose mode is an empty text.
        const auto row = db::proc::cachedFirstRow(s.ctx.config,
                                      QStringLiteral("SELECT BookingMode FROM InvoiceNoMaster WHERE BranchCode = ? AND BookingType = 'Computer'"
                                                     " AND ActiveStatus = 0 AND ? BETWEEN InvoiceStartNo AND InvoiceEndNo ORDER BY +ISSUEID"),
                                      {s.ctx.branch, s.number});
        if (!row) return std::nullopt;
        return row->value(0).toString();
    };
    SaveCheck c;
    c.name = QStringLiteral("modeSeries");
    // Converts the typed text first, because both the test and its message look the series up by
    // s.number.
    c.prepare = [](SaveState &s) { s.number = consignNoValue(s.entry.consignNo); };
    // An empty optional is unequal to every mode, so this one comparison refuses a number in no
    // series as well as one in another mode's series. The text then reads the series again to tell
    // the two cases apart.
    c.refuses = [seriesMode](const SaveState &s) { return seriesMode(s) != s.mode; };
    c.text = [seriesMode](const SaveState &s) {
        const std::optional<QString> mode = seriesMode(s);
        if (!mode) return QStringLiteral("Enter Correct Booking Consignment No. Series");
        return QStringLiteral("This Consignment No. Series is Allocated to ") + *mode
            + QStringLiteral(" Enter Correct Consignment No.");
    };
    c.notice.focus = kNumberBox;
    c.effects = [](const SaveState &, SaveResult &r) { r.fieldTexts.append({kNumberBox, QString()}); };
    return c;
}

}  // namespace

// A pre-printed number must be issued and not used yet (its stock row with Acct_Status 0).
bool IsConsignNoIssued(QSqlDatabase main, qint64 n)
{
    // One query covers both conditions: a number missing from the stock and one with another
    // Acct_Status both give no row, and so the same refusal.
    return db::proc::cachedScalar(main,
                      QStringLiteral("SELECT 1 FROM ") + db::qualified(main, db::kConfigDb, QStringLiteral("tab_Consignment_Master"))
                          + QStringLiteral(" WHERE ConsignmentNo = ? AND Acct_Status = 0"),
                      {n})
        .isValid();
}

QString notIssuedMessage()
{
    return QStringLiteral("This Consignment No. is Already Booked. Enter/Scan the Correct Consignment No");
}

namespace {

// The tests run in the order prePrintedChecks gives them at the save: stock, issue, booking. A
// change of order in one place should be made in the other, or a number failing two tests would be
// refused for different reasons at Enter and at the save.
NumberVerdict prePrintedEnter(const NumberQuery &q, const QString &typed, qint64)
{
    const qint64 n = consignNoValue(typed);
    if (n <= 0) return {};
    if (!IsConsignNoInStock(q.config, n, kManualBooks, q.userBranch))
        return refused(QStringLiteral("Enter Correct Manual Booking Consignment No. Series"));
    if (!IsConsignNoIssued(q.main, n)) return refused(notIssuedMessage());
    if (ConsignNoExists(q.main, n)) return refused(alreadyExistsMessage(n), QStringLiteral("Reprinting"));
    return accepted();
}

SaveChecks prePrintedChecks()
{
    const SaveCheck stock = numberSeriesCheck(
        [](const SaveState &s) { return IsConsignNoInStock(s.ctx.config, s.number, kManualBooks, s.ctx.userBranch); });
    SaveCheck issue;
    issue.name = QStringLiteral("issued");
    issue.refuses = [](const SaveState &s) { return !IsConsignNoIssued(s.ctx.main, s.number); };
    issue.notice = {notIssuedMessage(), {}, ui::Icon::Information, kNumberBox};
    // Borrows the stock check's effects, so that this refusal changes the save's result in the
    // same way as a stock refusal.
    issue.effects = stock.effects;
    return {stock, issue, bookedCheck()};
}

// Both upkeepSeries and closeManualBook use this key, so the book whose last number the store
// keeps is also the one that gets closed. It belongs to the user's branch, not to the login
// branch.
SeriesKey manualBook(const SaveContext &ctx)
{
    return SeriesKey{ctx.userBranch, kManualBooks};
}

bool closeManualBook(const SaveContext &ctx, const SaveState &, qint64 n)
{
    return CloseExhaustedRange(ctx.config, manualBook(ctx), n);
}

// Names the config table as the main connection reaches it, so that a number can be drawn in the
// same transaction that inserts the invoice row.
QString invoiceRange(QSqlDatabase main)
{
    return db::qualified(main, db::kConfigDb, QStringLiteral("TBL_INVOICE_NO_RANGE"));
}

// Empty when the branch has no range row: rangeCheck turns that into a notice, takeServerNumber
// into an exception.
std::optional<QSqlRecord> rangeOf(const SaveContext &ctx)
{
    return db::firstRow(ctx.main, QStringLiteral("SELECT START_NO, END_NO FROM ") + invoiceRange(ctx.main)
                                      + QStringLiteral(" WHERE BranchCode = ?"),
                        {ctx.branch.trimmed()});
}

// Before the store: the server's time, and the login branch must have a range (read
// here, outside the store's transaction, so its table is reachable there).
SaveCheck rangeCheck()
{
    SaveCheck c;
    c.name = QStringLiteral("numberRange");
    c.prepare = [](SaveState &s) { s.serverNow = db::serverNow(s.ctx.main); };
    c.refuses = [](const SaveState &s) { return !rangeOf(s.ctx); };
    c.notice = {QStringLiteral("There is No Consignment No Series to Assign Your Branch! Please Contact Main Office"
                               " Administrator"),
                {}, ui::Icon::Information, QStringLiteral("cmdExit")};
    return c;
}

// The next number of the login branch's range, inside the caller's transaction.
qint64 takeServerNumber(const SaveContext &ctx)
{
    const QString range = invoiceRange(ctx.main);
    const QString where = QStringLiteral("BranchCode = ?");
    // Read again although rangeCheck has passed, since the row may have gone or changed before the
    // transaction began.
    const auto limits = rangeOf(ctx);
    if (!limits)
        throw db::DbError(db::ErrorKind::Other,
                          QStringLiteral("No consignment number range for branch %1.").arg(ctx.branch.trimmed()));
    const qint64 n = db::takeNextNumber(ctx.main, range, QStringLiteral("LAST_NO"), where, {ctx.branch.trimmed()});
    // Tested on the drawn number, with both ends included: a range of 100 to 199 lets 199 through
    // and throws for 200. The exception makes the save fail, so its transaction does not keep the
    // draw.
    if (n < limits->value(0).toLongLong() || n > limits->value(1).toLongLong())
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("The consignment number range %1 - %2 is used up.")
                                                    .arg(limits->value(0).toLongLong())
                                                    .arg(limits->value(1).toLongLong()));
    return n;
}

// Returns a fresh value at each call, so that machineNumbers can alter its own without touching
// the one counterSeries hands out.
NumberSource makeCounterSeries()
{
    NumberSource s;
    s.name = QStringLiteral("counterSeries");
    s.checkTyped = counterEnter;
    s.checks = counterNumberChecks();
    s.afterStore = closeCounterSeries;
    return s;
}

}  // namespace

NumberQuery NumberQuery::fromSession(const QString &mode)
{
    const Session &s = session();
    // The values are matched by position, and four of them are neighbouring strings. Reordering
    // the members of NumberQuery would compile and swap the branches or the host without a
    // warning.
    return {gcnMain(), gcnConfig(), s.gstrBranchCode, s.gstrUserBranchCode, s.gstrHostName, mode.trimmed()};
}

const NumberSource &counterSeries()
{
    static const NumberSource source = makeCounterSeries();
    return source;
}

const NumberSource &machineNumbers()
{
    static const NumberSource source = [] {
        NumberSource s = makeCounterSeries();
        s.name = QStringLiteral("machineNumbers");
        s.propose = [](const NumberQuery &q) { return NextMachineConsignNo(q.main, q.hostName); };
        return s;
    }();
    return source;
}

const NumberSource &samePartyNumbers()
{
    static const NumberSource source = [] {
        // Copies machineNumbers and so keeps its proposal, its save checks and its closing of the
        // series; only the Enter check is exchanged.
        NumberSource s = machineNumbers();
        s.name = QStringLiteral("samePartyNumbers");
        s.checkTyped = seriesThenBooked;
        s.shownAtNew = true;  // New proposes the machine's next number as the load does
        return s;
    }();
    return source;
}

const NumberSource &modeSeries()
{
    static const NumberSource source = [] {
        NumberSource s;
        s.name = QStringLiteral("modeSeries");
        s.propose = [](const NumberQuery &q) { return ProposeNextConsignNo(q.main, q.userBranch, q.mode, q.hostName); };
        s.checkTyped = [](const NumberQuery &q, const QString &typed, qint64 proposed) {
            const QString text = typed.trimmed();
            NumberVerdict v;
            // toLongLong gives 0 for a text that is not a whole number, so "12A" and "0" lead to
            // the booking mode just as an empty box does.
            if (text.isEmpty() || text.toLongLong() == 0) {
                v.action = Action::ToMode;
                return v;
            }
            const ModeConsignNoCheck c = checkModeConsignNo(q.main, q.config, q.branch, q.mode, text.toLongLong(), proposed);
            if (!c.accepted) return refused(c.notice.message, c.notice.title);
            return accepted();
        };
        s.checks = {modeSeriesCheck(), bookedCheck()};
        // The key includes the mode saved with the booking, so the upkeep cannot close a series
        // allocated to another mode of the branch.
        s.afterStore = [](const SaveContext &ctx, const SaveState &state, qint64 n) {
            return CloseExhaustedRange(ctx.config, SeriesKey{ctx.branch, kComputer, state.mode}, n);
        };
        s.proposedAtMode = s.nextChecked = true;
        return s;
    }();
    return source;
}

const NumberSource &prePrintedBooks()
{
    static const NumberSource source = [] {
        NumberSource s;
        s.name = QStringLiteral("prePrintedBooks");
        s.propose = [](const NumberQuery &q) { return ProposeNextConsignNo(q.main, q.userBranch, q.mode, q.hostName); };
        s.checkTyped = prePrintedEnter;
        s.checks = prePrintedChecks();
        s.upkeepSeries = manualBook;
        s.nextProposed = false;
        s.afterStore = closeManualBook;
        return s;
    }();
    return source;
}

const NumberSource &serverAssigned()
{
    static const NumberSource source = [] {
        NumberSource s;
        s.name = QStringLiteral("serverAssigned");
        // Stands before the store so that a branch without a range gets a notice with a way out,
        // instead of the exception takeServerNumber would throw.
        s.checks = {rangeCheck()};
        s.take = takeServerNumber;
        return s;
    }();
    return source;
}

const NumberSource &typedPrePrinted()
{
    static const NumberSource source = [] {
        NumberSource s;
        s.name = QStringLiteral("typedPrePrinted");
        s.checkTyped = [](const NumberQuery &q, const QString &typed, qint64) {
            return bookedNumberEnter(q.main, typed, QStringLiteral("ORV "));
        };
        SaveCheck number;
        number.name = QStringLiteral("number");
        // Has no test of its own: it only turns the typed text into the state's number, ahead of
        // the booked check that follows it in the list.
        number.prepare = [](SaveState &st) { st.number = consignNoValue(st.entry.consignNo); };
        s.checks = {number, bookedCheck()};
        s.keepsSeries = false;
        return s;
    }();
    return source;
}

NumberVerdict bookedNumberEnter(QSqlDatabase main, const QString &typed, const QString &prefix)
{
    const qint64 n = consignNoValue(typed);
    if (n <= 0) return NumberVerdict{};
    if (ConsignNoExists(main, n)) return refused(prefix + alreadyExistsMessage(n), QStringLiteral("Reprinting"));
    return accepted();
}

SaveChecks withNumberChecks(SaveChecks checks, const NumberSource &number)
{
    // The removal must come before the insertion: a source may bring checks under the same two
    // names, and removing afterwards would drop those as well.
    return ui::withAfter(ui::without(std::move(checks), {QStringLiteral("series"), QStringLiteral("booked")}),
                         QStringLiteral("containValue"), number.checks);
}

}  // namespace booking
