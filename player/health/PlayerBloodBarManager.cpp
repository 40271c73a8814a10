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
  const double total = tot;
  if (config.RedHPRatio * total >= cur) return kRed;
  if (cur <= config.YellowHPRatio * total) return kYellow;
  return kGreen;
}

}  // namespace qJ
