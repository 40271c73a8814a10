#pragma once
#include <cstdint>

#include "engine/physics/ColliderDesc.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/PhysicsPose.h"

namespace eng {
namespace detail { struct PhysicsState; }

// The colliders of one PhysicsWorld. A collider without a rigid body stays where its owner
// puts it: call SetPose whenever the owner moves, and queries see the new place at once.
class ColliderSet {
 public:
  explicit ColliderSet(detail::PhysicsState& state) : state_(state) {}
  ColliderSet(const ColliderSet&) = delete;
  ColliderSet& operator=(const ColliderSet&) = delete;

  // Lifetime. Destroy also removes the collider's rigid body and wheels.
  ColliderHandle Create(const ColliderDesc& desc);
  void Destroy(ColliderHandle collider);
  bool IsAlive(ColliderHandle collider) const;
  int Count() const;

  // Placement: the owner's world pose. With a dynamic body, SetPose teleports the body.
  void SetPose(ColliderHandle collider, const PhysicsPose& pose);
  PhysicsPose Pose(ColliderHandle collider) const;

  // Geometry, replaceable at run time (a box's centre and size, say).
  void SetShape(ColliderHandle collider, const ColliderShape& shape);
  ColliderShape Shape(ColliderHandle collider) const;

  // Filtering and identity.
  void SetEnabled(ColliderHandle collider, bool enabled);
  bool IsEnabled(ColliderHandle collider) const;
  void SetTrigger(ColliderHandle collider, bool trigger);
  bool IsTrigger(ColliderHandle collider) const;
  void SetLayer(ColliderHandle collider, int layer);
  int Layer(ColliderHandle collider) const;
  void SetUserValue(ColliderHandle collider, uint64_t value);
  uint64_t UserValue(ColliderHandle collider) const;
  // Colliders of one group (any value but 0) ignore each other: no contacts, no trigger events,
  // and they never block each other's character moves or wheel rays. Queries still see them all.
  void SetGroup(ColliderHandle collider, uint64_t group);
  uint64_t Group(ColliderHandle collider) const;

  // The rigid body on this collider, or an unset handle.
  BodyHandle Body(ColliderHandle collider) const;

 private:
  detail::PhysicsState& state_;
};

}  // namespace eng
