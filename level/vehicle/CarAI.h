#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelCollider.h"
#include "level/actor/CharactorEventAI.h"
#include "player/vehicle/WheelDrive.h"

namespace eng {
class Rigidbody;
}  // namespace eng

namespace qJ {

// The enemy troop carrier's scripted actor: the one vehicle that drives on physics. A move step
// gives it a target point; each physics step it steers its front wheels toward the point, drives
// them through a six-gear box while it is slower than its top speed, and counts as arrived within
// 5 units, where it lets go of the throttle and rolls out. Killed, it brakes lightly and swerves,
// right and left in turn for the cars of a level.
class CarAI : public CharactorEventAI {
 public:
  static constexpr float kArrived = 5.0f;    // world units from the target
  static constexpr float kSharpTurn = 0.5f;  // no throttle at or past this steering
  static constexpr float kDragPerSpeed = 1.0f / 250.0f;
  static constexpr float kDeadSteer = 0.7f;

  // --- settings (template; the level builder scales the top speed) ---
  eng::Handle<eng::WheelCollider> frontLeftWheel, frontRightWheel;  // drive and steer
  eng::Handle<eng::WheelCollider> rearLeftWheel, rearRightWheel;    // brake
  float maxSpeed = 35.0f;            // squared speed (units^2/s^2) up to which the engine pulls
  float vehicleCenterOfMass = 0.0f;  // height of the body's centre of mass
  float steeringSharpness = 40.0f;   // steer angle in degrees at full steering
  WheelDrive::Ratios GearRatio = WheelDrive::kRatios;
  float EngineTorque = 100.0f;  // before the gear ratio
  float MaxEngineRPM = 300.0f;  // shift up at or above
  float MinEngineRPM = 100.0f;  // shift down at or below

  // --- driving state (per move) ---
  int CurrentGear = 0;
  float brakePower = 0.0f;  // on the rear wheels
  float EngineRPM = 0.0f;   // of the last physics step
  eng::Handle<eng::SceneObject> targetPoint;
  float inputSteer = 0.0f;   // -1 full left to 1 full right
  float inputTorque = 0.0f;  // -1 full reverse to 1 full throttle
  bool isGetToTarget = false;
  // Cars killed so far in the level: picks the swerve side. Every car's start resets it.
  static int deadNum;

  template <class S>
  static void Describe(S& s) {
    s.Field("frontLeftWheel", &CarAI::frontLeftWheel)
        .Field("frontRightWheel", &CarAI::frontRightWheel);
    s.Field("rearLeftWheel", &CarAI::rearLeftWheel).Field("rearRightWheel", &CarAI::rearRightWheel);
    s.Field("maxSpeed", &CarAI::maxSpeed).Field("vehicleCenterOfMass", &CarAI::vehicleCenterOfMass);
    s.Field("steeringSharpness", &CarAI::steeringSharpness)
        .Field("EngineTorque", &CarAI::EngineTorque);
    s.Field("MaxEngineRPM", &CarAI::MaxEngineRPM).Field("MinEngineRPM", &CarAI::MinEngineRPM);
  }

  // --- script actions ---
  void Walk(const GxEvent* event) override;
  void Run(const GxEvent* event) override;
  bool IsGetDestination() override { return isGetToTarget; }
  // The books, then no more driving: light braking and a swerve to one side.
  void Dead() override;

  // --- the drive, one physics step's parts ---
  // Steering and throttle toward `target` (world), in the car's own frame; true, with both left
  // alone, once the car is within `reach` of it.
  static bool Steer(const eng::SceneObject& car, const eng::Vector3& target, float& steer,
                    float& torque, float reach = kArrived);
  // The gear for the engine speed (front-left wheel rpm times the ratio); `gear` when none fits.
  int ShiftGears(float wheelRpm, float engineRpm, int gear) const;

 protected:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  void StartMove(const GxEvent* event);
  void ApplyToWheels();
  eng::Handle<eng::Rigidbody> body;
};

}  // namespace qJ
