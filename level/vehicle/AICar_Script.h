#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/WheelCollider.h"
#include "player/vehicle/WheelDrive.h"

namespace eng {
class Rigidbody;
}  // namespace eng

namespace qJ {

// A car that drives itself along a chain of way points on wheel physics, with no script or hit
// points: a scene's traffic. Each physics step it steers its front wheels toward its way point,
// drives them through a six-gear box and moves on to the next point once within 20 units; past
// the last one it lets go of the throttle, brakes and turns its wheels to full lock, so it comes
// to a stop. A brake zone on its way may slow it.
class AICar_Script : public eng::Component {
 public:
  static constexpr float kReach = 20.0f;     // closer than this, the car heads for the next point
  static constexpr float kEndSteer = 10.0f;  // past the last point: the wheels across its path
  static constexpr float kEndBrake = 10.0f;  // and the rear brakes on
  static constexpr float kDragPerSpeed = 1.0f / 250.0f;

  // --- settings (scene or template) ---
  eng::Handle<eng::WheelCollider> frontLeftWheel, frontRightWheel;  // drive and steer
  eng::Handle<eng::WheelCollider> rearLeftWheel, rearRightWheel;    // brake
  float vehicleCenterOfMass = 0.0f;  // height of the body's centre of mass
  float steeringSharpness = 12.0f;   // steer angle in degrees at full steering
  WheelDrive::Ratios GearRatio = WheelDrive::kRatios;
  float EngineTorque = 600.0f;   // before the gear ratio; a brake zone changes it
  float MaxEngineRPM = 3000.0f;  // shift up at or above
  float MinEngineRPM = 1000.0f;  // shift down at or below
  eng::Handle<eng::SceneObject> waypointContainer;  // the objects below it are the way points

  // --- driving state ---
  int CurrentGear = 0;
  float brakePower = 0.0f;   // on the rear wheels; a brake zone sets it
  float EngineRPM = 0.0f;    // of the last physics step
  float inputSteer = 0.0f;   // -1 full left to 1 full right
  float inputTorque = 0.0f;  // -1 full reverse to 1 full throttle
  std::vector<eng::Handle<eng::SceneObject>>
      waypoints;            // in hierarchy order, found at the first frame
  int currentWaypoint = 0;  // the point it heads for; past the end, it stops

  template <class S>
  static void Describe(S& s) {
    s.Field("frontLeftWheel", &AICar_Script::frontLeftWheel)
        .Field("frontRightWheel", &AICar_Script::frontRightWheel);
    s.Field("rearLeftWheel", &AICar_Script::rearLeftWheel)
        .Field("rearRightWheel", &AICar_Script::rearRightWheel);
    s.Field("vehicleCenterOfMass", &AICar_Script::vehicleCenterOfMass)
        .Field("steeringSharpness", &AICar_Script::steeringSharpness);
    s.Field("EngineTorque", &AICar_Script::EngineTorque)
        .Field("MaxEngineRPM", &AICar_Script::MaxEngineRPM)
        .Field("MinEngineRPM", &AICar_Script::MinEngineRPM);
    s.Field("waypointContainer", &AICar_Script::waypointContainer);
  }

  // The chain is driven to its end.
  bool IsAtEnd() const { return currentWaypoint >= static_cast<int>(waypoints.size()); }

 protected:
  // The centre of mass and the chain.
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  // Steering and throttle toward the current point, moving on once it is within reach.
  void NavigateTowardsWaypoint();
  eng::Handle<eng::Rigidbody> body;
};

}  // namespace qJ
