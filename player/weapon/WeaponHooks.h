#pragma once
#include "player/hooks/IWeaponHooks.h"

namespace qJ {

// What the motor, the touch input and the player's death ask of the weapon side, answered by
// the play scene's hands, fire button, scope switch and shot. Each answer is the bare-hands one
// while its part is missing from the scene.
class WeaponHooks : public IWeaponHooks {
 public:
  // Makes this the world's weapon hooks.
  static void Install(eng::World& world);

  bool HoldsHandsStill() const override;
  bool IsLockEnemy() const override;
  bool IsFireButtonDragging() const override;
  void HandsIdle() override;
  void HandsWalk() override;
  void HandsDie() override;
  eng::SceneObject* HandsHolder() override;
  void StopFirePress() override;
  void AimNormalMode() override;
};

}  // namespace qJ
