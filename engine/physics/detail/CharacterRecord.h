#pragma once
#include <memory>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/math/Vector3.h"
#include "engine/physics/CharacterSettings.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/PhysicsHandle.h"

namespace eng::detail {

// A character controller: where it stands and what its last move found.
struct CharacterRecord {
  CharacterHandle handle;
  CharacterSettings settings;
  Vector3 position;                 // the owner's position
  bool enabled = true;
  CollisionFlags flags = CollisionFlags::None;  // of the last move
  Vector3 velocity;                 // of the last move
  ColliderHandle collider;          // the capsule seen by everything else
  std::unique_ptr<btCapsuleShape> sweepShape;  // the capsule the moves sweep
};

}  // namespace eng::detail
