#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/QueryFilter.h"

namespace eng::detail {

// The library's closest-hit ray under our filter, skipping colliders that contain the origin
// and the back faces of mesh triangles.
class ClosestRayCallback : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestRayCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : ClosestRayResultCallback(from, to), filter_(filter) {
    // The library's default ray-versus-convex test is off by millimetres on large boxes.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return filter_.Accepts(object) && !ContainsPoint(*RecordOf(object), m_rayFromWorld);
  }

 private:
  QueryFilter filter_;
};

}  // namespace eng::detail
