// The named global numbers: one typed accessor per row name.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/tables/ExGlobal.h"
#include "tests/support/EngineTest.h"

namespace Database::PMConfig {
namespace {

enum class Kind { Int, Float, Double };
struct Accessor {
  const char* name;
  double (*read)(const ExGlobal&);
  Kind kind;
};

template <auto Getter>
double Read(const ExGlobal& global) {
  return static_cast<double>((global.*Getter)());
}

// Every accessor but NumFullEnergy, which takes the double-energy flag.
const Accessor kAccessors[] = {
    {"InviteFriendGold", &Read<&ExGlobal::InviteFriendGold>, Kind::Int},
    {"DailyGoldNum", &Read<&ExGlobal::DailyGoldNum>, Kind::Int},
    {"DailyGoldDays", &Read<&ExGlobal::DailyGoldDays>, Kind::Int},
    {"MainPageShowADInterval", &Read<&ExGlobal::MainPageShowADInterval>, Kind::Int},
    {"First3StarGold", &Read<&ExGlobal::First3StarGold>, Kind::Int},
    {"NewRecordGold", &Read<&ExGlobal::NewRecordGold>, Kind::Int},
    {"TrainingScoreToDDA", &Read<&ExGlobal::TrainingScoreToDDA>, Kind::Float},
    {"MinDDACoef", &Read<&ExGlobal::MinDDACoef>, Kind::Float},
    {"EnergyPerScore", &Read<&ExGlobal::EnergyPerScore>, Kind::Float},
    {"MaxEnergyPerFreeTraining", &Read<&ExGlobal::MaxEnergyPerFreeTraining>, Kind::Int},
    {"MinEnergyPerFreeTraining", &Read<&ExGlobal::MinEnergyPerFreeTraining>, Kind::Int},
    {"FailedReplayEnergyDiscount", &Read<&ExGlobal::FailedReplayEnergyDiscount>, Kind::Float},
    {"MaxHPPerScore", &Read<&ExGlobal::MaxHPPerScore>, Kind::Float},
    {"MaxHPPerFreeTraining", &Read<&ExGlobal::MaxHPPerFreeTraining>, Kind::Int},
    {"MinHPPerFreeTraining", &Read<&ExGlobal::MinHPPerFreeTraining>, Kind::Int},
    {"HeadshotScore", &Read<&ExGlobal::HeadshotScore>, Kind::Int},
    {"BodyshotScore", &Read<&ExGlobal::BodyshotScore>, Kind::Int},
    {"OneShotKillScore", &Read<&ExGlobal::OneShotKillScore>, Kind::Int},
    {"MaxTrainingCash", &Read<&ExGlobal::MaxTrainingCash>, Kind::Int},
    {"UnitTrainingCash", &Read<&ExGlobal::UnitTrainingCash>, Kind::Int},
    {"MinEnvSoundSecs", &Read<&ExGlobal::MinEnvSoundSecs>, Kind::Int},
    {"MaxEnvSoundSecs", &Read<&ExGlobal::MaxEnvSoundSecs>, Kind::Int},
    {"BotBaseAttack", &Read<&ExGlobal::BotBaseAttack>, Kind::Int},
    {"MaxCostPerSpin", &Read<&ExGlobal::MaxCostPerSpin>, Kind::Int},
    {"FireRateCoef", &Read<&ExGlobal::FireRateCoef>, Kind::Float},
    {"InitialHP", &Read<&ExGlobal::InitialHP>, Kind::Int},
    {"MaxHP", &Read<&ExGlobal::MaxHP>, Kind::Int},
    {"HPPerTraining", &Read<&ExGlobal::HPPerTraining>, Kind::Int},
    {"UnitTrainingGold", &Read<&ExGlobal::UnitTrainingGold>, Kind::Int},
    {"MaxTrainingGold", &Read<&ExGlobal::MaxTrainingGold>, Kind::Int},
    {"InitialFreeTrainingAmount", &Read<&ExGlobal::InitialFreeTrainingAmount>, Kind::Int},
    {"FreeTrainingHour", &Read<&ExGlobal::FreeTrainingHour>, Kind::Int},
    {"MaxFreeTraining", &Read<&ExGlobal::MaxFreeTraining>, Kind::Int},
    {"InitialCash", &Read<&ExGlobal::InitialCash>, Kind::Double},
    {"InitialGold", &Read<&ExGlobal::InitialGold>, Kind::Double},
    {"BotBaseHp", &Read<&ExGlobal::BotBaseHp>, Kind::Double},
    {"TimeMinPerEnergy", &Read<&ExGlobal::TimeMinPerEnergy>, Kind::Double},
    {"GunDamageCoef", &Read<&ExGlobal::GunDamageCoef>, Kind::Float},
    {"HeadshotRewardRatio", &Read<&ExGlobal::HeadshotRewardRatio>, Kind::Double},
    {"Level2StarRewardRatio", &Read<&ExGlobal::Level2StarRewardRatio>, Kind::Double},
    {"Level3StarRewardRatio", &Read<&ExGlobal::Level3StarRewardRatio>, Kind::Double},
    {"FailedRewardRatio", &Read<&ExGlobal::FailedRewardRatio>, Kind::Double},
    {"GoldCostPerCase", &Read<&ExGlobal::GoldCostPerCase>, Kind::Double},
    {"InitialSpinAmount", &Read<&ExGlobal::InitialSpinAmount>, Kind::Double},
    {"FreeSpinHour", &Read<&ExGlobal::FreeSpinHour>, Kind::Int},
    {"MaxFreeSpin", &Read<&ExGlobal::MaxFreeSpin>, Kind::Int},
    {"GoldCostPerSpin", &Read<&ExGlobal::GoldCostPerSpin>, Kind::Double},
};

std::string TableOf(const std::vector<std::pair<std::string, double>>& rows) {
  std::ostringstream text;
  text << "[";
  for (std::size_t i = 0; i < rows.size(); ++i)
    text << (i ? "," : "") << R"({"StringID": ")" << rows[i].first << R"(", "Value": )" << rows[i].second << "}";
  text << "]";
  return text.str();
}

TEST(ExGlobalTable, EveryAccessorReadsTheRowOfItsOwnName) {
  ASSERT_EQ(std::size(kAccessors) + 1, ExGlobal::kNames.size());
  std::vector<std::pair<std::string, double>> rows;
  for (std::size_t i = 0; i < ExGlobal::kNames.size(); ++i) rows.emplace_back(ExGlobal::kNames[i], i + 0.75);
  ExGlobal global;
  ASSERT_TRUE(global.LoadText(TableOf(rows)));
  for (const Accessor& a : kAccessors) {
    SCOPED_TRACE(a.name);
    const ExGlobalBean* row = global.GetBean(a.name);
    ASSERT_NE(row, nullptr) << "the accessor's name is one of kNames";
    const double expected = a.kind == Kind::Int     ? static_cast<double>(static_cast<int>(row->Value))
                            : a.kind == Kind::Float ? static_cast<double>(static_cast<float>(row->Value))
                                                    : row->Value;
    EXPECT_EQ(a.read(global), expected);
  }
}

TEST(ExGlobalTable, ConvertsByTruncationAndNarrowing) {
  ExGlobal global;
  ASSERT_TRUE(global.LoadText(R"([{"StringID": "InviteFriendGold", "Value": 2.9},
                                  {"StringID": "DailyGoldNum", "Value": -2.9},
                                  {"StringID": "FireRateCoef", "Value": 0.1},
                                  {"StringID": "InitialCash", "Value": 0.1},
                                  {"StringID": "MaxHP", "Value": 1e12},
                                  {"StringID": "NumFullEnergy", "Value": 30.5}])"));
  EXPECT_EQ(global.InviteFriendGold(), 2);
  EXPECT_EQ(global.DailyGoldNum(), -2) << "toward zero";
  EXPECT_EQ(global.FireRateCoef(), 0.1f);
  EXPECT_EQ(global.InitialCash(), 0.1);
  EXPECT_EQ(global.MaxHP(), 2147483647) << "an out-of-range value clamps";
  EXPECT_EQ(global.NumFullEnergy(false), 30);
  EXPECT_EQ(global.NumFullEnergy(true), 61) << "doubled before truncating";
}

class ExGlobalMissing : public eng::test::EngineTest {};

TEST_F(ExGlobalMissing, AMissingRowReadsAsZeroAndIsLogged) {
  ExGlobal global;
  ASSERT_TRUE(global.LoadText("[]"));
  EXPECT_EQ(global.MaxHP(), 0);
  EXPECT_EQ(global.TimeMinPerEnergy(), 0.0);
  EXPECT_TRUE(LoggedError("Excel/#ExGlobal: no row with StringID \"MaxHP\""));
}

}  // namespace
}  // namespace Database::PMConfig
