#include "level/PlayingUIManager.h"

#include <memory>

#include "engine/core/World.h"
#include "platform/controller/GXController.h"
#include "ui/AbsDialogState.h"
#include "ui/AbsPanelState.h"
#include "ui/BareScreenState.h"
#include "ui/IScreenTutorials.h"
#include "ui/ITopBar.h"

namespace qJ {
namespace {

using BarePanel = mv::ui::BareScreenState<mv::ui::AbsPanelState>;
using BareDialog = mv::ui::BareScreenState<mv::ui::AbsDialogState>;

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
  mv::ui::AbsBrumbleGameUIState::SetActiveAll(Owner(), true);
  uiStates.clear();
  order_.clear();
  currentState = nullptr;
  // Until each screen's own class exists, its key opens and closes its bare panel.
  for (const Screen& screen : Screens()) {
    std::shared_ptr<IUIState> state;
    if (screen.isDialog) state = std::make_shared<BareDialog>(screen.key, screen.hasTopBar);
    else state = std::make_shared<BarePanel>(screen.key, screen.hasTopBar);
    AddState(std::move(state));
    order_.emplace_back(screen.key);
  }
  if (auto* controller = Database::GXController::Existing()) controller->freeHPUpdate.Clear();
}

void PlayingUIManager::Prepare() {
  mv::ui::AbsBrumbleGameUIState::SetActiveAll(Owner(), true);
  for (const std::string& key : order_)
    if (IUIState* state = GetState(key)) state->Prepare();
  if (auto* bar = GetWorld().GetService<mv::ui::ITopBar>()) bar->Close();
  if (auto* tutorials = GetWorld().GetService<mv::ui::IScreenTutorials>()) tutorials->HidePlayingTutor();
}

}  // namespace qJ
