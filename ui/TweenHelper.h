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
  // The object's stretch swings between `from` and `to` times its current relative size,
  // `duration` seconds each way; the stretch then follows every frame so the size really moves.
  static void AddStretchScaleTween(eng::SceneObject& object, float from, float to, float duration);
};

}  // namespace mv::ui
