/*
 * Builds table files in memory from rows of key and raw JSON value, and serves them to the table
 * readers through a lookup function. Add lays the given fields over a record's defaults by way of
 * Set, and the other editing calls then change rows, replace whole files or take them away. A
 * replacement text wins over the rows of the same path wherever a file is rendered. Source renders
 * at the moment it is called, so edits must come first: later ones do not reach a source already
 * handed out.
 */
#include "tests/data/TableFixture.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "data/tables/BossLevelRewardBean.h"
#include "data/tables/DailyBonusBean.h"
#include "data/tables/ExGlobal.h"
#include "data/tables/FailedTextBean.h"
#include "data/tables/LTOfferBean.h"
#include "data/tables/Level.h"
#include "data/tables/LoadingTipsBean.h"
#include "data/tables/PMSpin.h"
#include "data/tables/PlayingTutorBean.h"
#include "data/tables/Prop.h"
#include "data/tables/PropBean.h"
#include "data/tables/SpinBean.h"
#include "data/tables/TutorialBean.h"
#include "data/tables/Upgrade.h"
#include "data/tables/UpgradeBean.h"
#include "data/tables/Weapon.h"
#include "data/tables/WeaponBean.h"
#include "engine/core/Json.h"
#include "engine/core/Schema.h"

namespace Database::PMConfig::test {
namespace {

std::string Q(const std::string& text) { return TableFixture::Quoted(text); }
std::string N(int value) { return std::to_string(value); }

// Every field of a row record with its default, as the game's files carry every field.
template <class Bean>
TableFixture::Row Defaults() {
  TableFixture::Row row;
  // The record goes to JSON text and is parsed back so its members can be walked one by one. Each
  // value is dumped again because a Row holds raw JSON: a text default keeps its quotes, a number
  // has none.
  const auto record = eng::JsonValue::Parse(eng::SchemaOf<Bean>().Write(Bean{}).Dump());
  record->ForEachMember([&](const std::string& key, const eng::JsonValue& value) {
    row.emplace_back(key, value.Dump());
  });
  return row;
}

// Built once, on the first call, and shared by every fixture. The keys must equal the paths given
// to Add; a path without an entry here gets rows holding only the fields passed in.
const std::map<std::string, TableFixture::Row>& DefaultRows() {
  static const std::map<std::string, TableFixture::Row> rows = {
      {"Excel/#BossLevelReward", Defaults<BossLevelRewardBean>()},
      {"Excel/#DailyBonus", Defaults<DailyBonusBean>()},
      {"Excel/#ExGlobal", Defaults<ExGlobalBean>()},
      {"Excel/#FailedText", Defaults<FailedTextBean>()},
      {"Excel/#LTOffer", Defaults<LTOfferBean>()},
      {"Excel/#Level", Defaults<LevelBean>()},
      {"Excel/#LoadingTips", Defaults<LoadingTipsBean>()},
      {"Excel/#PlayingTutor", Defaults<PlayingTutorBean>()},
      {"Excel/#Prop", Defaults<PropBean>()},
      {"Excel/#Spin", Defaults<SpinBean>()},
      {"Excel/#Tutorial", Defaults<TutorialBean>()},
      {"Excel/#Upgrade", Defaults<UpgradeBean>()},
      {"Excel/#Weapon", Defaults<WeaponBean>()},
  };
  return rows;
}

TableFixture::Row LevelRow(int order, int levelID, const std::string& map, const std::string& type) {
  const bool training = type == Level::kFreeTraining;
  // Values are raw JSON, so EnemyNum is the text "3" while EnemyWave is the number 1. Training
  // rows differ in EnemyPos, six positions instead of four, and in EnergyCost, 0 instead of 2.
  return {{"StringlID", Q("Level_" + N(order))},
          {"LevelID", N(levelID)},
          {"Map", Q(map)},
          {"MissionType", Q(type)},
          {"Order", N(order)},
          {"PlayerPos", "1"},
          {"EnemyWave", "1"},
          {"EnemyNum", Q("3")},
          {"EnemyPos", Q(training ? "17,18,19,20,21,22" : "1,2,3,4")},
          {"EnemeyHPRatio", "1.0"},
          {"TimeSec", "120"},
          {"EnergyCost", N(training ? 0 : 2)}};
}

}  // namespace

// Gives tests the file-local LevelRow. The result holds only the fields set there, so pass it
// through Add to get the others at their defaults.
TableFixture::Row TableFixture::CheckedLevelRow(int order, int levelID, const std::string& map,
                                                const std::string& type) {
  return LevelRow(order, levelID, map, type);
}

TableFixture TableFixture::Complete() {
  TableFixture f;
  for (int day = 1; day <= 7; ++day)
    f.Add("Excel/#DailyBonus", {{"StringID", Q("Day_" + N(day))},
                                {"Day", N(day)},
                                {"Reward1", Q("Cash")},
                                {"nReward1", "100"},
                                {"Reward2", Q("None")},
                                {"nReward2", "0"}});
  for (const char* name : ExGlobal::kNames) f.Add("Excel/#ExGlobal", {{"StringID", Q(name)}, {"Value", "1.0"}});
  f.Add("Excel/#FailedText", {{"StringID", Q("KillAllEnemy_TimesUp")},
                              {"MissionType", Q("KillAllEnemy")},
                              {"FailedType", Q("TimesUp")},
                              {"Text", Q("Out of time")}});
  // In these four rows LevelID is one less than Order: orders 1 to 4 carry IDs 0 to 3. The
  // training rows below use the same number for both.
  f.Add("Excel/#Level", LevelRow(1, 0, "0_City", "KillAllEnemy"));
  f.Add("Excel/#Level", LevelRow(2, 1, "0_City", "Bot_WaveKill"));
  f.Add("Excel/#Level", LevelRow(3, 2, "1_Dust", "Bot_FindAndKill"));
  f.Add("Excel/#Level", LevelRow(4, 3, "2_Battlefield", "Bot_WaveKill"));
  for (const int id : Level::kTrainingLevelIDs) f.Add("Excel/#Level", LevelRow(id, id, "0_City", Level::kFreeTraining));
  f.Add("Excel/#LoadingTips", {{"StringID", Q("Tip_1")}, {"Text", Q("Aim for the head")}, {"Weight", "1"}});
  f.Add("Excel/#LTOffer",
        {{"StringID", Q("LTO_1")}, {"Reward2", Q("Weapon_3")}, {"NumReward3", "100"}, {"DurationHour", "24.0"}});
  for (const char* name : Prop::kNamedRows)
    f.Add("Excel/#Prop", {{"StringID", Q(name)}, {"CurrencyType", Q("Gold")}, {"NumCurrency", "10"}});
  for (const char* weapon : Weapon::kWeaponIDs) {
    for (const GunComponentType type : Upgrade::kAllTypes) {
      // Level 1 costs 0 with Power 10.0, level 2 costs 100 with Power 20.0, so both rise with the
      // level.
      for (int lv = 1; lv <= 2; ++lv)
        f.Add("Excel/#Upgrade", {{"StringID", Q(std::string(weapon) + "_" + Upgrade::Enum2Str(type) + "_" + N(lv))},
                                 {"WeaponID", Q(weapon)},
                                 {"UpgradeType", Q(Upgrade::Enum2Str(type))},
                                 {"UpgradeLevel", N(lv)},
                                 {"Power", N(10 * lv) + ".0"},
                                 {"NumCash", N(100 * (lv - 1))}});
    }
    f.Add("Excel/#Weapon", {{"StringID", Q(weapon)}, {"WeaponType", Q("1_Rifle")}, {"UnlockLevel", "1"}});
  }
  for (const char* name : PMSpin::kWheelRows)
    f.Add("Excel/#Spin",
          {{"StringID", Q(name)}, {"Type", Q("1_Currency")}, {"ItemID", Q("Cash")}, {"Probability", Q("10")}});
  // Index 9 is the tenth wheel row, counted from zero, so kWheelRows needs at least ten names or
  // Set throws. The row offers two items, and its two chances of 5 add up to the 10 it had before.
  f.Set("Excel/#Spin", 9, "ItemID", Q("Weapon_2, Weapon_3")).Set("Excel/#Spin", 9, "Probability", Q("5,5"));
  for (int step = 0; step < 2; ++step)
    f.Add("Excel/#Tutorial", {{"Order", N(step)}, {"Step", N(step + 1)}, {"Panel", Q("mainpanel")}});
  f.Add("Excel/#PlayingTutor", {{"Level", "1"}, {"Step", "101"}, {"Order", "0"}, {"Panel", Q("gameplaypanel")}});
  f.Add("Excel/#BossLevelReward", {{"LevelID", "0"}, {"NumCash", "500"}, {"Reward3Type", Q("Booster_Grenade")}});
  return f;
}

TableFixture& TableFixture::Add(const std::string& path, Row row) {
  // The row has to exist before Set runs, since Set looks it up with at(). The first Add for a
  // path also creates its row list.
  rows_[path].emplace_back();
  if (const auto defaults = DefaultRows().find(path); defaults != DefaultRows().end())
    rows_[path].back() = defaults->second;
  // Going through Set replaces a default in place instead of appending a second field with the
  // same key. If `row` repeats a key, the last value stays.
  for (auto& [key, raw] : row) Set(path, rows_[path].size() - 1, key, raw);
  return *this;
}

// An unknown path or row index throws std::out_of_range, but an absent key leaves the row as it
// was.
TableFixture& TableFixture::Drop(const std::string& path, std::size_t row, const std::string& key) {
  std::erase_if(rows_.at(path).at(row), [&](const auto& field) { return field.first == key; });
  return *this;
}

TableFixture& TableFixture::Set(const std::string& path, std::size_t row, const std::string& key,
                                const std::string& raw) {
  // The value is stored as given, so text must come through Quoted. Like Drop, this throws for a
  // row that does not exist.
  Row& r = rows_.at(path).at(row);
  const auto it = std::ranges::find_if(r, [&](const auto& field) { return field.first == key; });
  if (it == r.end())
    r.emplace_back(key, raw);
  else
    it->second = raw;
  return *this;
}

TableFixture& TableFixture::Erase(const std::string& path, const std::string& key, const std::string& raw) {
  // The comparison is on raw text: 1 does not match 1.0 or "1". Later rows move down an index, and
  // a file that loses all its rows remains as an empty array.
  std::erase_if(rows_.at(path), [&](const Row& r) {
    return std::ranges::any_of(r, [&](const auto& field) { return field.first == key && field.second == raw; });
  });
  return *this;
}

TableFixture& TableFixture::SetText(const std::string& path, std::string text) {
  // Rows already added for this path stay stored but are hidden, so further Set calls on them do
  // not show in the output.
  texts_[path] = std::move(text);
  return *this;
}

TableFixture& TableFixture::Remove(const std::string& path) {
  // Both maps must be cleared: erasing only the text would bring the rows back into view.
  rows_.erase(path);
  texts_.erase(path);
  return *this;
}

std::string TableFixture::Text(const std::string& path) const {
  if (auto text = texts_.find(path); text != texts_.end()) return text->second;
  std::ostringstream out;
  out << "[\n";
  // A path with neither text nor rows throws here, while a lookup through Source answers nullopt.
  const auto& rows = rows_.at(path);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    out << "  {";
    for (std::size_t k = 0; k < rows[i].size(); ++k)
      out << (k ? ", " : "") << Q(rows[i][k].first) << ": " << rows[i][k].second;
    // JSON allows no comma after the last element, so the final row closes without one.
    out << (i + 1 < rows.size() ? "},\n" : "}\n");
  }
  out << "]\n";
  return out.str();
}

TableSource TableFixture::Source() const {
  // The returned function shares ownership of this map, so it keeps working after the fixture is
  // gone. std::less<> lets find take a string_view without building a string.
  auto files = std::make_shared<std::map<std::string, std::string, std::less<>>>();
  for (const auto& [path, rows] : rows_) (*files)[path] = Text(path);
  // For a path in both maps this repeats what Text gave above; the loop is needed for files that
  // exist only as replacement text.
  for (const auto& [path, text] : texts_) (*files)[path] = text;
  return [files](std::string_view path) -> std::optional<std::string> {
    const auto it = files->find(path);
    if (it == files->end()) return std::nullopt;
    return it->second;
  };
}

}  // namespace Database::PMConfig::test
