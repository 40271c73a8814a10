#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/LevelBean.h"
#include "framework/singleton/GlobalSingleton.h"

namespace Database::PMConfig {
class Level;
}

namespace qJ {

// Makes the daily event's wave level, which has no row of its own: a random map, three waves
// that grow with the player's progress, spawn lists and a player spawn point taken from the
// table's wave levels on that map, and the enemy strength of the last level the player has
// unlocked. The row is kept, so that every retry plays the same level, until the daily reward is
// claimed. Made on first use, kept across scene switches.
class DailyEventLevelFactory : public GlobalSingleton<DailyEventLevelFactory> {
 public:
  static constexpr int kWaves = 3;
  static constexpr int kTimeSec = 300;
  static constexpr int kFewestLevels = 10;   // fewer unlocked levels count as this many
  static constexpr int kMostLevels = 10000;  // a saved count beyond any table counts as this many
  static constexpr float kPerLevel = 0.2f;   // enemies added per unlocked level
  static constexpr int kBaseEnemies = 3;
  static constexpr const char* kMissionType = "Bot_FindAndKill";  // the first wave attacks at once
  static constexpr const char* kMissionTarget = "Kill {0} terrorists";
  static inline const std::array<std::string, 3> cities{"0_City", "1_Dust", "2_Battlefield"};

  // --- from the level table, at creation ---
  std::map<std::string, std::vector<std::string>> allEnemyPos;  // per map, its wave spawn lists
  std::map<std::string, std::vector<int>> allPlayerPos;         // per map, its player spawns
  // --- kept across scenes ---
  std::optional<Database::PMConfig::LevelBean> cachedLevelbean;

  template <class S>
  static void Describe(S&) {}

  // The kept row, or a new one (then kept); none when no wave level of the table can lend it
  // spawn points.
  const Database::PMConfig::LevelBean* Create();
  // The next Create makes a new row.
  void ClearCached() { cachedLevelbean.reset(); }

  // The wave rows' spawn lists and player spawns by map, in the table's order.
  void Index(const Database::PMConfig::Level& table);
  // A new row for a player with that many unlocked levels; the strength comes from the last
  // unlocked row in the table's order.
  std::optional<Database::PMConfig::LevelBean> Generate(const Database::PMConfig::Level& table,
                                                        int unlockLevelNum) const;
  // Enemies in all three waves: max(10, unlocked) x 0.2 + 3, whole (a broken saved count cannot
  // overflow it).
  static int EnemyTotal(int unlockLevelNum);

 protected:
  void OnCreate() override;
};

}  // namespace qJ
