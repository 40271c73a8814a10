#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qJ {

class CharactorEventAI;

// The wave bot: it drives the soldier actor on its object through four states of its own. A bot
// starts calm, idling and walking between cover points; once the wave is made ready it crouches,
// runs between cover points, attacks when the player comes close or when the manager picks it,
// and runs to another point when the player gets very close. A bot that has attacked keeps
// alternating between attacking for a while and running to new cover until it dies. Times are
// game seconds. The level builder adds it to the soldiers of wave levels.
class FreeAI : public eng::Component {
 public:
  enum class State : int { Idle = 0, Attack = 1, Moving = 2, Dead = 3 };
  class AIMachine;
  class AIState;
  class IdleState;
  class AttackState;
  class MovingState;
  class DeadState;

  // Shared by every bot (game seconds).
  static constexpr float minIdleSec = 3.0f;
  static constexpr float maxIdleSec = 10.0f;
  static constexpr float minAttackSec = 5.0f;
  static constexpr float maxAttackSec = 10.0f;
  static constexpr float detectSec = 1.0f;        // how often the attack range is tested
  static constexpr float detectEscapeSec = 0.5f;  // how often the escape distance is tested
  static constexpr float arrivalDelay = 0.3f;     // a move is not tested for arrival sooner

  // --- per life ---
  eng::Handle<CharactorEventAI> aiController;  // the soldier on this object, found at first frame
  std::unique_ptr<AIMachine> machine;          // made at first frame
  bool isReadyAttack = false;                  // the wave has been made ready; never cleared
  bool isFirstIdle = true;                     // the next idle is a short one
  bool isAttack = false;                       // the bot has begun attacking; never cleared
  bool isDead = false;

  FreeAI();
  ~FreeAI() override;

  template <class S>
  static void Describe(S&) {}

  // --- what the wave and the hit points tell it ---
  // Once: ready to attack, a short idle next, and off to cover (when its first frame has come).
  void ReadyAttack();
  // Once, and only after its first frame: into attack.
  void Attack();
  // Once: dead, another bot takes up the attack.
  void Dead();
  bool IsDead() const { return isDead; }
  // The state in charge; Idle before the first frame.
  State CurrentState() const;

  // --- the tests its states run ---
  // Ground distance (x and z) to the player; very far without a player.
  float GetDistToPlayer() const;
  // A ready bot not yet attacking attacks when the player is within the attack range.
  void DetectAttackRange();
  // The player is within the escape distance.
  bool IsEscape() const;
  // A living bot runs for other cover when the player is that close.
  void DetectEscape();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Request(State state);
};

}  // namespace qJ
