#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "player/health/Health.h"
#include "player/seams/ICharacterAnimation.h"

namespace qJ {

// The hit points of an enemy or friendly soldier: it staggers, bleeds and shows its bar
// (never below a floor while it lives); at death it plays its death animation, leaves the
// radar and is removed deadDisapearTime seconds later. Default total 50.
class EnemyHealth : public Health {
 public:
  static constexpr int kDefaultTotal = 50;

  ComponentRef<ICharacterAnimation> enemyAnimation;  // the soldier's animation machine
  eng::Vector3 offset;                               // the bar offset with z 0 (kept for others to read)
  std::function<void()> onInjured;                   // raised on every injury (wave bots attack)
  std::function<void()> onDead;                      // raised at death (wave bots' bookkeeping)

  EnemyHealth() { bloodBarOffset = {0.0f, 2.2f}; }

  template <class S>
  static void Describe(S& s) {
    Health::Describe(s);
  }

 protected:
  // Default total, animation machine and actor.
  void OnFirstFrame() override;

 public:
  // Stagger, the actor's reaction, wave bots alerted, blood, a hit sound, and the bar for hits
  // from the player (any hit on a friend).
  void BeInjured(const HitParam* parm) override;
  // Removal, then the death reactions; an error among them leaves only the walk's end and the
  // death animation.
  void DeadExec(const HitParam* parm) override;

  // The soldier's level role is Kill.
  bool IsMustKill() const;
  // Blood at the hit point, for the player's hits on a capable device.
  void SprayBlood(const HitParam* parm);

 protected:
  bool IsFriend() const { return ai && ai->IsFriend(); }

 private:
  void DeathReactions(const HitParam* parm);
};

}  // namespace qJ
