#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace qJ {

// A booster button: a label with the count (an add sign instead at 0), a click that uses one
// booster or asks for the buy dialog, and a cool-down sprite that empties after each use. Kinds
// supply where the count is kept and what the booster does.
class BoosterController : public eng::Component {
 public:
  static constexpr int kCooldownSteps = 100;  // the cool-down sprite empties in this many steps
  static constexpr int kBuyAmount = 3;        // boosters a purchase adds

  eng::Handle<eng::UILabel> lbNum;            // the count
  eng::Handle<eng::SceneObject> addSign;      // shown while the count is 0
  eng::Handle<eng::UISprite> cooldownSprite;  // filled 1 to 0 during the cool-down
  bool isCooling = false;                     // a cool-down is running: clicks are ignored

  // --- what a kind supplies
  virtual int GetBoosterNum() const = 0;
  virtual void SetBoosterNum(int value) = 0;
  // Real seconds of the cool-down.
  virtual float CooldownDuration() const = 0;
  // Runs when the cool-down ends.
  virtual void FinishedBooster() {}
  // Asks for the buy dialog (the count is 0).
  virtual void ShowBuyBoosterWin() {}

  // --- operations
  // Uses one booster when there is one (and no cool-down runs), else asks for the buy dialog.
  void Click();
  // A purchase: kBuyAmount more.
  void BuyBooster();
  // The label and the add sign follow the count.
  void Refresh();

 protected:
  void OnFirstFrame() override { Refresh(); }

 private:
  eng::Routine CooldownC();
};

}  // namespace qJ
