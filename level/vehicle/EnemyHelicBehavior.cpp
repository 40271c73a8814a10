/*
 * Turns attack orders into shots, muzzle effects and sounds. OnFrame runs a cooldown and, while
 * attacking, calls Fire, which starts two routines side by side: one sends out tracers, the other
 * runs the effects and the gun sound. Aim and MissileAttack clear the flag that Attack sets, so no
 * new burst begins after them until Attack is called again. The parts found at the first frame are
 * handles tested before use, so a model that lacks one loses that effect and keeps the rest.
 */
#include "level/vehicle/EnemyHelicBehavior.h"

#include "data/config/GlobalConfig.h"
#include "data/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIWidget.h"
#include "framework/cache/TempContainer.h"
#include "framework/cache/TemplateManager.h"
#include "framework/debug/GlobalReference.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "level/actor/RPGAI.h"
#include "player/health/PlayerHealth.h"
#include "player/seams/IWorldObjectUIManager.h"

namespace qJ {
namespace {

void PlaySound(const char* clip) {
  if (auto* sounds = Database::SoundManager::Instance()) sounds->Play(clip);
}

// Null when the template isn't found, in which case both CastRay overloads return without a shot.
const eng::SceneObject* TemplateRoot(const char* path) {
  auto asset = TemplateManager::Instance().Get(path);
  return asset ? &asset->Root() : nullptr;
}

// Shots hang under the shared container and not under the helicopter, so they don't move along
// with it.
void PutUnderTemp(eng::SceneObject& object) {
  object.SetParent(&TempContainer::Instance().Owner());
}

}  // namespace

// HelicEngine waits this same time before it fails the mission, so a change here moves the landing
// and the failure together.
float EnemyHelicBehavior::MissileFlySeconds() { return RPGAI::rpgFlyTime * 2.0f; }

void EnemyHelicBehavior::OnFirstFrame() {
  // Must come first: until the parts are found the effect list is empty, and switching it off
  // would do nothing.
  FindParts();
  if (aimShine) aimShine->SetActive(false);
  SetFireStatus(false);
  playerHealth = nullptr;
  // The health found under the referenced player wins; the global instance is the fallback.
  if (const GlobalReference* refs = GlobalReference::Instance(); refs && refs->player)
    playerHealth = refs->player->GetComponentInChildren<PlayerHealth>(true);
  if (!playerHealth) playerHealth = PlayerHealth::Instance();
}

void EnemyHelicBehavior::FindParts() {
  eng::SceneObject& self = Owner();
  auto find = [&self](const char* path) {
    return eng::Handle<eng::SceneObject>(self.FindChild(path));
  };
  container = find("Container");
  aimShine = find("Container/EnemyShine_plane");
  firePos1 = find("Container/FirePosition1");
  firePos1_2 = find("Container/FirePosition1_2");
  firePos2 = find("Container/FirePosition2");
  firePos2_2 = find("Container/FirePosition2_2");
  missileFirePoint = find("Container/MissileFirePoint");
  fireEffects.clear();
  if (eng::SceneObject* effects = self.FindChild("Container/FireEffects")) {
    // The effects' parent is listed along with its children, so SetFireStatus switches it too.
    fireEffects.emplace_back(effects);
    for (eng::SceneObject* part : SceneObjectHelper::getAllChildren(*effects))
      fireEffects.emplace_back(part);
  }
  const eng::SceneObject* sound = self.FindChild("Container/FireSound");
  fireSound = sound ? sound->GetComponent<eng::AudioSource>() : nullptr;
}

void EnemyHelicBehavior::OnFrame() {
  coolTime -= GetWorld().GetTime().DeltaTime();
  if (coolTime > 0.0f || !isNormalAttack || isDead) return;
  const auto& config = Database::GlobalConfig::Instance();
  // The gap counts from the start of a burst, not its end. It replaces the cooldown instead of
  // adding to it, so time that ran below zero while idle never builds up into extra bursts.
  coolTime = eng::Random::Range(config.minHelicAttackGapSec, config.maxHelicAttackGapSec);
  Fire();
}

void EnemyHelicBehavior::Attack() {
  isNormalAttack = true;
  // Drops what is left of an earlier gap, so the first burst doesn't wait for it.
  coolTime = 0.0f;
}

void EnemyHelicBehavior::Aim() {
  GenWarn();
  if (warn) warn->SetActive(true);
  if (aimShine) aimShine->SetActive(true);
  // Holds back new bursts only; the routines of a burst already begun run to their end.
  isNormalAttack = false;
  PlaySound(kAimSound);
}

void EnemyHelicBehavior::GenWarn() {
  // Later aims reuse the one marker. If making it failed, the handle is still empty and the next
  // aim tries again.
  if (warn) return;
  eng::SceneObject* made = SceneObjectHelper::Initiate(kWarnTemplate);
  if (!made) return;
  warn = eng::Handle<eng::SceneObject>(made);
  if (auto* markers = GetWorld().GetService<IWorldObjectUIManager>())
    markers->Add(container ? *container : Owner(), *made, 0.0f, kWarnHeight);
  // The marker starts hidden, so Aim has to switch it on after calling this.
  made->SetActive(false);
  if (auto* sprite = made->GetComponent<eng::UIWidget>()) sprite->SetAlpha(kWarnAlpha);
}

void EnemyHelicBehavior::MissileAttack() {
  PlaySound(kFireSound);
  isNormalAttack = false;
  ShootMissile();
}

void EnemyHelicBehavior::ShootMissile() {
  const GlobalReference* refs = GlobalReference::Instance();
  if (refs && refs->player) CastRay(refs->player->Position());
}

void EnemyHelicBehavior::Fire() {
  if (PlayerHealth* player = playerHealth.Get()) player->Hit();
  // Both routines get the same length, so the effects and the sound stop about when the tracers
  // do.
  StartRoutine(CastRayC(kBurstSeconds));
  StartRoutine(FireEffectsC(kBurstSeconds));
}

eng::Routine EnemyHelicBehavior::CastRayC(float seconds) {
  // 2.0 s / 0.2 s gives 10 volleys, the cast dropping any fraction. The first leaves at once and
  // the tenth after about 1.8 s; with both guns present that makes 20 tracers.
  const int volleys = static_cast<int>(seconds / kVolleyGap);
  for (int i = 0; i < volleys; ++i) {
    if (firePos1 && firePos1_2) CastRay(firePos1->Position(), firePos1_2->Position());
    if (firePos2 && firePos2_2) CastRay(firePos2->Position(), firePos2_2->Position());
    co_yield eng::WaitForSeconds{kVolleyGap};
  }
}

eng::Routine EnemyHelicBehavior::FireEffectsC(float seconds) {
  if (eng::AudioSource* sound = fireSound.Get()) sound->Play();
  SetFireStatus(true);
  co_yield eng::WaitForSeconds{seconds};
  SetFireStatus(false);
  // Fetched again because the source may have gone during the wait.
  if (eng::AudioSource* sound = fireSound.Get()) sound->Stop();
}

void EnemyHelicBehavior::SetFireStatus(bool active) {
  for (const auto& effect : fireEffects)
    if (effect) effect->SetActive(active);
}

void EnemyHelicBehavior::CastRay(const eng::Vector3& from, const eng::Vector3& to) {
  const eng::SceneObject* original = TemplateRoot(kTracerTemplate);
  if (!original) return;
  const eng::Vector3 direction = (to - from).Normalized();
  eng::SceneObject& tracer = SceneObjectHelper::Initiate(
      *original, from, eng::Quaternion::FromToRotation(eng::Vector3::Up(), direction),
      kTracerSeconds);
  PutUnderTemp(tracer);
  // Multiplies the tracer's scale axis by axis instead of replacing it: 1, 1, 1 becomes 10, 10,
  // 500.
  tracer.SetLocalScale(eng::Vector3::Scale(tracer.LocalScale(), kTracerStretch));
  auto& body = tracer.GetOrAddComponent<eng::Rigidbody>();
  body.SetUseGravity(true);
  // At 220 units a second and a life of one second, a tracer gets roughly 220 units away before it
  // is removed.
  body.SetVelocity(direction * kTracerSpeed);
}

void EnemyHelicBehavior::CastRay(const eng::Vector3& to) {
  const eng::SceneObject* original = TemplateRoot(kMissileTemplate);
  if (!original) return;
  const eng::Vector3 from = missileFirePoint ? missileFirePoint->Position() : Owner().Position();
  const eng::Vector3 direction = (to - from).Normalized();
  // The life given here has to stay longer than MissileFlySeconds, or the missile would vanish
  // before it lands. Its negative z axis is turned to the flight direction, where a tracer uses
  // its up axis.
  eng::SceneObject& missile = SceneObjectHelper::Initiate(
      *original, from, eng::Quaternion::FromToRotation(-eng::Vector3::Forward(), direction),
      kMissileSeconds);
  PutUnderTemp(missile);
  eng::TweenPosition& flight = eng::TweenPosition::Begin(missile, MissileFlySeconds(), to, true);
  flight.ignoreTimeScale = false;  // slow motion slows the missile too
}

void EnemyHelicBehavior::Dead() {
  SetFireStatus(false);
  // Stops new bursts in OnFrame. isNormalAttack stays as it was, so a helicopter that was
  // attacking fires again after Reborn once its cooldown is out.
  isDead = true;
  if (warn) warn->SetActive(false);
}

}  // namespace qJ
