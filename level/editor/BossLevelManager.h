#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "level/file/JsonBossLevel.h"
#include "level/file/LevelType.h"

namespace qJ {

// The level editor's boss section of a level: its type and time, and the entities placed below.
class BossLevelManager : public eng::Component {
 public:
  LevelType levelType = LevelType::KillAllEnemy;
  double levelTime = 0.0;  // seconds

  template <class S>
  static void Describe(S& s) {
    s.Field("levelType", &BossLevelManager::levelType)
        .Field("levelTime", &BossLevelManager::levelTime);
  }

  // The boss record with every entity on this object and below it, in hierarchy order; none,
  // with the reason in `error`, when one of them cannot be exported.
  std::optional<JsonBossLevel> ExportJsonObject(std::string* error = nullptr) const;
};

}  // namespace qJ
