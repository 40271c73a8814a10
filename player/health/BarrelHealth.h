#pragma once
#include "engine/core/Handle.h"
#include "player/health/Health.h"

namespace qJ {

// An explosive barrel, shot by the player. Shot to 0 it adds its score, explodes where it was
// hit, hurts every soldier body part within GlobalConfig barrelExploreRange, is flung by the
// blast and disappears deadDisapearTime seconds later. After its death it answers the mission
// question itself, by predicting whether the blast finished the must-kill enemies. Default
// total 30.
class BarrelHealth : public Health {
 public:
  static constexpr int kDefaultTotal = 30;
  static constexpr const char* kExplosion = "Texiao/Explode_jerrican_01";

  eng::Handle<eng::SceneObject> exploreEffect;  // the explosion, made on the first frame, in effects
  int score = 0;                                // points for blowing it up (stored in the template)

  BarrelHealth() { bloodBarOffset = {0.0f, 2.0f}; }

  template <class S>
  static void Describe(S& s) {
    Health::Describe(s);
    s.Field("score", &BarrelHealth::score);
  }

 protected:
  // Default total, the explosion made and parked, the camera marker put away.
  void OnFirstFrame() override;

 public:
  void BeInjured(const HitParam* parm) override;
  // No actor question: true when the must-kill soldiers still alive in the blast would make up
  // the rest of the level's must-kill enemies; never on target-score levels.
  bool IsSucceed() override;
  // Score, blast, bar, sound, area damage, and the barrel flung away.
  void DeadExec(const HitParam* parm) override;

  // Explosion damage to every soldier body part in the blast.
  void ExploreEnemy();
  // The barrel's body loses its constraints and is flung; it hides later.
  void BlowUp();

 private:
  eng::Routine HideC();
};

}  // namespace qJ
