/*
 * Counts kills and decides once whether the mission is won or lost. The loader sets the enemy
 * total first, LevelStart opens the mission, and KillOneEnemy or MissionFail closes it through
 * End.
 */
#include "level/TestLevelMission.h"

#include "data/sound/SoundManager.h"
#include "engine/core/World.h"
#include "framework/debug/DebugConfig.h"
#include "flow/GameLoop.h"
#include "player/weapon/FireButtonListener.h"

namespace qJ {

TestLevelMission* TestLevelMission::Of(eng::World& world) {
  return dynamic_cast<TestLevelMission*>(world.GetService<ILevelMissionManager>());
}

void TestLevelMission::LevelStart() {
  // totalEnemyNum is left alone here: the build has already counted the soldiers, and clearing it
  // would make the mission unwinnable.
  isBegin = true;
  isSucceed = false;
  deadEnemyNum = 0;
  oneShotKillNum = 0;
  totalShotNum = headHitNum = bodyHitNum = vitalHitNum = 0;
  isDamgeWithMachineGun = false;
  failInfo.clear();
}

bool TestLevelMission::IsSucceed() {
  // A total of 0 never wins; with a total of 1, the first kill does.
  if (!isSucceed && totalEnemyNum > 0 && deadEnemyNum >= totalEnemyNum && !IsFail()) isSucceed = true;
  return isSucceed;
}

void TestLevelMission::KillOneEnemy() {
  ++deadEnemyNum;
  if (isBegin && IsSucceed()) End(true);
}

void TestLevelMission::MissionFail(std::string_view reason) {
  if (!isBegin || isSucceed || !DebugConfig::Instance().openMissionFail) return;
  failInfo = reason;
  End(false);
}

void TestLevelMission::End(bool won) {
  // Cleared first, so a kill or failure reported during the calls below cannot end the mission
  // twice.
  isBegin = false;
  if (FireButtonListener* fire = FireButtonListener::Instance()) fire->StopFire(false);
  if (auto* sound = Database::SoundManager::Instance()) sound->TurnBgMusic(false);
  GameLoop& loop = GameLoop::Instance();
  if (won) loop.Win();
  else loop.Lose();
}

}  // namespace qJ
