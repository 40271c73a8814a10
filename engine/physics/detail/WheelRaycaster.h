#pragma once
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btRaycastVehicle;

namespace eng::detail {

// The suspension rays of one vehicle: our filter (no triggers, not the vehicle's own body nor
// its group), and a record of which collider each wheel stands on, which the library's vehicle does not keep.
class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(const btCollisionWorld& world, const btCollisionObject* chassis)
      : world_(world), chassis_(chassis) {}
  void SetVehicle(const btRaycastVehicle* vehicle) { vehicle_ = vehicle; }

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
  // What wheel i stood on at the last step, or null.
  const btCollisionObject* GroundOf(int wheel) const;

 private:
  int WheelIndexOf(const btVector3& from) const;

  const btCollisionWorld& world_;
  const btCollisionObject* chassis_;
  const btRaycastVehicle* vehicle_ = nullptr;
  std::vector<const btCollisionObject*> ground_;
};

}  // namespace eng::detail
