/*
 * Looks the target up anew on each read and write, in the same order, so both reach the same
 * component.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace eng {

float TweenAlpha::Value() const {
  if (const auto* w = Owner().GetComponent<UIWidget>()) return w->Alpha();
  if (const auto* p = Owner().GetComponent<UIPanel>()) return p->alpha;
  return 1.0f;
}

void TweenAlpha::SetValue(const float& v) {
  // With both components present only the widget changes; with neither, the write is dropped and
  // Value() stays 1.
  if (auto* w = Owner().GetComponent<UIWidget>()) w->SetAlpha(v);
  else if (auto* p = Owner().GetComponent<UIPanel>()) p->alpha = v;
}

TweenAlpha& TweenAlpha::Begin(SceneObject& object, float duration, float alpha) {
  return BeginTo<TweenAlpha>(object, duration, alpha);
}

}  // namespace eng
