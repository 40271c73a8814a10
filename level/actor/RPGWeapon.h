#pragma once
#include "framework/cache/TemplateURI.h"
#include "level/actor/EnemyWeapon.h"

namespace qJ {

// The rocket soldier's launcher: one rocket a shot, aimed exactly, flying in a straight line to
// a point 2 units below the target in RPGAI::rpgFlyTime. The rocket itself harms nothing: the
// soldier's impact decides.
class RPGWeapon : public EnemyWeapon {
 public:
  static constexpr const char* kLauncherTemplate = "Prefabs/Weapon/WP_RPG_01";
  static constexpr const char* kRocketTemplate = TemplateURI::rpgRocket;  // pooled
  static constexpr float kRocketSeconds = 5.0f;  // game seconds before a rocket is parked again
  static constexpr float kAimDrop = 2.0f;        // the rocket flies this far below the aim point

  RPGWeapon() { gunTemplate = kLauncherTemplate; }

  template <class S>
  static void Describe(S& s) {
    EnemyWeapon::Describe(s);
  }

  float GetRandomTargetLen() const override { return 0.0f; }
  int GetShootNum() const override { return 1; }
  // Takes a rocket from the pool at the muzzle, its back (local -z) along the flight, and sends
  // it to the lowered point on game time.
  void CastRay(const eng::Vector3& aimPoint) override;
};

}  // namespace qJ
