#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "level/file/EntityType.h"
#include "level/file/GxEvent.h"
#include "level/file/JsonLevelEntity.h"
#include "level/file/TargetMission.h"

namespace qJ {

// One entity of a level as the level editor places it: its object's pose is the spawn pose,
// and its export is the level file's record of it.
class LevelEntity : public eng::Component {
 public:
  EntityType entityType = EntityType::EnemySoldier;
  TargetMission targetMission = TargetMission::Kill;
  EntityType attactTarget = EntityType::EnemySoldier;
  int score = 0;
  int hp = 0;
  int attackDamage = 0;
  double hitRate = 0.0;
  double speedFactor = 1.0;
  std::vector<GxEvent> events;  // the script, set by the editor
  bool eventLoop = false;
  bool log = false;

  template <class S>
  static void Describe(S& s) {
    s.Field("entityType", &LevelEntity::entityType)
        .Field("targetMission", &LevelEntity::targetMission);
    s.Field("attactTarget", &LevelEntity::attactTarget).Field("score", &LevelEntity::score);
    s.Field("hp", &LevelEntity::hp).Field("attackDamage", &LevelEntity::attackDamage);
    s.Field("hitRate", &LevelEntity::hitRate).Field("speedFactor", &LevelEntity::speedFactor);
    s.Field("eventLoop", &LevelEntity::eventLoop).Field("log", &LevelEntity::log);
  }

  // The level file's record; none, with the reason in `error`, when a nested script holds a
  // nested script of its own (a level file cannot carry it).
  std::optional<JsonLevelEntity> Export(std::string* error = nullptr) const;
};

}  // namespace qJ
