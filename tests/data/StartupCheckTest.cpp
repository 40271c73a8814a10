// Start-up validation: every table loads and holds the rows the game needs, or one clear
// message names the file, the row and the field.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "data/tables/PMConfigReader.h"
#include "tests/data/TableFixture.h"
#include "tests/support/EngineTest.h"

namespace Database::PMConfig {
namespace {

using test::TableFixture;
using Q = std::string (*)(const std::string&);
// Builds a complete set of design tables in memory, damages it in one place and checks the fault
// that start-up validation reports. The fixture hands its texts to the reader through a source
// function; Init loads the tables, Problems lists each fault, and Validate folds them into one
// message or returns nothing when the set is usable. Cell values are raw JSON text, so a string
// cell has to go through kQ while a number is written bare. The later tests cover several faults
// at once, a table that cannot be read, and a repeated Init.
const Q kQ = &TableFixture::Quoted;

class StartupCheck : public eng::test::EngineTest {
 protected:
  // A new reader is needed for each fixture, because a reader that has been initialised ignores a
  // second Init.
  std::vector<std::string> ProblemsOf(const TableFixture& fixture) {
    PMConfigReader reader;
    reader.Init(fixture.Source());
    return reader.Problems();
  }
};

// The baseline for the broken cases: the undamaged set has no faults, so a fault found later must
// come from the damage.
TEST_F(StartupCheck, ACompleteSetPasses) {
  PMConfigReader reader;
  reader.Init(TableFixture::Complete().Source());
  // Comparing with an empty list, instead of calling empty(), makes a failure print the faults.
  EXPECT_EQ(reader.Problems(), std::vector<std::string>{});
  EXPECT_EQ(reader.Validate(), std::nullopt);
  EXPECT_TRUE(reader.IsInit());
  EXPECT_EQ(reader.level.CommonLevelNum(), 4);
  EXPECT_TRUE(errors.empty());
}

// One way to damage a complete set and the report it must cause. The damage runs on a fixture of
// its own, so cases cannot affect one another.
struct BreakCase {
  const char* what;
  std::function<void(TableFixture&)> damage;
  const char* expected;  // the fault, in full
};

// Row arguments count from 0 but messages count from 1: Set on row 2 of the level table is
// reported as "row 3 (Order 3)". Each damage must break exactly one rule, since the test accepts
// only one fault per case; a new case may therefore need a second edit to keep other rules
// satisfied.
const BreakCase kBreakCases[] = {
    {"a type error", [](TableFixture& f) { f.Set("Excel/#Level", 2, "EnemyWave", "1.5"); },
     "Excel/#Level: row 3 (Order 3): EnemyWave: expected a whole number, got the fraction 1.5"},
    {"malformed JSON", [](TableFixture& f) { f.SetText("Excel/#DailyBonus", "[{\"Day\": 1"); },
     "Excel/#DailyBonus: not valid JSON: "},
    {"a missing file", [](TableFixture& f) { f.Remove("Excel/#Weapon"); },
     "Excel/#Weapon: the table file is missing"},
    {"a missing named number",
     [](TableFixture& f) { f.Erase("Excel/#ExGlobal", "StringID", kQ("MaxHP")); },
     "Excel/#ExGlobal: no row with StringID \"MaxHP\""},
    {"an item spelled otherwise",
     [](TableFixture& f) { f.Set("Excel/#Prop", 5, "StringID", kQ("Energy_VIP")); },
     "Excel/#Prop: no row with StringID \"Enegy_VIP\""},
    {"a missing wheel slot",
     [](TableFixture& f) { f.Erase("Excel/#Spin", "StringID", kQ("Spin_1_3")); },
     "Excel/#Spin: no row with StringID \"Spin_1_3\""},
    {"a missing weapon",
     [](TableFixture& f) { f.Erase("Excel/#Weapon", "StringID", kQ("Weapon_8")); },
     "Excel/#Weapon: no row with StringID \"Weapon_8\""},
    {"a missing offer",
     [](TableFixture& f) { f.Set("Excel/#LTOffer", 0, "StringID", kQ("LTO_2")); },
     "Excel/#LTOffer: no row with StringID \"LTO_1\""},
    {"an offer of no weapon",
     [](TableFixture& f) { f.Set("Excel/#LTOffer", 0, "Reward2", kQ("Weapon_9")); },
     "Excel/#LTOffer: row \"LTO_1\": Reward2: no weapon \"Weapon_9\""},
    {"a missing gift day", [](TableFixture& f) { f.Erase("Excel/#DailyBonus", "Day", "7"); },
     "Excel/#DailyBonus: no row with Day 7 (the seven days of the login gift)"},
    {"a gap in the tutorial", [](TableFixture& f) { f.Set("Excel/#Tutorial", 1, "Order", "2"); },
     "Excel/#Tutorial: no row with Order 1 (tutorial steps run from 0 without gaps)"},
    {"a gap in the upgrade grid",
     [](TableFixture& f) { f.Erase("Excel/#Upgrade", "StringID", kQ("Weapon_5_2_Reload_1")); },
     "Excel/#Upgrade: no row for WeaponID \"Weapon_5\", UpgradeType \"2_Reload\", UpgradeLevel 1 "
     "(levels run 1 to 2)"},
    {"a weapon without a component",
     [](TableFixture& f) {
       // Both levels have to go. With one of them left, the component would still have rows and
       // the report would be a gap, as in the case above.
       f.Erase("Excel/#Upgrade", "StringID", kQ("Weapon_2_0_Damage_1"));
       f.Erase("Excel/#Upgrade", "StringID", kQ("Weapon_2_0_Damage_2"));
     },
     "Excel/#Upgrade: no rows for WeaponID \"Weapon_2\", UpgradeType \"0_Damage\""},
    {"no tutorial level", [](TableFixture& f) { f.Set("Excel/#Level", 0, "LevelID", "7"); },
     "Excel/#Level: row with Order 1 (LevelID 7): LevelID: ordinary levels run Order 1 to 4 with "
     "LevelID = Order - 1 "
     "(LevelID 0 is the tutorial)"},
    {"a level id off the scheme", [](TableFixture& f) { f.Set("Excel/#Level", 2, "LevelID", "7"); },
     "Excel/#Level: row with Order 3 (LevelID 7): LevelID: ordinary levels run Order 1 to 4 with "
     "LevelID = Order - 1"
     " (LevelID 0 is the tutorial)"},
    {"a missing training row", [](TableFixture& f) { f.Erase("Excel/#Level", "LevelID", "1001"); },
     "Excel/#Level: no training row (MissionType \"Bot_FreeTraining\") with LevelID 1001"},
    {"a training row among the levels",
     [](TableFixture& f) { f.Set("Excel/#Level", 4, "Order", "0"); },
     "Excel/#Level: row with Order 0 (LevelID 1000): Order: a training row sorts among the "
     "ordinary levels; give it "
     "a higher Order"},
    {"an unknown map", [](TableFixture& f) { f.Set("Excel/#Level", 0, "Map", kQ("4_Moon")); },
     "Excel/#Level: row with Order 1 (LevelID 0): Map: unknown map \"4_Moon\""},
    {"a map without wave levels",
     [](TableFixture& f) { f.Set("Excel/#Level", 2, "MissionType", kQ("StopEnemy")); },
     "Excel/#Level: no \"Bot_WaveKill\" or \"Bot_FindAndKill\" row on map \"1_Dust\" (the daily "
     "event draws its waves "
     "from them)"},
    {"a wave list that is no list",
     [](TableFixture& f) { f.Set("Excel/#Level", 1, "EnemyPos", kQ("1,2,x")); },
     "Excel/#Level: row with Order 2 (LevelID 1): EnemyPos: expected 1 \"|\"-separated lists of "
     "whole numbers "
     "(EnemyWave), got \"1,2,x\""},
    {"fewer wave counts than waves",
     [](TableFixture& f) {
       // Two waves need two position lists as well as two counts. EnemyPos is extended to match,
       // so only EnemyNum, still "3", falls short.
       f.Set("Excel/#Level", 1, "EnemyWave", "2").Set("Excel/#Level", 1, "EnemyPos", kQ("1,2|3,4"));
     },
     "Excel/#Level: row with Order 2 (LevelID 1): EnemyNum: expected 2 \",\"-separated whole "
     "numbers (EnemyWave), "
     "got \"3\""},
    {"a training batch that is no number",
     [](TableFixture& f) { f.Set("Excel/#Level", 5, "EnemyNum", kQ("three")); },
     "Excel/#Level: row with Order 1001 (LevelID 1001): EnemyNum: expected one whole number above "
     "0, got \"three\""},
    {"a wheel weight that is no number",
     [](TableFixture& f) { f.Set("Excel/#Spin", 3, "Probability", kQ("ten")); },
     "Excel/#Spin: row \"Spin_2\": Probability: not a number: \"ten\""},
    {"weapon weights that do not pair up",
     [](TableFixture& f) { f.Set("Excel/#Spin", 9, "Probability", kQ("5")); },
     "Excel/#Spin: row \"Spin_8_1\": Probability: expected one whole-number weight per weapon of "
     "ItemID, got \"5\""},
    {"a missing field", [](TableFixture& f) { f.Drop("Excel/#Level", 1, "EnergyCost"); },
     "Excel/#Level: row 2 (Order 2): EnergyCost: missing (every row carries every field)"},
    {"a field given twice in a row",
     [](TableFixture& f) { f.Set("Excel/#Level", 1, "EnergyCost", R"(2, "EnergyCost": 0)"); },
     "Excel/#Level: row 2 (Order 2): EnergyCost: given more than once in the row"},
    {"a key given to two rows",
     [](TableFixture& f) {
       // The new row is appended as row 8 and repeats Day 1. Lookups take the first match, so its
       // 999999 would never be paid out, and the duplicate is reported instead of being silently
       // ignored.
       f.Add("Excel/#DailyBonus", {{"Day", "1"}, {"Reward1", kQ("Cash")}, {"nReward1", "999999"}});
     },
     "Excel/#DailyBonus: row 8 (Day 1): Day: the key of row 1 too (only the first row would "
     "count)"},
    {"a negative energy cost",
     [](TableFixture& f) { f.Set("Excel/#Level", 1, "EnergyCost", "-50"); },
     "Excel/#Level: row with Order 2: EnergyCost: a price or amount below 0 (-50)"},
    {"a negative price", [](TableFixture& f) { f.Set("Excel/#Upgrade", 1, "NumCash", "-1"); },
     "Excel/#Upgrade: row with StringID \"Weapon_1_0_Damage_2\": NumCash: a price or amount below "
     "0 (-1)"},
    {"a number beyond a double",
     [](TableFixture& f) { f.Set("Excel/#Level", 1, "TimeSec", "1e999"); },
     "Excel/#Level: not valid JSON: "},
    {"a wheel weapon that does not exist",
     [](TableFixture& f) { f.Set("Excel/#Spin", 9, "ItemID", kQ("Weapon_2,Weapon_0")); },
     "Excel/#Spin: row \"Spin_8_1\": ItemID: no weapon \"Weapon_0\""},
};

// Runs every case and names it in the trace, so a failure can be told apart from the others.
TEST_F(StartupCheck, EachBrokenTableIsNamedWithItsRowAndField) {
  for (const BreakCase& c : kBreakCases) {
    SCOPED_TRACE(c.what);
    TableFixture fixture = TableFixture::Complete();
    c.damage(fixture);
    const std::vector<std::string> problems = ProblemsOf(fixture);
    // Exactly one fault is wanted: none means the damage went unnoticed, more means that one
    // mistake produces follow-up reports. A failed ASSERT ends the whole test, so the cases after
    // it do not run.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "no fault found" : problems.back());
    // rfind with position 0 tests for a prefix. That leaves the text after "not valid JSON: "
    // open, since it is the parser's own wording.
    EXPECT_EQ(problems.front().rfind(c.expected, 0), 0u) << problems.front();
  }
}

TEST_F(StartupCheck, ValidateGivesOneMessageAndEveryFaultIsLogged) {
  TableFixture fixture = TableFixture::Complete();
  // Two independent faults: Day becomes a JSON string instead of a number, and a required named
  // number is removed.
  fixture.Set("Excel/#DailyBonus", 0, "Day", "\"1\"").Erase("Excel/#ExGlobal", "StringID", kQ("MaxHP"));
  PMConfigReader reader;
  reader.Init(fixture.Source());
  const std::optional<std::string> message = reader.Validate();
  ASSERT_TRUE(message.has_value());
  // The message quotes the first fault and only counts the rest. The count of 1 also shows that
  // the refused DailyBonus table is not reported a second time for its missing day 1.
  EXPECT_EQ(*message,
            "The design tables cannot be used: Excel/#DailyBonus: row 1 (Day \"1\"): Day: expected a whole number, got "
            "string \"1\" (and 1 more, logged)");
  // The fault that the message only counts can be found in full in the log.
  EXPECT_TRUE(LoggedError("Excel/#ExGlobal: no row with StringID \"MaxHP\""));
}

// Loading does not stop at a bad table. Its own lookups return null instead of failing, and the
// random pick must cope with having no rows to draw from.
TEST_F(StartupCheck, ABrokenTableLeavesTheOthersLoadedAndItsLookupsEmpty) {
  TableFixture fixture = TableFixture::Complete();
  fixture.SetText("Excel/#DailyBonus", "not json");
  PMConfigReader reader;
  reader.Init(fixture.Source());
  EXPECT_FALSE(reader.dailyBonus.Loaded());
  EXPECT_EQ(reader.dailyBonus.GetBean(1), nullptr);
  EXPECT_EQ(reader.dailyBonus.GetRandomBean(), nullptr);
  for (const ExcelTable* table : reader.Tables()) {
    // Tables are told apart by address: the reader owns them, and Tables() returns pointers to its
    // members.
    if (table == &reader.dailyBonus) continue;
    EXPECT_TRUE(table->Loaded()) << table->FileName();
  }
  EXPECT_NE(reader.bossLevelReward.GetBean(0), nullptr) << "tables built after the broken one load too";
}

// A second PlayingTutor row for Level 1 is accepted, while a second DailyBonus row for Day 1 is a
// fault. The uniqueness check therefore has to know which tables are looked up by group.
TEST_F(StartupCheck, RowsMayShareAKeyOnlyWhereTheKeyPicksAGroup) {
  TableFixture fixture = TableFixture::Complete();
  fixture.Add("Excel/#PlayingTutor",
              {{"Level", "1"}, {"Step", "102"}, {"Order", "1"}, {"Panel", kQ("gameplaypanel")}});
  EXPECT_EQ(ProblemsOf(fixture), std::vector<std::string>{});
}

TEST_F(StartupCheck, TablesThatCouldNotBeReadStopTheGame) {
  PMConfigReader unread;
  // A reader that was never initialised has no faults to list, so Validate must report this state
  // itself and not return nothing, which would mean the tables are usable.
  EXPECT_EQ(unread.Validate(), "The design tables cannot be used: they have not been read");

  // A reader that throws leaves its table empty and unloaded; the check must not pass it.
  const TableSource complete = TableFixture::Complete().Source();
  PMConfigReader reader;
  // Only one path throws and the others are passed on to the complete set, so the failure stays
  // with a single table.
  reader.Init([&](std::string_view path) -> std::optional<std::string> {
    if (path == "Excel/#ExGlobal") throw std::runtime_error("device gone");
    return complete(path);
  });
  // IsInit says that Init has run, not that the tables are usable; only Validate answers that.
  EXPECT_TRUE(reader.IsInit());
  EXPECT_FALSE(reader.exGlobal.Loaded());
  const std::optional<std::string> message = reader.Validate();
  ASSERT_TRUE(message.has_value());
  // Only the start of the message is compared, which leaves open whether a count of further faults
  // follows.
  EXPECT_EQ(message->rfind("The design tables cannot be used: Excel/#ExGlobal: the table could not "
                           "be read: device gone",
                           0),
            0u)
      << *message;
}

TEST_F(StartupCheck, InitBuildsTheTablesOnce) {
  PMConfigReader reader;
  EXPECT_EQ(reader.level.GetLevel(0), nullptr) << "before Init every lookup answers none";
  reader.Init(TableFixture::Complete().Source());
  // This source has no file for any path. If the second Init rebuilt the tables, the lookup below
  // would return null and Validate would report missing files.
  reader.Init([](std::string_view) { return std::nullopt; });
  EXPECT_NE(reader.level.GetLevel(0), nullptr);
  EXPECT_EQ(reader.Validate(), std::nullopt);
}

}  // namespace
}  // namespace Database::PMConfig
