/*
 * Keeps wheel records in the shared PhysicsState and, on each owning body, an ordered list of its
 * wheel handles. Add and Remove change both and then rebuild the vehicle, since a wheel's place in
 * that list is also its index in the Bullet vehicle. Setters only write checked values into the
 * record. GroundHit and Pose combine that record with Bullet's wheel info and the chassis pose. A
 * handle without a record makes setters do nothing and getters return a default or empty result.
 */
#include "engine/physics/WheelSet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/FieldCheck.h"
#include "engine/physics/detail/PhysicsState.h"

namespace eng {
namespace {

using detail::ColliderRecord;
using detail::FieldCheck;
using detail::WheelRecord;

WheelSettings Sanitized(WheelSettings s, const char* caller) {
  // The struct's initial values go to the checks below, for instance 0.5 for radius. Damper may be
  // zero, while radius, stretch, spring and grip must lie above it.
  const WheelSettings defaults;
  s.mount = FieldCheck::Finite(s.mount, {}, caller, "mount");
  s.radius = FieldCheck::Above(s.radius, 0, defaults.radius, caller, "radius");
  s.suspensionDistance = FieldCheck::Above(s.suspensionDistance, 0, defaults.suspensionDistance, caller, "suspensionDistance");
  s.spring = FieldCheck::Above(s.spring, 0, defaults.spring, caller, "spring");
  s.damper = FieldCheck::AtLeast(s.damper, 0, defaults.damper, caller, "damper");
  s.frictionSlip = FieldCheck::Above(s.frictionSlip, 0, defaults.frictionSlip, caller, "frictionSlip");
  s.rollInfluence = FieldCheck::Within(s.rollInfluence, 0, 1, defaults.rollInfluence, caller, "rollInfluence");
  return s;
}


}  // namespace

WheelHandle WheelSet::Add(BodyHandle body, const WheelSettings& settings) {
  ColliderRecord* owner = state_.BodyOwner(body, "WheelSet::Add");
  if (!owner) return {};
  auto owned = std::make_unique<WheelRecord>();
  owned->body = body;
  owned->settings = Sanitized(settings, "WheelSet::Add");
  // The generation goes into both the slot and the handle, so a handle to an erased wheel doesn't
  // match a later wheel that reuses its index.
  const uint32_t generation = state_.NewGeneration();
  const WheelHandle handle{state_.wheels.Insert(std::move(owned), generation), generation};
  // The index is known only once Insert returns, so the record learns its own handle afterwards.
  state_.wheels.Find(handle.index, handle.generation)->handle = handle;

  if (!owner->body->vehicle) owner->body->vehicle = std::make_unique<detail::VehicleRecord>();
  owner->body->vehicle->wheels.push_back(handle);
  // Comes after push_back so that the rebuilt vehicle includes the new wheel.
  state_.RebuildVehicle(*owner);
  return handle;
}

void WheelSet::Remove(WheelHandle wheel) {
  WheelRecord* record = state_.Wheel(wheel, "WheelSet::Remove");
  if (!record) return;
  // Looked up before Erase, because the body handle is read from the record being erased.
  ColliderRecord* owner = state_.BodyOwner(record->body, "WheelSet::Remove");
  state_.wheels.Erase(wheel.index);
  if (!owner) return;
  std::vector<WheelHandle>& list = owner->body->vehicle->wheels;
  list.erase(std::remove(list.begin(), list.end(), wheel), list.end());
  // Later wheels move down a slot: removing slot 1 of four turns slots 2 and 3 into 1 and 2.
  // Without the rebuild, SlotOf would point at the wrong Bullet wheel.
  state_.RebuildVehicle(*owner);
}

// Goes straight to the table, as asking about a stale handle is an ordinary question here.
bool WheelSet::IsAlive(WheelHandle wheel) const { return state_.wheels.Find(wheel.index, wheel.generation) != nullptr; }

BodyHandle WheelSet::Body(WheelHandle wheel) const {
  const WheelRecord* record = state_.Wheel(wheel, "WheelSet::Body");
  return record ? record->body : BodyHandle{};
}

WheelSettings WheelSet::Settings(WheelHandle wheel) const {
  const WheelRecord* record = state_.Wheel(wheel, "WheelSet::Settings");
  return record ? record->settings : WheelSettings{};
}

void WheelSet::SetSettings(WheelHandle wheel, const WheelSettings& settings) {
  WheelRecord* record = state_.Wheel(wheel, "WheelSet::SetSettings");
  // Replaces the whole settings block, rollInfluence included, and doesn't rebuild the vehicle.
  if (record) record->settings = Sanitized(settings, "WheelSet::SetSettings");
}

void WheelSet::SetMotorTorque(WheelHandle wheel, float torque) {
  WheelRecord* record = state_.Wheel(wheel, "WheelSet::SetMotorTorque");
  if (record) record->motorTorque = FieldCheck::Finite(torque, 0, "WheelSet::SetMotorTorque", "torque");
}

float WheelSet::MotorTorque(WheelHandle wheel) const {
  const WheelRecord* record = state_.Wheel(wheel, "WheelSet::MotorTorque");
  return record ? record->motorTorque : 0.0f;
}

void WheelSet::SetBrakeTorque(WheelHandle wheel, float torque) {
  WheelRecord* record = state_.Wheel(wheel, "WheelSet::SetBrakeTorque");
  if (!record) return;
  // Zero is the lower bound, unlike motor torque, whose sign gives the driving direction.
  record->brakeTorque = FieldCheck::AtLeast(torque, 0, 0, "WheelSet::SetBrakeTorque", "torque");
}

float WheelSet::BrakeTorque(WheelHandle wheel) const {
  const WheelRecord* record = state_.Wheel(wheel, "WheelSet::BrakeTorque");
  return record ? record->brakeTorque : 0.0f;
}

void WheelSet::SetSteerAngle(WheelHandle wheel, float degrees) {
  WheelRecord* record = state_.Wheel(wheel, "WheelSet::SetSteerAngle");
  if (record) record->steerAngle = FieldCheck::Finite(degrees, 0, "WheelSet::SetSteerAngle", "degrees");
}

float WheelSet::SteerAngle(WheelHandle wheel) const {
  const WheelRecord* record = state_.Wheel(wheel, "WheelSet::SteerAngle");
  return record ? record->steerAngle : 0.0f;
}

float WheelSet::Rpm(WheelHandle wheel) const {
  const WheelRecord* record = state_.Wheel(wheel, "WheelSet::Rpm");
  return record ? record->rpm : 0.0f;
}

namespace {

// The wheel's slot in its vehicle, or -1.
int SlotOf(const ColliderRecord& owner, WheelHandle wheel) {
  const std::vector<WheelHandle>& list = owner.body->vehicle->wheels;
  const auto it = std::find(list.begin(), list.end(), wheel);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

std::optional<WheelHit> WheelSet::GroundHit(WheelHandle wheel) const {
  const WheelRecord* record = state_.Wheel(wheel, "WheelSet::GroundHit");
  if (!record) return std::nullopt;
  const ColliderRecord* owner = state_.BodyOwner(record->body, "WheelSet::GroundHit");
  // Until the vehicle is in the world there is no contact to report.
  if (!owner || !owner->body->vehicle->inWorld) return std::nullopt;
  const detail::VehicleRecord& v = *owner->body->vehicle;
  const int slot = SlotOf(*owner, wheel);
  const btWheelInfo& info = v.vehicle->getWheelInfo(slot);
  if (!info.m_raycastInfo.m_isInContact) return std::nullopt;

  WheelHit hit;
  hit.point = detail::FromBt(info.m_raycastInfo.m_contactPointWS);
  hit.normal = detail::FromBt(info.m_raycastInfo.m_contactNormalWS);
  hit.force = info.m_wheelsSuspensionForce;
  const btRigidBody& chassis = *owner->object;
  // Despite its name, Bullet's call wants the offset from the centre of mass in world axes. It
  // adds the turning speed at that point to the linear velocity.
  const btVector3 speed = chassis.getVelocityInLocalPoint(info.m_raycastInfo.m_contactPointWS -
                                                          chassis.getCenterOfMassPosition());
  const Quaternion steered = detail::FromBt(chassis.getWorldTransform().getRotation()) *
                             Quaternion::AngleAxis(record->steerAngle, Vector3::Up());
  // Projects onto the steered wheel's right: an unrotated, unsteered wheel moving at (1, 0, 5)
  // slips 1 sideways, and the 5 of forward speed doesn't count.
  hit.sidewaysSlip = Vector3::Dot(detail::FromBt(speed), steered * Vector3::Right());
  // If the ground has no record, the contact is still returned, with an empty collider handle and
  // user value 0.
  if (const detail::ColliderRecord* ground = detail::RecordOf(v.raycaster->GroundOf(slot))) {
    hit.collider = ground->handle;
    hit.userValue = ground->userValue;
  }
  return hit;
}

PhysicsPose WheelSet::Pose(WheelHandle wheel) const {
  const WheelRecord* record = state_.Wheel(wheel, "WheelSet::Pose");
  if (!record) return {};
  const ColliderRecord* owner = state_.BodyOwner(record->body, "WheelSet::Pose");
  if (!owner) return {};
  const btWheelInfo& info = owner->body->vehicle->vehicle->getWheelInfo(SlotOf(*owner, wheel));
  const PhysicsPose body = state_.ReadPose(*owner);
  // Before the first step the library has no suspension length: the wheel hangs at full stretch.
  const float stretch = owner->body->vehicle->inWorld ? info.m_raycastInfo.m_suspensionLength
                                                      : record->settings.suspensionDistance;
  PhysicsPose pose;
  // A mount at height 0.2 with a stretch of 0.3 puts the wheel's centre 0.1 below the body's
  // origin.
  pose.position = body.position + body.rotation * (record->settings.mount + Vector3::Down() * stretch);
  // Read right to left: spin about the axle, then steer, then turn with the body. Steering before
  // spinning would make the steering axis roll with the wheel. Bullet keeps the spin in radians,
  // hence the conversion.
  pose.rotation = body.rotation * Quaternion::AngleAxis(record->steerAngle, Vector3::Up()) *
                  Quaternion::AngleAxis(info.m_rotation * math::kRad2Deg, Vector3::Right());
  return pose;
}

}  // namespace eng
