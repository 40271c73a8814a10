/*
 * Mirrors the component's fields onto a simulated wheel in the scene's WheelSet. OnEnable must
 * come first: it sets scene_ and active_, without which EnsureWheel makes nothing. EnsureWheel
 * then finds the body above and creates, updates or keeps the wheel. Setters store the field first
 * and forward it only to a live wheel, so values set earlier still arrive when EnsureWheel builds
 * one. State reads go to the live wheel and have a fallback for when there is none.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ObjectPose.h"

namespace eng {
namespace {

constexpr float kMountTolerance = 1e-4f;  // world units

}  // namespace

// ---------------------------------------------------------------- settings

WheelSet* WheelCollider::Wheels() const {
  // Checked on each call, because a wheel goes with its body and wheel_ may still hold the old
  // handle.
  return scene_ && scene_->Native().Wheels().IsAlive(wheel_) ? &scene_->Native().Wheels() : nullptr;
}

WheelSettings WheelCollider::Settings(const Rigidbody& body) const {
  // The mount in the body's frame: unscaled world units along the body's axes.
  const detail::ObjectPose bodyPose = detail::ObjectPose::Of(body.Owner());
  const detail::ObjectPose wheelPose = detail::ObjectPose::Of(Owner());
  const Vector3 top = wheelPose.position + wheelPose.rotation * Vector3::Scale(centre_, wheelPose.scale);
  WheelSettings s;
  // With an unrotated body at (10, 0, 0), a wheel object at (11, 0, 2), scale 2 and centre (0,
  // 0.5, 0), top is (11, 1, 2) and the mount (1, 1, 2).
  s.mount = bodyPose.rotation.Inverse() * (top - bodyPose.position);
  s.radius = radius_;
  s.suspensionDistance = suspensionDistance_;
  s.spring = spring_;
  s.damper = damper_;
  s.frictionSlip = frictionSlip_;
  return s;
}

void WheelCollider::SettingsChanged() {
  WheelSet* wheels = Wheels();
  const Rigidbody* body = AttachedRigidbody();
  if (!wheels || !body) return;
  const WheelSettings s = Settings(*body);
  // Remembered so that EnsureWheel doesn't take this change for a move and send the settings
  // again.
  mount_ = s.mount;
  wheels->SetSettings(wheel_, s);
}

void WheelCollider::SetRadius(float radius) {
  radius_ = radius;
  SettingsChanged();
}

void WheelCollider::SetSuspensionDistance(float distance) {
  suspensionDistance_ = distance;
  SettingsChanged();
}

void WheelCollider::SetSpring(float spring) {
  spring_ = spring;
  SettingsChanged();
}

void WheelCollider::SetDamper(float damper) {
  damper_ = damper;
  SettingsChanged();
}

void WheelCollider::SetFrictionSlip(float frictionSlip) {
  frictionSlip_ = frictionSlip;
  SettingsChanged();
}

void WheelCollider::SetCentre(const Vector3& centre) {
  centre_ = centre;
  SettingsChanged();
}

// ---------------------------------------------------------------- driving

void WheelCollider::SetMotorTorque(float torque) {
  motorTorque_ = torque;
  if (WheelSet* w = Wheels()) w->SetMotorTorque(wheel_, torque);
}

void WheelCollider::SetBrakeTorque(float torque) {
  brakeTorque_ = torque;
  if (WheelSet* w = Wheels()) w->SetBrakeTorque(wheel_, torque);
}

void WheelCollider::SetSteerAngle(float degrees) {
  steerAngle_ = degrees;
  if (WheelSet* w = Wheels()) w->SetSteerAngle(wheel_, degrees);
}

// ---------------------------------------------------------------- state

float WheelCollider::Rpm() const {
  const WheelSet* w = Wheels();
  return w ? w->Rpm(wheel_) : 0.0f;
}

bool WheelCollider::IsGrounded() const {
  WheelGroundHit hit;
  return GetGroundHit(hit);
}

bool WheelCollider::GetGroundHit(WheelGroundHit& hit) const {
  const WheelSet* w = Wheels();
  // On a false return the caller's hit keeps its former contents.
  if (!w) return false;
  const std::optional<WheelHit> found = w->GroundHit(wheel_);
  if (!found) return false;
  hit.point = found->point;
  hit.normal = found->normal;
  hit.sidewaysSlip = found->sidewaysSlip;
  hit.force = found->force;
  hit.collider = scene_->ColliderOf(found->collider);
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  if (const WheelSet* w = Wheels()) {
    const PhysicsPose pose = w->Pose(wheel_);
    position = pose.position;
    rotation = pose.rotation;
    return;
  }
  // The fallback is the object's own pose, without centre_, steering or suspension stretch.
  const detail::ObjectPose pose = detail::ObjectPose::Of(Owner());
  position = pose.position;
  rotation = pose.rotation;
}

Rigidbody* WheelCollider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

// ---------------------------------------------------------------- hooks and plumbing

void WheelCollider::OnEnable() {
  PhysicsScene* scene = PhysicsScene::Of(GetWorld());
  if (!scene) return;
  scene_ = scene;
  active_ = true;
  scene->Track(*this);
}

void WheelCollider::OnDisable() {
  RemoveWheel();
  active_ = false;
}

void WheelCollider::OnRemove() {
  RemoveWheel();
  active_ = false;
}

void WheelCollider::RemoveWheel() {
  if (WheelSet* w = Wheels()) w->Remove(wheel_);
  wheel_ = {};
}

bool WheelCollider::EnsureWheel() {
  if (!active_) return false;
  Rigidbody* body = AttachedRigidbody();
  // EnsureBody runs before PhysicsHandle is read below. Losing the body also drops the wheel.
  if (!body || !body->EnsureBody()) {
    RemoveWheel();
    return false;
  }
  WheelSet& wheels = scene_->Native().Wheels();
  const WheelSettings s = Settings(*body);
  // A different body handle means the wheel hangs under a body that is no longer the right one, so
  // it is built anew.
  if (Wheels() && wheels.Body(wheel_) == body->PhysicsHandle()) {
    // The wheel's object may have moved on the vehicle (a swapped model); rounding while the
    // vehicle drives is not a move.
    if ((s.mount - mount_).SqrLength() > kMountTolerance * kMountTolerance) {
      mount_ = s.mount;
      wheels.SetSettings(wheel_, s);
    }
    return true;
  }
  RemoveWheel();
  mount_ = s.mount;
  wheel_ = wheels.Add(body->PhysicsHandle(), s);
  // WheelSettings carries no torques or steering, so a new wheel gets the stored ones here.
  wheels.SetMotorTorque(wheel_, motorTorque_);
  wheels.SetBrakeTorque(wheel_, brakeTorque_);
  wheels.SetSteerAngle(wheel_, steerAngle_);
  return wheel_.IsSet();
}

}  // namespace eng
