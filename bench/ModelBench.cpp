// The saved model reads its keys from the store at every access: what a menu frame costs.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/model/GXModel.h"
#include "data/model/ModelClock.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/HostlessModelHost.h"

namespace {

using Database::GXModel;

// The shipped tables, read from the content folder.
Database::PMConfig::TableSource ContentTables() {
  return [](std::string_view path) -> std::optional<std::string> {
    std::ifstream file(std::string(GAME_CONTENT_DIR) + "/" + std::string(path) + ".json");
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  };
}

struct Menu {
  Menu() {
    tables.Init(ContentTables());
    model = std::make_unique<GXModel>(*prefs, tables, clock, host, "1.2.4");
    model->NewUser();
  }
  std::unique_ptr<eng::PreferenceStore> prefs = eng::PreferenceStore::InMemory();
  Database::PMConfig::PMConfigReader tables;
  eng::WallClock device;
  Database::ModelClock clock{device};
  Database::test::HostlessModelHost host;
  std::unique_ptr<GXModel> model;
};

// The top bar, the main page's badges, the level list and the controller's tick.
void BM_MenuFrameReads(benchmark::State& state) {
  Menu menu;
  GXModel& m = *menu.model;
  const int levels = menu.tables.level.CommonLevelNum();
  for (auto _ : state) {
    std::int64_t sum = m.Cash() + m.Gold() + m.Energy() + m.EnergyManager().MaxNum();
    sum += m.EnergyManager().RemainRecoveryTimeSec() + m.FreeHPManager().RemainRecoveryTimeSec();
    sum += m.FreeSpinManager().RemainNum() + m.GetCostTrainHP() + m.GetCostSpinWithGold();
    sum += m.Bonus199().HasEntrance() + m.Bonus199().HasNew() + m.Bonus199().IsNeedPopUp();
    sum += m.Invite().HasOpenInvite() + m.DailyEvent().IsTodayCompleted() + m.DailyBonus().HasUnClaimed();
    sum += m.Weapon().HasUnCheck() + m.Weapon().GetMaxPowerOfEquiped() + m.IsLtoOpen() + m.IsAdFree();
    for (int i = 0; i < levels; ++i) sum += m.GetStarOfLevel(i);
    sum += m.UnlockLevelNum() + m.GetOwnedStarNum();
    sum += m.UpdateEnergy() + m.UpdateFreeHP() + m.UpdateFreeSpin();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_MenuFrameReads);

// Start-up: making the model and writing a new player's values into an empty store.
void BM_MakeModelAndNewUser(benchmark::State& state) {
  Menu menu;
  for (auto _ : state) {
    auto prefs = eng::PreferenceStore::InMemory();
    GXModel model(*prefs, menu.tables, menu.clock, menu.host, "1.2.4");
    benchmark::DoNotOptimize(model.NewUser());
  }
}
BENCHMARK(BM_MakeModelAndNewUser);

}  // namespace
