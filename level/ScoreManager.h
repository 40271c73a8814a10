#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "level/CurrentLevelInfo.h"
#include "player/seams/IScoreManager.h"

namespace qJ {

// The level's score and its HUD label ("SCORE:" and the total), placed in the play scene. While
// it exists it is the world's score keeper, which the shootable things add their points to.
class ScoreManager : public SingletonBehaviour<ScoreManager>, public IScoreManager {
 public:
  static constexpr const char* kLabelPrefix = "SCORE:";

  eng::Handle<eng::UILabel> lbScore;  // set by the HUD when it is built
  CurrentLevelInfo currentLevelInfo;
  int currentScore = 0;  // per level

  template <class S>
  static void Describe(S& s) {
    s.Field("lbScore", &ScoreManager::lbScore);
  }

  // --- IScoreManager ---
  void AddScore(int points) override;

  // A new level: its info kept, the score 0 (the label keeps its text until the next points).
  void Reset(const CurrentLevelInfo& info);
  // The end of the level's time is a win: only in the training range.
  bool IsSuccess() const { return currentLevelInfo.type == LevelType::TrainHP; }

 protected:
  void OnCreate() override;
  void OnRemove() override;
};

}  // namespace qJ
