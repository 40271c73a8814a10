/*
 * Maps between the slider's value, touches on the bar and the drawn handle. Background drags go
 * through OnDragBackground to DragBackgroundTo, which changes the value by the touch's travel;
 * ForceUpdate draws the value after customValue has had the chance to replace it. LocalToValue and
 * ForceUpdate rest on the same geometry, in which the handle's centre travels from half its size
 * to one minus that half, so a change to one needs the matching change in the other.
 */
#include "player/zoom/ZScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace qJ {
namespace {

bool ControllerScheme(const eng::World& world) {
  const eng::UISystem* ui = eng::UISystem::Of(world);
  return ui && ui->CurrentScheme() == eng::UICamera::ControlScheme::Controller;
}

}  // namespace

void ZScrollBar::setBarSize(float size) {
  const float clamped = std::clamp(size, 0.0f, 1.0f);
  // Compared after clamping, so asking for 1.5 on a bar of size 1 neither redraws nor notifies.
  if (clamped == mSize) return;
  mSize = clamped;
  MarkForRedraw();
  onChange.Invoke(*this);
}

void ZScrollBar::Upgrade() {
  if (mDir == Direction::Upgraded) return;
  // Read before fillDirection is replaced below. Setting mDir to Upgraded at the end makes a
  // second call do nothing.
  const bool inverted = IsInverted();
  rawValue_ = std::clamp(mScroll, 0.0f, 1.0f);
  if (mDir == Direction::Horizontal) fillDirection = inverted ? FillDirection::RightToLeft : FillDirection::LeftToRight;
  else fillDirection = inverted ? FillDirection::BottomToTop : FillDirection::TopToBottom;
  mDir = Direction::Upgraded;
}

void ZScrollBar::OnStart() {
  UISlider::OnStart();
  eng::UIWidget* fg = foregroundWidget.Get();
  if (fg && &fg->Owner() != &Owner() && fg->Owner().GetComponent<eng::UIBoxCollider>()) {
    Listen(fg->Owner(), true);
    fg->autoResizeBoxCollider = true;
  }
  lastValue = Value();
}

void ZScrollBar::OnPressBackground(eng::SceneObject&, bool pressed) {
  if (pressed) firstPress = true;
}

void ZScrollBar::OnDragBackground(eng::SceneObject&, eng::Vector2) {
  if (ControllerScheme(GetWorld())) return;
  TakeCurrentCamera();
  DragBackgroundTo(ValueAtLastTouch());
}

void ZScrollBar::DragBackgroundTo(float touch) {
  if (firstPress) {
    lastPressValue = touch;
    firstPress = false;
    return;
  }
  // A step that is too small leaves lastPressValue alone, so slow travel adds up: from 0.50, a
  // touch at 0.51 does nothing and one at 0.53 moves the value by 0.03.
  if (std::fabs(touch - lastPressValue) < kDragStep) return;
  SetValue(Value() + (touch - lastPressValue));
  lastPressValue = touch;
}

void ZScrollBar::OnPressForeground(eng::SceneObject&, bool pressed) {
  if (!pressed) return;
  TakeCurrentCamera();
  dragOffset_ = foregroundWidget ? Value() - ValueAtLastTouch() : 0.0f;
}

void ZScrollBar::OnDragForeground(eng::SceneObject&, eng::Vector2) {
  // The handle is not dragged directly: only the background moves the value.
  if (!ControllerScheme(GetWorld())) TakeCurrentCamera();
}

float ZScrollBar::LocalToValue(eng::Vector2 p) const {
  const eng::UIWidget* fg = foregroundWidget.Get();
  if (!fg) return UISlider::LocalToValue(p);
  // For a bar from 0 to 100 with mSize 0.2, lo is 10 and hi is 90, so a touch at 50 gives 0.5. A
  // touch at 5 gives -0.0625, as the result is not clamped here.
  const float half = eng::math::Clamp01(mSize) / 2.0f;
  const auto c = fg->LocalCorners();  // bottom-left, top-left, top-right, bottom-right
  float lo = 0.0f, hi = 0.0f, at = 0.0f;
  if (IsHorizontal()) {
    lo = eng::math::Lerp(c[0].x, c[2].x, half);
    hi = eng::math::Lerp(c[0].x, c[2].x, 1.0f - half);
    at = p.x;
  } else {
    lo = eng::math::Lerp(c[0].y, c[1].y, half);
    hi = eng::math::Lerp(c[3].y, c[2].y, 1.0f - half);
    at = p.y;
  }
  const float span = hi - lo;
  // A handle as long as the bar has no room to travel, so the current value is returned instead of
  // dividing by zero.
  if (span == 0.0f) return Value();
  return IsInverted() ? (hi - at) / span : (at - lo) / span;
}

void ZScrollBar::ForceUpdate() {
  const float value = Value();
  // Only the drawn position uses the callback's result; lastValue keeps the slider's own value.
  const float drawn = customValue ? customValue(value, lastValue) : value;
  lastValue = value;
  eng::UIWidget* fg = foregroundWidget.Get();
  if (!fg) {
    UISlider::ForceUpdate();
    return;
  }
  ClearRedrawMark();
  const float half = eng::math::Clamp01(mSize) / 2.0f;
  // With mSize 0.2, a drawn value of 0.5 gives the region 0.4 to 0.6, and 0 gives 0 to 0.2, so the
  // handle stays inside the bar at both ends.
  const float pos = eng::math::Lerp(half, 1.0f - half, drawn);
  const float a = pos - half;
  const float b = pos + half;
  if (IsHorizontal()) IsInverted() ? fg->SetDrawRegion(1.0f - b, 0.0f, 1.0f - a, 1.0f) : fg->SetDrawRegion(a, 0.0f, b, 1.0f);
  else IsInverted() ? fg->SetDrawRegion(0.0f, 1.0f - b, 1.0f, 1.0f - a) : fg->SetDrawRegion(0.0f, a, 1.0f, b);
  if (!thumb) return;
  // The thumb sits at the centre of the foreground's drawn part.
  const auto c = fg->WorldCorners();
  const eng::UIEdges& r = fg->drawRegion;
  const float cx = (r.left + r.right) / 2.0f;
  const float cy = (r.bottom + r.top) / 2.0f;
  const eng::Vector3 bottom = eng::Vector3::Lerp(c[0], c[3], cx);
  const eng::Vector3 top = eng::Vector3::Lerp(c[1], c[2], cx);
  SetThumbPosition(eng::Vector3::Lerp(bottom, top, cy));
}

}  // namespace qJ
