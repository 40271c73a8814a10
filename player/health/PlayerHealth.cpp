/*
 * Carries the player's points from an enemy hit to the failed mission. Damage filters and counts
 * the hit, then hands it to the base, which calls back into BeInjured or Dead; Dead ends in
 * DeadAnimation, whose routine CamDead fails the mission. Hit is a separate path that only jolts
 * the camera and never touches the points. Two thresholds are in play: the configured red share
 * drives the HUD warning and the med-kit count, while the fixed kDangerRatio drives the sound and
 * the smoke.
 */
#include "player/health/PlayerHealth.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/config/GlobalConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/ui/TweenRotation.h"
#include "framework/debug/DebugConfig.h"
#include "framework/debug/GlobalReference.h"
#include "player/health/PlayerBloodBarManager.h"
#include "player/hooks/IPlayerSettings.h"
#include "player/hooks/IWeaponHooks.h"
#include "player/input/JoyStick.h"
#include "player/motor/PlayerMotor.h"
#include "player/seams/IGunFireEffectManager.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ILevelMissionManager.h"
#include "player/seams/ISoundManager.h"

namespace qJ {
namespace {

// Where the death camera sits on the head bone, and where the scene camera turns to.
constexpr eng::Vector3 kAimCamOnHead{-0.168f, 0.113f, 0.029f};
constexpr eng::Vector3 kAimCamOnHeadEuler{278.316f, 91.972f, 359.343f};
constexpr eng::Vector3 kSceneCamDeadEuler{285.555f, 108.452f, 358.1278f};
constexpr int kMinCoolSeconds = 4;
constexpr int kMaxCoolSeconds = 6;
// A share beyond any int's reach, either way, still compares right against the points.
constexpr float kShareFloor = -4.0e9f;
constexpr float kShareCeiling = 4.0e9f;

// `ratio` of `total`, truncated toward zero. Multiplied in float, as the ratios are (0.4 of 100
// is 40, not a hair below it); 64 bits hold the share of the unlimited total.
std::int64_t Share(float ratio, int total) {
  const float share = ratio * static_cast<float>(total);
  if (!(share > kShareFloor)) return static_cast<std::int64_t>(kShareFloor);  // NaN too: a tuning value out of range
  if (share > kShareCeiling) return static_cast<std::int64_t>(kShareCeiling);
  return static_cast<std::int64_t>(share);
}

}  // namespace

void PlayerHealth::OnFirstFrame() {
  ApplyDefaultTotal(std::numeric_limits<int>::max());  // no total from the level: the player cannot die
  if (eng::SceneObject* cam = SceneCamera()) target = cam->Parent();
}

void PlayerHealth::OnFrame() {
  // The timer starts at 0 with canHit false and a cooldown of 5, so no jolt can play in the first
  // 5 game seconds.
  hitCoolTime += GetWorld().GetTime().DeltaTime();
  if (hitCoolTime < coolDuration) return;
  hitCoolTime = 0.0f;
  canHit = true;
}

void PlayerHealth::Hit() {
  if (!canHit) return;
  canHit = false;
  // Restarted because the timer keeps cycling while a jolt is allowed; without this the next
  // cooldown could be cut short.
  hitCoolTime = 0.0f;
  coolDuration = static_cast<float>(eng::Random::Range(kMinCoolSeconds, kMaxCoolSeconds + 1));
  if (auto* fire = GetWorld().GetService<IGunFireEffectManager>()) fire->BeShoot();
}

void PlayerHealth::Damage(int damage, const HitParam* parm) {
  if (auto* mission = GetWorld().GetService<ILevelMissionManager>())
    if (mission->IsSucceed() || mission->IsFail()) return;
  const std::int64_t red = Share(Database::GlobalConfig::Instance().RedHPRatio, totalHealth);
  // Must run before the base call, since it compares the points before and after the hit. With a
  // red share of 40, a hit of 10 at 45 points leaves 35 and counts; another at 35 does not, as the
  // points were already in the zone. The subtraction is done in 64 bits because healing damage of
  // -1 at the largest int would overflow.
  if (currentHealth > red && static_cast<std::int64_t>(currentHealth) - damage <= red) {
    if (IPlayerSettings* saved = IPlayerSettings::Of(GetWorld()))
      saved->SetTutorUseHealthKitCount(saved->TutorUseHealthKitCount() + 1);
  }
  Health::Damage(damage, parm);
  ShowBloodBar();
}

bool PlayerHealth::InDanger() const {
  // The total is tested first to avoid dividing by zero. 30 of 100 is in danger, 31 is not.
  return totalHealth > 0 && static_cast<float>(currentHealth) / static_cast<float>(totalHealth) <= kDangerRatio;
}

void PlayerHealth::BeInjured(const HitParam*) {
  if (!InDanger()) return;
  TurnDangerSound(true);
  if (PlayerVehicleEffect* effect = vehicleEffect.Get()) effect->Smog();
}

void PlayerHealth::Dead(const HitParam* parm) {
  TurnDangerSound(false);
  if (PlayerVehicleEffect* effect = vehicleEffect.Get()) effect->Explode();
  // Empty when the player rides no vehicle, or one without a scripted actor.
  if (eng::Component* engine = vehicleEngine.AsComponent()) engine->StopAllRoutines();
  Health::Dead(parm);
  if (JoyStick* stick = JoyStick::Instance()) stick->Hide();
  if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->TurnLowHP(false);
  DeadAnimation();
}

void PlayerHealth::OnCurrentBloodChange() {
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>())
    ui->SetDangerWarn(PlayerBloodBarManager::IsRed(currentHealth, totalHealth));
  // A heal that lifts the points out of danger ends the danger loop; only death did before.
  if (isDangerSoundOn && !InDanger()) TurnDangerSound(false);
}

void PlayerHealth::DeadAnimation() {
  // The flag lets the presentation run once; with mission failure switched off, nothing below
  // happens and the flag stays clear.
  if (!DebugConfig::Instance().openMissionFail || isPlayDeadAnimation) return;
  IWeaponHooks* weapons = IWeaponHooks::Of(GetWorld());
  if (weapons) weapons->StopFirePress();
  isPlayDeadAnimation = true;
  if (weapons) weapons->AimNormalMode();
  if (PlayerMotor* motor = PlayerMotor::Instance()) motor->SetEnabled(false);
  PlaySound(kDeadSound);
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) ui->SetTouchable(false);
  StartRoutine(CamDead());
}

eng::Routine PlayerHealth::CamDead() {
  IWeaponHooks* weapons = IWeaponHooks::Of(GetWorld());
  GlobalReference* refs = GlobalReference::Instance();
  eng::SceneObject* aimCam = refs ? refs->camNormalAim.Get() : nullptr;
  // The hands move before the aim camera does: once the camera hangs on the head, its Parent()
  // would be the head and the hands would follow it there.
  if (eng::SceneObject* hands = weapons ? weapons->HandsHolder() : nullptr; hands && aimCam)
    hands->SetParent(aimCam->Parent());
  if (head) {
    if (aimCam) {
      aimCam->SetParent(head.Get());
      // Set after the new parent, because the offset and angles are relative to the head bone.
      aimCam->SetLocalPosition(kAimCamOnHead);
      aimCam->SetLocalEulerAngles(kAimCamOnHeadEuler);
    }
    if (eng::SceneObject* cam = SceneCamera()) {
      cam->SetParent(head.Get());
      eng::TweenRotation::Begin(*cam, kDeadTurnSeconds, kSceneCamDeadEuler);
    }
  }
  if (weapons) weapons->HandsDie();
  // Much shorter than the camera's 3-second turn, so the mission fails while the view is still
  // falling.
  co_yield eng::WaitForSeconds{kFailDelay};
  if (auto* mission = GetWorld().GetService<ILevelMissionManager>()) mission->MissionFail(kDeadReason);
}

void PlayerHealth::ShowBloodBar() {
  if (totalHealth < 1) return;
  if (PlayerBloodBarManager* bar = PlayerBloodBarManager::Instance()) bar->SetBar(currentHealth, totalHealth);
}

void PlayerHealth::Heal(int percent) {
  PlaySound(kHealSound);
  // Multiplied before dividing, in 64 bits: 30 percent of 55 is 1650 / 100 = 16, while dividing
  // first would give 0, and the largest total times a percentage would not fit an int.
  const std::int64_t gained = static_cast<std::int64_t>(currentHealth) + static_cast<std::int64_t>(totalHealth) * percent / 100;
  SetCurrentHealth(static_cast<int>(std::clamp<std::int64_t>(gained, std::numeric_limits<int>::min(), totalHealth)));
  // Called explicitly because OnCurrentBloodChange updates the warning and the sound but not the
  // bar.
  ShowBloodBar();
}

void PlayerHealth::SetVehicle(eng::SceneObject* vehicle) {
  // Null leaves the present vehicle in place; there is no way to leave one through this call.
  if (!vehicle) return;
  vehicleEffect = vehicle->GetComponent<PlayerVehicleEffect>();
  vehicleEngine = ComponentRef<ICharactorEventAI>::On(*vehicle);
  if (PlayerVehicleEffect* effect = vehicleEffect.Get()) effect->InitParticleEffects();
}

void PlayerHealth::TurnDangerSound(bool on) {
  isDangerSoundOn = on;
  if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->TurnPlayerDanger(on);
}

}  // namespace qJ
