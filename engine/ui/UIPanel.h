#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIRect.h"

namespace eng {

class SceneObject;
class UICamera;
struct UIProjector;

// Groups the widgets below it (up to the next panel): they draw and take hits in the panel's
// depth order, fade with its alpha and, with clipping, show only inside its clip region. A
// scroll view moves the panel's object and shifts the clip offset the other way, so the region
// stays put on screen while the content moves.
class UIPanel : public Component {
 public:
  enum class Clipping { None, SoftClip, ConstrainButDontClip };

  float alpha = 1.0f;
  int depth = 0;                     // order among panels, higher on top
  Clipping clipping = Clipping::None;
  Vector2 clipCenter;                // base clip region, panel units
  Vector2 clipSize{300, 200};
  Vector2 clipOffset;                // added to the centre (scrolling)
  Vector2 clipSoftness;              // faded border inside the region, units

  template <class S>
  static void Describe(S& s) {
    s.Field("alpha", &UIPanel::alpha).Field("depth", &UIPanel::depth).Field("clipping", &UIPanel::clipping);
    s.Field("clipCenter", &UIPanel::clipCenter).Field("clipSize", &UIPanel::clipSize);
    s.Field("clipOffset", &UIPanel::clipOffset).Field("clipSoftness", &UIPanel::clipSoftness);
  }

  bool Clips() const { return clipping == Clipping::SoftClip; }
  // The region as set, and as used (moved by the clip offset; without clipping, the whole view
  // around the offset). Both in the panel's own space.
  UIRect BaseClipRegion() const;
  void SetBaseClipRegion(Vector2 center, Vector2 size);
  UIRect FinalClipRegion() const;
  // The screen's size in UI units (the UI root's view).
  Vector2 ViewSize() const;
  // The final region's corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> WorldCorners() const;
  // Whether a world point lies inside the region (always, without clipping).
  bool IsVisible(const Vector3& worldPoint) const;
  // The clip in screen pixels when the panel clips.
  std::optional<UIRect> ScreenClip(const UICamera& camera) const;
  std::optional<UIRect> ScreenClip(const UIProjector& projector) const;
  // Own alpha times every ancestor widget's and panel's.
  float FinalAlpha() const;
  // How far a box (panel space) must move to lie inside the final region; a box larger than
  // the region is kept covering it.
  Vector2 CalculateConstrainOffset(Vector2 min, Vector2 max) const;
  // Moves the panel's object by a local-position delta and the clip offset the other way, so
  // the region stays where it is on screen while the content moves.
  void ShiftContent(const Vector3& localPositionDelta);
  // Moves an object below the panel at once so that its widgets lie inside the final region
  // (or cover it, when larger); false when they already did.
  bool ConstrainTargetToBounds(SceneObject& target) const;
};

}  // namespace eng
