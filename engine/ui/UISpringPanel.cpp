/*
 * Eases a panel to a target position in steps whose count follows real time, then snaps to it and
 * stops.
 */
#include "engine/ui/UISpringPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIPanel.h"

namespace eng {

UISpringPanel& UISpringPanel::Begin(SceneObject& panelObject, const Vector3& position, float strength) {
  UISpringPanel& s = panelObject.GetOrAddComponent<UISpringPanel>();
  s.target = position;
  s.strength = strength;
  // Callbacks left from an earlier run must not fire for this one, so callers add theirs after
  // Begin.
  s.onFinished.Clear();
  s.SetEnabled(true);
  return s;
}

Vector3 UISpringPanel::SpringLerp(Vector3 from, const Vector3& to, float strength, float deltaTime) {
  // One small step per millisecond, so a long frame moves as far as many short ones.
  const int ms = static_cast<int>(std::lround(std::min(deltaTime, 1.0f) * 1000.0f));
  // Strength 10 gives 0.01 per step, so 16 ms leave 0.99^16, about 85% of the distance.
  const float t = std::min(1.0f, 0.001f * strength);
  for (int i = 0; i < ms; ++i) from = Vector3::Lerp(from, to, t);
  return from;
}

void UISpringPanel::OnFrame() {
  SceneObject& o = Owner();
  const Vector3 before = o.LocalPosition();
  Vector3 after = SpringLerp(before, target, strength, GetWorld().GetTime().RealDeltaTime());
  const bool arrived = (target - after).SqrLength() < 0.01f;
  if (arrived) after = target;
  if (auto* panel = o.GetComponent<UIPanel>()) panel->ShiftContent(after - before);
  else o.SetLocalPosition(after);
  if (!arrived) return;
  // Switched off before the callbacks, so a spring that one of them starts again stays on.
  SetEnabled(false);
  onFinished.Invoke();
}

}  // namespace eng
