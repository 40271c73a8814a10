/*
 * Keeps one item in the player's hands and moves weapons and grenades in and out of them. A switch
 * runs in two parts: BeginSwitch starts the hands' animation and holds isSwitching until the hands
 * call back, while a routine mounts the weapon through SetGun after a short delay. Weapons are
 * created once, parked far away when unmounted and reused from gunGameObjs, so their rounds last.
 * Grenades are created anew each time, because a thrown one leaves for good. While a grenade is in
 * hand, gunIdx, currentGunParm and the named points still belong to the last weapon.
 */
#include "player/weapon/PlayerDecor.h"

#include <string>

#include "data/tables/PMConfigReader.h"
#include "engine/anim/Animation.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"  // Rigidbody.h needs the full type
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "framework/debug/DebugConfig.h"
#include "framework/debug/GlobalReference.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "player/effects/AimCrossEffect.h"
#include "player/grenade/GrenadeDetector.h"
#include "player/hands/HandAnimationController.h"
#include "framework/ui/IPlayingTutorial.h"
#include "player/hooks/IWeaponModel.h"
#include "player/seams/ILevelMissionManager.h"
#include "player/seams/ISoundManager.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/GunParm.h"
#include "player/weapon/HandsLayer.h"

namespace qJ {
namespace {

const Database::PMConfig::Weapon& WeaponTable() { return Database::PMConfig::PMConfigReader::Instance().weapon; }

}  // namespace

const eng::Vector3 PlayerDecor::kParkPosition{-10000.0f, -10000.0f, -1000.0f};

// --- creation ---

void PlayerDecor::OnCreate() {
  SingletonBehaviour::OnCreate();
  handAnimationController = Owner().GetComponentInChildren<HandAnimationController>(true);
  weaponList = WeaponTable().ListBean();
  // isEquiped shares its indexes with weaponList. The equip state is copied once here, and IsEquip
  // answers from this copy.
  isEquiped.assign(weaponList.size(), false);
  equipedNum = 0;
  const IWeaponModel* model = IWeaponModel::Of(GetWorld());
  if (!model) return;  // nothing equipped: the weapon switch has nothing to go to
  for (std::size_t i = 0; i < weaponList.size(); ++i) {
    isEquiped[i] = model->IsEquip(weaponList[i].StringID);
    if (isEquiped[i]) ++equipedNum;
  }
}

// --- point getters ---

eng::SceneObject* PlayerDecor::GunSmoke() {
  InitGunPoint();
  return gunSmoke.Get();
}
eng::Camera* PlayerDecor::CamZoomIn() {
  InitGunPoint();
  return camZoomIn.Get();
}
eng::SceneObject* PlayerDecor::GunAimPoint() {
  InitGunPoint();
  return gunAimPoint.Get();
}
eng::SceneObject* PlayerDecor::FireEffectPoint() {
  InitGunPoint();
  return fireEffectPoint.Get();
}
eng::SceneObject* PlayerDecor::ShellSpawnPos() {
  InitGunPoint();
  return shellSpawnPos.Get();
}
GunParm* PlayerDecor::CurrentGunParm() {
  InitGunPoint();
  return currentGunParm.Get();
}

// --- mounting ---

void PlayerDecor::InitGunPoint() {
  // fireEffectPoint doubles as the mark that a weapon is mounted. A direct SetGun sets it too, so
  // a later getter does not put the start weapon back.
  if (fireEffectPoint) return;
  const auto param = mv::SceneManager::Instance().GetSceneParam<mv::MySceneParm>(mv::SceneName::Play);
  gunGameObjs.assign(weaponList.size(), eng::Handle<eng::SceneObject>());
  gunIdx = 0;
  const bool training = param && param->IsTrainLevel();
  const IWeaponModel* model = training ? nullptr : IWeaponModel::Of(GetWorld());
  // Leaving without a mount keeps fireEffectPoint unset, so the next point getter tries again.
  if (!training && !model) return;  // no saved slot to start from (logged)
  const std::string start = training ? std::string(kTrainingStartWeapon) : model->MachineGunEuip();
  const std::optional<int> row = WeaponTable().stringID2Idx(start);
  if (!row) {
    eng::Log::Error("PlayerDecor: the weapon table has no start weapon '", start, "'");
    return;
  }
  SetGun(*row);
}

void PlayerDecor::SetGun(int idx) {
  if (idx < 0 || idx >= static_cast<int>(weaponList.size())) {
    eng::Log::Error("PlayerDecor: no weapon row ", idx);
    return;
  }
  // SetGun may run before InitGunPoint has sized the cache. Resizing keeps the handles already in
  // it.
  if (gunGameObjs.size() != weaponList.size()) gunGameObjs.resize(weaponList.size());
  gunIdx = idx;
  // This must come before currentWeapon is overwritten below, or the old item would stay in the
  // hands. Re-mounting the same weapon parks it and then takes it back from the cache.
  ParkCurrent();
  const std::string& stringID = weaponList[idx].StringID;
  bool isNew = false;
  eng::SceneObject* weapon = gunGameObjs[idx].Get();
  if (!weapon) {
    weapon = SceneObjectHelper::Initiate(kWeaponPrefix + stringID);
    if (!weapon) return;  // logged by the helper
    gunGameObjs[idx] = eng::Handle<eng::SceneObject>(weapon);
    isNew = true;
  }
  currentWeapon = eng::Handle<eng::SceneObject>(weapon);
  gunType = GetGunType(idx);
  GunParm* parm = weapon->GetComponentInChildren<GunParm>(true);
  currentGunParm = eng::Handle<GunParm>(parm);
  if (parm) {
    // The id goes in before InitAmmo, because ClipSize looks the upgrade up by it.
    parm->stringID = stringID;
    // Only a newly created weapon gets a full clip. One from the cache keeps its rounds, so
    // switching away and back is no free reload.
    if (isNew) parm->InitAmmo();
  } else {
    eng::Log::Error("PlayerDecor: '", kWeaponPrefix, stringID, "' has no GunParm");
  }
  if (auto* animation = weapon->GetComponentInChildren<eng::Animation>()) animation->Play();
  const auto* mission = GetWorld().GetService<ILevelMissionManager>();
  if (parm && mission && mission->IsBegin() && !parm->switchSound.empty())
    if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->PlayOneShot(parm->switchSound);
  MountInHands(*weapon);

  // Every part handle is replaced on each mount, so none is left pointing into the previous
  // weapon. A template need not have all of these parts, so users test the handle first.
  auto child = [weapon](const char* path) { return eng::Handle<eng::SceneObject>(weapon->FindChild(path)); };
  fireEffectPoint = child("Dummy_gun_fire");
  shellSpawnPos = child("ShellEjectPosition");
  gunAimPoint = child("AimPoint");
  eng::SceneObject* cameraAim = weapon->FindChild("CameraAim");
  camZoomIn = eng::Handle<eng::Camera>(cameraAim ? cameraAim->GetComponent<eng::Camera>() : nullptr);
  gunSmoke = child("Smoke_gun");
  gunHolder = child("Gun_M4A1_2");
  glass = child("Gun_M4A1_2/Glass001");
  magClip = child("Gun_M4A1_2/Object205");
  // The rest pose is taken at mount, before a reload can move the magazine, and ResumClip restores
  // it.
  if (magClip) {
    originClipPos = magClip->LocalPosition();
    originClipEuler = magClip->LocalEulerAngles();
  }
  HideGlass();
  if (cameraAim) cameraAim->SetActive(false);
  if (gunAimPoint) gunAimPoint->SetActive(false);
  if (AimCrossEffect* cross = AimCrossEffect::Instance()) cross->SnapValue();
}

void PlayerDecor::ParkCurrent() {
  eng::SceneObject* mounted = currentWeapon.Get();
  if (!mounted) return;
  // The item is detached before it is moved, otherwise it would go on following the hands from the
  // parking place. It is not destroyed, and currentWeapon still names it until the caller sets
  // another.
  mounted->SetParent(nullptr, true);
  mounted->SetPosition(kParkPosition);
}

void PlayerDecor::MountInHands(eng::SceneObject& item) {
  SceneObjectHelper::SetLayer(item, HandsLayer::Index(), true);
  // Without a holder set in the scene, the item hangs on this object itself.
  eng::SceneObject* holder = handGunHold ? handGunHold.Get() : &Owner();
  SceneObjectHelper::AddChild(*holder, item);
}

PlayerDecor::EquipGunType PlayerDecor::GunTypeOf(const std::string& stringID) {
  if (stringID == "Weapon_1" || stringID == "Weapon_5") return EquipGunType::Pistol;
  if (stringID == "Weapon_3" || stringID == "Weapon_7") return EquipGunType::M4;
  if (stringID == "Weapon_4" || stringID == "Weapon_8") return EquipGunType::G28;
  return EquipGunType::AK;  // "Weapon_2", "Weapon_6" and any other id
}

PlayerDecor::EquipGunType PlayerDecor::GetGunType(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(weaponList.size())) return EquipGunType::AK;
  return GunTypeOf(weaponList[idx].StringID);
}

// --- switching ---

bool PlayerDecor::IsEquip(int idx) const {
  if (DebugConfig::Instance().EnableAllGun) return true;
  return idx >= 0 && idx < static_cast<int>(isEquiped.size()) && isEquiped[idx];
}

int PlayerDecor::NextGunIdx() const {
  // SetGrenade leaves gunIdx alone, so from a grenade the next weapon is the one held before it.
  if (IsGrenade()) return gunIdx;
  const int count = static_cast<int>(weaponList.size());
  int idx = gunIdx;
  // The search wraps round and tries the current row last. With rows 0 and 2 of three equipped,
  // row 0 skips 1 and gives 2, and row 2 wraps to 0. An empty list skips the loop, so there is no
  // modulo by zero.
  for (int step = 0; step < count; ++step) {
    idx = (idx + 1) % count;
    if (IsEquip(idx)) return idx;
  }
  return gunIdx;
}

bool PlayerDecor::BeginSwitch(EquipGunType type) {
  // The flag is set before the hands are asked, so a callback made during that call still ends
  // with it cleared.
  isSwitching = true;
  HandAnimationController* hands = handAnimationController.Get();
  if (!hands) {  // no hands to animate: the switch is over at once
    OnSwitchFinished();
    return true;
  }
  // The callback holds a handle and tests it, since this component may be gone by the time the
  // hands call back.
  const eng::Handle<PlayerDecor> self(this);
  const bool taken = hands->SwitchGun(type, [self] {
    if (self) self->OnSwitchFinished();
  });
  if (!taken) isSwitching = false;  // a refused take is a refused switch
  return taken;
}

void PlayerDecor::OnSwitchFinished() {
  isSwitching = false;
  if (HandAnimationController* hands = handAnimationController.Get()) hands->Idle();
  if (FireButtonHandler* handler = FireButtonHandler::Instance()) handler->InvokeUpdateAmmo();
}

void PlayerDecor::SwitchDefaultGun() {
  // gunIdx must already name the start weapon, which is InitGunPoint's work. On a fresh object it
  // is 0, the table's first row.
  if (!BeginSwitch(GetGunType(gunIdx))) return;
  StartRoutine(SwichGunC(gunIdx));
}

void PlayerDecor::SwitchGun() {
  // A grenade in hand skips both checks, so a player with a single weapon can still get back to
  // it.
  if (!IsGrenade() && (isSwitching || (equipedNum <= 1 && !DebugConfig::Instance().EnableAllGun))) return;
  const int next = NextGunIdx();
  if (!BeginSwitch(GetGunType(next))) return;
  StartRoutine(SwichGunC(next));
}

eng::Routine PlayerDecor::SwichGunC(int idx) {
  // The old item stays in the hands for this delay, while the animation has already begun. The
  // mount does not touch isSwitching.
  co_yield eng::WaitForSeconds{kSwitchDelay};
  SetGun(idx);
}

// --- grenade ---

void PlayerDecor::SwitchGrenade() {
  if (isSwitching) return;
  if (auto* tutorial = GetWorld().GetService<IPlayingTutorial>()) tutorial->Signal("use_grenade");
  if (!BeginSwitch(EquipGunType::Grenade)) return;
  // A refused take has returned by now, so it plays no sound and leaves the current item in the
  // hands.
  if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->Play("fx_grenade_switch");
  SetGrenade();
}

void PlayerDecor::SetGrenade() {
  // The model is created before the current item is parked, so a failed load leaves the hands as
  // they were.
  eng::SceneObject* model = SceneObjectHelper::Initiate(kGrenadeTemplate);
  if (!model) return;  // logged by the helper
  grenade = eng::Handle<eng::SceneObject>(model);
  ParkCurrent();
  currentWeapon = grenade;
  if (auto* body = model->GetComponent<eng::Rigidbody>()) {
    body->SetKinematic(true);  // held still until the removal at the end of the frame
    GetWorld().Destroy(body);
  }
  // The model in the hand must not act as a live grenade. ThrowGrenadeC adds a new detector at
  // launch.
  if (auto* detector = model->GetComponent<GrenadeDetector>()) GetWorld().Destroy(detector);
  gunType = EquipGunType::Grenade;
  MountInHands(*model);
}

void PlayerDecor::ThrowGrenade() { StartRoutine(ThrowGrenadeC()); }

eng::Routine PlayerDecor::ThrowGrenadeC() {
  co_yield eng::WaitForSeconds{kThrowDelay};
  eng::SceneObject* thrown = currentWeapon.Get();
  // The player may have switched during the half second of waiting. Then nothing is launched and
  // no grenade is used up.
  if (!thrown || gunType != EquipGunType::Grenade) co_return;
  // The grenade leaves the hands: it is no longer the mounted item, so the next grenade model
  // never parks the one in flight.
  currentWeapon = eng::Handle<eng::SceneObject>();
  grenade = eng::Handle<eng::SceneObject>();

  const GlobalReference* refs = GlobalReference::Instance();
  // The launch pose comes from the scene camera, then from the weapon holder, and last from this
  // object.
  const eng::SceneObject* camera = refs && refs->camScene ? refs->camScene.Get() : handGunHold.Get();
  if (!camera) camera = &Owner();
  thrown->SetParent(nullptr, true);
  thrown->SetPosition(camera->Position());
  thrown->SetRotation(eng::Quaternion::Identity());
  thrown->SetEulerAngles(camera->EulerAngles());

  GrenadeDetector& detector = thrown->AddComponent<GrenadeDetector>();
  detector.SetThrower(refs && refs->player ? refs->player.Get() : &Owner().Root());
  // SetGrenade removed the template's body, so one is normally added here. Being kinematic, it is
  // not driven by gravity or forces.
  thrown->GetOrAddComponent<eng::Rigidbody>().SetKinematic(true);
  // MountInHands had put the model on the hands' layer, which a grenade out in the scene must
  // leave.
  SceneObjectHelper::SetLayer(*thrown, eng::Layers::kDefault, true);
  detector.Move(camera->Forward() * kThrowSpeed);
  // The saved count drops by one only here, after the launch.
  if (IWeaponModel* model = IWeaponModel::Of(GetWorld())) model->ChangeGrenade(-1);
}

// --- the weapon's parts ---

void PlayerDecor::ResumClip() {
  if (!magClip || !gunHolder) return;
  // The parent is set first because the two values below are relative to it.
  magClip->SetParent(gunHolder.Get(), false);
  magClip->SetLocalPosition(originClipPos);
  magClip->SetLocalEulerAngles(originClipEuler);
}

void PlayerDecor::HideGlass() {
  if (glass) glass->SetActive(false);
}

eng::Vector2 PlayerDecor::GetGunAimCrossScreenPos() {
  // These getters can mount the start weapon, so this read may change what is in the hands.
  eng::Camera* camera = CamZoomIn();
  eng::SceneObject* aim = GunAimPoint();
  if (!camera || !aim) return {};
  const eng::Vector3 screen = camera->WorldToScreenPoint(aim->Position());
  return {screen.x, screen.y};
}

}  // namespace qJ
