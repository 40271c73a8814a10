// The daily event's generated wave level: its size from the player's progress, three non-empty
// waves drawn from the table's wave rows on one map, and the strength of the last unlocked level.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "data/tables/Level.h"
#include "engine/core/Random.h"
#include "level/daily/DailyEventLevelFactory.h"
#include "level/wave/WaveRows.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

using Database::PMConfig::Level;
using Database::PMConfig::LevelBean;

// Level ids with gaps, no wave row on the desert map, and a training row that is never the
// reference for the strength.
constexpr const char* kTable = R"([
  {"Order": 1, "LevelID": 0, "Map": "0_City", "MissionType": "KillAllEnemy", "EnemeyHPRatio": 1.0},
  {"Order": 2, "LevelID": 5, "Map": " 0_City ", "MissionType": "Bot_WaveKill", "PlayerPos": 3,
   "EnemyPos": "1,2,3|4, 5", "EnemeyHPRatio": 2.0, "EnemyAttack": 2.5, "EnemyHitRate": 0.2},
  {"Order": 3, "LevelID": 9, "Map": "1_Dust", "MissionType": "KillAllEnemy",
   "EnemeyHPRatio": 3.0, "EnemyAttack": 3.5, "EnemyHitRate": 0.3},
  {"Order": 4, "LevelID": 12, "Map": "2_Battlefield", "MissionType": "Bot_FindAndKill",
   "PlayerPos": 1, "EnemyPos": "6,7,8,9,10,11|x", "EnemeyHPRatio": 4.0, "EnemyAttack": 4.5,
   "EnemyHitRate": 0.4},
  {"Order": 1000, "LevelID": 1000, "Map": "1_Dust", "MissionType": "Bot_FreeTraining",
   "EnemyPos": "17,18", "EnemeyHPRatio": 9.0}])";

class DailyEvent : public eng::test::EngineTest {
 protected:
  DailyEvent() {
    EXPECT_TRUE(table.LoadText(kTable));
    factory = &world.CreateObject("Daily").AddComponent<DailyEventLevelFactory>();
    // Generate draws from what Index stored, so the indexing has to come first.
    factory->Index(table);
  }
  static std::vector<int> Sizes(const LevelBean& row) {
    std::vector<std::string> problems;
    return WaveRows::Numbers(row.EnemyNum, "", problems);
  }

  Level table;
  DailyEventLevelFactory* factory = nullptr;
};

TEST_F(DailyEvent, IndexesTheWaveRowsByMap) {
  // The row's map is written with spaces around it, yet it is found under the trimmed name. The
  // list splits at '|' and each part keeps its text, inner space included.
  EXPECT_EQ(factory->allEnemyPos["0_City"], (std::vector<std::string>{"1,2,3", "4, 5"}));
  EXPECT_EQ(factory->allEnemyPos["2_Battlefield"], (std::vector<std::string>{"6,7,8,9,10,11"}))
      << "a list with no usable number is not offered";
  EXPECT_EQ(factory->allPlayerPos["0_City"], (std::vector<int>{3}));
  // contains() is used because operator[] would insert an empty entry. The desert's training row
  // has an EnemyPos but does not count as a wave row.
  EXPECT_FALSE(factory->allEnemyPos.contains("1_Dust"));
}

TEST_F(DailyEvent, GrowsWithProgressInThreeNonEmptyWaves) {
  // The values fit a floor of 5 up to level 10 and one more enemy per five levels after it: 50
  // gives 5 + 40 / 5 = 13.
  for (const auto& [unlocked, total] : {std::pair{1, 5}, {10, 5}, {20, 7}, {50, 13}})
    EXPECT_EQ(DailyEventLevelFactory::EnemyTotal(unlocked), total) << unlocked;
  std::set<std::string> maps;
  // Sixty seeds try many splits and must hit both maps, or the set comparison at the end fails.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    eng::Random::InitState(seed);
    const auto row = factory->Generate(table, 2);
    ASSERT_TRUE(row);
    SCOPED_TRACE(row->Map + " " + row->EnemyNum + " / " + row->EnemyPos);
    maps.insert(row->Map);
    const std::vector<int> sizes = Sizes(*row);
    ASSERT_EQ(sizes.size(), 3u);
    for (int size : sizes) EXPECT_GE(size, 1);
    std::vector<std::string> problems;
    const auto waves = WaveRows::ReadWaves(*row, problems);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << "each wave fits its spawn list: " << problems.front();
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    // The text must name the sum of the waves really in the row, which on the city map may be
    // below 5.
    EXPECT_EQ(row->MissionTarget, "Kill " + std::to_string(total) + " terrorists");
    if (row->Map == "2_Battlefield") {
      EXPECT_EQ(total, 5);
      // Five enemies in three non-empty waves leave at most 5 - 1 - 1 = 3 for the first.
      EXPECT_LE(sizes[0], 3);
      EXPECT_EQ(row->PlayerPos, 1);
    } else {
      EXPECT_LE(total, 5) << "the city's lists hold 3 and 2 points";
      EXPECT_EQ(row->PlayerPos, 3);
    }
    EXPECT_EQ(row->LevelID, Level::DailyEventLevelID);
    EXPECT_EQ(row->MissionType, "Bot_FindAndKill");
    EXPECT_EQ(row->EnemyWave, 3);
    EXPECT_EQ(row->TimeSec, 300);
    EXPECT_EQ(row->EnergyCost, 0);
    EXPECT_EQ(row->NumReward, 0);
    EXPECT_EQ(row->Star1Kill, 0);
  }
  EXPECT_EQ(maps, (std::set<std::string>{"0_City", "2_Battlefield"}))
      << "the desert map has no wave row to lend spawn points";
}

TEST_F(DailyEvent, TakesItsStrengthFromTheLastUnlockedLevelInOrder) {
  // The count picks a row by its place in Order, not by LevelID: 3 gives the third row, whose id
  // is 9. Zero falls back to the first row, and 99 stops at the fourth, since the training row
  // with 9.0 is passed over.
  struct Case {
    int unlocked;
    double hp;  // the reference row's EnemeyHPRatio
  } cases[] = {{3, 3.0}, {4, 4.0}, {2, 2.0}, {0, 1.0}, {99, 4.0}};
  for (const Case& c : cases) {
    eng::Random::InitState(7);
    const auto row = factory->Generate(table, c.unlocked);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->EnemeyHPRatio, c.hp) << c.unlocked << " unlocked";
  }
  // Strength comes from the third row, on the desert map, though the spawn points have to come
  // from another map's row.
  const auto row = factory->Generate(table, 3);
  EXPECT_EQ(row->EnemyAttack, 3.5);
  EXPECT_EQ(row->EnemyHitRate, 0.3);
}

TEST_F(DailyEvent, AFixedSeedGivesTheSameRow) {
  eng::Random::InitState(42);
  const auto first = factory->Generate(table, 20);
  // The random state is shared, so without this second seeding the next row would continue the
  // first one's sequence of draws.
  eng::Random::InitState(42);
  const auto second = factory->Generate(table, 20);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Map, second->Map);
  EXPECT_EQ(first->EnemyNum, second->EnemyNum);
  EXPECT_EQ(first->EnemyPos, second->EnemyPos);
  EXPECT_EQ(first->PlayerPos, second->PlayerPos);
}

TEST_F(DailyEvent, ATableWithoutWaveRowsMakesNoRow) {
  Level bare;
  ASSERT_TRUE(bare.LoadText(R"([{"Order": 1, "LevelID": 0, "MissionType": "KillAllEnemy"}])"));
  // Indexing again has to drop the fixture's rows; if they stayed, Generate could still build a
  // wave level from them.
  factory->Index(bare);
  EXPECT_FALSE(factory->Generate(bare, 1));
  EXPECT_TRUE(LoggedError("no wave level"));
}

}  // namespace
}  // namespace qJ::test
