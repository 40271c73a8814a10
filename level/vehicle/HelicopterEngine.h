#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "level/vehicle/HelicopterFlight.h"

namespace qJ {

// A helicopter's engine: it spins the main and tail rotors every frame and holds the physics
// switch. A scripted helicopter flies with physics off (kinematic, no gravity) on its timed
// paths. The engine also carries the free-flight model on virtual keys that whoever steers it
// writes (Fly and FlyPhysics fly it), but no level runs that model: the rotors are all a
// scripted helicopter shows of it.
class HelicopterEngine : public eng::Component, public HelicopterFlight {
 public:
  static constexpr float kMaxRotation = 25.0f;  // a gentler tilt than the keyboard's
  static constexpr float kKeyDeadZone = 1.0f;   // units off a way point before a key is held

  // The keys a pilot holds, written by whoever steers the helicopter.
  struct Keyboard {
    bool isaccelerating = true;  // the physics step lifts
    bool accUp = false;
    bool accDown = false;
    bool spinForward = false;
    bool spinBack = false;
    bool spinLeft = false;
    bool spinRight = false;
    bool turnLeft = false;
    bool turnRight = false;
  };

  // --- state ---
  Keyboard keyboard;
  bool openPhysical = false;  // the body falls and flies under physics

  HelicopterEngine() { rotationConfiguration.maxRotation = kMaxRotation; }

  template <class S>
  static void Describe(S& s) {
    DescribeFlight(s);
  }

  // Physics on (gravity, dynamic body) or off (no gravity, kinematic); remembered without a body.
  void SetPhysical(bool flag);
  // The virtual keys as held controls.
  Controls Held() const;
  // Holds the keys that steer toward a point in the helicopter's own frame, on its dominant
  // axis: yaw for sideways, climb or descent for height, pitch forward for ahead or behind.
  // The other axes' keys are left as they are.
  void SteerToward(const eng::Vector3& local);
  // One frame of the free flight on the virtual keys: the speed limit, then the keys, the
  // engine spool and the levelling.
  void Fly(float deltaSeconds);
  // One physics step of the free flight: lift and the fall's push.
  void FlyPhysics();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace qJ
