#pragma once
#include <string>

#include "framework/ui/UIMessages.h"

namespace qJ {

// A screen as the keyed UI-state manager moves between them. For the in-transitions (PushIn,
// PopIn) `state` is the state being left (none on the first move); for the out-transitions it
// is the state being entered. A state that is not available is busy with a transition, and the
// manager refuses every move that involves it.
class IUIState {
 public:
  virtual ~IUIState() = default;

  // --- set-up ---
  virtual void Prepare() = 0;
  virtual std::string Key() const = 0;

  // --- marks ---
  // The back-link: where a move back with an empty key goes from here.
  virtual IUIState* LastState() const = 0;
  virtual void SetLastState(IUIState* state) = 0;
  virtual bool IsAvailable() const = 0;
  virtual void SetIsAvailable(bool available) = 0;

  // --- transitions ---
  virtual void PushIn(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) = 0;
  virtual void PushOut(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) = 0;
  virtual void PopIn(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) = 0;
  virtual void PopOut(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) = 0;
};

}  // namespace qJ
