#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIRect.h"

namespace eng {

class SceneObject;
class UICamera;

// Places its object at a side of the screen (or of a container) plus an offset in fractions of
// that rectangle's size and in units (on the screen the UI root's, so the offset scales with the
// page). It re-applies every frame, or once when `runOnlyOnce` (then it switches itself off, and
// is re-applied when the screen size changes or on Apply).
// The container may be a widget (its rect), a panel (its clip region, or the whole view), or
// any object (the box around its widgets); without one, the UI camera's screen.
class UIAnchor : public Component {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

  Handle<UICamera> uiCamera;         // none: the camera of the object's UI root
  Handle<SceneObject> container;
  Side side = Side::Center;
  bool runOnlyOnce = true;
  Vector2 relativeOffset;            // fractions of the rectangle's width and height
  Vector2 pixelOffset;               // UI units of the root (container units with a container)

  template <class S>
  static void Describe(S& s) {
    s.Field("uiCamera", &UIAnchor::uiCamera).Field("container", &UIAnchor::container).Field("side", &UIAnchor::side);
    s.Field("runOnlyOnce", &UIAnchor::runOnlyOnce).Field("relativeOffset", &UIAnchor::relativeOffset);
    s.Field("pixelOffset", &UIAnchor::pixelOffset);
  }

  // Places the object now.
  void Apply();
  // Re-applies a run-once anchor that has run (the UI system calls it on a screen resize).
  void ScreenSizeChanged();

 protected:
  void OnFirstFrame() override { Apply(); }
  void OnFrame() override { Apply(); }

 private:
  UICamera* Camera() const;
  // The rectangle anchored to and whether it is in screen pixels (else container space).
  bool ContainerRect(UIRect& rect, bool& screenSpace, const SceneObject*& space) const;

  bool started_ = false;
};

}  // namespace eng
