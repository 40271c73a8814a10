#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/ui/IUIManager.h"

namespace qJ {

// The moves of the keyed UI-state manager, shared by every concrete manager (AbsUIManager).
// The manager only decides whether a move may happen and in which order the transitions start;
// the states run them and keep their busy marks and back-links. A move is refused while locked,
// when the target is current, none, or busy, and while the current state is busy. The checks run
// when the move is asked for; a sequential move's second half runs without checking again.
class UIManagerBase : public eng::Component, public IUIManager {
 public:
  bool isLocked = false;                                     // refuses every move while set
  IUIState* currentState = nullptr;                          // none until the first move
  std::map<std::string, std::shared_ptr<IUIState>> uiStates;  // filled by the concrete manager

  // --- state ---
  bool IsLocked() const override { return isLocked; }
  void SetIsLocked(bool locked) override { isLocked = locked; }
  IUIState* CurrentState() const override { return currentState; }
  void SetCurrentState(IUIState* state) override { currentState = state; }
  std::string CurrentStateKey() const override;
  IUIState* GetState(const std::string& key) const override;
  // The state of the key as an S; none for an unknown key or a state of another kind.
  template <class S>
  S* GetState(const std::string& key) const {
    return dynamic_cast<S*>(GetState(key));
  }
  // Files the state under its key, replacing any state of that key.
  void AddState(std::shared_ptr<IUIState> state);
  // Forgets the current state (no transition runs).
  void ClearState() { currentState = nullptr; }

  // --- moves ---
  bool Next(const std::string& key, const UIMessages& messages = {}) override;
  bool Next(const std::string& key, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
            UICallback onFinish, bool isParallel, const UIMessages& messages = {}) override;
  bool Next(IUIState* uiState, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
            UICallback onFinish, bool isParallel, const UIMessages& messages = {}) override;
  virtual void SimulateNext(IUIState*) {}
  void Last(const std::string& key = {}, const UIMessages& messages = {}) override;
  void Last(const std::string& key, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
            UICallback onFinish, bool isParallel, const UIMessages& messages = {}) override;
  void Last(IUIState* uiState, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
            UICallback onFinish, bool isParallel, const UIMessages& messages = {}) override;

 protected:
  // --- hooks ---
  // The concrete manager sets up its states (from its creation hook, once).
  virtual void Init() = 0;

 private:
  enum class Direction { Forward, Back };

  bool Move(Direction direction, IUIState* target, UICallback onLastStart, UICallback onLastFinish,
            UICallback onStart, UICallback onFinish, bool isParallel, const UIMessages& messages);
  bool Refuses(const IUIState* target) const;
};

}  // namespace qJ
