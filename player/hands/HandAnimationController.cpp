/*
 * Turns requests such as idle, walk, shot, reload and grenade throw into clip groups for the item
 * in hand. The first frame fills the group table; later requests test the flags that matter to
 * them, along with the weapon switch and pulled grenade reported by other singletons, then pick a
 * group and play it. Shots and reloads raise a flag before playing and lower it in the finish
 * callback. During a reload, events on the clip move the magazine to the left hand and back.
 */
#include "player/hands/HandAnimationController.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/debug/GlobalReference.h"
#include "framework/routine/Handler.h"
#include "player/motor/PlayerMotor.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ISoundManager.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/GunParm.h"
#include "player/zoom/GunCameraSwich.h"

namespace qJ {
namespace {

using EquipGunType = PlayerDecor::EquipGunType;

// A missing singleton counts as "no" in this query and the two below, so its absence never blocks
// the hands.
bool IsSwitching() {
  const PlayerDecor* decor = PlayerDecor::Instance();
  return decor && decor->IsSwitching();
}

bool IsGrenadePulled() {
  const FireButtonHandler* handler = FireButtonHandler::Instance();
  return handler && handler->IsGrenadePull();
}

bool IsAimState() {
  const FireButtonHandler* handler = FireButtonHandler::Instance();
  return handler && handler->IsZoomIn();
}

// Without a PlayerDecor the answer is AK, which gives the callers a usable kind instead of a null
// case.
EquipGunType KindInHand() {
  const PlayerDecor* decor = PlayerDecor::Instance();
  return decor ? decor->GunType() : EquipGunType::AK;
}

GunParm* CurrentParm() {
  PlayerDecor* decor = PlayerDecor::Instance();
  return decor ? decor->CurrentGunParm() : nullptr;
}

void SetActiveTree(eng::SceneObject& object) {
  object.ForEachDescendant([](eng::SceneObject& each) { each.SetActive(true); });
}

}  // namespace

// --- the kind of item in hand to groups ---

AnimGroup HandAnimationController::TakeGroup(EquipGunType type) {
  // The AK has no case here and takes the default, while in ShotGroup and ReloadGroup it is the M4
  // that does. A new weapon kind therefore falls to different weapons' clips unless it is added to
  // all three.
  switch (type) {
    case EquipGunType::M4: return AnimGroup::Take01;
    case EquipGunType::G28: return AnimGroup::Take03;
    case EquipGunType::Pistol: return AnimGroup::TakePistol;
    case EquipGunType::Grenade: return AnimGroup::TakeGrenade;
    default: return AnimGroup::Take02;
  }
}

AnimGroup HandAnimationController::ShotGroup(EquipGunType type) {
  switch (type) {
    case EquipGunType::AK: return AnimGroup::ShotAK;
    case EquipGunType::G28: return AnimGroup::ShotG28;
    case EquipGunType::Pistol: return AnimGroup::ShotPistol;
    default: return AnimGroup::ShotM4;
  }
}

AnimGroup HandAnimationController::ReloadGroup(EquipGunType type) {
  switch (type) {
    case EquipGunType::AK: return AnimGroup::ReloadAk;
    case EquipGunType::G28: return AnimGroup::ReloadG28;
    case EquipGunType::Pistol: return AnimGroup::ReloadPistol;
    default: return AnimGroup::ReloadM4;
  }
}

// --- creation ---

void HandAnimationController::OnCreate() {
  SingletonBehaviour::OnCreate();
  // GetClip later searches below this object for the point that holds the magazine.
  handClipHolder = eng::Handle<eng::SceneObject>(Owner().FindChild(kLeftHandPath));
}

void HandAnimationController::OnFirstFrame() {
  // The component has to be fetched first, because initAnimationPlayer attaches its event
  // listeners to it.
  animation = eng::Handle<eng::Animation>(Owner().GetComponent<eng::Animation>());
  initAnimationPlayer();
}

void HandAnimationController::initAnimationPlayer() {
  using PM = PlayMethod;
  using WM = eng::WrapMode;
  struct Row {
    AnimGroup group;
    std::string clip;
    PM method;
    float fade;
    WM wrap;
  };
  // Each row gives one group its single fragment. Groups are looked up by key, so the order of the
  // rows is free. The looping rows are poses with no end of their own: aimed idle, run, walk and
  // grenade idle.
  const Row rows[] = {
      {AnimGroup::ShotM4, strShot, PM::Play, 0.3f, WM::Default},
      {AnimGroup::ShotAK, "handsFP01_assault02_shoot", PM::Play, 0.3f, WM::Default},
      {AnimGroup::ShotG28, "handsFP01_assault03_shoot", PM::Play, 0.3f, WM::Default},
      {AnimGroup::ShotPistol, "handsFP01_pistol01_shoot", PM::Play, 0.3f, WM::Default},
      {AnimGroup::AimShotM4, strAimShot, PM::Play, 0.3f, WM::Default},
      {AnimGroup::AimIdle, strAimIdle, PM::CrossFade, 1.0f, WM::Loop},
      {AnimGroup::ReloadM4, strReload, PM::CrossFade, 0.3f, WM::Default},
      {AnimGroup::ReloadAk, "handsFP01_assault02_reload", PM::Play, 0.3f, WM::Default},
      {AnimGroup::ReloadG28, "handsFP01_assault03_reload", PM::Play, 0.3f, WM::Default},
      {AnimGroup::ReloadPistol, "handsFP01_pistol01_reload", PM::Play, 0.3f, WM::Default},
      {AnimGroup::Take01, strAssault01Take, PM::Play, 0.5f, WM::Default},
      {AnimGroup::Take02, strAssault02Take, PM::Play, 0.5f, WM::Default},
      {AnimGroup::Take03, strAssault03Take, PM::Play, 0.5f, WM::Default},
      {AnimGroup::TakePistol, strPistolTake, PM::Play, 0.5f, WM::Default},
      {AnimGroup::TakeGrenade, strGrenadeTake, PM::Play, 0.5f, WM::Default},
      {AnimGroup::Idle, strIdle, PM::CrossFade, 1.0f, WM::Default},
      {AnimGroup::IdlePistol, "handsFP01_pistol01_idle", PM::Play, 0.3f, WM::Default},
      {AnimGroup::Run, strRun, PM::Play, 0.0f, WM::Loop},
      {AnimGroup::Die, strDie, PM::CrossFade, 0.3f, WM::Default},
      {AnimGroup::Walk, strWalk, PM::CrossFade, 0.0f, WM::Loop},
      {AnimGroup::WalkPistol, "handsFP01_pistol01_walk", PM::Play, 0.3f, WM::Default},
      {AnimGroup::GrenadeIdle, strGrenadeIdle, PM::CrossFade, 0.1f, WM::Loop},
      {AnimGroup::GrenadePullThrow, strGrenadePullThrow, PM::Play, 0.3f, WM::Default},
      {AnimGroup::GrenadeWalk, strGrenadeWalk, PM::Play, 0.3f, WM::Default},
      {AnimGroup::GrenadePull, strGrenadePull, PM::Play, 0.0f, WM::Once},
      {AnimGroup::GrenadeThrow, strGrenadeThrow, PM::Play, 0.3f, WM::Default},
  };
  for (const Row& row : rows) AddGroup(row.group, AnimFrag(row.clip, row.method, row.fade, row.wrap));
  animationGroups[AnimGroup::Aim];  // a group with no fragment: playing it only ends at once

  // Without an Animation component the groups are still filled; only the listeners are left out.
  if (!animation) return;
  // The listeners hold a handle instead of a bare pointer, so an event that arrives after this
  // component is gone does nothing.
  const eng::Handle<HandAnimationController> self(this);
  // This name and the one below must match the functionName values set in AddReloadEvent, or the
  // magazine stays on the weapon during a reload.
  animation->AddEventListener("GetClip", [self](const eng::AnimationEvent&) {
    if (self) self->GetClip();
  });
  animation->AddEventListener("PutBackClip", [self](const eng::AnimationEvent&) {
    if (self) self->PutBackClip();
  });
}

// --- refusals ---

bool HandAnimationController::IsBusy() const { return isDead || IsSwitching() || IsGrenadePulled(); }

// --- loading ---

void HandAnimationController::LoadFinished() {
  if (const GlobalReference* refs = GlobalReference::Instance())
    if (refs->player) SetActiveTree(*refs->player);
  // The routine runs on the Handler and not on this component, so it can outlast it; that is why
  // LoadIdleC takes a handle and tests it on each pass.
  Handler::Instance().StartRoutineTask(LoadIdleC(eng::Handle<HandAnimationController>(this)));
}

eng::Routine HandAnimationController::LoadIdleC(eng::Handle<HandAnimationController> self) {
  for (int frame = 0; frame < kLoadIdleFrames; ++frame) {
    if (!self) co_return;
    // Idle may refuse, for instance during a weapon switch, so it is asked again on each pass
    // rather than once.
    self->Idle();
    co_yield nullptr;
  }
}

// --- idle, walk, run, death ---

void HandAnimationController::Idle() {
  // Idle is refused during a reload, so a finish callback that wants the idle pose must clear
  // isReloading first, as the one in Reload does.
  if (isReloading || IsBusy()) return;
  // An accepted idle ends the run; until then Shot and AimShot are refused.
  isRunning = false;
  switch (KindInHand()) {
    case EquipGunType::Pistol: Play(AnimGroup::IdlePistol); break;
    case EquipGunType::Grenade: Play(AnimGroup::GrenadeIdle); break;
    // Of all the kinds only the M4 has an aimed idle; the others keep their usual pose while
    // zoomed in.
    case EquipGunType::M4: Play(IsAimState() ? AnimGroup::AimIdle : AnimGroup::Idle); break;
    default: Play(AnimGroup::Idle); break;
  }
}

void HandAnimationController::AimIdle() {
  if (isDead || isReloading || IsSwitching()) return;
  // The pose is left to Idle: a zoomed M4 gets AimIdle, other cases the ordinary idle of their
  // kind. Idle also adds the refusal for a pulled grenade.
  Idle();
}

void HandAnimationController::Walk() {
  // Walking is the weakest request: it gives way to a shot or a reload, and to a jump in the next
  // line.
  if (isShoting || isReloading || IsBusy()) return;
  if (const PlayerMotor* motor = PlayerMotor::Instance(); motor && motor->IsJumping()) return;
  switch (KindInHand()) {
    case EquipGunType::Grenade: Play(AnimGroup::GrenadeWalk); break;
    case EquipGunType::Pistol: Play(AnimGroup::WalkPistol); break;
    default:
      // The test lets a walk loop that is already playing run on when Walk is requested again.
      if (!IsPlaying(AnimGroup::Walk)) Play(AnimGroup::Walk);
      break;
  }
}

void HandAnimationController::Run() {
  if (IsBusy()) return;
  isRunning = true;
  PlayStop(AnimGroup::Run);
}

void HandAnimationController::Die() {
  // Death is not subject to any refusal. The flag turns down later poses, shots, reloads, takes,
  // grenade moves and aiming.
  isDead = true;
  PlayStop(AnimGroup::Die);
}

// --- shots ---

void HandAnimationController::Shot(int /*fireSeq*/) {
  if (isDead || isRunning || IsSwitching()) return;
  isShoting = true;
  const eng::Handle<HandAnimationController> self(this);
  // Walk stays blocked until this runs at the end of the shot. The handle covers the case that the
  // component is destroyed before then.
  auto done = [self] {
    if (self) self->isShoting = false;
  };
  const EquipGunType kind = KindInHand();
  // The pistol's shot is played without a start or a duration, while the other kinds pass both,
  // the duration being the weapon's FireSpeed.
  if (kind == EquipGunType::Pistol) {
    Play(AnimGroup::ShotPistol, done);
    return;
  }
  const GunParm* parm = CurrentParm();
  Play(ShotGroup(kind), kRifleShotStart, parm ? parm->FireSpeed() : 0.0f, done);
}

void HandAnimationController::AimShot(int fireSeq) {
  if (isDead || isRunning || IsSwitching()) return;
  isShoting = true;
  const eng::Handle<HandAnimationController> self(this);
  // The first shot of a sequence plays from the start of the clip and later ones skip ahead:
  // fireSeq 0 passes 0.0, fireSeq 3 passes 0.5.
  Play(AnimGroup::AimShotM4, fireSeq <= 0 ? 0.0f : 0.5f, 0.0f, [self] {
    if (self) self->isShoting = false;
  });
}

void HandAnimationController::StopShot() {
  if (!animation) return;
  // Once lets the current pass run out instead of cutting it off. The state is that of strShot,
  // the clip registered for ShotM4.
  if (eng::AnimationState* state = animation->State(strShot)) state->SetWrapMode(eng::WrapMode::Once);
}

// --- reloads ---

void HandAnimationController::Reload() {
  if (isDead || isReloading || IsSwitching()) return;
  GunParm* parm = CurrentParm();
  // This return must come before isReloading is raised, since the flag is lowered by the finish
  // callback and no clip would be played to call it.
  if (!parm) return;
  // The same duration goes to the sound and to the clip, which keeps the two in step.
  const float seconds = parm->ReloadTime();
  if (!parm->reloadSound.empty())
    if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->PlayFitted(parm->reloadSound, seconds);
  isReloading = true;
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) ui->HideAimCrossAndCircle();

  eng::SceneObject* magazine = parm->Owner().FindChild(kWeaponClip);
  // The magazine, its parent and its local pose are recorded before the clip starts, because
  // GetClip overwrites the parent and the pose and PutBackClip needs them to undo that. Without a
  // magazine the handle is empty, both events do nothing and the reload still plays.
  clip = eng::Handle<eng::SceneObject>(magazine);
  if (magazine) {
    clipParent = eng::Handle<eng::SceneObject>(magazine->Parent());
    originLoclPos = magazine->LocalPosition();
    originLoclEuler = magazine->LocalEulerAngles();
  } else {
    eng::Log::Warning("HandAnimationController: weapon '", parm->stringID, "' has no '", kWeaponClip, "'");
  }
  const AnimGroup group = ReloadGroup(KindInHand());
  // The events go onto the clip before it is played, so the weapon's first reload already has
  // them.
  AddReloadEvent(group, *parm);
  const eng::Handle<HandAnimationController> self(this);
  Play(group, 0.0f, seconds, [self] {
    if (!self) return;
    if (auto* ui = self->GetWorld().GetService<IInLevelUIHelper>()) ui->ShowNormalAimCross();
    // The order matters: Idle would refuse if isReloading were still set.
    self->isReloading = false;
    self->Idle();
  });
}

void HandAnimationController::AimReload() {
  if (isDead || isReloading || IsSwitching()) return;
  GunParm* parm = CurrentParm();
  if (!parm) return;
  isReloading = true;
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) ui->HideAimCrossAndCircle();
  // The zoom returns to normal mode before the reload clip starts.
  if (GunCameraSwich* zoom = GunCameraSwich::Existing()) zoom->NormalMode();
  if (!parm->reloadSound.empty())
    if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->PlayOneShot(parm->reloadSound);
  const eng::Handle<HandAnimationController> self(this);
  Play(AnimGroup::ReloadM4, 0.0f, parm->ReloadTime(), [self] {
    if (self) self->isReloading = false;
  });
}

void HandAnimationController::AddReloadEvent(AnimGroup anim, GunParm& parm) {
  // Events stay on the clip once added, so each weapon adds its pair a single time; a second pair
  // would fire the handlers twice per reload.
  if (!reloadEventSet.insert(&parm).second) return;
  const AnimFrag* frag = FindAnimFrag(anim);
  if (!frag || !animation) return;
  const std::shared_ptr<eng::AnimationClip> reloadClip = animation->GetClip(frag->name);
  if (!reloadClip) return;
  eng::AnimationEvent take;
  // The time is a position in the clip, not seconds of the reload: an event at 0.5 fires 1 second
  // in when the clip plays at half speed.
  take.time = parm.clipStartTime;
  take.functionName = "GetClip";
  reloadClip->AddEvent(take);
  eng::AnimationEvent putBack;
  putBack.time = parm.clipEndTime;
  putBack.functionName = "PutBackClip";
  reloadClip->AddEvent(putBack);
}

void HandAnimationController::GetClip() {
  eng::SceneObject* magazine = clip.Get();
  eng::SceneObject* dummy = handClipHolder ? handClipHolder->FindChild(kLeftHandDummy) : nullptr;
  const GunParm* parm = CurrentParm();
  if (!magazine || !dummy || !parm) return;
  // The parent changes first, because the weapon's clipPosition and clipRotation are relative to
  // the hand's holding point.
  magazine->SetParent(dummy, false);
  magazine->SetLocalPosition(parm->clipPosition);
  magazine->SetLocalEulerAngles(parm->clipRotation);
}

void HandAnimationController::PutBackClip() {
  eng::SceneObject* magazine = clip.Get();
  if (!magazine || !clipParent) return;
  // The recorded pose is relative to the original parent, so the magazine returns to it before the
  // angles and position are restored.
  magazine->SetParent(clipParent.Get(), false);
  magazine->SetLocalEulerAngles(originLoclEuler);
  magazine->SetLocalPosition(originLoclPos);
}

void HandAnimationController::ResumMagClip() {
  if (PlayerDecor* decor = PlayerDecor::Instance()) decor->ResumClip();
}

// --- takes and grenades ---

bool HandAnimationController::SwitchGun(EquipGunType nextType, Callback onFinished) {
  // On false onFinished is dropped uncalled, so the caller must not wait for it. IsSwitching is
  // not tested, as a take is itself part of a switch.
  if (isDead || IsGrenadePulled()) return false;
  // The group follows nextType and not KindInHand, which reports what PlayerDecor holds at the
  // moment.
  Play(TakeGroup(nextType), std::move(onFinished));
  return true;
}

void HandAnimationController::PullGrenade() {
  // Only death refuses the three grenade moves; testing IsBusy would also turn down a throw while
  // the grenade is pulled.
  if (isDead) return;
  Play(AnimGroup::GrenadePull);
}

void HandAnimationController::ThrowGrenade(Callback onFinished) {
  // When dead, onFinished is not called, and the caller gets no return value to tell it so.
  if (isDead) return;
  Play(AnimGroup::GrenadeThrow, 0.0f, 0.0f, std::move(onFinished));
}

void HandAnimationController::PullThrowGrenade(Callback onFinished) {
  if (isDead) return;
  // Pull and throw are a single clip here, so onFinished covers both, whereas PullGrenade takes no
  // callback.
  Play(AnimGroup::GrenadePullThrow, 0.0f, 0.0f, std::move(onFinished));
}

// --- scope ---

void HandAnimationController::Aim(Callback callBack) {
  if (isDead || IsSwitching()) return;
  // No hand clip is played here; the zoom camera does the work and receives the callback. After a
  // refusal callBack is never called.
  GunCameraSwich::Instance().TriggerAim(std::move(callBack));
}

void HandAnimationController::StopAnimation() { StopAllClips(); }

}  // namespace qJ
