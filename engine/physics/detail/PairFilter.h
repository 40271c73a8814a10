#pragma once
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/detail/ColliderRecord.h"

namespace eng::detail {

// Which pairs of colliders the simulation looks at: anything touching a dynamic body, and
// triggers against anything that moves. Two unmoving colliders never meet, nor two of one group.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    const ColliderRecord* a = RecordOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const ColliderRecord* b = RecordOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b) return false;
    if (a->group != 0 && a->group == b->group) return false;
    if (!IsMoving(a->kind) && !IsMoving(b->kind)) return false;
    if (a->trigger || b->trigger) return true;
    return a->kind == MotionKind::Dynamic || b->kind == MotionKind::Dynamic;
  }
};

}  // namespace eng::detail
