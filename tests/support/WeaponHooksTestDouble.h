#pragma once
#include "player/hooks/IWeaponHooks.h"

namespace qJ::test {

// The base of the tests' weapon-side doubles: bare hands (nothing held still, locked or dragged,
// no hands to animate) unless the double overrides it. The game answers through WeaponHooks.
struct WeaponHooksTestDouble : IWeaponHooks {
  bool HoldsHandsStill() const override { return false; }
  bool IsLockEnemy() const override { return false; }
  bool IsFireButtonDragging() const override { return false; }
  void HandsIdle() override {}
  void HandsWalk() override {}
  void HandsDie() override {}
  eng::SceneObject* HandsHolder() override { return nullptr; }
  void StopFirePress() override {}
  void AimNormalMode() override {}
};

}  // namespace qJ::test
