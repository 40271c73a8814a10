#pragma once

namespace Database {
class GXModel;
}
namespace Database::PMConfig {
class ExGlobal;
}

namespace mv::ui {

// The result of a hit-point training level: the score of the player's hits, the maximum hit
// points and the energy it earns, and what it writes into the saved model. Judge reads nothing
// saved but whether the hit points are at their top; Write changes the saved model and runs once
// per result (the screen holds the once).
struct TrainingResult {
  // What the mission monitor counted of the play.
  struct Hits {
    int headHitNum = 0;
    int bodyHitNum = 0;
    int oneShotKillNum = 0;
  };

  int score = 0;
  int hpGain = 0;          // 0 once the hit points are at their top
  int energyGain = 0;      // may carry the energy past full
  bool newRecord = false;  // set by Write: the score beat the best, the record gold was paid

  static TrainingResult Judge(const Hits& hits, const Database::PMConfig::ExGlobal& global,
                              bool reachedMaxHP);

  // Into the saved model at once: energy and hit points rise by their gains, the score joins the
  // training statistics, and a new best pays the record gold.
  void Write(Database::GXModel& model, const Database::PMConfig::ExGlobal& global);
};

}  // namespace mv::ui
