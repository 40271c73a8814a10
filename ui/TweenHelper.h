#pragma once
#include "engine/math/Vector3.h"
#include "engine/ui/KeyframeCurve.h"

namespace eng {
class SceneObject;
}
namespace Database {
class TuningCurve;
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
  // The object pops in once: its scale runs from `from` to its full size over `duration`.
  static void AddPopTween(eng::SceneObject& object, const eng::Vector3& from, float duration,
                          const eng::KeyframeCurve& curve);
  // A stored easing as the widget kit's curve; a curve without keys eases linearly.
  static eng::KeyframeCurve KitCurve(const Database::TuningCurve& stored);
};

}  // namespace mv::ui
