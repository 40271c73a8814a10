#pragma once
#include <string_view>

namespace qJ {

// The level's mission monitor as hit points use it. The level's mission manager installs it as
// a world service; a world without the level has none, and its kills then go uncounted.
class ILevelMissionManager {
 public:
  static constexpr int kTargetScoreLevel = 7;  // the level type of target-score levels

  virtual ~ILevelMissionManager() = default;

  // The mission-success test. It has side effects: on wave levels it sends the next wave when
  // the current one is cleared, on training levels it stands up a new batch of targets.
  virtual bool IsSucceed() = 0;
  // Counts one must-kill death and completes the mission when the count is reached.
  virtual void KillOneEnemy() = 0;
  // One more one-shot kill (adds the one-shot score).
  virtual void AddOneShotKill() = 0;
  // Must-kill enemies killed in the current wave (the whole level outside wave levels).
  virtual int DeadEnemyNum() const = 0;
  // Must-kill enemies of the level.
  virtual int TotalEnemyNum() const = 0;
  // The current level's type (a LevelType value).
  virtual int LevelType() const = 0;
  // True once the mission has failed.
  virtual bool IsFail() const = 0;
  // Stores the failure reason ("PlayerDead", "HostageBeenKilled", "EnemyArrivedBombsite",
  // "TimesUp") and, while mission failure is on and the mission has not succeeded, ends the
  // level as lost.
  virtual void MissionFail(std::string_view reason) = 0;
  // True once the mission has begun (after the level's start); the weapons mount silently before.
  virtual bool IsBegin() const = 0;
  // The player's shot statistics. Each hit counter adds its score when it grows by one.
  virtual void AddTotalShotNum() = 0;  // one more shot fired, hit or not
  virtual void AddHeadHitNum() = 0;    // one more head hit (soldier or range target)
  virtual void AddBodyHitNum() = 0;    // one more body hit on a range target
  virtual void AddVitalHitNum() = 0;   // one more hit on a vehicle's vital spot
  // An enemy was damaged with a machine gun (the item in hand was no pistol or grenade).
  virtual void SetDamgeWithMachineGun(bool isDamgeWithMachineGun) = 0;
};

}  // namespace qJ
