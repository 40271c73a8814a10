/*
 * Turns hit counts into a score, the score into bounded gains, and the gains into changes of the
 * saved model. Judge only computes; Write adds its gains to the current values, so a second call
 * would pay them again.
 */
#include "ui/TrainingResult.h"

#include <algorithm>

#include "data/model/GXModel.h"
#include "data/model/GXTrain.h"
#include "data/tables/ExGlobal.h"

namespace mv::ui {

TrainingResult TrainingResult::Judge(const Hits& hits, const Database::PMConfig::ExGlobal& global,
                                     bool reachedMaxHP) {
  TrainingResult result;
  result.score = global.HeadshotScore() * hits.headHitNum +
                 global.BodyshotScore() * hits.bodyHitNum +
                 global.OneShotKillScore() * hits.oneShotKillNum;
  const float score = static_cast<float>(result.score);
  // The outer min lets the upper bound win if the two cross. With bounds 1 and 5, a rate of 0.01
  // and a score of 250, about 2.5 is cut to 2.
  if (!reachedMaxHP)
    result.hpGain = static_cast<int>(std::min(
        std::max(static_cast<float>(global.MinHPPerFreeTraining()), global.MaxHPPerScore() * score),
        static_cast<float>(global.MaxHPPerFreeTraining())));
  const int energy = static_cast<int>(global.EnergyPerScore() * score);
  // std::clamp needs its low bound not above its high one, so the maximum is raised to the minimum
  // if the table has them crossed.
  result.energyGain =
      std::clamp(energy, global.MinEnergyPerFreeTraining(),
                 std::max(global.MinEnergyPerFreeTraining(), global.MaxEnergyPerFreeTraining()));
  return result;
}

void TrainingResult::Write(Database::GXModel& model, const Database::PMConfig::ExGlobal& global) {
  model.SetEnergy(model.Energy() + energyGain);
  model.SetHP(model.HP() + hpGain);
  model.Train().UpdateData(score);
  newRecord = model.Train().UpdateHighScore(score);
  if (newRecord) model.SetGold(model.Gold() + global.NewRecordGold());
}

}  // namespace mv::ui
