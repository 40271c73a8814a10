#pragma once
#include <memory>
#include <string_view>

namespace qJ {

struct JsonLevelEntity;
struct GxEvent;

// A scripted actor (soldier, hostage, car, helicopter) as its hit points see it. The level's
// actor components offer this next to their component base; hit points find it on their own
// object. Its death bookkeeping is the actor's: hit points only run it.
class ICharactorEventAI {
 public:
  virtual ~ICharactorEventAI() = default;

  // The actor already counts as dead.
  virtual bool IsDead() const = 0;
  // Once per actor: marks it dead and not attacking, counts a kill for a must-kill actor, adds
  // its score and hides its role marker.
  virtual void Dead() = 0;
  // The actor's reaction to a hit.
  virtual void Hitted() = 0;
  // Ends the actor's walk.
  virtual void WalkEnd() = 0;
  // The actor's level record exists and has the role Kill.
  virtual bool IsMustKill() const = 0;
  // The actor's level record is of the entity type Friend.
  virtual bool IsFriend() const = 0;
  // Shows the actor's role marker once.
  virtual void SetRoleWarn() = 0;
  // The actor is walking or running now (the shot's target lock lets go of it).
  virtual bool IsMoving() const = 0;
  // A hit that does not kill postpones the actor's attack: the rocket soldier fires on its own
  // timer from the last hit. Nothing for the other actors.
  virtual void ResetAttack() = 0;

  // --- the level builder's part ---
  // Takes the actor's level record, which the builder keeps and may rescale afterwards, and
  // builds its script: `firstEvent` first (the wait for the start of play), then the record's
  // steps. Called once the actor's object exists, before its first frame.
  virtual void SetLevelEntity(std::shared_ptr<JsonLevelEntity> entity,
                              const GxEvent& firstEvent) = 0;
  // A level signal ("BossLevel" at the start of play, "PlayerShoot" at each shot); the actor
  // keeps only the last one.
  virtual void Signal(std::string_view signal) = 0;
};

}  // namespace qJ
