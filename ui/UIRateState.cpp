/*
 * Binds a two-button dialog: rating passes the build's package id to the platform bridge and
 * changes no state here, while closing asks the playing manager for the last screen.
 */
#include "ui/UIRateState.h"

#include "engine/ui/PageContract.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "level/PlayingUIManager.h"
#include "platform/bridge/BrumblePlatform.h"

namespace mv::ui {

eng::PageContract UIRateState::Contract() {
  // The page path is built from the manager's own key for this screen, so renaming that key also
  // changes the page this contract asks for.
  eng::PageContract c(std::string("UIPage/") + qJ::PlayingUIManager::UI_RATE);
  c.Require<eng::UIPanel>("").Require<eng::UILabel>("window/title");
  for (const char* button : {kCloseButton, kRateButton}) c.Require<eng::UIBoxCollider>(button);
  return c;
}

const char* UIRateState::PackageId() { return GAME_PACKAGE_ID; }

void UIRateState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  InitCloseButton(kCloseButton, [this] { BtnClose(); });
  InitButton(kRateButton, [this] { BtnRate(); });
  SetActiveAll(*root, false);
}

void UIRateState::BtnRate() { qJ::BrumblePlatform::Rate(PackageId()); }

void UIRateState::BtnClose() { qJ::PlayingUIManager::Instance().Last(); }

}  // namespace mv::ui
