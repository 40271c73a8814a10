/*
 * Ties a scene object to a capsule in the scene's CharacterSet, where either one can move the
 * other. Transform edits reach the capsule through SyncPhysics, which compares the pose with
 * pushed_, the last one sent; Move goes the other way and writes the swept position back to the
 * object. EnterPhysics creates the capsule or revives a disabled one, and LeavePhysics disables or
 * destroys it. Until the capsule exists, setters only store their fields and queries answer as if
 * nothing was touched.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"

namespace eng {

// ---------------------------------------------------------------- settings

void CharacterController::SetHeight(float height) {
  height_ = height;
  SettingsChanged();
}

void CharacterController::SetRadius(float radius) {
  radius_ = radius;
  SettingsChanged();
}

void CharacterController::SetCentre(const Vector3& centre) {
  centre_ = centre;
  SettingsChanged();
}

void CharacterController::SetStepOffset(float stepOffset) {
  stepOffset_ = stepOffset;
  SettingsChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
  slopeLimit_ = degrees;
  SettingsChanged();
}

void CharacterController::SetSkinWidth(float skinWidth) {
  skinWidth_ = skinWidth;
  SettingsChanged();
}

// Null before the capsule is created and after it is destroyed, but not while it is merely
// disabled, so settings still reach a disabled capsule.
CharacterSet* CharacterController::Characters() const {
  return scene_ && character_.IsSet() ? &scene_->Native().Characters() : nullptr;
}

ColliderShape CharacterController::ScaledShape(const Vector3& scale) const {
  const CharacterSettings s = SettingsFor(scale);
  return ColliderShape::Capsule(s.centre, s.radius, s.height);
}

CharacterSettings CharacterController::SettingsFor(const Vector3& scale) const {
  CharacterSettings s;
  s.radius = Extent(radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z)), "radius");
  s.height = std::max(Extent(height_ * scale.y, "height"), 2.0f * s.radius);
  s.centre = Offset(Vector3::Scale(centre_, scale), "centre");
  s.stepOffset = stepOffset_;
  s.slopeLimit = slopeLimit_;
  s.skinWidth = skinWidth_;
  s.layer = Owner().Layer();
  s.userValue = PhysicsScene::KeyOf(*this);
  // The owner's own key, not GroupOf, so the group does not depend on where the object sits in the
  // hierarchy.
  s.group = PhysicsScene::KeyOf(Owner());
  return s;
}

void CharacterController::SettingsChanged() {
  // Uses the scale last sent; a newer one on the transform arrives with the next SyncPhysics.
  if (CharacterSet* set = Characters()) set->SetSettings(character_, SettingsFor(pushed_.scale));
}

// ---------------------------------------------------------------- moving

CollisionFlags CharacterController::Move(const Vector3& displacement) {
  if (!InPhysics()) return CollisionFlags::None;
  // Pending transform edits go in first; otherwise the sweep would start from the old place and
  // writing its result back would undo them.
  SyncPhysics(*scene_, detail::ObjectPose::Of(Owner()));
  CharacterSet& set = *Characters();
  const CollisionFlags flags = set.Move(character_, displacement, GetWorld().GetTime().DeltaTime());
  Owner().SetPosition(set.Position(character_));
  // Recording the pose just reached keeps the next SyncPhysics from taking this move for a
  // teleport.
  pushed_ = detail::ObjectPose::Of(Owner());
  return flags;
}

CollisionFlags CharacterController::Flags() const {
  const CharacterSet* set = Characters();
  return set ? set->Flags(character_) : CollisionFlags::None;
}

bool CharacterController::IsGrounded() const { return HasAny(Flags(), CollisionFlags::Below); }

Vector3 CharacterController::Velocity() const {
  const CharacterSet* set = Characters();
  return set ? set->Velocity(character_) : Vector3{};
}

// ---------------------------------------------------------------- physics plumbing

void CharacterController::EnterPhysics(PhysicsScene& scene) {
  scene_ = &scene;
  scene.Track(*this);
  CharacterSet& set = scene.Native().Characters();
  pushed_ = detail::ObjectPose::Of(Owner());
  pushedLayer_ = Owner().Layer();
  group_ = PhysicsScene::KeyOf(Owner());
  if (character_.IsSet()) {
    // Settings and position may have changed while disabled, so both are sent before the capsule
    // rejoins the world.
    set.SetSettings(character_, SettingsFor(pushed_.scale));
    set.SetPosition(character_, pushed_.position);
    set.SetEnabled(character_, true);
  } else {
    character_ = set.Create(SettingsFor(pushed_.scale), pushed_.position);
    handle_ = set.Collider(character_);
  }
  inWorld_ = true;
  // Colliders below now belong to this controller's group.
  scene.Regroup(Owner());
}

void CharacterController::LeavePhysics(PhysicsScene& scene, bool remove) {
  if (!character_.IsSet()) return;
  CharacterSet& set = scene.Native().Characters();
  if (remove) {
    set.Destroy(character_);
    character_ = {};
    handle_ = {};
  } else {
    set.SetEnabled(character_, false);
  }
  inWorld_ = false;
  scene.Regroup(Owner());
}

void CharacterController::SyncPhysics(PhysicsScene& scene, const detail::ObjectPose& pose) {
  CharacterSet& set = scene.Native().Characters();
  if (pose.position != pushed_.position) set.SetPosition(character_, pose.position);
  // Rotation is not compared, as the capsule stays upright; the layer travels inside the settings.
  if (pose.scale != pushed_.scale || Owner().Layer() != pushedLayer_) {
    pushedLayer_ = Owner().Layer();
    set.SetSettings(character_, SettingsFor(pose.scale));
  }
  pushed_ = pose;
}

}  // namespace eng
