#pragma once
#include <string>

#include "framework/scene/ISceneParam.h"

namespace mv {

// The scene parameter of the game: which level the play scene builds, and on the way back to
// the menus from which kind of play it returns.
class MySceneParm : public ISceneParam {
 public:
  std::string battleMode;   // on "Main": "back" (from a level), "train_hp" (from hit-point training), or empty
  int levelId = 0;          // the level to play, or the level just left
  bool isEasyMode = false;  // play the level in easy mode
  bool isFirstWin = false;  // on return: the level was won for the first time
  int chargedEnergy = 0;  // what entering the level charged, handed back once if it cannot be built
  int chargedGold = 0;

  MySceneParm() = default;
  explicit MySceneParm(std::string mode) : battleMode(std::move(mode)) {}
  MySceneParm(int level, bool isEasy) : levelId(level), isEasyMode(isEasy) {}

  // The hit-point training levels.
  bool IsTrainLevel() const { return levelId == 1000 || levelId == 1001 || levelId == 1002; }
};

}  // namespace mv
