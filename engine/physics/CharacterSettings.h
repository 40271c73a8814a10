#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsLayers.h"

namespace eng {

// The capsule of a character controller. It stands upright whatever the owner's rotation.
struct CharacterSettings {
  float height = 2.0f;            // tip to tip, at least 2 x radius
  float radius = 0.5f;
  Vector3 centre;                 // capsule middle relative to the owner's position, world axes
  float stepOffset = 0.3f;        // ledges up to this height are climbed while walking
  float slopeLimit = 45.0f;       // degrees; steeper ground is a wall
  float skinWidth = 0.08f;        // gap kept to everything touched
  int layer = physics_layers::kDefault;       // the capsule's own layer, seen by other queries
  uint32_t collisionMask = physics_layers::kAll;  // layers that block the moves
  uint64_t userValue = 0;         // user value of the capsule's collider
  uint64_t group = 0;             // the capsule's collider group (ColliderSet::SetGroup)
};

}  // namespace eng
