#pragma once

// What a kill test (killAtRandom, support/killatrandom.cpp) sets in the environment of a
// worker's run, for the worker's side of it (support/killhold.cpp).
namespace testsupport::killhold {

// Set in every run: the worker may ask the test for more work.
inline const char *const kKillRun = "TAMSELL_KILL_RUN";
// Set in a held run: the step after "ready" the worker is held at (1 the first).
inline const char *const kHoldAt = "TAMSELL_KILL_HOLD_AT";

// One step of the worker's, for the hold of a held run.
void step();

}  // namespace testsupport::killhold
