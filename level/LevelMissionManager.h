#pragma once
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "level/CurrentLevelInfo.h"
#include "level/FailParm.h"
#include "player/seams/ILevelMissionManager.h"

namespace qJ {

// Judges the level being played: counts must-kill deaths, runs the level timer with its
// last-ten-seconds countdown, decides the win and the loss, and keeps the player's shot and hit
// statistics. Placed in the play scene; while it exists it is the world's mission monitor.
//
// The end is latched: the first win or loss ends the mission, and nothing after it (a second
// failure, a kill after a loss, two last kills in one frame) opens the result again.
class LevelMissionManager : public SingletonBehaviour<LevelMissionManager>,
                            public ILevelMissionManager {
 public:
  static constexpr int kCountdownFrom = 10;  // the countdown ticks from this whole second down to 0

  // --- per level (reset by the builder, then by the start) ---
  int totalEnemyNum = 0;      // must-kill entities of the level
  int deadEnemyNum = 0;       // must-kill deaths (of the current wave, in wave levels)
  int totalDeadEnemyNum = 0;  // must-kill deaths of the whole level
  int currentWave = 0;
  bool isBegin = false;  // from the start until the end
  bool isFail = false;
  bool isSuccess = false;
  float levelTime = 0.0f;  // game seconds played
  CurrentLevelInfo currentLevelInfo;
  eng::Handle<eng::UILabel> lbEnemyNum;  // the HUD's kill counter
  int headHitNum = 0;
  int bodyHitNum = 0;
  int vitalHitNum = 0;
  int oneShotKillNum = 0;
  int totalShotNum = 0;
  bool isDamgeWithMachineGun = false;  // a weapon other than the pistol or a grenade hit a target
  float successUseTimeSec = 0.0f;      // levelTime when the win was found
  int timeCounter = kCountdownFrom;    // the next whole second the countdown ticks at
  bool isBeginTimeCounter = false;     // the HUD's timer blinker has been started
  FailParm failInfo;

  template <class S>
  static void Describe(S& s) {
    s.Field("lbEnemyNum", &LevelMissionManager::lbEnemyNum);
  }

  // --- the level's course ---
  // Before the entities are built: the level's info, no wave, no must-kill entity, not begun.
  void Reset(const CurrentLevelInfo& info);
  // One more must-kill entity built (not in wave levels).
  void AddTotalEnemy();
  // The mission runs; its timer and statistics start from zero.
  void LevelStart();
  // The kill counter: felled targets in the training range, else kills "/" must-kills.
  void UpdateDeadEnemyNum();
  // Whole seconds played, at least 0.
  int UsedTime() const;
  // Ends the mission as won when IsSucceed says so (which may first advance a wave or a batch).
  void CheckSucceed();
  // Called each frame: the level timer, its countdown and the time-up.
  void UpdateLeveTime(float delta);

  // --- ILevelMissionManager ---
  bool IsSucceed() override;
  void KillOneEnemy() override;
  void AddOneShotKill() override { SetOneShotKillNum(oneShotKillNum + 1); }
  int DeadEnemyNum() const override { return deadEnemyNum; }
  int TotalEnemyNum() const override { return totalEnemyNum; }
  int LevelType() const override { return static_cast<int>(currentLevelInfo.type); }
  bool IsFail() const override { return isFail; }
  bool IsBegin() const override { return isBegin; }
  void MissionFail(std::string_view reason) override { MissionFail(FailParm(std::string(reason))); }
  void AddTotalShotNum() override { ++totalShotNum; }
  void AddHeadHitNum() override { SetHeadHitNum(headHitNum + 1); }
  void AddBodyHitNum() override { SetBodyHitNum(bodyHitNum + 1); }
  void AddVitalHitNum() override { ++vitalHitNum; }
  void SetDamgeWithMachineGun(bool value) override { isDamgeWithMachineGun = value; }

  // A failure reason; it ends the mission as lost when failure is switched on and the mission
  // has neither been won nor already ended.
  void MissionFail(const FailParm& reason);
  // Each setter adds its score when the value grows by exactly one.
  void SetHeadHitNum(int value);
  void SetBodyHitNum(int value);
  void SetOneShotKillNum(int value);

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override;

 private:
  // Whether the mission has ended, won or lost: nothing may end it again.
  bool Ended() const { return isSuccess || ended_; }
  void MissionSucceed();
  // The countdown tick when the remaining time has passed into the counter's whole second:
  // at most one tick a frame, so a long frame merges the seconds it skipped into one tick.
  void TimeChecker(float remainingBefore, float remaining);
  // Firing and the music stop, then the result opens.
  void End(bool won);
  void AddHitScore(int oldValue, int newValue, int points);

  bool ended_ = false;  // latched by the first win or loss of the level
};

}  // namespace qJ
