/*
 * Takes the width from the object's widget as an integer and sets it there; a missing widget reads
 * as 0 and ignores writes.
 */
#include "engine/ui/TweenWidth.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace eng {

int TweenWidth::Value() const {
  const auto* w = Owner().GetComponent<UIWidget>();
  return w ? w->Width() : 0;
}

void TweenWidth::SetValue(const int& v) {
  if (auto* w = Owner().GetComponent<UIWidget>()) w->SetWidth(v);
}

TweenWidth& TweenWidth::Begin(SceneObject& object, float duration, int width) {
  return BeginTo<TweenWidth>(object, duration, width);
}

}  // namespace eng
