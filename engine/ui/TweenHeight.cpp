/*
 * Drives the widget's height in whole units through its accessors; on an object without a widget
 * it reads 0 and writes nothing.
 */
#include "engine/ui/TweenHeight.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace eng {

int TweenHeight::Value() const {
  const auto* w = Owner().GetComponent<UIWidget>();
  return w ? w->Height() : 0;
}

void TweenHeight::SetValue(const int& v) {
  if (auto* w = Owner().GetComponent<UIWidget>()) w->SetHeight(v);
}

TweenHeight& TweenHeight::Begin(SceneObject& object, float duration, int height) {
  return BeginTo<TweenHeight>(object, duration, height);
}

}  // namespace eng
