#pragma once
#include "level/file/LevelType.h"

namespace qJ {

// What the HUD, the mission monitor, the score keeper and the result read of the level being
// played; a copy is handed to each when the level is built.
struct CurrentLevelInfo {
  LevelType type = LevelType::KillAllEnemy;
  float levelTime = 0.0f;  // the time limit, seconds; 0 or less: none
  int targetScore = 0;     // nothing sets it
};

}  // namespace qJ
