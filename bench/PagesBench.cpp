/*
 * Times two parts of the UI without drawing: the loading page's progress update, and a move
 * between two screens and back. The first shows the real page in a world with its components
 * registered and calls its update directly, with no frames run. The second drives a small manager
 * through real world frames, since screen transitions are routines that advance only as frames
 * run.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "framework/FrameworkComponents.h"
#include "page/MVUIManager.h"
#include "page/PageComponents.h"
#include "page/PageLoading.h"
#include "framework/ui/AbsRoutineUIState.h"
#include "framework/ui/AbsUIManager.h"
#include "ui/GameUiComponents.h"

namespace {

// The loading page's per-frame work during a switch: the bar's step and the label's text.
void BM_LoadingPageUpdate(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
  eng::UISystem::Install(world);
  qJ::RegisterFrameworkComponents(world.Registry());
  mv::ui::RegisterGameUiComponents(world.Registry());
  mv::ui::RegisterPageComponents(world.Registry());
  auto page = mv::ui::MVUIManager::Instance().Show<mv::ui::PageLoading>();
  float progress = 0.0f;
  for (auto _ : state) {
    // Climbs by 0.001 and restarts at 0 once it reaches 1, so about 1000 passes make one sweep and
    // every call gets a value different from the last.
    progress = progress >= 1.0f ? 0.0f : progress + 0.001f;
    page->UpdateProgress(progress);
  }
  benchmark::DoNotOptimize(page->Progress());
}
BENCHMARK(BM_LoadingPageUpdate);

// A screen whose transitions each take one frame.
class OneFrameScreen : public qJ::AbsRoutineUIState {
 public:
  using AbsRoutineUIState::AbsRoutineUIState;
  void Prepare() override {}

 protected:
  eng::Routine PushIn(qJ::IUIState*, const qJ::UIMessages&) override { return Frame(); }
  eng::Routine PushOut(qJ::IUIState*, const qJ::UIMessages&) override { return Frame(); }
  eng::Routine PopIn(qJ::IUIState*, const qJ::UIMessages&) override { return Frame(); }
  eng::Routine PopOut(qJ::IUIState*, const qJ::UIMessages&) override { return Frame(); }

 private:
  static eng::Routine Frame() { co_yield nullptr; }
};

class BenchUIManager : public qJ::AbsUIManager<BenchUIManager> {
 protected:
  void Init() override {
    // The benchmark moves by these keys, so they must match the strings given to Next and compared
    // at the end.
    for (const char* key : {"home", "shop"}) AddState(std::make_shared<OneFrameScreen>(key));
  }
};

// A move forward and back again between two screens, with the frames their transitions take.
void BM_ScreenMoveRoundTrip(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  qJ::RegisterFrameworkComponents(world.Registry());
  auto& manager = BenchUIManager::Instance();
  manager.Next("home");
  // Three frames leave room for a one-frame exit and a one-frame entry, so the next move does not
  // start during a transition.
  const auto settle = [&] {
    for (int i = 0; i < 3; ++i) world.RunFrame({0.016f, 0.016f});
  };
  settle();
  for (auto _ : state) {
    manager.Next("shop");
    settle();
    manager.Last();
    settle();
  }
  // Each pass ends where it began, so any other screen here means a move was lost or unfinished
  // and the timing is void.
  if (manager.CurrentStateKey() != "home") state.SkipWithError("the screens did not settle");
}
BENCHMARK(BM_ScreenMoveRoundTrip);

}  // namespace
