/*
 * The calls look up the current singleton afresh each time, so the one service object, which holds
 * no state, can serve scene after scene.
 */
#include "ui/WinTopBarService.h"

#include <memory>

#include "engine/core/World.h"
#include "ui/UIEffectManager.h"
#include "ui/WinTopBar.h"

namespace mv::ui {

void WinTopBarService::Show() {
  if (WinTopBar* bar = WinTopBar::Instance()) bar->Show();
}

void WinTopBarService::Close() {
  if (WinTopBar* bar = WinTopBar::Instance()) bar->Close();
}

void WinTopBarService::SetCanPress(bool canPress) {
  if (WinTopBar* bar = WinTopBar::Instance()) bar->canPress = canPress;
}

// Goes to the effect manager rather than the bar, so it does not depend on a bar being present.
void WinTopBarService::PrepareChangeLabels() {
  if (UIEffectManager* labels = UIEffectManager::Instance()) labels->Init();
}

void WinTopBarService::Install(eng::World& world) {
  world.SetService<qJ::ITopBar>(std::make_shared<WinTopBarService>());
}

}  // namespace mv::ui
