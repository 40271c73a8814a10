#pragma once

namespace eng {
class SceneObject;
class TweenAlpha;
class TweenColor;
struct Color;
}  // namespace eng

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
  // The object's widget fades between alphaFrom and alphaTo, `duration` seconds each way, from
  // its beginning on (the object's alpha tween, added when missing).
  static eng::TweenAlpha& AddAlphaPulse(eng::SceneObject& object, float alphaFrom, float alphaTo,
                                        float duration);
  // The same for the widget's colour.
  static eng::TweenColor& AddColorPulse(eng::SceneObject& object, const eng::Color& from,
                                        const eng::Color& to, float duration);
};

}  // namespace mv::ui
