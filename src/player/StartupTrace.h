#pragma once
// The moments of start-up, for the start-up benchmark: with TOVI_STARTUP_TRACE=1
// in the environment each mark is one line "tovi-startup STAGE NANOSECONDS" on
// stderr, on the monotonic clock; without it a mark costs a test of a flag.

namespace StartupTrace {

// Each stage is written the first time only.
void Mark(const char *Stage);

} // namespace StartupTrace
