#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace eng {
class TweenRotation;
}

namespace qJ {

// Kicks the scene camera's pitch and yaw by a small random recoil with every shot, brings it
// back at the end of a burst, and plays a three-phase jolt when the player is hit. Added to the
// scene camera by the fire effects at load.
class CameraFireShake : public SingletonBehaviour<CameraFireShake> {
 public:
  static constexpr float kClampLimit = 120.0f;  // Clamp's bound, degrees

  eng::Handle<eng::TweenRotation> tweenRotate;              // made on first use on the camera
  bool isFiring = false;                                    // a burst is under way
  eng::Vector3 initEulerAngle{359.0f, 0.0f, 0.0f};          // the camera's rest pose, local degrees
  bool isShoot = false;                                     // a hit jolt is under way
  eng::Vector3 beforeShootRotation;                         // the pose when the jolt began
  std::array<eng::Vector3, 3> shootOffset{};                // jolt directions, set on the first frame
  float beShootTimeFactor = 0.5f;                           // scales the three jolt phases
  float beShootDuration1 = 0.03f;                           // phase lengths before scaling, seconds
  float beShootDuration2 = 0.27f;
  float beShootDuration3 = 0.17f;

  template <class S>
  static void Describe(S& s) {
    s.Field("initEulerAngle", &CameraFireShake::initEulerAngle).Field("beShootTimeFactor", &CameraFireShake::beShootTimeFactor);
    s.Field("beShootDuration1", &CameraFireShake::beShootDuration1).Field("beShootDuration2", &CameraFireShake::beShootDuration2);
    s.Field("beShootDuration3", &CameraFireShake::beShootDuration3);
  }

 protected:
  void OnFirstFrame() override;

 public:
  // One shot's recoil.
  void Fire();
  // The camera's return at the end of a burst (none with a pistol in hand).
  void StopFire();
  // The hit jolt; refused while one runs, during a burst and once the mission is decided.
  void BeShoot();
  // An angle brought into (-180, 180] and clamped to [-kClampLimit, kClampLimit].
  static float Clamp(float value);
  float GetBeShootDuration() const;

 private:
  eng::Routine BeShootC();
  // Restarts the camera's rotation tween from `from` to `to`, once, over `duration` seconds.
  void TweenTo(const eng::Vector3& from, const eng::Vector3& to, float duration);
  // The camera's local Euler angles with the pitch taken next to the rest pitch.
  eng::Vector3 CurrentEuler() const;
  eng::RoutineId jolt_{};
};

}  // namespace qJ
