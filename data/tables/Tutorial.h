#pragma once
#include <algorithm>
#include <string>

#include "data/tables/KeyedTable.h"
#include "data/tables/TutorialBean.h"

namespace Database::PMConfig {

// The menu tutorial's steps, keyed by Order and sorted by it when loaded.
class Tutorial : public KeyedTable<TutorialBean, int, &TutorialBean::Order> {
 public:
  static constexpr const char* kFile = "Excel/#Tutorial";
  static constexpr const char* kSaleEvent = "sale";  // Event (lower-cased) of the offer step

  explicit Tutorial(std::string fileName = kFile) : KeyedTable(std::move(fileName), "Order") {}

 protected:
  void OnLoaded() override {
    auto& rows = MutableRows();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TutorialBean& a, const TutorialBean& b) { return a.Order < b.Order; });
  }
};

}  // namespace Database::PMConfig
