#include "level/LevelComponents.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "level/TestLevelKeys.h"
#include "level/TestLevelLoader.h"
#include "level/TestSoldier.h"
#include "level/anim/CharacterAnimationController.h"
#include "level/anim/RPGAnimationController.h"

namespace qJ {

void RegisterLevelComponents(eng::ComponentRegistry& registry) {
  registry.Register<TestSoldier>();
  registry.Register<TestLevelKeys>();
  registry.Register<CharacterAnimationController>();
  registry.Register<RPGAnimationController>();
}

void InstallLevel(eng::World& world) { world.SetService<ILevelLoader>(std::make_shared<TestLevelLoader>()); }

}  // namespace qJ
