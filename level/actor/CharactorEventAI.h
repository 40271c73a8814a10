#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "level/file/EntityType.h"
#include "level/file/GxEvent.h"
#include "level/file/JsonLevelEntity.h"
#include "player/seams/ICharactorEventAI.h"

namespace qJ {

// The base of every scripted actor (soldiers, rocket soldiers, friends, hostages, vehicles, the
// helicopter). The level builder hands it its level record and a first step; the actor runs the
// record's script as a state machine, one state per step: a state starts its step through one of
// the virtual actions below, tests each frame whether the step is done (arrived, delay over,
// signal received), and then asks for the next state. The base also answers the level's
// questions about the actor, picks its attack target, and keeps its death's books.
//
// Signals are the actor's only news of the level: it keeps the last one, and a step that waits
// for a signal consumes it. Times are game seconds: scripts stand still while the game is
// paused.
class CharactorEventAI : public eng::Component, public virtual ICharactorEventAI {
 public:
  // A state's index: state n runs step n. Any index is valid; the first is named.
  enum class EventEnum : int { _0 = 0 };
  class EventMachine;
  class EventState;

  static constexpr const char* kRoleMarkerFolder = "UI/Identify/";
  static constexpr float kRoleMarkerHeight = 2.2f;    // world units above the actor
  static constexpr float kTransformToSeconds = 1.0f;  // a TransformTo step lasts longer than this
  static constexpr const char* kFailReason = "EnemyArrivedBombsite";

  // --- fields (per level: set by SetLevelEntity) ---
  std::shared_ptr<JsonLevelEntity> entityJson;  // shared with the builder, which may rescale it
  std::vector<GxEvent> events;                  // the script: the first step, then the file's
  std::unique_ptr<EventMachine> machine;        // none without a script
  bool isAttack = false;                        // in attack mode
  eng::Handle<eng::SceneObject> roleWarn;       // the role marker, made at most once
  std::optional<std::string> signal;            // the last signal not yet consumed
  bool isDead = false;                          // the death's books are kept
  bool isMoving = false;                        // walking or running

  CharactorEventAI();
  ~CharactorEventAI() override;

  // --- the level builder's part ---
  // Keeps the record, stops any earlier script, and builds and starts the new one (none when the
  // record has no steps). Steps that cannot run (a move without a target, a nested script
  // without steps) are logged with the level file and the step, and complete at once.
  void SetLevelEntity(std::shared_ptr<JsonLevelEntity> entity, const GxEvent& firstEvent) override;
  // Keeps the signal, replacing the one kept before.
  void Signal(std::string_view text) override;

  // --- questions ---
  bool IsDead() const override { return isDead; }
  bool IsMustKill() const override;
  bool IsFriend() const override;
  bool IsAttack() const { return isAttack; }
  bool IsMoving() const override { return isMoving; }
  EntityType GetType() const;
  const std::shared_ptr<JsonLevelEntity>& GetLevelEntity() const { return entityJson; }

  // Shows the marker of a Kill or Uncare actor over it, once.
  void SetRoleWarn() override;
  // Only the rocket soldier fires on a timer that a hit restarts; the others' attack goes on.
  void ResetAttack() override {}

  // --- actions; an event is the step being started, or none when a wave bot drives the actor ---
  // The closest living entity of the attack target's kind, the player's look point, or the
  // scene camera when nothing qualifies; chosen anew at each call. None without the references.
  virtual eng::SceneObject* GetAttackTarget();
  virtual void Run(const GxEvent* event);   // stops attacking; moving
  virtual void Walk(const GxEvent* event);  // stops attacking; moving
  virtual void StopMove() {}
  virtual void ContinueMove() {}
  virtual void Attack(const GxEvent* event);  // attacking; stops walking and turns to the target
  virtual void StopAttack(const GxEvent* event);
  virtual void Crouch(const GxEvent* /*event*/) {}
  virtual void CrouchHide(const GxEvent* /*event*/) {}
  virtual void Stand(const GxEvent* /*event*/) {}
  virtual void TransformTo(const GxEvent* /*event*/) {}
  virtual void MissileAttack(const GxEvent* /*event*/) {}
  virtual void Delay(const GxEvent* /*event*/) {}
  virtual void Idle(const GxEvent* /*event*/) {}
  virtual void Aim(const GxEvent* /*event*/) {}
  virtual void RunAndAttack(const GxEvent* /*event*/) {}
  virtual void WalkAndAttack(const GxEvent* /*event*/) {}
  virtual void WalkAndAttackEnd(const GxEvent* /*event*/) {}
  virtual void RunAndAttackEnd(const GxEvent* /*event*/) {}
  void WalkEnd() override { isMoving = false; }
  // Looks straight at the attack target.
  virtual void RotateToTarget();
  void Hitted() override {}
  // Once: dead and not attacking, a kill for a Kill actor, the record's score for every role,
  // the marker hidden. The script does nothing from then on.
  void Dead() override;
  // The current move has arrived.
  virtual bool IsGetDestination() = 0;
  // Back to the spawn pose and to the first step, every step's counters at 0; without a script
  // only the pose.
  virtual void Reset();

 protected:
  // A marker made from the template and kept `height` world units over the actor; none when the
  // template cannot be made.
  eng::SceneObject* MakeMarker(const std::string& templatePath, float height);

 private:
  // "Level/<id>" of the level being played, for messages about its steps.
  std::string LevelFileName() const;
  // Logs each step of the script that cannot run as written.
  void ReportBrokenSteps() const;
};

}  // namespace qJ
