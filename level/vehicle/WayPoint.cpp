/*
 * Gives followers the position to head for and records the chain's start.
 */
#include "level/vehicle/WayPoint.h"

namespace qJ {

eng::Handle<WayPoint> WayPoint::start;

void WayPoint::OnCreate() {
  if (isStart) start = eng::Handle<WayPoint>(this);
}

eng::Vector3 WayPoint::CalculateTargetPosition(const eng::Vector3& position) const {
  const eng::Vector3 here = Owner().Position();
  const eng::SceneObject* following = next.Get();
  // Height counts in this distance, and exactly 6 units is still out of reach.
  if (following && (position - here).Length() < kReachDistance) return following->Position();
  return here;
}

}  // namespace qJ
