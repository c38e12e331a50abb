/*
 * Checks a keyed consignment note and stores it as one Invoice row, either when the weight field
 * is left or when the amount field is left. Both entry points build a ConsignState, fill it with
 * begin, run an ordered list of checks over it and pass a note that survives to store, which
 * writes the row and turns database errors into a result. The weight path may stop short of
 * storing and hand a proposed amount to the amount field instead. What one check's prepare step
 * reads stays in the state for later steps, so the order of the checks matters. The remaining
 * functions count a day's records, look up parties and manifests, and work out the hub's share.
 */
#include "booking/save/consignentrysave.h"

#include "booking/save/charges.h"
#include "booking/save/invoicefit.h"
#include "booking/save/tariffs.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/statementcache.h"
#include "data/sidebyside.h"
#include "data/transaction.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

namespace booking {

namespace {

const QString kPaid = QStringLiteral("Paid");
const QString kAcct = QStringLiteral("Acct. Party");
const QString kNotPaid = QStringLiteral("Not Paid");
const QString kToPay = QStringLiteral("To Pay");
const QString kIoc = QStringLiteral("I.O.C.");
const QString kEntryTitle = QStringLiteral("Consignment Entry");

// Working data of one save attempt. The entry and context are held by reference, so both must
// outlive the state; the two save functions build it as a local from their own parameters.
struct ConsignState : SaveState {
    ConsignState(const ConsignEntry &e, const ConsignContext &c) : SaveState{e, c}, in(e), cx(c) {}

    const ConsignEntry &in;
    const ConsignContext &cx;
    QString type, rateType, pickupCode;
    double weight = 0, contValue = 0;
    // -1 means not looked up yet; otherwise the answer of ConcessionPodDate: 0 for no concession
    // range, 1 for a matching date, 2 for a different one.
    int podDate = -1;           // ConcessionPodDate, read once
    // Empty when no row was found. A single space stands for a row whose branch code is blank, so
    // that it still counts as found.
    QString bookedBranch;       // branch of a stored row with the number
    // Needed beside bookedBranch because an empty branch is also a valid answer of the query.
    bool bookedRead = false;
};

// An unchecked downcast: the checks built below may be run on a ConsignState only, since a plain
// SaveState here would be undefined behaviour.
const ConsignState &cs(const SaveState &s) { return static_cast<const ConsignState &>(s); }
ConsignState &cs(SaveState &s) { return static_cast<ConsignState &>(s); }

bool paidLike(const QString &mode) { return mode == kPaid || mode == kNotPaid || mode == kToPay; }

// Zero stands for empty and unreadable text alike: " 0.5 " gives 0.5, while "" and "abc" give 0.
// Callers that must tell a typed zero from bad text have to parse for themselves, as amountCheck
// does.
double numeric(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// Adapts a test on ConsignState to the general SaveCheck. The test returns true to refuse the
// note, and it is captured by value because the finished checks live on in static lists.
SaveCheck check(const char *name, std::function<bool(const ConsignState &)> refuses, const QString &message,
                const QString &focus, const QString &title = {})
{
    SaveCheck c;
    c.name = QLatin1String(name);
    c.refuses = [refuses](const SaveState &s) { return refuses(cs(s)); };
    c.notice.message = message;
    c.notice.focus = focus;
    c.notice.title = title;
    return c;
}

// The month and year of the booking date against the open monthly database's name.
bool outsideOpenMonth(const ConsignState &s)
{
    // English is fixed so that the machine's language cannot change the comparison: a date in
    // March 2024 gives "MAR" and "24", which must stand at positions 3 to 5 and 6 to 7 of the
    // database name.
    const QString month = QLocale(QLocale::English).monthName(s.in.bookingDate.month(), QLocale::ShortFormat).toUpper();
    const QString yy = QStringLiteral("%1").arg(s.in.bookingDate.year() % 100, 2, 10, QLatin1Char('0'));
    // An invalid date counts as outside the month. The month letters are compared without regard
    // to case.
    return !s.in.bookingDate.isValid() || month != s.cx.monthDb.mid(3, 3).toUpper() || yy != s.cx.monthDb.mid(6, 2);
}

void readBooked(ConsignState &s)
{
    // One query per state. store clears the flag when it needs a fresh answer.
    if (s.bookedRead) return;
    // Set before the query, so a lookup that throws is not repeated by a later call unless the
    // flag is cleared again.
    s.bookedRead = true;
    // Every stored row counts, cancelled ones too: the key refuses a second row of the number.
    const QVariant branch = db::proc::cachedScalar(
        s.cx.main, QStringLiteral("SELECT BranchCode FROM Invoice WHERE ConsignmentNo = ?"), {s.number});
    s.bookedBranch = branch.isValid() ? branch.toString().trimmed() : QString();
    if (branch.isValid() && s.bookedBranch.isEmpty()) s.bookedBranch = QStringLiteral(" ");
}

// Shared by the check before the save and by store's duplicate handling, so both report a taken
// number in the same words. readBooked must have run first for the centre to appear.
QString bookedMessage(const ConsignState &s)
{
    return QStringLiteral("Consign No : ") + s.in.consignNo.trimmed() + QStringLiteral(" Aleady Found in ")
        + s.bookedBranch.trimmed() + QStringLiteral(" Centre.");
}

SaveCheck bookingTypeCheck()
{
    return check("bookingType", [](const ConsignState &s) { return s.type.isEmpty(); }, QStringLiteral("Select Booking Type"),
                 QStringLiteral("cboBookingType"));
}
SaveCheck rateTypeCheck()
{
    return check("rateType", [](const ConsignState &s) { return s.rateType.isEmpty(); }, QStringLiteral("Select Rate Type"),
                 QStringLiteral("cboRateType"));
}
bool specialWithoutValue(const ConsignState &s) { return s.rateType == u"SPECIAL" && s.contValue == 0; }
// Enter in the weight field tells of a missing content value and goes on.
SaveCheck specialValueNotice()
{
    // Only a prepare step is set, with no test to refuse by. The notice goes into s.result, which
    // the hand-over and store both copy into their answer through fromSave.
    SaveCheck c;
    c.name = QStringLiteral("specialValue");
    c.prepare = [](SaveState &s) {
        if (specialWithoutValue(cs(s))) s.result.notices << QStringLiteral("Enter Content Value");
    };
    return c;
}
// Enter in the amount field refuses it.
SaveCheck specialValueCheck()
{
    return check("specialValue", specialWithoutValue, QStringLiteral("Enter Content Value"), QStringLiteral("txtContValue"));
}
SaveCheck specialAccountCheck()
{
    return check("specialAccount", [](const ConsignState &s) { return s.rateType == u"SPECIAL" && s.mode == kAcct; },
                 QStringLiteral("Special is Not Allowed For Account Party. Please Check Rate Type"),
                 QStringLiteral("cboRateType"));
}
// The weight comes from numeric, so an empty or unreadable field arrives as 0 and fails here just
// like a negative one. The effect supplies 0.250 as the field's new text.
SaveCheck weightCheck()
{
    SaveCheck c = check("weight", [](const ConsignState &s) { return s.weight <= 0; }, QStringLiteral("Type Correct Weight"),
                        QStringLiteral("txtWeight"));
    c.effects = [](const SaveState &, SaveResult &r) { r.fieldTexts << qMakePair(QStringLiteral("txtWeight"), QStringLiteral("0.250")); };
    return c;
}
// The message is a parameter because the weight list and the amount list word it differently.
SaveCheck pickupCheck(const QString &message)
{
    SaveCheck c = check("pickupCentre", [](const ConsignState &s) { return s.pickupCode.isEmpty(); }, message,
                        QStringLiteral("cboPickupCenter"));
    return c;
}
// fromSave recognises this refusal by its exact message and focus, so a change to either must be
// made there too.
SaveCheck monthCheck()
{
    return check("month", outsideOpenMonth, QStringLiteral("Check the Booking Date"), QStringLiteral("dtpBookingDate"),
                 kEntryTitle);
}
// A number of 0 (an empty or unreadable field) is never stored.
SaveCheck numberCheck()
{
    return check("number", [](const ConsignState &s) { return s.number <= 0; }, QStringLiteral("Enter Correct Consignment No"),
                 QStringLiteral("txtConsignNo"));
}
// The branch is known only after prepare has run the query, so the message is built by the text
// step and the fixed message is left empty. The query uses s.number, which is why both lists place
// numberCheck earlier.
SaveCheck noteBookedCheck()
{
    SaveCheck c = check("booked", [](const ConsignState &s) { return !s.bookedBranch.isEmpty(); }, QString(),
                        QStringLiteral("txtConsignNo"), kEntryTitle);
    c.prepare = [](SaveState &s) { readBooked(cs(s)); };
    c.text = [](const SaveState &s) { return bookedMessage(cs(s)); };
    return c;
}
// Applies to Paid, Not Paid and To Pay notes. Only an answer of 2 refuses: a number outside every
// concession range (0) and one whose date agrees (1) both pass.
SaveCheck concessionDateCheck()
{
    SaveCheck c = check("concessionDate", [](const ConsignState &s) { return paidLike(s.mode) && s.podDate == 2; },
                        QStringLiteral("This is Concession consignment No, Booking Date is Worng. Enter Correct BookingDate"),
                        QStringLiteral("dtpBookingDate"));
    c.prepare = [](SaveState &st) {
        ConsignState &s = cs(st);
        // The value read here is used again after the checks, when saveConsignFromWeight decides
        // whether a Paid, Normal amount is locked. For other modes it stays at -1.
        if (paidLike(s.mode) && s.podDate < 0) s.podDate = ConcessionPodDate(s.cx.main, s.number, s.in.bookingDate);
    };
    return c;
}
SaveCheck employeeCheck()
{
    return check("employee", [](const ConsignState &s) { return s.mode == kAcct && s.in.empCode.trimmed().isEmpty(); },
                 QStringLiteral("Enter Employee Code"), QStringLiteral("txtEmpCode"));
}
// Text that is no number, zero and negative amounts are all refused. The effect sets an empty text
// for txtAmount, which fromSave passes on as amountText.
SaveCheck amountCheck()
{
    SaveCheck c = check("amount", [](const ConsignState &s) {
        bool ok = false;
        const double v = s.in.amountText.trimmed().toDouble(&ok);
        return !ok || v <= 0;
    }, QStringLiteral("Type the Amount"), QStringLiteral("txtAmount"), kEntryTitle);
    c.effects = [](const SaveState &, SaveResult &r) { r.fieldTexts << qMakePair(QStringLiteral("txtAmount"), QString()); };
    return c;
}

ConsignResult fromSave(const SaveResult &r)
{
    ConsignResult out;
    // Copies the general part of the result; the fields that ConsignResult adds keep their
    // defaults unless set below.
    static_cast<SaveResult &>(out) = r;
    for (const auto &[name, text] : r.fieldTexts)
        if (name == u"txtAmount") out.amountText = text;
    // The concession date check puts the focus on the same field, so the message text is what
    // tells the two apart. Only the wrong-month refusal asks for the booking date to be reset.
    if (r.kind == SaveResult::Kind::Refused && r.msg.focus == u"dtpBookingDate" && r.msg.message == u"Check the Booking Date")
        out.resetBookingDate = true;
    return out;
}

// The row of a checked note; the amount, party and employee code as the save decided.
InvoiceRow consignRow(const ConsignState &s, double amount, const QString &partyCode, const QString &empCode,
                      const QString &workBranch, const QDateTime &serverNow, double containValue)
{
    const ConsignEntry &e = s.in;
    InvoiceRow r;
    // Midnight of the booking day. Record_Count and UpdateHubShare compare BookingDate for
    // equality with a value built the same way, so a time of day here would hide the row from
    // them.
    r.BookingDate = QDateTime(e.bookingDate, QTime(0, 0));
    r.ConsignmentNo = s.number;
    r.Destination = e.destination.trimmed();
    r.CityCode = e.cityCode.trimmed();
    r.Region = e.region.trimmed();
    for (int i = 0; i < 5; ++i) {
        r.FromAddress[i] = e.fromAddr[i].trimmed();
        r.ToAddress[i] = e.toAddr[i].trimmed();
    }
    r.Weight = s.weight;
    r.Amount = amount;
    r.OBCShareAmount = e.obcShareAmount;
    r.HubCode = e.hubCode;
    r.TransactionMode = s.mode;
    r.PartyCode = partyCode;
    r.BranchCode = workBranch;
    // Booking time, entry date and create date all come from the one server reading passed in, so
    // they cannot disagree within a row.
    r.BookingTime = db::clockText(serverNow.time());
    r.EntryDate = serverNow;
    r.BookingMode = kManualBookingMode;
    r.DeliveryStatus = QStringLiteral("N");
    r.CreateUser = s.cx.loginUser;
    r.CreateDate = serverNow;
    r.MachineID = s.cx.hostName;
    r.Emp_Code = empCode;
    r.DocumentType = manualDocumentType(s.weight);
    r.BOOKING_TYPE = s.type;
    r.Ver_No = s.cx.version;
    // Stored as whole-number text with fractions cut off: "3.7" becomes "3", and an empty field
    // becomes "0".
    r.Pieces = QString::number(static_cast<qint64>(numeric(e.pieces)));
    // Not the same as BranchCode: that one takes the work branch that store looked up, this one
    // the centre's branch from the session.
    r.Booked_Branch = s.cx.centreBranchCode;
    r.SUB_BRANCHCODE = s.pickupCode;
    r.RATE_TYPE = s.rateType;
    r.ContainValue = containValue;
    return r;
}

// The party code stored: an account party's, or a Concession or Bulk Party note's.
QString storedPartyCode(const ConsignState &s)
{
    // Other notes get an empty code even when the entry holds one, so a party left in the field
    // does not reach the row.
    if (s.mode == kAcct || s.type == u"Concession" || s.type == u"Bulk Party") return s.in.partyCode.trimmed();
    return {};
}

// The work branch by its name (the branch keeps its code when the name is not found).
QString workBranchCode(const ConsignContext &ctx)
{
    const QVariant code = db::proc::cachedScalar(ctx.config, QStringLiteral("SELECT BranchCode FROM BranchMaster WHERE BranchName = ?"),
                                                 {ctx.workBranchName.trimmed()});
    // A name found with a blank code falls back to the context's branch as well, not only a name
    // that is missing.
    return code.isValid() && !code.toString().trimmed().isEmpty() ? code.toString().trimmed() : ctx.workBranch;
}

// Writes the checked note and reports every database error as a result, so callers see a DbError
// from here only as Failed or Refused. It does no checking of its own; runSaveChecks must have
// passed the state first.
ConsignResult store(ConsignState &s, double amount, const QString &empCode, double containValue,
                    const InvoiceColumns &columns, const QString &contain3 = {})
{
    // Starts from the state's result so that notices collected by the checks reach the caller
    // along with the outcome.
    ConsignResult out = fromSave(s.result);
    const QString party = storedPartyCode(s);
    try {
        const QString branch = workBranchCode(s.cx);
        out.workBranch = branch;  // set before the row is written, whatever the insert does
        const QDateTime now = db::serverNow(s.cx.main);
        InvoiceRow row = consignRow(s, amount, party, empCode, branch, now, containValue);
        row.Contain[2] = contain3;  // the premium service's flyer number
        // The fitted row is the one inserted, compared after an error and returned in out.row, so
        // the caller sees what was sent to the table.
        row = fittedToColumns(row);
        // Runs once the row is complete and directly before the insert. The branch and the time
        // have been read by then, so nothing it does changes them.
        if (s.cx.beforeStore) s.cx.beforeStore();
        try {
            insertInvoice(s.cx.main, row, columns);
        } catch (const db::DbError &err) {
            // An error from the insert does not prove that the row is absent. Outside a
            // transaction storedAllTheSame is asked, and a yes carries on as Stored. Inside an
            // open transaction the error is passed on at once, since the outcome is then not
            // settled by this statement alone.
            if (db::Transaction::depth(s.cx.main) > 0 || !storedAllTheSame(s.cx, row, columns, err)) throw;
        }
        out.kind = SaveResult::Kind::Stored;
        out.row = row;
        out.empCode = empCode;
        if (s.mode == kAcct) out.accountParty = party;
    } catch (const db::DbError &err) {
        out.kind = SaveResult::Kind::Failed;
        // Drops any message copied from the checks' result, so that only the one set below is
        // shown.
        out.msg = SaveMessage{};
        if (err.isDuplicate()) {
            // Another counter stored the number since the check: the check's own message.
            out.kind = SaveResult::Kind::Refused;
            // The check before the save found no row and that answer is remembered; clearing the
            // flag makes readBooked ask again and find the other counter's branch. If this second
            // read fails, the message simply goes out without a branch.
            s.bookedRead = false;
            try {
                readBooked(s);
            } catch (const db::DbError &) {
            }
            out.msg.message = bookedMessage(s);
            out.msg.title = kEntryTitle;
            out.msg.focus = QStringLiteral("txtConsignNo");
        } else if (const auto *unknown = dynamic_cast<const OutcomeUnknown *>(&err)) {
            // Here neither "saved" nor "not saved" can be claimed, so the text gives the number to
            // look up instead of inviting a second entry.
            out.msg.message = QStringLiteral("The consignment may have been saved: the database stopped answering at the save and"
                                             " did not answer the check that followed. Look up Consignment No : %1 before"
                                             " entering it again.\n")
                                  .arg(unknown->number())
                + err.message();
            out.msg.title = kEntryTitle;
            out.msg.icon = ui::Icon::Critical;
        } else {
            out.msg.message = QStringLiteral("The consignment was not saved: ") + err.message();
            out.msg.title = kEntryTitle;
            out.msg.icon = ui::Icon::Critical;
        }
    }
    return out;
}

// For errors raised by the checks or the rate lookups, before store is reached. store handles its
// own DbErrors, which is why this message can say plainly that nothing was saved.
ConsignResult refusedOrFailed(const db::DbError &err)
{
    ConsignResult out;
    out.kind = SaveResult::Kind::Failed;
    out.msg.message = QStringLiteral("The consignment was not saved: ") + err.message();
    out.msg.title = kEntryTitle;
    out.msg.icon = ui::Icon::Critical;
    return out;
}

// Must run before any check, because the checks read these trimmed and parsed copies rather than
// the raw entry.
void begin(ConsignState &s)
{
    s.mode = s.in.bookingMode.trimmed();
    bool ok = false;
    // Read as an integer first, since a double holds whole numbers exactly only up to 2^53. The
    // fallback accepts text such as "123.0" as 123; unreadable text becomes 0, which numberCheck
    // refuses.
    s.number = s.in.consignNo.trimmed().toLongLong(&ok);
    if (!ok) s.number = static_cast<qint64>(numeric(s.in.consignNo));
    s.type = s.in.bookingType.trimmed();
    s.rateType = s.in.rateType.trimmed();
    s.pickupCode = pickupCentreCode(s.in.pickupCentre);
    s.weight = numeric(s.in.weight);
    s.contValue = numeric(s.in.contValue);
}

// Fixed two decimals, for field text and for rounding: 12.5 gives "12.50" and 0 gives "0.00".
QString money(double v) { return QString::number(v, 'f', 2); }

}  // namespace

ConsignContext ConsignContext::fromSession()
{
    ConsignContext c;
    // The general part is filled by SaveContext's own function; only the values that consignments
    // add are taken from the session here.
    static_cast<SaveContext &>(c) = SaveContext::fromSession();
    const Session &s = session();
    c.workBranchName = s.gstrWorkBranchName;
    c.centreBranchCode = s.gstrCentreBranchCode;
    c.version = s.gstrVersion;
    c.fixedRate = s.gblnFixedRate == 1;
    return c;
}

// The order is part of the behaviour. numberCheck precedes the two lookups that use the number,
// and the employee check follows the booked check because saveConsignFromWeight takes an employee
// refusal as proof that the number was free. The list is built once and shared, so the checks must
// keep no data of a single note.
const SaveChecks &consignWeightChecks()
{
    static const SaveChecks checks = {
        bookingTypeCheck(), rateTypeCheck(), specialValueNotice(), specialAccountCheck(),
        weightCheck(), pickupCheck(QStringLiteral("Select Branch Pickup Centre")), monthCheck(), numberCheck(),
        noteBookedCheck(), concessionDateCheck(), employeeCheck(),
    };
    return checks;
}

// Differs from the weight list in that a missing content value refuses the note instead of leaving
// a notice, and the amount itself is tested. The lookup of a stored number comes last.
const SaveChecks &consignAmountChecks()
{
    // The weight field's weight, month and concession-date checks first: a note keyed
    // straight into the amount field passes them too.
    static const SaveChecks checks = {
        weightCheck(), monthCheck(), numberCheck(), concessionDateCheck(),
        bookingTypeCheck(), rateTypeCheck(), specialValueCheck(), specialAccountCheck(),
        pickupCheck(QStringLiteral("Select Branch Pickup centre")), amountCheck(), noteBookedCheck(),
    };
    return checks;
}

const InvoiceColumns &consignEntryColumns()
{
    using R = const InvoiceRow &;
    // Adds to the base table. Each entry pairs a column name with a function that takes the value
    // from the row, so a new column needs an entry here as well as a value in consignRow.
    static const InvoiceColumns columns = withColumns(invoiceBaseColumnTable(), {
        {QStringLiteral("OBCShareAmount"), [](R r) { return QVariant(r.OBCShareAmount); }},
        {QStringLiteral("Emp_Code"), [](R r) { return QVariant(r.Emp_Code); }},
        {QStringLiteral("BOOKING_TYPE"), [](R r) { return QVariant(r.BOOKING_TYPE); }},
        {QStringLiteral("Ver_No"), [](R r) { return QVariant(r.Ver_No); }},
        {QStringLiteral("SUB_BRANCHCODE"), [](R r) { return QVariant(r.SUB_BRANCHCODE); }},
        {QStringLiteral("RATE_TYPE"), [](R r) { return QVariant(r.RATE_TYPE); }},
        // Paid in cash, as the counters store theirs: the collection report's payment line.
        {QStringLiteral("PAYMENT_TYPE"), [](R) { return QVariant(QStringLiteral("Cash")); }},
    });
    return columns;
}

// Built afresh for each note, unlike the shared table above, because the two values are not fields
// of InvoiceRow and are captured in the column functions.
InvoiceColumns consignEntryColumns(qint64 orvConsignNo, const QString &orvOrigin)
{
    return withColumns(consignEntryColumns(), {
        {QStringLiteral("ORV_CONSIGNNO"), [orvConsignNo](const InvoiceRow &) { return QVariant(orvConsignNo); }},
        {QStringLiteral("ORV_ORIGIN"), [orvOrigin](const InvoiceRow &) { return QVariant(orvOrigin); }},
    });
}

// Ends in one of three ways: refused by a check, handed over to the amount field with nothing
// stored, or stored at once. I.O.C. notes are stored at 0 and account notes at the party's rate,
// except Orvane; the other modes are stored here only when the amount field is closed.
ConsignResult saveConsignFromWeight(const ConsignEntry &entry, const ConsignContext &ctx)
{
    ConsignState s(entry, ctx);
    begin(s);
    try {
        if (auto refused = runSaveChecks(consignWeightChecks(), s)) {
            ConsignResult r = fromSave(*refused);
            // Past the booked-number check an "I.O.C." or "Acct. Party" note has closed the
            // amount field: a note refused for its employee code keeps it closed.
            if ((s.mode == kIoc || s.mode == kAcct) && r.refusedBy == u"employee") r.amountEnabled = false;
            return r;
        }

        ConsignResult handOver = fromSave(s.result);
        handOver.kind = SaveResult::Kind::Refused;  // nothing stored yet
        // Tells this answer apart from a real refusal, since both carry the kind Refused.
        handOver.toAmount = true;
        handOver.msg.focus = QStringLiteral("txtAmount");

        double amount = 0;
        // The code stored for notes without an account party, matching what saveConsignFromAmount
        // uses.
        QString empCode = QStringLiteral("-");
        // Left empty for I.O.C. and account notes, which therefore report no new lock state to the
        // caller.
        std::optional<bool> lockedAfter;  // the lock a "Paid", "Not Paid" or "To Pay" note leaves
        if (s.mode == kIoc) {
            amount = 0;
        } else if (s.mode == kAcct) {
            // An Orvane account note gets its amount typed. Its ORV number, content value and
            // flyer number are also stored by saveConsignFromAmount only.
            if (s.type == u"Orvane") {
                handOver.amountText = QStringLiteral("0.00");
                handOver.amountEnabled = true;
                handOver.amountLocked = false;
                return handOver;
            }
            amount = GetPartyAmount(ctx.main, entry.partyCode.trimmed(), entry.region.trimmed(), s.weight,
                                    QDateTime(entry.bookingDate, QTime(0, 0)), QString(), QString())
                         .amount;
            empCode = entry.empCode.trimmed();
        } else {
            // Paid, Not Paid, To Pay: the amount field's text from this note alone; its state
            // as the last note left it, changed only as this note's type asks.
            const QDateTime day(entry.bookingDate, QTime(0, 0));
            bool enabled = entry.amountEnabled;
            bool locked = entry.amountLocked;
            double proposed = 0;
            // An amount no tariff gives is typed: the field opens at 0.00 unlocked (locked, it
            // could never be saved).
            bool typed = true;
            // Not Paid and To Pay notes skip this block: nothing is proposed, so an open field is
            // handed over at "0.00" and unlocked.
            if (s.mode == kPaid) {
                typed = false;
                if (s.type == u"Normal") {
                    // The Normal rate is asked for the server's current day, while the slab rates
                    // below take the note's booking day.
                    const QDateTime serverDay(db::serverNow(ctx.main).date(), QTime(0, 0));
                    proposed = GetPaidPartyAmount(ctx.main, serverDay, ctx.workBranch, entry.region.trimmed(), s.weight,
                                                  QString(), QString(), s.rateType, s.contValue);
                    // Locked only under fixed rates and when the number lies in no concession
                    // range. podDate was filled by concessionDateCheck in the list that has just
                    // run, so that check has to stay in it.
                    locked = ctx.fixedRate && s.podDate == 0;
                } else if (s.type == u"Concession" || s.type == u"Orv Economic") {
                    proposed = GetPaidPartySlabAmount(ctx.main, entry.partyCode.trimmed(), entry.region.trimmed(), s.weight, day).amount;
                } else if (s.type == u"Bulk Party") {
                    proposed = GetBulkPartySlabAmount(ctx.main, entry.partyCode.trimmed(), entry.region.trimmed(), s.weight, day).amount;
                    // Closing the field sends the note past the hand-over below, so it is stored
                    // at the slab amount straight away.
                    enabled = false;
                } else {
                    // No rate is looked up for the remaining types, so the field is opened even if
                    // the previous note had closed it.
                    enabled = typed = true;
                }
            }
            if (typed || s.type == u"Orvane") locked = false;
            // An open field means the operator confirms or types the amount and the save goes on
            // through saveConsignFromAmount. A closed one means the proposed amount is final.
            if (enabled) {
                handOver.amountText = money(proposed);
                handOver.amountEnabled = true;
                handOver.amountLocked = locked;
                return handOver;
            }
            amount = proposed;
            lockedAfter = locked;
        }
        ConsignResult r = store(s, amount, empCode, s.contValue, consignEntryColumns());
        r.amountEnabled = false;
        r.amountLocked = lockedAfter;
        // The text is reset only after a successful store; a refused or failed note sets no new
        // amount text here.
        if (r.kind == SaveResult::Kind::Stored) r.amountText = money(0);
        return r;
    } catch (const db::DbError &err) {
        return refusedOrFailed(err);
    }
}

// Second entry point, for an amount typed or confirmed in its field. It runs its own complete list
// of checks and does not rely on the weight path having run before.
ConsignResult saveConsignFromAmount(const ConsignEntry &entry, const ConsignContext &ctx)
{
    ConsignState s(entry, ctx);
    begin(s);
    try {
        if (auto refused = runSaveChecks(consignAmountChecks(), s)) return fromSave(*refused);
        // Rounds to two decimals by way of the text, so the stored amount is what the field would
        // show: 12.346 becomes 12.35.
        const double amount = money(numeric(entry.amountText)).toDouble();
        const QString empCode = s.mode == kAcct ? entry.empCode.trimmed() : QStringLiteral("-");
        // Only Orvane notes use the ORV fields. Any other type stores 0 as the ORV number and "-"
        // as origin and flyer number, whatever those fields still hold.
        const bool orvane = s.type == u"Orvane";
        const qint64 orvNo = orvane ? static_cast<qint64>(numeric(entry.orvConsignNo)) : 0;
        const QString origin = orvane ? QStringLiteral("ORV") : QStringLiteral("-");
        // An Orvane note takes its content value from its own field; the ordinary content value is
        // then not stored.
        const double containValue = orvane ? numeric(entry.orvContentValue) : s.contValue;
        const QString flyer = orvane ? entry.flyerNo.trimmed() : QStringLiteral("-");
        ConsignResult r = store(s, amount, empCode, containValue, consignEntryColumns(orvNo, origin), flyer);
        if (r.kind == SaveResult::Kind::Stored) r.amountText = QString();
        return r;
    } catch (const db::DbError &err) {
        return refusedOrFailed(err);
    }
}

// Returns 0 when no range holds the number, 1 when the range's date equals the booking date and 2
// when it differs. Both ends count: with a range of 100 to 199, numbers 100 and 199 are inside.
int ConcessionPodDate(QSqlDatabase main, qint64 consignNo, const QDate &bookingDate)
{
    const auto row = db::proc::cachedFirstRow(
        main, QStringLiteral("SELECT POD_DATE FROM Concession_PaidConNo WHERE START_NO <= ? AND END_NO >= ?"),
        {consignNo, consignNo});
    if (!row) return 0;
    return db::toDate(row->value(0)) == bookingDate ? 1 : 2;
}

namespace {

// The day's rows of the working branch, every mode, cancelled ones too: the record count.
const QString kRecordCount = QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE BranchCode = ? AND BookingDate = ?");
// Used by both ways of counting, so they bind the same midnight value that consignRow stores.
QVariantList recordCountValues(const QString &branchCode, const QDate &bookingDate)
{
    return {branchCode, QDateTime(bookingDate, QTime(0, 0))};
}

}  // namespace

qint64 Record_Count(QSqlDatabase main, const QString &branchCode, const QDate &bookingDate)
{
    const QString &sql = kRecordCount;
    const QVariantList values = recordCountValues(branchCode, bookingDate);
    // PostgreSQL plans a kept statement once for any day after a few runs: after a day of
    // many rows that plan scans the whole table, and then counts every quiet day that way
    // too. Prepared anew, the count is planned for its own day. SQLite counts by the
    // index either way.
    return (db::isSqlite(main) ? db::proc::cachedScalar(main, sql, values) : db::scalar(main, sql, values)).toLongLong();
}

// Counts on a reader beside the main connection and delivers the number later on the program's
// thread. shown is not called when the context has been destroyed, or when the fallback count
// finds its connection gone or fails, so callers must not wait for it.
void countRecordsBeside(QSqlDatabase main, const QString &branchCode, const QDate &bookingDate, QObject *context,
                        std::function<void(qint64)> shown)
{
    // The context is looked at on the program's thread only; the reader's thread only
    // carries it there.
    const auto target = std::make_shared<const QPointer<QObject>>(context);
    // The name is kept rather than the connection, because the fallback may run after the
    // connection has been removed; it looks the name up again first.
    const QString mainName = main.connectionName();
    const QString branch = branchCode;
    // The count on the caller's own connection, on the program's thread.
    const auto here = [target, shown, mainName, branch, bookingDate] {
        if (!*target || !QSqlDatabase::contains(mainName)) return;
        try {
            // The false keeps Qt from opening a closed connection just for this count.
            shown(Record_Count(QSqlDatabase::database(mainName, false), branch, bookingDate));
        } catch (const db::DbError &) {  // the count stays as shown
        }
    };
    const auto read = [target, shown, branch, bookingDate](QSqlDatabase side) {
        // Prepared anew: PostgreSQL plans the count for its own day (Record_Count), and the
        // kept statements belong to the program's thread. Read without the memory map: a
        // map of the month file beside the counter's own connection slowed its saves
        // (every page the counter's checkpoints write is a mapped one).
        const qint64 n = db::scalar(side, kRecordCount, recordCountValues(branch, bookingDate)).toLongLong();
        // Queued to the application object so that shown runs on its thread. The context is tested
        // there, just before use, because it may be destroyed while the call waits in the queue.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [target, shown, n] {
            if (*target) shown(n);
        }, Qt::QueuedConnection);
    };
    try {
        db::readBeside(main, read, [here] { QMetaObject::invokeMethod(QCoreApplication::instance(), here, Qt::QueuedConnection); });
    } catch (const db::DbError &) {  // a connection the layer did not open: no reader beside it
        // Called directly, not queued, so in this case shown can run before the function returns.
        here();
    }
}

// An unknown region and a region without an amount both give 0, so the caller cannot tell them
// apart.
double Get_RegionAmount(QSqlDatabase main, const QString &regionName)
{
    const QVariant v = db::scalar(main, QStringLiteral("SELECT PaidAmount FROM RegionMaster WHERE RegionName = ?"), {regionName.trimmed()});
    return v.isValid() && !v.isNull() ? v.toDouble() : 0;
}

// The limit is compared after rounding to grams: 0.5004 rounds to 500 and is "Doc", 0.501 gives
// 501 and is "Non".
QString manualDocumentType(double weight)
{
    // Whole grams, so 0.5 typed as 0.500 is a document and 0.501 is not.
    return qRound64(weight * 1000) <= 500 ? QStringLiteral("Doc") : QStringLiteral("Non");
}

// Reverses pickupCentreItem by taking the last ten characters, so "B12" padded to ten comes back
// as "B12". An item shorter than ten characters is returned whole, and an empty one gives the
// empty code that pickupCheck refuses.
QString pickupCentreCode(const QString &item) { return item.right(10).trimmed(); }

// Fixed widths of 30, 1 and 10 make 41 characters. pickupCentreCode depends on the code filling
// exactly the last ten, so the padding must stay; a longer code is cut.
QString pickupCentreItem(const QString &name, const QString &code)
{
    return name.left(30).leftJustified(30) + QLatin1Char('|') + code.left(10).leftJustified(10);
}

// The booking type decides which master table is searched and what makes a party eligible. No
// result means no active party fits, not that the code is unknown everywhere.
std::optional<ManualParty> manualListParty(QSqlDatabase main, const QString &bookingType, const QString &mode,
                                           const QString &partyCode, const QString &workBranch, const QDate &bookingDate)
{
    const QString type = bookingType.trimmed();
    const QString code = partyCode.trimmed();
    // Shared start of every query below, so each must name its party table p and supply these five
    // columns.
    const QString columns = QStringLiteral("SELECT p.PartyName, p.Address1, p.Address2, p.Address3, p.Address4 FROM ");
    std::optional<QSqlRecord> r;
    // Orv Economic uses the paid parties only in Paid mode. In any other mode it falls to the last
    // branch and is looked up in PartyMaster under its own type.
    if (type == u"Concession" || (type == u"Orv Economic" && mode.trimmed() == kPaid)) {
        r = db::firstRow(main, columns + QStringLiteral("Paid_PartyMaster p WHERE p.PartyCode = ? AND p.ActiveStatus = 1 "
                                                        "AND p.BookingType = ? AND p.BranchCode = ?"),
                         {code, type, workBranch});
    } else if (type == u"Bulk Party") {
        // The party must have an active booking period around the booking date, with the first and
        // last day included. The branch is not part of this test.
        r = db::firstRow(main, columns + QStringLiteral("Bulk_PartyMaster p JOIN Bulk_Booking_Date_Details d ON d.PartyCode = "
                                                        "p.PartyCode WHERE p.PartyCode = ? AND p.ActiveStatus = 1 AND "
                                                        "d.FromDate <= ? AND d.ToDate >= ? AND d.Active_Status = 1"),
                         {code, QDateTime(bookingDate, QTime(0, 0)), QDateTime(bookingDate, QTime(0, 0))});
    } else if (type == u"COD") {
        // The party must be active at this branch in both the general master and the COD list; one
        // of the two is not enough.
        r = db::firstRow(main, columns + QStringLiteral("PartyMaster p WHERE p.PartyCode = ? AND p.BranchCode = ? AND "
                                                        "p.ActiveStatus = 1 AND p.PartyCode IN (SELECT c.PartyCode FROM "
                                                        "TBL_COD_Party_Master c WHERE c.BranchCode = ? AND c.Active_Status = 1)"),
                         {code, workBranch, workBranch});
    } else {
        // Every type not handled above, except Orv Economic, is searched as a "Normal" party.
        const QString partyType = type == u"Orv Economic" ? type : QStringLiteral("Normal");
        r = db::firstRow(main, columns + QStringLiteral("PartyMaster p WHERE p.PartyCode = ? AND p.BranchCode = ? AND "
                                                        "p.ActiveStatus = 1 AND p.BookingType = ?"),
                         {code, workBranch, partyType});
    }
    if (!r) return std::nullopt;
    ManualParty p;
    p.name = r->value(0).toString().trimmed();
    // Columns 1 to 4 hold the address lines; a NULL one leaves the default in place.
    for (int i = 0; i < 4; ++i)
        if (!r->value(i + 1).isNull()) p.address[static_cast<size_t>(i)] = r->value(i + 1).toString().trimmed();
    return p;
}

// One list of seven texts per manifest row, in the order of the SELECT. The two must be changed
// together, because the values are read by position.
QList<QStringList> manifestRowsOf(QSqlDatabase main, qint64 consignNo)
{
    QSqlQuery q = db::exec(main, QStringLiteral("SELECT ManifestDate, ManifestNo, Destination, Weight, PacketNo, SlNo, ManifestMode "
                                                "FROM Manifest WHERE ConsignmentNo = ?"),
                           {consignNo});
    const QLocale en(QLocale::English);
    // Only NULL becomes "--"; an empty text stays empty.
    auto orDashes = [](const QVariant &v) { return v.isNull() ? QStringLiteral("--") : v.toString(); };
    QList<QStringList> rows;
    while (q.next())
        rows << QStringList{en.toString(db::toDate(q.value(0)), QStringLiteral("dd-MMM-yyyy")), orDashes(q.value(1)),
                            q.value(2).toString().trimmed(), QString::number(q.value(3).toDouble(), 'f', 3),
                            orDashes(q.value(4)), orDashes(q.value(5)), q.value(6).toString().trimmed()};
    return rows;
}

// Without a hub row the share is a plain percentage: last value 20 on an amount of 50 gives 10.
// With a row, heavier notes get a base plus a percentage of the rest: weight 2, additional amount
// 10, share 20 and amount 50 give a base of 20 and 20 + 30 * 20 / 100 = 26.
double obcShare(const std::optional<HubShareRow> &row, double weight, double amount, double lastShareValue)
{
    if (!row) return lastShareValue / 100.0 * amount;
    // Compared in whole grams, so 0.250 still gets the flat amount and 0.251 is the first weight
    // to use the base.
    if (qRound64(weight * 1000) > 250) {
        const double base = weight * row->addlAmount;
        // The base is the least that is paid, even when it exceeds the note's amount.
        if (amount < base) return base;
        return base + (amount - base) * row->shareValue / 100.0;
    }
    return row->amount;
}

// Works out the hub's share and writes it to the stored note. shareValue goes in and out: a found
// hub row replaces it, otherwise the percentage left by an earlier call is used, so the caller
// should keep the same variable between notes. With branchShare off, the share is written as 0.
double UpdateHubShare(QSqlDatabase main, HubShareInput in, double &shareValue, QString *hubCode)
{
    double share = 0;
    if (in.branchShare) {
        const QVariant hub = db::scalar(main, QStringLiteral("SELECT c.HubCode FROM ServiceCityMaster s JOIN CityMaster c "
                                                            "ON c.CityCode = s.CityCode WHERE s.SCityName = ?"),
                                        {in.cityName});
        // The city's own hub takes precedence over the one passed in, which remains only when the
        // city has none. in is a copy, so the caller learns the final code through hubCode.
        if (hub.isValid() && !hub.isNull()) in.hubCode = hub.toString();
        const auto row = db::firstRow(main, QStringLiteral("SELECT b.ShareValue, h.Amount, h.Addl_Amount FROM BranchShare b "
                                                           "JOIN OBCHub h ON h.BranchCode = b.BranchCode "
                                                           "WHERE b.BranchCode = ? AND h.OBCHubCode = ?"),
                                      {in.branchCode, in.hubCode});
        std::optional<HubShareRow> r;
        if (row) {
            r = HubShareRow{row->value(0).toDouble(), row->value(1).toDouble(), row->value(2).toDouble()};
            shareValue = r->shareValue;
        }
        share = obcShare(r, in.weight, in.amount, shareValue);
    }
    db::Transaction tx(main);
    // A valid dateKey is used as the row's date as it stands; otherwise midnight of the booking
    // date is used, the form in which consignRow stores it.
    db::execCount(main,
                  QStringLiteral("UPDATE Invoice SET HubCode = ?, OBCShareAmount = ?, ModiUser = ?, ModiDate = ")
                      + db::dialect(main).now() + QStringLiteral(" WHERE BookingDate = ? AND ConsignmentNo = ?"),
                  {in.hubCode, share, in.loginUser,
                   in.dateKey.isValid() ? in.dateKey : QVariant(QDateTime(in.bookingDate, QTime(0, 0))), in.consignNo});
    tx.commit();
    // Reached only after the commit, so the caller's hub code changes only when the update went
    // through.
    if (hubCode) *hubCode = in.hubCode;
    return share;
}

}  // namespace booking
