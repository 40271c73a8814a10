// The game's executable: the engine harness around the game, from its start scene on.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "app/GameBoot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/PreferenceStore.h"
#include "level/TestLevelEntry.h"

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
  // The window (or none) comes first, so the start scene's screens see the real screen size.
  eng::DesktopSession session(world, game::WindowOptions(*options));
  // Saved state lives in the user's data folder unless --data-dir puts it elsewhere.
  const eng::DataFolder data = eng::DataFolder::Resolve(options->dataDir);
  data.Create();
  world.SetService<eng::PreferenceStore>(eng::PreferenceStore::Open(data.PreferencesFile()));
  // A window build plays through the sound device; headless runs record what would sound.
  eng::InstallAudio(world, options->headless ? eng::AudioOutput::Recording : eng::AudioOutput::Device);
  if (auto problem = game::BootGame(world, options->contentDir.empty() ? GAME_CONTENT_DIR : options->contentDir)) {
    std::fprintf(stderr, "game: %s\n", problem->c_str());
    return 1;
  }
  const auto level = game::StartLevel(options->level, &error);
  if (!level && !error.empty()) {
    std::fprintf(stderr, "game: %s\n", error.c_str());
    return 2;
  }
  qJ::TestLevelEntry::Install(world, level);  // --level starts a level once the menus are ready

  return game::RunGame(world, session, *options, [] { return g_interrupted != 0; });
}
