#include "ui/ClickDebounce.h"

#include "framework/singleton/WorldServices.h"

namespace mv::ui {

ClickDebounce& ClickDebounce::Of(eng::World& world) { return qJ::WorldServices::Get<ClickDebounce>(world); }

bool ClickDebounce::Accept(double realTime) {
  if (!isEnable || realTime - lastTime <= kWindow) return false;
  lastTime = realTime;
  return true;
}

}  // namespace mv::ui
