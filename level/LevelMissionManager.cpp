/*
 * Counts must-kill deaths and game time and turns them into one win or loss. A death runs from
 * KillOneEnemy through CheckSucceed to IsSucceed, while time runs from OnFrame through
 * UpdateLeveTime to TimeChecker; both paths can reach MissionSucceed or MissionFail, which hand
 * over to GameLoop through End. Reset has to run before LevelStart: the first stores the level's
 * info and clears the kill counts, the second clears the timer, the statistics and the latch that
 * lets the mission end once.
 */
#include "level/LevelMissionManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/PMConfigReader.h"
#include "flow/GameLoop.h"
#include "flow/IPlayScreens.h"
#include "framework/debug/DebugConfig.h"
#include "framework/time/TimeCounter.h"
#include "level/LevelLoader.h"
#include "level/ScoreManager.h"
#include "level/WorldSeat.h"
#include "player/seams/IScoreManager.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/weapon/FireButtonListener.h"

namespace qJ {
namespace {

const Database::PMConfig::ExGlobal& Globals() {
  return Database::PMConfig::PMConfigReader::Instance().exGlobal;
}

}  // namespace

void LevelMissionManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  WorldSeat::Take<ILevelMissionManager>(GetWorld(), this);
}

void LevelMissionManager::OnRemove() {
  // The seat is given up before the base class is taken down, the reverse of the order in
  // OnCreate.
  WorldSeat::Leave<ILevelMissionManager>(GetWorld(), this);
  SingletonBehaviour::OnRemove();
}

// Leaves isSuccess, ended_ and levelTime as the last level set them; LevelStart clears those.
void LevelMissionManager::Reset(const CurrentLevelInfo& info) {
  currentLevelInfo = info;
  currentWave = 0;
  totalEnemyNum = deadEnemyNum = totalDeadEnemyNum = 0;
  isBegin = isFail = false;
}

void LevelMissionManager::AddTotalEnemy() {
  ++totalEnemyNum;
  UpdateDeadEnemyNum();
}

void LevelMissionManager::LevelStart() {
  isBegin = true;
  isSuccess = isFail = false;
  ended_ = false;
  levelTime = 0.0f;
  timeCounter = kCountdownFrom;
  isBeginTimeCounter = false;
  headHitNum = bodyHitNum = vitalHitNum = oneShotKillNum = totalShotNum = 0;
  isDamgeWithMachineGun = false;
  failInfo = FailParm();
}

void LevelMissionManager::UpdateDeadEnemyNum() {
  if (!lbEnemyNum) return;
  std::string text = std::to_string(totalDeadEnemyNum);
  // Three kills of twelve read "3/12", but just "3" in the training range. The whole-level count
  // is used because deadEnemyNum restarts with each batch or wave.
  if (currentLevelInfo.type != LevelType::TrainHP) {
    text += '/';
    text += std::to_string(totalEnemyNum);
  }
  lbEnemyNum->SetText(std::move(text));
}

int LevelMissionManager::UsedTime() const { return std::max(0, static_cast<int>(levelTime)); }

void LevelMissionManager::KillOneEnemy() {
  // Both counts must rise before CheckSucceed, since IsSucceed compares them with the goal.
  ++deadEnemyNum;
  ++totalDeadEnemyNum;
  UpdateDeadEnemyNum();
  CheckSucceed();
}

void LevelMissionManager::CheckSucceed() {
  if (IsSucceed()) MissionSucceed();
}

bool LevelMissionManager::IsSucceed() {
  // The test moves the training range to its next batch and a wave level to its next wave, so
  // every asker after a death finds them advanced.
  LevelLoader* level = LevelLoader::Existing();
  if (currentLevelInfo.type == LevelType::TrainHP) {
    // The check for standing targets keeps 0 >= 0 from asking for another batch while none stands.
    // With five standing, the fifth death loads the next one.
    if (level && level->standingTargets > 0 && deadEnemyNum >= level->standingTargets) {
      deadEnemyNum = 0;
      level->standingTargets = 0;  // counted once: the next batch stands after a delay
      level->LoadTargets();
    }
    // Kills never win the training range; its win comes from TimeChecker when the time is up.
    return false;
  }
  // Without this, a level with no must-kill entity would count as won at the first question.
  if (totalEnemyNum == 0) return false;
  if (currentLevelInfo.type == LevelType::ZombieMode) {
    if (!level || deadEnemyNum < level->NumEnemyOfWave(currentWave)) return false;
    // With winWave 3, clearing waves 0 and 1 loads waves 1 and 2; clearing wave 2 makes 3 < 3
    // false and falls through to the win.
    if (currentWave + 1 < level->winWave) {
      deadEnemyNum = 0;
      ++currentWave;
      level->LoadWaveOfEnemy(currentWave);
      return false;
    }
  } else if (deadEnemyNum < totalEnemyNum) {
    return false;
  }
  if (!isSuccess) successUseTimeSec = levelTime;
  return true;
}

void LevelMissionManager::MissionSucceed() {
  if (Ended()) return;
  // The flags are set before End, so a call that comes back in from there finds the mission ended.
  isSuccess = true;
  isBegin = false;
  ended_ = true;
  End(true);
}

void LevelMissionManager::MissionFail(const FailParm& reason) {
  if (Ended()) return;  // the first end stands: a later reason neither reopens nor turns a win
  failInfo = reason;
  // A goal already met blocks the loss. The question can also advance a wave or batch, so it is
  // not a plain read.
  if (!DebugConfig::Instance().openMissionFail || IsSucceed()) return;
  isBegin = false;
  isFail = true;
  ended_ = true;
  End(false);
}

void LevelMissionManager::End(bool won) {
  if (FireButtonListener* fire = FireButtonListener::Instance()) fire->StopFire(false);
  if (auto* sound = Database::SoundManager::Instance()) sound->TurnBgMusic(false);
  GameLoop& loop = GameLoop::Instance();
  if (won)
    loop.Win();
  else
    loop.Lose();
}

void LevelMissionManager::OnFrame() { UpdateLeveTime(GetWorld().GetTime().DeltaTime()); }

void LevelMissionManager::UpdateLeveTime(float delta) {
  const float limit = currentLevelInfo.levelTime;
  IInLevelUIHelper* ui = GetWorld().GetService<IInLevelUIHelper>();
  if (limit < 0.0f && ui) ui->UpdateRemainTime(0.0f, false);
  // Levels with a limit of zero or less leave here, so their levelTime stays 0 and so does
  // UsedTime.
  if (!isBegin || limit <= 0.0f || isSuccess || isFail) return;
  if (const IPlayScreens* screens = GetWorld().GetService<IPlayScreens>();
      screens && screens->IsPausing()) {
    GetWorld().GetTime().SetTimeScale(0.0f);
    return;
  }
  // Taken before levelTime grows, so TimeChecker gets both ends of this frame's span.
  const float before = limit - levelTime;
  levelTime += delta;
  const float remaining = limit - levelTime;
  if (ui) ui->UpdateRemainTime(remaining, true);
  TimeChecker(before, remaining);
}

void LevelMissionManager::TimeChecker(float remainingBefore, float remaining) {
  // The tick of whole second c sounds in the frame the remaining time drops below c + 1, if it
  // was still at c or above when the frame began: a level shorter than the countdown (8 s)
  // never reaches the counter's second and plays no tick.
  if (timeCounter >= 0 && remaining < static_cast<float>(timeCounter + 1) &&
      remainingBefore >= static_cast<float>(timeCounter)) {
    if (auto* sound = Database::SoundManager::Instance())
      sound->PlayOneShot(Database::SoundURI::fx_timer);
    if (!isBeginTimeCounter) {
      isBeginTimeCounter = true;
      if (TimeCounter* blinker = TimeCounter::Instance()) blinker->Begin();
    }
    // Seconds a long frame skipped are merged into this tick.
    const int reached = static_cast<int>(std::floor(std::max(remaining, -1.0f)));
    // With the counter at 8, a frame from 9.5 to 6.3 seconds left plays one tick and sets it to 5.
    // The clamp to -1 leaves it at -2 after an overrun, which stops further ticks.
    timeCounter = std::min(timeCounter, reached) - 1;
  }
  // The end is judged by time played, not by the counter, so levels too short to tick still end.
  if (levelTime < currentLevelInfo.levelTime) return;
  isBegin = false;
  isFail = true;
  const ScoreManager* scores = ScoreManager::Instance();
  if (scores && scores->IsSuccess())
    MissionSucceed();
  else
    MissionFail(FailParm(FailParm::kTimesUp));
}

void LevelMissionManager::AddHitScore(int oldValue, int newValue, int points) {
  // Going from 4 to 5 scores; going from 4 to 6 or back to 0 does not. The setters therefore call
  // this before they store the new value.
  if (newValue != oldValue + 1) return;
  if (auto* scores = GetWorld().GetService<IScoreManager>()) scores->AddScore(points);
}

void LevelMissionManager::SetHeadHitNum(int value) {
  AddHitScore(headHitNum, value, Globals().HeadshotScore());
  headHitNum = value;
}

void LevelMissionManager::SetBodyHitNum(int value) {
  AddHitScore(bodyHitNum, value, Globals().BodyshotScore());
  bodyHitNum = value;
}

void LevelMissionManager::SetOneShotKillNum(int value) {
  AddHitScore(oneShotKillNum, value, Globals().OneShotKillScore());
  oneShotKillNum = value;
}

}  // namespace qJ
