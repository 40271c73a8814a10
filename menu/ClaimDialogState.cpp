/*
 * Routes the claim button, the close button and the back key into one Claim, whose flag is set
 * before Pay so that a repeated call returns at once.
 */
#include "menu/ClaimDialogState.h"

#include "ui/MainUIManager.h"
#include "ui/WinTopBar.h"

namespace mv::ui {

void ClaimDialogState::Claim() {
  if (isClaimed) return;
  isClaimed = true;
  Pay();
  WinTopBar::isNextTimeRefresh = false;
  qJ::MainUIManager::Instance().Last("", {});
}

bool ClaimDialogState::OnBackKey() {
  Claim();
  return true;
}

void ClaimDialogState::InitClaimButtons(const std::string& closePath) {
  InitCloseButton(closePath, [this] { Claim(); });
  InitButton(
      kClaim, [this] { Claim(); }, BtnType::Normal);
}

}  // namespace mv::ui
