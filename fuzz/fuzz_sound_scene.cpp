// The sound service takes its audio sources from the scene file: any scene, with any sources
// present, missing or odd, must let every operation run for a few frames without a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/sound/SoundComponents.h"
#include "data/sound/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/FrameworkComponents.h"
#include "fuzz/FuzzFolder.h"
#include "tests/support/MemorySettingStore.h"

// Writes the input as a scene file, loads that scene into a new world and puts its sound manager
// through its operations. Sounds are played by name with a real clip and a missing one, the
// switches are flipped over three frames, and at last the manager's owner is destroyed. A scene
// that does not load, or leaves no manager after the first frame, ends the run early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("sound-scene");
    std::filesystem::create_directories(d / "Scenes");
    std::filesystem::create_directories(d / "Sound");
    std::filesystem::copy_file(std::filesystem::path(GAME_CONTENT_DIR) / "Sound" / "fx_upgrade.wav",
                               d / "Sound" / "fx_upgrade.wav", std::filesystem::copy_options::overwrite_existing);
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  std::ofstream(dir / "Scenes" / "S.scene.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);

  eng::World world;
  world.GetResources().SetContentRoot(dir);
  eng::InstallAudio(world, eng::AudioOutput::Recording);
  // Component types have to be registered before LoadScene builds objects from the file.
  eng::RegisterAudioComponents(world.Registry());
  qJ::RegisterFrameworkComponents(world.Registry());
  Database::InstallSound(world);
  world.SetService<Database::ISettingStore>(std::make_shared<Database::MemorySettingStore>());
  world.SetBuildList({"S"});
  if (!world.LoadScene("S")) return 0;
  world.RunFrame({0.016f, 0.016f});
  Database::SoundManager* sound = Database::SoundManager::Instance();
  if (!sound) return 0;
  eng::SceneObject& spot = world.CreateObject("Spot");
  spot.SetPosition({1, 0, 1});
  sound->Play("fx_upgrade");
  sound->Play("fx_upgrade", spot, 0.5f);
  // Only fx_upgrade.wav is copied into the content folder, so this name has no clip behind it.
  sound->Play("fx_missing", spot);
  sound->PlayOneShot("fx_upgrade");
  sound->PlayLoop("fx_upgrade");
  sound->SetBgMusicClip("fx_upgrade");
  // On, off and on again, so each switch is also turned off while on and turned back on
  // afterwards.
  for (bool on : {true, false, true}) {
    sound->TurnBgMusic(on);
    sound->TurnScanEnemey(on);
    sound->TurnPlayerDanger(on);
    sound->TurnLowHP(on);
    sound->TurnRunStep(on, 1.5f);
    sound->SettingBgm(on);
    sound->SettingSfx(on);
    world.RunFrame({0.016f, 0.016f});
  }
  sound->StopLoop();
  sound->Clear();
  // The manager belongs to this object, so the sound pointer must not be used from here on. The
  // last frame runs the world without it.
  world.Destroy(&sound->Owner());
  world.RunFrame({0.3f, 0.3f});
  return 0;
}
