#pragma once
#include <string>

#include "data/tables/BossLevelRewardBean.h"
#include "data/tables/KeyedTable.h"

namespace Database::PMConfig {

// The extra rewards of a level's first win, keyed by the level's LevelID.
class BossLevelReward : public KeyedTable<BossLevelRewardBean, int, &BossLevelRewardBean::LevelID> {
 public:
  static constexpr const char* kFile = "Excel/#BossLevelReward";

  explicit BossLevelReward(std::string fileName = kFile) : KeyedTable(std::move(fileName), "LevelID") {}
};

}  // namespace Database::PMConfig
