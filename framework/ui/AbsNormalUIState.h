#pragma once
#include "framework/ui/AbsUIState.h"

namespace qJ {

// A UI state whose transitions run within the call: onStart, the busy mark, the hook, the state
// freed, onFinish. Only PushIn sets the back-link. A hook that throws is logged; the state is
// freed and onFinish runs as after any hook.
class AbsNormalUIState : public AbsUIState {
 public:
  // --- transitions (called by the manager) ---
  void PushIn(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) override;
  void PushOut(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) override;
  void PopIn(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) override;
  void PopOut(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) override;

 protected:
  // --- the screen's hooks ---
  virtual void PushIn(IUIState* state, const UIMessages& messages) = 0;
  virtual void PushOut(IUIState* nextState, const UIMessages& messages) = 0;
  virtual void PopIn(IUIState* state, const UIMessages& messages) = 0;
  virtual void PopOut(IUIState* nextState, const UIMessages& messages) = 0;

 private:
  using Hook = void (AbsNormalUIState::*)(IUIState*, const UIMessages&);

  void Run(Hook hook, const char* hookName, bool linkBack, IUIState* other, const UICallback& onStart,
           const UICallback& onFinish, const UIMessages& messages);
};

}  // namespace qJ
