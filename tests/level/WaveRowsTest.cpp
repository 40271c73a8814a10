// Waves and training batches read from a level-table row: sizes and order, and the repairs that
// keep a broken row from hanging or crashing its level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/LevelBean.h"
#include "level/wave/WaveRows.h"

namespace qJ {
namespace {

using Database::PMConfig::LevelBean;

// LevelID is fixed at 7 because the reports are expected to name the row, and the test looks for
// "row 7" in them.
LevelBean Row(const std::string& pos, const std::string& num, int waves) {
  LevelBean row;
  row.LevelID = 7;
  row.EnemyPos = pos;
  row.EnemyNum = num;
  row.EnemyWave = waves;
  return row;
}

// Matches a fragment inside a report, so the rest of a message can be reworded without breaking
// the cases.
bool Mentions(const std::vector<std::string>& problems, const std::string& fragment) {
  for (const std::string& p : problems)
    if (p.find(fragment) != std::string::npos) return true;
  return false;
}

TEST(WaveRows, ReadsEveryWaveAndRepairsWhatCannotBePlayed) {
  struct Case {
    const char* name;
    const char* pos;
    const char* num;
    int enemyWave;
    // Entries that are not numbers are dropped and the rest keep their order: "1,x,3" gives {1,
    // 3}.
    std::vector<std::vector<int>> spawns;
    // Runs parallel to spawns, one count per kept wave. A count is cut to the length of its list
    // (5 on {1, 2} gives 2), and a missing or unreadable one becomes that full length. A wave with
    // count 0 disappears from both vectors.
    std::vector<int> counts;
    // Stays between 1 and the number of kept waves: 5 on two lists gives 2, and 0 gives 1. With
    // three waves of which one is left out, 3 becomes 2. It is 0 only when no wave survives.
    int winWave;
    const char* problem;  // a fragment of the report; "" for a sound row
  } cases[] = {
      {"sound", " 1, 2 ,3|4,5", "2, 1", 2, {{1, 2, 3}, {4, 5}}, {2, 1}, 2, ""},
      {"count as long as the list", "1,2|3", "2,1", 2, {{1, 2}, {3}}, {2, 1}, 2, ""},
      {"won before the last wave", "1,2|3", "1,1", 1, {{1, 2}, {3}}, {1, 1}, 1, ""},
      {"count beyond the list", "1,2|3", "5,1", 2, {{1, 2}, {3}}, {2, 1}, 2, "5 enemies on 2"},
      {"a count missing", "1,2|3,4", "1", 2, {{1, 2}, {3, 4}}, {1, 2}, 2, "wave 2: no count"},
      {"not a number", "1,x,3|4", "2,1", 2, {{1, 3}, {4}}, {2, 1}, 2, "EnemyPos wave 1: 'x'"},
      {"count not a number", "1,2|3", "two,1", 2, {{1, 2}, {3}}, {2, 1}, 2, "'two'"},
      {"a wave of nobody", "1,2|3|4", "1,0,1", 3, {{1, 2}, {4}}, {1, 1}, 2, "left out"},
      {"more waves than lists", "1|2", "1,1", 5, {{1}, {2}}, {1, 1}, 2, "won after 2"},
      {"no wave count", "1|2", "1,1", 0, {{1}, {2}}, {1, 1}, 1, "EnemyWave: 0"},
      {"nothing usable", "a|", "1,1", 1, {}, {}, 0, "no enemy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> problems;
    const WaveRows::Waves waves = WaveRows::ReadWaves(Row(c.pos, c.num, c.enemyWave), problems);
    EXPECT_EQ(waves.spawns, c.spawns);
    EXPECT_EQ(waves.counts, c.counts);
    EXPECT_EQ(waves.winWave, c.winWave);
    if (*c.problem) {
      // The message checks for an empty vector first, since front() on one is undefined.
      EXPECT_TRUE(Mentions(problems, c.problem)) << (problems.empty() ? "none" : problems.front());
      EXPECT_TRUE(Mentions(problems, "Excel/#Level row 7")) << "the row is named";
    } else {
      // front() is safe to stream here because gtest evaluates the message only when the
      // expectation fails, which means a report exists.
      EXPECT_TRUE(problems.empty()) << problems.front();
    }
  }
}

TEST(WaveRows, TrainingBatchesTakeAtMostHalfTheSpawnPoints) {
  struct Case {
    const char* pos;
    const char* num;
    std::vector<int> spawns;
    // The requested number, held between 1 and half the points. With six points 3 is exactly half
    // and stands; with four it drops to 2. A lone point still gives 1 although half of it rounds
    // to 0, and no points give 0.
    int batch;
    bool repaired;
  } cases[] = {
      {"17,18,19,20,21,22,23,24", "3", {17, 18, 19, 20, 21, 22, 23, 24}, 3, false},
      {"1,2,3,4,5,6", "3", {1, 2, 3, 4, 5, 6}, 3, false},
      {"1,2,3,4", "3", {1, 2, 3, 4}, 2, true},  // would draw for ever
      {"1", "2", {1}, 1, true},                 // one point stands one target at a time
      {"1,2,3,4", "0", {1, 2, 3, 4}, 1, true},
      {"1,2,3,4", "many", {1, 2, 3, 4}, 1, true},
      {"", "3", {}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pos) + " / " + c.num);
    std::vector<std::string> problems;
    const WaveRows::Targets targets = WaveRows::ReadTargets(Row(c.pos, c.num, 1), problems);
    EXPECT_EQ(targets.spawns, c.spawns);
    EXPECT_EQ(targets.batch, c.batch);
    // Any repair has to leave a report, and a sound row has to leave none.
    EXPECT_EQ(!problems.empty(), c.repaired);
  }
}

}  // namespace
}  // namespace qJ
