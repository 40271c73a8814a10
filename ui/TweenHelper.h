#pragma once

namespace eng {
class SceneObject;
}

namespace mv::ui {

// Pulses that code adds to widgets at run time; they run on real time, so they keep pulsing
// while the game is paused.
class TweenHelper {
 public:
  TweenHelper() = delete;

  // The object's scale swings between scaleFrom and scaleTo times its normal size, `duration`
  // seconds each way, from now on.
  static void AddScaleTween(eng::SceneObject& object, float scaleFrom, float scaleTo,
                            float duration);
};

}  // namespace mv::ui
