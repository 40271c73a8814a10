#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace qJ {

// How a relay treats the routine it steps.
struct RelayHooks {
  std::string name{};                // names the routine when it fails
  std::function<bool()> holding{};   // true: the routine is not stepped this frame (a paused task)
  std::function<void()> afterYield{};  // after each step that yields, before the wait goes up
  std::function<void()> onError{};   // after a failure was logged
  bool runCustomWaits = false;       // custom waits (CustomRoutine) run in place
};

// Steps a routine by hand to its end and hands each of its waits up unchanged, so the routine
// that yields the relay waits for them in the usual way. Nested routines run in place, as the
// engine runs them. An exception ends the relay only: it is logged with the name, onError runs
// and the relay ends normally, so whoever yielded it goes on.
eng::Routine RoutineRelay(eng::Routine routine, RelayHooks hooks);

}  // namespace qJ
