/*
 * Derives a flat hit box from widget geometry and tests points against it. The object's own widget
 * takes precedence over the combined bounds of the widgets below it.
 */
#include "engine/ui/UIBoxCollider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIWidget.h"

namespace eng {

void UIBoxCollider::FitToWidget(bool considerInactive) {
  if (const UIWidget* w = Owner().GetComponent<UIWidget>()) {
    const UIRect r = w->DrawingRect();
    center = {r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f};
    size = {r.width, r.height, 0.0f};
    return;
  }
  const WidgetBounds b = UIGeometry::RelativeWidgetBounds(Owner(), Owner(), considerInactive);
  center = b.Center();
  size = {b.Size().x, b.Size().y, 0.0f};
}

UIBoxCollider& UIBoxCollider::AddFitted(SceneObject& object, bool considerInactive) {
  UIBoxCollider& box = object.GetOrAddComponent<UIBoxCollider>();
  box.FitToWidget(considerInactive);
  return box;
}

// Edges count as inside, and a negative size acts like a positive one: centre 10 with size -20
// accepts x from 0 to 20.
bool UIBoxCollider::Contains(const Vector3& p) const {
  return std::fabs(p.x - center.x) <= std::fabs(size.x) * 0.5f && std::fabs(p.y - center.y) <= std::fabs(size.y) * 0.5f;
}

}  // namespace eng
