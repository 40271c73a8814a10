// The named global numbers: one typed accessor per row name.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "data/tables/ExGlobal.h"
#include "tests/support/EngineTest.h"

namespace Database::PMConfig {
namespace {

// The return type of an accessor, which decides how the stored double is converted before the
// comparison.
enum class Kind { Int, Float, Double };
// Ties a row name to the accessor that should read it. The lambdas widen their result to double,
// which holds any 32-bit int or float exactly, so the widening hides no difference and the results
// can be compared with plain equality.
struct Accessor {
  // Serves both as the StringID to look up and as the trace text on failure.
  const char* name;
  std::function<double(const ExGlobal&)> read;
  // Has to match the accessor's real return type. An Int accessor listed as Double would be
  // expected to keep its fraction and would fail.
  Kind kind;
};

// Every accessor but NumFullEnergy, which takes the double-energy flag.
const Accessor kAccessors[] = {
    {"InviteFriendGold", [](const ExGlobal& g) { return static_cast<double>(g.InviteFriendGold()); }, Kind::Int},
    {"DailyGoldNum", [](const ExGlobal& g) { return static_cast<double>(g.DailyGoldNum()); }, Kind::Int},
    {"DailyGoldDays", [](const ExGlobal& g) { return static_cast<double>(g.DailyGoldDays()); }, Kind::Int},
    {"MainPageShowADInterval", [](const ExGlobal& g) { return static_cast<double>(g.MainPageShowADInterval()); }, Kind::Int},
    {"First3StarGold", [](const ExGlobal& g) { return static_cast<double>(g.First3StarGold()); }, Kind::Int},
    {"NewRecordGold", [](const ExGlobal& g) { return static_cast<double>(g.NewRecordGold()); }, Kind::Int},
    {"TrainingScoreToDDA", [](const ExGlobal& g) { return static_cast<double>(g.TrainingScoreToDDA()); }, Kind::Float},
    {"MinDDACoef", [](const ExGlobal& g) { return static_cast<double>(g.MinDDACoef()); }, Kind::Float},
    {"EnergyPerScore", [](const ExGlobal& g) { return static_cast<double>(g.EnergyPerScore()); }, Kind::Float},
    {"MaxEnergyPerFreeTraining", [](const ExGlobal& g) { return static_cast<double>(g.MaxEnergyPerFreeTraining()); }, Kind::Int},
    {"MinEnergyPerFreeTraining", [](const ExGlobal& g) { return static_cast<double>(g.MinEnergyPerFreeTraining()); }, Kind::Int},
    {"FailedReplayEnergyDiscount", [](const ExGlobal& g) { return static_cast<double>(g.FailedReplayEnergyDiscount()); }, Kind::Float},
    {"MaxHPPerScore", [](const ExGlobal& g) { return static_cast<double>(g.MaxHPPerScore()); }, Kind::Float},
    {"MaxHPPerFreeTraining", [](const ExGlobal& g) { return static_cast<double>(g.MaxHPPerFreeTraining()); }, Kind::Int},
    {"MinHPPerFreeTraining", [](const ExGlobal& g) { return static_cast<double>(g.MinHPPerFreeTraining()); }, Kind::Int},
    {"HeadshotScore", [](const ExGlobal& g) { return static_cast<double>(g.HeadshotScore()); }, Kind::Int},
    {"BodyshotScore", [](const ExGlobal& g) { return static_cast<double>(g.BodyshotScore()); }, Kind::Int},
    {"OneShotKillScore", [](const ExGlobal& g) { return static_cast<double>(g.OneShotKillScore()); }, Kind::Int},
    {"MaxTrainingCash", [](const ExGlobal& g) { return static_cast<double>(g.MaxTrainingCash()); }, Kind::Int},
    {"UnitTrainingCash", [](const ExGlobal& g) { return static_cast<double>(g.UnitTrainingCash()); }, Kind::Int},
    {"MinEnvSoundSecs", [](const ExGlobal& g) { return static_cast<double>(g.MinEnvSoundSecs()); }, Kind::Int},
    {"MaxEnvSoundSecs", [](const ExGlobal& g) { return static_cast<double>(g.MaxEnvSoundSecs()); }, Kind::Int},
    {"BotBaseAttack", [](const ExGlobal& g) { return static_cast<double>(g.BotBaseAttack()); }, Kind::Int},
    {"MaxCostPerSpin", [](const ExGlobal& g) { return static_cast<double>(g.MaxCostPerSpin()); }, Kind::Int},
    {"FireRateCoef", [](const ExGlobal& g) { return static_cast<double>(g.FireRateCoef()); }, Kind::Float},
    {"InitialHP", [](const ExGlobal& g) { return static_cast<double>(g.InitialHP()); }, Kind::Int},
    {"MaxHP", [](const ExGlobal& g) { return static_cast<double>(g.MaxHP()); }, Kind::Int},
    {"HPPerTraining", [](const ExGlobal& g) { return static_cast<double>(g.HPPerTraining()); }, Kind::Int},
    {"UnitTrainingGold", [](const ExGlobal& g) { return static_cast<double>(g.UnitTrainingGold()); }, Kind::Int},
    {"MaxTrainingGold", [](const ExGlobal& g) { return static_cast<double>(g.MaxTrainingGold()); }, Kind::Int},
    {"InitialFreeTrainingAmount", [](const ExGlobal& g) { return static_cast<double>(g.InitialFreeTrainingAmount()); }, Kind::Int},
    {"FreeTrainingHour", [](const ExGlobal& g) { return static_cast<double>(g.FreeTrainingHour()); }, Kind::Int},
    {"MaxFreeTraining", [](const ExGlobal& g) { return static_cast<double>(g.MaxFreeTraining()); }, Kind::Int},
    {"InitialCash", [](const ExGlobal& g) { return static_cast<double>(g.InitialCash()); }, Kind::Double},
    {"InitialGold", [](const ExGlobal& g) { return static_cast<double>(g.InitialGold()); }, Kind::Double},
    {"BotBaseHp", [](const ExGlobal& g) { return static_cast<double>(g.BotBaseHp()); }, Kind::Double},
    {"TimeMinPerEnergy", [](const ExGlobal& g) { return static_cast<double>(g.TimeMinPerEnergy()); }, Kind::Double},
    {"GunDamageCoef", [](const ExGlobal& g) { return static_cast<double>(g.GunDamageCoef()); }, Kind::Float},
    {"HeadshotRewardRatio", [](const ExGlobal& g) { return static_cast<double>(g.HeadshotRewardRatio()); }, Kind::Double},
    {"Level2StarRewardRatio", [](const ExGlobal& g) { return static_cast<double>(g.Level2StarRewardRatio()); }, Kind::Double},
    {"Level3StarRewardRatio", [](const ExGlobal& g) { return static_cast<double>(g.Level3StarRewardRatio()); }, Kind::Double},
    {"FailedRewardRatio", [](const ExGlobal& g) { return static_cast<double>(g.FailedRewardRatio()); }, Kind::Double},
    {"GoldCostPerCase", [](const ExGlobal& g) { return static_cast<double>(g.GoldCostPerCase()); }, Kind::Double},
    {"InitialSpinAmount", [](const ExGlobal& g) { return static_cast<double>(g.InitialSpinAmount()); }, Kind::Double},
    {"FreeSpinHour", [](const ExGlobal& g) { return static_cast<double>(g.FreeSpinHour()); }, Kind::Int},
    {"MaxFreeSpin", [](const ExGlobal& g) { return static_cast<double>(g.MaxFreeSpin()); }, Kind::Int},
    {"GoldCostPerSpin", [](const ExGlobal& g) { return static_cast<double>(g.GoldCostPerSpin()); }, Kind::Double},
};

// Writes the rows as the JSON array that LoadText takes; no rows give "[]". Names go in without
// escaping, so they must hold no quotes or backslashes. The stream prints six significant digits,
// enough for the values used here, whose largest is 47.75, but a longer number would be rounded in
// the text.
std::string TableOf(const std::vector<std::pair<std::string, double>>& rows) {
  std::ostringstream text;
  text << "[";
  // The comma goes before an object and is left out at index 0, so the array has no trailing
  // comma, which JSON forbids.
  for (std::size_t i = 0; i < rows.size(); ++i)
    text << (i ? "," : "") << R"({"StringID": ")" << rows[i].first << R"(", "Value": )" << rows[i].second << "}";
  text << "]";
  return text.str();
}

// Loads a table in which no two rows share a value, then reads it through the accessors. One that
// looked up a neighbour's name would return a different number, even after truncation to int.
TEST(ExGlobalTable, EveryAccessorReadsTheRowOfItsOwnName) {
  // The extra one is NumFullEnergy. A name added to kNames without an entry in kAccessors fails
  // here, so the list above cannot fall behind unnoticed.
  ASSERT_EQ(std::size(kAccessors) + 1, ExGlobal::kNames.size());
  std::vector<std::pair<std::string, double>> rows;
  // The index makes the value unique and the .75 tells truncation from rounding: row 2 holds 2.75,
  // which must read as 2 and not 3. Quarters are exact in binary, so neither the text nor a float
  // changes them.
  for (std::size_t i = 0; i < ExGlobal::kNames.size(); ++i) rows.emplace_back(ExGlobal::kNames[i], i + 0.75);
  ExGlobal global;
  ASSERT_TRUE(global.LoadText(TableOf(rows)));
  for (const Accessor& a : kAccessors) {
    SCOPED_TRACE(a.name);
    const ExGlobalBean* row = global.GetBean(a.name);
    // Fatal because the row is dereferenced next.
    ASSERT_NE(row, nullptr) << "the accessor's name is one of kNames";
    // Repeats the conversion from the stored value: 5.75 is expected as 5 from an Int accessor and
    // as 5.75 from the other two kinds. Float and Double therefore look alike here; the 0.1 rows
    // of the next test tell them apart.
    const double expected = a.kind == Kind::Int     ? static_cast<double>(static_cast<int>(row->Value))
                            : a.kind == Kind::Float ? static_cast<double>(static_cast<float>(row->Value))
                                                    : row->Value;
    EXPECT_EQ(a.read(global), expected);
  }
}

// Pins the conversions at the values where a different rule would show. The table holds only six
// rows, which LoadText accepts: a missing name matters when it is read, not when the table loads.
TEST(ExGlobalTable, ConvertsByTruncationAndNarrowing) {
  ExGlobal global;
  ASSERT_TRUE(global.LoadText(R"([{"StringID": "InviteFriendGold", "Value": 2.9},
                                  {"StringID": "DailyGoldNum", "Value": -2.9},
                                  {"StringID": "FireRateCoef", "Value": 0.1},
                                  {"StringID": "InitialCash", "Value": 0.1},
                                  {"StringID": "MaxHP", "Value": 1e12},
                                  {"StringID": "NumFullEnergy", "Value": 30.5}])"));
  // Rounding would give 3.
  EXPECT_EQ(global.InviteFriendGold(), 2);
  // Rounding down would give -3, so this separates a floor from a cast.
  EXPECT_EQ(global.DailyGoldNum(), -2) << "toward zero";
  // 0.1 has no exact binary form, so the float and the double nearest to it differ. An accessor
  // that returned the double unchanged would not equal 0.1f.
  EXPECT_EQ(global.FireRateCoef(), 0.1f);
  // The reverse case: a detour through float would lose digits and no longer equal the double 0.1.
  EXPECT_EQ(global.InitialCash(), 0.1);
  // 1e12 does not fit a 32-bit int, and in C++ a plain cast of such a value is undefined, so the
  // limit has to be applied before the conversion.
  EXPECT_EQ(global.MaxHP(), 2147483647) << "an out-of-range value clamps";
  EXPECT_EQ(global.NumFullEnergy(false), 30);
  // 30.5 doubled is 61. Truncating first would give 30 and then 60, which is why the stored value
  // has a half.
  EXPECT_EQ(global.NumFullEnergy(true), 61) << "doubled before truncating";
}

// Unlike the two tests above, this one needs the engine fixture, because it looks at the logged
// errors.
class ExGlobalMissing : public eng::test::EngineTest {};

TEST_F(ExGlobalMissing, AMissingRowReadsAsZeroAndIsLogged) {
  ExGlobal global;
  // An empty array is a valid table, so the load succeeds and the error can come only from the
  // reads that follow.
  ASSERT_TRUE(global.LoadText("[]"));
  EXPECT_EQ(global.MaxHP(), 0);
  EXPECT_EQ(global.TimeMinPerEnergy(), 0.0);
  // The whole message is compared, including the table's name and the missing StringID, so a
  // change of its wording has to be made here too.
  EXPECT_TRUE(LoggedError("Excel/#ExGlobal: no row with StringID \"MaxHP\""));
}

}  // namespace
}  // namespace Database::PMConfig
