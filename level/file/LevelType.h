#pragma once

namespace qJ {

// A level's mission type, stored in level files as its number. Types 0 to 7 are scripted levels,
// all won when every must-kill entity is dead; 8 and 9 come only from the level table's row.
enum class LevelType : int {
  KillAllEnemy = 0,
  KillSpecificEnemy = 1,
  EliminateEscapeVehicle = 2,
  EliminateAttackVehicle = 3,
  ProtectAndKillAllEnemy = 4,
  ProtectVehicle = 5,
  StopEnemy = 6,
  TargetScore = 7,  // also plays the score-mode music
  ZombieMode = 8,   // wave level
  TrainHP = 9,      // training range
};

// The types a level file may name (the wave and training modes come from the level table).
constexpr bool IsScriptedLevelType(LevelType type) {
  return static_cast<int>(type) >= 0 &&
         static_cast<int>(type) <= static_cast<int>(LevelType::TargetScore);
}

}  // namespace qJ
