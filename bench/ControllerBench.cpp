// The controller's share of a menu frame (its tick, with every clock slot set), the once-a-second
// tick itself, and a paying operation a button press runs (a gold spend with its report).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/FrameworkComponents.h"
#include "platform/PlatformComponents.h"
#include "platform/controller/GXController.h"

namespace {

// A menu scene with the shipped tables, a store in memory and the controller made.
class MenuWorld {
 public:
  MenuWorld() {
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
    world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
    qJ::RegisterFrameworkComponents(world.Registry());
    world.RegisterSceneBuilder("Main", [](eng::World&) {});
    world.LoadScene("Main");
    world.SetService<eng::PreferenceStore>(eng::PreferenceStore::InMemory());
    qJ::InstallPlatform(world);
    controller = &Database::GXController::Instance();
    eng::SceneObject& screen = world.CreateObject("screen");
    for (Database::GXController::ClockSlot* slot :
         {&controller->dailyEventUpdate, &controller->freeHPUpdate, &controller->buyFreeHPUpdate,
          &controller->energyWinUpdate, &controller->spinStarNumUpdate, &controller->freeSpinUpdate,
          &controller->specialOfferUpdate, &controller->mainPageSpecialOfferUpdate})
      slot->Assign(&screen, [this] { ++refreshes; });
  }

  eng::World world;
  Database::GXController* controller = nullptr;
  long refreshes = 0;
};

// Frames of 1/60 s: one in sixty carries the tick.
void BM_MenuFrameWithController(benchmark::State& state) {
  MenuWorld menu;
  for (auto _ : state) menu.world.RunFrame({1.0f / 60.0f, 1.0f / 60.0f});
  benchmark::DoNotOptimize(menu.refreshes);
}
BENCHMARK(BM_MenuFrameWithController);

// Every frame a whole second: the regenerators and all eight slots each time.
void BM_TickEverySecond(benchmark::State& state) {
  MenuWorld menu;
  menu.world.GetTime().SetMaximumDeltaTime(1.0f);
  for (auto _ : state) menu.world.RunFrame({1.0f, 1.0f});
  benchmark::DoNotOptimize(menu.refreshes);
}
BENCHMARK(BM_TickEverySecond);

void BM_GoldSpendWithReport(benchmark::State& state) {
  MenuWorld menu;
  Database::GXModel& model = *menu.controller->model;
  for (auto _ : state) {
    model.SetGold(100);
    benchmark::DoNotOptimize(menu.controller->ChangeGold(-10, {}, "Spin"));
  }
}
BENCHMARK(BM_GoldSpendWithReport);

}  // namespace
