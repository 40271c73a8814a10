#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "ui/AbsDialogState.h"

namespace eng {
class UILabel;
}

namespace mv::ui {

// A dialog of either scene that sells something or leads to where it is sold (buy booster, no
// currency, energy, free trainings). Its moves act on the loaded scene's screen manager, and it
// pays at most once per showing: its close runs a frame after the tap that closes it, so a
// second tap in that frame must not pay again.
class PayingDialog : public AbsDialogState {
 public:
  PayingDialog(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  // Back to the screen below on the loaded scene's manager; nothing once the dialog has gone.
  void Last();

 protected:
  // True the first time in a showing, false after: the buy buttons ask it before paying.
  bool TakeThePurchase();
  // Every showing may pay once again.
  void OnShow(const qJ::UIMessages& messages) override;

  // The child at the path and its label; none when the page lacks it.
  eng::SceneObject* At(const std::string& path);
  eng::Handle<eng::UILabel> LabelAt(const std::string& path);
  // Gives the child at the path a hit box when it has none, so touches behind the dialog stop.
  void SwallowTouches(const std::string& path);
  // In a level a dialog pauses the game; the HUD sets the time going again when it shows.
  static void PauseInLevel();
  static void SetText(const eng::Handle<eng::UILabel>& label, const std::string& text);
  static void SetActive(eng::SceneObject* object, bool active);

 private:
  bool purchaseTaken_ = false;
};

}  // namespace mv::ui
