/*
 * Maps a value from 0 to 1 onto the look of a bar, and points back onto values. SetValue stores
 * the raw number and, when the stepped value changes, calls ForceUpdate to redraw the foreground
 * and place the thumb, then notifies listeners; ScreenToValue goes the other way through
 * LocalToValue. The first frame upgrades settings, wires input and draws, and later frames redraw
 * only when marked.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UISprite.h"

namespace eng {

float UIProgressBar::Value() const {
  // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1: a raw 0.6 becomes 2.4, rounds to 2 and
  // gives 0.5.
  if (numberOfSteps > 1) return std::round(rawValue_ * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  return rawValue_;
}

void UIProgressBar::SetValue(float value) {
  const float v = std::clamp(value, 0.0f, 1.0f);
  if (v == rawValue_) return;
  const float before = Value();
  rawValue_ = v;
  // The raw value is kept even when it falls on the same step, but then nothing is redrawn or
  // notified.
  if (before == Value()) return;
  ForceUpdate();
  if (Owner().ActiveInHierarchy()) onChange.Invoke(*this);
}

void UIProgressBar::ForceUpdate() {
  dirty_ = false;
  const float v = Value();
  UIWidget* fg = foregroundWidget.Get();
  if (fg) {
    auto* sprite = dynamic_cast<UISprite*>(fg);
    if (sprite && sprite->type == UISprite::Type::Filled) {
      sprite->fillDirection = IsHorizontal() ? UISprite::FillDirection::Horizontal : UISprite::FillDirection::Vertical;
      sprite->invert = IsInverted();
      sprite->SetFillAmount(v);
    } else {
      if (IsHorizontal()) fg->drawRegion = IsInverted() ? UIEdges{1 - v, 0, 1, 1} : UIEdges{0, 0, v, 1};
      else fg->drawRegion = IsInverted() ? UIEdges{0, 1 - v, 1, 1} : UIEdges{0, 0, 1, v};
      // A nearly empty foreground is switched off instead of being drawn with no extent.
      fg->SetEnabled(v > 0.001f);
    }
  }
  const UIWidget* frame = fg ? fg : backgroundWidget.Get();
  if (!thumb || !frame) return;
  const auto c = frame->WorldCorners();
  const float t = IsInverted() ? 1.0f - v : v;
  // The thumb travels between the midpoints of the bar's two end edges; inversion flips t and
  // leaves the ends alone.
  const Vector3 start = IsHorizontal() ? Vector3::Lerp(c[0], c[1], 0.5f) : Vector3::Lerp(c[0], c[3], 0.5f);
  const Vector3 end = IsHorizontal() ? Vector3::Lerp(c[2], c[3], 0.5f) : Vector3::Lerp(c[1], c[2], 0.5f);
  SetThumbPosition(Vector3::Lerp(start, end, t));
}

void UIProgressBar::SetThumbPosition(const Vector3& worldPosition) {
  if (SceneObject* t = thumb.Get()) t->SetPosition(worldPosition);
}

float UIProgressBar::LocalToValue(Vector2 p) const {
  const UIWidget* fg = foregroundWidget.Get();
  if (!fg) return Value();
  const auto c = fg->LocalCorners();
  const Vector3 size = c[2] - c[0];
  const float span = IsHorizontal() ? size.x : size.y;
  if (span == 0.0f) return Value();
  // Not clamped: a point beyond the foreground gives a result below 0 or above 1, which SetValue
  // brings back into range.
  const float diff = IsHorizontal() ? (p.x - c[0].x) / span : (p.y - c[0].y) / span;
  return IsInverted() ? 1.0f - diff : diff;
}

float UIProgressBar::ScreenToValue(Vector2 screen) const {
  const UICamera* camera = camera_.Get();
  if (!camera) camera = UIGeometry::CameraOf(Owner());
  if (!camera) return Value();
  const SceneObject& me = Owner();
  Vector3 hit;
  if (!camera->ScreenToPlane(screen, me.Position(), me.Rotation() * Vector3::Back(), hit)) return Value();
  const UIWidget* fg = foregroundWidget.Get();
  const Vector3 local = (fg ? fg->Owner() : me).InverseTransformPoint(hit);
  return LocalToValue({local.x, local.y});
}

void UIProgressBar::OnFirstFrame() {
  Upgrade();
  if (UIWidget* bg = backgroundWidget.Get()) bg->autoResizeBoxCollider = true;
  OnStart();
  ForceUpdate();
}

void UIProgressBar::OnFrame() {
  if (dirty_) ForceUpdate();
}

}  // namespace eng
