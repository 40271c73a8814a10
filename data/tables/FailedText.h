#pragma once
#include <array>
#include <string>

#include "data/tables/FailedTextBean.h"
#include "data/tables/KeyedTable.h"

namespace Database::PMConfig {

// The failure screen's reasons, keyed by StringID and found by mission type and reason.
class FailedText : public KeyedTable<FailedTextBean, std::string, &FailedTextBean::StringID> {
 public:
  static constexpr const char* kFile = "Excel/#FailedText";
  // The failure reasons the level play reports.
  static constexpr const char* TimesUp = "TimesUp";
  static constexpr const char* PlayerDead = "PlayerDead";
  static constexpr const char* HostageBeenKilled = "HostageBeenKilled";
  static constexpr const char* EnemyArrivedBombsite = "EnemyArrivedBombsite";
  static constexpr std::array<const char*, 4> kReasons{TimesUp, PlayerDead, HostageBeenKilled, EnemyArrivedBombsite};

  explicit FailedText(std::string fileName = kFile) : KeyedTable(std::move(fileName), "StringID") {}

  // The Text of the first row with both values; empty text when none has them.
  std::string GetFailText(const std::string& missionType, const std::string& failedType) const {
    for (const FailedTextBean& row : ListBean())
      if (row.MissionType == missionType && row.FailedType == failedType) return row.Text;
    return {};
  }
};

}  // namespace Database::PMConfig
