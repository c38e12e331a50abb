#pragma once

#include "booking/save/concessionstate.h"
#include "booking/save/manualsave.h"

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

}  // namespace booking
