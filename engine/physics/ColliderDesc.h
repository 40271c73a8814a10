#pragma once
#include <cstdint>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsPose.h"

namespace eng {

// Everything a new collider starts with. Without a rigid body a collider stays where its owner
// puts it (ColliderSet::SetPose).
struct ColliderDesc {
  ColliderShape shape;
  PhysicsPose pose;                        // the owner's world pose
  int layer = physics_layers::kDefault;    // 0..31
  bool trigger = false;                    // overlaps report events, nothing collides, queries skip it
  bool enabled = true;                     // disabled: out of the world (no contacts, queries, events)
  uint64_t userValue = 0;                  // the owner's own key, handed back by queries and events
  uint64_t group = 0;                      // see ColliderSet::SetGroup; 0 for none
};

}  // namespace eng
