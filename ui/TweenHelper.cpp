#include "ui/TweenHelper.h"

#include "engine/core/SceneObject.h"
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

}  // namespace mv::ui
