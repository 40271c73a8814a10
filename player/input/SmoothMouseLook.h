#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"

namespace eng {
class SceneObject;
}

namespace qJ {

// A stand-alone smoothed touch look for any object: every touch's moves (one touch on a
// desktop) add yaw and pitch relative to the object's rotation on its first frame, and the
// object eases toward them in each physics step.
class SmoothMouseLook : public eng::Component {
 public:
  float maximumX = 360.0f;    // degrees
  float maximumY = 85.0f;
  float minimumX = -360.0f;
  float minimumY = -85.0f;

  static constexpr float sensitivityValue = 0.65f;
  static constexpr float smoothSpeed = 0.5f;

  template <class S>
  static void Describe(S& s) {
    s.Field("maximumX", &SmoothMouseLook::maximumX).Field("maximumY", &SmoothMouseLook::maximumY);
    s.Field("minimumX", &SmoothMouseLook::minimumX).Field("minimumY", &SmoothMouseLook::minimumY);
  }

  float RotationX() const { return rotationX; }   // accumulated yaw, degrees
  float RotationY() const { return rotationY; }   // accumulated pitch

 protected:
  // Freezes a rigid body's rotation and takes the rest rotation.
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  void UpdateSmoothMouseLook(int touchIndex);

  eng::Handle<eng::SceneObject> myTransform;
  eng::Quaternion originalRotation;   // local rotation on the first frame
  float rotationX = 0.0f;
  float rotationY = 0.0f;
};

}  // namespace qJ
