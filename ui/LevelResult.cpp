/*
 * Judge turns a finished play into stars and a reward without touching the model; Write then
 * stores that result. A loss returns early with no stars and no conditions met.
 */
#include "ui/LevelResult.h"

#include "data/model/GXModel.h"
#include "data/tables/ExGlobal.h"
#include "data/tables/LevelBean.h"

namespace mv::ui {

LevelResult LevelResult::Judge(const Database::PMConfig::LevelBean& level, const Play& play,
                               const Database::PMConfig::ExGlobal& global, bool first3Star) {
  LevelResult result;
  if (!play.won) {
    result.reward = static_cast<int>(global.FailedRewardRatio() * level.NumReward);
    return result;
  }
  result.conditions[0] = true;
  // The time is cut to whole seconds: 60.9 s still makes a 60 s limit.
  result.conditions[1] = level.Star2Secs >= static_cast<int>(play.successUseTimeSec);
  // A negative head-shot count selects the other rule: no damage from any weapon but the pistol.
  result.conditions[2] = level.Star3Headshots < 0 ? !play.isDamgeWithMachineGun
                                                  : play.headHitNum >= level.Star3Headshots;
  for (bool met : result.conditions) result.stars += met ? 1 : 0;
  // A win always meets the first condition, so the default case means one star. Fractions are cut:
  // a ratio of 1.5 on 25 pays 37.
  switch (result.stars) {
    case 3:
      result.reward = static_cast<int>(global.Level3StarRewardRatio() * level.NumReward);
      break;
    case 2:
      result.reward = static_cast<int>(global.Level2StarRewardRatio() * level.NumReward);
      break;
    default:
      result.reward = level.NumReward;
  }
  result.allStarsGold = first3Star && result.stars == 3;
  return result;
}

void LevelResult::Write(Database::GXModel& model, const Database::PMConfig::LevelBean& level,
                        const Database::PMConfig::ExGlobal& global) const {
  const int levelIdx = level.Order - 1;
  model.SetStarOfLevel(levelIdx, 0);  // stars only rise: "never played" becomes "played"
  if (stars > 0) {
    model.SetStarOfLevel(levelIdx, stars);
    // Order counts from 1: level 5 has index 4 and is the first to pass.
    if (levelIdx >= kFirstResultUnlockIdx) model.UpdateUnlockLevelNum(levelIdx);
    if (allStarsGold) model.SetGold(model.Gold() + global.First3StarGold());
  }
  model.SetCash(model.Cash() + reward);
}

}  // namespace mv::ui
