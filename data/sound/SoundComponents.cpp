#include "data/sound/SoundComponents.h"

#include <memory>

#include "data/sound/SceneSoundPlayer.h"
#include "data/sound/SettingManager.h"
#include "data/sound/SoundManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace Database {

void RegisterSoundComponents(eng::ComponentRegistry& registry) {
  registry.Register<SoundManager>();
  registry.Register<SettingManager>();
}

void InstallSound(eng::World& world) {
  RegisterSoundComponents(world.Registry());
  world.SetService<qJ::ISoundPlayer>(std::make_shared<SceneSoundPlayer>());
}

}  // namespace Database
