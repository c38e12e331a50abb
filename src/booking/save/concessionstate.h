#pragma once

#include "booking/save/concessionsave.h"

// The working values of one press of Save on the concession screen, shared by its checks
// and its row. The concession checks run only on a ConcessionState.
namespace booking {

inline const QString &kPaidMode = charges::kPaid;
inline const QString &kAcctMode = charges::kAcctParty;
inline const QString kBulk = QStringLiteral("Bulk Party");
inline const QString kConcessionType = QStringLiteral("Concession");
inline const QString kOrvaneType = QStringLiteral("Orvane");
inline const QString kCod = QStringLiteral("COD");

// A refusal a step found: the message, title, focus and a control emptied or set.
struct StepRefusal {
    QString text, title, focus;
    std::optional<QPair<QString, QString>> fieldText = std::nullopt;
    bool keepFocus = false;  // the focus stays where it is
};

struct ConcessionState : SaveState {
    ConcessionState(const ConcessionEntry &e, const ConcessionContext &c) : SaveState{e, c}, in(e), cx(c) {}

    const ConcessionEntry &in;
    const ConcessionContext &cx;
    QString type;                 // booking type, trimmed
    QString workBranch;
    QDate bookingDate;
    QString deliveryType;         // kept only where the pincode needs one
    QString partyCode, custGstId;  // as the checks leave them
    int smsCity = 0;
    double codInvAmount = 0, codCharge = 0;
    QString codChargeType = QStringLiteral("-");
    QString pickup = QStringLiteral("-"), empCode = QStringLiteral("-");
    double sizes[3] = {0, 0, 0};  // box length, width, height
    double volWeight = 0, totWeight = 0, chargeWeight = 0;
    QString rateType;
    double tariffMinimum = 0, bookingAmount = 0, minPackingCharge = 0;
    charges::SaveAmount amount;
    charges::Packing packing;
    charges::GstResult gst;
    double oda = 0;
    std::optional<GstIdRefusal> gstRefusal;
    std::optional<StepRefusal> refusal;  // of the step running
    std::optional<std::pair<QDate, QDateTime>> midnight;  // bookingMidnight's, for the date it was made of
};

// The booking date's midnight (local time), made once for the date the state holds.
inline const QDateTime &bookingMidnight(ConcessionState &s)
{
    if (!s.midnight || s.midnight->first != s.bookingDate) s.midnight.emplace(s.bookingDate, QDateTime(s.bookingDate, QTime(0, 0)));
    return s.midnight->second;
}

inline ConcessionState &concession(SaveState &s)
{
    return static_cast<ConcessionState &>(s);
}
inline const ConcessionState &concession(const SaveState &s)
{
    return static_cast<const ConcessionState &>(s);
}

// The steps the concession screens' checks share.
// A number once trimmed (a decimal point allowed).
bool numericText(const QString &text);
// A check whose step finds its refusal (or nothing) from the state: the refusal's text is
// the message, its title, focus (unless kept) and field text go to the result.
SaveCheck refusalCheck(const QString &name, std::function<std::optional<StepRefusal>(ConcessionState &)> find);
// A refusal that also empties its control.
StepRefusal emptied(const QString &text, const QString &title, const QString &control);
// A mobile-number line: at most 10 characters and a number (a blank line passes).
std::optional<StepRefusal> mobileLineRefusal(const QString &text, const QString &control);
// The premium service's entry: the address blocks down to the number on line 5 (the
// consignor's in mode "Paid" only; with `tenDigitConsignee` the consignee's has 10
// characters), contents, pickup staff and an amount of at least 100.
std::optional<StepRefusal> orvaneEntryRefusal(const ConcessionState &s, bool tenDigitConsignee);

// The row of a checked concession state (every column of the full screens).
InvoiceRow concessionRow(const ConcessionState &s);

// One step after the commit: its name (for the operator), the database it writes and
// what it does. `writes`, when set, tells beforehand whether the step has anything to
// write (from the entry, or one read at most, outside any transaction): a step that has
// not is not run, and a group of steps none of which has takes no write transaction (no
// write turn, lock, commit or wait for the disk).
// `monthDecides`: what the step writes to the configuration file through the month's
// connection only keeps what its month rows prove again (a manifest range's last number,
// never issued at or below the month's highest); a group on the month's connection whose
// running steps all say so commits as db::Transaction::Kind::MonthDecides (on SQLite the
// configuration's part without its own wait for the disk).
struct AfterCommitStep {
    QString name;
    QSqlDatabase db;
    std::function<void()> run;
    std::function<bool()> writes = {};
    bool monthDecides = false;
    bool endsScreen = false;  // a failure of it sets closesScreen (the steps after it still run)
};
// Runs each step on its own: a failure is added to afterCommitFailures as
// "<step> failed: <database text>" (a failing `writes` too: the step is then not run)
// and the steps after it still run; a failed step that ends the screen sets closesScreen.
void runAfterCommitSteps(const std::vector<AfterCommitStep> &steps, ConcessionResult &r);
// The customer records of a stored booking: its GST id (when given), the sender's address
// book (when a mobile number was given) and the consignee's (when line 5 holds a number).
std::vector<AfterCommitStep> customerRecordSteps(const ConcessionState &s, const InvoiceRow &row);
// The automatic manifest of a stored booking, in the manifesting mode only: the packet of
// its MF destination, or "not Manifested" when none was typed. Its message goes to r.
// With the automatic manifest on and no MF destination typed, the "not Manifested"
// message is set in r at once and the step has nothing to write.
AfterCommitStep autoManifestStep(const ConcessionState &s, const InvoiceRow &row, ConcessionResult &r);
// The close of the series booked from once its end number n is stored: `close` (the number
// source's), run only when some open series ends on n; its verdict goes to r.seriesClosed.
AfterCommitStep seriesCloseStep(QSqlDatabase config, qint64 n, std::function<bool()> close, ConcessionResult &r);

// The save's run on a state: the checks, then the row (made once they passed) stored with
// the number's upkeep in one transaction. True when stored (r holds the row as written);
// a refusal or a database failure is in r. The state's working values (branch, date,
// rate type, GST, SMS city, region) are copied into r whatever the outcome; a stored
// booking's sorting code as the entry took it and its sector, looked up after the commit
// (noteSorting; the concession prints read both from the result).
bool checkAndStore(ConcessionState &s, ConcessionResult &r, const SaveChecks &checks,
                   const std::function<InvoiceRow()> &row, const InvoiceColumns &columns, const NumberSource &number);

// The numeric value of a text: the number it begins with (0 when none).
inline double valueOf(const QString &text)
{
    return charges::fieldValue(text);
}

}  // namespace booking
