/*
 * Runs a confirm dialog whose page holds two alternative layouts with the same three buttons.
 * Prepare binds the buttons in both and hides the page; Reset then picks which layout shows. The
 * going-back steps run through moves, which the menu's manager must fill in first. A closed
 * full-screen ad takes the same way back as No.
 */
#include "ui/UIQuitState.h"

#include "data/model/GXModel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/messages/VantorHandler.h"

namespace mv::ui {

UIQuitState::UIQuitState(std::string key, bool hasTopBar)
    : AbsDialogState(std::move(key), hasTopBar) {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  // The panel owns the callback: it goes with the scene.
  qJ::VantorHandler::Instance().onFullScreenClosed.Add(root, [this] { OnFullScreenClosed(); });
}

eng::PageContract UIQuitState::Contract() {
  eng::PageContract c("UIPage/quitpanel");
  c.Require<eng::UIPanel>("");
  // Both layouts must hold all three buttons, so six colliders are required, such as
  // "quit_exit_no_ad/quit_nopanel/quit_nobutton".
  for (const char* layout : {kAdLayout, kNoAdLayout})
    for (const char* button : {kYesButton, kNoButton, kMoreGamesButton})
      c.Require<eng::UIBoxCollider>(std::string(layout) + "/" + button);
  return c;
}

void UIQuitState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  for (const char* layout : {kAdLayout, kNoAdLayout}) {
    const std::string at = std::string(layout) + "/";
    InitButton(at + kMoreGamesButton, [this] { BtnMoreGames(); });
    InitButton(
        at + kNoButton, [this] { BtnNo(); }, BtnType::Back);
    InitButton(at + kYesButton, [this] { BtnYes(); });
  }
  SetActiveAll(*root, false);
}

void UIQuitState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  if (eng::SceneObject* ad = root->FindChild(kAdLayout)) SetActiveAll(*ad, false);
  if (eng::SceneObject* noAd = root->FindChild(kNoAdLayout)) SetActiveAll(*noAd, true);
}

void UIQuitState::BtnYes() {
  // Saved before quitting, so nothing of this run is lost if the app is killed right after.
  model().flush();
  qJ::BrumblePlatform::FlushNotify();
  if (eng::World* world = eng::World::Current()) world->Quit();
}

void UIQuitState::BtnNo() {
  if (moves.last)
    moves.last();
  else
    eng::Log::Error("quit dialog: no screen manager to go back with");
}

void UIQuitState::BtnMoreGames() { qJ::BrumblePlatform::MoreGames(); }

void UIQuitState::OnFullScreenClosed() {
  // The key check matters because the callback stays registered while other screens show; without
  // it, an ad closed over one of those would send that screen back.
  if (moves.currentKey && moves.currentKey() == Key()) BtnNo();
}

qJ::IUIState* UIQuitState::LastState() const {
  // Uses the base class's answer when moves.state is unset or knows no start panel.
  if (qJ::IUIState* start = moves.state ? moves.state(kStartPanel) : nullptr) return start;
  return AbsDialogState::LastState();
}

}  // namespace mv::ui
