#pragma once
#include <vector>

#include "level/file/JsonLevelEntity.h"
#include "level/file/LevelType.h"

namespace qJ {

// An alternative set of entities a level file may carry; the game does not play it.
struct JsonBossLevel {
  LevelType type = LevelType::KillAllEnemy;
  double levelTime = 0.0;  // seconds
  std::vector<JsonLevelEntity> entities;

  template <class S>
  static void Describe(S& s) {
    s.Field("type", &JsonBossLevel::type).Field("levelTime", &JsonBossLevel::levelTime);
    s.Field("entities", &JsonBossLevel::entities);
  }
};

}  // namespace qJ
