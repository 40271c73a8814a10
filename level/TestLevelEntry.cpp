/*
 * Starts a chosen level straight from the menus, paying its energy first. Install waits frame by
 * frame until MenusReady holds, then calls Enter once.
 */
#include "level/TestLevelEntry.h"

#include <memory>

#include "data/tables/PMConfigReader.h"
#include "engine/core/World.h"
#include "flow/GameLoop.h"
#include "flow/LevelStart.h"
#include "framework/scene/MainLoadingHelper.h"
#include "framework/scene/SceneName.h"
#include "platform/controller/GXController.h"

namespace qJ {

bool TestLevelEntry::MenusReady(eng::World& world) {
  if (world.SceneName() != mv::SceneName::Main) return false;
  const auto* helper = mv::MainLoadingHelper::Existing();
  return helper && helper->IsLoadingFinished() && !GameLoop::Busy();
}

bool TestLevelEntry::Enter(eng::World& world, int levelId) {
  if (!MenusReady(world)) return false;
  int charged = 0;
  // A level without a row costs nothing and is still passed on with 0 charged; a cost of 5 changes
  // the energy by -5 and passes on 5.
  if (const auto* row = Database::PMConfig::PMConfigReader::Instance().level.GetLevel(levelId)) {
    if (!Database::GXController::Instance().ChangeEnergy(-row->EnergyCost)) return false;
    charged = row->EnergyCost;
  }
  return LevelStart::FadeInto(levelId, charged);
}

void TestLevelEntry::Install(eng::World& world, std::optional<int> startLevel) {
  if (!startLevel) return;
  auto pending = std::make_shared<std::optional<int>>(startLevel);
  world.AddSystem(eng::FramePhase::Frame, [&world, pending] {
    if (!*pending || !MenusReady(world)) return;
    const int level = **pending;
    // Cleared before Enter, so a refused entry is not tried again on the next frame.
    pending->reset();
    Enter(world, level);
  });
}

}  // namespace qJ
