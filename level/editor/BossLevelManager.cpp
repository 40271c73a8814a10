/*
 * Builds the boss record from the level entities at and below the owner, by calling Export on each
 * in turn.
 */
#include "level/editor/BossLevelManager.h"

#include "engine/core/SceneObject.h"
#include "level/editor/LevelEntity.h"

namespace qJ {

std::optional<JsonBossLevel> BossLevelManager::ExportJsonObject(std::string* error) const {
  JsonBossLevel record;
  record.type = levelType;
  record.levelTime = levelTime;
  for (const LevelEntity* entity : Owner().GetComponentsInChildren<LevelEntity>(true)) {
    std::optional<JsonLevelEntity> exported = entity->Export(error);
    // One failed export discards everything gathered so far.
    if (!exported) return std::nullopt;
    record.entities.push_back(std::move(*exported));
  }
  return record;
}

}  // namespace qJ
