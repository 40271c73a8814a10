#pragma once
#include <optional>

#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/WheelHit.h"
#include "engine/physics/WheelSettings.h"

namespace eng {
namespace detail { struct PhysicsState; }

// Wheels on raycast suspension under a dynamic rigid body (a vehicle). Each step a wheel casts
// down from its mount, pushes the body up with its spring and drives it with its torque. The
// values read back (rpm, ground hit, pose) are those of the last step.
class WheelSet {
 public:
  explicit WheelSet(detail::PhysicsState& state) : state_(state) {}
  WheelSet(const WheelSet&) = delete;
  WheelSet& operator=(const WheelSet&) = delete;

  // Lifetime; wheels go with their body.
  WheelHandle Add(BodyHandle body, const WheelSettings& settings);
  void Remove(WheelHandle wheel);
  bool IsAlive(WheelHandle wheel) const;
  BodyHandle Body(WheelHandle wheel) const;
  WheelSettings Settings(WheelHandle wheel) const;
  void SetSettings(WheelHandle wheel, const WheelSettings& settings);

  // Driving: torques in newton-metres (positive motor torque drives along the body's +Z),
  // steering in degrees (positive turns toward the body's +X).
  void SetMotorTorque(WheelHandle wheel, float torque);
  float MotorTorque(WheelHandle wheel) const;
  void SetBrakeTorque(WheelHandle wheel, float torque);
  float BrakeTorque(WheelHandle wheel) const;
  void SetSteerAngle(WheelHandle wheel, float degrees);
  float SteerAngle(WheelHandle wheel) const;

  // State after the last step.
  float Rpm(WheelHandle wheel) const;                     // revolutions per minute, + rolling forward
  std::optional<WheelHit> GroundHit(WheelHandle wheel) const;
  PhysicsPose Pose(WheelHandle wheel) const;              // wheel centre, steered and spun

 private:
  detail::PhysicsState& state_;
};

}  // namespace eng
