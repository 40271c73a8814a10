#pragma once
#include <memory>

#include "engine/core/Template.h"
#include "player/health/Health.h"

namespace qJ {

// A crate or tank the level placed as a score object: destroyed, it turns invisible, explodes
// where it was shot, adds its score and counts as a kill. Default total 30.
class ScoreObjectHealth : public Health {
 public:
  static constexpr int kDefaultTotal = 30;
  static constexpr const char* kExplosion = "Texiao/Explode_jerrican_01";
  static constexpr float kExplosionLife = 30.0f;  // seconds
  static constexpr float kBarShowDuration = 320.0f;  // the bar stays up long after a hit

  std::shared_ptr<eng::TemplateAsset> explore;  // the explosion template
  int score = 0;                                // points for destroying it (the level's record)

  ScoreObjectHealth() { bloodBarOffset = {0.85f, 2.0f}; }

  template <class S>
  static void Describe(S& s) {
    Health::Describe(s);
    s.Field("score", &ScoreObjectHealth::score);
  }

 protected:
  // Default total, the explosion template, and the bar made at once.
  void OnFirstFrame() override;

 public:
  void BeInjured(const HitParam* parm) override;
  void DeadExec(const HitParam* parm) override;
  // The "destroy" marker over the object, then the red bar.
  void InitBloodBar() override;

  // Every renderer of the object and below off; its bar and marker leave the HUD.
  void Hide();
};

}  // namespace qJ
