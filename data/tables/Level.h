#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

#include "data/tables/KeyedTable.h"
#include "data/tables/LevelBean.h"

namespace Database::PMConfig {

// The level table, keyed by Order. Rows are sorted by Order when loaded; the training rows
// ("Bot_FreeTraining") follow every ordinary level.
class Level : public KeyedTable<LevelBean, int, &LevelBean::Order> {
 public:
  static constexpr const char* kFile = "Excel/#Level";
  static constexpr const char* kFreeTraining = "Bot_FreeTraining";  // MissionType of training rows
  static constexpr int DailyEventLevelID = 11111111;                // the generated daily-event level
  static constexpr int kTutorialLevelID = 0;  // also what the play scene asks for without a parameter
  static constexpr std::array<int, 3> kTrainingLevelIDs{1000, 1001, 1002};  // free training picks one
  static constexpr std::array<const char*, 3> kMaps{"0_City", "1_Dust", "2_Battlefield"};
  // Wave levels; the daily event draws its spawn lists from these rows of its map.
  static constexpr std::array<const char*, 2> kWaveTypes{"Bot_WaveKill", "Bot_FindAndKill"};

  explicit Level(std::string fileName = kFile) : KeyedTable(std::move(fileName), "Order") {}

  // Makes the daily-event level's row; filled by the level play at start-up.
  using DailyEventFactory = std::function<const LevelBean*()>;

  // The first row (in Order) with this LevelID, or none.
  const LevelBean* GetLevel(int levelID) const;
  // The generated row of the daily-event level (DailyEventLevelID), kept by its factory until
  // the daily reward is claimed; none before the level play has installed the factory.
  const LevelBean* CreateDailyEventBean() const;
  static void SetDailyEventFactory(DailyEventFactory factory);
  // Rows that are not training rows: the level list's length.
  int CommonLevelNum() const { return Count() - trainLevelNum_; }
  int TrainLevelNum() const { return trainLevelNum_; }

 protected:
  void OnLoaded() override;

 private:
  int trainLevelNum_ = 0;                           // rows whose MissionType is "Bot_FreeTraining"
  std::unordered_map<int, std::size_t> byLevelID_;  // LevelID → first row
};

}  // namespace Database::PMConfig
