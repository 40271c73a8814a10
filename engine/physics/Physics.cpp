/*
 * Forwards static calls to the physics scene of whichever world is current at that moment. Public
 * calls reach Scene directly or through their fuller overload, and a null scene turns into false,
 * an empty list, a default vector or no action. No scene is remembered between calls, so changing
 * the current world redirects the next one.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"

namespace eng {

PhysicsScene* Physics::Scene(const char* caller) {
  World* world = World::Current();
  // The world is tested first because Of needs a reference; a missing world and a missing scene
  // then share one message.
  PhysicsScene* scene = world ? PhysicsScene::Of(*world) : nullptr;
  if (!scene) Log::Error("Physics::", caller, ": no physics in the current world (InstallPhysics was not called)");
  return scene;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, ColliderHit& hit, float maxDistance,
                      uint32_t layerMask) {
  PhysicsScene* scene = Scene("Raycast");
  // Without a scene, hit stays as the caller passed it.
  return scene && scene->Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask) {
  ColliderHit ignored;
  // Going through the full overload keeps a yes-or-no ray under the same rules as one that reports
  // its hit.
  return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

std::vector<ColliderHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                             uint32_t layerMask) {
  PhysicsScene* scene = Scene("RaycastAll");
  return scene ? scene->RaycastAll(origin, direction, maxDistance, layerMask) : std::vector<ColliderHit>{};
}

bool Physics::Linecast(const Vector3& from, const Vector3& to, ColliderHit& hit, uint32_t layerMask) {
  PhysicsScene* scene = Scene("Linecast");
  return scene && scene->Linecast(from, to, hit, layerMask);
}

bool Physics::Linecast(const Vector3& from, const Vector3& to, uint32_t layerMask) {
  ColliderHit ignored;
  return Linecast(from, to, ignored, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& centre, float radius, uint32_t layerMask) {
  PhysicsScene* scene = Scene("OverlapSphere");
  return scene ? scene->OverlapSphere(centre, radius, layerMask) : std::vector<Collider*>{};
}

void Physics::SyncTransforms() {
  if (PhysicsScene* scene = Scene("SyncTransforms")) scene->SyncTransforms();
}

Vector3 Physics::Gravity() {
  PhysicsScene* scene = Scene("Gravity");
  return scene ? scene->Native().Gravity() : Vector3{};
}

void Physics::SetGravity(const Vector3& gravity) {
  // Without a scene the value is dropped, not kept for a later InstallPhysics.
  if (PhysicsScene* scene = Scene("SetGravity")) scene->Native().SetGravity(gravity);
}

}  // namespace eng
