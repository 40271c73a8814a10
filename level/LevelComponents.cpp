#include "level/LevelComponents.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "level/LevelLoader.h"
#include "level/LevelLoaderAccess.h"
#include "level/LevelMissionManager.h"
#include "level/PlaceholderActor.h"
#include "level/PlayControllerScreens.h"
#include "level/PlayingScreens.h"
#include "level/PlayingUIManager.h"
#include "level/ScoreManager.h"
#include "level/TestLevelKeys.h"
#include "level/actor/EnemyWeapon.h"
#include "level/actor/SoldierAI.h"
#include "level/anim/CharacterAnimationController.h"
#include "level/anim/RPGAnimationController.h"

namespace qJ {

void RegisterLevelComponents(eng::ComponentRegistry& registry) {
  registry.Register<LevelLoader>();
  registry.Register<LevelMissionManager>();
  registry.Register<ScoreManager>();
  registry.Register<PlaceholderActor>();
  registry.Register<TestLevelKeys>();
  registry.Register<PlayingUIManager>();
  registry.Register<CharacterAnimationController>();
  registry.Register<RPGAnimationController>();
  registry.Register<SoldierAI>();
  registry.Register<EnemyWeapon>();
}

void InstallLevel(eng::World& world) {
  world.SetService<ILevelLoader>(std::make_shared<LevelLoaderAccess>());
  PlayingScreens::Install(world);
  PlayControllerScreens::Install(world);
}

}  // namespace qJ
