#include "level/TestLevelEntry.h"

#include <memory>

#include "data/tables/PMConfigReader.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "flow/GameLoop.h"
#include "flow/TransitionManager.h"
#include "framework/scene/MainLoadingHelper.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"
#include "platform/controller/GXController.h"

namespace qJ {

bool TestLevelEntry::MenusReady(eng::World& world) {
  if (world.SceneName() != mv::SceneName::Main) return false;
  const auto* helper = mv::MainLoadingHelper::Existing();
  return helper && helper->IsLoadingFinished() && !GameLoop::Busy();
}

bool TestLevelEntry::Enter(eng::World& world, int levelId) {
  if (!MenusReady(world)) return false;
  auto param = std::make_shared<mv::MySceneParm>(levelId, false);
  if (const auto* row = Database::PMConfig::PMConfigReader::Instance().level.GetLevel(levelId)) {
    if (!Database::GXController::Instance().ChangeEnergy(-row->EnergyCost)) return false;
    param->chargedEnergy = row->EnergyCost;  // handed back if the level cannot be built
  }
  auto go = [param] {
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play, param);
    mv::SceneSwitcher::Instance().EnterScene(mv::SceneName::Play);
  };
  if (TransitionManager* fade = TransitionManager::Instance()) return fade->Transition(go, true);
  go();
  return true;
}

void TestLevelEntry::Install(eng::World& world, std::optional<int> startLevel) {
  auto pending = std::make_shared<std::optional<int>>(startLevel);
  world.AddSystem(eng::FramePhase::Frame, [&world, pending] {
    if (!MenusReady(world)) return;
    if (*pending) {
      const int level = **pending;
      pending->reset();
      Enter(world, level);
      return;
    }
    const eng::Input* input = eng::Input::Of(world);
    if (input && input->GetKeyDown(eng::KeyCode::Enter)) Enter(world, Database::PMConfig::Level::kTutorialLevelID);
  });
}

}  // namespace qJ
