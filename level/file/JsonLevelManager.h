#pragma once
#include <optional>
#include <string>
#include <vector>

#include "level/file/JsonBossLevel.h"
#include "level/file/JsonLevelEntity.h"
#include "level/file/LevelType.h"

namespace qJ {

// A scripted level's file ("Level/<LevelID>"): its mission type and its entities, created in
// list order. The time limit comes from the level table's row, not from `levelTime`.
struct JsonLevelManager {
  int no = 0;  // the level's number; informative
  LevelType type = LevelType::KillAllEnemy;
  double levelTime = 0.0;  // seconds; informative
  int targetScore = 0;     // informative
  std::vector<JsonLevelEntity> entities;
  std::string stageZones;                  // comma-separated zone numbers
  std::optional<JsonBossLevel> bossLevel;  // not played

  // The pieces of `stageZones` that read as ints, in order.
  std::vector<int> GetStageZones() const;

  template <class S>
  static void Describe(S& s) {
    s.Field("no", &JsonLevelManager::no).Field("type", &JsonLevelManager::type);
    s.Field("levelTime", &JsonLevelManager::levelTime)
        .Field("targetScore", &JsonLevelManager::targetScore);
    s.Field("entities", &JsonLevelManager::entities)
        .Field("stageZones", &JsonLevelManager::stageZones);
    s.Field("bossLevel", &JsonLevelManager::bossLevel);
  }
};

}  // namespace qJ
