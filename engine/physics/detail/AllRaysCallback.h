#pragma once
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/QueryFilter.h"

namespace eng::detail {

// Every hit along a ray under our filter (the same rules as ClosestRayCallback), unsorted.
class AllRaysCallback : public btCollisionWorld::RayResultCallback {
 public:
  struct Hit {
    btScalar fraction;
    btVector3 normal;  // world
    const btCollisionObject* object;
  };
  std::vector<Hit> hits;

  AllRaysCallback(const btVector3& from, const QueryFilter& filter) : from_(from), filter_(filter) {
    // The library's default ray-versus-convex test is off by millimetres on large boxes.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return filter_.Accepts(object) && !ContainsPoint(*RecordOf(object), from_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits.push_back({result.m_hitFraction, normal, result.m_collisionObject});
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;  // stays 1: keep looking past this hit
  }

 private:
  btVector3 from_;
  QueryFilter filter_;
};

}  // namespace eng::detail
