#include "player/hands/HandAnimationController.h"

#include "player/weapon/GunParm.h"

namespace qJ {

AnimGroup HandAnimationController::TakeGroup(EquipGunType) { return AnimGroup::Take02; }
AnimGroup HandAnimationController::ShotGroup(EquipGunType) { return AnimGroup::ShotAK; }
AnimGroup HandAnimationController::ReloadGroup(EquipGunType) { return AnimGroup::ReloadAk; }
void HandAnimationController::LoadFinished() {}
void HandAnimationController::Idle() {}
void HandAnimationController::AimIdle() {}
void HandAnimationController::Walk() {}
void HandAnimationController::Run() {}
void HandAnimationController::Die() { isDead = true; }
void HandAnimationController::Shot(int) {}
void HandAnimationController::AimShot(int) {}
void HandAnimationController::StopShot() {}
void HandAnimationController::Reload() {}
void HandAnimationController::AimReload() {}
bool HandAnimationController::SwitchGun(EquipGunType, Callback) { return false; }
void HandAnimationController::PullGrenade() {}
void HandAnimationController::ThrowGrenade(Callback) {}
void HandAnimationController::PullThrowGrenade(Callback) {}
void HandAnimationController::Aim(Callback) {}
void HandAnimationController::StopAnimation() {}
void HandAnimationController::GetClip() {}
void HandAnimationController::PutBackClip() {}
void HandAnimationController::ResumMagClip() {}
void HandAnimationController::OnCreate() { SingletonBehaviour::OnCreate(); }
void HandAnimationController::OnFirstFrame() {}
void HandAnimationController::initAnimationPlayer() {}
void HandAnimationController::AddReloadEvent(AnimGroup, GunParm&) {}
bool HandAnimationController::IsBusy() const { return isDead; }
eng::Routine HandAnimationController::LoadIdleC() { co_return; }

}  // namespace qJ
