/*
 * Holds the hit-point rules shared by the damageable objects and the helpers their subclasses
 * build on. Damage is the entry point: it clamps the new value, then calls either BeInjured or
 * Dead. Dead informs the actor, runs the overridable DeadExec and finally asks IsSucceed whether
 * to stop the gunfire. The blood bar is created the first time it is asked for.
 */
#include "player/health/Health.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "data/config/GlobalConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UISprite.h"
#include "framework/debug/GlobalReference.h"
#include "framework/debug/MLogger.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "player/health/EnemyHealth.h"
#include "player/health/ScoreObjectHealth.h"
#include "player/health/TargetHealth.h"
#include "player/seams/IGunFireEffectManager.h"
#include "player/seams/ILevelMissionManager.h"
#include "player/seams/ISoundManager.h"
#include "player/seams/IWorldObjectUIManager.h"

namespace qJ {
namespace {

constexpr const char* kBloodBarTemplate = "UIPanel/BloodBar";

// The sprite of a bar's child, when the child has one.
void SetChildSprite(eng::SceneObject& bar, const char* child, const char* sprite) {
  eng::SceneObject* part = bar.FindChild(child);
  if (!part) return;
  if (auto* s = part->GetComponent<eng::UISprite>()) s->SetSpriteName(sprite);
}

}  // namespace

void Health::OnFirstFrame() {
  currentHealth = totalHealth;
  OnCurrentBloodChange();
}

void Health::Damage(int damage, const HitParam* parm) {
  // Hits on something already at 0 are ignored, so one death is not run twice by later damage.
  if (currentHealth <= 0) return;
  // 64-bit: a total of the largest int minus a negative damage must not wrap.
  const std::int64_t left = static_cast<std::int64_t>(currentHealth) - damage;
  // Keeps the result between 0 and the total. With 40 of 50 points, damage 70 gives -30 and is
  // held at 0, while damage -20 heals to 60 and is held at 50.
  currentHealth = static_cast<int>(std::min<std::int64_t>(totalHealth, std::max<std::int64_t>(0, left)));
  OnCurrentBloodChange();
  if (currentHealth >= 1) BeInjured(parm);
  else if (totalHealth >= 1) Dead(parm);
}

void Health::BeInjured(const HitParam*) {}

void Health::Dead(const HitParam* parm) {
  // An actor that is already dead has had its death handled, so DeadExec is not run again.
  if (ai && ai->IsDead()) return;
  if (ai) {
    // An exception from the actor is only logged, so DeadExec still runs.
    try {
      ai->Dead();
    } catch (const std::exception& e) {
      Devs::MLogger::D([&] { return e.what(); });
    } catch (...) {
      Devs::MLogger::D([] { return "unknown error in the actor's death"; });
    }
  }
  // Must precede IsSucceed, because an override can change the outcome: a barrel's DeadExec
  // damages the soldiers its IsSucceed then counts.
  DeadExec(parm);
  if (!IsSucceed()) return;
  if (auto* fire = GetWorld().GetService<IGunFireEffectManager>()) fire->StopFire();
}

bool Health::IsSucceed() {
  auto* mission = GetWorld().GetService<ILevelMissionManager>();
  if (!mission || !mission->IsSucceed()) return false;
  // The death of the player's own object does not count as success.
  return PlayerObject() != &Owner();
}

void Health::DeadExec(const HitParam*) { StartRoutine(DeadExecC()); }

eng::Routine Health::DeadExecC() {
  // Only soldiers are removed from the scene; for other kinds the routine ends here.
  if (!dynamic_cast<EnemyHealth*>(this)) co_return;
  // The body stays visible during the wait, but its colliders no longer take part in physics.
  for (eng::Collider* c : Owner().GetComponentsInChildren<eng::Collider>(true)) c->SetEnabled(false);
  co_yield eng::WaitForSeconds{Database::GlobalConfig::Instance().deadDisapearTime};
  GetWorld().Destroy(&Owner());
}

void Health::Reborn() {
  currentHealth = totalHealth;
  OnCurrentBloodChange();
}

void Health::InitBloodBar() {
  eng::SceneObject* bar = MakeBloodBar(kBloodBarTemplate, Owner());
  if (!bar) return;
  // Red bars mark what the player is to destroy; other kinds keep the template's colours.
  if (dynamic_cast<EnemyHealth*>(this) || dynamic_cast<ScoreObjectHealth*>(this) || dynamic_cast<TargetHealth*>(this)) {
    SetChildSprite(*bar, "Foreground", "xuetiao_red");
    SetChildSprite(*bar, "arrow", "jiantou_red");
  }
}

void Health::OnCurrentBloodChange() {}

// The flag set here makes a later ApplyDefaultTotal do nothing, so a total given before the first
// frame survives it.
void Health::SetTotalHealth(int value) {
  totalHealth = value;
  currentHealth = value;
  OnCurrentBloodChange();
  isHealthSetted = true;
}

// Caps the value at the total but runs neither BeInjured nor Dead, whatever the value.
void Health::SetCurrentHealth(int value) {
  currentHealth = std::min(value, totalHealth);
  OnCurrentBloodChange();
}

IBloodBar* Health::GetBloodBar() {
  InitBloodBar();
  return bloodBar.Get();
}

void Health::ClearEffects() {
  for (const auto& effect : effects)
    if (effect) GetWorld().Destroy(effect.Get());
  effects.clear();
}

// Takes the hit by value so that it outlives the caller during the wait. It goes straight to
// DeadExec, without the actor's death or the success check in Dead.
eng::Routine Health::DeadEnd(float delay, std::optional<HitParam> parm) {
  co_yield eng::WaitForRealSeconds{delay};
  DeadExec(parm ? &*parm : nullptr);
}

void Health::ShowBarPoints() {
  if (IBloodBar* bar = GetBloodBar()) bar->Hitted(currentHealth, totalHealth);
}

void Health::ApplyDefaultTotal(int total) {
  if (isHealthSetted) return;
  totalHealth = total;
  currentHealth = total;
}

void Health::TakeDeadCamWatchPosition(const char* path) {
  deadCamWatchPosition = Owner().FindChild(path);
  if (deadCamWatchPosition) deadCamWatchPosition->SetActive(false);
}

eng::SceneObject* Health::MakeBloodBar(const char* templatePath, eng::SceneObject& anchor) {
  if (bloodBarMade) return nullptr;
  // Set before the template is loaded, so a failed load is not tried again on each hit. Later
  // calls return null, and callers read the bar from bloodBar.
  bloodBarMade = true;
  eng::SceneObject* bar = SceneObjectHelper::Initiate(templatePath);
  if (!bar) return nullptr;
  bloodBar = ComponentRef<IBloodBar>::On(*bar);
  if (!bloodBar) eng::Log::Error("bar template '", templatePath, "' has no blood bar at its root");
  else bloodBar->Hide();
  if (auto* ui = GetWorld().GetService<IWorldObjectUIManager>()) ui->Add(anchor, *bar, bloodBarOffset.x, bloodBarOffset.y);
  return bar;
}

void Health::PlaySound(std::string_view clip, const eng::SceneObject* at) const {
  auto* sounds = GetWorld().GetService<ISoundManager>();
  if (!sounds) return;
  // A null object, such as a missing scene camera, plays the clip without a position source.
  if (at) sounds->Play(clip, *at);
  else sounds->Play(clip);
}

eng::SceneObject* Health::PlayerObject() {
  GlobalReference* refs = GlobalReference::Instance();
  return refs ? refs->player.Get() : nullptr;
}

eng::SceneObject* Health::SceneCamera() {
  GlobalReference* refs = GlobalReference::Instance();
  return refs ? refs->camScene.Get() : nullptr;
}

}  // namespace qJ
