/*
 * Drives a routine and whatever it nests with an explicit stack whose top is the one being
 * stepped. Nested routines, and custom waits when enabled, are pushed and stepped in the same
 * frame; a finished one is popped so its parent continues. Other values go up to the caller, and a
 * failure at any depth drops the whole stack.
 */
#include "framework/routine/RoutineRelay.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/routine/AbsCustomRoutine.h"

namespace qJ {
namespace {

void Report(const RelayHooks& hooks, const std::string& what) {
  if (hooks.name.empty()) eng::Log::Error("a routine failed: ", what);
  else eng::Log::Error("'", hooks.name, "' failed: ", what);
  if (hooks.onError) hooks.onError();
}

}  // namespace

eng::Routine RoutineRelay(eng::Routine routine, RelayHooks hooks) {
  std::vector<std::shared_ptr<eng::Routine>> stack;
  if (routine.IsValid()) stack.push_back(std::make_shared<eng::Routine>(std::move(routine)));
  while (!stack.empty()) {
    // Yielding here keeps a paused relay waiting frame by frame without touching the stack.
    if (hooks.holding && hooks.holding()) {
      co_yield nullptr;
      continue;
    }
    const std::shared_ptr<eng::Routine> top = stack.back();
    bool alive = false;
    std::optional<std::string> failure;
    try {
      alive = top->MoveNext();
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown exception";
    }
    if (failure) {
      Report(hooks, *failure);
      co_return;
    }
    if (!alive) {
      stack.pop_back();  // the routine that yielded it goes on in this same frame
      continue;
    }
    if (hooks.holding && hooks.holding()) continue;  // paused during the step: the value is dropped
    const eng::YieldValue value = top->Current();
    if (const auto* nested = value.Nested()) {
      stack.push_back(*nested);
      continue;
    }
    // Without runCustomWaits, or with a null wait, the value goes up as it is.
    if (const auto* custom = value.OtherAs<CustomRoutine>(); custom && *custom && hooks.runCustomWaits) {
      stack.push_back(std::make_shared<eng::Routine>((*custom)->RoutineMethod()));
      continue;
    }
    if (hooks.afterYield) hooks.afterYield();
    co_yield value;
  }
}

}  // namespace qJ
