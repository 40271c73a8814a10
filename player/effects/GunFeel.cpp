/*
 * Copies the mounted weapon's numbers into a plain value, so a caller's copy stays as read when
 * the weapon changes later.
 */
#include "player/effects/GunFeel.h"

#include "engine/core/World.h"
#include "player/weapon/GunParm.h"
#include "player/weapon/PlayerDecor.h"

namespace qJ {

GunFeel GunFeel::Current(eng::World&) {
  GunFeel feel;
  PlayerDecor* decor = PlayerDecor::Instance();
  if (!decor) return feel;
  feel.isPistol = decor->IsPistol();
  feel.isGrenade = decor->IsGrenade();
  // A weapon already known is read as it is; asking the inventory would mount the start weapon.
  GunParm* parm = decor->currentGunParm ? decor->currentGunParm.Get() : decor->CurrentGunParm();
  // The pistol and grenade flags are already set here, so without a GunParm they are returned
  // together with the default numbers.
  if (!parm) return feel;
  feel.damage = parm->Damage();
  feel.fireSpeed = parm->FireSpeed();
  feel.minAimShotFactor = parm->minAimShotFactor;
  feel.maxAimShotFactor = parm->maxAimShotFactor;
  feel.aimCrossMinEnlargeFactor = parm->aimCrossMinEnlargeFactor;
  feel.aimCrossMaxEnlargeFactor = parm->aimCrossMaxEnlargeFactor;
  feel.aimCrossEnlargeOneStep = parm->aimCrossEnlargeOneStep;
  feel.fireCameraShakeOneStep = parm->fireCameraShakeOneStep;
  feel.fireCameraShakeMaxOffset = parm->fireCameraShakeMaxOffset;
  feel.fireSound = parm->fireSound;
  return feel;
}

}  // namespace qJ
