/*
 * Takes the item in hand from press to recovery. While the button is held PressDown runs every
 * frame; pressTimeAcc lets one shot through per fire interval, and Firing passes it to the effects
 * and the hands. A reload or throw outlasts the press: OnFrame watches for the reload's end and
 * for a released grenade, and callbacks finish the throw. The flags isReload, isGrenadePull,
 * isReadyThrow and isThrow carry that progress from frame to frame.
 */
#include "player/weapon/FireButtonHandler.h"

#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "framework/routine/Handler.h"
#include "player/effects/GunFireEffectManager.h"
#include "player/hands/HandAnimationController.h"
#include "player/health/PlayerHealth.h"
#include "framework/ui/IPlayingTutorial.h"
#include "player/hooks/IWeaponModel.h"
#include "player/motor/PlayGate.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ILevelLoader.h"
#include "player/seams/ISoundManager.h"
#include "player/weapon/FireButtonListener.h"
#include "player/weapon/GunParm.h"
#include "player/weapon/PlayerDecor.h"
#include "player/zoom/GunCameraSwich.h"

namespace qJ {
namespace {

void Queue(eng::World& world, std::string_view clip) {
  if (auto* sounds = world.GetService<ISoundManager>()) sounds->Play(clip);
}

void FollowCamera(eng::World& world, bool follow) {
  if (auto* ui = world.GetService<IInLevelUIHelper>()) ui->SetAimCrossFollowCamera(follow);
}

}  // namespace

// When a PlayerDecor exists its handle decides, even if empty; the singleton is asked only without
// one. The result can be null, so callers test it.
HandAnimationController* FireButtonHandler::handController() const {
  const PlayerDecor* decor = PlayerDecor::Instance();
  return decor ? decor->handAnimationController.Get() : HandAnimationController::Instance();
}

bool FireButtonHandler::HandsReloading() const {
  const HandAnimationController* hands = handController();
  return hands && hands->IsReloading();
}

// --- the frame ---

void FireButtonHandler::OnFirstFrame() { InvokeUpdateAmmo(); }

void FireButtonHandler::OnFrame() {
  if (!PlayGate::LoadingFinished()) return;
  PlayerDecor* decor = PlayerDecor::Instance();
  if (!decor) return;
  // Reload only starts the hands' animation; the clip is refilled here once they stop reloading.
  // Without hands HandsReloading is false, so the refill comes on the next frame.
  if (isReload && !HandsReloading()) ReloadFinished(true);
  if (pressTimeAcc >= 0.0f) {
    pressTimeAcc += GetWorld().GetTime().RealDeltaTime();  // real time: a pause does not stop it
    const GunParm* parm = decor->CurrentGunParm();
    // With an interval of 0.1 s and frames of 0.04 s the timer reads 0.04, 0.08, then 0.12 and
    // returns to -1, so the next shot can come after three frames. The extra 0.02 s is dropped.
    if (!parm || pressTimeAcc >= parm->FireSpeed()) pressTimeAcc = -1.0f;
  }
  if (isGrenadePull && isReadyThrow && !isThrow) DoThrowGrenade();
}

// --- the button ---

void FireButtonHandler::PressDown() {
  PlayerDecor* decor = PlayerDecor::Instance();
  if (!decor) return;
  if (isReload) {
    // A press can notice the reload's end before OnFrame does. It passes false to skip the idle,
    // since the held button may fire on the next frame; this call itself fires nothing.
    if (!HandsReloading()) ReloadFinished(false);
    return;
  }
  if (decor->IsGrenade()) {
    PullGrenade();
    return;
  }
  if (pressTimeAcc >= 0.0f) return;  // the interval runs
  GunParm* parm = decor->CurrentGunParm();
  if (!parm) return;
  if (parm->currentAmmo <= 0) {  // an empty clip that missed its reload: reload instead of firing
    Reload();
    return;
  }
  pressTimeAcc = 0.0f;
  --parm->currentAmmo;
  Firing();
  InvokeUpdateAmmo();
  if (parm->currentAmmo == 0) {
    // StopFire must come before Reload: it sends the hands StopShot, which would otherwise follow
    // their reload call. The idle it starts does not cut into the reload, because IdleC looks at
    // isReload again after its delay.
    StopFire(true);
    Reload();
  }
}

void FireButtonHandler::PressUp(bool idle) {
  const PlayerDecor* decor = PlayerDecor::Instance();
  if (decor && decor->IsGrenade()) {
    // The release only marks the grenade; OnFrame begins the throw when a pull is under way too.
    isReadyThrow = true;
    return;
  }
  StopFire(idle);
}

void FireButtonHandler::Firing() {
  eng::World& world = GetWorld();
  FireButtonListener* listener = FireButtonListener::Instance();
  if (listener) listener->isShooted = true;
  FollowCamera(world, true);
  if (auto* loader = world.GetService<ILevelLoader>()) loader->Signal("PlayerShoot");
  if (GunFireEffectManager* effects = GunFireEffectManager::Existing()) effects->Fire(fireCnt);
  if (HandAnimationController* hands = handController()) {
    if (currentState == State::Aim)
      hands->AimShot(fireCnt);
    else
      hands->Shot(fireCnt);
  }
  // Raised after the effects and the hands have read it, so the first shot of a burst is number 0.
  ++fireCnt;
  const PlayerDecor* decor = PlayerDecor::Instance();
  // With the listener's press cleared, its next frame takes the release path and calls PressUp,
  // and another shot needs a new press.
  if (decor && decor->IsPistol() && listener) listener->isPressed = false;  // one shot per press
  if (auto* tutorial = world.GetService<IPlayingTutorial>()) tutorial->Signal("btn_shoot");
}

void FireButtonHandler::StopFire(bool idle) {
  FollowCamera(GetWorld(), false);
  fireCnt = 0;
  if (GunFireEffectManager* effects = GunFireEffectManager::Existing()) effects->StopFire();
  if (HandAnimationController* hands = handController()) hands->StopShot();
  if (!isReload && idle) StartRoutine(IdleC());
}

eng::Routine FireButtonHandler::IdleC() {
  co_yield eng::WaitForSeconds{kIdleDelay};
  if (isReload) co_return;
  HandAnimationController* hands = handController();
  if (!hands) co_return;
  if (currentState == State::Aim)
    hands->AimIdle();
  else
    hands->Idle();
}

// --- reloads ---

void FireButtonHandler::Reload() {
  if (GetWorld().GetTime().TimeScale() <= 0.0f) return;  // the game is paused
  PlayerDecor* decor = PlayerDecor::Instance();
  if (isReload || !decor || decor->IsGrenade()) return;
  const GunParm* parm = decor->CurrentGunParm();
  if (!parm || parm->currentAmmo == parm->ClipSize()) return;
  // Rearms ReloadFinished, which would otherwise return at once and leave the clip empty and
  // isReload set.
  isReloadFinished = false;
  FollowCamera(GetWorld(), false);
  isReload = true;
  Queue(GetWorld(), "fx_assualt_reload");
  if (HandAnimationController* hands = handController()) {
    if (currentState != State::Normal)
      hands->AimReload();
    else
      hands->Reload();
  }
}

void FireButtonHandler::ReloadFinished(bool idle) {
  // OnFrame and PressDown can both complete a reload; this guard lets the refill happen once per
  // Reload.
  if (isReloadFinished) return;
  isReloadFinished = true;
  PlayerDecor* decor = PlayerDecor::Instance();
  if (GunParm* parm = decor ? decor->CurrentGunParm() : nullptr) parm->currentAmmo = parm->ClipSize();
  InvokeUpdateAmmo();
  isReload = false;
  if (idle) StartRoutine(IdleC());
}

eng::Routine FireButtonHandler::ReloadEndC() {
  co_yield eng::WaitForSeconds{1.0f};
  isReload = false;
}

// --- grenades ---

void FireButtonHandler::PullGrenade() {
  // A held button calls this every frame, so the flag keeps one pull from restarting until the
  // throw has ended.
  if (isGrenadePull) return;
  eng::World& world = GetWorld();
  const IWeaponModel* model = IWeaponModel::Of(world);
  if (!model) return;
  if (model->NumGrenade() <= 0) {
    const auto* item = Database::PMConfig::PMConfigReader::Instance().prop.Grenade();
    if (!item) {
      eng::Log::Error("FireButtonHandler: the item table has no grenade row");
      return;
    }
    if (auto* ui = world.GetService<IInLevelUIHelper>()) ui->Next(kBuyBoosterPanel, *item);
    return;
  }
  Queue(world, "fx_grenade_pull");
  isThrow = false;
  isGrenadePull = true;
  isReadyThrow = false;
  if (HandAnimationController* hands = handController()) hands->PullGrenade();
}

void FireButtonHandler::DoThrowGrenade() {
  if (!isGrenadePull || !isReadyThrow) return;
  // isThrow is still false here, so OnFrame asks again each frame while health stays below 1.
  if (const PlayerHealth* health = PlayerHealth::Instance(); health && health->CurrentHealth() < 1) return;
  isThrow = true;
  // The delayed callbacks hold a handle and test it, because this object may be destroyed before
  // they run.
  const eng::Handle<FireButtonHandler> self(this);
  Handler::Instance().ExecDelay(kThrowVoiceDelay, [self] {
    if (self) Queue(self->GetWorld(), "vx_fire_in_the_hole");
  });
  if (PlayerDecor* decor = PlayerDecor::Instance()) decor->ThrowGrenade();
  // Handed to the hands as their callback, or run directly when there are none. isGrenadePull
  // stays set until kAfterThrowDelay after it, so no new pull can begin before then.
  auto thrown = [self] {
    if (!self) return;
    if (PlayerDecor* decor = PlayerDecor::Instance()) decor->SetGrenade();
    Handler::Instance().ExecDelay(kAfterThrowDelay, [self] {
      if (!self) return;
      self->isGrenadePull = false;  // first, so that the hands' idle is not refused
      if (HandAnimationController* hands = self->handController()) hands->Idle();
      if (auto* tutorial = self->GetWorld().GetService<IPlayingTutorial>())
        tutorial->Signal("grenade_bombed");
    });
  };
  if (HandAnimationController* hands = handController())
    hands->ThrowGrenade(thrown);
  else
    thrown();
}

// --- scope aim ---

void FireButtonHandler::TriggerAim() {
  if (currentState == State::Aim || isReload) return;
  currentState = State::Aim;
  eng::World& world = GetWorld();
  // Aiming takes two steps: normal camera mode and no crosshair now, then the aim circle and
  // AimMode when the hands call back.
  GunCameraSwich::Instance().NormalMode();
  Queue(world, "fx_assualt_aim");
  if (auto* ui = world.GetService<IInLevelUIHelper>()) ui->HideAimCrossAndCircle();
  HandAnimationController* hands = handController();
  if (!hands) return;
  const eng::Handle<FireButtonHandler> self(this);
  hands->Aim([self] {
    if (!self) return;
    if (auto* ui = self->GetWorld().GetService<IInLevelUIHelper>()) ui->ShowAimCircle();
    GunCameraSwich::Instance().AimMode();
  });
}

}  // namespace qJ
