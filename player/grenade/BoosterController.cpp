/*
 * Spends, adds and shows boosters. Click takes one and starts the cool-down, whose end refreshes
 * the label before it calls FinishedBooster.
 */
#include "player/grenade/BoosterController.h"

#include <string>

#include "engine/core/Waits.h"

namespace qJ {

void BoosterController::Click() {
  if (isCooling) return;
  if (GetBoosterNum() <= 0) {
    ShowBuyBoosterWin();
    return;
  }
  SetBoosterNum(GetBoosterNum() - 1);
  StartRoutine(CooldownC());
}

void BoosterController::BuyBooster() {
  SetBoosterNum(GetBoosterNum() + kBuyAmount);
  Refresh();
}

void BoosterController::Refresh() {
  const int count = GetBoosterNum();
  if (lbNum) lbNum->SetText(std::to_string(count));
  if (addSign) addSign->SetActive(count <= 0);
}

eng::Routine BoosterController::CooldownC() {
  isCooling = true;
  if (cooldownSprite) cooldownSprite->Owner().SetActive(true);
  const float step = CooldownDuration() / kCooldownSteps;
  // With a 10 second cool-down each wait is 0.1 s: i = 0 shows 1.0, i = 50 shows 0.5, and i = 100
  // shows 0 with no further wait.
  for (int i = 0; i <= kCooldownSteps; ++i) {
    if (cooldownSprite) cooldownSprite->SetFillAmount(1.0f - static_cast<float>(i) / kCooldownSteps);
    if (i < kCooldownSteps) co_yield eng::WaitForRealSeconds{step};
  }
  if (cooldownSprite) cooldownSprite->Owner().SetActive(false);
  isCooling = false;
  Refresh();
  FinishedBooster();
}

}  // namespace qJ
