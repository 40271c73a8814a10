#pragma once
#include <functional>
#include <set>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "framework/anim/AnimationHelper.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "player/hands/AnimGroup.h"
#include "player/weapon/PlayerDecor.h"

namespace eng {
class Animation;
}

namespace qJ {

class GunParm;

// The first-person hands: take, idle, walk, shot, reload (the magazine moves into the left hand
// and back), grenade pull and throw, and death, by the kind of item in hand. Keeps the flags
// other parts test. Refused calls do nothing and never run their finish callback.
class HandAnimationController : public SingletonBehaviour<HandAnimationController, AnimationHelper<AnimGroup>> {
 public:
  using Callback = std::function<void()>;
  using EquipGunType = PlayerDecor::EquipGunType;

  static constexpr const char* kLeftHandPath =
      "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/"
      "Bip001 L Hand";
  static constexpr const char* kLeftHandDummy = "Dummy_hand_L";  // below kLeftHandPath
  static constexpr const char* kWeaponClip = "Gun/Clip";
  static constexpr int kLoadIdleFrames = 100;  // idle requests after loading, one a frame
  static constexpr float kRifleShotStart = 0.4f;  // normalised start of a rifle shot clip

  // --- fields (clip names) ---
  std::string strIdle = "handsFP01_assault01_idle";
  std::string strAimIdle = "handsFP01_assault01_aimidle";
  std::string strReload = "handsFP01_assault01_reload";
  std::string strShot = "handsFP01_assault01_shoot";
  std::string strAimShot = "handsFP01_assault01shoot_aim";
  std::string strRun = "handsFP01_assault01_run";
  std::string strDie = "handsFP01_assault01_die";
  std::string strWalk = "handsFP01_assault01_walk";
  std::string strGrenadeIdle = "handsFP01_grenade_idle";
  std::string strGrenadePullThrow = "handsFP01_grenade_shrow_old";
  std::string strGrenadeWalk = "handsFP01_grenade_walk";
  std::string strGrenadeTake = "handsFP01_grenade_take";
  std::string strGrenadePull = "handsFP01_grenade_pull";
  std::string strGrenadeThrow = "handsFP01_grenade_shrow";
  std::string strPistolTake = "handsFP01_pistol01_take";
  std::string strAssault01Take = "handsFP01_assault01_take";
  std::string strAssault02Take = "handsFP01_assault02_take";
  std::string strAssault03Take = "handsFP01_assault03_take";
  // --- fields (state) ---
  bool isReloading = false;  // a reload animation runs
  bool isRunning = false;    // the run animation started (cleared by Idle); blocks shots
  bool isDead = false;       // the player died; blocks everything but Die
  bool isShoting = false;    // a shot animation runs; blocks walk
  eng::Handle<eng::SceneObject> handClipHolder;  // the left-hand bone
  eng::Handle<eng::SceneObject> clip;            // magazine of the weapon being reloaded
  eng::Handle<eng::SceneObject> clipParent;      // its parent before the reload
  eng::Vector3 originLoclPos;                    // its local position before the reload
  eng::Vector3 originLoclEuler;                  // its local Euler angles before the reload
  std::set<const GunParm*> reloadEventSet;       // weapons whose reload clip has the magazine events
  eng::Handle<eng::Animation> animation;         // the hands' clip player

  template <class S>
  static void Describe(S& s) {
    s.Field("strIdle", &HandAnimationController::strIdle).Field("strAimIdle", &HandAnimationController::strAimIdle);
    s.Field("strReload", &HandAnimationController::strReload).Field("strShot", &HandAnimationController::strShot);
    s.Field("strAimShot", &HandAnimationController::strAimShot).Field("strRun", &HandAnimationController::strRun);
    s.Field("strDie", &HandAnimationController::strDie).Field("strWalk", &HandAnimationController::strWalk);
    s.Field("strGrenadeIdle", &HandAnimationController::strGrenadeIdle);
    s.Field("strGrenadePullThrow", &HandAnimationController::strGrenadePullThrow);
    s.Field("strGrenadeWalk", &HandAnimationController::strGrenadeWalk);
    s.Field("strGrenadeTake", &HandAnimationController::strGrenadeTake);
    s.Field("strGrenadePull", &HandAnimationController::strGrenadePull);
    s.Field("strGrenadeThrow", &HandAnimationController::strGrenadeThrow);
    s.Field("strPistolTake", &HandAnimationController::strPistolTake);
    s.Field("strAssault01Take", &HandAnimationController::strAssault01Take);
    s.Field("strAssault02Take", &HandAnimationController::strAssault02Take);
    s.Field("strAssault03Take", &HandAnimationController::strAssault03Take);
  }

  // --- reads ---
  bool IsReloading() const { return isReloading; }
  bool IsReadyFire() const { return IsPlaying(AnimGroup::ShotM4) || !isReloading; }
  // The groups of a kind (a take, shot, reload, idle, walk table).
  static AnimGroup TakeGroup(EquipGunType type);
  static AnimGroup ShotGroup(EquipGunType type);
  static AnimGroup ReloadGroup(EquipGunType type);

  // --- operations ---
  void LoadFinished();
  void Idle();
  void AimIdle();
  void Walk();
  void Run();
  void Die();
  void Shot(int fireSeq);
  void AimShot(int fireSeq);
  void StopShot();
  void Reload();
  void AimReload();
  // The take animation; false when refused (dead, or a grenade is pulled).
  bool SwitchGun(EquipGunType nextType, Callback onFinished);
  void PullGrenade();
  void ThrowGrenade(Callback onFinished);
  void PullThrowGrenade(Callback onFinished);
  void Aim(Callback callBack);
  void StopAnimation();
  // Called by the reload clips' events.
  void GetClip();
  void PutBackClip();
  void ResumMagClip();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void initAnimationPlayer();
  void AddReloadEvent(AnimGroup anim, GunParm& parm);
  // Dead, switching or a grenade pulled: the common refusals.
  bool IsBusy() const;
  static eng::Routine LoadIdleC(eng::Handle<HandAnimationController> self);
};

}  // namespace qJ
