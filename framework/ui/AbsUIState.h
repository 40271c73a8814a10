#pragma once
#include <memory>

#include "framework/ui/IUIState.h"

namespace qJ {

// The base of every UI state of the game: the back-link and the busy mark. The two kinds of
// state (routine-driven and immediate) supply the transitions; a screen supplies Prepare and Key.
// States are shared: a transition in flight keeps its state alive.
class AbsUIState : public IUIState, public std::enable_shared_from_this<AbsUIState> {
 public:
  AbsUIState* lastState = nullptr;  // back-link; none when made
  bool isAvailable = true;          // false while a transition runs

  IUIState* LastState() const override { return lastState; }
  // Throws std::invalid_argument for a state that is not an AbsUIState.
  void SetLastState(IUIState* state) override;
  bool IsAvailable() const override { return isAvailable; }
  void SetIsAvailable(bool available) override { isAvailable = available; }

 protected:
  // Sets the back-link on the way in: to the state entered from, unless that state's own
  // back-link is this one (so going A → B and back leaves A's link as it was).
  void LinkBackTo(IUIState* state);
};

}  // namespace qJ
