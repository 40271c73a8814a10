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

eng::Color PlayerBloodBarManager::FillColor(int cur, int tot) {
  const auto& config = Database::GlobalConfig::Instance();
  // In float, as the ratios are: 0.7 of 100 must be 70, not a hair below it.
  const float total = static_cast<float>(tot);
  const float current = static_cast<float>(cur);
  if (config.RedHPRatio * total >= current) return kRed;
  if (current <= config.YellowHPRatio * total) return kYellow;
  return kGreen;
}

}  // namespace qJ
