#pragma once

#include "booking/save/save.h"
#include "common/check.h"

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
    // After the commit: closes the series the number used up; true when it did.
    std::function<bool(const SaveContext &, const SaveState &, qint64 n)> afterStore;
    // The mode's Enter without a number proposes one first (a series per mode).
    bool proposedAtMode = false;
    // After a save the next number of the series counts as checked; a closed series
    // waits for a typed number.
    bool nextChecked = false;
};

// The counter's series: a typed number in an open "Computer" series of the login branch,
// not booked yet; a series whose end number is booked is closed.
const NumberSource &counterSeries();
// The same checks, with the machine's last number + 1 proposed.
const NumberSource &machineNumbers();
// The series of the booking mode on this machine (the concession counter).
const NumberSource &modeSeries();
// A typed pre-printed number: in the branch's "CPOD-Manual" stock, issued and not used
// (tab_Consignment_Master), not booked yet.
const NumberSource &prePrintedBooks();
// Taken from the login branch's range on the server (TBL_INVOICE_NO_RANGE) inside the
// save's transaction: two counters never get one number, a rolled-back save gives its
// number back. Nothing is typed.
const NumberSource &serverAssigned();

// The checks with the counter's number checks replaced by the source's, at their place.
SaveChecks withNumberChecks(SaveChecks checks, const NumberSource &number);

}  // namespace booking
