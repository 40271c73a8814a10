#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/WeaponBean.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace eng {
class Camera;
}

namespace qJ {

class GunParm;
class HandAnimationController;

// The player's weapon inventory and the item in the hands during a level: mounts weapons from
// their templates into the hands, keeps each mounted weapon (and its rounds) for the level,
// switches between the equipped ones with the hands' take animation, puts a grenade in the
// hands, and hands out the mounted weapon's named points. Placed on the play scene's player.
class PlayerDecor : public SingletonBehaviour<PlayerDecor> {
 public:
  // Kind of the item in hand.
  enum class EquipGunType : std::int32_t { M4 = 0, AK = 1, G28 = 2, Pistol = 3, Grenade = 4 };

  static constexpr const char* kWeaponPrefix = "Prefabs/Weapon/";       // + StringID
  static constexpr const char* kGrenadeTemplate = "Prefabs/Weapon/Grenade";
  static constexpr const char* kTrainingStartWeapon = "Weapon_1";
  static constexpr float kSwitchDelay = 0.05f;    // game seconds from take start to mount
  static constexpr float kThrowDelay = 0.5f;      // game seconds from throw start to launch
  static constexpr float kThrowSpeed = 18.0f;     // launch speed along the view, units/s
  static const eng::Vector3 kParkPosition;        // where unmounted items wait

  // --- fields ---
  eng::Handle<eng::SceneObject> handGunHold;                        // the hands' weapon holder (scene)
  eng::Handle<HandAnimationController> handAnimationController;     // found among the children
  eng::Handle<eng::SceneObject> fireEffectPoint;                    // "Dummy_gun_fire"; unset = nothing mounted yet
  eng::Handle<eng::SceneObject> shellSpawnPos;                      // "ShellEjectPosition"
  eng::Handle<eng::SceneObject> gunAimPoint;                        // "AimPoint", kept inactive
  eng::Handle<eng::Camera> camZoomIn;                               // "CameraAim"'s camera, kept inactive
  eng::Handle<eng::SceneObject> gunSmoke;                           // "Smoke_gun"
  eng::Handle<eng::SceneObject> glass;                              // optional "Gun_M4A1_2/Glass001"
  eng::Handle<eng::SceneObject> magClip;                            // optional "Gun_M4A1_2/Object205"
  eng::Handle<eng::SceneObject> gunHolder;                          // "Gun_M4A1_2"
  eng::Vector3 originClipPos;                                       // magClip's local position at mount
  eng::Vector3 originClipEuler;                                     // magClip's local Euler angles at mount
  bool isSwitching = false;                                         // a switch is under way
  EquipGunType gunType = EquipGunType::AK;                          // kind of the item in hand
  eng::Handle<eng::SceneObject> currentWeapon;                      // the mounted item
  eng::Handle<eng::SceneObject> grenade;                            // the grenade model in hand
  std::vector<eng::Handle<eng::SceneObject>> gunGameObjs;           // per-level cache, one slot per row
  eng::Handle<GunParm> currentGunParm;                              // current (or last) weapon's parameters
  int gunIdx = 0;                                                   // row of the current or last weapon
  std::vector<Database::PMConfig::WeaponBean> weaponList;           // every weapon row, table order
  std::vector<bool> isEquiped;                                      // parallel to weaponList
  int equipedNum = 0;                                               // true entries of isEquiped

  template <class S>
  static void Describe(S& s) {
    s.Field("handGunHold", &PlayerDecor::handGunHold);
  }

  // --- reads ---
  bool IsSwitching() const { return isSwitching; }
  EquipGunType GunType() const { return gunType; }
  bool IsPistol() const { return gunType == EquipGunType::Pistol; }
  bool IsGrenade() const { return gunType == EquipGunType::Grenade; }
  // Each point getter mounts the start weapon first when nothing is mounted yet.
  eng::SceneObject* GunSmoke();
  eng::Camera* CamZoomIn();
  eng::SceneObject* GunAimPoint();
  eng::SceneObject* FireEffectPoint();
  eng::SceneObject* ShellSpawnPos();
  GunParm* CurrentGunParm();
  // The mounted item (weapon, or grenade model); null when none.
  eng::SceneObject* CurrentWeapon() const { return currentWeapon.Get(); }

  // --- operations ---
  // Mounts the start weapon once per level ("Weapon_1" on training levels, else the saved
  // machine-gun slot).
  void InitGunPoint();
  // Mounts the weapon of row idx at once.
  void SetGun(int idx);
  EquipGunType GetGunType(int idx) const;
  static EquipGunType GunTypeOf(const std::string& stringID);
  // Level start: the take animation of the current weapon and a re-mount.
  void SwitchDefaultGun();
  // The switch-weapon button: the next equipped weapon (back to the last one from a grenade).
  void SwitchGun();
  // The grenade button: a grenade into the hands.
  void SwitchGrenade();
  int NextGunIdx() const;
  EquipGunType NextGunType() const { return GetGunType(NextGunIdx()); }
  bool IsEquip(int idx) const;
  // A fresh grenade model into the hands.
  void SetGrenade();
  // Launches the grenade in hand after kThrowDelay.
  void ThrowGrenade();
  // Puts the magazine model back on the weapon body.
  void ResumClip();
  void HideGlass();
  // Screen position of the scope aim point seen through the scope camera.
  eng::Vector2 GetGunAimCrossScreenPos();

 protected:
  void OnCreate() override;

 private:
  // A take animation: refused takes end the switch at once and mount nothing.
  bool BeginSwitch(EquipGunType type);
  void OnSwitchFinished();
  void ParkCurrent();
  void MountInHands(eng::SceneObject& item);
  eng::Routine SwichGunC(int idx);
  eng::Routine ThrowGrenadeC();
};

}  // namespace qJ
