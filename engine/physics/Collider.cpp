/*
 * Mirrors a component's transform, layer and shape into the native ColliderSet. EnterPhysics
 * creates the collider once and keeps its handle through disables; SyncPhysics then sends only
 * what differs from pushed_ and pushedLayer_, the state last sent. Derived classes supply
 * ScaledShape and pass its values through Extent and Offset. A collider that belongs to a group
 * but carries no Rigidbody also gets a kinematic part body, which RefreshPart adds and removes.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace eng {
namespace {

// The service's smallest usable extent; flat boxes (hit areas) get this thickness.
constexpr float kMinExtent = 1e-4f;

}  // namespace

void Collider::SetTrigger(bool trigger) {
  if (trigger && !CanBeTrigger()) {
    Log::Error(TypeName(), " on '", Owner().Name(), "': cannot be a trigger");
    return;
  }
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  // Without a handle the flag is only stored; EnterPhysics hands it over when it creates the
  // collider.
  if (scene_ && handle_.IsSet()) scene_->Native().Colliders().SetTrigger(handle_, trigger);
}

Rigidbody* Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

// Reads the live transform, not pushed_, so it also works for a collider that has not entered
// physics.
ColliderShape Collider::PlacedShape(PhysicsPose& pose) const {
  const detail::ObjectPose placed = detail::ObjectPose::Of(Owner());
  pose = placed.Pose();
  return ScaledShape(placed.scale);
}

void Collider::ShapeChanged() {
  if (scene_ && handle_.IsSet()) scene_->Native().Colliders().SetShape(handle_, ScaledShape(pushed_.scale));
}

float Collider::Extent(float value, const char* field) const {
  if (!std::isfinite(value)) {
    Log::Error(TypeName(), " on '", Owner().Name(), "': field '", field, "' is not finite after the object's scale; using 1");
    return 1.0f;
  }
  // Size -2 gives 2 and 0 gives 0.0001. The finite check has to come first, since std::max with
  // NaN as its first argument returns NaN.
  return std::max(std::fabs(value), kMinExtent);
}

Vector3 Collider::Offset(const Vector3& value, const char* field) const {
  if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) return value;
  Log::Error(TypeName(), " on '", Owner().Name(), "': field '", field, "' is not finite after the object's scale; using 0");
  return {};
}

void Collider::OnEnable() {
  if (PhysicsScene* scene = PhysicsScene::Of(GetWorld())) EnterPhysics(*scene);
}

void Collider::OnDisable() {
  // An object being destroyed is removed a moment later; taking it out first would rebuild it.
  if (scene_ && !Owner().IsBeingDestroyed()) LeavePhysics(*scene_, false);
}

void Collider::OnRemove() {
  if (scene_) LeavePhysics(*scene_, true);
}

void Collider::EnterPhysics(PhysicsScene& scene) {
  scene_ = &scene;
  scene.Track(*this);
  ColliderSet& set = scene.Native().Colliders();
  if (handle_.IsSet()) {
    // Back after a disable: catch up with what changed meanwhile, then rejoin.
    SyncPhysics(scene, detail::ObjectPose::Of(Owner()));
    RefreshGroup(scene);
    set.SetEnabled(handle_, true);
    inWorld_ = true;
    return;
  }
  pushed_ = detail::ObjectPose::Of(Owner());
  pushedLayer_ = Owner().Layer();
  group_ = PhysicsScene::GroupOf(Owner());
  ColliderDesc desc;
  desc.shape = ScaledShape(pushed_.scale);
  desc.pose = pushed_.Pose();
  desc.layer = pushedLayer_;
  desc.trigger = isTrigger_;
  desc.userValue = PhysicsScene::KeyOf(*this);
  desc.group = group_;
  handle_ = set.Create(desc);
  inWorld_ = true;
  // Needs both handle_ and group_, so it comes last.
  RefreshPart(scene);
}

void Collider::LeavePhysics(PhysicsScene& scene, bool remove) {
  // A body riding here moves to another collider (or a stand-in) at the next sync.
  if (Rigidbody* body = body_.Get()) body->DropBody();
  if (!handle_.IsSet()) return;
  ColliderSet& set = scene.Native().Colliders();
  if (remove) {
    set.Destroy(handle_);  // its part body goes with it
    handle_ = {};
    part_ = {};
  } else {
    set.SetEnabled(handle_, false);
  }
  inWorld_ = false;
}

void Collider::SyncPhysics(PhysicsScene& scene, const detail::ObjectPose& pose) {
  ColliderSet& set = scene.Native().Colliders();
  // A body's collider is placed by its body (Rigidbody::SyncBody).
  if (!body_ && !pose.SamePlace(pushed_)) set.SetPose(handle_, pose.Pose());
  if (pose.scale != pushed_.scale) set.SetShape(handle_, ScaledShape(pose.scale));
  // Updated after the comparisons above, and also when a body does the placing, so that pose is
  // not sent later as a change.
  pushed_ = pose;
  if (Owner().Layer() != pushedLayer_) {
    pushedLayer_ = Owner().Layer();
    set.SetLayer(handle_, pushedLayer_);
  }
}

void Collider::RefreshGroup(PhysicsScene& scene) {
  const uint64_t group = PhysicsScene::GroupOf(Owner());
  if (group == group_) return;
  group_ = group;
  scene.Native().Colliders().SetGroup(handle_, group);
  // The part body depends on whether group_ is zero, so a change of group can add or drop it.
  RefreshPart(scene);
}

void Collider::RefreshPart(PhysicsScene& scene) {
  BodySet& bodies = scene.Native().Bodies();
  const bool wanted = group_ != 0 && !body_;
  // Acts only when wish and state differ, so a repeated call adds no second body. Group 7 without
  // a Rigidbody wants a part; once body_ is set, the next call removes it.
  if (wanted == bodies.IsAlive(part_)) return;
  if (wanted) {
    BodySettings kinematic;
    kinematic.kinematic = true;
    part_ = bodies.Add(handle_, kinematic);
  } else {
    bodies.Remove(part_);
    part_ = {};
  }
}

}  // namespace eng
