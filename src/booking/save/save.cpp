// The save of a counter booking: its context, the price step and the row, the store and what
// follows a failure of it (the look-up of a booking that may be stored); the checks are in
// savechecks.cpp.
#include "booking/save/save.h"

#include "booking/save/invoicefit.h"
#include "booking/save/lookups.h"
#include "booking/save/notice.h"
#include "booking/save/numbersource.h"
#include "booking/save/pricing.h"
#include "booking/save/series.h"
#include "booking/save/tariffs.h"
#include "data/answerwait.h"
#include "data/database.h"
#include "data/diskwait.h"
#include "data/transaction.h"
#include "data/procedures/seriesrepair.h"
#include "data/procedures/tariffrules.h"
#include "session/session.h"
#include "data/programclock.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <memory>

namespace booking {

Q_LOGGING_CATEGORY(lcNumbers, "tamsell.booking.numbers")

void repairAfterStoredNumber(QSqlDatabase main, qint64 n)
{
    try {
        db::proc::CatchUpStoredNumber(main, n);
    } catch (const db::DbError &e) {
        qWarning("Series upkeep not repaired: %s", qPrintable(e.message()));
    }
}

namespace {

// A text of blanks, digits with at most one point among them (a digit each side) and an
// optional minus, of at most 15 digits: its value read directly (the digits and the power
// of ten of the decimals are exact doubles, so their quotient is the nearest double to the
// text, as the full reading gives it). Anything else: nothing.
std::optional<double> plainDecimal(QStringView t)
{
    static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = 0, n = t.size();
    while (i < n && blank(t[i])) ++i;
    while (n > i && blank(t[n - 1])) --n;
    const bool negative = i < n && t[i] == u'-';
    if (negative) ++i;
    qint64 whole = 0;
    int digits = 0, decimals = -1;  // -1: no point yet
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (digit(c)) {
            if (++digits > 15) return std::nullopt;
            whole = whole * 10 + (c.unicode() - u'0');
            if (decimals >= 0) ++decimals;
        } else if (c == u'.' && decimals < 0 && digits > 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || decimals == 0 || (whole == 0 && negative)) return std::nullopt;  // "1.", "-0": read in full
    const double v = static_cast<double>(whole) / kTens[decimals < 0 ? 0 : decimals];
    return negative ? -v : v;
}

}  // namespace

double entryNumber(const QString &text)
{
    if (const std::optional<double> v = plainDecimal(text)) return *v;
    return text.trimmed().toDouble();
}

QString shortNumber(double v)
{
    return QString::number(v, 'g', 15);
}

SaveContext SaveContext::fromSession()
{
    // A connection the server dropped since the last save (or whose file was put back) is
    // opened again; while the server is away the save fails with its message.
    db::reopenIfLost(QStringLiteral("gcnMain"));
    db::reopenIfLost(QStringLiteral("gcnConfig"));
    return ofSession();
}

SaveContext SaveContext::ofSession()
{
    const Session &s = session();
    SaveContext c;
    c.main = gcnMain();
    c.config = gcnConfig();
    c.pcNow = appclock::now();
    c.headOffice = s.gblnHeadOffice;
    c.monthDb = s.gstrMonthDb;
    c.cashMinRateCheck = s.gblnCashMinRateCheck;
    c.workBranch = s.gstrWorkBranchCode;
    c.branch = s.gstrBranchCode;
    c.userBranch = s.gstrUserBranchCode;
    c.loginUser = s.gstrLoginUser;
    c.hostName = s.gstrHostName;
    c.operatorName = s.gstrOperatorName;
    return c;
}

SaveResult saveFailure(const db::DbError &err, const QString &region)
{
    SaveResult r;
    r.region = region;
    if (const auto *unknown = dynamic_cast<const OutcomeUnknown *>(&err)) {
        r.kind = SaveResult::Kind::Failed;
        static const QString head = QStringLiteral("The booking may have been saved: the database stopped answering at the save and"
                                                   " did not answer the check that followed. ");
        r.msg.message = head
            + (unknown->proven()
                   ? QStringLiteral("Look up Consignment No : %1 before booking the parcel again.\n").arg(unknown->number())
                   : QStringLiteral("Its number is not known: the one the server gave it goes back to the range unless the"
                                    " booking is stored. Retry looks it up again (%1) before the parcel is booked again.\n")
                         .arg(unknown->booking()))
            + err.message();
        r.msg.title = QStringLiteral("Save Error");
        r.msg.icon = ui::Icon::Critical;
        r.msg.focus = QStringLiteral("cmdSave");
        r.msg.enableEntryFields = true;
        r.msg.enableSave = true;
        return r;
    }
    if (err.isDuplicate()) {
        r.kind = SaveResult::Kind::Duplicate;
        r.msg.message = QStringLiteral("Duplicate Consignment Number Occurs. Please Contact Your Administrator");
        r.msg.title = QStringLiteral("Duplication Error");
        r.msg.icon = ui::Icon::Critical;
        r.msg.closeScreen = true;
    } else {
        r.kind = SaveResult::Kind::Failed;
        r.msg.message = QStringLiteral("The booking was not saved. Please try again or contact your administrator.\n")
            + err.message();
        r.msg.title = QStringLiteral("Save Error");
        r.msg.icon = ui::Icon::Critical;
        r.msg.focus = QStringLiteral("cmdSave");
        r.msg.enableEntryFields = true;
        r.msg.enableSave = true;
    }
    return r;
}

void settleDiskWait(db::OneDiskWait &wait, SaveResult &r)
{
    try {
        wait.settle();
    } catch (const db::DbError &err) {
        qWarning("Consignment %lld: %s", static_cast<long long>(r.row.ConsignmentNo), qPrintable(err.message()));
        const QString region = r.region;
        r = saveFailure(OutcomeUnknown(err, r.row.ConsignmentNo), region);
    }
}

namespace {

// The store's writes (storeBooking), the series upkeep written first: on SQLite the
// configuration file commits before the month file (db::open), so a store cut short
// between them leaves the upkeep ahead of the rows, never behind. The month's row
// decides (db::Transaction::Kind::MonthDecides): a number taken or a series kept in the
// configuration is one the month's rows prove again, so the save waits for the disk once.
void writeBooking(const SaveContext &ctx, InvoiceRow &row, const InvoiceColumns &columns, const NumberSource &number)
{
    const SeriesKey series = number.upkeepSeries ? number.upkeepSeries(ctx) : SeriesKey{ctx.branch};
    const auto take = [&] {
        row.ConsignmentNo = 0;  // until the source gives one: a failed take looks up no number
        row.ConsignmentNo = number.take(ctx);
    };
    if (!number.keepsSeries) {  // the row alone: its number belongs to no series
        if (!number.take && !ctx.afterInsert) {
            insertInvoice(ctx.main, row, columns);
            return;
        }
        db::Transaction tx(ctx.main, db::Transaction::Kind::MonthDecides);
        if (number.take) take();
        insertInvoice(ctx.main, row, columns);
        if (ctx.afterInsert) ctx.afterInsert(row);
        tx.commit();
        return;
    }
    if (!number.take && !ctx.afterInsert) {
        insertInvoiceRecordingSeries(ctx.main, row, columns, series.branchCode, ctx.hostName, series.bookingType);
        return;
    }
    db::Transaction tx(ctx.main, db::Transaction::Kind::MonthDecides);
    if (number.take) take();
    insertInvoiceRecordingSeries(ctx.main, row, columns, series.branchCode, ctx.hostName, series.bookingType);
    if (ctx.afterInsert) ctx.afterInsert(row);
    tx.commit();
}

// The stored row is this save's booking (not another counter's of that number): the
// columns that tell one booking from another, where the insert writes them.
bool sameBooking(const InvoiceRow &stored, const InvoiceRow &row, const InvoiceColumns &columns)
{
    static const QStringList names = {QStringLiteral("MachineID"), QStringLiteral("CreateUser"), QStringLiteral("CreateDate"),
                                      QStringLiteral("Weight"), QStringLiteral("FromAddress1"), QStringLiteral("ToAddress1")};
    const InvoiceRow written = fittedToColumns(row);
    for (const InvoiceColumn &c : columns) {
        if (c.serverNow || !names.contains(c.name)) continue;
        const QVariant a = c.value(stored), b = c.value(written);
        if (a.metaType().id() == QMetaType::Double ? std::abs(a.toDouble() - b.toDouble()) > 1e-9 : a != b) return false;
    }
    return stored.ConsignmentNo == row.ConsignmentNo;
}

// What tells a booking apart where its number does not: its counter, time and addresses.
QString bookingOf(const InvoiceRow &row)
{
    return QStringLiteral("this counter's booking of %1 at %2, %3 to %4")
        .arg(row.CreateDate.date().toString(QStringLiteral("dd-MM-yyyy")), row.CreateDate.time().toString(QStringLiteral("HH:mm:ss")),
             row.FromAddress[0], row.ToAddress[0]);
}

// The row of that number is this save's booking.
bool storedAsThisSave(const SaveContext &ctx, const InvoiceRow &row, const InvoiceColumns &columns, const QString &table)
{
    const auto r = db::firstRow(ctx.main, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ConsignmentNo = ?"),
                                {row.ConsignmentNo});
    return r && sameBooking(invoiceFromRecord(*r), row, columns);
}
}  // namespace

bool storedAllTheSame(const SaveContext &ctx, const InvoiceRow &row, const InvoiceColumns &columns, const db::DbError &err,
                      const QString &table, bool numberTaken)
{
    if (err.isDuplicate() || row.ConsignmentNo <= 0) return false;  // a refusal, or no number was taken
    qWarning("Save of consignment %lld failed (%s): looking it up", static_cast<long long>(row.ConsignmentNo),
             qPrintable(err.message()));
    const auto found = storedAfterFailure(ctx.main, ctx.lookUpWaitMs, [&] { return storedAsThisSave(ctx, row, columns, table); });
    if (found == StoredAfterFailure::NotStored) return false;
    if (found == StoredAfterFailure::Unknown) {
        qWarning("Consignment %lld: the database did not answer the look-up; told as possibly saved",
                 static_cast<long long>(row.ConsignmentNo));
        throw OutcomeUnknown(err, row.ConsignmentNo, !numberTaken, numberTaken ? bookingOf(row) : QString());
    }
    qWarning("Consignment %lld is stored although its save failed: told as saved", static_cast<long long>(row.ConsignmentNo));
    if (ctx.config.isValid() && ctx.config.connectionName() != ctx.main.connectionName()) db::reopenIfLost(ctx.config.connectionName());
    return true;
}

void logUnbookedNumber(const SaveContext &ctx, qint64 number, const db::DbError &err)
{
    if (number <= 0 || err.isDuplicate()) return;  // no number taken, or it is another booking's
    try {
        const auto range = db::firstRow(
            ctx.main,
            QStringLiteral("SELECT InvoiceStartNo, InvoiceEndNo, BookingType, BranchCode FROM %1 WHERE InvoiceStartNo <= ? AND "
                           "InvoiceEndNo >= ? AND LAST_BOOKING_NO >= ?")
                .arg(db::qualified(ctx.main, db::kConfigDb, QStringLiteral("InvoiceNoMaster"))),
            {number, number, number});
        if (!range) return;  // the take went back with the save: the number is given again
        qCWarning(lcNumbers).noquote() << QStringLiteral(
            "Consignment number %1 was consumed by a save that failed and is not booked: the %2 range %3 - %4 of branch %5 "
            "records it as its last number (an automatic number is skipped for good; a typed series keeps it as its last until it "
            "is typed and booked). "
            "Machine %6, user %7. The failure: %8")
                                              .arg(number)
                                              .arg(range->value(2).toString().trimmed(), range->value(0).toString(),
                                                   range->value(1).toString(), range->value(3).toString().trimmed(),
                                                   ctx.hostName, ctx.loginUser, err.message());
    } catch (const db::DbError &e) {
        qCWarning(lcNumbers).noquote() << QStringLiteral("Consignment number %1: its save failed (%2); whether its range kept it "
                                                         "could not be read: %3")
                                              .arg(number)
                                              .arg(err.message(), e.message());
    }
}

StoredAfterFailure storedAfterFailure(QSqlDatabase cn, int waitMs, const std::function<bool()> &isStored)
{
    using std::chrono::milliseconds;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Every wait of a try (the probe, the server's connect, the look-up's statement)
        // ends when the look-up's time does; the windows paint meanwhile.
        const milliseconds left(std::max<qint64>(waitMs - waited.elapsed(), 1));
        const db::AnswerWait within(std::min(left, db::kAnswerWait));
        if (db::reopenIfLost(cn.connectionName(), left)) {
            try {
                return isStored() ? StoredAfterFailure::Stored : StoredAfterFailure::NotStored;
            } catch (const db::DbError &) {  // gone again: asked again below
            }
        }
        if (waited.elapsed() >= waitMs) return StoredAfterFailure::Unknown;
        db::pauseKeepingWindows(milliseconds(std::min<qint64>(200, waitMs - waited.elapsed())));
    }
}

OutcomeUnknown::OutcomeUnknown(const db::DbError &cause, qint64 number, bool proven, const QString &booking)
    : db::DbError(db::ErrorKind::ServerUnreachable, cause.message(), cause.nativeCode()), m_number(number), m_proven(proven),
      m_booking(booking)
{
}

void storeBooking(const SaveContext &ctx, InvoiceRow &row, const InvoiceColumns &columns, const NumberSource &number)
{
    // Inside a caller's transaction the commit is the caller's: nothing to look up here.
    const bool ownCommit = db::Transaction::depth(ctx.main) == 0;
    try {
        writeBooking(ctx, row, columns, number);
        return;
    } catch (const db::DbError &err) {
        if (!ownCommit) throw;
        if (!storedAllTheSame(ctx, row, columns, err, QStringLiteral("Invoice"), bool(number.take))) {
            logUnbookedNumber(ctx, row.ConsignmentNo, err);
            throw;
        }
    }
    // Stored: the save goes on as saved. The upkeep is repaired where it lags (it cannot
    // on one engine's commit; a failure here leaves it to the next start).
    if (number.keepsSeries) repairAfterStoredNumber(ctx.main, row.ConsignmentNo);
}

QString destinationRegion(const BookingEntry &e)
{
    if (e.regionEntries.isEmpty()) return e.region.trimmed();
    for (const QString &entry : e.regionEntries)
        if (entry.trimmed() == e.destRegion) return entry.trimmed();
    return e.regionEntries.last().trimmed();
}

void priceBooking(SaveState &s)
{
    priceBooking(s, counterPricing());
}

void priceBooking(SaveState &s, const Pricing &pricing)
{
    const BookingEntry &e = s.entry;
    SaveResult &result = s.result;
    const QString region = destinationRegion(e);
    result.region = region;
    const bool paid = s.mode == QLatin1String("Paid"), account = s.mode == QLatin1String("Acct. Party");
    if (paid || account) {
        BookingEntry at = e;
        at.region = region;
        const charges::EntryAmount a = pricing(at, s.ctx, entryNumber(e.weight));
        if (paid) {
            result.minimumRate = tariff::roundMoney(a.amount);
            if (!s.ctx.cashMinRateCheck) result.amount = QString::number(result.minimumRate, 'f', 2).toDouble();
        } else {
            result.amount = a.bookingAmount;
            result.docWeight = a.docWeight;
        }
    }
    if (account) {
        const QString party = e.partyCode.trimmed();
        result.podParty = IsPodParty(s.ctx.main, party);
        result.customerId = GetCustomerId(s.ctx.main, party);
    } else {
        result.podParty = 0;
    }
}

InvoiceRow buildBookingRow(const SaveState &s)
{
    const BookingEntry &e = s.entry;
    const SaveContext &ctx = s.ctx;
    const QTime t = s.serverNow.time();
    InvoiceRow row;
    row.BookingDate = QDateTime(s.serverNow.date(), QTime(0, 0));
    row.ConsignmentNo = s.number;
    row.Destination = e.destination.trimmed();
    row.CityCode = e.cityCode.trimmed();
    row.Region = s.result.region;
    for (int i = 0; i < 5; ++i) {
        row.FromAddress[i] = e.fromAddr[i].trimmed();
        row.ToAddress[i] = e.toAddr[i].trimmed();
    }
    row.Weight = entryNumber(e.weight);
    row.Amount = s.result.amount;
    row.HubCode = e.hubCode;
    row.TransactionMode = s.mode;
    row.PartyCode = s.mode == QLatin1String("Acct. Party") ? e.partyCode.trimmed() : QString();
    row.Pieces = e.pieces.trimmed();
    row.DocumentType = e.documentType.trimmed();
    for (int i = 0; i < 3; ++i) row.Contain[i] = e.contain[i].trimmed();
    row.ContainValue = entryNumber(e.containValue);
    row.BranchCode = ctx.workBranch;
    row.BookingTime = db::clockText(e.clock);
    row.BookingMode = kComputer;
    row.DeliveryStatus = QStringLiteral("N");
    row.CreateUser = ctx.loginUser;
    row.CreateDate = QDateTime(s.serverNow.date(), QTime(t.hour(), t.minute(), t.second()));
    row.MachineID = ctx.hostName;
    row.Booked_Branch = ctx.branch;
    row.Pincode = e.postId;
    row.Booked_By = ctx.operatorName;
    return row;
}

SaveResult saveBooking(const BookingEntry &e, const SaveContext &ctx)
{
    return saveBooking(e, ctx, baseSaveChecks(), invoiceBaseColumnTable());
}

SaveResult saveBooking(const BookingEntry &e, const SaveContext &ctx, const SaveChecks &checks,
                       const InvoiceColumns &columns)
{
    return saveBooking(e, ctx, checks, columns, counterSeries());
}

namespace {

// After the commit: the source's upkeep (the series the number was checked against closed
// when its end number was booked) and the note's sector. The booking is stored whatever
// happens here.
SaveResult finishStored(SaveState &state, const NumberSource &number)
{
    state.result.kind = SaveResult::Kind::Stored;
    try {
        if (number.afterStore) state.result.seriesClosed = number.afterStore(state.ctx, state, state.result.row.ConsignmentNo);
    } catch (const db::DbError &err) {
        state.result.afterCommitError = err.message();
    }
    noteSorting(state.ctx.main, state.entry, state.result);
    return state.result;
}

// A save possibly stored under a number the server took inside it: what its look-up again takes.
struct Unsettled {
    BookingEntry entry;
    SaveContext ctx;
    InvoiceColumns columns;
    NumberSource number;
    SaveResult result;  // as far as the save came: the row as written, the number the server gave
    QString mode;
    db::DbError cause;  // what cut the save short
};

SaveResult lookedUpAgain(const std::shared_ptr<const Unsettled> &u);

SaveResult unsettled(const std::shared_ptr<const Unsettled> &u, const OutcomeUnknown &err)
{
    SaveResult r = saveFailure(err, u->result.region);
    r.lookAgain = [u] { return lookedUpAgain(u); };
    return r;
}

SaveResult lookedUpAgain(const std::shared_ptr<const Unsettled> &u)
{
    const InvoiceRow &row = u->result.row;
    const auto found = storedAfterFailure(u->ctx.main, u->ctx.lookUpWaitMs,
                                          [&] { return storedAsThisSave(u->ctx, row, u->columns, QStringLiteral("Invoice")); });
    static const char *const told[] = {"stored, told as saved", "no booking of this save, told as not saved", "no answer"};
    qWarning("Consignment %lld looked up again: %s", static_cast<long long>(row.ConsignmentNo), told[int(found)]);
    if (found == StoredAfterFailure::Unknown) return unsettled(u, OutcomeUnknown(u->cause, row.ConsignmentNo, false, bookingOf(row)));
    if (found == StoredAfterFailure::NotStored) return saveFailure(u->cause, u->result.region);
    try {  // as storeBooking after a failure found stored (a failure leaves it to the next start)
        if (u->number.keepsSeries) repairAfterStoredNumber(u->ctx.main, row.ConsignmentNo);
    } catch (const db::DbError &) {
    }
    SaveState state{u->entry, u->ctx};
    state.mode = u->mode;
    state.result = u->result;
    return finishStored(state, u->number);
}

}  // namespace

SaveResult saveBooking(const BookingEntry &e, const SaveContext &ctx, const SaveChecks &checks,
                       const InvoiceColumns &columns, const NumberSource &number)
{
    SaveState state{e, ctx};
    state.mode = e.bookingMode.trimmed();
    state.result.amount = e.amount;
    try {
        if (auto refused = runSaveChecks(checks, state)) return *refused;
        state.result.row = fittedToColumns(buildBookingRow(state));  // the row as stored
        if (ctx.beforeStore) ctx.beforeStore();
        storeBooking(ctx, state.result.row, columns, number);  // a failure rolls back: nothing is stored
    } catch (const db::DbError &err) {
        const auto *unknown = dynamic_cast<const OutcomeUnknown *>(&err);
        if (!unknown || unknown->proven()) return saveFailure(err, state.result.region);
        return unsettled(std::make_shared<const Unsettled>(Unsettled{e, ctx, columns, number, state.result, state.mode, *unknown}),
                         *unknown);
    }
    return finishStored(state, number);
}

void noteSorting(QSqlDatabase main, const BookingEntry &entry, SaveResult &r)
{
    r.sortingCode = entry.sortingCode.trimmed();
    if (r.sortingCode.isEmpty()) return;
    try {  // a sort code without a sector prints none
        r.sector = GetSectorShortName(main, GetSectorCode(main, r.sortingCode).trimmed());
    } catch (const db::DbError &err) {
        r.sectorFailure = err.message();
    }
}

std::vector<SaveResult> saveBookings(const std::vector<BookingEntry> &entries, const SaveContext &ctx,
                                     const SaveChecks &checks, const InvoiceColumns &columns, const NumberSource &number)
{
    std::vector<SaveResult> out;
    out.reserve(entries.size());
    for (const BookingEntry &e : entries) out.push_back(saveBooking(e, ctx, checks, columns, number));
    return out;
}

}  // namespace booking
