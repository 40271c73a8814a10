#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "level/file/EntityType.h"
#include "level/file/JsonEvent.h"
#include "level/file/MvVector3.h"
#include "level/file/TargetMission.h"

namespace eng {
class SceneObject;
}

namespace qJ {

// One entity of a level file: what it is, where it stands, its role, its strength and the
// script its actor runs.
struct JsonLevelEntity {
  static constexpr int kWaveEnemyAttack = 10;  // damage per hit of a wave enemy, before scaling

  EntityType type = EntityType::EnemySoldier;
  TargetMission targetMission = TargetMission::Kill;
  EntityType attackTarget = EntityType::EnemySoldier;  // the kind of entity this actor attacks
  std::vector<JsonEvent> events;                       // the actor's script, in order
  bool eventLoop = false;    // the script starts again after its last step
  MvVector3 spawnPosition;   // world position, thousandths of a unit
  MvVector3 spawnRotation;   // world Euler angles, thousandths of a degree
  MvVector3 spawnScale;      // local scale, thousandths (protect zones only)
  int score = 0;             // points when destroyed or killed
  int hp = 0;                // hit points before scaling; 0 or less: the template's
  int attackDamage = 0;      // damage per enemy hit before scaling
  double speedFactor = 0.0;  // vehicles; 0 or less counts as 1
  double hitRate = 0.0;      // chance 0..1 that a soldier's shot hits
  bool log = false;          // per-actor logging switch

  eng::Vector3 GetRealPosition() const { return spawnPosition.ToVector3(); }
  eng::Vector3 GetRealRotation() const { return spawnRotation.ToVector3(); }
  eng::Vector3 GetRealLocalScale() const { return spawnScale.ToVector3(); }

  // Counts towards the win: role Kill on an enemy soldier, vehicle, rocket soldier or crate.
  bool MustKill() const;

  // The player at a spawn point's world pose, with the saved maximum hit points.
  static JsonLevelEntity CreatePlayer(const eng::SceneObject& spawnPoint);
  // A wave enemy at a spawn point's world pose: a must-kill soldier with the bots' base hit points
  // that attacks the player, without a script.
  static JsonLevelEntity CreateEnemy(const eng::SceneObject& spawnPoint);

  template <class S>
  static void Describe(S& s) {
    s.Field("type", &JsonLevelEntity::type).Field("targetMission", &JsonLevelEntity::targetMission);
    s.Field("attackTarget", &JsonLevelEntity::attackTarget)
        .Field("events", &JsonLevelEntity::events);
    s.Field("eventLoop", &JsonLevelEntity::eventLoop)
        .Field("spawnPosition", &JsonLevelEntity::spawnPosition);
    s.Field("spawnRotation", &JsonLevelEntity::spawnRotation)
        .Field("spawnScale", &JsonLevelEntity::spawnScale);
    s.Field("score", &JsonLevelEntity::score).Field("hp", &JsonLevelEntity::hp);
    s.Field("attackDamage", &JsonLevelEntity::attackDamage)
        .Field("speedFactor", &JsonLevelEntity::speedFactor);
    s.Field("hitRate", &JsonLevelEntity::hitRate).Field("log", &JsonLevelEntity::log);
  }
};

}  // namespace qJ
