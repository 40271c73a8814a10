#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {

class Time;

// Runs the world's routines: each resumes once a frame, in start order, when its wait is over.
// A routine yielding another routine runs it as a child at once; the parent resumes in the frame
// the child ends. An exception ends only that routine and is logged.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}

  RoutineId Start(Component& host, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& host);
  // Resumes every routine whose wait is over (not end-of-frame waits).
  void ResumeFrame();
  // Resumes the routines waiting for the end of this frame.
  void ResumeEndOfFrame();
  std::size_t Count() const;

 private:
  enum class Wait { NextFrame, GameTime, RealTime, EndOfFrame, Async };
  struct Entry {
    RoutineId id;
    Handle<Component> host;
    std::vector<std::shared_ptr<Routine>> stack;  // the running routine and its nested children
    Wait wait = Wait::NextFrame;
    std::int64_t yieldFrame = 0;
    double until = 0.0;
    AsyncOperation async;
    bool stopped = false;
    bool running = false;
  };

  bool Ready(const Entry& e, bool endOfFrame) const;
  // Steps the entry until it waits again or ends; false once it has ended.
  bool Advance(Entry& e);
  void SetWait(Entry& e, const YieldValue& value);
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int resumeDepth_ = 0;
};

}  // namespace eng
