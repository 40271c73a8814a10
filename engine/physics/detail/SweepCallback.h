#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/detail/QueryFilter.h"

namespace eng::detail {

// Closest hit of a convex sweep under our filter. Surfaces the sweep moves along or away from
// are ignored: they cannot stop it, and touching them at the start must not pin it.
class SweepCallback : public btCollisionWorld::ConvexResultCallback {
 public:
  btVector3 normal{0, 0, 0};  // world, facing the swept shape
  btVector3 point{0, 0, 0};   // world
  const btCollisionObject* object = nullptr;

  SweepCallback(const QueryFilter& filter, const btVector3& direction)
      : filter_(filter), direction_(direction) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter_.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    constexpr btScalar kParallel = 1e-4f;
    btVector3 n = normalInWorldSpace
                      ? result.m_hitNormalLocal
                      : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (n.length2() < 1e-12f) return m_closestHitFraction;
    n.normalize();
    if (n.dot(direction_) >= -kParallel) return m_closestHitFraction;
    if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    normal = n;
    point = result.m_hitPointLocal;
    object = result.m_hitCollisionObject;
    return m_closestHitFraction;
  }

 private:
  QueryFilter filter_;
  btVector3 direction_;
};

}  // namespace eng::detail
