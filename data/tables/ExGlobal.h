#pragma once
#include <array>
#include <string>

#include "data/tables/ExGlobalBean.h"
#include "data/tables/KeyedTable.h"

namespace Database::PMConfig {

// The named global numbers, keyed by StringID, each read through a typed accessor named like its
// row: int accessors truncate toward zero, float accessors narrow to 32 bits, double accessors
// return the value as stored. A missing row reads as 0 and logs an error (start-up validation
// makes sure every name is present).
class ExGlobal : public KeyedTable<ExGlobalBean, std::string, &ExGlobalBean::StringID> {
 public:
  static constexpr const char* kFile = "Excel/#ExGlobal";
  // Every row the accessors read.
  static constexpr std::array<const char*, 48> kNames{
      "InviteFriendGold", "DailyGoldNum", "DailyGoldDays", "MainPageShowADInterval",
      "First3StarGold", "NewRecordGold", "TrainingScoreToDDA", "MinDDACoef",
      "EnergyPerScore", "MaxEnergyPerFreeTraining", "MinEnergyPerFreeTraining", "FailedReplayEnergyDiscount",
      "MaxHPPerScore", "MaxHPPerFreeTraining", "MinHPPerFreeTraining", "HeadshotScore",
      "BodyshotScore", "OneShotKillScore", "MaxTrainingCash", "UnitTrainingCash",
      "MinEnvSoundSecs", "MaxEnvSoundSecs", "BotBaseAttack", "MaxCostPerSpin",
      "FireRateCoef", "InitialHP", "MaxHP", "HPPerTraining",
      "UnitTrainingGold", "MaxTrainingGold", "InitialFreeTrainingAmount", "FreeTrainingHour",
      "MaxFreeTraining", "InitialCash", "InitialGold", "BotBaseHp",
      "NumFullEnergy", "TimeMinPerEnergy", "GunDamageCoef", "HeadshotRewardRatio",
      "Level2StarRewardRatio", "Level3StarRewardRatio", "FailedRewardRatio", "GoldCostPerCase",
      "InitialSpinAmount", "FreeSpinHour", "MaxFreeSpin", "GoldCostPerSpin"};

  explicit ExGlobal(std::string fileName = kFile) : KeyedTable(std::move(fileName), "StringID") {}

  // gold for redeeming a friend's invite code
  int InviteFriendGold() const { return Int("InviteFriendGold"); }
  // gold per day of the daily gold plan
  int DailyGoldNum() const { return Int("DailyGoldNum"); }
  // days of the daily gold plan
  int DailyGoldDays() const { return Int("DailyGoldDays"); }
  // least seconds between two main-page ads
  int MainPageShowADInterval() const { return Int("MainPageShowADInterval"); }
  // gold for a level's first three-star win
  int First3StarGold() const { return Int("First3StarGold"); }
  // gold for a new free-training record
  int NewRecordGold() const { return Int("NewRecordGold"); }
  // difficulty per point of average training score
  float TrainingScoreToDDA() const { return Float("TrainingScoreToDDA"); }
  // least difficulty factor
  float MinDDACoef() const { return Float("MinDDACoef"); }
  // energy per point of free-training score
  float EnergyPerScore() const { return Float("EnergyPerScore"); }
  // most energy from one free training
  int MaxEnergyPerFreeTraining() const { return Int("MaxEnergyPerFreeTraining"); }
  // least energy from one free training
  int MinEnergyPerFreeTraining() const { return Int("MinEnergyPerFreeTraining"); }
  // share of the energy cost charged for a retry after a loss
  float FailedReplayEnergyDiscount() const { return Float("FailedReplayEnergyDiscount"); }
  // maximum-HP gain per point of free-training score
  float MaxHPPerScore() const { return Float("MaxHPPerScore"); }
  // most HP gained from one free training
  int MaxHPPerFreeTraining() const { return Int("MaxHPPerFreeTraining"); }
  // least HP gained from one free training
  int MinHPPerFreeTraining() const { return Int("MinHPPerFreeTraining"); }
  // score of a head shot
  int HeadshotScore() const { return Int("HeadshotScore"); }
  // score of a body shot
  int BodyshotScore() const { return Int("BodyshotScore"); }
  // score of a one-shot kill
  int OneShotKillScore() const { return Int("OneShotKillScore"); }
  // highest cash price of an HP upgrade
  int MaxTrainingCash() const { return Int("MaxTrainingCash"); }
  // cash price step of HP upgrades
  int UnitTrainingCash() const { return Int("UnitTrainingCash"); }
  // shortest pause of the environment sounds, seconds
  int MinEnvSoundSecs() const { return Int("MinEnvSoundSecs"); }
  // longest pause of the environment sounds, seconds
  int MaxEnvSoundSecs() const { return Int("MaxEnvSoundSecs"); }
  // enemy base attack
  int BotBaseAttack() const { return Int("BotBaseAttack"); }
  // highest gold price of a spin
  int MaxCostPerSpin() const { return Int("MaxCostPerSpin"); }
  // over the upgraded fire rate: the time between shots
  float FireRateCoef() const { return Float("FireRateCoef"); }
  // maximum HP of a new player
  int InitialHP() const { return Int("InitialHP"); }
  // highest maximum HP reachable by upgrades
  int MaxHP() const { return Int("MaxHP"); }
  // HP gained per HP upgrade
  int HPPerTraining() const { return Int("HPPerTraining"); }
  // gold price step of HP upgrades
  int UnitTrainingGold() const { return Int("UnitTrainingGold"); }
  // highest gold price of an HP upgrade
  int MaxTrainingGold() const { return Int("MaxTrainingGold"); }
  // unused
  int InitialFreeTrainingAmount() const { return Int("InitialFreeTrainingAmount"); }
  // hours per regenerated free HP training
  int FreeTrainingHour() const { return Int("FreeTrainingHour"); }
  // most free HP trainings held
  int MaxFreeTraining() const { return Int("MaxFreeTraining"); }
  // cash of a new player
  double InitialCash() const { return Number("InitialCash"); }
  // gold of a new player
  double InitialGold() const { return Number("InitialGold"); }
  // enemy base hit points
  double BotBaseHp() const { return Number("BotBaseHp"); }
  // full energy: doubled (in floating point, then truncated) while the player owns "Enegy_VIP".
  int NumFullEnergy(bool doubleEnergy) const;
  // minutes per regenerated energy point
  double TimeMinPerEnergy() const { return Number("TimeMinPerEnergy"); }
  // factor on the table damage
  float GunDamageCoef() const { return Float("GunDamageCoef"); }
  // unused
  double HeadshotRewardRatio() const { return Number("HeadshotRewardRatio"); }
  // reward factor of a two-star win
  double Level2StarRewardRatio() const { return Number("Level2StarRewardRatio"); }
  // reward factor of a three-star win
  double Level3StarRewardRatio() const { return Number("Level3StarRewardRatio"); }
  // reward factor of a loss
  double FailedRewardRatio() const { return Number("FailedRewardRatio"); }
  // unused
  double GoldCostPerCase() const { return Number("GoldCostPerCase"); }
  // unused
  double InitialSpinAmount() const { return Number("InitialSpinAmount"); }
  // hours per regenerated free spin
  int FreeSpinHour() const { return Int("FreeSpinHour"); }
  // most free spins held
  int MaxFreeSpin() const { return Int("MaxFreeSpin"); }
  // gold price step of spins
  double GoldCostPerSpin() const { return Number("GoldCostPerSpin"); }

 private:
  double Number(const char* name) const;
  int Int(const char* name) const;
  float Float(const char* name) const;
};

}  // namespace Database::PMConfig
