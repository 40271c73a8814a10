#pragma once

namespace qJ {

// The currency top bar as the screens switch it: installed as a world service while a scene has
// a top bar, so a scene without one leaves the screens' top-bar rule without effect.
class ITopBar {
 public:
  virtual ~ITopBar() = default;
  virtual void Show() = 0;
  virtual void Close() = 0;
  // Locks (false) or frees the bar's buttons and the menu's back key: a scene switch runs.
  virtual void SetCanPress(bool canPress) = 0;
  // Readies the floating change labels over the bar's counters (hidden until a change).
  virtual void PrepareChangeLabels() = 0;
};

}  // namespace qJ
