#pragma once
#include <string>

#include "ui/AbsDialogState.h"

namespace mv::ui {

// A reward pop-up that pays when it closes: its claim button, its close button and the back key
// all claim, and a showing pays once however fast they are tapped (the dialog closes a frame
// later, so a second tap must neither pay nor ask for a second move back, which would close the
// screen below too).
class ClaimDialogState : public AbsDialogState {
 public:
  static constexpr const char* kClaim = "spinreward_claim/spinreward_buy_back";

  bool isClaimed = false;  // this showing has paid

  ClaimDialogState(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  // Pays the reward once per showing, keeps the top bar's change label up and moves back.
  void Claim();
  // Closing unpaid would lose a reward that is already won.
  bool OnBackKey() override;

 protected:
  // The claim button and the close button at `closePath` both claim.
  void InitClaimButtons(const std::string& closePath);
  // What the showing pays; runs at most once a showing.
  virtual void Pay() = 0;
};

}  // namespace mv::ui
