/*
 * Casts the suspension rays for a Bullet raycast vehicle and notes the object under each wheel.
 * Until SetVehicle has supplied a vehicle, rays still report hits, but no ground is recorded.
 */
#include "engine/physics/detail/WheelRaycaster.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/physics/detail/ClosestRayCallback.h"

namespace eng::detail {

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  ClosestRayCallback callback(from, to, QueryFilter{physics_layers::kDefaultRaycast, chassis_, RecordOf(chassis_)->group});
  world_.rayTest(from, to, callback);
  const btCollisionObject* hit = callback.hasHit() ? callback.m_collisionObject : nullptr;
  const int wheel = WheelIndexOf(from);
  // Recorded before the early return below, so a wheel that leaves the ground is set back to null.
  if (wheel >= 0) {
    if (ground_.size() <= static_cast<size_t>(wheel)) ground_.resize(wheel + 1, nullptr);
    ground_[wheel] = hit;
  }
  if (!hit) return nullptr;
  result.m_hitPointInWorld = callback.m_hitPointWorld;
  result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
  result.m_distFraction = callback.m_closestHitFraction;
  return const_cast<btCollisionObject*>(hit);
}

const btCollisionObject* WheelRaycaster::GroundOf(int wheel) const {
  return wheel >= 0 && static_cast<size_t>(wheel) < ground_.size() ? ground_[wheel] : nullptr;
}

int WheelRaycaster::WheelIndexOf(const btVector3& from) const {
  // The vehicle casts from each wheel's own mount point, so the address names the wheel.
  if (!vehicle_) return -1;
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    // Compares addresses, not coordinates, so a copied start point would match no wheel and two
    // wheels mounted at one spot stay distinct.
    if (&vehicle_->getWheelInfo(i).m_raycastInfo.m_hardPointWS == &from) return i;
  }
  return -1;
}

}  // namespace eng::detail
