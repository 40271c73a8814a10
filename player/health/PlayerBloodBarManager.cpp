/*
 * Draws the player's points on the HUD from the two numbers passed in, keeping no copy of them.
 * Each widget is optional and updated on its own, so a missing one does not hold back the others.
 */
#include "player/health/PlayerBloodBarManager.h"

#include <string>

#include "data/config/GlobalConfig.h"
#include "player/seams/ComponentRef.h"
#include "player/seams/IBloodBar.h"

namespace qJ {

void PlayerBloodBarManager::SetBar(int cur, int tot) {
  if (bloodbar) {
    if (auto bar = ComponentRef<IBloodBar>::On(*bloodbar)) bar->Hitted(cur, tot);
    bloodbar->SetActive(true);
  }
  if (gpVehicleHP) gpVehicleHP->SetAlpha(1.0f);
  if (foreSprite) foreSprite->color = FillColor(cur, tot);
  if (lbNum) lbNum->SetText(std::to_string(cur) + "/" + std::to_string(tot));
}

// In float, as the ratios are: 0.7 of 100 must be 70, not a hair below it.
bool PlayerBloodBarManager::IsRed(int cur, int tot) {
  return Database::GlobalConfig::Instance().RedHPRatio * static_cast<float>(tot) >= static_cast<float>(cur);
}

eng::Color PlayerBloodBarManager::FillColor(int cur, int tot) {
  // Red is tested first, because points under both shares would otherwise come out yellow.
  if (IsRed(cur, tot)) return kRed;
  if (static_cast<float>(cur) <= Database::GlobalConfig::Instance().YellowHPRatio * static_cast<float>(tot)) return kYellow;
  return kGreen;
}

}  // namespace qJ
