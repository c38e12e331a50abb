#pragma once

#include "booking/save/save.h"
#include "booking/save/series.h"
#include "common/core/check.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// Where a booking screen's consignment number comes from, as a value of its traits:
// what New proposes, what Enter in the number box makes of a typed number, the save's
// checks of that number, the number taken inside the save's transaction (when the server
// assigns it) and the upkeep after the store. A screen picks one of the sources below.
namespace booking {

// What a source reads besides the typed text.
struct NumberQuery {
    QSqlDatabase main, config;
    QString branch;      // the login branch
    QString userBranch;  // the user's branch (the series of a mode)
    QString hostName;
    QString mode;        // the booking mode chosen, trimmed

    static NumberQuery fromSession(const QString &mode);
};

// Enter in the number box.
struct NumberVerdict {
    enum class Action {
        Nothing,  // the key is taken, the focus stays
        Refuse,   // the notice is shown, the box emptied and kept
        Accept,   // the number counts as checked; the branch is next
        ToMode,   // no number yet: the booking mode is next (it proposes one)
    } action = Action::Nothing;
    ui::Notice notice;
    qint64 proposed = -1;  // the proposal as the check read it again (-1: unchanged)
    bool seriesStart = false;  // Accept: the first number of an open series, not the machine's next
};

struct NumberSource {
    QString name;
    // The number New proposes (0: none; empty: never one).
    std::function<qint64(const NumberQuery &)> propose;
    // Enter in the number box (empty: the box is not typed in).
    std::function<NumberVerdict(const NumberQuery &, const QString &typed, qint64 proposed)> checkTyped;
    // The save's checks of the typed number, in their order (the base list's "series"
    // and "booked" are the counter's).
    SaveChecks checks;
    // The number taken inside the store's transaction (empty: the typed one is stored).
    std::function<qint64(const SaveContext &)> take;
    // The series whose LAST_BOOKING_NO the store keeps (empty: the login branch's
    // "Computer" series).
    std::function<SeriesKey(const SaveContext &)> upkeepSeries;
    // After the commit: closes the series the number used up; true when it did.
    std::function<bool(const SaveContext &, const SaveState &, qint64 n)> afterStore;
    // A series per mode: the mode's Enter without a number goes to the number box, whose
    // Enter proposes first (the machine's running series, else a new one offered).
    bool proposedAtMode = false;
    // After a save the next number of the series counts as checked; a closed series
    // waits for a typed number.
    bool nextChecked = false;
    // After a save the booked number + 1 is put into the number box (else it is emptied:
    // the next note's number is typed).
    bool nextProposed = true;
    // The store keeps a series' LAST_BOOKING_NO (false: the row is inserted alone).
    bool keepsSeries = true;
    // New writes its proposal into the number box (empty when there is none).
    bool shownAtNew = false;
};

// The counter's series: a typed number in an open "Computer" series of the login branch,
// not booked yet; a series whose end number is booked is closed.
const NumberSource &counterSeries();
// The same checks, with the machine's last number + 1 proposed.
const NumberSource &machineNumbers();
// The machine's next number proposed (also by New); a typed one is checked for its series
// and booking only.
const NumberSource &samePartyNumbers();
// The series of the booking mode on this machine (the concession counter).
const NumberSource &modeSeries();
// A typed pre-printed number, checked in this order: in the user branch's open
// "CPOD-Manual" book (or its app / local stock), issued and not used
// (tab_Consignment_Master, Acct_Status 0), not booked this month. New proposes the next
// number of this machine's "Computer" series of the mode (which Enter then checks as any
// typed number). The store keeps the book's LAST_BOOKING_NO; its end number closes it.
const NumberSource &prePrintedBooks();
// The stock check alone (the booking mode's Enter runs it again): n is an issued,
// unused number of the consignment-number stock.
bool IsConsignNoIssued(QSqlDatabase main, qint64 n);
// Its refusal: "This Consignment No. is Already Booked. Enter/Scan the Correct Consignment No".
QString notIssuedMessage();
// Taken from the login branch's range on the server (TBL_INVOICE_NO_RANGE) inside the
// save's transaction: two counters never get one number, a rolled-back save gives its
// number back. Nothing is typed.
const NumberSource &serverAssigned();
// A number typed or scanned from a pre-printed premium note: checked against the open
// month's Invoice alone ("ORV Consignment No : n  Already Exists." at Enter, the counter's
// "Reprinting" at the save); no series, stock or earlier month, no upkeep. After a save
// the booked number + 1 is proposed.
const NumberSource &typedPrePrinted();

// Enter on a number checked against the open month's Invoice alone: empty or not above 0
// does nothing, a booked one is refused ("<prefix>Consignment No : n  Already Exists.",
// "Reprinting"), any other is taken.
NumberVerdict bookedNumberEnter(QSqlDatabase main, const QString &typed, const QString &prefix = {});

// The checks with the counter's number checks replaced by the source's, at their place.
SaveChecks withNumberChecks(SaveChecks checks, const NumberSource &number);

}  // namespace booking
