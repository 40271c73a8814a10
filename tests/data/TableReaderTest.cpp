// The table reader and the table base: file format, type errors per field kind, lookups.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/DailyBonus.h"
#include "data/tables/Level.h"
#include "data/tables/PMSpin.h"
#include "data/tables/Prop.h"
#include "engine/core/Log.h"

namespace Database::PMConfig {
namespace {

class TableReaderTest : public ::testing::Test {
 protected:
  // These tests load faulty files on purpose and read the messages from Errors(), so the log is
  // kept quiet while they run. The destructor sets the level to Warning again.
  TableReaderTest() { eng::Log::SetStderrLevel(eng::LogLevel::Silent); }
  ~TableReaderTest() override { eng::Log::SetStderrLevel(eng::LogLevel::Warning); }
};

// One faulty row and the start of the message it must give. `what` only labels the case in a
// failure's trace.
struct TypeCase {
  const char* what;
  const char* row;       // the second row of a level file whose first row is fine
  const char* expected;  // the message: file, row (with its key), field, reason
};

// Each field kind (int, double, string) against each wrong kind of value.
const TypeCase kTypeCases[] = {
    {"fraction in an int field", R"({"Order": 2, "TimeSec": 2.5})",
     "Excel/#Level: row 2 (Order 2): TimeSec: expected a whole number, got the fraction 2.5"},
    {"text in an int field", R"({"Order": 2, "TimeSec": "2"})",
     "Excel/#Level: row 2 (Order 2): TimeSec: expected a whole number, got string \"2\""},
    {"null in an int field", R"({"Order": 2, "FixPos": null})",
     "Excel/#Level: row 2 (Order 2): FixPos: expected a whole number, got null"},
    {"bool in an int field", R"({"Order": 2, "FixPos": true})",
     "Excel/#Level: row 2 (Order 2): FixPos: expected a whole number, got bool"},
    {"int beyond 32 bits", R"({"Order": 2, "NumReward": 4294967296})",
     "Excel/#Level: row 2 (Order 2): NumReward: number 4294967296 is out of range"},
    {"null in a number field", R"({"Order": 2, "EnemyAttack": null})",
     "Excel/#Level: row 2 (Order 2): EnemyAttack: expected a number, got null"},
    {"text in a number field", R"({"Order": 2, "EnemyAttack": "1.5"})",
     "Excel/#Level: row 2 (Order 2): EnemyAttack: expected a number, got string"},
    {"number in a text field", R"({"Order": 2, "Map": 1})",
     "Excel/#Level: row 2 (Order 2): Map: expected a string, got integer"},
    {"null in a text field", R"({"Order": 2, "Map": null})",
     "Excel/#Level: row 2 (Order 2): Map: expected a string, got null"},
    {"a row that is no object", R"(7)", "Excel/#Level: row 2: expected a row object, got integer"},
    {"a bad key field", R"({"Order": 2.5})",
     "Excel/#Level: row 2 (Order 2.5): Order: expected a whole number, got the fraction 2.5"},
};

TEST_F(TableReaderTest, AWrongKindOfValueFailsTheWholeFileNamingRowAndField) {
  for (const TypeCase& c : kTypeCases) {
    SCOPED_TRACE(c.what);
    // A new table for each case keeps one case's errors out of the next.
    Level level;
    // The first row is valid, so the missing GetBean(1) below shows that one bad row discards the
    // good ones too.
    const std::string text = std::string(R"([{"Order": 1, "Map": "0_City"}, )") + c.row + "]";
    EXPECT_FALSE(level.LoadText(text));
    EXPECT_FALSE(level.Loaded());
    EXPECT_EQ(level.Count(), 0) << "a faulty file keeps no rows";
    EXPECT_EQ(level.GetBean(1), nullptr);
    ASSERT_EQ(level.Errors().size(), 1u);
    // rfind with position 0 finds a match only at the start, so this is a prefix check. The
    // message may go on after the expected part, for example to quote the offending value.
    EXPECT_EQ(level.Errors().front().rfind(c.expected, 0), 0u) << level.Errors().front();
  }
}

TEST_F(TableReaderTest, EveryFaultOfAFileIsReported) {
  Level level;
  // One fault in the first row (Order) and two in the second (Map, TimeSec) make three, so reading
  // stops neither at the first bad row nor at the first bad field.
  EXPECT_FALSE(level.LoadText(R"([{"Order": 1.5}, {"Order": 2, "Map": 3, "TimeSec": "x"}])"));
  EXPECT_EQ(level.Errors().size(), 3u);
}

TEST_F(TableReaderTest, FilesThatAreNoArrayOfRowsFail) {
  // The first two texts fail as JSON: one is empty, the other has a trailing comma and no closing
  // bracket. The last two parse, but their top level is not an array.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Excel/#Level: not valid JSON"},
      {"[{\"Order\": 1,}", "Excel/#Level: not valid JSON"},
      {"{\"Order\": 1}", "Excel/#Level: expected an array of rows, got object"},
      {"null", "Excel/#Level: expected an array of rows, got null"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    Level level;
    EXPECT_FALSE(level.LoadText(text));
    ASSERT_EQ(level.Errors().size(), 1u);
    EXPECT_EQ(level.Errors().front().rfind(expected, 0), 0u) << level.Errors().front();
  }
  Level missing;
  // A source answers nullopt for a file it does not have, which is reported differently from the
  // empty text above. Here the whole message is compared, not just its start.
  EXPECT_FALSE(missing.Load([](std::string_view) { return std::nullopt; }));
  EXPECT_EQ(missing.Errors(), std::vector<std::string>{"Excel/#Level: the table file is missing"});
}

TEST_F(TableReaderTest, UnknownKeysAreSkippedAndAbsentKeysKeepDefaults) {
  Level level;
  // Unknown keys may hold any JSON, here a nested array and a null, without a type error. The
  // streamed front() is evaluated only when the load fails, so it is not reached on an empty error
  // list.
  ASSERT_TRUE(level.LoadText(R"([{"Order": 1, "Extra": [1, {"x": 2}], "EnemyAttack": 2},
                                 {"Order": 2, "Extra": null}])"))
      << level.Errors().front();
  const LevelBean* first = level.GetBean(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->EnemyAttack, 2.0) << "a number field takes a whole number too";
  const LevelBean* second = level.GetBean(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->TimeSec, 0);
  EXPECT_EQ(second->EnemyAttack, 0.0);
  EXPECT_EQ(second->Map, "");
  // An array with no rows is a valid table, unlike an empty file.
  EXPECT_TRUE(Level().LoadText("[]"));
}

TEST_F(TableReaderTest, AFailedReloadLeavesNothingOfTheEarlierRows) {
  Level level;
  ASSERT_TRUE(level.LoadText(R"([{"Order": 1, "LevelID": 0}, {"Order": 2, "LevelID": 1}])"));
  // Looking a level up before the reload proves the rows were there, and anything kept from them
  // would show in the checks below.
  ASSERT_NE(level.GetLevel(1), nullptr);
  // Order is text here, so the load fails. GetBean, GetLevel and the level count must all come out
  // empty, not just the row list.
  EXPECT_FALSE(level.LoadText(R"([{"Order": "1"}])"));
  EXPECT_EQ(level.GetBean(1), nullptr);
  EXPECT_EQ(level.GetLevel(1), nullptr);
  EXPECT_EQ(level.CommonLevelNum(), 0);
}

TEST_F(TableReaderTest, KeyLookupsTakeTheFirstRowAndAnswerNoneForMisses) {
  Prop prop;
  ASSERT_TRUE(prop.LoadText(R"([{"StringID": "Booster_Grenade", "NumItem": 1},
                                {"StringID": "Booster_Grenade", "NumItem": 2},
                                {"NumItem": 3},
                                {"StringID": "Enegy_VIP", "NumItem": 4}])"));
  // The second round repeats the same lookups after the misses, so a miss that left an entry
  // behind or disturbed the duplicates would be caught.
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(prop.GetBean("Booster_Grenade"), nullptr);
    EXPECT_EQ(prop.GetBean("Booster_Grenade")->NumItem, 1) << "duplicates: the first in list order, every time";
    EXPECT_EQ(prop.GetBean("booster_grenade"), nullptr) << "keys compare case-sensitively";
    EXPECT_EQ(prop.GetBean("Energy_VIP"), nullptr) << "a miss stays a miss";
  }
  EXPECT_EQ(prop.DoubleEnergy()->NumItem, 4) << "the double-energy item is found only as Enegy_VIP";
  // The third row has no StringID, so its key is the default empty text and it can still be found.
  EXPECT_EQ(prop.GetBean("")->NumItem, 3) << "a row without its key has empty text as key";
  EXPECT_EQ(prop.Count(), 4);

  DailyBonus bonus;
  // The same rule for an integer key: the first row has no Day and is found under the default 0,
  // while no row has Day 8.
  ASSERT_TRUE(bonus.LoadText(R"([{"StringID": "no day"}, {"Day": 1}])"));
  EXPECT_EQ(bonus.GetBean(0)->StringID, "no day") << "a row without its integer key has key 0";
  EXPECT_EQ(bonus.GetBean(8), nullptr);
}

TEST_F(TableReaderTest, TheUniformPickCoversEveryRow) {
  PMSpin spin;
  // Before any load there is nothing to pick, and the answer is null.
  EXPECT_EQ(spin.GetRandomBean(), nullptr);
  ASSERT_TRUE(spin.LoadText(R"([{"StringID": "a"}, {"StringID": "b"}, {"StringID": "c"}])"));
  // The fixed seed makes the draws the same on every run, so the count check cannot fail by chance
  // now and then.
  eng::Random::InitState(7);
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) ++seen[spin.GetRandomBean()->StringID];
  EXPECT_EQ(seen.size(), 3u);
  // 300 draws over three rows average 100 each with a standard deviation of about 8.2, so a count
  // of 60 lies nearly five deviations below.
  for (const auto& [id, count] : seen) EXPECT_GT(count, 60) << id;
}

}  // namespace
}  // namespace Database::PMConfig
