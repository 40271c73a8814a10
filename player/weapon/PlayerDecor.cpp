#include "player/weapon/PlayerDecor.h"

#include "engine/render/Camera.h"
#include "player/hands/HandAnimationController.h"
#include "player/weapon/GunParm.h"

namespace qJ {

const eng::Vector3 PlayerDecor::kParkPosition{-10000.0f, -10000.0f, -1000.0f};

eng::SceneObject* PlayerDecor::GunSmoke() { InitGunPoint(); return gunSmoke.Get(); }
eng::Camera* PlayerDecor::CamZoomIn() { InitGunPoint(); return camZoomIn.Get(); }
eng::SceneObject* PlayerDecor::GunAimPoint() { InitGunPoint(); return gunAimPoint.Get(); }
eng::SceneObject* PlayerDecor::FireEffectPoint() { InitGunPoint(); return fireEffectPoint.Get(); }
eng::SceneObject* PlayerDecor::ShellSpawnPos() { InitGunPoint(); return shellSpawnPos.Get(); }
GunParm* PlayerDecor::CurrentGunParm() { InitGunPoint(); return currentGunParm.Get(); }
void PlayerDecor::InitGunPoint() {}
void PlayerDecor::SetGun(int idx) { gunIdx = idx; }
PlayerDecor::EquipGunType PlayerDecor::GetGunType(int) const { return EquipGunType::AK; }
PlayerDecor::EquipGunType PlayerDecor::GunTypeOf(const std::string&) { return EquipGunType::AK; }
void PlayerDecor::SwitchDefaultGun() {}
void PlayerDecor::SwitchGun() {}
void PlayerDecor::SwitchGrenade() {}
int PlayerDecor::NextGunIdx() const { return gunIdx; }
bool PlayerDecor::IsEquip(int) const { return false; }
void PlayerDecor::SetGrenade() {}
void PlayerDecor::ThrowGrenade() {}
void PlayerDecor::ResumClip() {}
void PlayerDecor::HideGlass() {}
eng::Vector2 PlayerDecor::GetGunAimCrossScreenPos() { return {}; }
void PlayerDecor::OnCreate() { SingletonBehaviour::OnCreate(); }
bool PlayerDecor::BeginSwitch(EquipGunType) { return false; }
void PlayerDecor::OnSwitchFinished() {}
void PlayerDecor::ParkCurrent() {}
void PlayerDecor::MountInHands(eng::SceneObject&) {}
eng::Routine PlayerDecor::SwichGunC(int) { co_return; }
eng::Routine PlayerDecor::ThrowGrenadeC() { co_return; }

}  // namespace qJ
