#pragma once
#include <string_view>

#include "player/seams/ILevelMissionManager.h"

namespace qJ {

// A mission monitor for tests of the hit points and actors: nothing is counted, the mission
// neither begins, fails nor succeeds. Doubles derive from it and override what their test watches.
struct QuietMission : ILevelMissionManager {
  bool IsSucceed() override { return false; }
  void KillOneEnemy() override {}
  void AddOneShotKill() override {}
  int DeadEnemyNum() const override { return 0; }
  int TotalEnemyNum() const override { return 0; }
  int LevelType() const override { return 0; }
  bool IsFail() const override { return false; }
  void MissionFail(std::string_view) override {}
  bool IsBegin() const override { return false; }
  void AddTotalShotNum() override {}
  void AddHeadHitNum() override {}
  void AddBodyHitNum() override {}
  void AddVitalHitNum() override {}
  void SetDamgeWithMachineGun(bool) override {}
};

}  // namespace qJ
