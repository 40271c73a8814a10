/*
 * Fetches the widget on each access instead of keeping a pointer; without one, the value reads
 * white and writes are dropped.
 */
#include "engine/ui/TweenColor.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace eng {

Color TweenColor::Value() const {
  const auto* w = Owner().GetComponent<UIWidget>();
  return w ? w->color : Color::White();
}

void TweenColor::SetValue(const Color& v) {
  // Replaces the whole colour, alpha included.
  if (auto* w = Owner().GetComponent<UIWidget>()) w->color = v;
}

TweenColor& TweenColor::Begin(SceneObject& object, float duration, const Color& color) {
  return BeginTo<TweenColor>(object, duration, color);
}

}  // namespace eng
