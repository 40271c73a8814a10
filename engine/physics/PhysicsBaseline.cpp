/*
 * Casts a single ray straight through Bullet's own rayTest and hands back the closest hit point,
 * using PhysicsWorld only to reach the Bullet world inside it.
 */
#include "engine/physics/PhysicsBaseline.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsState.h"

namespace eng {

bool PhysicsBaseline::NativeClosestRay(const PhysicsWorld& world, const Vector3& from, const Vector3& to,
                                       Vector3& hitPoint, bool exactConvexTest) {
  const btVector3 a = detail::ToBt(from);
  const btVector3 b = detail::ToBt(to);
  btCollisionWorld::ClosestRayResultCallback callback(a, b);
  if (exactConvexTest) callback.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  world.state_->world->rayTest(a, b, callback);
  // A miss returns before hitPoint is written, so the caller's value survives.
  if (!callback.hasHit()) return false;
  hitPoint = detail::FromBt(callback.m_hitPointWorld);
  return true;
}

}  // namespace eng
