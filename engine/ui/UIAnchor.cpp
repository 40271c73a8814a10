/*
 * Apply gets a rectangle, picks the point for the chosen side, adds the offsets and moves the
 * object there, keeping its depth. ContainerRect decides the route: screen pixels converted
 * through the camera, or container units in the space of some scene object.
 */
#include "engine/ui/UIAnchor.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UICamera* UIAnchor::Camera() const {
  if (UICamera* c = uiCamera.Get()) return c;
  return UIGeometry::CameraOf(Owner());
}

// Returns false only when there is neither a container nor a camera. The screen case leaves space
// untouched, so the caller initialises it.
bool UIAnchor::ContainerRect(UIRect& rect, bool& screenSpace, const SceneObject*& space) const {
  screenSpace = false;
  SceneObject* box = container.Get();
  if (!box) {
    UICamera* camera = Camera();
    if (!camera) return false;
    rect = camera->PixelRect();
    screenSpace = true;
    return true;
  }
  if (const auto* panel = box->GetComponent<UIPanel>()) {
    rect = panel->FinalClipRegion();
    space = box;
    return true;
  }
  space = box->Parent();
  if (const auto* widget = box->GetComponent<UIWidget>()) {
    // The widget's rect in its parent's space.
    const UIRect r = widget->LocalRect();
    const Vector3 s = box->LocalScale(), p = box->LocalPosition();
    // Position 100, rect x -50, width 200 and scale 2 give x = 100 - 100 = 0 and width 400.
    rect = {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
    return true;
  }
  const WidgetBounds b = space ? UIGeometry::RelativeWidgetBounds(*space, *box) : UIGeometry::RelativeWidgetBounds(*box, *box);
  rect = {b.min.x, b.min.y, b.Size().x, b.Size().y};
  return true;
}

void UIAnchor::Apply() {
  started_ = true;
  UIRect rect;
  bool screenSpace = false;
  const SceneObject* space = nullptr;
  // Leaving before the switch-off below keeps a run-once anchor enabled, so it can try again on a
  // later frame.
  if (!ContainerRect(rect, screenSpace, space)) return;

  const bool right = side == Side::Right || side == Side::TopRight || side == Side::BottomRight;
  const bool middleX = side == Side::Top || side == Side::Center || side == Side::Bottom;
  const bool top = side == Side::Top || side == Side::TopRight || side == Side::TopLeft;
  const bool middleY = side == Side::Left || side == Side::Center || side == Side::Right;
  Vector3 v{right ? rect.Right() : middleX ? rect.Center().x : rect.x,
            top ? rect.Top() : middleY ? rect.Center().y : rect.y, 0.0f};
  // On the screen the offset is in the page's own units, so that it grows with the art the UI
  // root scales: a page laid out for a 720-unit screen keeps its gaps on a 1080-pixel phone.
  Vector2 offset = pixelOffset;
  // An adjustment of 0.5 turns 10 units into 20 pixels. relativeOffset needs no such scaling, as
  // it follows the rectangle's size.
  if (screenSpace) {
    if (const UIRoot* root = UIGeometry::RootOf(Owner()))
      offset = offset / root->PixelSizeAdjustment();
  }
  v.x += offset.x + relativeOffset.x * rect.width;
  v.y += offset.y + relativeOffset.y * rect.height;

  SceneObject& me = Owner();
  if (screenSpace) {
    // Not null here, because screenSpace is set only after Camera() found one.
    const UICamera* camera = Camera();
    v.x = std::round(v.x);
    v.y = std::round(v.y);
    // The object's own screen depth goes into the conversion back, so the world point lies at the
    // same depth.
    v.z = camera->WorldToScreenPoint(me.Position()).z;
    const Vector3 world = camera->ScreenToWorldPoint(v);
    if (SceneObject* parent = me.Parent()) {
      // Whole UI units in the parent's space keep the art on pixel boundaries.
      Vector3 local = parent->InverseTransformPoint(world);
      local.x = std::round(local.x);
      local.y = std::round(local.y);
      local.z = me.LocalPosition().z;
      me.SetLocalPosition(local);
    } else {
      me.SetPosition(world);
    }
  } else {
    v.x = std::round(v.x);
    v.y = std::round(v.y);
    // Here v is already a local position; otherwise it goes through world space, and a null space
    // means v is taken as world coordinates.
    if (space == me.Parent()) {
      me.SetLocalPosition({v.x, v.y, me.LocalPosition().z});
    } else {
      Vector3 world = space ? space->TransformPoint(v) : v;
      world.z = me.Position().z;
      me.SetPosition(world);
    }
  }
  if (runOnlyOnce) SetEnabled(false);
}

void UIAnchor::ScreenSizeChanged() {
  // Other anchors are re-applied by OnFrame, and one not yet started waits for OnFirstFrame. Apply
  // is called directly, so it works while the anchor is disabled.
  if (started_ && runOnlyOnce) Apply();
}

}  // namespace eng
