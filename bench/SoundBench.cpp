// The sound service's frame under a burst of requests (many hits and explosions in one frame):
// the de-duplication keeps the playback to one per name, so the cost is the queue's.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/sound/SoundComponents.h"
#include "data/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/FrameworkComponents.h"
#include "tests/support/MemorySettingStore.h"

namespace {

using Database::SoundManager;

// `requests` queued per frame over `names` distinct clips, half of them at a point.
void BM_SoundFrameBurst(benchmark::State& state) {
  const int requests = static_cast<int>(state.range(0));
  const int names = static_cast<int>(state.range(1));
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
  eng::InstallAudio(world, eng::AudioOutput::Recording);
  qJ::RegisterFrameworkComponents(world.Registry());
  Database::InstallSound(world);
  world.SetService<Database::ISettingStore>(std::make_shared<Database::MemorySettingStore>());
  eng::SceneObject& root = world.CreateObject("SoundManager");
  SoundManager& sound = root.AddComponent<SoundManager>();
  using Field = eng::Handle<eng::AudioSource> SoundManager::*;
  // Pairs each child object's name with the member that is to hold its audio source, so a single
  // loop can create and connect all five.
  const std::pair<const char*, Field> sources[] = {{"bg", &SoundManager::bg},
                                                   {"fx_scan_enemy", &SoundManager::fx_scan_enemy},
                                                   {"oneShot", &SoundManager::oneShot},
                                                   {"playDanger", &SoundManager::playDanger},
                                                   {"runStep", &SoundManager::runStep}};
  for (const auto& [name, field] : sources)
    sound.*field = &world.CreateObject(name, &root).AddComponent<eng::AudioSource>();
  eng::SceneObject& spot = world.CreateObject("Spot");
  spot.SetPosition({2, 0, 3});
  const std::vector<std::string> clips{"fx_enemyHit1", "fx_enemyHit2", "fx_headshot",  "fx_barrelExplode",
                                       "fx_metal",     "fx_ak47_shoot", "fx_m4a1_shoot", "fx_bullet_shell"};
  // Asking for every clip once, and then running one frame, keeps any first-use work out of the
  // timed loop.
  for (const auto& clip : clips) sound.GetAudio(clip);
  world.RunFrame({1.0f / 60.0f, 1.0f / 60.0f});
  for (auto _ : state) {
    for (int i = 0; i < requests; ++i) {
      // `names` must be from 1 to 8: the index is not checked against the eight clips, and 0 would
      // divide by zero. With 64 requests over 4 names, each clip is asked for 16 times in a frame.
      const std::string& clip = clips[static_cast<std::size_t>(i % names)];
      // With an even `names`, a clip's index has the same parity as i, so a given clip is always
      // played the same way: clips 0 and 2 without a point, 1 and 3 at the spot. A single request
      // uses only the first form.
      if (i % 2 == 0) sound.Play(clip);
      else sound.Play(clip, spot, 1.0f);
    }
    world.RunFrame({1.0f / 60.0f, 1.0f / 60.0f});
  }
  // Counting requests instead of frames lets the three argument pairs be compared by cost per
  // request.
  state.SetItemsProcessed(state.iterations() * requests);
}
BENCHMARK(BM_SoundFrameBurst)->Args({1, 1})->Args({64, 4})->Args({256, 8});

}  // namespace
