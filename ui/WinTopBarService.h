#pragma once
#include "framework/ui/ITopBar.h"

namespace eng {
class World;
}

namespace mv::ui {

// The screens' and the scene switch's way to the loaded scene's WinTopBar; nothing happens in a
// scene without one.
class WinTopBarService : public qJ::ITopBar {
 public:
  void Show() override;
  void Close() override;
  void SetCanPress(bool canPress) override;
  void PrepareChangeLabels() override;

  // Makes it the world's top bar.
  static void Install(eng::World& world);
};

}  // namespace mv::ui
