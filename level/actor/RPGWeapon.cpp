/*
 * Gives each shot its visible rocket: a pooled object placed at the muzzle and moved by a tween,
 * with no collision or damage handled here.
 */
#include "level/actor/RPGWeapon.h"

#include "engine/math/Quaternion.h"
#include "engine/ui/TweenPosition.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TempContainer.h"
#include "level/actor/RPGAI.h"

namespace qJ {

void RPGWeapon::CastRay(const eng::Vector3& aimPoint) {
  const eng::Vector3 from = firePositionTo ? firePositionTo->Position() : Owner().Position();
  const eng::Vector3 to = aimPoint - eng::Vector3{0.0f, kAimDrop, 0.0f};
  const eng::Vector3 direction = (to - from).Normalized();
  eng::SceneObject* rocket = MvObjectPool::Instance().Obtain(
      kRocketTemplate, from, eng::Quaternion::LookRotation(direction * -1.0f), kRocketSeconds);
  if (!rocket) return;
  // Under the shared container, the rocket does not follow the soldier's movements in flight.
  rocket->SetParent(&TempContainer::Instance().Owner());
  eng::TweenPosition& flight = eng::TweenPosition::Begin(*rocket, RPGAI::rpgFlyTime, to, true);
  // Scaled time makes slow motion slow the flight too.
  flight.ignoreTimeScale = false;
}

}  // namespace qJ
