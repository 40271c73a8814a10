/*
 * Moves a panel's content by pointer drags, by the momentum they leave and by corrections that
 * bring it back to the clip region. Press opens and closes a drag, Drag turns pointer travel into
 * a world offset and feeds the momentum, and OnFrame spends that momentum once the pointer is up.
 * Moves end in MoveRelative, except the springing correction, which is handed to a UISpringPanel
 * on the same object. A new press clears the momentum and stops that spring, so neither pulls
 * against the pointer.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISpringPanel.h"
#include "engine/ui/UISystem.h"

namespace eng {

UIPanel* UIScrollView::Panel() const { return Owner().GetComponent<UIPanel>(); }

UICenterOnChild* UIScrollView::CenterOnChild() const {
  // A disabled one counts as none, so the glide then falls back to the bounds check.
  UICenterOnChild* c = Owner().GetComponentInChildren<UICenterOnChild>();
  return c && c->Enabled() ? c : nullptr;
}

WidgetBounds UIScrollView::Bounds() const { return UIGeometry::RelativeWidgetBounds(Owner(), Owner()); }

bool UIScrollView::ShouldMove() const {
  const UIPanel* panel = Panel();
  if (!panel) return false;
  const WidgetBounds b = Bounds();
  const UIRect clip = panel->FinalClipRegion();
  const Vector3 size = b.Size();
  const float soft = panel->Clips() ? 2.0f : 0.0f;
  // Soft edges on both sides count as lost room: content 300 wide with softness 10 in a 310 clip
  // gives 300 + 20 - 310 = 10, so it moves. Rounding makes an excess under half a unit count as
  // fitting.
  const bool h = CanMoveHorizontally() && std::lround(size.x + soft * panel->clipSoftness.x - clip.width) > 0;
  const bool v = CanMoveVertically() && std::lround(size.y + soft * panel->clipSoftness.y - clip.height) > 0;
  return h || v;
}

Vector3 UIScrollView::PanelCenter() const {
  const UIPanel* panel = Panel();
  if (!panel) return Owner().Position();
  const auto c = panel->WorldCorners();
  // Corners 0 and 2 are taken as opposite, so their midpoint is the centre.
  return (c[0] + c[2]) * 0.5f;
}

Vector3 UIScrollView::PositionCentering(const Vector3& worldPoint) const {
  const SceneObject& o = Owner();
  // Along the panel's own axes, only where it may move.
  Vector3 along = o.Rotation().Inverse() * (PanelCenter() - worldPoint);
  if (!CanMoveHorizontally()) along.x = 0.0f;
  if (!CanMoveVertically()) along.y = 0.0f;
  along.z = 0.0f;
  // The point travels with the panel, so the panel moves by centre minus point: centre at x 5 and
  // point at x 3 move it by +2. A locked axis was zeroed above and keeps its place.
  const Vector3 world = o.Position() + o.Rotation() * along;
  return o.Parent() ? o.Parent()->InverseTransformPoint(world) : world;
}

void UIScrollView::MoveRelative(const Vector3& localDelta) {
  if (UIPanel* panel = Panel()) panel->ShiftContent(localDelta);
  else Owner().SetLocalPosition(Owner().LocalPosition() + localDelta);
}

void UIScrollView::MoveAbsolute(const Vector3& worldOffset) {
  const SceneObject& o = Owner();
  const Vector3 world = o.Position() + worldOffset;
  // The world target goes through the parent because the local position is measured in the
  // parent's space.
  const Vector3 local = o.Parent() ? o.Parent()->InverseTransformPoint(world) : world;
  MoveRelative(local - o.LocalPosition());
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  const UIPanel* panel = Panel();
  if (!panel) return false;
  const WidgetBounds b = Bounds();
  Vector2 c = panel->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  if (!CanMoveHorizontally()) c.x = 0.0f;
  if (!CanMoveVertically()) c.y = 0.0f;
  // This compares a squared length, so corrections of up to 0.1 units are left alone and count as
  // already inside.
  if (c.x * c.x + c.y * c.y <= 0.01f) return false;
  // The offset is in the panel's units; the move is in its parent's.
  const Vector3 s = Owner().LocalScale();
  const Vector3 delta{c.x * s.x, c.y * s.y, 0.0f};
  if (instant) {
    MoveRelative(delta);
    momentum_ = {};
  } else {
    UISpringPanel::Begin(Owner(), Owner().LocalPosition() + delta, 13.0f);
  }
  return true;
}

void UIScrollView::Press(bool pressed) {
  const UIPanel* panel = Panel();
  if (!panel || (disableDragIfFits && !ShouldMove())) return;
  if (pressed) {
    pressed_ = true;
    dragStarted_ = false;
    momentum_ = {};
    if (auto* spring = Owner().GetComponent<UISpringPanel>()) spring->SetEnabled(false);
    return;
  }
  pressed_ = false;
  // Without a drag effect the content snaps back at release; otherwise it springs.
  if (restrictWithinPanel && panel->clipping != UIPanel::Clipping::None) RestrictWithinBounds(dragEffect == DragEffect::None);
  if (dragStarted_) onDragFinished.Invoke();
  dragStarted_ = false;
}

void UIScrollView::Drag(Vector2 screenDelta) {
  if (!pressed_ || !Panel()) return;
  const UISystem* ui = UISystem::Of(GetWorld());
  // The camera of the current event comes first; the owner's own camera serves when there is none.
  const UICamera* camera = ui && ui->CurrentCamera() ? ui->CurrentCamera() : UIGeometry::CameraOf(Owner());
  if (!camera) return;
  if (!dragStarted_) {
    dragStarted_ = true;
    onDragStarted.Invoke();
  }
  const SceneObject& o = Owner();
  const Vector2 now = ui ? ui->LastTouchPosition() : Vector2{};
  const Vector3 normal = o.Rotation() * Vector3::Back();
  Vector3 a, b;
  // Both pointer positions are projected onto the panel's plane, so the content follows the
  // pointer whatever the camera's scale. If either projection fails, the content stays where it is
  // for this event.
  if (!camera->ScreenToPlane(now - screenDelta, o.Position(), normal, a) || !camera->ScreenToPlane(now, o.Position(), normal, b))
    return;
  Vector3 along = o.Rotation().Inverse() * (b - a);
  if (!CanMoveHorizontally()) along.x = 0.0f;
  if (!CanMoveVertically()) along.y = 0.0f;
  along.z = 0.0f;
  const Vector3 offset = o.Rotation() * along;
  // Each drag adds 0.67 of the scaled offset: with momentumAmount 35, an offset of 1 adds 0.67 *
  // 0.35, about 0.23.
  momentum_ = dragEffect == DragEffect::None ? Vector3{} : Vector3::Lerp(momentum_, momentum_ + offset * (0.01f * momentumAmount), 0.67f);
  MoveAbsolute(offset);
  const UIPanel* panel = Panel();
  // With MomentumAndSpring the content may be pulled past the edge and is brought back after
  // release; the other effects stop it at the edge during the drag.
  if (restrictWithinPanel && panel->clipping != UIPanel::Clipping::None && dragEffect != DragEffect::MomentumAndSpring)
    RestrictWithinBounds(true);
}

Vector3 UIScrollView::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
  deltaTime = std::min(deltaTime, 1.0f);
  const float f = 1.0f - strength * 0.001f;
  const int ms = static_cast<int>(std::lround(deltaTime * 1000.0f));
  const float total = std::pow(f, static_cast<float>(ms));
  // Sum of a speed that shrinks by f each millisecond, in closed form, which needs f strictly
  // between 0 and 1. With strength 9 and 16 ms, total is 0.991^16, about 0.865, and the factor is
  // about 14.9.
  const Vector3 covered = velocity * ((total - 1.0f) / std::log(f));
  velocity = velocity * total;
  return covered * 0.06f;
}

void UIScrollView::OnFrame() {
  const float dt = GetWorld().GetTime().RealDeltaTime();
  if (pressed_) {
    // The result is dropped on purpose of the hold: momentum fades while the pointer is down
    // without moving anything, so a pause before release shortens the glide.
    SpringDampen(momentum_, 9.0f, dt);
    return;
  }
  if (momentum_.SqrLength() <= 1e-8f) return;
  MoveAbsolute(SpringDampen(momentum_, dampenStrength, dt));
  const UIPanel* panel = Panel();
  if (restrictWithinPanel && panel && panel->clipping != UIPanel::Clipping::None) {
    if (UICenterOnChild* center = CenterOnChild()) center->Recenter();
    else RestrictWithinBounds(false);
  }
  // Zeroing the momentum makes the check above return on later frames, so the callback runs once
  // per glide.
  if (momentum_.SqrLength() <= 1e-8f) {
    momentum_ = {};
    onStoppedMoving.Invoke();
  }
}

}  // namespace eng
