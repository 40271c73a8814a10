#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/routine/RoutineTask.h"
#include "framework/singleton/SingletonScript.h"

namespace qJ {

// The scene's host of routines and delayed calls ("_Handler"). It goes with its scene: pending
// tasks and delays are dropped at a scene load, and the next scene makes a new one.
class Handler : public SingletonScript<Handler> {
 public:
  struct Message {
    int what = 0;     // message number
    std::any message; // payload
  };
  using Callback = std::function<void()>;
  using MessageAction = std::function<void(const Message*)>;  // no message: nullptr

  // Actions by message number.
  std::map<int, MessageAction> actionDict;

  // --- routines ---
  // Wraps the routine in a started task.
  std::shared_ptr<RoutineTask> StartRoutineTask(eng::Routine routine);
  // Runs the routines one after another on this host; the first step is taken within the call.
  void Handle(std::vector<eng::Routine> routines);

  // --- delayed calls; an Exec callback runs in a task, a HandleDelay action on the host ---
  // After `time` real seconds (at once when 0 or less); an exception from the action is logged.
  void HandleDelay(Callback action, float time);
  void HandleDelay(MessageAction action, Message message, float time);
  // Yields the wait once (in the next frame), then calls back.
  template <class Wait>
  void ExecInstruction(Wait wait, Callback callback) {
    StartRoutineTask(ExecInstructionC(std::move(wait), std::move(callback)));
  }
  void ExecDelay(float delay, Callback callback);          // game seconds
  void ExecRealTimeDelay(float delay, Callback callback);  // real seconds
  void ExecNextFrame(Callback callback);                   // two frames after the call

  // --- the message table ---
  void Handle(const MessageAction& action) const { action(nullptr); }
  void Handle(const MessageAction& action, const Message& message) const { action(&message); }
  void AddHandleAction(int what, MessageAction action) { actionDict[what] = std::move(action); }
  void RemoveHandleAction(int what) { actionDict.erase(what); }
  // Throws std::out_of_range for a number without an entry.
  const MessageAction& GetHandleAction(int what) const { return actionDict.at(what); }
  void ClearHandleAction() { actionDict.clear(); }
  void SendMessage(int what) const;
  void SendMessage(const Message& message) const;

 private:
  template <class Wait>
  static eng::Routine ExecInstructionC(Wait wait, Callback callback) {
    co_yield std::move(wait);
    callback();
  }
  static eng::Routine HandleC(std::vector<eng::Routine> routines);
  static eng::Routine HandleDelayC(Callback action, float time);
};

}  // namespace qJ
