/*
 * Drives coroutines frame by frame on behalf of components. Start takes the first step at once;
 * after that ResumeFrame and ResumeEndOfFrame ask Ready which entries may go on and pass those to
 * Advance, which steps the innermost routine and records its next wait through SetWait. Ending or
 * stopping only marks an entry, and Compact removes marked entries later. resumeDepth_ tells
 * Start, Stop and StopAll that a pass is under way, so they leave entries_ unshrunk while it is
 * being walked by index.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

RoutineId RoutineScheduler::Start(Component& host, Routine routine) {
  if (!routine.IsValid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = RoutineId{nextId_++};
  entry->host = Handle<Component>(&host);
  entry->stack.push_back(std::make_shared<Routine>(std::move(routine)));
  // Entries are held by unique_ptr, so this pointer stays valid if the first step starts more
  // routines and entries_ reallocates.
  Entry* e = entry.get();
  entries_.push_back(std::move(entry));
  // The first step runs inside the call; the routine can end there already.
  ++resumeDepth_;
  const bool alive = Advance(*e);
  --resumeDepth_;
  if (!alive) e->stopped = true;
  if (resumeDepth_ == 0) Compact();
  return alive ? e->id : RoutineId{};
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id) e->stopped = true;
  if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& host) {
  const Handle<Component> h(const_cast<Component*>(&host));
  for (auto& e : entries_)
    if (e->host == h) e->stopped = true;
  if (resumeDepth_ == 0) Compact();
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFrame) const {
  // End-of-frame waits skip the yieldFrame test below, so a routine that yields one during
  // ResumeFrame resumes in the same frame's ResumeEndOfFrame.
  if (endOfFrame) return e.wait == Wait::EndOfFrame;
  if (e.wait == Wait::EndOfFrame) return false;
  // A routine that yielded in frame 7 resumes in frame 8 at the earliest, even if its wait is
  // already over.
  if (time_.FrameCount() <= e.yieldFrame) return false;
  switch (e.wait) {
    case Wait::NextFrame: return true;
    // While the time scale is 0 the routine stays put, even if its deadline has been reached.
    case Wait::GameTime: return time_.TimeScale() > 0.0f && time_.GameTime() >= e.until;
    case Wait::RealTime: return time_.FrameRealTime() >= e.until;
    case Wait::Async: return e.async.IsDone();
    case Wait::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::ResumeFrame() {
  ++resumeDepth_;
  // Routines started during this pass took their first step already and wait for next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped) continue;
    // The host is gone, so the routine must not run again; Compact then destroys it.
    if (!e.host) {
      e.stopped = true;
      continue;
    }
    if (Ready(e, false) && !Advance(e)) e.stopped = true;
  }
  --resumeDepth_;
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++resumeDepth_;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || !e.host) continue;
    if (Ready(e, true) && !Advance(e)) e.stopped = true;
  }
  --resumeDepth_;
  Compact();
}

bool RoutineScheduler::Advance(Entry& e) {
  e.running = true;
  while (!e.stack.empty() && !e.stopped) {
    // This shared reference keeps the routine alive through the step, even when a catch block
    // below clears the stack.
    std::shared_ptr<Routine> top = e.stack.back();
    bool alive = false;
    try {
      alive = top->MoveNext();
    } catch (const std::exception& ex) {
      Log::Error("routine on '", e.host ? e.host->Name() : std::string("?"), "' ended by an exception: ", ex.what());
      e.stack.clear();
      break;
    } catch (...) {
      Log::Error("routine ended by an unknown exception");
      e.stack.clear();
      break;
    }
    // The routine may have stopped itself, or its host's routines, during the step; what it
    // yielded is then ignored.
    if (e.stopped) break;
    if (!alive) {
      e.stack.pop_back();  // the parent goes on in this same frame
      continue;
    }
    if (const auto* nested = top->Current().Nested()) {
      // The child takes its first step in the next turn of this loop, within the same frame.
      e.stack.push_back(*nested);
      continue;
    }
    SetWait(e, top->Current());
    e.running = false;
    return true;
  }
  e.running = false;
  return false;
}

void RoutineScheduler::SetWait(Entry& e, const YieldValue& value) {
  e.yieldFrame = time_.FrameCount();
  switch (value.GetKind()) {
    case YieldValue::Kind::GameSeconds:
      e.wait = Wait::GameTime;
      e.until = time_.GameTime() + value.Seconds();
      // A game-time wait needs a running clock, so a zero or negative wait becomes a plain
      // next-frame wait and also resumes while the time scale is 0. For a positive wait, 1.5
      // seconds yielded at game time 10 gives a deadline of 11.5.
      if (value.Seconds() <= 0.0f) e.wait = Wait::NextFrame;
      break;
    case YieldValue::Kind::RealSeconds:
      e.wait = Wait::RealTime;
      e.until = time_.FrameRealTime() + value.Seconds();
      break;
    case YieldValue::Kind::EndOfFrame: e.wait = Wait::EndOfFrame; break;
    case YieldValue::Kind::Async:
      e.wait = Wait::Async;
      e.async = *value.Async();
      break;
    default: e.wait = Wait::NextFrame; break;
  }
}

void RoutineScheduler::Compact() {
  // Destroying a routine frame runs its locals' destructors, which may start or stop routines:
  // move the ended entries out first.
  std::vector<std::unique_ptr<Entry>> ended;
  // The stable partition keeps the survivors in start order. An entry still inside Advance is kept
  // even when stopped, because a coroutine must not be destroyed while it is executing.
  auto it = std::stable_partition(entries_.begin(), entries_.end(),
                                  [](const auto& e) { return !e->stopped || e->running; });
  std::move(it, entries_.end(), std::back_inserter(ended));
  entries_.erase(it, entries_.end());
  // With the depth raised, a Stop called from a destructor only marks its entry and does not
  // re-enter Compact; a later Compact removes it.
  ++resumeDepth_;
  ended.clear();
  --resumeDepth_;
}

}  // namespace eng
