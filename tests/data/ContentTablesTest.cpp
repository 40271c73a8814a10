// The game's own table set: it loads and validates at start, and its cross-references and id
// scheme hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "data/tables/PMConfigReader.h"
#include "tests/support/EngineTest.h"

namespace Database::PMConfig {
namespace {

// Cuts the text at the separator and strips spaces, though not tabs, from both ends of a piece, so
// "a, b" gives "a" and "b". An empty piece between two separators is kept, but empty text gives no
// pieces, so a caller that takes front() needs text that is not empty.
std::vector<std::string> SplitTrimmed(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) {
    // A piece of nothing but spaces has no other character to find, so the search gives npos and
    // the erase clears the whole piece.
    part.erase(0, part.find_first_not_of(' '));
    // On a piece that is now empty, npos + 1 wraps to 0, and erase(0) is allowed on an empty
    // string.
    part.erase(part.find_last_not_of(' ') + 1);
    parts.push_back(part);
  }
  return parts;
}

class ContentTables : public eng::test::EngineTest {
 protected:
  // As the game makes it: a component that loads from the world's resources when created.
  void SetUp() override { reader = &world.CreateObject("_PMConfigReader").AddComponent<PMConfigReader>(); }
  PMConfigReader* reader = nullptr;
};

TEST_F(ContentTables, LoadAndValidateAtStart) {
  ASSERT_TRUE(reader->IsInit());
  // Validate returns no value when it finds nothing wrong and a message otherwise. The streamed
  // part is evaluated only on failure, so a passing run validates once here.
  EXPECT_EQ(reader->Validate(), std::nullopt) << reader->Validate().value_or("");
  for (const ExcelTable* table : reader->Tables()) {
    EXPECT_TRUE(table->Loaded()) << table->FileName();
    EXPECT_GT(table->Count(), 0) << table->FileName();
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ContentTables, FollowTheLevelIdScheme) {
  const Level& level = reader->level;
  const int common = level.CommonLevelNum();
  EXPECT_GE(common, 20);
  EXPECT_EQ(level.TrainLevelNum(), 3);
  const auto& rows = level.ListBean();
  for (int i = 0; i < level.Count(); ++i) {
    const LevelBean& row = rows[static_cast<std::size_t>(i)];
    SCOPED_TRACE(row.StringlID);
    // Ordinary rows come first: index 2 must have Order 3 and LevelID 2. From index common on,
    // LevelID equals Order, and the row at index common is matched with kTrainingLevelIDs[0].
    if (i < common) {
      EXPECT_NE(row.MissionType, Level::kFreeTraining) << "training rows sort after every ordinary level";
      EXPECT_EQ(row.LevelID, row.Order - 1);
      EXPECT_EQ(row.Order, i + 1);
    } else {
      EXPECT_EQ(row.MissionType, Level::kFreeTraining);
      EXPECT_EQ(row.LevelID, row.Order);
      EXPECT_EQ(row.LevelID, Level::kTrainingLevelIDs[static_cast<std::size_t>(i - common)]);
    }
  }
  const LevelBean* tutorial = level.GetLevel(Level::kTutorialLevelID);
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->Order, 1) << "the tutorial is the first level of the list";
  EXPECT_FALSE(tutorial->MissionType.starts_with("Bot")) << "the tutorial is a scripted mission";
  EXPECT_EQ(level.GetLevel(Level::DailyEventLevelID), nullptr) << "the daily event has no row";
}

TEST_F(ContentTables, RiseInDifficultyAndPriceAndCoverEveryMap) {
  const auto& rows = reader->level.ListBean();
  for (const char* map : Level::kMaps)
    for (const char* wave : Level::kWaveTypes)
      EXPECT_TRUE(std::ranges::any_of(rows, [&](const LevelBean& r) { return r.Map == map && r.MissionType == wave; }))
          << map << " " << wave;
  const int common = reader->level.CommonLevelNum();
  // Starts at 1 because a row is compared with the one before it, and ends before the training
  // rows, which need not continue the rise. Equal neighbours pass.
  for (int i = 1; i < common; ++i) {
    const LevelBean& before = rows[static_cast<std::size_t>(i - 1)];
    const LevelBean& row = rows[static_cast<std::size_t>(i)];
    SCOPED_TRACE(row.StringlID);
    EXPECT_GE(row.EnemeyHPRatio, before.EnemeyHPRatio);
    EXPECT_GE(row.PowerGreen, before.PowerGreen);
    EXPECT_GE(row.CashRewardRatio, before.CashRewardRatio);
    EXPECT_LT(row.PowerYellow, row.PowerGreen);
  }
}

TEST_F(ContentTables, EveryReferencedMapWeaponItemAndLevelExists) {
  const PMConfigReader& r = *reader;
  for (const LevelBean& row : r.level.ListBean())
    EXPECT_TRUE(std::ranges::any_of(Level::kMaps, [&](const char* m) { return row.Map == m; })) << row.StringlID;

  // UnlockLevel must lie in 1..common, the range of Order over the ordinary rows, so no weapon can
  // wait for a training row.
  const int common = r.level.CommonLevelNum();
  for (const WeaponBean& weapon : r.weapon.ListBean()) {
    EXPECT_GE(weapon.UnlockLevel, 1) << weapon.StringID;
    EXPECT_LE(weapon.UnlockLevel, common) << weapon.StringID;
  }
  for (const UpgradeBean& row : r.upgrade.ListBean()) EXPECT_NE(r.weapon.GetWeapon(row.WeaponID), nullptr) << row.StringID;
  for (const std::string& id : SplitTrimmed(r.spin.GetBean(PMSpin::kWeaponSlot)->ItemID, ','))
    EXPECT_NE(r.weapon.GetWeapon(id), nullptr) << id;
  // Only the first piece of the comma-separated Reward2 has to be a weapon id.
  EXPECT_NE(r.weapon.GetWeapon(SplitTrimmed(r.ltOffer.GetLtoBean()->Reward2, ',').front()), nullptr);

  // These reward kinds need no row in the prop table; any other kind must be found there.
  const std::set<std::string> currencies{"Cash", "Gold", "None"};
  for (const DailyBonusBean& day : r.dailyBonus.ListBean())
    for (const std::string& kind : {day.Reward1, day.Reward2})
      EXPECT_TRUE(currencies.count(kind) || r.prop.GetBean(kind)) << day.StringID << " " << kind;
  for (const SpinBean& slot : r.spin.ListBean()) {
    // ItemID names a prop only in slots of this type, so the others are skipped. The weapon slot,
    // whose ItemID is a list, was checked above.
    if (slot.Type != "3_InGameBooster") continue;
    EXPECT_NE(r.prop.GetBean(slot.ItemID), nullptr) << slot.StringID;
  }
  for (const BossLevelRewardBean& reward : r.bossLevelReward.ListBean()) {
    EXPECT_NE(r.level.GetLevel(reward.LevelID), nullptr) << reward.LevelID;
    EXPECT_NE(r.prop.GetBean(reward.Reward3Type), nullptr) << reward.LevelID;
  }
  // GetBean goes by Order while GetLevel goes by LevelID. For ordinary levels the two differ by
  // one: Order 5 is LevelID 4, so swapping the calls would check the wrong row.
  for (const PlayingTutorBean& step : r.playingTutor.ListBean())
    EXPECT_NE(r.level.GetBean(step.Level), nullptr) << "in-play tutorial rows name a level Order: " << step.Level;

  // Collects the types that level rows really use, once each, so a new MissionType in the level
  // table needs a text for each failure reason.
  std::set<std::string> missionTypes;
  for (const LevelBean& row : r.level.ListBean()) missionTypes.insert(row.MissionType);
  for (const std::string& type : missionTypes)
    for (const char* reason : FailedText::kReasons)
      EXPECT_NE(r.failedText.GetFailText(type, reason), "") << type << " " << reason;
}

TEST_F(ContentTables, GiveEveryWeaponTheSameFullUpgradeGrid) {
  const Upgrade& upgrade = reader->upgrade;
  EXPECT_EQ(reader->weapon.Count(), 8);
  for (const char* id : Weapon::kWeaponIDs) {
    for (const GunComponentType type : Upgrade::kAllTypes) {
      SCOPED_TRACE(std::string(id) + " " + Upgrade::Enum2Str(type));
      // Fatal on purpose: the loop below dereferences GetBean for levels up to the shared maximum,
      // which needs the full grid to exist for this weapon and type.
      ASSERT_EQ(upgrade.MaxLevel(id, type), upgrade.MaxLevel());
      // Stops one short because lv is paired with lv + 1; with a maximum of 5 the pairs run from 1
      // and 2 to 4 and 5. The cost of level 1 is therefore not checked.
      for (int lv = 1; lv < upgrade.MaxLevel(); ++lv) {
        EXPECT_GE(upgrade.GetBean(id, type, lv + 1)->Power, upgrade.GetBean(id, type, lv)->Power);
        EXPECT_GT(upgrade.GetBean(id, type, lv + 1)->NumCash, 0);
      }
    }
  }
  EXPECT_NE(upgrade.GetBean("Weapon_4", GunComponentType::Damage, 2), nullptr) << "the menu tutorial's upgrade step";
}

TEST_F(ContentTables, AreCreatedOnlyOnce) {
  const Level* before = &reader->level;
  const int count = reader->level.Count();
  // A second Init must neither move the table nor load its rows again, since appended rows would
  // raise the count.
  reader->Init();
  EXPECT_EQ(&reader->level, before);
  EXPECT_EQ(reader->level.Count(), count);
}

}  // namespace
}  // namespace Database::PMConfig
