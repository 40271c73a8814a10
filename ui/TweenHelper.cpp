#include "ui/TweenHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenScale.h"

namespace mv::ui {

void TweenHelper::AddScaleTween(eng::SceneObject& object, float scaleFrom, float scaleTo,
                                float duration) {
  eng::TweenScale& pulse = object.GetOrAddComponent<eng::TweenScale>();
  pulse.style = eng::UITweener::Style::PingPong;
  pulse.from = eng::Vector3::One() * scaleFrom;
  pulse.to = eng::Vector3::One() * scaleTo;
  pulse.SetTweenFactor(0.0f);
  pulse.SetEnabled(true);
  pulse.duration = duration;
  pulse.ResetToBeginning();
  pulse.PlayForward();
}

namespace {

template <class Tween, class Value>
Tween& Pulse(eng::SceneObject& object, const Value& from, const Value& to, float duration) {
  Tween& pulse = Tween::Begin(object, duration, to);
  pulse.from = from;
  pulse.style = eng::UITweener::Style::PingPong;
  pulse.ignoreTimeScale = true;
  pulse.ResetToBeginning();
  pulse.PlayForward();
  return pulse;
}

}  // namespace

eng::TweenAlpha& TweenHelper::AddAlphaPulse(eng::SceneObject& object, float alphaFrom,
                                            float alphaTo, float duration) {
  return Pulse<eng::TweenAlpha>(object, alphaFrom, alphaTo, duration);
}

eng::TweenColor& TweenHelper::AddColorPulse(eng::SceneObject& object, const eng::Color& from,
                                            const eng::Color& to, float duration) {
  return Pulse<eng::TweenColor>(object, from, to, duration);
}

}  // namespace mv::ui
