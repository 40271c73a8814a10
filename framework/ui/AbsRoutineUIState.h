#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "framework/ui/AbsUIState.h"

namespace qJ {

// A UI state whose four transitions run as routine tasks on the scene's Handler, so a screen
// can animate in and out over frames and wait in game or real time. Each transition takes its
// first step in the frame after the manager's call: then it runs onStart, sets the back-link
// (in-transitions), marks the state busy and steps the screen's hook to its end, handing every
// wait on unchanged; in the frame of the hook's last step the state is free again and onFinish
// runs. A hook that throws is logged and ends there: the state is freed and onFinish still runs,
// so later moves are not refused for ever.
class AbsRoutineUIState : public AbsUIState {
 public:
  explicit AbsRoutineUIState(std::string key) : key(std::move(key)) {}

  std::string key;  // the state's key in its manager

  std::string Key() const override { return key; }

  // --- transitions (called by the manager): each starts one routine task and returns ---
  void PushIn(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) override;
  void PushOut(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) override;
  void PopIn(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) override;
  void PopOut(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) override;

 protected:
  // --- the screen's hooks: what each transition does, as a routine ---
  virtual eng::Routine PushIn(IUIState* state, const UIMessages& messages) = 0;
  virtual eng::Routine PushOut(IUIState* nextState, const UIMessages& messages) = 0;
  virtual eng::Routine PopIn(IUIState* state, const UIMessages& messages) = 0;
  virtual eng::Routine PopOut(IUIState* nextState, const UIMessages& messages) = 0;

  // --- the transition routines that step the hooks (forward in, forward out, back in, back out) ---
  virtual eng::Routine UsurpC(IUIState* state, UICallback onStart, UICallback onFinish, UIMessages messages);
  virtual eng::Routine UsurpedC(IUIState* nextState, UICallback onStart, UICallback onFinish, UIMessages messages);
  virtual eng::Routine SuppressC(IUIState* state, UICallback onStart, UICallback onFinish, UIMessages messages);
  virtual eng::Routine SuppressedC(IUIState* nextState, UICallback onStart, UICallback onFinish, UIMessages messages);

 private:
  using Hook = eng::Routine (AbsRoutineUIState::*)(IUIState*, const UIMessages&);

  // One transition: the steps above around the hook; `linkBack` for the in-transitions.
  eng::Routine TransitionC(Hook hook, const char* hookName, bool linkBack, IUIState* other, UICallback onStart,
                           UICallback onFinish, UIMessages messages);
  // Runs the routine as a task on the scene's Handler, keeping this state alive until it ends.
  void StartTask(eng::Routine routine);
};

}  // namespace qJ
