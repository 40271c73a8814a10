#pragma once
#include <string>

#include "data/tables/DailyBonusBean.h"
#include "data/tables/KeyedTable.h"

namespace Database::PMConfig {

// The seven-day login gift, keyed by Day (1 to 7).
class DailyBonus : public KeyedTable<DailyBonusBean, int, &DailyBonusBean::Day> {
 public:
  static constexpr const char* kFile = "Excel/#DailyBonus";
  static constexpr int kDays = 7;

  explicit DailyBonus(std::string fileName = kFile) : KeyedTable(std::move(fileName), "Day") {}
};

}  // namespace Database::PMConfig
