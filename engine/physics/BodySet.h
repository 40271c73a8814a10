#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/BodyConstraints.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsPose.h"

namespace eng {
namespace detail { struct PhysicsState; }

// Rigid bodies, each riding on one collider. The body moves the collider: read Pose after a
// step and hand it to the owner. Velocities are of the centre of mass, in world axes.
class BodySet {
 public:
  explicit BodySet(detail::PhysicsState& state) : state_(state) {}
  BodySet(const BodySet&) = delete;
  BodySet& operator=(const BodySet&) = delete;

  // Lifetime. Add returns the collider's existing body when it has one (settings untouched).
  // Remove leaves the collider in place as a static one.
  BodyHandle Add(ColliderHandle collider, const BodySettings& settings = {});
  void Remove(BodyHandle body);
  bool IsAlive(BodyHandle body) const;
  ColliderHandle Collider(BodyHandle body) const;

  // Placement. SetPose teleports (a kinematic body is swept there, pushing dynamic ones).
  PhysicsPose Pose(BodyHandle body) const;
  void SetPose(BodyHandle body, const PhysicsPose& pose);

  // Settings.
  BodySettings Settings(BodyHandle body) const;
  void SetMass(BodyHandle body, float mass);
  void SetKinematic(BodyHandle body, bool kinematic);
  void SetUseGravity(BodyHandle body, bool useGravity);
  void SetDrag(BodyHandle body, float drag);
  void SetAngularDrag(BodyHandle body, float angularDrag);
  void SetMaxAngularVelocity(BodyHandle body, float radiansPerSecond);
  void SetConstraints(BodyHandle body, BodyConstraints constraints);
  // Centre of mass, owner-local; it starts at the shape's centre.
  Vector3 CentreOfMass(BodyHandle body) const;
  void SetCentreOfMass(BodyHandle body, const Vector3& local);
  Vector3 WorldCentreOfMass(BodyHandle body) const;

  // Motion.
  Vector3 Velocity(BodyHandle body) const;
  void SetVelocity(BodyHandle body, const Vector3& velocity);
  Vector3 AngularVelocity(BodyHandle body) const;  // rad/s
  void SetAngularVelocity(BodyHandle body, const Vector3& radiansPerSecond);
  void AddForce(BodyHandle body, const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(BodyHandle body, const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(BodyHandle body, const Vector3& force, const Vector3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  // Pushes along (centre of mass - explosion point) with strength x (1 - distance / radius);
  // nothing beyond the radius. upwardsModifier lowers the point the push comes from, which
  // lifts the body. A radius of 0 or less reaches any distance at full strength.
  void AddExplosionForce(BodyHandle body, float strength, const Vector3& position, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  // Sleep: a body at rest for a while sleeps until touched, pushed or woken.
  bool IsSleeping(BodyHandle body) const;
  void WakeUp(BodyHandle body);
  void Sleep(BodyHandle body);

 private:
  detail::PhysicsState& state_;
};

}  // namespace eng
