#pragma once

namespace qJ {

// The floating health bar over a thing: the component at the root of the bar templates
// "UIPanel/BloodBar" and "UI/BloodBar" (with sprite children "Foreground" and "arrow").
class IBloodBar {
 public:
  virtual ~IBloodBar() = default;
  // Shows cur of tot (slider cur / tot), restarting the auto-hide wait; at cur <= 0 the bar
  // shrinks away.
  virtual void Hitted(int cur, int tot) = 0;
  // Scales the bar to nothing.
  virtual void Hide() = 0;
  // Seconds the bar stays up after a hit.
  virtual void SetShowDuration(float seconds) = 0;
};

}  // namespace qJ
