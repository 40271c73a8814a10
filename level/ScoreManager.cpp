/*
 * Adds up the level's points, shows them on the HUD, and holds the world's score seat while it
 * exists.
 */
#include "level/ScoreManager.h"

#include <string>

#include "level/WorldSeat.h"

namespace qJ {

void ScoreManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  WorldSeat::Take<IScoreManager>(GetWorld(), this);
}

void ScoreManager::OnRemove() {
  WorldSeat::Leave<IScoreManager>(GetWorld(), this);
  SingletonBehaviour::OnRemove();
}

void ScoreManager::AddScore(int points) {
  currentScore += points;
  // The total grows even without a label; 150 plus 50 shows "SCORE:200".
  if (lbScore) lbScore->SetText(kLabelPrefix + std::to_string(currentScore));
}

void ScoreManager::Reset(const CurrentLevelInfo& info) {
  currentLevelInfo = info;
  currentScore = 0;
}

}  // namespace qJ
