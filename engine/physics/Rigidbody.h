#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BodyConstraints.h"
#include "engine/physics/Collider.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/detail/ObjectPose.h"

namespace eng {

class BodySet;
class Collider;
class PhysicsScene;

// Makes its object a rigid body. The body rides on the first enabled collider of its own
// object (not a character controller); with none it rides on a stand-in that touches nothing,
// so it still falls and spins. Colliders on objects below follow the object as it moves and
// never touch the body's own collider (one collider group); they do not add to its shape.
//
// A dynamic body moves its object: after every physics step its pose is written back to the
// object's world position and rotation. Moving the object's transform teleports the body
// (velocities kept). A kinematic body (and a part below a body) follows its object and pushes
// dynamic ones: each move is taken as travelled in one step, so a far jump shoves whatever it
// lands on; place things before they are enabled (Instantiate with a position) instead.
// Settings apply at once; velocities and forces given while the body is out of the world
// (object inactive, physics not installed) are kept or dropped as noted.
class Rigidbody : public Component {
 public:
  // --- settings
  float Mass() const { return mass_; }
  void SetMass(float kilograms);
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float angularDrag);
  float MaxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);
  BodyConstraints Constraints() const { return constraints_; }
  void SetConstraints(BodyConstraints constraints);
  // Owner-local. Follows the collider's centre until set; setting it clears autoCentreOfMass.
  Vector3 CentreOfMass() const;
  void SetCentreOfMass(const Vector3& local);
  Vector3 WorldCentreOfMass() const;

  // --- motion, world axes (velocities are kept while the body is out of the world)
  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 AngularVelocity() const;  // rad/s
  void SetAngularVelocity(const Vector3& radiansPerSecond);
  // Forces need the body in the world; otherwise they are dropped.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  // Along (centre of mass - position), strength x (1 - distance / radius); see BodySet.
  void AddExplosionForce(float strength, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);
  // Puts the object there now; the body follows at the next sync (a kinematic one sweeps,
  // pushing dynamic bodies on the way; a dynamic one is teleported).
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);
  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  // --- state
  BodyHandle PhysicsHandle() const { return body_; }  // unset while out of the world
  // The collider the body rides on; null on the stand-in or out of the world.
  Collider* Carrier() const { return carrier_.Get(); }

  template <class S>
  static void Describe(S& s) {
    s.Field("mass", &Rigidbody::mass_).Field("isKinematic", &Rigidbody::isKinematic_);
    s.Field("useGravity", &Rigidbody::useGravity_).Field("drag", &Rigidbody::drag_);
    s.Field("angularDrag", &Rigidbody::angularDrag_).Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_);
    s.Field("constraints", &Rigidbody::constraints_);
    s.Field("autoCentreOfMass", &Rigidbody::autoCentreOfMass_).Field("centreOfMass", &Rigidbody::centreOfMass_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;

 private:
  friend class PhysicsScene;
  friend class Collider;
  friend class WheelCollider;

  void EnterPhysics(PhysicsScene& scene);
  void LeavePhysics();
  // Makes sure the body exists and rides on the preferred collider; false while it cannot be.
  bool EnsureBody();
  Collider* PreferredCarrier() const;
  // Removes the body (its velocities kept for the next one) and its stand-in.
  void DropBody();
  // Before a step or query: a kinematic body follows its object, a moved object teleports a dynamic one.
  void SyncBody();
  // After a step: a dynamic body's pose goes to its object.
  void WriteBack();
  BodySettings Settings() const;
  BodySet* Bodies() const;

  // Content fields (see BodySettings for meanings and units).
  float mass_ = 1.0f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  BodyConstraints constraints_ = BodyConstraints::None;
  bool autoCentreOfMass_ = true;  // false: centreOfMass below is used
  Vector3 centreOfMass_;

  // Physics state, kept while the component lives.
  PhysicsScene* scene_ = nullptr;
  bool active_ = false;           // enabled and active, with a scene
  BodyHandle body_;
  Handle<Collider> carrier_;
  ColliderHandle standIn_;
  detail::ObjectPose pushed_;     // the object's placement last exchanged with the body
  PhysicsPose bodyPose_;          // the body's pose last written back
  Vector3 velocity_;              // kept while no body exists
  Vector3 angularVelocity_;
};

}  // namespace eng
