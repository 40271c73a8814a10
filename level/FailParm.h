#pragma once
#include <string>

namespace qJ {

// Why a mission failed; the result screen picks its text by this and the level's mission type.
struct FailParm {
  static constexpr const char* kPlayerDead = "PlayerDead";
  static constexpr const char* kHostageBeenKilled = "HostageBeenKilled";
  static constexpr const char* kEnemyArrivedBombsite = "EnemyArrivedBombsite";
  static constexpr const char* kTimesUp = "TimesUp";

  std::string info;

  FailParm() = default;
  explicit FailParm(std::string reason) : info(std::move(reason)) {}
};

}  // namespace qJ
