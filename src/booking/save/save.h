#pragma once

#include "booking/save/charges.h"
#include "booking/save/invoicerow.h"
#include "common/core/check.h"
#include "data/dberror.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class OneDiskWait;
}

// The save of the base counter booking screen as a function: from what the screen holds
// to either a refusal (message, title, icon, the field to mend and what to do to the
// entry) or a stored booking row. The screen shows the message and applies the effects;
// the core never touches a widget.
namespace booking {

struct NumberSource;

// The volumetric block's texts (status "No"/"Yes", box sizes in cm, the two weights).
struct VolumetricEntry {
    QString status, length, width, height, volWeight, totalWeight;
};

// What the screen holds when Save is pressed (texts as typed, form values as set).
struct BookingEntry {
    QString consignNo;                // txtConsignNo
    QString cityCode;                 // txtDestinationCode
    QString destination;              // txtDestination
    QString region;                   // cboRegion text
    QStringList regionEntries;        // cboRegion entries, in order
    int regionIndex = -1;             // the entry chosen (-1: none)
    QString bookingMode;              // cboChoice text
    QString partyCode;                // txtPartyCode
    QString fromAddr[5], toAddr[5];   // txtFAddr1..5, txtTAddr1..5
    QString weight;                   // txtWeight
    QString documentType;             // cboType
    QString contain[3];               // txtContain1..3
    QString containValue;             // txtContainValue
    QString pieces;                   // txtPieces
    QString amountText;               // txtAmount
    double amount = 0;                // mdblAmount
    QString destRegion;               // mstrDestRegion
    QString hubCode;                  // mstrHubCode
    // The city code and destination texts the destination's last look-up left in their boxes
    // (hub code and region are that city's; empty texts when none took a city), as the
    // screen tells them: none from a caller without the boxes.
    struct TakenCity {
        QString code, destination;
    };
    std::optional<TakenCity> takenCity;
    qint64 postalCode = 0;            // mlngPostalCode (six-digit pincode typed at the top)
    QString pinCode;                  // txtPinCode (the chosen post office's pincode)
    QString sortingCode;              // txtSortingCode (the chosen post office's sort code)
    double postId = 0;                // POST_ID of the chosen post office (whole), 0 when none
    QTime clock;                      // the counter PC's clock when Save was pressed
    // Optional blocks (empty when the screen has none).
    QString codInvAmount;             // txtCODInvAmt
    VolumetricEntry volumetric;       // cboVol, txtVolume, txtWidth, txtHeight, txtVolWgt, txtTotWgt
    QString mobileNo;                 // txtMobileNo (the sender's)
    QString mfDestination;            // txtMFDest
    double docWeightLimit = 0;        // gdblDocWeightLimit of the scale screens and the concession counter (kg)
    // Form values the members' saves read.
    double minimumRate = 0;           // mdblMinimumRate: the tariff the weight or box sizes put in the amount
    double typedDocLimit = 0;         // mdblDocWeightLimit: the document limit the type's Enter set (0: none yet)
    bool numberChecked = false;       // mblnConsignNoChecked: the number passed its Enter check
    QString noDailyService;           // mstrNoDailyService: "YES" when the pincode has no daily delivery
    // A member's own fields by their entry key (FieldDef::entryKey): a box's text, a list's
    // text or the code it holds for the entry shown.
    QHash<QString, QString> extra;
    QString extraValue(const QString &key) const { return extra.value(key); }
};

// The session values the save reads, and its connections.
struct SaveContext {
    QSqlDatabase main;     // gcnMain: the open month
    QSqlDatabase config;   // gcnConfig
    QDateTime pcNow;       // the counter PC's date and time (month check, tariff date)
    bool headOffice = false;
    QString monthDb;
    bool cashMinRateCheck = false;
    QString workBranch;    // gstrWorkBranchCode
    QString branch;        // gstrBranchCode (login branch: series check and close, Booked_Branch)
    QString userBranch;    // gstrUserBranchCode
    QString loginUser;
    QString hostName;
    QString operatorName;
    // Every booking goes into the open packet of its MF destination: the screen's own
    // argument, which it sets here (fromSession leaves it off).
    bool manifesting = false;
    // Runs after the checks, just before the booking is stored (empty: nothing). Tests
    // put another counter's booking of the same number at that moment through it.
    std::function<void()> beforeStore;
    // Runs inside the store's transaction right after the insert, with the row as stored
    // (empty: nothing); a failure it throws rolls the booking back.
    std::function<void(const InvoiceRow &)> afterInsert;
    // A store that failed is looked up before it is told (storeBooking): how long the
    // look-up waits for a lost server to answer again.
    int lookUpWaitMs = 20000;

    // From the process session and its two connections, the PC clock now; a connection
    // lost since the last save opened again first (ofSession: as they are).
    static SaveContext fromSession();
    static SaveContext ofSession();
};

// A refusal or failure, and what the screen does to the entry with it.
struct SaveMessage {
    QString message;
    QString title;  // empty: no title of its own
    ui::Icon icon = ui::Icon::Information;
    QString focus;  // object name of the control to focus ("txtWeight", "cmdNew", ...)
    QString enterFirst;  // a step whose Enter runs again first, as the operator's key (before the focus)
    bool clearConsignNo = false;      // empty the number box
    bool clearWeight = false;         // empty the weight box
    bool enableEntryFields = false;   // EnableEntryFields(True)
    bool resetEntry = false;          // ResetEntry, New enabled
    bool showPostalCode = false;      // show txtPostalCode, mintPinRecheck = 1
    bool enableSave = false;          // Save enabled again (the entry is kept for another try)
    bool closeScreen = false;         // unload the screen
    std::optional<QString> amountText;  // new text of txtAmount (and enable it)
};

struct SaveResult {
    enum class Kind { Stored, Refused, Duplicate, Failed } kind = Kind::Refused;
    SaveMessage msg;          // Refused, Duplicate, Failed
    QString refusedBy;        // Refused: the name of the check that refused
    InvoiceRow row;           // Stored: the row as written
    QString region;           // the region entry left selected (step of the destination's region)
    double amount = 0;        // mdblAmount after the save's tariff steps
    double minimumRate = 0;   // mdblMinimumRate ("Paid")
    int podParty = 0;         // mintPodParty
    qint64 customerId = 0;    // mlngCustomerId
    double docWeight = 0;     // document weight of the party's rate row (the note's "Parcel")
    bool seriesClosed = false;   // the booked number closed its series (gblnNumberBookExhausted)
    QString afterCommitError;    // the series close failed after the booking was stored
    // Steps after the commit that failed on their own ("<step> failed: <database text>", in
    // order); the booking stays stored, and the form tells each one.
    QStringList afterCommitFailures;
    // A step after the commit whose failure ends the screen failed (the automatic manifest
    // of the screens that close then): the form tells the failures and closes, nothing
    // printed; the booking stays stored.
    bool closesScreen = false;
    QString manifestMessage, manifestTitle;  // the automatic manifest's message (a completed packet)
    QString workBranch;          // the branch the booking was made for (empty: unchanged)
    QDate bookingDate;           // the server's date of the save (invalid: the PC's date)
    // The GTA weight the save read (GetGtaWeight), which the program holds from then on
    // (gdblGtaWeight); none when the save read none.
    std::optional<double> gtaWeight;
    // The note's sorting code as the entry took it (trimmed) and its sector's short name,
    // looked up after the commit (noteSorting); a failed look-up leaves the sector empty
    // and its database text here: the booking stays stored, the note prints without it.
    QString sortingCode, sector, sectorFailure;
    // Notices the checks showed on the way (the save went on after each).
    QStringList notices;
    // Texts the checks put into controls (object name, text): kept whatever the outcome.
    QList<QPair<QString, QString>> fieldTexts;
    // Failed as possibly saved under a number the server took inside the save (not told:
    // it may be another counter's booking by now): looks the booking up again, by that
    // number and what tells it from another's (machine, user, time, weight, sender and
    // consignee), and gives the save's result then: stored as the save would have told
    // it, not saved, or possibly saved again (with this again). Empty otherwise.
    std::function<SaveResult()> lookAgain;
};

// What the save knows while it runs its checks: the entry, the context and what the
// steps so far found (number, series row, region, prices).
struct SaveState {
    const BookingEntry &entry;
    const SaveContext &ctx;
    QString mode;              // the booking mode, trimmed
    qint64 number = 0;         // the consignment number typed
    QDateTime serverNow;       // read before the series check
    SaveResult result;         // region, amounts, party values found so far
};

// One step of the save: a check of the common kind (its notice: message or `text`,
// title, icon, focus) with `prepare`, which reads or prices what the test needs (may be
// empty), and `effects`, the flags and values of a refusal. A step without `refuses`
// only prepares. `prepare`, `refuses` and the notice only read (a save may run them in
// one read transaction); a write a refusal needs is made in `effects`.
struct SaveCheck : ui::Check<SaveState> {
    std::function<void(SaveState &)> prepare;
    std::function<void(const SaveState &, SaveResult &)> effects;  // flags of the message, values
};
using SaveChecks = std::vector<SaveCheck>;

// Head-office mode: whether the day given lies outside the open month (its English short
// name and two-digit year in the month database's name); never outside it at a branch.
bool monthMismatch(const SaveContext &ctx, const QDate &day);

// The counter screen's checks in their order: month, city code, destination, region,
// pieces, weight, the party code box emptied for a mode other than "Acct. Party"
// ("partyCodeOfMode", no message), series, number booked, price, minimum rate, customer
// number, pincode.
const SaveChecks &baseSaveChecks();
// The counter's number checks ("series": the typed number in an open "Computer" series
// of the login branch; "booked": not in Invoice yet), and the last one alone.
SaveChecks counterNumberChecks();
SaveCheck bookedCheck();
// A "series" check: the server's time and the typed number read, the number refused
// ("Enter Correct Booking Consignment No. Series", emptied) unless it lies in the series.
SaveCheck numberSeriesCheck(std::function<bool(const SaveState &)> inSeries);
// A list with a screen's own check placed right after the named one (at the end when no
// check has that name).
SaveChecks withCheckAfter(SaveChecks checks, const QString &after, SaveCheck check);
// The same with several checks, in their order; and a list without the named checks.
SaveChecks withChecksAfter(SaveChecks checks, const QString &after, const SaveChecks &more);
SaveChecks withoutChecks(SaveChecks checks, const QStringList &names);

// The check of that name in the list (std::logic_error when there is none): a screen
// builds its list from another's checks by name.
const SaveCheck &namedCheck(const SaveChecks &checks, const QString &name);

// Runs the checks in order; the first refusal is returned (Refused), nothing when all pass.
std::optional<SaveResult> runSaveChecks(const SaveChecks &checks, SaveState &state);
// As runSaveChecks, the checks' reads on the month's connection in one read transaction on
// SQLite (each file's read lock and snapshot taken once, not once a statement), ended
// before a refusal's effects; on PostgreSQL, or inside a transaction, as runSaveChecks.
std::optional<SaveResult> runSaveChecksInOneRead(const SaveChecks &checks, SaveState &state);
// The region entry the list takes for the destination's region: the first entry that
// matches it, else the last entry (the typed region when the list is empty).
QString destinationRegion(const BookingEntry &entry);
// How a screen prices an entry: the entry and the save's context to the amount it takes.
// The price of the entry at `weight` (the chargeable weight: the box sizes' once they
// settled it) on ctx.pcNow (the booking's date and time) for ctx.workBranch. The entry's
// region is the one priced at (the road's list, the save's destination region); where the
// price leaves the booking's amount, `bookingAmount` is the entry's own (mdblAmount). The
// road shows it at the weight's Enter, the save's price step stores it (priceBooking); the
// screens' pricings are in pricing.h.
using Pricing = std::function<charges::EntryAmount(const BookingEntry &entry, const SaveContext &ctx, double weight)>;
// The save's price step: the region the destination selects, then a "Paid" booking's tariff
// as its minimum rate (and, without the minimum-rate check, as its amount) and an "Acct.
// Party" booking's amount, document weight, POD mark and customer id, priced by `pricing`
// (the counter's without one) at the destination's region and the entry's weight.
void priceBooking(SaveState &state);
void priceBooking(SaveState &state, const Pricing &pricing);
// The booking row of a checked and priced entry.
InvoiceRow buildBookingRow(const SaveState &state);

// After the commit: the stored booking's sorting code as the entry took it and the short
// name of its sector into the result. A database failure is kept as sectorFailure (the
// form tells it when it prints), never thrown: the booking stays stored.
void noteSorting(QSqlDatabase main, const BookingEntry &entry, SaveResult &r);

// A store whose booking may or may not be stored: it failed, and the database did not
// answer the look-up of its number that followed. `proven`: the number is this save's
// whatever happened (typed by the clerk, or committed before the row); a number the server
// took inside the save's own transaction is not (rolled back, it goes to the next save of
// another counter): `booking` then tells the booking by what else it holds.
class OutcomeUnknown : public db::DbError {
public:
    OutcomeUnknown(const db::DbError &cause, qint64 number, bool proven = true, const QString &booking = {});
    qint64 number() const { return m_number; }
    bool proven() const { return m_proven; }
    QString booking() const { return m_booking; }

private:
    qint64 m_number;
    bool m_proven = true;
    QString m_booking;
};

// After a write of its own transaction failed (not a duplicate): asks `isStored`, on the
// connection (opened again while it is lost, for up to waitMs), whether the write is
// stored all the same: the commit reached the server and its answer was lost, or the
// files of a commit over several were written. Unknown when it could not be asked.
enum class StoredAfterFailure { Stored, NotStored, Unknown };
StoredAfterFailure storedAfterFailure(QSqlDatabase cn, int waitMs, const std::function<bool()> &isStored);

// After the insert of `row` (the columns given, into `table`) failed outside any
// transaction of the caller with `err`: true when the row is stored all the same as this
// save's booking (the configuration connection is opened again), false when it is not (or
// `err` is a duplicate: the caller rethrows it); OutcomeUnknown is thrown when the
// database could not be asked.
// `numberTaken`: the row's number was taken by the server inside the failed transaction
// (not proven this save's: OutcomeUnknown says so).
bool storedAllTheSame(const SaveContext &ctx, const InvoiceRow &row, const InvoiceColumns &columns, const db::DbError &err,
                      const QString &table = QStringLiteral("Invoice"), bool numberTaken = false);

// After a save that failed and stored nothing: when the number range that holds
// `number` (InvoiceNoMaster) records it as its last number all the same (on SQLite the
// configuration file commits before the month file, so a month that could not be written
// leaves the range ahead), the program's log (category "tamsell.booking.numbers") gets one
// line naming the number, the range and the failure: automatic numbers skip it for good,
// a typed series keeps it as its last until it is typed again. docs/reliability.md says
// how an office reads it.
void logUnbookedNumber(const SaveContext &ctx, qint64 number, const db::DbError &err);

// A database failure of the save: a duplicate key closes the screen ("Duplication
// Error"); any other failure keeps the entry and Save for another try, told as not
// saved, or as possibly saved (OutcomeUnknown) with the number to look up (a number not
// proven the save's is not named: the booking is told by what else it holds, and Retry
// offered to look it up again).
SaveResult saveFailure(const db::DbError &err, const QString &region);

// The save's one wait for the disk on the month (db::OneDiskWait), before the stored
// result `r` is told: a disk that did not confirm the writes leaves the booking possibly
// saved (told as saveFailure tells OutcomeUnknown, with its number to look up).
void settleDiskWait(db::OneDiskWait &wait, SaveResult &r);

// The insert (the columns given) and the series upkeep, both or neither
// (insertInvoiceRecordingSeries); a number the source takes at the store is taken in the
// same transaction and written into the row. A failure of its own commit is told only
// after the number is looked up (reopening a lost connection): a booking found stored is
// this save's (the commit's answer was lost, or a file of the commit was written), and
// the store returns as stored, its upkeep repaired. Otherwise the failure is thrown;
// OutcomeUnknown when the look-up found no answer.
void storeBooking(const SaveContext &ctx, InvoiceRow &row, const InvoiceColumns &columns, const NumberSource &number);

// Checks the entry in the fixed order, prices "Paid" and "Acct. Party" bookings again,
// inserts the row (the columns given: the base columns by default) and keeps the series in
// one transaction of the monthly connection, and after the commit closes an exhausted
// series on the configuration connection and looks up the note's sector (noteSorting).
// A failure rolls back and stores nothing: a
// duplicate number is told apart from any other failure.
SaveResult saveBooking(const BookingEntry &entry, const SaveContext &ctx);
// The number from the source given (default: the counter's series, whose after-store
// upkeep closes a used-up series).
SaveResult saveBooking(const BookingEntry &entry, const SaveContext &ctx, const SaveChecks &checks,
                       const InvoiceColumns &columns);
SaveResult saveBooking(const BookingEntry &entry, const SaveContext &ctx, const SaveChecks &checks,
                       const InvoiceColumns &columns, const NumberSource &number);

// The batch of the bulk and spreadsheet screens: each entry saved in turn through the
// same checks, number source and store as one booking on a screen (saveBooking), each
// in its own transaction; the outcome of each row in the entries' order. A refused or
// failed row stores nothing and does not stop the rows after it.
std::vector<SaveResult> saveBookings(const std::vector<BookingEntry> &entries, const SaveContext &ctx,
                                     const SaveChecks &checks, const InvoiceColumns &columns, const NumberSource &number);

// Shortest decimal form of a number ("120", "52.5").
QString shortNumber(double v);
// The value of an entry's number text (weight, amount, contents' value): the whole text
// read as a number, blanks around it skipped; 0 when it is none.
double entryNumber(const QString &text);
// The number is stored: the series upkeep catches up when it lags (a counter that died
// between its booking and the upkeep); a failure here is logged and left to the next start.
void repairAfterStoredNumber(QSqlDatabase main, qint64 n);

// The minimum-rate rule of the amount at its Enter and at the save: a "Paid" amount below
// the tariff's minimum is refused when the session checks it ("This Consignment Minimum
// Rate is :<minimum>", the minimum put into the amount).
bool belowMinimumRate(const QString &mode, bool cashMinRateCheck, double amount, double minimum);
QString minimumRateMessage(double minimum);

}  // namespace booking
