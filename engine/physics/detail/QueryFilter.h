#pragma once
#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/detail/ColliderRecord.h"

namespace eng::detail {

// Which colliders a query may report: enabled, not triggers, on a layer of the mask, and not
// the object the query belongs to (a character's own capsule, a vehicle's own body) nor others
// of its group.
struct QueryFilter {
  uint32_t layerMask = physics_layers::kAll;
  const btCollisionObject* ignore = nullptr;
  uint64_t ignoreGroup = 0;  // 0: no group is skipped

  bool Accepts(const btCollisionObject* object) const {
    const ColliderRecord* record = RecordOf(object);
    if (!record || object == ignore || record->trigger || !record->enabled) return false;
    if (ignoreGroup != 0 && record->group == ignoreGroup) return false;
    return (layerMask & physics_layers::Bit(record->layer)) != 0;
  }
};

// True when the point lies strictly inside the collider's solid (meshes have no inside).
bool ContainsPoint(const ColliderRecord& record, const btVector3& worldPoint);

}  // namespace eng::detail
