/*
 * Connects the level code to the engine. One function enters the level's component types in the
 * registry, and the other gives a world its level loading service and the level table its source
 * of daily event rows. The two meet in the daily event factory, which is registered here as a
 * component and later looked up by the table's hook. Nothing is built here: objects appear when a
 * scene or template creates them.
 */
#include "level/LevelComponents.h"

#include <memory>

#include "data/tables/Level.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "level/LevelLoader.h"
#include "level/LevelLoaderAccess.h"
#include "level/LevelMissionManager.h"
#include "level/PlayingUIManager.h"
#include "level/SceneLoader.h"
#include "level/ScoreManager.h"
#include "level/actor/EnemyIdentifier.h"
#include "level/actor/EnemyWeapon.h"
#include "level/actor/FriendAI.h"
#include "level/actor/HostageAI.h"
#include "level/actor/RPGAI.h"
#include "level/actor/RPGWeapon.h"
#include "level/actor/SoldierAI.h"
#include "level/anim/CharacterAnimationController.h"
#include "level/anim/HostageAnimationController.h"
#include "level/anim/RPGAnimationController.h"
#include "level/daily/DailyEventLevelFactory.h"
#include "level/editor/BossLevelManager.h"
#include "level/editor/LevelEntity.h"
#include "level/editor/SceneEntity.h"
#include "level/editor/SceneLayer.h"
#include "level/editor/SceneMap.h"
#include "level/editor/SceneZone.h"
#include "level/radar/MapPlayer.h"
#include "level/radar/MapSystem.h"
#include "level/vehicle/AICar_Script.h"
#include "level/vehicle/AntirollBar.h"
#include "level/vehicle/BrakeZone.h"
#include "level/vehicle/CarAI.h"
#include "level/vehicle/CarMovementSimulate.h"
#include "level/vehicle/CarWheelEngine.h"
#include "level/vehicle/EnemyHelicBehavior.h"
#include "level/vehicle/HelicEngine.h"
#include "level/vehicle/Helicopter.h"
#include "level/vehicle/HelicopterAI.h"
#include "level/vehicle/HelicopterEngine.h"
#include "level/vehicle/HelicopterFanEngine.h"
#include "level/vehicle/ModelPlaneUnit.h"
#include "level/vehicle/VehicleEngine.h"
#include "level/vehicle/WayPoint.h"
#include "level/vehicle/WheelAlign.h"
#include "level/wave/EnemyPool.h"
#include "level/wave/FreeAI.h"
#include "level/wave/FreeAIManager.h"
#include "level/wave/HidePoints.h"

namespace qJ {

// Register takes the component as a template argument, so a new entry needs its header among the
// includes above as well as a line here.
void RegisterLevelComponents(eng::ComponentRegistry& registry) {
  registry.Register<LevelLoader>();
  // The level loader reaches this manager, and the score keeper below, through Instance() and
  // skips their reset when they are absent.
  registry.Register<LevelMissionManager>();
  registry.Register<ScoreManager>();
  registry.Register<PlayingUIManager>();
  registry.Register<CharacterAnimationController>();
  registry.Register<RPGAnimationController>();
  registry.Register<SoldierAI>();
  registry.Register<EnemyIdentifier>();
  // The level editor's markers, for editor scenes: the prop map's and the level file's.
  registry.Register<SceneMap>();
  registry.Register<SceneZone>();
  registry.Register<SceneLayer>();
  registry.Register<SceneEntity>();
  registry.Register<LevelEntity>();
  registry.Register<BossLevelManager>();
  registry.Register<SceneLoader>();
  registry.Register<EnemyWeapon>();
  registry.Register<RPGAI>();
  registry.Register<RPGWeapon>();
  registry.Register<FriendAI>();
  registry.Register<HostageAnimationController>();
  registry.Register<HostageAI>();
  registry.Register<DailyEventLevelFactory>();
  registry.Register<FreeAI>();
  registry.Register<FreeAIManager>();
  registry.Register<HidePoints>();
  registry.Register<EnemyPool>();
  registry.Register<MapSystem>();
  registry.Register<MapPlayer>();
  // The level loader passes an entity's speed factor to this component when it places a vehicle.
  registry.Register<VehicleEngine>();
  registry.Register<HelicEngine>();
  registry.Register<EnemyHelicBehavior>();
  registry.Register<HelicopterEngine>();
  registry.Register<HelicopterFanEngine>();
  registry.Register<Helicopter>();
  registry.Register<HelicopterAI>();
  registry.Register<ModelPlaneUnit>();
  registry.Register<CarAI>();
  registry.Register<CarWheelEngine>();
  // On enemy cars the level loader looks for these to find the wheels whose material it changes.
  registry.Register<WheelAlign>();
  registry.Register<WayPoint>();
  registry.Register<AICar_Script>();
  registry.Register<BrakeZone>();
  registry.Register<AntirollBar>();
  registry.Register<CarMovementSimulate>();
}

void InstallLevel(eng::World& world) {
  // The service is stored under its interface, so code asking the world for ILevelLoader does not
  // depend on the class behind it.
  world.SetService<ILevelLoader>(std::make_shared<LevelLoaderAccess>());
  // The hook captures nothing and looks the factory up at each call, so it holds no pointer to a
  // component that may be gone. It is set on the Level class, not on the given world.
  Database::PMConfig::Level::SetDailyEventFactory(
      [] { return DailyEventLevelFactory::Instance().Create(); });
}

}  // namespace qJ
