/*
 * Works out a panel's clip region in its own space and derives world corners, a screen rectangle
 * and a visibility test from it. FinalClipRegion is the common source: it follows clipOffset, and
 * without clipping takes the view's size. CalculateConstrainOffset finds the correction that
 * ConstrainTargetToBounds applies to an object, while ShiftContent scrolls the panel under a fixed
 * region.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIRoot.h"

namespace eng {

UIRect UIPanel::BaseClipRegion() const {
  return {clipCenter.x - clipSize.x * 0.5f, clipCenter.y - clipSize.y * 0.5f, clipSize.x, clipSize.y};
}

void UIPanel::SetBaseClipRegion(Vector2 center, Vector2 size) {
  clipCenter = center;
  clipSize = size;
}

Vector2 UIPanel::ViewSize() const {
  const ScreenInfo& s = GetWorld().Screen();
  const UIRoot* root = UIGeometry::RootOf(Owner());
  const float adjust = root ? root->PixelSizeAdjustment() : 1.0f;
  return {static_cast<float>(s.width) * adjust, static_cast<float>(s.height) * adjust};
}

UIRect UIPanel::FinalClipRegion() const {
  // Compared with None rather than asked through Clips(): ConstrainButDontClip hides nothing, yet
  // still bounds content by clipSize.
  const Vector2 size = clipping == Clipping::None ? ViewSize() : clipSize;
  const Vector2 center = clipping == Clipping::None ? clipOffset : clipCenter + clipOffset;
  return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

std::array<Vector3, 4> UIPanel::WorldCorners() const {
  const UIRect r = FinalClipRegion();
  return UIGeometry::WorldCorners(Owner(), r.x, r.y, r.Right(), r.Top());
}

bool UIPanel::IsVisible(const Vector3& worldPoint) const {
  if (!Clips()) return true;
  const Vector3 local = Owner().InverseTransformPoint(worldPoint);
  return FinalClipRegion().Contains({local.x, local.y});
}

std::optional<UIRect> UIPanel::ScreenClip(const UICamera& camera) const { return ScreenClip(camera.MakeProjector()); }

std::optional<UIRect> UIPanel::ScreenClip(const UIProjector& projector) const {
  if (!Clips()) return std::nullopt;
  // The bounds start inverted so the first corner replaces both. The result is the upright box
  // around the projected corners, which is larger than the region itself when the panel is rotated
  // on screen.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vector3& c : WorldCorners()) {
    const Vector3 s = projector.Project(c);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return UIRect::FromCorners(lo, hi);
}

float UIPanel::FinalAlpha() const { return UIGeometry::InheritedAlpha(Owner()); }

Vector2 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
  const UIRect area = FinalClipRegion();
  Vector2 areaMin{area.x, area.y};
  Vector2 areaMax{area.Right(), area.Top()};
  if (clipping == Clipping::SoftClip) {
    areaMin += clipSoftness;
    areaMax -= clipSoftness;
  }
  // Content larger than the area may move until one of its edges meets the area's.
  const Vector2 content = max - min;
  const Vector2 room = areaMax - areaMin;
  // Content 300 wide in an area from 0 to 200 widens the area by 100 on each side, to -100 and
  // 300. Content from 20 to 320 then gets an offset of -20, which puts its left edge on 0.
  if (content.x > room.x) {
    areaMin.x -= content.x - room.x;
    areaMax.x += content.x - room.x;
  }
  if (content.y > room.y) {
    areaMin.y -= content.y - room.y;
    areaMax.y += content.y - room.y;
  }
  Vector2 offset;
  if (min.x < areaMin.x) offset.x += areaMin.x - min.x;
  if (max.x > areaMax.x) offset.x -= max.x - areaMax.x;
  if (min.y < areaMin.y) offset.y += areaMin.y - min.y;
  if (max.y > areaMax.y) offset.y -= max.y - areaMax.y;
  return offset;
}

void UIPanel::ShiftContent(const Vector3& delta) {
  SceneObject& o = Owner();
  o.SetLocalPosition(o.LocalPosition() + delta);
  const Vector3 scale = o.LocalScale();
  // The delta is in the parent's units and clipOffset in the panel's, so it is divided by the
  // scale: a move of 10 at scale 0.5 shifts the offset by -20. A zero scale leaves that axis
  // alone, as it cannot be divided by.
  if (scale.x != 0.0f) clipOffset.x -= delta.x / scale.x;
  if (scale.y != 0.0f) clipOffset.y -= delta.y / scale.y;
}

bool UIPanel::ConstrainTargetToBounds(SceneObject& target) const {
  const WidgetBounds b = UIGeometry::RelativeWidgetBounds(Owner(), target);
  if (b.empty) return false;
  const Vector2 c = CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  // A correction shorter than about 0.001 units counts as none, so rounding error does not report
  // a move.
  if (c.x * c.x + c.y * c.y <= 1e-6f) return false;
  // The offset is in the panel's space; move the target by the same amount in the world.
  const Vector3 world = Owner().TransformPoint({c.x, c.y, 0}) - Owner().TransformPoint(Vector3::Zero());
  target.SetPosition(target.Position() + world);
  return true;
}

}  // namespace eng
