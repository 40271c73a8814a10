/*
 * Keeps a physics body for a component and carries poses and velocities between body and object.
 * Settings live in the component's fields and are passed on when a body exists, so they outlast
 * it. EnsureBody makes the body late, at a sync or at an operation that needs it, and replaces it
 * when the collider it should ride on changes. pushed_ and bodyPose_ hold what was last exchanged,
 * which lets SyncBody and WriteBack tell a new move from one already handled. EnterPhysics has to
 * run before a body can be made.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"

namespace eng {
namespace {

// The stand-in a body rides on without a collider of its own: a trigger, so it touches nothing,
// sized like a small prop so its inertia stays sane.
constexpr float kStandInRadius = 0.5f;

}  // namespace

// ---------------------------------------------------------------- settings

BodySettings Rigidbody::Settings() const {
  BodySettings s;
  s.mass = mass_;
  s.drag = drag_;
  s.angularDrag = angularDrag_;
  s.maxAngularVelocity = maxAngularVelocity_;
  s.useGravity = useGravity_;
  s.kinematic = isKinematic_;
  s.constraints = constraints_;
  return s;
}

BodySet* Rigidbody::Bodies() const {
  // Null also covers a handle whose body is gone from the world, so callers need no other test.
  // Nothing is created here; EnsureBody does that.
  return scene_ && scene_->Native().Bodies().IsAlive(body_) ? &scene_->Native().Bodies() : nullptr;
}

void Rigidbody::SetMass(float kilograms) {
  // As in the setters below, the field keeps the value for a body made later, and a setting alone
  // does not create one.
  mass_ = kilograms;
  if (BodySet* b = Bodies()) b->SetMass(body_, kilograms);
}

void Rigidbody::SetKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  if (BodySet* b = Bodies()) b->SetKinematic(body_, kinematic);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (BodySet* b = Bodies()) b->SetUseGravity(body_, useGravity);
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  if (BodySet* b = Bodies()) b->SetDrag(body_, drag);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  angularDrag_ = angularDrag;
  if (BodySet* b = Bodies()) b->SetAngularDrag(body_, angularDrag);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  maxAngularVelocity_ = radiansPerSecond;
  if (BodySet* b = Bodies()) b->SetMaxAngularVelocity(body_, radiansPerSecond);
}

void Rigidbody::SetConstraints(BodyConstraints constraints) {
  constraints_ = constraints;
  if (BodySet* b = Bodies()) b->SetConstraints(body_, constraints);
}

Vector3 Rigidbody::CentreOfMass() const {
  if (BodySet* b = Bodies()) return b->CentreOfMass(body_);
  return centreOfMass_;
}

void Rigidbody::SetCentreOfMass(const Vector3& local) {
  centreOfMass_ = local;
  autoCentreOfMass_ = false;
  if (BodySet* b = Bodies()) b->SetCentreOfMass(body_, local);
}

Vector3 Rigidbody::WorldCentreOfMass() const {
  if (BodySet* b = Bodies()) return b->WorldCentreOfMass(body_);
  return Owner().TransformPoint(centreOfMass_);
}

// ---------------------------------------------------------------- motion

Vector3 Rigidbody::Velocity() const {
  if (BodySet* b = Bodies()) return b->Velocity(body_);
  return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  velocity_ = velocity;
  // The value must be set on the body as well: if EnsureBody replaced an old body, DropBody has
  // just overwritten velocity_ with the old one's velocity.
  if (EnsureBody()) Bodies()->SetVelocity(body_, velocity);
}

Vector3 Rigidbody::AngularVelocity() const {
  if (BodySet* b = Bodies()) return b->AngularVelocity(body_);
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
  angularVelocity_ = radiansPerSecond;
  if (EnsureBody()) Bodies()->SetAngularVelocity(body_, radiansPerSecond);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // EnsureBody builds a missing body on the spot, so a force given right after enabling, before
  // the first sync, is not lost.
  if (EnsureBody()) Bodies()->AddForce(body_, force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (EnsureBody()) Bodies()->AddTorque(body_, torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  if (EnsureBody()) Bodies()->AddForceAtPosition(body_, force, worldPoint, mode);
}

void Rigidbody::AddExplosionForce(float strength, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  // The body must stand where its object is now for the distance to be right.
  SyncBody();
  if (BodySet* b = Bodies()) b->AddExplosionForce(body_, strength, position, radius, upwardsModifier, mode);
}

void Rigidbody::MovePosition(const Vector3& position) { Owner().SetPosition(position); }

void Rigidbody::MoveRotation(const Quaternion& rotation) { Owner().SetRotation(rotation); }

bool Rigidbody::IsSleeping() const {
  BodySet* b = Bodies();
  return b && b->IsSleeping(body_);
}

void Rigidbody::WakeUp() {
  if (EnsureBody()) Bodies()->WakeUp(body_);
}

void Rigidbody::Sleep() {
  if (BodySet* b = Bodies()) b->Sleep(body_);
}

// ---------------------------------------------------------------- hooks

void Rigidbody::OnEnable() {
  if (PhysicsScene* scene = PhysicsScene::Of(GetWorld())) EnterPhysics(*scene);
}

void Rigidbody::OnDisable() {
  // An object being destroyed is removed a moment later (OnRemove).
  if (!Owner().IsBeingDestroyed()) LeavePhysics();
}

void Rigidbody::OnRemove() { LeavePhysics(); }

void Rigidbody::EnterPhysics(PhysicsScene& scene) {
  scene_ = &scene;
  active_ = true;
  scene.Track(*this);
  // The body is made at the next sync or operation, once the object's colliders have joined.
  scene.Regroup(Owner());
}

void Rigidbody::LeavePhysics() {
  // OnRemove may follow an OnDisable that already did the work. The flag also vouches for scene_,
  // as EnterPhysics sets both.
  if (!active_) return;
  DropBody();
  active_ = false;
  scene_->Regroup(Owner());
}

// ---------------------------------------------------------------- the body

Collider* Rigidbody::PreferredCarrier() const {
  // Component order decides: when an earlier collider becomes usable again, it is preferred and
  // EnsureBody moves the body onto it.
  for (const auto& component : Owner().AllComponents()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && collider->InPhysics() && collider->CanCarryBody()) return collider;
  }
  return nullptr;
}

bool Rigidbody::EnsureBody() {
  if (!active_) return false;
  Collider* wanted = PreferredCarrier();
  if (Bodies() && (wanted ? carrier_.Get() == wanted : standIn_.IsSet())) return true;
  DropBody();

  PhysicsWorld& world = scene_->Native();
  // Recorded now so that the next SyncBody sees no move and does not teleport the new body.
  pushed_ = detail::ObjectPose::Of(Owner());
  ColliderHandle ride;
  if (wanted) {
    ride = wanted->handle_;
    // It was a kinematic part of this very body's group until now.
    if (world.Bodies().IsAlive(wanted->part_)) world.Bodies().Remove(wanted->part_);
    wanted->part_ = {};
    world.Colliders().SetPose(ride, pushed_.Pose());
  } else {
    ColliderDesc desc;
    desc.shape = ColliderShape::Sphere({}, kStandInRadius);
    desc.pose = pushed_.Pose();
    desc.layer = Owner().Layer();
    desc.trigger = true;
    desc.group = PhysicsScene::KeyOf(Owner());
    standIn_ = world.Colliders().Create(desc);
    ride = standIn_;
  }
  body_ = world.Bodies().Add(ride, Settings());
  if (wanted) {
    carrier_ = wanted;
    wanted->body_ = this;
  }
  BodySet& bodies = world.Bodies();
  if (!autoCentreOfMass_) bodies.SetCentreOfMass(body_, centreOfMass_);
  if (!isKinematic_) {
    // A replaced body hands its motion on through these fields: one moving at 3 units/s keeps that
    // velocity on its new collider.
    bodies.SetVelocity(body_, velocity_);
    bodies.SetAngularVelocity(body_, angularVelocity_);
  }
  // Read back from the body instead of copied from pushed_, because WriteBack compares exactly and
  // a conversion may change the last digits.
  bodyPose_ = bodies.Pose(body_);
  return true;
}

void Rigidbody::DropBody() {
  if (!scene_) return;
  PhysicsWorld& world = scene_->Native();
  if (BodySet* b = Bodies()) {
    velocity_ = b->Velocity(body_);
    angularVelocity_ = b->AngularVelocity(body_);
    b->Remove(body_);
  }
  body_ = {};
  // Both links are cut before RefreshPart runs, so the collider is refreshed as one that carries
  // no body.
  Collider* carrier = carrier_.Get();
  carrier_ = nullptr;
  if (carrier) {
    carrier->body_ = nullptr;
    if (carrier->handle_.IsSet() && !carrier->Owner().IsBeingDestroyed()) carrier->RefreshPart(*scene_);
  }
  if (standIn_.IsSet()) {
    if (world.Colliders().IsAlive(standIn_)) world.Colliders().Destroy(standIn_);
    standIn_ = {};
  }
}

void Rigidbody::SyncBody() {
  if (!EnsureBody()) return;
  const detail::ObjectPose pose = detail::ObjectPose::Of(Owner());
  // WriteBack stores the object's placement in pushed_, so motion that came from the simulation
  // stops here; what gets past is a move made by other code.
  if (pose.SamePlace(pushed_)) return;
  pushed_ = pose;
  BodySet& bodies = *Bodies();
  bodies.SetPose(body_, pose.Pose());
  bodyPose_ = bodies.Pose(body_);
}

void Rigidbody::WriteBack() {
  BodySet* bodies = Bodies();
  if (!active_ || !bodies || isKinematic_) return;
  const PhysicsPose pose = bodies->Pose(body_);
  // A resting body leaves its object untouched, so the object's own numbers do not drift.
  if (pose.position == bodyPose_.position && pose.rotation == bodyPose_.rotation) return;
  bodyPose_ = pose;
  Owner().SetPosition(pose.position);
  Owner().SetRotation(pose.rotation);
  // Taken from the object, not from pose: going through a parent's transform can round the
  // numbers, and the next sync could read the difference as a move.
  pushed_ = detail::ObjectPose::Of(Owner());
}

}  // namespace eng
