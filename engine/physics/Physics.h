#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderHit.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

class Collider;
class PhysicsScene;

// Physics queries on the current world's scene (World::Current(), after InstallPhysics): the
// game's shorthand for PhysicsScene's own. Every query first syncs moved transforms, so it
// sees objects where they are now. Queries skip triggers and disabled colliders; the default
// ray mask skips "Ignore Raycast"; a ray never reports a collider that contains its origin.
// Without a current world or installed physics, queries log an error and find nothing.
class Physics {
 public:
  static constexpr float kInfinity = PhysicsWorld::kInfinity;

  // Closest hit along the ray; direction need not be unit length.
  static bool Raycast(const Vector3& origin, const Vector3& direction, ColliderHit& hit, float maxDistance = kInfinity,
                      uint32_t layerMask = Layers::kDefaultRaycast);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      uint32_t layerMask = Layers::kDefaultRaycast);
  // Every collider on the ray once (its nearest hit), nearest first.
  static std::vector<ColliderHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = kInfinity,
                                             uint32_t layerMask = Layers::kDefaultRaycast);
  // Closest hit on the segment from → to.
  static bool Linecast(const Vector3& from, const Vector3& to, ColliderHit& hit,
                       uint32_t layerMask = Layers::kDefaultRaycast);
  static bool Linecast(const Vector3& from, const Vector3& to, uint32_t layerMask = Layers::kDefaultRaycast);
  // Colliders touching the sphere, each once.
  static std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, uint32_t layerMask = Layers::kAll);

  // Pushes moved transforms now (queries and steps do it themselves).
  static void SyncTransforms();
  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);

 private:
  static PhysicsScene* Scene(const char* caller);
};

}  // namespace eng
