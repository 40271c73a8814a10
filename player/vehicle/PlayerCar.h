#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/WheelCollider.h"
#include "player/vehicle/WheelDrive.h"

namespace eng {
class Rigidbody;
}  // namespace eng

namespace qJ {

// A car the player drives himself on wheel physics, for a scene that carries one: the
// "Vertical" input axis (W/S, up/down) drives the front wheels through a six-gear box, the
// "Horizontal" axis (A/D, left/right) steers them, and the engine sound rises with the engine.
// The level's own vehicles ride their scripts instead.
class PlayerCar : public eng::Component {
 public:
  static constexpr float kSteerDegrees = 10.0f;  // front wheels' angle at a full "Horizontal"
  // The centre of mass moved from where the physics put it: lower, and a little forward, so the
  // car does not tip in a turn.
  static constexpr eng::Vector3 kCentreOfMassShift{0.0f, -1.0f, 0.25f};

  // --- settings (scene or template) ---
  eng::Handle<eng::WheelCollider> FrontLeftWheel;   // driven and steered; its speed picks the gear
  eng::Handle<eng::WheelCollider> FrontRightWheel;  // driven and steered
  WheelDrive::Ratios GearRatio = WheelDrive::kRatios;
  float EngineTorque = 230.0f;
  float MaxEngineRPM = 3000.0f;  // shift up at or above
  float MinEngineRPM = 1000.0f;  // shift down at or below

  // --- driving state (per frame) ---
  int CurrentGear = 0;
  float EngineRPM = 0.0f;

  template <class S>
  static void Describe(S& s) {
    s.Field("FrontLeftWheel", &PlayerCar::FrontLeftWheel)
        .Field("FrontRightWheel", &PlayerCar::FrontRightWheel);
    s.Field("EngineTorque", &PlayerCar::EngineTorque)
        .Field("MaxEngineRPM", &PlayerCar::MaxEngineRPM)
        .Field("MinEngineRPM", &PlayerCar::MinEngineRPM);
  }

 protected:
  void OnFirstFrame() override;
  // The engine speed and gear, the sound's pitch, then torque and steering from the input.
  void OnFrame() override;
};

}  // namespace qJ
