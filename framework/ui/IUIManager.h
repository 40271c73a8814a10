#pragma once
#include <string>

#include "framework/ui/IUIState.h"
#include "framework/ui/UIMessages.h"

namespace qJ {

// The keyed UI-state manager of a scene: it owns the scene's screens by key and moves between
// them, forward with Next (PushOut, PushIn) and back with Last (PopOut, PopIn). A move is
// parallel (both transitions start at once and the current state changes at once) or
// sequential (the target starts when the old state's transition has finished). Refused moves
// are silent: Next answers false, Last does nothing, and no callback runs.
class IUIManager {
 public:
  virtual ~IUIManager() = default;

  // --- state ---
  // While locked, every move is refused.
  virtual bool IsLocked() const = 0;
  virtual void SetIsLocked(bool locked) = 0;
  virtual IUIState* CurrentState() const = 0;
  // Only stores: no transition runs.
  virtual void SetCurrentState(IUIState* state) = 0;
  // The current state's key; "" when there is none.
  virtual std::string CurrentStateKey() const = 0;
  // None for a key that is not registered.
  virtual IUIState* GetState(const std::string& key) const = 0;

  // --- moves forward; true when the move was started ---
  // A parallel move without callbacks; false when locked or for a key not registered.
  virtual bool Next(const std::string& key, const UIMessages& messages = {}) = 0;
  virtual bool Next(const std::string& key, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
                    UICallback onFinish, bool isParallel, const UIMessages& messages = {}) = 0;
  virtual bool Next(IUIState* uiState, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
                    UICallback onFinish, bool isParallel, const UIMessages& messages = {}) = 0;

  // --- moves back ---
  // A parallel move; an empty key goes back to the current state's last state.
  virtual void Last(const std::string& key = {}, const UIMessages& messages = {}) = 0;
  // No empty-key rule here: an empty key is a key not registered.
  virtual void Last(const std::string& key, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
                    UICallback onFinish, bool isParallel, const UIMessages& messages = {}) = 0;
  virtual void Last(IUIState* uiState, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
                    UICallback onFinish, bool isParallel, const UIMessages& messages = {}) = 0;
};

}  // namespace qJ
