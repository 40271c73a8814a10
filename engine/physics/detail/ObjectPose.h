#pragma once
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsPose.h"

namespace eng::detail {

// An object's world placement, composed parent first without building matrices. Syncs run it
// for every collider before every query, so it stays cheap; the same transforms always give
// bit-equal results (PoseCache composes in the same order), so a change shows as inequality.
// The rotation is not renormalised: the physics service does that when it takes a pose.
struct ObjectPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();  // lossy: the product of the local scales up the chain

  static ObjectPose Local(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
  }
  // The child's local transform placed in this (its parent's) pose.
  ObjectPose Then(const SceneObject& child) const {
    return {rotation * Vector3::Scale(scale, child.LocalPosition()) + position, rotation * child.LocalRotation(),
            Vector3::Scale(scale, child.LocalScale())};
  }
  static ObjectPose Of(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent ? Of(*parent).Then(object) : Local(object);
  }

  PhysicsPose Pose() const { return {position, rotation}; }
  bool SamePlace(const ObjectPose& o) const { return position == o.position && rotation == o.rotation; }
};

}  // namespace eng::detail
