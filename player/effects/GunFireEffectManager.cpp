#include "player/effects/GunFireEffectManager.h"

#include "player/shot/BallisticController.h"

namespace qJ {

void GunFireEffectManager::OnCreate() { SingletonScript::OnCreate(); }
void GunFireEffectManager::OnRemove() { SingletonScript::OnRemove(); }
void GunFireEffectManager::LoadFinished() {}
void GunFireEffectManager::Fire(int fireSeq) {
  FireEffects();
  BallisticController::Instance().Fire(fireSeq);
}
void GunFireEffectManager::FireEffects() {}
void GunFireEffectManager::PlayFireSound() {}
void GunFireEffectManager::EjectShell() {}
void GunFireEffectManager::StopFire() {}
void GunFireEffectManager::BeShoot() {}
eng::Vector3 GunFireEffectManager::getShellVelocity() const { return {}; }

}  // namespace qJ
