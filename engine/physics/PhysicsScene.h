#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderHit.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

class Collider;
class Rigidbody;
class WheelCollider;

// The physics of one World's scene objects: a PhysicsWorld kept in step with the collider,
// rigid body, character and wheel components. InstallPhysics makes one per world and hooks
// Step into the world's fixed physics steps.
//
// Each step: moved transforms are pushed in (SyncTransforms), the world steps by the world's
// fixed delta, dynamic bodies write their poses back to their objects, and trigger enter and
// exit events go to the TriggerListeners. Queries sync moved transforms first, so they always
// see the objects where they are now. Queries skip triggers and disabled colliders; the default
// ray mask skips the "Ignore Raycast" layer.
class PhysicsScene {
 public:
  explicit PhysicsScene(World& world) : world_(world) {}
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  // The scene of a world, or null before InstallPhysics.
  static PhysicsScene* Of(const World& world) { return world.GetService<PhysicsScene>(); }
  World& GetWorld() const { return world_; }
  PhysicsWorld& Native() { return native_; }
  const PhysicsWorld& Native() const { return native_; }

  // --- the frame
  // Pushes moved transforms, scales and layers of every tracked component into the world.
  void SyncTransforms();
  // One fixed step of dt seconds (sync, simulate, write back, trigger events).
  void Step(float dt);

  // --- queries (each syncs first); directions need not be unit length
  bool Raycast(const Vector3& origin, const Vector3& direction, ColliderHit& hit,
               float maxDistance = PhysicsWorld::kInfinity, uint32_t layerMask = Layers::kDefaultRaycast);
  // Every collider on the ray once (its nearest hit), nearest first.
  std::vector<ColliderHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                      float maxDistance = PhysicsWorld::kInfinity,
                                      uint32_t layerMask = Layers::kDefaultRaycast);
  bool Linecast(const Vector3& from, const Vector3& to, ColliderHit& hit,
                uint32_t layerMask = Layers::kDefaultRaycast);
  // Colliders touching the sphere, each once, in the physics world's slot order.
  std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, uint32_t layerMask = Layers::kAll);

  // --- identity
  // The component behind a collider of the world (null for colliders made on the raw service).
  Collider* ColliderOf(ColliderHandle collider) const;
  // A scene object's or component's key as physics user values and groups store it.
  static uint64_t KeyOf(const Object& object);
  static Object* FromKey(uint64_t key);
  // The group of colliders on or under an object: the key of the nearest object at or above it
  // with an enabled rigid body or character controller (0 when none). Colliders of one group
  // never touch each other, so a body's parts do not fight it.
  static uint64_t GroupOf(const SceneObject& object);

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class WheelCollider;
  friend class CharacterController;
  friend PhysicsScene& InstallPhysics(World& world);

  void Track(Collider& collider);
  void Track(Rigidbody& body);
  void Track(WheelCollider& wheel);
  // Recomputes the groups of the colliders on and under an object (a body owner came or went).
  void Regroup(SceneObject& top);
  // Components enabled before the scene was installed join it.
  void Adopt();
  ColliderHit MakeHit(const RaycastHit& hit) const;
  void DeliverTriggerEvents();

  World& world_;
  PhysicsWorld native_;
  std::vector<Handle<Collider>> colliders_;    // entry order; dead ones dropped at the next sync
  std::vector<Handle<Rigidbody>> bodies_;
  std::vector<Handle<WheelCollider>> wheels_;
  int systemId_ = 0;
};

}  // namespace eng
