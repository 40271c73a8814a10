#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace mv::ui {

// The floating change labels over the top bar's counters: a gain rises as "+n", a spend sinks
// as "-n"; when a float ends the top bar's counters are refreshed, so a gain reaches the counter
// as its label lands. Placed in each scene that has a top bar; Instance never makes one.
class UIEffectManager : public qJ::SingletonBehaviour<UIEffectManager> {
 public:
  static constexpr float kLowY = 0.1f;    // relative height where a sinking label ends
  static constexpr float kHighY = 0.45f;  // relative height where a rising label ends
  static constexpr float kFloatSeconds = 0.8f;

  eng::Handle<eng::UIAnchor> anchorBuck, anchorGold, anchorEnergy;  // "buck", "gold", "energy"
  eng::Handle<eng::UILabel> lbBuckNum, lbGoldNum, lbEnergyNum;      // their "lb_num"

  template <class S>
  static void Describe(S&) {}

  // Finds the labels and hides them.
  void Init();
  // Float a signed change over its counter; nothing for 0.
  void ChangeCash(int num) { Change(anchorBuck, lbBuckNum, num); }
  void ChangeGold(int num) { Change(anchorGold, lbGoldNum, num); }
  void ChangeEnergy(int num) { Change(anchorEnergy, lbEnergyNum, num); }
  // One label's float from relative height fromY to toY; its end refreshes the top bar and hides
  // it.
  void Tween(eng::UIAnchor& anchor, float fromY, float toY);

 protected:
  // The app lost or regained focus: the labels go and the counters are brought up to date.
  void OnApplicationFocus(bool focused) override;

 private:
  void Change(eng::Handle<eng::UIAnchor>& anchor, eng::Handle<eng::UILabel>& label, int num);
};

}  // namespace mv::ui
