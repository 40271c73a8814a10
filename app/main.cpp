// The game's executable: the engine harness around the game, from its start scene on.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) { g_interrupted = 1; }

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = eng::LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::fprintf(stderr, "game: %s\n%s", error.c_str(), eng::LaunchOptions::Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(eng::LaunchOptions::Usage(), stdout);
    return 0;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  eng::World world;
  // Saved state lives in the user's data folder unless --data-dir puts it elsewhere.
  const eng::DataFolder data = eng::DataFolder::Resolve(options->dataDir);
  data.Create();
  world.SetService<eng::PreferenceStore>(eng::PreferenceStore::Open(data.PreferencesFile()));
  game::BootGame(world, options->contentDir.empty() ? GAME_CONTENT_DIR : options->contentDir);

  const eng::FrameStep step{1.0f / 60.0f, 1.0f / 60.0f};
  for (long frame = 0; !g_interrupted && !world.QuitRequested(); ++frame) {
    if (options->frames && frame >= *options->frames) break;
    world.RunFrame(step);
  }
  eng::Log::Info("game stopped after ", world.GetTime().FrameCount(), " frames");
  return 0;
}
