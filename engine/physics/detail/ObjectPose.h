#pragma once
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsPose.h"

namespace eng::detail {

// An object's world placement in one walk up its parents: the composition SceneObject's own
// transforms use, without building matrices. Syncs run it for every collider before every
// query, so it stays cheap; equal transforms always give bit-equal results, so a change shows.
struct ObjectPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();  // lossy: the product of the local scales up the chain

  static ObjectPose Of(const SceneObject& object) {
    ObjectPose p{object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
      p.position = parent->LocalRotation() * Vector3::Scale(parent->LocalScale(), p.position) + parent->LocalPosition();
      p.rotation = parent->LocalRotation() * p.rotation;
      p.scale = Vector3::Scale(parent->LocalScale(), p.scale);
    }
    p.rotation = p.rotation.Normalized();
    return p;
  }

  PhysicsPose Pose() const { return {position, rotation}; }
  bool SamePlace(const ObjectPose& o) const { return position == o.position && rotation == o.rotation; }
};

}  // namespace eng::detail
