/*
 * Implements the rigid body operations on top of the collider records in the shared physics state.
 * A body is an optional part of a collider's record, and nearly every call first resolves its
 * handle through BodyOwner. When that finds no record, setters do nothing and getters return a
 * default value. Settings are stored in the record first; mass, gravity and constraints are then
 * applied to a dynamic body, while changes of kind or centre of mass go through Reconfigure.
 * Velocities and forces go to the Bullet object, mostly at once, and wake it.
 */
#include "engine/physics/BodySet.h"

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/FieldCheck.h"
#include "engine/physics/detail/PhysicsState.h"

namespace eng {
namespace {

using detail::ColliderRecord;
using detail::FieldCheck;
using detail::MotionKind;

// Gives FieldCheck the default of the same field as the fallback for each number. Mass has to be
// above 0, while drag, angular drag and the spin limit may be exactly 0.
BodySettings Sanitized(BodySettings s, const char* caller) {
  const BodySettings defaults;
  s.mass = FieldCheck::Above(s.mass, 0, defaults.mass, caller, "mass");
  s.drag = FieldCheck::AtLeast(s.drag, 0, defaults.drag, caller, "drag");
  s.angularDrag = FieldCheck::AtLeast(s.angularDrag, 0, defaults.angularDrag, caller, "angularDrag");
  s.maxAngularVelocity = FieldCheck::AtLeast(s.maxAngularVelocity, 0, defaults.maxAngularVelocity, caller, "maxAngularVelocity");
  return s;
}

// The record's kind repeats the kinematic setting, so code that changes the setting has to refresh
// the kind with it, as Add and SetKinematic do.
MotionKind KindFor(const BodySettings& s) { return s.kinematic ? MotionKind::Kinematic : MotionKind::Dynamic; }

// Accepts null, so callers can test a failed lookup and a kinematic body in one condition.
bool Dynamic(const ColliderRecord* record) { return record && record->kind == MotionKind::Dynamic; }

}  // namespace

BodyHandle BodySet::Add(ColliderHandle collider, const BodySettings& settings) {
  ColliderRecord* record = state_.Collider(collider, "BodySet::Add");
  if (!record) return {};
  // A collider carries at most one body. Adding again returns the existing handle and ignores the
  // new settings.
  if (record->body) return record->body->handle;
  if (!Ensure(!record->character.IsSet(), "BodySet::Add: a character's capsule cannot carry a rigid body")) return {};
  state_.Reconfigure(*record, [&] {
    record->body = std::make_unique<detail::BodyData>();
    // The body shares its collider's slot index but gets a generation of its own. If slot 7 held a
    // body of generation 12 and later gets one of 13, the old handle {7, 12} no longer matches.
    record->body->handle = {collider.index, state_.NewGeneration()};
    record->body->settings = Sanitized(settings, "BodySet::Add");
    record->kind = KindFor(record->body->settings);
  });
  return record->body->handle;
}

void BodySet::Remove(BodyHandle body) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::Remove");
  if (record) state_.RemoveBody(*record);
}

// Reads the slot directly instead of going through BodyOwner, since asking about a dead handle is
// a normal use here. Comparing the whole handle rejects a newer body in the same slot.
bool BodySet::IsAlive(BodyHandle body) const {
  const ColliderRecord* record = state_.colliders.At(body.index);
  return record && record->body && record->body->handle == body;
}

ColliderHandle BodySet::Collider(BodyHandle body) const {
  const ColliderRecord* record = state_.BodyOwner(body, "BodySet::Collider");
  return record ? record->handle : ColliderHandle{};
}

PhysicsPose BodySet::Pose(BodyHandle body) const {
  const ColliderRecord* record = state_.BodyOwner(body, "BodySet::Pose");
  return record ? state_.ReadPose(*record) : PhysicsPose{};
}

void BodySet::SetPose(BodyHandle body, const PhysicsPose& pose) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetPose");
  if (!record) return;
  if (!Ensure(detail::IsFinite(pose.position) && detail::IsFinite(pose.rotation), "BodySet::SetPose: pose is not finite"))
    return;
  // Normalised so that a rotation with a drifted length does not scale or skew the object.
  record->pose = {pose.position, pose.rotation.Normalized()};
  state_.PlaceObject(*record, false);
}

BodySettings BodySet::Settings(BodyHandle body) const {
  const ColliderRecord* record = state_.BodyOwner(body, "BodySet::Settings");
  return record ? record->body->settings : BodySettings{};
}

void BodySet::SetMass(BodyHandle body, float mass) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetMass");
  if (!record) return;
  // The current mass is the fallback, so a rejected value leaves the body as it was. A kinematic
  // body only stores the new mass.
  record->body->settings.mass = FieldCheck::Above(mass, 0, record->body->settings.mass, "BodySet::SetMass", "mass");
  if (Dynamic(record)) state_.ApplyBodySettings(*record);
}

void BodySet::SetKinematic(BodyHandle body, bool kinematic) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetKinematic");
  // Setting the same value again returns early and spares the body a needless Reconfigure.
  if (!record || record->body->settings.kinematic == kinematic) return;
  state_.Reconfigure(*record, [&] {
    record->body->settings.kinematic = kinematic;
    record->kind = KindFor(record->body->settings);
  });
}

void BodySet::SetUseGravity(BodyHandle body, bool useGravity) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetUseGravity");
  if (!record) return;
  record->body->settings.useGravity = useGravity;
  if (Dynamic(record)) {
    state_.ApplyBodySettings(*record);
    // Bullet does not move a sleeping body, so without waking it one at rest would hang in the air
    // after gravity is switched on.
    record->object->activate(true);
  }
}

// Only the stored setting changes here; unlike mass, nothing is applied to the Bullet object by
// this call.
void BodySet::SetDrag(BodyHandle body, float drag) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetDrag");
  if (record) record->body->settings.drag = FieldCheck::AtLeast(drag, 0, record->body->settings.drag, "BodySet::SetDrag", "drag");
}

void BodySet::SetAngularDrag(BodyHandle body, float angularDrag) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetAngularDrag");
  if (record) {
    record->body->settings.angularDrag =
        FieldCheck::AtLeast(angularDrag, 0, record->body->settings.angularDrag, "BodySet::SetAngularDrag", "angularDrag");
  }
}

// The limit is read when SetAngularVelocity or AddTorque runs. This call does not slow a body that
// is already spinning faster.
void BodySet::SetMaxAngularVelocity(BodyHandle body, float radiansPerSecond) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetMaxAngularVelocity");
  if (record) {
    record->body->settings.maxAngularVelocity =
        FieldCheck::AtLeast(radiansPerSecond, 0, record->body->settings.maxAngularVelocity,
                            "BodySet::SetMaxAngularVelocity", "maxAngularVelocity");
  }
}

void BodySet::SetConstraints(BodyHandle body, BodyConstraints constraints) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetConstraints");
  if (!record) return;
  // Replaces the whole set. To freeze one more axis, combine it with the constraints from
  // Settings, or the earlier ones are released.
  record->body->settings.constraints = constraints;
  if (Dynamic(record)) state_.ApplyBodySettings(*record);
}

Vector3 BodySet::CentreOfMass(BodyHandle body) const {
  const ColliderRecord* record = state_.BodyOwner(body, "BodySet::CentreOfMass");
  return record ? record->body->centreOfMass : Vector3{};
}

void BodySet::SetCentreOfMass(BodyHandle body, const Vector3& local) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetCentreOfMass");
  if (!record) return;
  if (!Ensure(detail::IsFinite(local), "BodySet::SetCentreOfMass: point is not finite")) return;
  // Both velocities are read before Reconfigure and written back after it, so a dynamic body keeps
  // its motion whatever the rebuild does to the Bullet object.
  const btVector3 velocity = record->object->getLinearVelocity();
  const btVector3 spin = record->object->getAngularVelocity();
  state_.Reconfigure(*record, [&] {
    record->body->centreOfMass = local;
    // Records that the centre was set by hand, which the value alone could not show, as (0,0,0) is
    // a valid choice.
    record->body->customCentre = true;
  });
  if (Dynamic(record)) {
    record->object->setLinearVelocity(velocity);
    record->object->setAngularVelocity(spin);
  }
}

Vector3 BodySet::WorldCentreOfMass(BodyHandle body) const {
  const ColliderRecord* record = state_.BodyOwner(body, "BodySet::WorldCentreOfMass");
  // Bullet places a rigid body's world transform at its centre of mass, so the origin is the
  // answer without adding the local offset.
  return record ? detail::FromBt(record->object->getWorldTransform().getOrigin()) : Vector3{};
}

Vector3 BodySet::Velocity(BodyHandle body) const {
  const ColliderRecord* record = state_.BodyOwner(body, "BodySet::Velocity");
  return record ? detail::FromBt(record->object->getLinearVelocity()) : Vector3{};
}

void BodySet::SetVelocity(BodyHandle body, const Vector3& velocity) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetVelocity");
  if (!record || !Ensure(detail::IsFinite(velocity), "BodySet::SetVelocity: velocity is not finite")) return;
  // The linear factor multiplies each axis: with a factor of (1,0,1), a velocity of (3,5,0)
  // becomes (3,0,0), so a frozen axis stays still.
  record->object->setLinearVelocity(detail::ToBt(velocity) * record->object->getLinearFactor());
  record->object->activate(true);
}

Vector3 BodySet::AngularVelocity(BodyHandle body) const {
  const ColliderRecord* record = state_.BodyOwner(body, "BodySet::AngularVelocity");
  return record ? detail::FromBt(record->object->getAngularVelocity()) : Vector3{};
}

void BodySet::SetAngularVelocity(BodyHandle body, const Vector3& radiansPerSecond) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::SetAngularVelocity");
  if (!record || !Ensure(detail::IsFinite(radiansPerSecond), "BodySet::SetAngularVelocity: value is not finite")) return;
  btVector3 w = detail::ToBt(radiansPerSecond) * record->object->getAngularFactor();
  const float limit = record->body->settings.maxAngularVelocity;
  // Shortens the spin without turning its axis: with a limit of 7, (0,14,0) is scaled by 0.5 to
  // (0,7,0).
  if (w.length() > limit && w.length() > 0) w *= limit / w.length();
  record->object->setAngularVelocity(w);
  record->object->activate(true);
}

// Ignored for kinematic bodies. Forces build up in Bullet until the next step, while impulses
// change the velocity at once.
void BodySet::AddForce(BodyHandle body, const Vector3& force, ForceMode mode) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::AddForce");
  if (!Dynamic(record) || !Ensure(detail::IsFinite(force), "BodySet::AddForce: force is not finite")) return;
  btRigidBody& object = *record->object;
  const btScalar mass = record->body->settings.mass;
  const btVector3 f = detail::ToBt(force);
  switch (mode) {
    case ForceMode::Force: object.applyCentralForce(f); break;
    // Bullet divides by the mass later, so multiplying here cancels it: an acceleration of 3 on a
    // mass of 2 becomes a force of 6 and yields 3 again. VelocityChange does the same with an
    // impulse.
    case ForceMode::Acceleration: object.applyCentralForce(f * mass); break;
    case ForceMode::Impulse: object.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: object.applyCentralImpulse(f * mass); break;
  }
  object.activate(true);
}

void BodySet::AddTorque(BodyHandle body, const Vector3& torque, ForceMode mode) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::AddTorque");
  if (!Dynamic(record) || !Ensure(detail::IsFinite(torque), "BodySet::AddTorque: torque is not finite")) return;
  btRigidBody& object = *record->object;
  const btVector3 t = detail::ToBt(torque);
  switch (mode) {
    case ForceMode::Force: object.applyTorque(t); break;
    case ForceMode::Impulse: object.applyTorqueImpulse(t); break;
    // Both ignore the inertia: a spin rate change, now or spread over the next step.
    case ForceMode::Acceleration: record->body->pendingAngularAcceleration += torque; break;
    // Written straight to the velocity, so the angular factor has to be applied by hand to respect
    // frozen axes.
    case ForceMode::VelocityChange:
      object.setAngularVelocity(object.getAngularVelocity() + t * object.getAngularFactor());
      break;
  }
  // Catches the modes that have already changed the spin. Force and Acceleration have not acted
  // yet, so their effect is not limited here.
  const float limit = record->body->settings.maxAngularVelocity;
  const btVector3 w = object.getAngularVelocity();
  if (w.length() > limit && w.length() > 0) object.setAngularVelocity(w * (limit / w.length()));
  object.activate(true);
}

void BodySet::AddForceAtPosition(BodyHandle body, const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::AddForceAtPosition");
  if (!Dynamic(record) ||
      !Ensure(detail::IsFinite(force) && detail::IsFinite(worldPoint), "BodySet::AddForceAtPosition: input is not finite"))
    return;
  btRigidBody& object = *record->object;
  const btScalar mass = record->body->settings.mass;
  // Bullet expects the point relative to the centre of mass, in world axes. A point at (1,2,0)
  // with the centre at (1,0,0) gives an arm of (0,2,0); a zero arm would push without turning.
  const btVector3 arm = detail::ToBt(worldPoint) - object.getCenterOfMassPosition();
  const btVector3 f = detail::ToBt(force);
  switch (mode) {
    case ForceMode::Force: object.applyForce(f, arm); break;
    case ForceMode::Acceleration: object.applyForce(f * mass, arm); break;
    case ForceMode::Impulse: object.applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: object.applyImpulse(f * mass, arm); break;
  }
  object.activate(true);
}

void BodySet::AddExplosionForce(BodyHandle body, float strength, const Vector3& position, float radius,
                                float upwardsModifier, ForceMode mode) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::AddExplosionForce");
  if (!Dynamic(record) ||
      !Ensure(detail::IsFinite(strength) && detail::IsFinite(position) && detail::IsFinite(radius) &&
                  detail::IsFinite(upwardsModifier),
              "BodySet::AddExplosionForce: input is not finite"))
    return;
  const Vector3 centre = detail::FromBt(record->object->getCenterOfMassPosition());
  const float distance = Vector3::Distance(centre, position);
  // A radius of 0 or less means no limit, and the strength then does not fall off with distance.
  if (radius > 0.0f && distance >= radius) return;
  // Linear falloff: at distance 4 of radius 10, a strength of 500 acts as 300.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // Lowering the apparent source tilts the push upward, while the falloff still uses the true
  // position. A body 3 to the side with a modifier of 4 is pushed along (0.6, 0.8, 0).
  const Vector3 from = position - Vector3{0.0f, upwardsModifier, 0.0f};
  Vector3 direction = (centre - from).Normalized();
  // A blast at the body's very centre has no direction of its own: it lifts.
  if (direction.SqrLength() == 0.0f) direction = Vector3::Up();
  // Going through AddForce gives the blast the same mode handling and waking as a plain force.
  AddForce(body, direction * (strength * falloff), mode);
}

bool BodySet::IsSleeping(BodyHandle body) const {
  const ColliderRecord* record = state_.BodyOwner(body, "BodySet::IsSleeping");
  return Dynamic(record) && record->object->getActivationState() == ISLAND_SLEEPING;
}

void BodySet::WakeUp(BodyHandle body) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::WakeUp");
  if (Dynamic(record)) record->object->activate(true);
}

void BodySet::Sleep(BodyHandle body) {
  ColliderRecord* record = state_.BodyOwner(body, "BodySet::Sleep");
  // A body that carries a vehicle is never put to sleep by this call.
  if (!Dynamic(record) || record->body->vehicle) return;
  // Cleared first, so the body does not resume its old motion when something wakes it.
  record->object->setLinearVelocity(btVector3(0, 0, 0));
  record->object->setAngularVelocity(btVector3(0, 0, 0));
  record->object->setActivationState(ISLAND_SLEEPING);
}

}  // namespace eng
