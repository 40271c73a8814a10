/*
 * Works out a widget's rectangle from its size and pivot and derives its corners and drawn part
 * from that. Size changes go through SetDimensions, which also refits the box collider when the
 * widget asks for it. MakeQuad takes a local rectangle, projects its corners to the screen and
 * fills in rotation, colour and clip for one draw item.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIProjector.h"
#include "engine/ui/UIGeometry.h"

namespace eng {

void UIWidget::SetDimensions(int width, int height) {
  // Clamped before the comparison, so asking for -5 on a widget already 0 wide counts as no
  // change.
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // The hook sees the new size, and runs before the collider is refitted.
  OnDimensionsChanged();
  if (autoResizeBoxCollider) ResizeCollider();
}

UIRect UIWidget::LocalRect() const {
  const Vector2 p = Pivot();
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // With a pivot offset of (0.5, 0.5), a 100 by 40 widget starts at (-50, -20).
  return {-p.x * w, -p.y * h, w, h};
}

UIRect UIWidget::DrawingRect() const {
  const UIRect r = LocalRect();
  // The region is in fractions of the rect: left 0.25 and right 0.75 of a rect from -50 to 50 give
  // -25 to 25.
  const float x0 = r.x + r.width * drawRegion.left, x1 = r.x + r.width * drawRegion.right;
  const float y0 = r.y + r.height * drawRegion.bottom, y1 = r.y + r.height * drawRegion.top;
  return {x0, y0, x1 - x0, y1 - y0};
}

std::array<Vector3, 4> UIWidget::LocalCorners() const {
  const UIRect r = LocalRect();
  return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.Top(), 0}, Vector3{r.Right(), r.Top(), 0}, Vector3{r.Right(), r.y, 0}};
}

std::array<Vector3, 4> UIWidget::WorldCorners() const {
  const UIRect r = LocalRect();
  return UIGeometry::WorldCorners(Owner(), r.x, r.y, r.Right(), r.Top());
}

float UIWidget::FinalAlpha() const { return UIGeometry::InheritedAlpha(Owner()); }

UIPanel* UIWidget::Panel() const { return UIGeometry::PanelOf(Owner()); }

bool UIWidget::IsVisible() const { return IsActiveAndEnabled() && FinalAlpha() > 0.001f; }

void UIWidget::ResizeCollider() {
  if (auto* box = Owner().GetComponent<UIBoxCollider>()) box->FitToWidget();
}

void UIWidget::OnCreate() {
  if (autoResizeBoxCollider) ResizeCollider();
}

void UIWidget::AppendDrawItems(const UIDrawContext&, std::vector<UIDrawItem>&) const {}

UIDrawItem UIWidget::MakeQuad(const UIDrawContext& context, const UIRect& localRect, const Color& tint) const {
  return MakeQuad(context, localRect, tint, Owner().LocalToWorld());
}

UIDrawItem UIWidget::MakeQuad(const UIDrawContext& context, const UIRect& r, const Color& tint, const Matrix4& m) const {
  UIDrawItem item;
  item.kind = UIDrawItem::Kind::Quad;
  item.source = Handle<SceneObject>(&Owner());
  item.worldCorners = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.Top(), 0}),
                       m.MultiplyPoint({r.Right(), r.Top(), 0}), m.MultiplyPoint({r.Right(), r.y, 0})};
  // Start values are inverted so that the first projected corner replaces both bounds.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  std::array<Vector2, 4> screen{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector3 s = context.projector.Project(item.worldCorners[i]);
    screen[i] = {s.x, s.y};
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  // The upright box around the four projected corners, so a turned quad gets a box larger than
  // itself.
  item.screenRect = UIRect::FromCorners(lo, hi);
  // The bottom edge, bottom-left to bottom-right, gives the angle; an edge too short to have a
  // direction counts as 0 degrees.
  const Vector2 along = screen[3] - screen[0];
  item.rotation = along.Length() > 1e-6f ? std::atan2(along.y, along.x) * math::kRad2Deg : 0.0f;
  item.color = tint;
  item.color.a *= context.parentAlpha;
  item.clip = context.clip;
  return item;
}

}  // namespace eng
