/*
 * Answers questions about where a UI object sits: its panel, root and camera, its inherited alpha,
 * and its extent in local, world or screen space. The lookups walk the object tree on each call
 * and store nothing, so results follow reparenting at once. ViewportOf builds on CameraOf, which
 * in turn goes through RootOf.
 */
#include "engine/ui/UIGeometry.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UIPanel* UIGeometry::PanelOf(const SceneObject& object) { return object.GetComponentInParent<UIPanel>(true); }

UIRoot* UIGeometry::RootOf(const SceneObject& object) { return object.GetComponentInParent<UIRoot>(true); }

UICamera* UIGeometry::CameraOf(const SceneObject& object) {
  UIRoot* root = RootOf(object);
  return root ? root->Owner().GetComponentInChildren<UICamera>(true) : nullptr;
}

// The object's own widget and panel both count: a widget at 0.5 under a panel at 0.8 gives 0.4.
float UIGeometry::InheritedAlpha(const SceneObject& object) {
  float alpha = 1.0f;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    if (const auto* w = o->GetComponent<UIWidget>()) alpha *= w->color.a;
    if (const auto* p = o->GetComponent<UIPanel>()) alpha *= p->alpha;
  }
  return alpha;
}

WidgetBounds UIGeometry::RelativeWidgetBounds(const SceneObject& relativeTo, const SceneObject& content,
                                              bool considerInactive) {
  WidgetBounds bounds;
  const Matrix4 toLocal = relativeTo.WorldToLocal();
  for (const UIWidget* w : content.GetComponentsInChildren<UIWidget>(considerInactive)) {
    if (!considerInactive && !w->Enabled()) continue;
    // Each corner is converted separately, so the box also encloses widgets that are rotated
    // relative to the target space.
    for (const Vector3& corner : w->WorldCorners()) bounds.Encapsulate(toLocal.MultiplyPoint(corner));
  }
  return bounds;
}

std::array<Vector3, 4> UIGeometry::WorldCorners(const SceneObject& object, float x0, float y0, float x1, float y1) {
  const Matrix4 m = object.LocalToWorld();
  return {m.MultiplyPoint({x0, y0, 0}), m.MultiplyPoint({x0, y1, 0}), m.MultiplyPoint({x1, y1, 0}),
          m.MultiplyPoint({x1, y0, 0})};
}

ScreenRect UIGeometry::ViewportOf(const UIWidget& widget) {
  const UICamera* camera = CameraOf(widget.Owner());
  const ScreenInfo& screen = widget.GetWorld().Screen();
  if (!camera || screen.width <= 0 || screen.height <= 0) return {};
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  // The range starts inverted so that corners can only widen it. On a 1920-pixel-wide screen,
  // corners at 480 and 960 give x0 0.25 and x1 0.5, a width of 0.25.
  float x0 = 1, y0 = 1, x1 = 0, y1 = 0;
  for (const Vector3& corner : widget.WorldCorners()) {
    const Vector3 s = camera->WorldToScreenPoint(corner);
    x0 = std::min(x0, s.x / w), x1 = std::max(x1, s.x / w);
    y0 = std::min(y0, s.y / h), y1 = std::max(y1, s.y / h);
  }
  x0 = std::clamp(x0, 0.0f, 1.0f), x1 = std::clamp(x1, 0.0f, 1.0f);
  y0 = std::clamp(y0, 0.0f, 1.0f), y1 = std::clamp(y1, 0.0f, 1.0f);
  // A widget wholly off screen collapses here: a span of 1.2 to 1.5 leaves both ends at 1 after
  // clamping, so the result is empty.
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
