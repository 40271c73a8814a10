#pragma once
#include <string>

#include "data/tables/KeyedTable.h"
#include "data/tables/LTOfferBean.h"

namespace Database::PMConfig {

// The limited-time offers, keyed by StringID; the game sells "LTO_1".
class LTOffer : public KeyedTable<LTOfferBean, std::string, &LTOfferBean::StringID> {
 public:
  static constexpr const char* kFile = "Excel/#LTOffer";
  static constexpr const char* kOfferID = "LTO_1";

  explicit LTOffer(std::string fileName = kFile) : KeyedTable(std::move(fileName), "StringID") {}

  const LTOfferBean* GetLtoBean() const { return GetBean(kOfferID); }
};

}  // namespace Database::PMConfig
