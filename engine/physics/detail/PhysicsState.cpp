/*
 * Owns the Bullet world and keeps collider, body and vehicle records in step with its objects. A
 * structural change runs through Rebuild, which takes the object out of the world, replaces its
 * shape, mass and flags, places it and adds it back if it is enabled and its mesh is usable. The
 * inWorld flags mirror what the world holds, so removal happens only for what was added. Step
 * pushes settings into the library, advances it once and reads the results back. Between owner
 * pose and library frame lies the mass centre: PlaceObject adds it and ReadPose takes it off.
 */
#include "engine/physics/detail/PhysicsState.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/FieldCheck.h"
#include "engine/physics/detail/ShapeFactory.h"

namespace eng::detail {
namespace {

// Speeds under which a body may fall asleep (units/s and rad/s); the library's own are too
// high for slow-sliding props.
constexpr btScalar kSleepLinear = 0.1f;
constexpr btScalar kSleepAngular = 0.1f;
// The wheels' spring force has no cap of ours; the library's default cap is far too low.
constexpr btScalar kUnlimitedSuspensionForce = 1e9f;

// The solver multiplies movement by these factors, so 0 locks an axis and 1 leaves it free:
// freezing only y gives (1, 0, 1).
btVector3 AxisFactors(BodyConstraints c, BodyConstraints x, BodyConstraints y, BodyConstraints z) {
  return {HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f};
}

// The library's damping (v *= (1 - d)^dt) matched to ours (v *= 1 / (1 + drag * dt)).
btScalar DampingFor(float drag, float dt) {
  // Also keeps a negative drag from turning into a speed-up.
  if (drag <= 0.0f) return 0.0f;
  // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d, so dt must be above 0. With drag 1 and dt 0.02
  // the step factor is 1 / 1.02 = 0.980; to the power 50 that is 0.372, so d is 0.628.
  return static_cast<btScalar>(1.0 - std::pow(1.0 / (1.0 + double(drag) * dt), 1.0 / dt));
}

// Scales the whole vector, so the spin axis is kept: 14 rad/s under a limit of 7 is halved. The
// test for a speed above 0 guards the division.
void ClampSpin(btRigidBody& object, float maxSpeed) {
  const btVector3 w = object.getAngularVelocity();
  const btScalar speed = w.length();
  if (speed > maxSpeed && speed > 0) object.setAngularVelocity(w * (maxSpeed / speed));
}

}  // namespace

// The world keeps plain pointers to the dispatcher, broadphase, solver and configuration, so they
// must exist before it and outlive it.
PhysicsState::PhysicsState()
    : pairFilter(),
      configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get())) {
  world->setGravity(ToBt(gravity));
  // With this callback set, the library no longer applies its own group and mask test; PairFilter
  // alone decides which pairs meet.
  world->getPairCache()->setOverlapFilterCallback(&pairFilter);
}

PhysicsState::~PhysicsState() {
  // Vehicles and objects leave the world before the records that own them go.
  for (uint32_t i = 0; i < colliders.SlotCount(); ++i) {
    ColliderRecord* record = colliders.At(i);
    if (!record) continue;
    if (record->body && record->body->vehicle && record->body->vehicle->inWorld) {
      // The vehicle goes before its chassis, because the action still points at that body.
      world->removeAction(record->body->vehicle->vehicle.get());
    }
    if (record->inWorld) world->removeRigidBody(record->object.get());
  }
}

// Lookups build their error message only on failure: they run on every call of the service.
ColliderRecord* PhysicsState::Collider(ColliderHandle handle, const char* caller) const {
  ColliderRecord* record = colliders.Find(handle.index, handle.generation);
  if (!record) Log::Error(caller, ": no such collider (removed or never made)");
  return record;
}

ColliderRecord* PhysicsState::BodyOwner(BodyHandle handle, const char* caller) const {
  ColliderRecord* record = colliders.At(handle.index);
  // A body handle shares its collider's slot index, but the collider can outlive the body.
  // Comparing the whole handle rejects one left over from an earlier body in the same slot.
  const bool found = record && record->body && record->body->handle == handle;
  if (!found) Log::Error(caller, ": no such rigid body (removed or never made)");
  return found ? record : nullptr;
}

CharacterRecord* PhysicsState::Character(CharacterHandle handle, const char* caller) const {
  CharacterRecord* record = characters.Find(handle.index, handle.generation);
  if (!record) Log::Error(caller, ": no such character controller (removed or never made)");
  return record;
}

WheelRecord* PhysicsState::Wheel(WheelHandle handle, const char* caller) const {
  WheelRecord* record = wheels.Find(handle.index, handle.generation);
  if (!record) Log::Error(caller, ": no such wheel (removed or never made)");
  return record;
}

// The new record has no body yet, and Rebuild reads the body settings of a Dynamic record, so kind
// should be one of the others here.
ColliderRecord& PhysicsState::CreateCollider(const ColliderDesc& desc, MotionKind kind) {
  auto owned = std::make_unique<ColliderRecord>();
  // Stays valid after the pointer is moved into the set, since the record itself does not move on
  // the heap.
  ColliderRecord& record = *owned;
  record.shape = desc.shape;
  ShapeFactory::Sanitize(record.shape, "ColliderSet::Create");
  record.pose = desc.pose;
  // Must come before the normalisation, which cannot repair a NaN or infinite rotation.
  if (!IsFinite(record.pose.position) || !IsFinite(record.pose.rotation)) {
    Log::Error("ColliderSet::Create: field 'pose' is not finite, using the origin");
    record.pose = {};
  }
  record.pose.rotation = record.pose.rotation.Normalized();
  record.layer = FieldCheck::Layer(desc.layer, "ColliderSet::Create", "layer");
  record.trigger = desc.trigger;
  record.enabled = desc.enabled;
  record.userValue = desc.userValue;
  record.group = desc.group;
  record.kind = kind;
  // Mass 0, no motion state and no shape: Rebuild supplies the shape and, for dynamic bodies, the
  // mass.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, nullptr);
  record.object = std::make_unique<btRigidBody>(info);
  // RecordOf finds the record through this pointer. It has to be set before Rebuild adds the
  // object, as PairFilter turns down objects without a record.
  record.object->setUserPointer(&record);

  const uint32_t generation = NewGeneration();
  const uint32_t index = colliders.Insert(std::move(owned), generation);
  record.handle = {index, generation};
  Rebuild(record);
  return record;
}

// The body goes first, so its vehicle and wheels are released while the record still exists.
// inWorld is tested only afterwards, and the reference must not be used once the slot is erased.
void PhysicsState::DestroyCollider(ColliderRecord& record) {
  RemoveBody(record);
  if (record.inWorld) world->removeRigidBody(record.object.get());
  record.inWorld = false;
  colliders.Erase(record.handle.index);
}

// Builds the new shape completely before letting the old one go, so the object has a valid shape
// throughout.
void PhysicsState::BuildShape(ColliderRecord& record) {
  std::unique_ptr<MeshData> mesh;
  std::unique_ptr<btCollisionShape> base = ShapeFactory::Build(record.shape, mesh, "ColliderSet");
  record.meshValid = base != nullptr;
  // An unusable mesh keeps an empty stand-in so the object stays whole; it never enters the world.
  if (!base) base = std::make_unique<btCompoundShape>();
  const Vector3 centre = record.shape.kind == ShapeKind::Mesh ? Vector3{} : record.shape.centre;
  // The body frame sits at the mass centre, so the shape is shifted by the difference. A box
  // centred at (0, 1, 0) with its mass centre at (0, 0.4, 0) gets (0, 0.6, 0).
  const btVector3 offset = ToBt(centre - record.MassCentre());

  std::unique_ptr<btCompoundShape> compound;
  // Compares squared length, so offsets up to about 1e-6 units count as centred and need no
  // wrapper.
  if (offset.length2() > 1e-12f) {
    compound = std::make_unique<btCompoundShape>(false, 1);
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), offset), base.get());
  }
  record.object->setCollisionShape(compound ? static_cast<btCollisionShape*>(compound.get()) : base.get());
  // Only now may the old shapes go: the object pointed at them until the line above.
  record.compound = std::move(compound);
  // The old shape is freed here, before the mesh data on the next line, because a mesh shape reads
  // its triangles in place.
  record.baseShape = std::move(base);
  record.mesh = std::move(mesh);
  record.shapeOffset = offset;
}

// Takes the object out first because the library sorts bodies by kind and computes their bounds
// when they are added. Placement uses record.pose, so a dynamic body that has moved needs its
// current pose stored there beforehand, or it jumps back.
void PhysicsState::Rebuild(ColliderRecord& record) {
  btRigidBody& object = *record.object;
  if (record.inWorld) world->removeRigidBody(&object);
  record.inWorld = false;

  if (record.kind == MotionKind::Dynamic && record.shape.kind == ShapeKind::Mesh) {
    Log::Error("BodySet: a mesh collider cannot be a dynamic body; it stays kinematic");
    record.kind = MotionKind::Kinematic;
    // Keeps the settings in agreement with the kind just forced.
    if (record.body) record.body->settings.kinematic = true;
  }
  // Must precede BuildShape, which derives the shape offset from the mass centre. Without a custom
  // centre the two coincide for primitive shapes and the offset is zero.
  if (record.body && !record.body->customCentre) {
    record.body->centreOfMass = record.shape.kind == ShapeKind::Mesh ? Vector3{} : record.shape.centre;
  }
  BuildShape(record);

  if (record.kind == MotionKind::Dynamic) {
    ApplyBodySettings(record);
    // Forced, because the plain setter does not leave DISABLE_DEACTIVATION once it is set.
    object.forceActivationState(record.body->vehicle ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // The argument makes this work even while the object still carries a kinematic flag from its
    // former kind, which is cleared further down.
    object.activate(true);
  } else {
    // Zero mass means immovable to the solver. The factors and velocities are reset as well, so
    // nothing from a former dynamic body lingers.
    object.setMassProps(0, btVector3(0, 0, 0));
    object.setLinearFactor(btVector3(1, 1, 1));
    object.setAngularFactor(btVector3(1, 1, 1));
    object.setLinearVelocity(btVector3(0, 0, 0));
    object.setAngularVelocity(btVector3(0, 0, 0));
    object.updateInertiaTensor();
    // The library skips sleeping kinematic objects when it works out their speed, so the moving
    // kinds are kept awake.
    object.forceActivationState(IsMoving(record.kind) ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  }
  // After the mass: the library marks every massless object static.
  int flags = object.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (record.kind == MotionKind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (record.kind == MotionKind::Kinematic || record.kind == MotionKind::Character) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  // Contacts are still found for a trigger, but the solver does not act on them.
  if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);

  object.setSleepingThresholds(kSleepLinear, kSleepAngular);
  // Placed as a teleport, so a rebuild does not show up as speed. The flags and the place must be
  // settled before addRigidBody, which reads both.
  PlaceObject(record, true);

  if (record.enabled && record.meshValid) {
    world->addRigidBody(&object);
    record.inWorld = true;
  }
}

void PhysicsState::ApplyBodySettings(ColliderRecord& record) {
  btRigidBody& object = *record.object;
  const BodySettings& s = record.body->settings;
  btVector3 inertia(0, 0, 0);
  // Taken from the bare shape, not the compound, so a shifted mass centre does not change the
  // inertia.
  record.baseShape->calculateLocalInertia(s.mass, inertia);
  // The mass must be above 0: the library marks a massless object static.
  object.setMassProps(s.mass, inertia);
  object.updateInertiaTensor();
  object.setLinearFactor(AxisFactors(s.constraints, BodyConstraints::FreezePositionX, BodyConstraints::FreezePositionY,
                                     BodyConstraints::FreezePositionZ));
  object.setAngularFactor(AxisFactors(s.constraints, BodyConstraints::FreezeRotationX, BodyConstraints::FreezeRotationY,
                                      BodyConstraints::FreezeRotationZ));
  if (s.useGravity) {
    object.setFlags(object.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    object.setGravity(ToBt(gravity));
  } else {
    // Zero gravity alone would not last: addRigidBody gives the world's gravity to dynamic bodies
    // that lack this flag.
    object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    object.setGravity(btVector3(0, 0, 0));
  }
}

// Sets the library frame from the owner pose. An unrotated owner at (10, 0, 0) with mass centre
// (0, 1, 0) puts the frame at (10, 1, 0).
void PhysicsState::PlaceObject(ColliderRecord& record, bool teleport) {
  btRigidBody& object = *record.object;
  const btTransform frame(ToBt(record.pose.rotation),
                          ToBt(record.pose.position + record.pose.rotation * record.MassCentre()));
  object.setWorldTransform(frame);
  // A kinematic object keeps its previous place so the step can tell its speed from the move.
  const bool sweep = !teleport && (record.kind == MotionKind::Kinematic || record.kind == MotionKind::Character);
  // For a swept kinematic object the library divides the gap between the two transforms by the
  // step: 0.1 units in 0.02 s reads as 5 units/s. Updating both leaves no gap, hence no speed.
  if (!sweep) object.setInterpolationWorldTransform(frame);
  if (record.kind == MotionKind::Dynamic) object.activate(true);
  if (record.inWorld) world->updateSingleAabb(&object);
}

// The inverse of PlaceObject: a frame at (10, 1, 0) with mass centre (0, 1, 0) gives (10, 0, 0)
// back. Other kinds are moved only by their owner, so the stored pose is current.
PhysicsPose PhysicsState::ReadPose(const ColliderRecord& record) const {
  if (record.kind != MotionKind::Dynamic) return record.pose;
  const btTransform& frame = record.object->getWorldTransform();
  const Quaternion rotation = FromBt(frame.getRotation());
  return {FromBt(frame.getOrigin()) - rotation * record.MassCentre(), rotation};
}

void PhysicsState::RemoveBody(ColliderRecord& record) {
  if (!record.body) return;
  if (VehicleRecord* vehicle = record.body->vehicle.get()) {
    // Both the action and the wheel slots must go before the body is reset below, since that frees
    // the vehicle and its list of wheels.
    if (vehicle->inWorld) world->removeAction(vehicle->vehicle.get());
    for (const WheelHandle& wheel : vehicle->wheels) wheels.Erase(wheel.index);
  }
  Reconfigure(record, [&] {
    record.body.reset();
    record.kind = MotionKind::Static;
  });
}

// Makes a fresh library vehicle from the wheel list. It is left out of the world; PrepareVehicles
// adds it at the next step if it qualifies.
void PhysicsState::RebuildVehicle(ColliderRecord& record) {
  VehicleRecord& v = *record.body->vehicle;
  if (v.inWorld) world->removeAction(v.vehicle.get());
  v.inWorld = false;
  btRaycastVehicle::btVehicleTuning tuning;
  v.raycaster = std::make_unique<WheelRaycaster>(*world, record.object.get());
  v.vehicle = std::make_unique<btRaycastVehicle>(tuning, record.object.get(), v.raycaster.get());
  // Axis indices for right, up and forward: X, Y and Z.
  v.vehicle->setCoordinateSystem(0, 1, 2);
  // The raycaster is needed to construct the vehicle, so it can only learn of the vehicle
  // afterwards.
  v.raycaster->SetVehicle(v.vehicle.get());
  // Wheels are added in list order, so a wheel's position in the list is also its library index;
  // PrepareVehicles and FinishStep rely on that.
  for (const WheelHandle& handle : v.wheels) {
    WheelRecord& w = *wheels.Find(handle.index, handle.generation);
    // A new library wheel starts at rotation 0; an old value here would show as a false jump in
    // rpm.
    w.lastRotation = 0.0f;
    // The axle points to -X so the library's rolling direction is the body's +Z.
    v.vehicle->addWheel(ToBt(w.settings.mount - record.MassCentre()), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                        w.settings.suspensionDistance, w.settings.radius, tuning, false);
  }
  record.object->forceActivationState(v.wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
}

void PhysicsState::PrepareBodies(float dt) {
  for (uint32_t i = 0; i < colliders.SlotCount(); ++i) {
    ColliderRecord* record = colliders.At(i);
    if (!record || record->kind != MotionKind::Dynamic || !record->inWorld) continue;
    BodyData& body = *record->body;
    btRigidBody& object = *record->object;
    // Set again at each step because the converted value depends on dt.
    object.setDamping(DampingFor(body.settings.drag, dt), DampingFor(body.settings.angularDrag, dt));
    if (body.pendingAngularAcceleration.SqrLength() > 0) {
      // The angular factor keeps frozen axes still. An acceleration of 10 rad/s² over 0.02 s adds
      // 0.2 rad/s; it is then cleared so that it acts for one step only.
      object.setAngularVelocity(object.getAngularVelocity() +
                                ToBt(body.pendingAngularAcceleration) * dt * object.getAngularFactor());
      body.pendingAngularAcceleration = {};
    }
    // Comes last so that the spin just added is limited too.
    ClampSpin(object, body.settings.maxAngularVelocity);
  }
}

void PhysicsState::PrepareVehicles(float dt) {
  for (uint32_t i = 0; i < colliders.SlotCount(); ++i) {
    ColliderRecord* record = colliders.At(i);
    if (!record || !record->body || !record->body->vehicle) continue;
    VehicleRecord& v = *record->body->vehicle;
    // Checked at each step, so disabling the collider, turning it kinematic or removing its last
    // wheel takes the vehicle out without further calls.
    const bool wanted = record->kind == MotionKind::Dynamic && record->inWorld && !v.wheels.empty();
    if (wanted != v.inWorld) {
      if (wanted) world->addAction(v.vehicle.get());
      else world->removeAction(v.vehicle.get());
      v.inWorld = wanted;
    }
    if (!wanted) continue;
    const float mass = record->body->settings.mass;
    for (int w = 0; w < static_cast<int>(v.wheels.size()); ++w) {
      const WheelRecord& wheel = *wheels.Find(v.wheels[w].index, v.wheels[w].generation);
      const WheelSettings& s = wheel.settings;
      btWheelInfo& info = v.vehicle->getWheelInfo(w);
      // The library scales its spring and damper by the body's mass; ours are in newtons.
      info.m_suspensionStiffness = s.spring / mass;
      // With a damper of 4200 and a mass of 1400 the library gets 3, and multiplies by the mass
      // again when it computes the force.
      info.m_wheelsDampingCompression = s.damper / mass;
      info.m_wheelsDampingRelaxation = s.damper / mass;
      info.m_maxSuspensionForce = kUnlimitedSuspensionForce;
      // The library wants this one in centimetres: 0.3 becomes 30.
      info.m_maxSuspensionTravelCm = s.suspensionDistance * 100.0f;
      info.m_suspensionRestLength1 = s.suspensionDistance;
      info.m_wheelsRadius = s.radius;
      info.m_frictionSlip = s.frictionSlip;
      info.m_rollInfluence = s.rollInfluence;
      info.m_chassisConnectionPointCS = ToBt(s.mount - record->MassCentre());
      // Torque over radius is the force at the tread: 300 at radius 0.4 gives 750. The brake below
      // is further multiplied by dt, so 1000 of force over 0.02 s is an impulse of 20.
      info.m_engineForce = wheel.motorTorque / s.radius;
      // The library's brake is the largest rolling impulse per step.
      info.m_brake = wheel.brakeTorque / s.radius * dt;
      info.m_steering = wheel.steerAngle * math::kDeg2Rad;
    }
  }
}

void PhysicsState::FinishStep(float dt) {
  for (uint32_t i = 0; i < colliders.SlotCount(); ++i) {
    ColliderRecord* record = colliders.At(i);
    if (!record || !record->body) continue;
    // Clamped again because contacts and joints may have raised the spin during the step.
    if (record->kind == MotionKind::Dynamic) ClampSpin(*record->object, record->body->settings.maxAngularVelocity);
    VehicleRecord* v = record->body->vehicle.get();
    if (!v || !v->inWorld) continue;
    for (int w = 0; w < static_cast<int>(v->wheels.size()); ++w) {
      WheelRecord& wheel = *wheels.Find(v->wheels[w].index, v->wheels[w].generation);
      const float rotation = v->vehicle->getWheelInfo(w).m_rotation;
      // The library's rotation adds up in radians, so the difference is this step's turn: 0.628
      // rad in 0.02 s is 31.4 rad/s, or 300 rpm.
      wheel.rpm = (rotation - wheel.lastRotation) / dt * 60.0f / (2.0f * math::kPi);
      wheel.lastRotation = rotation;
    }
  }
  // Runs after the library step, so it sees the contacts of the step just made.
  triggers.Collect(*dispatcher);
}

// dt must be above 0, as the damping and rpm formulas divide by it. Preparation comes before the
// library step because that step consumes the damping, wheel and velocity values.
void PhysicsState::Step(float dt) {
  PrepareBodies(dt);
  PrepareVehicles(dt);
  // No sub-steps: exactly one library step of dt, so equal inputs give equal results.
  world->stepSimulation(dt, 0, dt);
  FinishStep(dt);
  ++stepCount;
}

}  // namespace eng::detail
