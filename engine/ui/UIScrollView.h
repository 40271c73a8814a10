#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/WidgetBounds.h"

namespace eng {

class UICenterOnChild;
class UIPanel;

// A clipping panel whose content the player drags (through the drag-scroll items on the
// content). After a release it glides on with its momentum, then springs back inside the clip
// region, or lets a centre-on-child below it pick the item to centre. Moves and springs run on
// real time. Assumes the panel's object is not rotated against its parent.
class UIScrollView : public Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;    // keep the content covering the clip region
  bool disableDragIfFits = false;     // no dragging when the content fits the region
  float momentumAmount = 35.0f;
  float dampenStrength = 9.0f;        // how fast the momentum dies
  CallbackList<> onDragStarted;
  CallbackList<> onDragFinished;
  CallbackList<> onStoppedMoving;

  template <class S>
  static void Describe(S& s) {
    s.Field("movement", &UIScrollView::movement).Field("dragEffect", &UIScrollView::dragEffect);
    s.Field("restrictWithinPanel", &UIScrollView::restrictWithinPanel);
    s.Field("disableDragIfFits", &UIScrollView::disableDragIfFits);
    s.Field("momentumAmount", &UIScrollView::momentumAmount).Field("dampenStrength", &UIScrollView::dampenStrength);
  }

  UIPanel* Panel() const;
  bool CanMoveHorizontally() const { return movement != Movement::Vertical; }
  bool CanMoveVertically() const { return movement != Movement::Horizontal; }
  // The content's widgets, in the scroll view's space.
  WidgetBounds Bounds() const;
  // Whether the content is larger than the clip region along a movable axis.
  bool ShouldMove() const;
  bool IsDragging() const { return pressed_ && dragStarted_; }
  Vector3 CurrentMomentum() const { return momentum_; }
  void SetCurrentMomentum(const Vector3& momentum) { momentum_ = momentum; }
  // The clip region's centre in world space.
  Vector3 PanelCenter() const;
  // The local position that brings a world point to the region's centre (along movable axes).
  Vector3 PositionCentering(const Vector3& worldPoint) const;

  // --- moving (drag-scroll items call Press and Drag) ---
  void Press(bool pressed);
  // The current pointer moved `screenDelta` pixels.
  void Drag(Vector2 screenDelta);
  // Moves the content by a local-position delta, or by a world offset.
  void MoveRelative(const Vector3& localDelta);
  void MoveAbsolute(const Vector3& worldOffset);
  // Moves the content back inside the region (springing unless `instant`); false when it was.
  bool RestrictWithinBounds(bool instant);

  // The share of `velocity` covered over `deltaTime` with dampening `strength`, which it loses.
  static Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);

 protected:
  void OnFrame() override;

 private:
  UICenterOnChild* CenterOnChild() const;

  Vector3 momentum_;            // world units
  bool pressed_ = false;
  bool dragStarted_ = false;
};

}  // namespace eng
