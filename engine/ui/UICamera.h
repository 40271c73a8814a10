#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIProjector.h"
#include "engine/ui/UIRect.h"

namespace eng {

class Camera;
class UIRoot;

// The event side of a UI root's camera: the input switches and drag thresholds, and the
// conversions between world points and screen pixels through the camera on the same object.
// It sits below its root; made without a camera, it adds an orthographic one of size 1 that
// draws only the "UI" layer (the root's scale makes that its active height). The event system
// sends pointer input through the UI cameras whose switches allow it, the highest camera depth
// first; the draw list draws them in depth order.
class UICamera : public Component {
 public:
  enum class ControlScheme { Mouse, Touch, Controller };

  bool useMouse = true;
  bool useTouch = true;
  bool useKeyboard = true;
  bool useController = true;
  float mouseDragThreshold = 4.0f;   // pixels a mouse press moves before it is a drag
  float touchDragThreshold = 40.0f;  // the same for a finger

  template <class S>
  static void Describe(S& s) {
    s.Field("useMouse", &UICamera::useMouse).Field("useTouch", &UICamera::useTouch);
    s.Field("useKeyboard", &UICamera::useKeyboard).Field("useController", &UICamera::useController);
    s.Field("mouseDragThreshold", &UICamera::mouseDragThreshold);
    s.Field("touchDragThreshold", &UICamera::touchDragThreshold);
  }

  // Switches mouse, touch, keyboard and controller input together (the game's touch switch).
  void SetInputEnabled(bool enabled);
  bool AllowsPointer(ControlScheme scheme) const { return scheme == ControlScheme::Mouse ? useMouse : useTouch; }

  // The camera on this object (none when it was removed; then a size-1 orthographic view).
  Camera* GetCamera() const;
  // The camera's depth: order among cameras.
  float Depth() const;
  // The camera's viewport in pixels with a bottom-left origin.
  UIRect PixelRect() const;
  // World point → screen pixels; z is the distance in front of the camera (world units).
  Vector3 WorldToScreenPoint(const Vector3& world) const { return MakeProjector().Project(world); }
  // The mapping taken now, for many points.
  UIProjector MakeProjector() const;
  // Screen pixels plus a distance in front → world point.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // Where a screen point's ray meets the plane through `planePoint` facing `planeNormal`;
  // false when the plane is edge-on to the view.
  bool ScreenToPlane(Vector2 screen, const Vector3& planePoint, const Vector3& planeNormal, Vector3& hit) const;
  Vector3 Forward() const;
  UIRoot* Root() const;

 protected:
  void OnCreate() override;
};

}  // namespace eng
