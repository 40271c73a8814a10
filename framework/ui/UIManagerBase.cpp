/*
 * Looks up UI states by key and moves between them. The Next and Last overloads that take a state
 * differ only in direction and meet in Move, which asks Refuses first and then starts the old
 * state's exit and the new state's entry. The key overloads find the state first and give up when
 * the manager is locked or no state is found. currentState is a plain pointer, so a state must
 * stay alive for as long as it is current or a waiting move still targets it.
 */
#include "framework/ui/UIManagerBase.h"

#include "engine/core/Handle.h"

namespace qJ {

std::string UIManagerBase::CurrentStateKey() const { return currentState ? currentState->Key() : std::string(); }

IUIState* UIManagerBase::GetState(const std::string& key) const {
  const auto it = uiStates.find(key);
  return it == uiStates.end() ? nullptr : it->second.get();
}

// A null state is ignored. Replacing a key's state releases the map's share of the old one but
// leaves currentState as it was.
void UIManagerBase::AddState(std::shared_ptr<IUIState> state) {
  if (!state) return;
  const std::string key = state->Key();
  uiStates[key] = std::move(state);
}

bool UIManagerBase::Next(const std::string& key, const UIMessages& messages) {
  return Next(key, nullptr, nullptr, nullptr, nullptr, true, messages);
}

// True means the move was started, not that its transitions have finished.
bool UIManagerBase::Next(const std::string& key, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
                         UICallback onFinish, bool isParallel, const UIMessages& messages) {
  if (isLocked) return false;
  IUIState* target = GetState(key);
  if (!target) return false;
  return Next(target, std::move(onLastStart), std::move(onLastFinish), std::move(onStart), std::move(onFinish),
              isParallel, messages);
}

bool UIManagerBase::Next(IUIState* uiState, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
                         UICallback onFinish, bool isParallel, const UIMessages& messages) {
  return Move(Direction::Forward, uiState, std::move(onLastStart), std::move(onLastFinish), std::move(onStart),
              std::move(onFinish), isParallel, messages);
}

// An empty key goes back along the current state's own link: if B is current and its LastState is
// A, Last() pops to A. Without a current state or a link nothing happens.
void UIManagerBase::Last(const std::string& key, const UIMessages& messages) {
  if (isLocked) return;
  IUIState* target = key.empty() ? (currentState ? currentState->LastState() : nullptr) : GetState(key);
  if (!target) return;
  Last(target, nullptr, nullptr, nullptr, nullptr, true, messages);
}

// Here an empty key is looked up like any other; only the short form follows the back-link.
void UIManagerBase::Last(const std::string& key, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
                         UICallback onFinish, bool isParallel, const UIMessages& messages) {
  if (isLocked) return;
  IUIState* target = GetState(key);
  if (!target) return;
  Last(target, std::move(onLastStart), std::move(onLastFinish), std::move(onStart), std::move(onFinish), isParallel,
       messages);
}

void UIManagerBase::Last(IUIState* uiState, UICallback onLastStart, UICallback onLastFinish, UICallback onStart,
                         UICallback onFinish, bool isParallel, const UIMessages& messages) {
  Move(Direction::Back, uiState, std::move(onLastStart), std::move(onLastFinish), std::move(onStart),
       std::move(onFinish), isParallel, messages);
}

// The null test must precede IsAvailable on the target. With no current state, a null target
// already equals currentState and is refused there.
bool UIManagerBase::Refuses(const IUIState* target) const {
  if (isLocked) return true;
  if (target == currentState) return true;
  if (currentState && !currentState->IsAvailable()) return true;
  return !target || !target->IsAvailable();
}

bool UIManagerBase::Move(Direction direction, IUIState* target, UICallback onLastStart, UICallback onLastFinish,
                         UICallback onStart, UICallback onFinish, bool isParallel, const UIMessages& messages) {
  // Past this check target is not null, so it may be dereferenced below. A refused move drops its
  // callbacks uncalled.
  if (Refuses(target)) return false;
  const bool forward = direction == Direction::Forward;
  const auto in = [forward](IUIState& state, IUIState* other, UICallback start, UICallback finish,
                            const UIMessages& m) {
    if (forward) state.PushIn(other, std::move(start), std::move(finish), m);
    else state.PopIn(other, std::move(start), std::move(finish), m);
  };
  const auto out = [forward](IUIState& state, IUIState* other, UICallback start, UICallback finish,
                             const UIMessages& m) {
    if (forward) state.PushOut(other, std::move(start), std::move(finish), m);
    else state.PopOut(other, std::move(start), std::move(finish), m);
  };

  // Without a current state there is no exit to wait for, so a sequential move also enters at
  // once, and onLastStart and onLastFinish are not called.
  if (isParallel || !currentState) {
    IUIState* previous = currentState;
    if (previous) out(*previous, target, std::move(onLastStart), std::move(onLastFinish), messages);
    // Set between exit and entry: whatever the exit runs immediately still sees the old state as
    // current, while the entry sees the new one.
    currentState = target;
    in(*target, previous, std::move(onStart), std::move(onFinish), messages);
    return true;
  }
  // Sequential: the target comes in once the old state's transition has finished.
  const eng::Handle<UIManagerBase> self(this);
  // The chain may run after this call has returned, so it holds its own copy of the messages and a
  // handle that tells whether the manager still exists.
  UICallback chain = [self, in, target, onLastFinish = std::move(onLastFinish), onStart = std::move(onStart),
                      onFinish = std::move(onFinish), messages] {
    // Called before the handle is tested, so it runs even if the manager has gone, and may itself
    // destroy the manager.
    if (onLastFinish) onLastFinish();
    if (!self) return;
    // Read now rather than when the move was asked for, since currentState may have been changed
    // during the wait.
    IUIState* previous = self->currentState;
    self->currentState = target;
    in(*target, previous, onStart, onFinish, messages);
  };
  // The chain takes the place of onLastFinish and calls it itself. Until it runs, the old state
  // stays current.
  out(*currentState, target, std::move(onLastStart), std::move(chain), messages);
  return true;
}

}  // namespace qJ
