/*
 * Decides which entities count towards the win and builds records for entities that come from a
 * spawn point instead of a level file. Fields the factories leave alone keep the struct's
 * defaults.
 */
#include "level/file/JsonLevelEntity.h"

#include "data/tables/NumberCast.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/SceneObject.h"
#include "platform/controller/GXController.h"

namespace qJ {

bool JsonLevelEntity::MustKill() const {
  if (targetMission != TargetMission::Kill) return false;
  switch (type) {
    case EntityType::EnemySoldier:
    case EntityType::EnemyHelicopter:
    case EntityType::EnemyCar:
    case EntityType::EnemyRPG:
    case EntityType::CrateL:
    case EntityType::CrateS:
    case EntityType::EnemySoldier2:
      return true;
    // The role defaults to Kill, so this type test is what keeps players, hostages and barrels out
    // of the count.
    default:
      return false;
  }
}

JsonLevelEntity JsonLevelEntity::CreatePlayer(const eng::SceneObject& spawnPoint) {
  JsonLevelEntity e;
  e.type = EntityType::Player;
  const auto& controller = Database::GXController::Instance();
  // Without a loaded model the hit points are 0, which stands for the template's own value.
  e.hp = controller.model ? controller.model->HP() : 0;
  e.spawnPosition = MvVector3(spawnPoint.Position());
  e.spawnRotation = MvVector3(spawnPoint.EulerAngles());
  return e;
}

JsonLevelEntity JsonLevelEntity::CreateEnemy(const eng::SceneObject& spawnPoint) {
  JsonLevelEntity e;
  e.type = EntityType::EnemySoldier;
  e.hp = Database::PMConfig::TruncateToInt(
      Database::PMConfig::PMConfigReader::Instance().exGlobal.BotBaseHp());
  e.spawnPosition = MvVector3(spawnPoint.Position());
  e.spawnRotation = MvVector3(spawnPoint.EulerAngles());
  // Must be set, since the default target is EnemySoldier; the default role Kill already suits a
  // wave enemy.
  e.attackTarget = EntityType::Player;
  e.attackDamage = kWaveEnemyAttack;
  return e;
}

}  // namespace qJ
