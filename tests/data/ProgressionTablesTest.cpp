// Level, weapon and upgrade tables: load-time sort and swap, maxima, lookups.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "data/tables/Level.h"
#include "data/tables/Upgrade.h"
#include "data/tables/Weapon.h"
#include "tests/support/EngineTest.h"

namespace Database::PMConfig {
namespace {

// Loads small hand-written tables from JSON text and checks what loading does to the rows and what
// the lookups then return. Levels are sorted by Order and weapons have their first two rows
// swapped, so position-based results and "first match" lookups depend on the order after loading,
// not on the text. The upgrade tests share one grid, loaded afresh for each test, and go from
// table-wide bounds through single rows to values at a weapon's current levels. They end with the
// cost comparison, which needs the rows of two neighbouring levels.
TEST(LevelTable, IsUsedInOrderWhateverTheFileOrder) {
  Level level;
  ASSERT_TRUE(level.LoadText(R"([
    {"Order": 1000, "LevelID": 1000, "MissionType": "Bot_FreeTraining"},
    {"Order": 3, "LevelID": 2, "MissionType": "KillAllEnemy"},
    {"Order": 1, "LevelID": 0, "MissionType": "KillAllEnemy"},
    {"Order": 2, "LevelID": 1, "MissionType": "Bot_WaveKill"},
    {"Order": 4, "LevelID": 1, "MissionType": "Bot_freetraining"}])"));
  std::vector<int> orders;
  for (const LevelBean& row : level.ListBean()) orders.push_back(row.Order);
  EXPECT_EQ(orders, (std::vector<int>{1, 2, 3, 4, 1000}));
  EXPECT_EQ(level.GetBean(3)->LevelID, 2) << "GetBean finds by Order wherever the row stood";
  // LevelID 1 stands on Order 2 and on Order 4; the search follows the sorted rows, so Order 2
  // wins.
  EXPECT_EQ(level.GetLevel(1)->Order, 2) << "GetLevel takes the first row with the id in Order";
  EXPECT_EQ(level.GetLevel(5), nullptr);
  EXPECT_EQ(level.TrainLevelNum(), 1) << "only the exact text \"Bot_FreeTraining\" counts";
  // The differently cased "Bot_freetraining" row is counted as an ordinary level: five rows less
  // one training row give 4.
  EXPECT_EQ(level.CommonLevelNum(), 4);
}

// Forty rows are generated and only the last is a training row, so 39 remain. The rows carry no
// LevelID, which shows that the count rests on MissionType alone.
TEST(LevelTable, CountsOrdinaryLevels) {
  std::ostringstream text;
  text << "[";
  for (int order = 1; order <= 40; ++order)
    text << (order > 1 ? "," : "") << R"({"Order": )" << order << R"(, "MissionType": ")"
         << (order == 40 ? "Bot_FreeTraining" : "KillAllEnemy") << "\"}";
  Level level;
  ASSERT_TRUE(level.LoadText(text.str() + "]"));
  EXPECT_EQ(level.CommonLevelNum(), 39);
}

class WeaponTable : public eng::test::EngineTest {};

TEST_F(WeaponTable, SwapsItsFirstTwoRowsAndIndexesTheIds) {
  Weapon weapon;
  ASSERT_TRUE(weapon.LoadText(R"([
    {"StringID": "Weapon_1", "WeaponType": "0_Pistol", "UnlockLevel": 1, "UnlockGold": 0},
    {"StringID": "Weapon_2", "UnlockLevel": 6, "UnlockGold": 80},
    {"StringID": "Weapon_3", "UnlockLevel": 6, "UnlockGold": 200},
    {"StringID": "Weapon_4", "UnlockLevel": 1, "UnlockGold": 0}])"));
  EXPECT_EQ(weapon.ListBean()[0].StringID, "Weapon_2");
  EXPECT_EQ(weapon.ListBean()[1].StringID, "Weapon_1");
  // The index must be built after the swap, or Weapon_1 would still map to 0 and point at the row
  // of Weapon_2.
  EXPECT_EQ(weapon.stringID2Idx("Weapon_1"), 1);
  EXPECT_EQ(weapon.stringID2Idx("Weapon_2"), 0);
  EXPECT_EQ(weapon.stringID2Idx("Weapon_9"), std::nullopt);
  // Weapon_2 and Weapon_3 both unlock at level 6. The swap moves Weapon_2 to the front, and it
  // stays ahead of Weapon_3.
  EXPECT_EQ(weapon.GetWeapon(6)->StringID, "Weapon_2") << "the first row with that UnlockLevel, after the swap";
  EXPECT_EQ(weapon.GetWeapon(1)->StringID, "Weapon_1");
  EXPECT_EQ(weapon.GetWeapon(7), nullptr);
  // GetWeapon is overloaded: a number searches by UnlockLevel, a string by StringID.
  EXPECT_EQ(weapon.GetWeapon(std::string("Weapon_3"))->UnlockGold, 200);
  // The sum runs over the whole table, free weapons included: 0 + 80 + 200 + 0 = 280.
  EXPECT_EQ(weapon.TotalGold(), 280);
}

// The flag picks the default: true falls back to Weapon_1, false to Weapon_4. A name that is found
// gives no warning, so the two failed names account for both warnings. An empty table has no
// default to offer and returns null, which callers must expect.
TEST_F(WeaponTable, ASavedSlotNamingNoWeaponFallsBackToTheSlotsDefault) {
  Weapon weapon;
  ASSERT_TRUE(weapon.LoadText(R"([{"StringID": "Weapon_1"}, {"StringID": "Weapon_4"}, {"StringID": "Weapon_7"}])"));
  EXPECT_EQ(weapon.GetSlotWeapon("Weapon_7", false)->StringID, "Weapon_7");
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(weapon.GetSlotWeapon("", true)->StringID, "Weapon_1");
  EXPECT_EQ(weapon.GetSlotWeapon("Weapon_99", false)->StringID, "Weapon_4");
  EXPECT_EQ(warnings.size(), 2u) << "every fallback is logged";
  Weapon empty;
  EXPECT_EQ(empty.GetSlotWeapon("Weapon_1", true), nullptr);
}

// The swap needs two rows; a table with one must load unchanged and not touch a second row.
TEST_F(WeaponTable, ShortTablesAndZeroPrices) {
  Weapon one;
  ASSERT_TRUE(one.LoadText(R"([{"StringID": "Weapon_1", "UnlockGold": 0}])"));
  EXPECT_EQ(one.ListBean()[0].StringID, "Weapon_1");
  EXPECT_EQ(one.TotalGold(), 0);
}

// A grid for two weapons: Weapon_1 has damage 1-3, fire rate 1-2, reload 1-2, clip 1-2;
// Weapon_2 has damage 1-2 and nothing else.
const char* kGrid = R"([
  {"WeaponID": "Weapon_1", "UpgradeType": "0_Damage", "UpgradeLevel": 1, "Power": 10, "Damage": 30.9, "NumCash": 0, "NumGold": 0},
  {"WeaponID": "Weapon_1", "UpgradeType": "0_Damage", "UpgradeLevel": 2, "Power": 16, "Damage": 36.5, "NumCash": 300, "NumGold": 3},
  {"WeaponID": "Weapon_1", "UpgradeType": "0_Damage", "UpgradeLevel": 3, "Power": 30, "Damage": 41, "NumCash": 700, "NumGold": 7},
  {"WeaponID": "Weapon_1", "UpgradeType": "1_FireRate", "UpgradeLevel": 1, "Power": 5, "FireRate": 600.7},
  {"WeaponID": "Weapon_1", "UpgradeType": "1_FireRate", "UpgradeLevel": 2, "Power": 9, "FireRate": 650, "NumCash": 200, "NumGold": 2},
  {"WeaponID": "Weapon_1", "UpgradeType": "2_Reload", "UpgradeLevel": 1, "Power": 3, "Reload": 2.0},
  {"WeaponID": "Weapon_1", "UpgradeType": "2_Reload", "UpgradeLevel": 2, "Power": 4, "Reload": 1.25, "NumCash": 0, "NumGold": 5},
  {"WeaponID": "Weapon_1", "UpgradeType": "3_ClipSize", "UpgradeLevel": 1, "Power": 4, "ClipSize": 12.9},
  {"WeaponID": "Weapon_1", "UpgradeType": "3_ClipSize", "UpgradeLevel": 2, "Power": 6, "ClipSize": 15, "NumCash": 100, "NumGold": 1},
  {"WeaponID": "Weapon_2", "UpgradeType": "0_Damage", "UpgradeLevel": 1, "Power": 20, "Damage": 55.2},
  {"WeaponID": "Weapon_2", "UpgradeType": "0_Damage", "UpgradeLevel": 2, "Power": 26, "Damage": 60, "NumCash": 500, "NumGold": 5}
])";

class UpgradeTable : public eng::test::EngineTest {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can dereference rows
  // without checking the load again.
  void SetUp() override { ASSERT_TRUE(upgrade.LoadText(kGrid)); }
  Upgrade upgrade;
};

TEST_F(UpgradeTable, ComputesTableWideBoundsOverEveryWeapon) {
  EXPECT_EQ(upgrade.MaxLevel(), 3);
  EXPECT_EQ(upgrade.MaxDamage(), 60) << "the strongest weapon of the table";
  // The bounds cross weapons: damage peaks at 60 on Weapon_2, while Weapon_1 reaches only 41.
  EXPECT_EQ(upgrade.MaxFireRate(), 650);
  EXPECT_EQ(upgrade.MaxClipSize(), 15);
  EXPECT_EQ(upgrade.MinReload(), 1.25f);
  // The slowest reload is 2.0. The float 0.2 is about 0.200000003 once widened, and the sum is
  // taken in double. Neither a double 0.2 nor a sum rounded to float would match this expected
  // value.
  EXPECT_DOUBLE_EQ(upgrade.MaxReload(), 2.2000000029802322) << "the slowest reload plus 0.2 in single precision";
}

TEST_F(UpgradeTable, LooksUpRowsByWeaponComponentAndLevel) {
  EXPECT_EQ(upgrade.MaxLevel("Weapon_1", GunComponentType::Damage), 3);
  EXPECT_EQ(upgrade.MaxLevel("Weapon_1", "1_FireRate"), 2);
  EXPECT_EQ(upgrade.MaxLevel("Weapon_2", GunComponentType::Reload), 0) << "no rows for the component";
  EXPECT_EQ(upgrade.MaxLevel("Weapon_9", GunComponentType::Damage), 0);
  EXPECT_EQ(upgrade.GetBean("Weapon_1", GunComponentType::Damage, 2)->NumCash, 300);
  EXPECT_EQ(upgrade.GetBean("Weapon_1", "3_ClipSize", 2)->NumGold, 1);
  // One level past the top gives null, not the last row.
  EXPECT_EQ(upgrade.GetBean("Weapon_1", GunComponentType::Damage, 4), nullptr);
  EXPECT_EQ(Upgrade::Enum2Str(GunComponentType::Damage), "0_Damage");
  EXPECT_EQ(Upgrade::Enum2Str(GunComponentType::FireRate), "1_FireRate");
  EXPECT_EQ(Upgrade::Enum2Str(GunComponentType::Reload), "2_Reload");
  // A value outside the enum gets the last name, so the conversion has no failure result and a bad
  // cast reads as clip size.
  EXPECT_EQ(Upgrade::Enum2Str(static_cast<GunComponentType>(7)), "3_ClipSize");
}

// Stands in for the player's saved levels. The weapon name is ignored, and at() throws for a
// component that was not set, so a test has to fill in each one it reads.
struct FixedLevels : ComponentLevels {
  std::map<GunComponentType, int> levels;
  int CurrentLevel(std::string_view, GunComponentType type) const override { return levels.at(type); }
};

// Whole-number values are cut, not rounded: 30.9 gives 30, 600.7 gives 600 and 12.9 gives 12.
// Reload keeps its fraction.
TEST_F(UpgradeTable, ReadsComponentValuesTruncatedAtAGivenOrCurrentLevel) {
  EXPECT_EQ(upgrade.GetDamage("Weapon_1", 1), 30);
  EXPECT_EQ(upgrade.GetFireRate("Weapon_1", 1), 600);
  EXPECT_EQ(upgrade.GetReload("Weapon_1", 2), 1.25f);
  EXPECT_EQ(upgrade.GetClipSize("Weapon_1", 1), 12);
  FixedLevels current;
  current.levels = {{GunComponentType::Damage, 2}, {GunComponentType::FireRate, 2},
                    {GunComponentType::Reload, 1}, {GunComponentType::ClipSize, 2}};
  // The level comes from the object passed in: damage is at level 2, whose 36.5 is cut to 36.
  EXPECT_EQ(upgrade.GetCurrentDamage("Weapon_1", current), 36);
  EXPECT_EQ(upgrade.GetCurrentFireRate("Weapon_1", current), 650);
  EXPECT_EQ(upgrade.GetCurrentReload("Weapon_1", current), 2.0f);
  EXPECT_EQ(upgrade.GetCurrentClipSize("Weapon_1", current), 15);
  // Checked before the missing row below, so the error logged there can come only from that
  // lookup.
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(upgrade.GetClipSize("Weapon_2", 1), 0) << "a missing row gives 0";
  EXPECT_TRUE(LoggedError("WeaponID \"Weapon_2\", UpgradeType \"3_ClipSize\", UpgradeLevel 1"));
}

// The result is the power gained by the next level divided by its cash price, even when only gold
// can pay. From damage level 2 that is (30 - 16) / 700 = 0.02. The result is -1 when neither
// currency suffices, when there is no next level, and when the next level costs no cash, which
// would otherwise divide by zero.
TEST_F(UpgradeTable, CostPerformanceIsPowerPerCashOfTheNextLevel) {
  struct Case {
    GunComponentType type;
    int level, cash, gold;
    float expected;
  };
  const Case cases[] = {
      {GunComponentType::Damage, 1, 1000, 0, 6.0f / 300},     // (16 - 10) / 300
      {GunComponentType::Damage, 2, 700, 0, 14.0f / 700},     // cash exactly enough
      {GunComponentType::Damage, 1, 0, 3, 6.0f / 300},        // too little cash, enough gold: still per cash
      {GunComponentType::Damage, 1, 299, 2, -1.0f},           // neither currency pays
      {GunComponentType::Damage, 3, 100000, 1000, -1.0f},     // top level
      {GunComponentType::Reload, 1, 100000, 1000, -1.0f},     // the next level costs no cash
      {GunComponentType::ClipSize, 5, 100000, 1000, -1.0f},   // beyond the table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Upgrade::Enum2Str(c.type) + " level " + std::to_string(c.level));
    EXPECT_FLOAT_EQ(upgrade.GetCostPerformance("Weapon_1", c.type, c.level, c.cash, c.gold), c.expected);
  }
}

}  // namespace
}  // namespace Database::PMConfig
