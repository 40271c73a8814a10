#include "ui/ClickDebounce.h"

#include "framework/singleton/WorldServices.h"

namespace mv::ui {

ClickDebounce& ClickDebounce::Of(eng::World& world) {
  return qJ::WorldServices::Get<ClickDebounce>(world);
}

bool ClickDebounce::Accept(double realTime) {
  // The frame clock sums float deltas: a click meant exactly kWindow later may land a hair past
  // it, and is still within the window.
  constexpr double kClockSlack = 1e-6;
  if (!isEnable || realTime - lastTime <= kWindow + kClockSlack) return false;
  lastTime = realTime;
  return true;
}

}  // namespace mv::ui
