/*
 * Turns a shot into a ray from the scene camera and routes what it strikes to damage receivers,
 * mission counters, score texts, sounds and bullet holes. LoadFinished comes first, since it
 * captures the starting field of view and the crosshair sprite that later calls read. A shot runs
 * from Fire through Shot, which spreads the ray, to Dispatch, which sorts the hit with HitLook.
 * Separately, OnFrame casts an unspread ray along the same view and keeps the lock flag and the
 * aimed actor, from which IsLockEnemy and IsEnemyMoving answer.
 */
#include "player/shot/BallisticController.h"

#include <cmath>
#include <string>
#include <string_view>

#include "data/config/GlobalConfig.h"
#include "data/sound/SoundURI.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/particles/Decal.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISprite.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TempContainer.h"
#include "framework/debug/DebugConfig.h"
#include "framework/debug/GlobalReference.h"
#include "framework/routine/Handler.h"
#include "platform/bridge/BrumblePlatform.h"
#include "player/effects/AimCrossEffect.h"
#include "player/effects/GunFeel.h"
#include "player/health/BarrelHealth.h"
#include "player/health/HitParam.h"
#include "player/health/ScoreObjectHealth.h"
#include "player/motor/PlayGate.h"
#include "player/receivers/CommonColliderReceiver.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "player/receivers/TargetColliderReceiver.h"
#include "player/receivers/VitalDamageReceiver.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ILevelMissionManager.h"
#include "player/seams/ISoundManager.h"
#include "player/weapon/PlayerDecor.h"

namespace qJ {
namespace {

using Organ = Database::GlobalConfig::BodyOrgan;

constexpr eng::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

// What a ray hit offers the shot: a soldier's body part, a score object under the same root,
// and whether it is a range target.
struct HitLook {
  // May be set on an object tagged "friend" too, so callers test SoldierPart() rather than this
  // pointer.
  EnemyColliderReceiver* receiver = nullptr;
  // Also null when the hit is a soldier part, because the search is then skipped.
  ScoreObjectHealth* scoreObject = nullptr;
  bool isTarget = false;
  std::string tag;

  // The tag is set in the initialiser list because SoldierPart() in the body reads it, together
  // with the receiver found just before.
  explicit HitLook(eng::SceneObject& object) : tag(object.Tag()) {
    receiver = object.GetComponent<EnemyColliderReceiver>();
    // Read only when the hit is no soldier part: the walk covers the whole tree under the root.
    if (!SoldierPart()) scoreObject = object.Root().GetComponentInChildren<ScoreObjectHealth>();
    isTarget = tag == "target";
  }
  bool SoldierPart() const { return receiver && tag != "friend"; }
};

// Colliders that never take a bullet hole: the player, soldiers, friends, temporary objects,
// ejected shells and existing metal holes.
bool TakesShellHole(const eng::SceneObject& object) {
  static constexpr std::string_view kTags[] = {"Temp", "Player", "EnemySoldier", "Friend"};
  static constexpr std::string_view kNames[] = {"Shell", "WFXM_BImpactMetalHoleLit"};
  for (std::string_view tag : kTags)
    if (object.Tag() == tag) return false;
  // A prefix test, so names with something appended, such as "Shell 2", are refused as well.
  for (std::string_view prefix : kNames)
    if (std::string_view(object.Name()).starts_with(prefix)) return false;
  return true;
}

// Queues a clip now, or after `delay` game seconds.
void PlayLater(eng::World& world, std::string clip, float delay) {
  auto* sounds = world.GetService<ISoundManager>();
  // Without a sound service at the time of the call, a delayed clip is not scheduled either.
  if (!sounds) return;
  if (delay <= 0.0f) {
    sounds->Play(clip);
    return;
  }
  // The clip is captured by copy to outlive this call, and the service is looked up again because
  // it may have changed or gone during the delay.
  Handler::Instance().ExecDelay(delay, [&world, clip] {
    if (auto* sounds = world.GetService<ISoundManager>()) sounds->Play(clip);
  });
}

ILevelMissionManager* Mission(eng::World& world) { return world.GetService<ILevelMissionManager>(); }

}  // namespace

// Looked up afresh on each call, so callers must handle null: there may be no global references,
// no scene camera object or no camera component on it.
eng::Camera* BallisticController::SceneCamera() const {
  GlobalReference* refs = GlobalReference::Instance();
  if (!refs || !refs->camScene) return nullptr;
  return refs->camScene->GetComponent<eng::Camera>();
}

void BallisticController::LoadFinished() {
  if (PlayerDecor* decor = PlayerDecor::Instance()) firePosition = decor->FireEffectPoint();
  bulletTrack = nullptr;
  auto asset = GetWorld().GetResources().Load(eng::TemplateAsset::kKind, kBulletTrackPath);
  if (auto track = std::dynamic_pointer_cast<eng::TemplateAsset>(asset)) {
    // The shared pointer keeps the template alive for as long as the raw bulletTrack pointer
    // refers to it.
    bulletTrackAsset_ = track;
    bulletTrack = track.get();
  }
  // SpreadSize divides by this value, so it has to be taken while the camera still has its normal,
  // unzoomed view.
  if (eng::Camera* camera = SceneCamera()) initFov = camera->fieldOfView;
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) {
    if (eng::SceneObject* cross = ui->AimPointCross()) aimCross = cross->GetComponent<eng::UISprite>();
  }
}

// The sequence number is handed on, but Shot ignores it.
void BallisticController::Fire(int fireSeq) { Shot(fireSeq); }

// Half-width of the random offset on each axis. The gun's minimum and maximum factors are blended
// by the crosshair's enlargement (0 gives the minimum, 1 the maximum), then scaled by the zoom: a
// view of 20 degrees against a starting 60 gives a third of the spread. Without a camera or a
// positive starting view the zoom ratio is 1, and without a crosshair effect the enlargement is 0.
float BallisticController::SpreadSize() const {
  const GunFeel feel = GunFeel::Current(GetWorld());
  const eng::Camera* camera = SceneCamera();
  const float fovRatio = camera && initFov > 0.0f ? camera->fieldOfView / initFov : 1.0f;
  const AimCrossEffect* cross = AimCrossEffect::Instance();
  const float enlarge = cross ? cross->GetCurrentEnlarge() : 0.0f;
  return fovRatio * kSpreadScale *
         (feel.minAimShotFactor + (feel.maxAimShotFactor - feel.minAimShotFactor) * enlarge);
}

void BallisticController::Shot(int) {
  eng::World& world = GetWorld();
  eng::Camera* camera = SceneCamera();
  const int damage = GunFeel::Current(world).damage;
  // Counted before the camera test and the ray cast, so a shot that hits nothing still enters the
  // statistics.
  if (ILevelMissionManager* mission = Mission(world)) mission->AddTotalShotNum();
  if (!camera) return;
  const float s = SpreadSize();
  const eng::SceneObject& eye = camera->Owner();
  // Spread along the world axes, not the camera's; the sum stays unnormalised.
  const eng::Vector3 direction =
      eye.Forward() + eng::Vector3{eng::Random::Range(-s, s), eng::Random::Range(-s, s), eng::Random::Range(-s, s)};
  eng::ColliderHit hit;
  if (!eng::Physics::Raycast(eye.Position(), direction, hit, kRange, layerMask)) return;
  Dispatch(hit, damage);
}

// Picks one outcome by the first test that matches, in the order soldier part, score object,
// barrel, vehicle, bullet hole. Range targets are then handled as an extra step that leaves the
// outcome as it was, so a target that took a bullet hole still returns ShellHole.
BallisticController::ShotOutcome BallisticController::Dispatch(const eng::ColliderHit& hit, int damage) {
  eng::SceneObject* object = hit.object.Get();
  if (!object) return ShotOutcome::Nothing;
  eng::World& world = GetWorld();
  ILevelMissionManager* mission = Mission(world);
  const HitLook look(*object);
  const HitParam parm(hit);
  ShotOutcome outcome = ShotOutcome::Nothing;
  if (look.SoldierPart()) {
    outcome = ShotOutcome::Soldier;
    EnemyColliderReceiver& part = *look.receiver;
    // Tested before the damage, so the killing head shot counts as a head hit while later shots
    // into the dead soldier do not.
    if (!part.IsDead()) {
      part.Damage(damage, &parm);
      if (part.organ == Organ::Head) {
        // The device test limits the two sounds; the head hit below is counted on every device.
        if (BrumblePlatform::IsGoodPhone()) {
          PlayLater(world, "fx_headshot", 0.0f);
          PlayLater(world, "vx_headshot", kHeadShotVoiceDelay);
        }
        if (mission) mission->AddHeadHitNum();
      }
    }
    CheckUseMachineGun();
  } else if (look.scoreObject) {
    outcome = ShotOutcome::ScoreObject;
    look.scoreObject->Damage(damage, &parm);
    CheckUseMachineGun();
  } else if (look.tag == "Barrel") {
    outcome = ShotOutcome::Barrel;
    if (auto* barrel = object->GetComponent<BarrelHealth>()) barrel->Damage(damage, &parm);
  } else if (look.tag == "Helicopter" || look.tag == "EnemyCar") {
    outcome = ShotOutcome::Vehicle;
    if (auto* receiver = object->GetComponent<CommonColliderReceiver>()) {
      // The vital spot's receiver derives from the common one, so the cast tells them apart;
      // Damage itself is virtual and applies the right factor for either.
      if (dynamic_cast<VitalDamageReceiver*>(receiver) && mission) mission->AddVitalHitNum();
      receiver->Damage(damage, &parm);
    }
  } else if (TakesShellHole(*object)) {
    outcome = ShotOutcome::ShellHole;
    // Range targets are treated like metal, which ties the hole to the struck object instead of
    // the shared container.
    GenerateShellHole(hit, look.isTarget || look.tag == "metal");
  }
  if (!look.isTarget) return outcome;
  // The dispatch above may have destroyed the object; the hit's handle tells.
  eng::SceneObject* still = hit.object.Get();
  auto* target = still ? still->GetComponent<TargetColliderReceiver>() : nullptr;
  // A target that is already down gives no further hit count, score text, sound or damage.
  if (!target || target->IsDead()) return outcome;
  const bool head = target->organ == Organ::Head;
  const auto& global = Database::PMConfig::PMConfigReader::Instance().exGlobal;
  if (mission) head ? mission->AddHeadHitNum() : mission->AddBodyHitNum();
  if (auto* ui = world.GetService<IInLevelUIHelper>()) {
    ui->PopScore(target->Owner(), head ? global.HeadshotScore() : global.BodyshotScore(),
                 head ? kYellow : eng::Color::White());
  }
  PlayLater(world, head ? "fx_targetHeadShot" : "fx_targetBodyShot", kTargetSoundDelay);
  // Comes last, so the count, score text and sound are issued for the very hit that fells the
  // target.
  target->Damage(damage, &parm);
  return outcome;
}

// Pistols and grenades leave the mission's flag untouched; it is set to true here and never
// cleared.
void BallisticController::CheckUseMachineGun() {
  const GunFeel feel = GunFeel::Current(GetWorld());
  if (feel.isPistol || feel.isGrenade) return;
  if (ILevelMissionManager* mission = Mission(GetWorld())) mission->SetDamgeWithMachineGun(true);
}

void BallisticController::GenerateShellHole(const eng::ColliderHit& hit, bool isMetal) {
  eng::World& world = GetWorld();
  // Leaves before the end of the method, so on weaker devices the impact sound is dropped along
  // with the hole.
  if (!BrumblePlatform::IsGoodPhone()) return;
  eng::SceneObject* hole = MvObjectPool::Instance().Obtain(isMetal ? kMetalHolePath : kHolePath, kShellHoleLife);
  if (!hole) return;
  // The hole comes from a pool and may have been used before, so its decal has to start over, with
  // the same lifetime the pool was given.
  if (auto* decal = hole->GetComponentInChildren<eng::Decal>(true)) {
    decal->lifeTime = kShellHoleLife;
    decal->Restart();
  }
  // On metal the hole becomes a child of the struck object and moves with it; elsewhere it goes
  // under the shared temporary container.
  eng::SceneObject* parent = isMetal ? hit.object.Get() : &TempContainer::Instance().Owner();
  hole->SetParent(parent, true);
  // Position and rotation are set after the parent, so they place the hole at the impact point,
  // facing along the surface normal, whichever parent it got.
  hole->SetPosition(hit.point);
  hole->SetRotation(eng::Quaternion::LookRotation(hit.normal));
  const eng::SceneObject* struck = hit.object.Get();
  const std::string sound = struck ? Database::SoundURI::GetHitSound(struck->Tag()) : std::string();
  if (!sound.empty()) PlayLater(world, sound, kHitSoundDelay);
}

// While loading runs or detection is switched off, the lock flag, the aimed actor and the
// crosshair colour are left as they were.
void BallisticController::OnFrame() {
  if (!PlayGate::LoadingFinished()) return;
  if (!Database::GlobalConfig::Instance().openAimCorssDetect) return;
  DetectAimCross();
}

void BallisticController::DetectAimCross() {
  // Cleared on each pass, so a lock lasts no longer than the ray keeps finding something to lock
  // on.
  isLockEnemy = false;
  eng::Camera* camera = SceneCamera();
  eng::ColliderHit hit;
  const bool struck = camera && eng::Physics::Raycast(camera->Owner().Position(), camera->Owner().Forward(), hit,
                                                      kRange, layerMask);
  eng::SceneObject* object = struck ? hit.object.Get() : nullptr;
  if (!object) {
    soldierAi = {};
  } else {
    const HitLook look(*object);
    if (look.SoldierPart()) {
      ComponentRef<ICharactorEventAI> actor = look.receiver->eventAI;
      // A body part without its own actor reference falls back to the actor on its enemy object.
      if (!actor && look.receiver->enemy) actor = ComponentRef<ICharactorEventAI>::On(*look.receiver->enemy);
      // Compared with the previous actor before it is replaced, so the distance is logged once per
      // newly aimed soldier and not every frame.
      if (actor.Get() != soldierAi.Get() && DebugConfig::Instance().printLockEnemyDistance) {
        if (GlobalReference* refs = GlobalReference::Instance(); refs && refs->player) {
          const eng::Vector3 d = refs->player->Position() - object->Position();
          // Distance on the ground plane, height left out: offsets of 3 in x and 4 in z log 5.
          eng::Log::Info("distance: ", std::sqrt(d.x * d.x + d.z * d.z));
        }
      }
      soldierAi = actor;
      isLockEnemy = true;
    } else {
      soldierAi = {};
      // A score object locks without an actor, so IsEnemyMoving is false for it.
      isLockEnemy = look.scoreObject != nullptr;
    }
    // Runs after the other cases and overrides them: a range target with its receiver locks even
    // if no score object was found.
    if (look.isTarget && object->GetComponent<TargetColliderReceiver>()) {
      soldierAi = {};
      isLockEnemy = true;
    }
  }
  // Uses the raw flag, so the crosshair stays red over a moving soldier although IsLockEnemy()
  // then returns false.
  if (aimCross) aimCross->color = isLockEnemy ? eng::Color::Red() : eng::Color::Green();
}

bool BallisticController::IsLockEnemy() const { return isLockEnemy && !IsEnemyMoving(); }

// The reference is weak: once the actor is destroyed this returns false instead of following a
// stale pointer.
bool BallisticController::IsEnemyMoving() const {
  const ICharactorEventAI* actor = soldierAi.Get();
  return actor && actor->IsMoving();
}

// True when the first collider between the camera and the point belongs to the target. Roots are
// compared, so any part of the target's tree counts; an obstacle in front, an empty line or a null
// root gives false. Unlike the shot's ray, this cast is given no layer mask.
bool BallisticController::LineCast(const eng::Vector3& targetPos, const eng::SceneObject* targetRoot) const {
  eng::Camera* camera = SceneCamera();
  if (!camera) {
    eng::Log::Info("SceneCaerma null");
    return false;
  }
  eng::ColliderHit hit;
  if (!eng::Physics::Linecast(camera->Owner().Position(), targetPos, hit)) return false;
  eng::SceneObject* object = hit.object.Get();
  return object && targetRoot && &object->Root() == targetRoot;
}

// Three times the current gun's fire speed: 10 gives 30.
float BallisticController::TrackSpeed() const { return 3.0f * GunFeel::Current(GetWorld()).fireSpeed; }

}  // namespace qJ
