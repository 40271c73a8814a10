// Templates set audio sources' fields from content: any values must play, follow, stop and free
// their sources without a crash or a leaked service source.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first input only; later inputs reuse the folder and its sound file.
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("audio-template");
    std::filesystem::create_directories(d / "Sound");
    // 2205 samples at 22050 per second last 0.1 seconds, short enough for playback to end within a
    // few frames.
    const auto tone = eng::AudioClip::FromSamples("tone", 1, 22050, std::vector<int16_t>(2205, 1000));
    const auto wav = tone->EncodeWav();
    std::ofstream(d / "Sound" / "tone.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  // The temporary stream closes at the end of this statement, so the whole input is on disk before
  // Load reads it.
  std::ofstream(dir / "T.tpl.json", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

  // A fresh world for each input keeps resources loaded for the previous T out of this run.
  eng::World world;
  world.GetResources().SetContentRoot(dir);
  eng::AudioSystem& audio = eng::InstallAudio(world, eng::AudioOutput::Recording);
  eng::RegisterAudioComponents(world.Registry());
  const auto t = world.GetResources().Load<eng::TemplateAsset>("T");
  if (!t) return 0;
  eng::SceneObject& copy = world.Instantiate(t->Root());
  // Handles are gathered while the sources still exist, because the final check needs them after
  // the components are destroyed.
  std::vector<eng::AudioSourceHandle> handles;
  for (eng::AudioSource* s : copy.GetComponentsInChildren<eng::AudioSource>(true)) handles.push_back(s->ServiceHandle());
  world.RunFrame({0.016f, 0.016f});
  // Flips whatever active state the template chose, so a source is tried both ways.
  copy.SetActive(!copy.ActiveSelf());
  world.RunFrame({0.016f, 0.5f});
  world.Destroy(&copy);
  world.RunFrame({0.016f, 0.016f});
  // A handle still alive after the destroyed copy's last frame is a leak; the trap makes the
  // fuzzer report it as a crash.
  for (const auto& h : handles)
    if (audio.Service().IsAlive(h)) __builtin_trap();
  return 0;
}
