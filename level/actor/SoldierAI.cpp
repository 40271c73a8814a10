/*
 * Carries out a soldier's script steps and runs its fire. A step goes to the base class first,
 * then steers the navigation agent and asks the animation controller for a posture. Separately,
 * OnFrame counts time and calls Shot, which shows the shot and then rolls for damage. The two
 * sides meet in isRunAndShoot and timeAcc, which the moving attacks set and the frame timer reads.
 * Init has to find the parts first; a part that is missing is skipped where it would be used.
 */
#include "level/actor/SoldierAI.h"

#include <algorithm>
#include <cmath>

#include "data/config/GlobalConfig.h"
#include "data/sound/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "framework/debug/GlobalReference.h"
#include "level/LevelLoader.h"
#include "level/actor/EnemyWeapon.h"
#include "level/anim/CharacterAnimationController.h"
#include "player/health/Health.h"
#include "player/health/HitParam.h"
#include "player/health/PlayerHealth.h"
#include "player/input/JoyStick.h"
#include "player/motor/PlayGate.h"
#include "player/motor/PlayerMotor.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ILevelMissionManager.h"
#include "player/shot/BallisticController.h"

namespace qJ {
namespace {

using Config = Database::GlobalConfig;

// Height is left out, so a difference in y affects neither arrival, facing nor the hit chance.
float GroundDistance(const eng::Vector3& a, const eng::Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

bool IsEasyLevel() {
  const LevelLoader* level = LevelLoader::Existing();
  return level && level->IsEasyMode();
}

}  // namespace

// --- set-up ---

void SoldierAI::SetLevelEntity(std::shared_ptr<JsonLevelEntity> entity, const GxEvent& firstEvent) {
  // The base stops every routine, staggers included: the agent gets its motion back.
  if (hitting > 0) RestoreAgent();
  // A stopped routine never reaches its own decrement. Left above zero, the count would keep the
  // next stagger from saving the agent's motion and stopping it.
  hitting = 0;
  CharactorEventAI::SetLevelEntity(std::move(entity), firstEvent);
}

void SoldierAI::Init() {
  roleAnimMachine = Owner().GetComponent<CharacterAnimationController>();
  agent = Owner().GetComponent<eng::NavAgent>();
  weapon = Owner().GetComponentInChildren<EnemyWeapon>(true);
  eventGapTime = DrawGap();
  player = nullptr;
  playerHealth = nullptr;
  if (const GlobalReference* refs = GlobalReference::Instance(); refs && refs->player) {
    player = refs->player;
    PlayerHealth* health = refs->player->GetComponentInChildren<PlayerHealth>(true);
    // The health found under the player object wins; the global instance is only the fallback.
    playerHealth = health ? health : PlayerHealth::Instance();
  }
}

float SoldierAI::DrawGap() {
  const Config& config = Config::Instance();
  return eng::Random::Range(config.minEnemyAttackGapSec, config.maxEnemyAttackGapSec);
}

// --- moving ---

void SoldierAI::MoveOn(const GxEvent* event, float topSpeed) {
  eng::NavAgent* walker = agent.Get();
  if (!walker) return;
  walker->SetEnabled(true);
  walker->SetUpdateRotation(!isRunAndShoot);  // one firing on the move faces its target
  walker->SetSpeed(topSpeed * (IsEasyLevel() ? Config::Instance().EasyEnemeyRunDec : 1.0f));
  // Without a move target only the speed and facing mode change; this call sets no new
  // destination.
  if (event && event->moveTarget) walker->SetDestination(event->moveTarget->Position());
}

void SoldierAI::Walk(const GxEvent* event) {
  CharactorEventAI::Walk(event);
  Pose(&CharacterAnimationController::Walk);
  MoveOn(event, walkSpeed);
}

void SoldierAI::Run(const GxEvent* event) {
  CharactorEventAI::Run(event);
  Pose(&CharacterAnimationController::Run);
  MoveOn(event, runSpeed);
}

void SoldierAI::TransformTo(const GxEvent* event) {
  CharactorEventAI::TransformTo(event);
  // The position is set directly, so the agent is switched off first and stays out of the way
  // until MoveOn enables it again.
  if (auto* walker = agent.Get()) walker->SetEnabled(false);
  if (event && event->moveTarget) Owner().SetPosition(event->moveTarget->Position());
}

void SoldierAI::ContinueMove() {
  CharactorEventAI::ContinueMove();
  if (auto* walker = agent.Get(); walker && walker->Enabled()) walker->Resume();
}

void SoldierAI::WalkEnd() {
  CharactorEventAI::WalkEnd();
  if (auto* walker = agent.Get()) walker->SetEnabled(false);
}

// Without an agent this is always false, so a wait for arrival would not end by it.
bool SoldierAI::IsGetDestination() {
  const eng::NavAgent* walker = agent.Get();
  return walker && GroundDistance(Owner().Position(), walker->Destination()) < kArrived;
}

// --- postures ---

void SoldierAI::Pose(void (CharacterAnimationController::*request)()) {
  if (CharacterAnimationController* body = roleAnimMachine.Get()) (body->*request)();
}

void SoldierAI::Attack(const GxEvent* event) {
  CharactorEventAI::Attack(event);
  Pose(&CharacterAnimationController::Aim);
}

void SoldierAI::Crouch(const GxEvent* event) {
  CharactorEventAI::Crouch(event);
  Pose(&CharacterAnimationController::CrouchAim);
  RotateToTarget();
}

void SoldierAI::CrouchHide(const GxEvent* event) {
  CharactorEventAI::CrouchHide(event);
  Pose(&CharacterAnimationController::HideCrouch);
}

void SoldierAI::Stand(const GxEvent* event) {
  CharactorEventAI::Stand(event);
  Pose(&CharacterAnimationController::StandAim);
}

void SoldierAI::Delay(const GxEvent* event) { CharactorEventAI::Delay(event); }

void SoldierAI::Idle(const GxEvent* event) {
  CharactorEventAI::Idle(event);
  if (isDead) return;
  Pose(&CharacterAnimationController::Idle);
}

void SoldierAI::RunAndAttack(const GxEvent* event) {
  CharactorEventAI::RunAndAttack(event);
  MoveAndFire(event, true);
}

void SoldierAI::WalkAndAttack(const GxEvent* event) {
  CharactorEventAI::WalkAndAttack(event);
  MoveAndFire(event, false);
}

// The order matters. Run or Walk sets its own posture and, while isRunAndShoot is still false,
// gives rotation to the agent, so both are overridden afterwards. The firing posture wins because
// its request clears the pending changes before adding its own.
void SoldierAI::MoveAndFire(const GxEvent* event, bool run) {
  RotateToTarget();
  if (run)
    Run(event);
  else
    Walk(event);
  if (auto* walker = agent.Get()) walker->SetUpdateRotation(false);  // it faces its target
  Pose(run ? &CharacterAnimationController::RunAndShoot
           : &CharacterAnimationController::WalkAndAttack);
  isRunAndShoot = true;
  // Already past any gap shorter than 100 seconds, so the first shot does not wait for the gap
  // drawn earlier.
  timeAcc = kFireAtOnce;
}

// Arrived, a walking soldier keeps firing and facing its target until a run-and-attack ends.
void SoldierAI::WalkAndAttackEnd(const GxEvent* event) {
  CharactorEventAI::WalkAndAttackEnd(event);
}

void SoldierAI::RunAndAttackEnd(const GxEvent* event) {
  CharactorEventAI::RunAndAttackEnd(event);
  isRunAndShoot = false;
  // The first request stops the mixed running and firing clips on the spot; the second is a state
  // change left to the machine's loop.
  Pose(&CharacterAnimationController::RunAndAttackEnd);
  Pose(&CharacterAnimationController::Idle);
  if (auto* walker = agent.Get()) walker->SetUpdateRotation(true);
}

void SoldierAI::RotateToTarget() {
  if (const eng::SceneObject* target = GetAttackTarget()) FaceFlat(target->Position());
}

void SoldierAI::FaceFlat(eng::Vector3 point) {
  point.y = Owner().Position().y;
  // A point straight above or below leaves no horizontal direction to look along, so the facing is
  // kept.
  if (GroundDistance(point, Owner().Position()) > 0.0f) Owner().LookAt(point);
}

// --- firing ---

void SoldierAI::OnFrame() {
  // Time also builds up while the soldier is not attacking. With a gap of 1.5 seconds, one that
  // attacks after 4 idle seconds fires on its first attacking frame.
  timeAcc += GetWorld().GetTime().DeltaTime();
  // A soldier killed while firing on the move lies still instead of turning after the target.
  if (isDead || (!isRunAndShoot && !IsAttack())) return;
  const CharacterAnimationController* body = roleAnimMachine.Get();
  if (timeAcc >= eventGapTime && !(body && body->IsDead())) {
    // The timer restarts before Shot decides whether firing is allowed, so a blocked attempt also
    // uses up its gap and the next try waits for a new one.
    timeAcc = 0.0f;
    eventGapTime = DrawGap();
    Shot();
    RotateToTarget();
  } else if (isRunAndShoot) {
    // Between shots only a soldier firing on the move keeps turning; a standing one turns when its
    // timer fires.
    RotateToTarget();
  }
}

void SoldierAI::Shot() {
  if (isDead || !PlayGate::LoadingFinished() || !IsShootable() || !entityJson) return;
  eng::World& world = GetWorld();
  if (auto* mission = world.GetService<ILevelMissionManager>();
      mission && (mission->IsSucceed() || mission->IsFail()))
    return;
  // The firing mix already shows the shots of a moving soldier, and an interruption would pause
  // that state and end the mix.
  if (!isRunAndShoot) Pose(&CharacterAnimationController::Shoot);
  if (!fxEnemyShot.empty())
    if (auto* sounds = Database::SoundManager::Instance()) {
      // The integer range leaves out its upper bound: three sounds give 0, 1 or 2.
      const int pick = eng::Random::Range(0, static_cast<int>(fxEnemyShot.size()));
      sounds->Play(fxEnemyShot[static_cast<std::size_t>(pick)], Owner(),
                   world.GetTime().TimeScale());  // slower in slow motion
    }
  eng::SceneObject* target = GetAttackTarget();
  if (target) {
    FaceFlat(target->Position());
    // The rifle fires whether or not the shot will hit; the damage is rolled separately below.
    if (auto* rifle = weapon.Get()) rifle->Shoot(*target);
  }
  HitParam hit;
  hit.hit.point = kHitPoint;
  hit.isFromPlayer = false;
  PlayerHealth* playerHp = playerHealth.Get();
  if (playerHp && entityJson->attackTarget == EntityType::Player && IsHit()) {
    playerHp->Hit();
    playerHp->Damage(GetDamage(), nullptr);
    if (auto* ui = world.GetService<IInLevelUIHelper>()) ui->ShowDir(Owner());
  }
  // A hostage, a friend or a protected object wears down the same way.
  Health* other = target ? target->GetComponent<Health>() : nullptr;
  // Excluding the player's health keeps one shot from hurting the player twice. This branch makes
  // its own roll.
  if (other && other != playerHp && IsHit()) other->Damage(GetDamage(), &hit);
}

bool SoldierAI::IsShootable() const {
  // A friend, or a soldier without a record, skips the line test.
  if (!entityJson || IsFriend()) return true;
  const eng::Vector3 eye =
      lineCastTest ? lineCastTest->Position() : Owner().Position() + eng::Vector3{0, kEyeHeight, 0};
  return BallisticController::Instance().LineCast(eye, &Owner().Root());
}

bool SoldierAI::IsHit() const {
  // Stays empty unless the record targets the player, and then HitChance applies no distance
  // fall-off.
  std::optional<float> distance;
  if (entityJson && entityJson->attackTarget == EntityType::Player) {
    const PlayerMotor* motor = PlayerMotor::Instance();
    if (const eng::SceneObject* body = motor ? &motor->Owner() : player.Get())
      distance = GroundDistance(body->Position(), Owner().Position());
  }
  const JoyStick* stick = JoyStick::Instance();
  const float chance =
      HitChance(entityJson ? entityJson->hitRate : 0.0, stick && stick->IsPressing(), distance);
  // A chance of 0.3 hits on rolls up to 0.3; a chance of 1 or more always hits.
  return chance >= eng::Random::Range(0.0f, 1.0f);
}

float SoldierAI::HitChance(double hitRate, bool stickHeld, std::optional<float> playerDistance) {
  float chance = static_cast<float>(hitRate);
  // Returns before the joystick and distance are looked at, so neither can lower a rate of 0 or
  // less.
  if (chance <= 0.0f) return 1.0f;
  const Config& config = Config::Instance();
  if (stickHeld) chance *= config.EnemyHitRateCoef;
  if (!playerDistance) return chance;
  const float d = *playerDistance;
  const float start = config.EnemyAttackFadeOffStart;
  const float end = config.EnemyAttackFadeOffEnd;
  if (d > end) return 0.0f;
  // With a fade from 10 to 30, a player at 15 leaves 1 - 5/20 = 0.75, so a chance of 0.8 becomes
  // 0.6. Requiring end > start avoids dividing by zero.
  if (d >= start && end > start) chance *= 1.0f - (d - start) / (end - start);
  return chance;
}

int SoldierAI::GetDamage() const {
  return entityJson ? DamageOf(entityJson->attackDamage, IsEasyLevel()) : 1;
}

int SoldierAI::DamageOf(int attackDamage, bool easyLevel) {
  if (attackDamage <= 0) return 1;
  const float factor = easyLevel ? 1.0f - Config::Instance().EasyEnemeyAttackDec : 1.0f;
  // The cast drops the fraction before the minimum applies: at a factor of 0.25, a damage of 10
  // gives 2.5 and deals 2, while 3 gives 0.75, cut to 0, and deals 1.
  return std::max(1, static_cast<int>(factor * static_cast<float>(attackDamage)));
}

// --- wounds and death ---

void SoldierAI::Hitted() {
  CharactorEventAI::Hitted();
  StartRoutine(Stagger());
}

// Staggers may overlap, so they are counted: the first saves and stops the agent's motion, and the
// last to end restores it. A later one must not save, or it would store the zeros set here.
eng::Routine SoldierAI::Stagger() {
  if (eng::NavAgent* walker = agent.Get(); walker && hitting == 0) {
    speed = walker->Speed();
    acc = walker->Acceleration();
    velocity = walker->Velocity();
    walker->SetSpeed(0.0f);
    walker->SetAcceleration(0.0f);
    walker->SetVelocity(eng::Vector3::Zero());
    if (walker->Enabled()) walker->Stop();
  }
  ++hitting;
  // The count already includes this hit. A hit at 0 seconds ends at 0.4 and a second at 0.2 ends
  // at 0.8; the count goes 1, 2, 1, 0 and the agent moves again at 0.8.
  co_yield eng::WaitForSeconds{hitting == 1 ? kStaggerSeconds : kOverlapStaggerSeconds};
  --hitting;
  if (hitting == 0) RestoreAgent();
}

void SoldierAI::RestoreAgent() {
  eng::NavAgent* walker = agent.Get();
  if (!walker) return;
  walker->SetSpeed(speed);
  walker->SetAcceleration(acc);
  walker->SetVelocity(velocity);
  // An agent switched off during the stagger gets its values back but is not set going.
  if (walker->Enabled()) walker->Resume();
}

void SoldierAI::Dead() {
  // A repeated call on a dead soldier must not drop the rifle again.
  if (isDead) return;
  CharactorEventAI::Dead();
  if (auto* walker = agent.Get()) walker->SetEnabled(false);
  if (auto* rifle = weapon.Get()) rifle->DropWeapon();
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) ui->StopLabelScan();
}

}  // namespace qJ
