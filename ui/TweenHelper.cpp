/*
 * Configures tweens on objects at run time and starts them from their beginning. Each Add method
 * reuses the matching tween component on the object or adds one, so repeated calls reconfigure a
 * single tween instead of stacking several. The scale pulse and the pop share TweenScale, so on
 * one object the later call takes over the earlier one's range, duration and style. KitCurve
 * supplies an easing in the form AddPopTween takes.
 */
#include "ui/TweenHelper.h"

#include "data/config/TuningCurve.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TweenScale.h"
#include "ui/TweenStretch.h"
#include "ui/UIStretch.h"

namespace mv::ui {

void TweenHelper::AddScaleTween(eng::SceneObject& object, float scaleFrom, float scaleTo,
                                float duration) {
  // A stretch that re-applied its size every frame would undo the scale.
  if (auto* stretch = object.GetComponent<UIStretch>()) stretch->runOnlyOnce = true;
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

void TweenHelper::AddStretchScaleTween(eng::SceneObject& object, float from, float to,
                                       float duration) {
  TweenStretch& pulse = object.GetOrAddComponent<TweenStretch>();
  // Covers a tween whose handle is still empty, such as one created before the object had its
  // stretch.
  if (!pulse.stretch) pulse.stretch = object.GetComponent<UIStretch>();
  // The base is the size at the moment of the call, read before this run writes to it: 0.5 by 0.2
  // with a range of 1 to 1.2 swings up to 0.6 by 0.24.
  const eng::Vector2 size = pulse.stretch ? pulse.stretch->relativeSize : eng::Vector2{1, 1};
  if (pulse.stretch) {
    pulse.stretch->runOnlyOnce = false;
    pulse.stretch->SetEnabled(true);
  }
  pulse.duration = duration;
  pulse.style = eng::UITweener::Style::PingPong;
  pulse.from = size * from;
  pulse.to = size * to;
  pulse.SetTweenFactor(0.0f);
  pulse.ResetToBeginning();
  pulse.PlayForward();
}

void TweenHelper::AddPopTween(eng::SceneObject& object, const eng::Vector3& from, float duration,
                              const eng::KeyframeCurve& curve) {
  eng::TweenScale& pop = object.GetOrAddComponent<eng::TweenScale>();
  pop.from = from;
  pop.to = eng::Vector3::One();
  pop.duration = duration;
  pop.style = eng::UITweener::Style::Once;
  pop.animationCurve = curve;
  pop.SetTweenFactor(0.0f);
  pop.ResetToBeginning();
  pop.SetEnabled(true);
  pop.PlayForward();
}

eng::KeyframeCurve TweenHelper::KitCurve(const Database::TuningCurve& stored) {
  if (stored.Empty()) return eng::KeyframeCurve::Linear();
  eng::KeyframeCurve curve;
  for (const Database::CurveKey& k : stored.Keys())
    curve.keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
  return curve;
}

}  // namespace mv::ui
