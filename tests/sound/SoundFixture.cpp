/*
 * Builds the world that the sound tests run in and reads back what was played. The constructor
 * installs recording audio and registers the components, then publishes the in-memory settings;
 * MakeService adds a sound service with its child sources. Sounds that the service starts end up
 * as events in the recorder, which PlaysOf filters by clip name.
 */
#include "tests/sound/SoundFixture.h"

#include <memory>

#include "data/DataComponents.h"
#include "data/model/ISettingStore.h"
#include "data/sound/SoundComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "framework/FrameworkComponents.h"

namespace Database::test {

SoundFixture::SoundFixture() {
  eng::InstallAudio(world, eng::AudioOutput::Recording);
  eng::RegisterAudioComponents(world.Registry());
  qJ::RegisterFrameworkComponents(world.Registry());
  RegisterDataComponents(world.Registry());
  InstallSound(world);
  // The world and the tests share this one store, so a value set through StoredSettings is what
  // the service reads.
  world.SetService<ISettingStore>(settings);
}

// Runs no frame: the stored switches are not applied until the test steps. A second call makes
// another service and moves the sound pointer to it, so the earlier one should be destroyed first.
SoundManager& SoundFixture::MakeService(bool withOptional) {
  struct SourceSpec {
    const char* name;
    eng::Handle<eng::AudioSource> SoundManager::*field;
    const char* clip;  // set in the scene; nullptr: none
    bool optional;
  };
  static const SourceSpec kSources[] = {
      {"bg", &SoundManager::bg, nullptr, false},
      {"fx_scan_enemy", &SoundManager::fx_scan_enemy, "fx_scan_enemy", false},
      {"oneShot", &SoundManager::oneShot, nullptr, false},
      {"playDanger", &SoundManager::playDanger, "fx_player_danger", false},
      {"runStep", &SoundManager::runStep, nullptr, false},
      {"loopPlayer", &SoundManager::loopPlayer, nullptr, true},
      {"lowHPWarn", &SoundManager::lowHPWarn, "fx_low_hp", true},
  };
  eng::SceneObject& root = world.CreateObject("SoundManager");
  sound = &root.AddComponent<SoundManager>();
  for (const SourceSpec& spec : kSources) {
    // Skipping leaves the service's handle empty, as in a scene without that source.
    if (spec.optional && !withOptional) continue;
    auto& source = world.CreateObject(spec.name, &root).AddComponent<eng::AudioSource>();
    // Otherwise a source that already has a clip could start by itself and spoil the counts.
    source.SetPlayOnAwake(false);
    if (spec.clip) {
      source.SetClip(world.GetResources().Load<eng::AudioClip>(std::string("Sound/") + spec.clip));
      source.SetLoop(true);
    }
    sound->*spec.field = &source;
  }
  return *sound;
}

eng::SceneObject& SoundFixture::Spot(const eng::Vector3& position) {
  eng::SceneObject& spot = world.CreateObject("Spot");
  spot.SetPosition(position);
  return spot;
}

eng::RecordingAudioService& SoundFixture::Recorder() {
  // The cast holds because the constructor installed the recording output.
  return static_cast<eng::RecordingAudioService&>(world.GetService<eng::AudioSystem>()->Service());
}

std::vector<eng::AudioPlayEvent> SoundFixture::PlaysOf(std::string_view clip) {
  // The events are copied, so the result stays valid after ClearPlays.
  std::vector<eng::AudioPlayEvent> out;
  for (const auto& event : Recorder().Events())
    if (event.clip == clip) out.push_back(event);
  return out;
}

}  // namespace Database::test
