#pragma once
#include <functional>

#include "framework/singleton/SingletonBehaviour.h"

namespace qJ {

// The full-screen fade before every scene switch a player's action asks for, on the scene's
// fade object (a full-screen widget): it fades in over half a second of real time (so it also
// ends while the game is paused) and then calls back once. The object stays opaque until the
// scene goes; the next scene's fade starts hidden. One fade at a time: a second request while
// one runs is refused, so its callback can never run twice.
class TransitionManager : public SingletonBehaviour<TransitionManager> {
 public:
  static constexpr float kDuration = 0.5f;  // real seconds from clear to opaque

  template <class S>
  static void Describe(S&) {}

  // Hides the host's banner and feature view, asks for the play-button sound when `playSound`,
  // shows the fade object and fades it in; `callback` runs once when it is opaque. False (and
  // nothing done) while a fade runs or has ended in this scene.
  bool Transition(std::function<void()> callback, bool playSound);
  // A fade has been started in this scene.
  bool IsFading() const { return started_; }

 protected:
  // Stores the instance and hides the fade object.
  void OnCreate() override;

 private:
  bool started_ = false;
};

}  // namespace qJ
