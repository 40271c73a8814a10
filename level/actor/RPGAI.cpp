/*
 * Fires the rocket from one of two places, chosen by isReset: the Attack step while he is unhurt,
 * or the timer in OnFrame after a hit. Both end in DoAttack, which plays the shot and starts
 * Impact on a host that outlives the soldier. Impact marks him dead, which also stops the timer in
 * OnFrame.
 */
#include "level/actor/RPGAI.h"

#include "data/config/GlobalConfig.h"
#include "engine/core/World.h"
#include "engine/ui/UIWidget.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "framework/routine/Handler.h"
#include "level/actor/EnemyWeapon.h"
#include "level/anim/CharacterAnimationController.h"
#include "player/health/PlayerHealth.h"
#include "player/seams/ILevelMissionManager.h"
#include "player/seams/ISoundManager.h"

namespace qJ {

void RPGAI::OnFrame() {
  if (IsAttack() && player) {
    // He turns to the player but stays upright, also on a roof above him.
    eng::Vector3 at = player->Position();
    at.y = Owner().Position().y;
    Owner().LookAt(at);
  }
  resetTime += GetWorld().GetTime().DeltaTime();
  // With a reset time of 5, hits at seconds 0 and 3 bring the shot at second 8, because the second
  // hit starts the count again.
  if (isDead || !isReset || resetTime < Database::GlobalConfig::Instance().RPGResetTime) return;
  resetTime = 0.0f;
  DoAttack();
}

void RPGAI::Aim(const GxEvent* event) {
  SoldierAI::Aim(event);
  RotateToTarget();
  if (roleAnimMachine) roleAnimMachine->StandAim();
  Shine();
  if (auto* sound = GetWorld().GetService<ISoundManager>()) sound->Play(kAlertSound);
  GenWarn();
  if (warn) warn->SetActive(true);
}

void RPGAI::Attack(const GxEvent* event) {
  SoldierAI::Attack(event);
  // After a hit the step gives only the stance; firing here as well would defeat the postponement.
  if (!isReset) DoAttack();
}

void RPGAI::Dead() {
  if (isDead) return;
  SoldierAI::Dead();
  isReset = false;
  if (warn) warn->SetActive(false);
  if (shine) shine->SetActive(false);
}

void RPGAI::ResetAttack() {
  isReset = true;
  resetTime = 0.0f;
}

void RPGAI::Shine() {
  eng::SceneObject* glint = SceneObjectHelper::Initiate(kShineTemplate);
  if (!glint) return;
  glint->SetParent(&Owner(), false);
  glint->SetLocalPosition(kShinePosition);
  shine = eng::Handle<eng::SceneObject>(glint);
}

void RPGAI::GenWarn() {
  if (warn) return;
  eng::SceneObject* marker = MakeMarker(kWarnTemplate, kWarnHeight);
  // With no marker the handle stays empty, so the next Aim tries again and meanwhile shows none.
  if (!marker) return;
  warn = eng::Handle<eng::SceneObject>(marker);
  marker->SetActive(false);
  if (auto* sprite = marker->GetComponent<eng::UIWidget>()) sprite->SetAlpha(kWarnAlpha);
}

void RPGAI::DoAttack() {
  if (roleAnimMachine) roleAnimMachine->Shoot();
  if (auto* sound = GetWorld().GetService<ISoundManager>()) sound->Play(kFireSound);
  if (weapon)
    if (const eng::SceneObject* target = GetAttackTarget()) weapon->Shoot(*target);
  // Ends the turning towards the player in OnFrame until another Attack step.
  isAttack = false;
  // A handle is passed because the soldier may be gone before the flight ends; the routine is
  // static and so holds no pointer to him.
  Handler::Instance().StartRoutineTask(Impact(eng::Handle<RPGAI>(this), GetWorld()));
}

eng::Routine RPGAI::Impact(eng::Handle<RPGAI> soldier, eng::World& world) {
  co_yield eng::WaitForSeconds{rpgFlyTime};
  // Counted dead without the books: his script stops and a later killing shot counts nothing.
  if (soldier) soldier->isDead = true;
  auto* mission = world.GetService<ILevelMissionManager>();
  // Read after the flight, so a mission that ends while the rocket is in the air spares the
  // player.
  if (mission && (mission->IsSucceed() || mission->IsFail())) co_return;
  if (PlayerHealth* player = PlayerHealth::Instance()) player->DeadAnimation();
}

}  // namespace qJ
