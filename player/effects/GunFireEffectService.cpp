/*
 * Passes the end of a burst and the camera's hit jolt to the GunFireEffectManager, or does nothing
 * while none exists.
 */
#include "player/effects/GunFireEffectService.h"

#include "player/effects/GunFireEffectManager.h"

namespace qJ {

void GunFireEffectService::StopFire() {
  if (GunFireEffectManager* manager = GunFireEffectManager::Existing()) manager->StopFire();
}

void GunFireEffectService::BeShoot() {
  if (GunFireEffectManager* manager = GunFireEffectManager::Existing()) manager->BeShoot();
}

}  // namespace qJ
