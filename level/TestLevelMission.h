#pragma once
#include <string>
#include <string_view>

#include "player/seams/ILevelMissionManager.h"

namespace eng {
class World;
}

namespace qJ {

// The test level's mission monitor: won when every must-kill soldier is dead, failed with a
// reason (the player's death gives "PlayerDead") while mission failure is switched on
// (DebugConfig openMissionFail). Either end stops the firing and the music first, then reports
// to the in-play actions (GameLoop Win or Lose). Installed as the world's mission monitor by the
// test level's build; a plain object, reset by each build.
class TestLevelMission : public ILevelMissionManager {
 public:
  int totalEnemyNum = 0;   // must-kill soldiers of the level
  int deadEnemyNum = 0;    // of them, killed
  int oneShotKillNum = 0;  // kills with one shot
  int totalShotNum = 0;    // the player's shots, hit or miss
  int headHitNum = 0;      // head hits
  int bodyHitNum = 0;      // body hits on range targets
  int vitalHitNum = 0;     // hits on vehicles' vital spots
  bool isDamgeWithMachineGun = false;  // a weapon other than the pistol hit a soldier
  bool isBegin = false;    // between the level's start and its end
  bool isSucceed = false;  // the mission was won
  std::string failInfo;    // the failure reason; empty while not failed

  // The world's mission monitor, when the test level installed one.
  static TestLevelMission* Of(eng::World& world);

  // Mission running: counters and reasons reset.
  void LevelStart();

  // --- ILevelMissionManager ---
  // Between the level's start and its end.
  bool IsBegin() const override { return isBegin; }
  // Ends the mission as lost with `reason` ("PlayerDead", "HostageBeenKilled",
  // "EnemyArrivedBombsite", "TimesUp") unless it has ended or failure is switched off.
  void MissionFail(std::string_view reason) override;
  bool IsFail() const override { return !failInfo.empty(); }
  bool IsSucceed() override;
  void KillOneEnemy() override;
  void AddOneShotKill() override { ++oneShotKillNum; }
  int DeadEnemyNum() const override { return deadEnemyNum; }
  int TotalEnemyNum() const override { return totalEnemyNum; }
  int LevelType() const override { return 0; }  // kill the marked enemies
  void AddTotalShotNum() override { ++totalShotNum; }
  void AddHeadHitNum() override { ++headHitNum; }
  void AddBodyHitNum() override { ++bodyHitNum; }
  void AddVitalHitNum() override { ++vitalHitNum; }
  void SetDamgeWithMachineGun(bool value) override { isDamgeWithMachineGun = value; }

 private:
  // Firing and music stop, then the result.
  void End(bool won);
};

}  // namespace qJ
