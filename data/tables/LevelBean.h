#pragma once
#include <string>

namespace Database::PMConfig {

// One level of the level table ("Excel/#Level"); fields named exactly as the file's keys.
struct LevelBean {
  std::string StringlID;           // row name; read by nothing
  int LevelID = 0;                 // level id: scene parameter, level file, boss-reward key
  std::string Map;                 // "0_City", "1_Dust" or "2_Battlefield"
  std::string MissionType;         // mission kind; "Bot_FreeTraining" marks training rows
  int FixPos = 0;                  // non-zero: the player cannot move
  int Order = 0;                   // list position from 1; the table's key
  std::string MissionTarget;       // mission text
  int PlayerPos = 0;               // player spawn point "player/<n>"
  int EnemyWave = 0;               // number of waves
  std::string EnemyNum;            // enemies per wave, ","-separated (training: batch size)
  std::string EnemyPos;            // spawn points per wave: waves split by "|", points by ","
  double EnemeyHPRatio = 0;        // factor on enemy hit points
  double EnemyAttack = 0;          // factor on enemy attack
  double EnemyHitRate = 0;         // factor on enemy hit rate
  double EnemyAI = 0;              // read by nothing
  int TimeSec = 0;                 // level time, seconds
  int EnergyCost = 0;              // energy charged to start
  std::string RewardType;          // read by nothing
  int NumReward = 0;               // reward of a one-star win
  int PowerYellow = 0;             // weapon power from which the power text is yellow
  int PowerGreen = 0;              // weapon power from which it is green (the target power)
  int Star1Kill = 0;               // first star: kills
  int Star2Secs = 0;               // second star: won within so many seconds
  int Star3Headshots = 0;          // third star: head shots (-1: pistol only)
  double CashRewardRatio = 0;      // factor on inflated spin rewards
  double EasyModeCostRatio = 0;    // factor on the easy-mode price

  template <class S>
  static void Describe(S& s) {
    s.Field("StringlID", &LevelBean::StringlID).Field("LevelID", &LevelBean::LevelID);
    s.Field("Map", &LevelBean::Map).Field("MissionType", &LevelBean::MissionType);
    s.Field("FixPos", &LevelBean::FixPos).Field("Order", &LevelBean::Order);
    s.Field("MissionTarget", &LevelBean::MissionTarget).Field("PlayerPos", &LevelBean::PlayerPos);
    s.Field("EnemyWave", &LevelBean::EnemyWave).Field("EnemyNum", &LevelBean::EnemyNum);
    s.Field("EnemyPos", &LevelBean::EnemyPos).Field("EnemeyHPRatio", &LevelBean::EnemeyHPRatio);
    s.Field("EnemyAttack", &LevelBean::EnemyAttack).Field("EnemyHitRate", &LevelBean::EnemyHitRate);
    s.Field("EnemyAI", &LevelBean::EnemyAI).Field("TimeSec", &LevelBean::TimeSec);
    s.Field("EnergyCost", &LevelBean::EnergyCost).Field("RewardType", &LevelBean::RewardType);
    s.Field("NumReward", &LevelBean::NumReward).Field("PowerYellow", &LevelBean::PowerYellow);
    s.Field("PowerGreen", &LevelBean::PowerGreen).Field("Star1Kill", &LevelBean::Star1Kill);
    s.Field("Star2Secs", &LevelBean::Star2Secs).Field("Star3Headshots", &LevelBean::Star3Headshots);
    s.Field("CashRewardRatio", &LevelBean::CashRewardRatio);
    s.Field("EasyModeCostRatio", &LevelBean::EasyModeCostRatio);
  }
};

}  // namespace Database::PMConfig
