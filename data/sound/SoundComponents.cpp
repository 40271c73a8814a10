#include "data/sound/SoundComponents.h"

#include <memory>

#include "data/sound/SceneSoundPlayer.h"
#include "data/sound/SettingManager.h"
#include "data/sound/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Database {

void RegisterSoundComponents(eng::ComponentRegistry& registry) {
  registry.Register<SoundManager>();
  registry.Register<SettingManager>();
}

void InstallSound(eng::World& world) {
  // The scenes' sources need their clips even where nothing is heard (headless runs, tests).
  if (!world.GetService<eng::AudioSystem>()) {
    eng::Log::Info("sound: no audio installed; sounds are recorded, not heard");
    eng::InstallAudio(world, eng::AudioOutput::Recording);
  }
  eng::RegisterAudioComponents(world.Registry());  // the scenes' audio sources
  RegisterSoundComponents(world.Registry());
  world.SetService<qJ::ISoundPlayer>(std::make_shared<SceneSoundPlayer>());
}

}  // namespace Database
