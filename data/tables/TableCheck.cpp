/*
 * Checks the design tables against what the game looks up in them and returns the faults as text.
 * TableCheck::Run makes a Checker for one pass, which copies the faults found while loading, then
 * looks for required names and numbers, then applies the rules of single tables. The checks share
 * the reader and one growing fault list, so a fault in one does not stop the next. Follow-up
 * checks pass over rows that an earlier check has reported as absent. The helpers at the top turn
 * list and number text into values.
 */
#include "data/tables/TableCheck.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "data/tables/PMConfigReader.h"

namespace Database::PMConfig {
namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // At least one character is not blank here, so find_last_not_of finds one too: " 3 " has first 1
  // and last 1, which gives length 1.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Cuts the text at each separator and trims the parts. Empty parts are kept, so "3,,4" gives three
// parts, "3," gives two and an empty text gives one empty part; callers compare these counts. The
// parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto end = text.find(separator, start);
    parts.push_back(Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A separated list of whole numbers ("3, 4"), or none when any item is not one.
std::optional<std::vector<int>> ParseInts(std::string_view text, char separator = ',') {
  std::vector<int> values;
  for (std::string_view part : Split(text, separator)) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character it cannot use and reports numbers outside int as an
    // error. Comparing end with the end of the part therefore refuses "3x", and one bad or empty
    // item refuses the whole list.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

// The whole trimmed text has to be one number. from_chars ignores the locale, so "0.5" passes,
// while "0,5" stops at the comma and fails.
bool IsDecimal(std::string_view text) {
  text = Trim(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::string Quote(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text).push_back('"');
  return quoted;
}

// substr shortens to what is there, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Collects faults; each check skips a table that did not load (its load faults say enough).
class Checker {
 public:
  explicit Checker(const PMConfigReader& reader) : r_(reader) {}

  std::vector<std::string> Run() {
    for (const ExcelTable* table : r_.Tables()) {
      // These messages already carry their file name, so they go in directly and not through
      // Fault. Row faults alone leave TableReader::Read returning true, so a table can have some
      // here and still go through the checks below.
      faults_.insert(faults_.end(), table->Errors().begin(), table->Errors().end());
      faults_.insert(faults_.end(), table->RowFaults().begin(), table->RowFaults().end());
    }
    CheckPricesAndAmounts();
    RequireNames(r_.exGlobal, r_.exGlobal.kNames);
    RequireNames(r_.prop, r_.prop.kNamedRows);
    RequireNames(r_.spin, r_.spin.kWheelRows);
    RequireNames(r_.ltOffer, std::array{LTOffer::kOfferID});
    RequireNames(r_.weapon, r_.weapon.kWeaponIDs);
    RequireNumbers(r_.dailyBonus, 1, DailyBonus::kDays, "Day", "the seven days of the login gift");
    // The last step sought comes from the row count, so a duplicate shows up as a gap: Orders 0,
    // 1, 1 make three rows and step 2 is missing. An empty table asks for no step.
    RequireNumbers(r_.tutorial, 0, r_.tutorial.Count() - 1, "Order", "tutorial steps run from 0 without gaps");
    CheckLevelIds();
    CheckLevelRows();
    CheckUpgradeGrid();
    CheckWheel();
    CheckOffer();
    // A member is not moved from by a plain return, hence the explicit move. It empties the list,
    // so a Checker is good for one Run.
    return std::move(faults_);
  }

 private:
  void Fault(const ExcelTable& table, const std::string& what) { faults_.push_back(table.FileName() + ": " + what); }

  template <class Table, class Names>
  void RequireNames(const Table& table, const Names& names) {
    if (!table.Loaded()) return;
    for (const char* name : names)
      if (!table.GetBean(name)) Fault(table, "no row with " + table.KeyField() + " " + Quote(name));
  }

  template <class Table>
  void RequireNumbers(const Table& table, int first, int last, const std::string& field, const char* why) {
    if (!table.Loaded()) return;
    for (int key = first; key <= last; ++key)
      if (!table.GetBean(key)) Fault(table, "no row with " + field + " " + std::to_string(key) + " (" + why + ")");
  }

  // Prices and amounts below 0 would pay the player for buying or take from a reward: an energy
  // cost of -50 raised energy above its maximum.
  void CheckPricesAndAmounts() {
    // In each pair the text is used only in the message and the member pointer selects the value
    // tested, so the two have to be kept in step.
    RequireNotNegative(r_.dailyBonus, {{"nReward1", &DailyBonusBean::nReward1},
                                       {"nReward2", &DailyBonusBean::nReward2}});
    RequireNotNegative(
        r_.level, {{"EnergyCost", &LevelBean::EnergyCost}, {"NumReward", &LevelBean::NumReward}});
    RequireNotNegative(r_.ltOffer, {{"NumReward3", &LTOfferBean::NumReward3}});
    RequireNotNegative(r_.prop,
                       {{"NumItem", &PropBean::NumItem}, {"NumCurrency", &PropBean::NumCurrency}});
    RequireNotNegative(r_.upgrade,
                       {{"NumCash", &UpgradeBean::NumCash}, {"NumGold", &UpgradeBean::NumGold}});
    RequireNotNegative(r_.weapon, {{"UnlockGold", &WeaponBean::UnlockGold},
                                   {"NumGold", &WeaponBean::NumGold},
                                   {"NumCash", &WeaponBean::NumCash}});
    RequireNotNegative(r_.bossLevelReward, {{"NumCash", &BossLevelRewardBean::NumCash},
                                            {"NumGold", &BossLevelRewardBean::NumGold},
                                            {"NumReward3", &BossLevelRewardBean::NumReward3}});
  }

  // Row has to come from its default argument, because the nested braces at the calls give the
  // compiler nothing to deduce it from. Zero is accepted. There is no Loaded test, as
  // TableReader::Read hands over no rows from a file that failed.
  template <class Table, class Row = typename Table::RowType>
  void RequireNotNegative(const Table& table,
                          std::initializer_list<std::pair<const char*, int Row::*>> fields) {
    for (const Row& row : table.ListBean()) {
      for (const auto& [name, member] : fields) {
        if (row.*member >= 0) continue;
        Fault(table, "row with " + table.KeyField() + " " + KeyText(Table::KeyOf(row)) + ": " +
                         name + ": a price or amount below 0 (" + std::to_string(row.*member) +
                         ")");
      }
    }
  }

  // The overload follows the type of the table's key: a number is printed bare, a text key in
  // quotes.
  static std::string KeyText(int key) { return std::to_string(key); }
  static std::string KeyText(const std::string& key) { return Quote(key); }

  static std::string LevelRow(const LevelBean& row) {
    return "row with Order " + std::to_string(row.Order) + " (LevelID " + std::to_string(row.LevelID) + ")";
  }

  // The id scheme the game relies on: the tutorial is level 0, ordinary levels are Order 1..n
  // with LevelID = Order - 1 (progress is stored by Order - 1, the daily event copies the row
  // of LevelID unlocked - 1) ahead of every training row, and the three training rows exist.
  void CheckLevelIds() {
    const Level& level = r_.level;
    if (!level.Loaded()) return;
    const int common = level.CommonLevelNum();
    if (common <= 0) Fault(level, "no ordinary level (every row is a training row)");
    for (const int id : Level::kTrainingLevelIDs) {
      const LevelBean* row = level.GetLevel(id);
      // Finding the id is not enough: an ordinary level that took a training id is reported as
      // well.
      if (!row || row->MissionType != Level::kFreeTraining)
        Fault(level, "no training row (MissionType \"Bot_FreeTraining\") with LevelID " + std::to_string(id));
    }
    const auto& rows = level.ListBean();
    // Position, Order and LevelID are tied together: rows[0] must have Order 1 and LevelID 0,
    // rows[2] Order 3 and LevelID 2. This relies on the rows being in Order sequence and on
    // CommonLevelNum() not exceeding their number, since the index is not range-checked.
    for (int i = 0; i < common; ++i) {
      const LevelBean& row = rows[static_cast<std::size_t>(i)];
      if (row.MissionType == Level::kFreeTraining) {
        Fault(level, LevelRow(row) + ": Order: a training row sorts among the ordinary levels; give it a higher Order");
        break;
      }
      if (row.Order != i + 1 || row.LevelID != i) {
        Fault(level, LevelRow(row) + ": LevelID: ordinary levels run Order 1 to " + std::to_string(common) +
                         " with LevelID = Order - 1 (LevelID 0 is the tutorial)");
        // One gap shifts the rows behind it: with Orders 1, 2, 4, 5 both 4 and 5 are out of place.
        // Stopping at the first names the row to look at and spares the repeats.
        break;
      }
    }
  }

  void CheckLevelRows() {
    const Level& level = r_.level;
    if (!level.Loaded()) return;
    for (const LevelBean& row : level.ListBean()) {
      const bool knownMap = std::ranges::any_of(Level::kMaps, [&](const char* map) { return row.Map == map; });
      if (!knownMap) Fault(level, LevelRow(row) + ": Map: unknown map " + Quote(row.Map));
      if (row.MissionType == Level::kFreeTraining) CheckTrainingLists(row);
      if (IsWaveRow(row)) CheckWaveLists(row);
    }
    // Goes by map and not by row, because a map without wave rows has no row that could be
    // reported.
    for (const char* map : Level::kMaps) {
      const bool hasWaves = std::ranges::any_of(
          level.ListBean(), [&](const LevelBean& row) { return IsWaveRow(row) && Trim(row.Map) == map; });
      if (!hasWaves)
        Fault(level, "no \"Bot_WaveKill\" or \"Bot_FindAndKill\" row on map " + Quote(map) +
                         " (the daily event draws its waves from them)");
    }
  }

  static bool IsWaveRow(const LevelBean& row) {
    // Compares prefixes, so a MissionType with more text after a wave type's name still counts;
    // training rows are matched on the full text.
    return std::ranges::any_of(Level::kWaveTypes, [&](const char* type) { return StartsWith(row.MissionType, type); });
  }

  void CheckTrainingLists(const LevelBean& row) {
    const auto batch = ParseInts(row.EnemyNum);
    // "6" passes; "0", "3, 4" and an empty text fail. The size is tested before front() is read.
    if (!batch || batch->size() != 1 || batch->front() <= 0)
      Fault(r_.level, LevelRow(row) + ": EnemyNum: expected one whole number above 0, got " + Quote(row.EnemyNum));
    if (!ParseInts(row.EnemyPos))
      Fault(r_.level, LevelRow(row) + ": EnemyPos: expected a \",\"-list of whole numbers, got " + Quote(row.EnemyPos));
  }

  void CheckWaveLists(const LevelBean& row) {
    const auto counts = ParseInts(row.EnemyNum);
    // Extra counts are allowed, missing ones are not: with EnemyWave 2, "3, 4" passes and "3"
    // fails. The cast keeps the comparison signed, since a negative EnemyWave would otherwise turn
    // into a huge unsigned number.
    if (!counts || static_cast<int>(counts->size()) < row.EnemyWave || row.EnemyWave <= 0)
      Fault(r_.level, LevelRow(row) + ": EnemyNum: expected " + std::to_string(row.EnemyWave) +
                          " \",\"-separated whole numbers (EnemyWave), got " + Quote(row.EnemyNum));
    // Two levels of list: "|" parts the waves and "," the numbers in one wave, so "1,2|3" is two
    // waves. A trailing "|" adds an empty wave, which ParseInts refuses.
    const auto waves = Split(row.EnemyPos, '|');
    const bool listsOk = std::ranges::all_of(waves, [](std::string_view wave) { return ParseInts(wave).has_value(); });
    // An EnemyWave of 0 or less is not tested again, as the EnemyNum check has reported it.
    if (!listsOk || static_cast<int>(waves.size()) < row.EnemyWave)
      Fault(r_.level, LevelRow(row) + ": EnemyPos: expected " + std::to_string(row.EnemyWave) +
                          " \"|\"-separated lists of whole numbers (EnemyWave), got " + Quote(row.EnemyPos));
  }

  // Every weapon has rows for every component at every level from 1 to its top level.
  void CheckUpgradeGrid() {
    const Upgrade& upgrade = r_.upgrade;
    if (!upgrade.Loaded() || !r_.weapon.Loaded()) return;
    for (const WeaponBean& weapon : r_.weapon.ListBean()) {
      for (const GunComponentType type : Upgrade::kAllTypes) {
        const std::string where =
            "WeaponID " + Quote(weapon.StringID) + ", UpgradeType " + Quote(Upgrade::Enum2Str(type));
        // The highest level present sets how far to look, so holes below it are found: rows for
        // levels 1 and 3 give top 3 and a fault for level 2. Without rows top is 0 and the loop
        // does not run.
        const int top = upgrade.MaxLevel(weapon.StringID, type);
        if (top < 1) Fault(upgrade, "no rows for " + where);
        for (int lv = 1; lv <= top; ++lv) {
          if (upgrade.GetBean(weapon.StringID, type, lv)) continue;
          Fault(upgrade, "no row for " + where + ", UpgradeLevel " + std::to_string(lv) + " (levels run 1 to " +
                             std::to_string(top) + ")");
          // Reports the first hole of a component only, then goes on with the next component.
          break;
        }
      }
    }
  }

  // The wheel parses the weights of its slots, and its weapon slot pairs weapons with weights.
  void CheckWheel() {
    const PMSpin& spin = r_.spin;
    if (!spin.Loaded()) return;
    for (const char* name : PMSpin::kWheelRows) {
      const SpinBean* row = spin.GetBean(name);
      // RequireNames has reported an absent row, and the weapon slot holds a list that is checked
      // after this loop.
      if (!row || row->StringID == PMSpin::kWeaponSlot) continue;
      // The slot kWeaponSlotGold is held to whole numbers, so "12.5" is a fault there but passes
      // in the other slots.
      const bool ok = row->StringID == PMSpin::kWeaponSlotGold ? ParseInts(row->Probability).has_value()
                                                               : IsDecimal(row->Probability);
      if (!ok) Fault(spin, "row " + Quote(name) + ": Probability: not a number: " + Quote(row->Probability));
    }
    const SpinBean* slot = spin.GetBean(PMSpin::kWeaponSlot);
    if (!slot) return;
    const auto weapons = Split(slot->ItemID, ',');
    const auto weights = ParseInts(slot->Probability);
    // Weapons and weights pair up by position, so the counts must be equal: three ids need three
    // weights such as "50,30,20". A stray comma in ItemID counts as one more, empty id.
    if (!weights || weights->size() != weapons.size())
      Fault(spin, "row " + Quote(PMSpin::kWeaponSlot) +
                      ": Probability: expected one whole-number weight per weapon of ItemID, got " +
                      Quote(slot->Probability));
    // The weight check above works without the weapon table; only the id lookup needs it.
    if (!r_.weapon.Loaded()) return;
    for (std::string_view id : weapons)
      if (!r_.weapon.GetWeapon(std::string(id)))
        Fault(spin, "row " + Quote(PMSpin::kWeaponSlot) + ": ItemID: no weapon " + Quote(id));
  }

  void CheckOffer() {
    const LTOfferBean* offer = r_.ltOffer.GetLtoBean();
    // Without an offer row there is nothing to look into; Run has already asked for kOfferID by
    // name.
    if (!offer || !r_.weapon.Loaded()) return;
    if (!r_.weapon.GetWeapon(std::string(Trim(offer->Reward2))))
      Fault(r_.ltOffer, "row " + Quote(LTOffer::kOfferID) + ": Reward2: no weapon " + Quote(offer->Reward2));
  }

  const PMConfigReader& r_;
  // Holds the messages in the order the checks ran, load faults first.
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> TableCheck::Run(const PMConfigReader& reader) { return Checker(reader).Run(); }

}  // namespace Database::PMConfig
