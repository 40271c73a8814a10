#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace qJ {

// The hands' small answer to drags and steps: a drag or the stick tilts the hands' holder a
// degree or two (local Euler angles), and every frame the tilt eases to its target and then
// back to rest.
class HandSway {
 public:
  eng::Handle<eng::SceneObject> rotateHand;   // the hands' holder
  eng::Vector3 originHandRotation;            // rest, local Euler degrees
  eng::Vector3 targetHandRotation;            // what the hands ease toward

  static constexpr float kMaxTilt = 2.0f;       // degrees from rest, per axis
  static constexpr float kDragPerTilt = 50.0f;  // drag units for one degree (clamped to one)
  static constexpr float kEaseToTarget = 0.2f;  // share of the way per frame
  static constexpr float kEaseToRest = 0.1f;
  static constexpr float kArrived = 0.01f;      // degrees

  // Takes the holder and its rest rotation.
  void Attach(eng::SceneObject* holder);
  // Tilts the target by one drag: pitch from a mostly vertical drag, yaw from the rest.
  void Swing(eng::Vector2 delta);
  // Once a frame: toward the target, or once there, back toward rest.
  void Ease();

 private:
  // The holder's angles, each brought within half a turn of the reference.
  eng::Vector3 AnglesNear(const eng::Vector3& reference) const;
};

}  // namespace qJ
