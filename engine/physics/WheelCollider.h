#pragma once
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/WheelGroundHit.h"
#include "engine/physics/WheelSettings.h"

namespace eng {

class PhysicsScene;
class Rigidbody;
class WheelSet;

// A wheel on raycast suspension under the nearest Rigidbody at or above its object (a
// vehicle). The wheel's object (plus centre) marks the top of its suspension; the wheel hangs
// down the body's -Y and rolls along the body's +Z. Torques and steering apply at once; the
// values read back are those of the last physics step. Without a rigid body above it, or while
// disabled, the wheel does nothing and reads as off the ground.
class WheelCollider : public Component {
 public:
  // --- settings (apply at once)
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float SuspensionDistance() const { return suspensionDistance_; }  // longest stretch below the mount
  void SetSuspensionDistance(float distance);
  float Spring() const { return spring_; }      // newtons per metre
  void SetSpring(float spring);
  float Damper() const { return damper_; }      // newton-seconds per metre
  void SetDamper(float damper);
  float FrictionSlip() const { return frictionSlip_; }
  void SetFrictionSlip(float frictionSlip);
  const Vector3& Centre() const { return centre_; }  // mount offset in the wheel object's frame
  void SetCentre(const Vector3& centre);

  // --- driving
  float MotorTorque() const { return motorTorque_; }   // newton-metres, + drives along the body's +Z
  void SetMotorTorque(float torque);
  float BrakeTorque() const { return brakeTorque_; }
  void SetBrakeTorque(float torque);
  float SteerAngle() const { return steerAngle_; }     // degrees, + turns toward the body's +X
  void SetSteerAngle(float degrees);

  // --- state after the last step
  float Rpm() const;
  bool IsGrounded() const;
  bool GetGroundHit(WheelGroundHit& hit) const;
  // The wheel's centre, steered and spun (for the wheel's model).
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  Rigidbody* AttachedRigidbody() const;
  WheelHandle PhysicsWheel() const { return wheel_; }

  template <class S>
  static void Describe(S& s) {
    s.Field("radius", &WheelCollider::radius_).Field("suspensionDistance", &WheelCollider::suspensionDistance_);
    s.Field("spring", &WheelCollider::spring_).Field("damper", &WheelCollider::damper_);
    s.Field("frictionSlip", &WheelCollider::frictionSlip_).Field("centre", &WheelCollider::centre_);
    s.Field("motorTorque", &WheelCollider::motorTorque_).Field("brakeTorque", &WheelCollider::brakeTorque_);
    s.Field("steerAngle", &WheelCollider::steerAngle_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;

 private:
  friend class PhysicsScene;

  // Makes sure the wheel hangs under its body's current physics body; false while it cannot.
  bool EnsureWheel();
  void RemoveWheel();
  WheelSettings Settings(const Rigidbody& body) const;
  void SettingsChanged();
  WheelSet* Wheels() const;

  float radius_ = 0.5f;
  float suspensionDistance_ = 0.3f;
  float spring_ = 35000.0f;
  float damper_ = 4500.0f;
  float frictionSlip_ = 10.5f;
  Vector3 centre_;
  float motorTorque_ = 0.0f;
  float brakeTorque_ = 0.0f;
  float steerAngle_ = 0.0f;

  PhysicsScene* scene_ = nullptr;
  bool active_ = false;
  WheelHandle wheel_;
  Vector3 mount_;          // the mount the wheel was last given, body-local
};

}  // namespace eng
