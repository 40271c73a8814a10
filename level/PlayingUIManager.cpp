/*
 * Builds the play scene's screens on the first frame from the makers in PlayScreenFactories, then
 * prepares them. LateInit fills order_ and the state table, and Prepare walks order_, so they must
 * run in that order. Makers have to be registered before that frame, or their screens are left
 * out.
 */
#include "level/PlayingUIManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ui/IPlayingTutorial.h"
#include "framework/ui/ITopBar.h"
#include "level/PlayScreenFactories.h"
#include "platform/controller/GXController.h"

namespace qJ {
namespace {

// The object and everything below it become active.
void ActivateAll(eng::SceneObject& object) {
  object.ForEachDescendant([](eng::SceneObject& o) { o.SetActive(true); });
}

}  // namespace

const std::array<PlayingUIManager::Screen, 9>& PlayingUIManager::Screens() {
  static const std::array<Screen, 9> screens{{
      {UI_WIN_LOSE, false, false},
      {UI_BUY_BOOSTER, true, false},
      {UI_PAUSE, false, false},
      {UI_PLAYING, false, false},
      {UI_ENERGY, true, false},
      {UI_NOCURRENCY, true, false},
      {UI_CURRENCY, false, true},
      {UI_CUSTOMIZE_HUD, false, false},
      {UI_RATE, true, false},
  }};
  return screens;
}

void PlayingUIManager::OnFirstFrame() {
  LateInit();
  Prepare();
}

void PlayingUIManager::LateInit() {
  ActivateAll(Owner());
  // The current state is dropped along with the old set, so a rebuild starts with no screen
  // current.
  currentState = nullptr;
  uiStates.clear();
  order_.clear();
  const PlayScreenFactories& factories = PlayScreenFactories::Of(GetWorld());
  for (const Screen& screen : Screens()) {
    std::shared_ptr<IUIState> state = factories.Make(screen.key, screen.hasTopBar);
    if (!state) {
      eng::Log::Error("play screens: no screen is registered for '", screen.key, "'");
      // A missing screen enters neither the states nor order_, and the remaining ones are still
      // built.
      continue;
    }
    AddState(std::move(state));
    order_.emplace_back(screen.key);
  }
  if (auto* controller = Database::GXController::Existing()) controller->freeHPUpdate.Clear();
}

void PlayingUIManager::Prepare() {
  // Activates the tree again because Prepare can also be called without LateInit; the screens then
  // hide their own panels.
  ActivateAll(Owner());
  for (const std::string& key : order_)
    if (IUIState* state = GetState(key)) state->Prepare();
  if (auto* bar = GetWorld().GetService<qJ::ITopBar>()) {
    bar->Close();
    bar->PrepareChangeLabels();
  }
  if (auto* tutorial = GetWorld().GetService<IPlayingTutorial>()) tutorial->Hide();
}

}  // namespace qJ
