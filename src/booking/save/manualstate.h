#pragma once

#include "booking/save/concessionstate.h"
#include "booking/save/manualsave.h"
#include "data/diskwait.h"
#include "data/transaction.h"

// The working values of one Save on the manual-number screen; its checks run only on
// one (the premium counter's save runs on one too, and so shares them by name).
namespace booking {

struct ManualState : ConcessionState {
    ManualState(const ManualEntry &e, const ManualContext &c) : ConcessionState(e, c), me(e), mx(c) {}
    const ManualEntry &me;
    const ManualContext &mx;
    QString gstVerdict;  // the server's answer on the customer GST id
};

inline ManualState &manual(SaveState &s)
{
    return static_cast<ManualState &>(s);
}
inline const ManualState &manual(const SaveState &s)
{
    return static_cast<const ManualState &>(s);
}

// The two shapes of the manual-number screens' checks, on a ManualState.
namespace manualsteps {
// Refuses with `message`, the focus going to `focus`.
SaveCheck check(const QString &name, std::function<bool(const ManualState &)> refuses, const QString &message,
                const QString &focus);
// Refuses nothing: works out values for the checks after it.
SaveCheck step(const QString &name, std::function<void(ManualState &)> prepare);
}  // namespace manualsteps

// Whether a stored booking of the entry writes customer records to the configuration
// file after its commit (its GST id, the sender's or the consignee's mobile number given;
// as customerRecordSteps decides) on a connection other than the month's: then the
// booking's wait for the disk can run beside their commit.
bool recordsBeside(const ConcessionEntry &e, const SaveContext &ctx);

// A typed-number save's after-commit steps: `month` on the month's connection, then
// `config` (the customer records and the configuration's upkeep), as runAfterCommitSteps
// runs them. `beside`, when set, holds the booking's commit not yet waited for: its wait
// for the disk runs beside the configuration's commits and ends before this returns (a
// failure of it is told in r.afterCommitFailures; the booking stays stored). `turn`, the
// save's turn of the folder, is given back after the last commit, before that wait ends.
void runAfterCommit(const std::vector<AfterCommitStep> &month, const std::vector<AfterCommitStep> &config, ConcessionResult &r,
                    db::SyncBeside *beside, db::OneWriteTurn &turn);

}  // namespace booking
