#include "level/LevelComponents.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "level/PlayControllerScreens.h"
#include "level/PlayingScreens.h"
#include "level/PlayingUIManager.h"
#include "level/TestLevelKeys.h"
#include "level/TestLevelLoader.h"
#include "level/TestSoldier.h"

namespace qJ {

void RegisterLevelComponents(eng::ComponentRegistry& registry) {
  registry.Register<TestSoldier>();
  registry.Register<TestLevelKeys>();
  registry.Register<PlayingUIManager>();
}

void InstallLevel(eng::World& world) {
  world.SetService<ILevelLoader>(std::make_shared<TestLevelLoader>());
  PlayingScreens::Install(world);
  PlayControllerScreens::Install(world);
}

}  // namespace qJ
