// The game's scene changes, headless: start-up to the start panel, and the switch from the menus
// into the biggest level (the one with the most actors at once), the first of a run and a later
// one. Both count the work of their frames, not the waits the game asks for
// on the way (the fade, the loading steps' and the switch's timed waits): each frame steps 1/60 s
// as the game does, and the time reported is the sum of the frames' own run times. The counters
// give the frames that took and the longest one (the hitch a player sees).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "bench/BiggestLevel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopSession.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"
#include "level/TestLevelEntry.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr eng::FrameStep kFrame{1.0f / 60.0f, 1.0f / 60.0f};
constexpr int kMaxFrames = 1200;  // far more than any switch takes

// Sums the run times of the frames it runs, and keeps the longest.
struct FrameTimer {
  double seconds = 0;
  double longest = 0;
  int frames = 0;

  template <class Work>
  void Time(Work&& work) {
    const auto t0 = Clock::now();
    work();
    const double took = std::chrono::duration<double>(Clock::now() - t0).count();
    seconds += took;
    longest = std::max(longest, took);
  }
  // Runs frames until `done`; false when it never came.
  template <class Done>
  bool RunUntil(eng::World& world, Done&& done) {
    for (int i = 0; i < kMaxFrames; ++i) {
      if (done()) return true;
      Time([&] { world.RunFrame(kFrame); });
      ++frames;
    }
    return done();
  }
  void Report(benchmark::State& state, double iterations) const {
    state.counters["frames"] = frames / iterations;
    state.counters["longest_frame_ms"] = longest * 1000.0;
  }
};

bool Switched(eng::World& world, const char* scene) {
  return world.SceneName() == scene && !mv::SceneSwitcher::Instance().IsSwitching();
}

bool OnTheStartPanel() {
  const qJ::MainUIManager* menus = qJ::MainUIManager::Existing();
  return menus && menus->CurrentStateKey() == qJ::MainUIManager::UI_LOADING &&
         !mv::SceneSwitcher::Instance().IsSwitching();
}

// As the executable starts without a display: a new world with its headless session and its
// recorded sound, the boot (design tables, saved model, start scene), then the frames through the
// start scene and the menus' loading until the start panel is open. A first start: nothing saved.
void BM_StartUpToTheStartPanel(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Silent);
  FrameTimer timer;
  for (auto _ : state) {
    const double before = timer.seconds;
    auto world = std::make_unique<eng::World>();
    std::unique_ptr<eng::DesktopSession> session;
    bool booted = false;
    timer.Time([&] {
      eng::RenderHost::Options headless;
      headless.headless = true;
      session = std::make_unique<eng::DesktopSession>(*world, headless);
      eng::InstallAudio(*world, eng::AudioOutput::Recording);
      booted = !game::BootGame(*world, GAME_CONTENT_DIR).has_value();
    });
    if (!booted) return state.SkipWithError("the game did not boot");
    if (!timer.RunUntil(*world, OnTheStartPanel))
      return state.SkipWithError("the start panel never opened");
    state.SetIterationTime(timer.seconds - before);
    session.reset();  // before its world
  }
  timer.Report(state, static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StartUpToTheStartPanel)->UseManualTime()->Unit(benchmark::kMillisecond);

// The booted game in the menus, headless.
struct MenuGame {
  eng::World world;
  bool inMenus = false;

  MenuGame() {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    if (game::BootGame(world, GAME_CONTENT_DIR)) return;
    FrameTimer untimed;
    inMenus = untimed.RunUntil(world, [&] { return qJ::TestLevelEntry::MenusReady(world); });
  }
};

// From the level list's START (the energy paid, the fade) until the level plays: the transit
// scene, the play scene loaded, its loading steps (the level built) and the finish that opens the
// HUD. Empty when it played; otherwise why not.
std::string TimeSwitchIntoLevel(MenuGame& game, int levelId, FrameTimer& timer) {
  Database::GXModel& model = *Database::GXController::Instance().model;
  model.SetEnergy(std::max(model.Energy(), 100));  // every run can pay
  bool entered = false;
  timer.Time([&] { entered = qJ::TestLevelEntry::Enter(game.world, levelId); });
  if (!entered) return "the level list refused the level";
  const bool playing = timer.RunUntil(game.world, [&] {
    return Switched(game.world, mv::SceneName::Play) &&
           mv::PlayLoadingHelper::Instance().IsLoadingFinished();
  });
  return playing ? "" : "the level did not start";
}

// The first switch of a run into the biggest level: its map's navigation mesh is built then, and
// kept for later entries. A new game each run, booted untimed.
void BM_FirstSwitchMenuToPlay(benchmark::State& state) {
  FrameTimer timer;
  int levelId = -1;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<MenuGame>();
    if (!game->inMenus) return state.SkipWithError("the game did not reach the menus");
    levelId = bench::BiggestLevel::Find().id;
    state.ResumeTiming();
    const double before = timer.seconds;
    if (const std::string error = TimeSwitchIntoLevel(*game, levelId, timer); !error.empty())
      return state.SkipWithError(error.c_str());
    state.SetIterationTime(timer.seconds - before);
  }
  timer.Report(state, static_cast<double>(state.iterations()));
  state.counters["level"] = levelId;
}
BENCHMARK(BM_FirstSwitchMenuToPlay)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every later switch into the biggest level. Back to the menus after each run, untimed.
void BM_SwitchMenuToPlay(benchmark::State& state) {
  static MenuGame game;
  static bool meshBuilt = false;
  if (!game.inMenus) return state.SkipWithError("the game did not reach the menus");
  const int levelId = bench::BiggestLevel::Find().id;
  FrameTimer untimed;
  const auto backToTheMenus = [&] {
    mv::SceneSwitcher::Instance().EnterScene(mv::SceneName::Main);
    return untimed.RunUntil(game.world, [&] { return qJ::TestLevelEntry::MenusReady(game.world); });
  };
  if (!meshBuilt) {  // the first switch, which builds the map's mesh
    meshBuilt = TimeSwitchIntoLevel(game, levelId, untimed).empty() && backToTheMenus();
    if (!meshBuilt) return state.SkipWithError("the level did not start");
  }
  FrameTimer timer;
  for (auto _ : state) {
    const double before = timer.seconds;
    if (const std::string error = TimeSwitchIntoLevel(game, levelId, timer); !error.empty())
      return state.SkipWithError(error.c_str());
    state.SetIterationTime(timer.seconds - before);
    if (!backToTheMenus()) return state.SkipWithError("the menus did not come back");
  }
  timer.Report(state, static_cast<double>(state.iterations()));
  state.counters["level"] = levelId;
}
BENCHMARK(BM_SwitchMenuToPlay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
