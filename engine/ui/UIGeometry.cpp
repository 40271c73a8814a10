#include "engine/ui/UIGeometry.h"

#include "engine/core/SceneObject.h"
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
    for (const Vector3& corner : w->WorldCorners()) bounds.Encapsulate(toLocal.MultiplyPoint(corner));
  }
  return bounds;
}

std::array<Vector3, 4> UIGeometry::WorldCorners(const SceneObject& object, float x0, float y0, float x1, float y1) {
  const Matrix4 m = object.LocalToWorld();
  return {m.MultiplyPoint({x0, y0, 0}), m.MultiplyPoint({x0, y1, 0}), m.MultiplyPoint({x1, y1, 0}),
          m.MultiplyPoint({x1, y0, 0})};
}

}  // namespace eng
