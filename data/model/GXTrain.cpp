/*
 * Keeps a running average, a count and a best score in the preference store, and turns the average
 * into a difficulty factor using the global table. UpdateData and UpdateHighScore are independent,
 * so a finished training needs both calls to update all three values.
 */
#include "data/model/GXTrain.h"

#include <algorithm>

#include "data/model/ModelContext.h"
#include "data/tables/PMConfigReader.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {

int GXTrain::TrainCount() const { return context_.prefs.GetInt(KEY_TRAIN_COUNT, 0); }
void GXTrain::SetTrainCount(int value) { context_.prefs.SetInt(KEY_TRAIN_COUNT, value); }
float GXTrain::AvgScore() const { return context_.prefs.GetFloat(KEY_AVG_SCORE, 0.0f); }
void GXTrain::SetAvgScore(float value) { context_.prefs.SetFloat(KEY_AVG_SCORE, value); }
int GXTrain::BestScore() const { return context_.prefs.GetInt(KEY_HIGH_SCORE, 0); }
void GXTrain::SetBestScore(int value) { context_.prefs.SetInt(KEY_HIGH_SCORE, value); }

void GXTrain::UpdateData(int score) {
  const int count = TrainCount();
  // Rebuilds the old total from the average: 2 trainings averaging 50 and a score of 80 give 100 +
  // 80 = 180, then 180 / 3 = 60. The count must still be the old one here.
  const float total = AvgScore() * static_cast<float>(count) + static_cast<float>(score);
  SetAvgScore(total / (static_cast<float>(count) + 1.0f));
  SetTrainCount(count + 1);
}

bool GXTrain::UpdateHighScore(int score) {
  // A tie is not a new best.
  if (BestScore() >= score) return false;
  SetBestScore(score);
  return true;
}

float GXTrain::PlayerDDA() const {
  const auto& global = context_.tables.exGlobal;
  // The cap of 1 is applied last, so it wins even over a larger minimum.
  return std::min(1.0f, std::max(global.MinDDACoef(), AvgScore() * global.TrainingScoreToDDA()));
}

void GXTrain::NewUser() {
  SetTrainCount(0);
  SetAvgScore(0.0f);
  SetBestScore(0);
}

}  // namespace Database
