#pragma once
#include <string>

#include "data/tables/KeyedTable.h"
#include "data/tables/LoadingTipsBean.h"

namespace Database::PMConfig {

// The loading page's tips, keyed by StringID and picked by weight.
class LoadingTips : public KeyedTable<LoadingTipsBean, std::string, &LoadingTipsBean::StringID> {
 public:
  static constexpr const char* kFile = "Excel/#LoadingTips";

  explicit LoadingTips(std::string fileName = kFile) : KeyedTable(std::move(fileName), "StringID") {}

  // A tip drawn by Weight (WeightedPick): each tip shows in Weight out of (sum of weights) draws;
  // the first tip when every weight is 0; none for an empty table.
  const LoadingTipsBean* GetRandomBean() const override;
};

}  // namespace Database::PMConfig
