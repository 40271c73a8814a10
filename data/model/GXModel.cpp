/*
 * Reads and writes the player's progress, currencies and offer state straight through the
 * preference store, and derives prices, caps and level choices from them and the tables. The parts
 * and this class share one context, so a value set in one place is seen at the next read
 * elsewhere. NewUser resets the model's own keys first and then each part. The plain setters here
 * only change the store; flush and BuyLto save it.
 */
#include "data/model/GXModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/model/ModelClock.h"
#include "data/model/ModelHost.h"
#include "data/model/SavedTime.h"
#include "data/tables/NumberCast.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {
namespace {

constexpr double kTicksPerHour = 3600.0 * static_cast<double>(ModelClock::kTicksPerSecond);
constexpr int kEnableExitLevels = 4;
constexpr int kFirstUnpassSearchFrom = 5;  // below this many unlocked levels, the last unlocked one

// Callers add in 64 bits and clamp here, so 2147483647 + 1 stays 2147483647 instead of
// overflowing.
int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// A regenerator's period from a table number of minutes or hours, in whole seconds.
int PeriodSeconds(double units, double secondsPerUnit) { return PMConfig::TruncateToInt(units * secondsPerUnit); }

}  // namespace

// Members are built in the order the class declares them, and context_ comes first because the
// parts are handed it. The regenerators' maximums are lambdas that look up the tables and items
// when called, not numbers fixed at construction. They hold this, so the model must stay at one
// address, which the deleted copy operations ensure.
GXModel::GXModel(eng::PreferenceStore& prefs, const PMConfig::PMConfigReader& tables, const ModelClock& clock,
                 ModelHost& host, std::string release)
    : context_{prefs, tables, clock, host},
      ltOfferBean(tables.ltOffer.GetLtoBean()),
      gxHudPosition(prefs),
      weapon(context_, *this),
      props(context_),
      dailyBonus(context_, *this),
      setting(context_),
      tutorial(prefs),
      train(context_),
      bonus199(context_),
      vantorAd(context_),
      invite(context_),
      oneShot(context_, std::move(release)),
      dailyEvent(context_),
      energyManager(prefs, clock, KEY_ENERGY, KEY_ENERGY_TIME_STAMP, PeriodSeconds(tables.exGlobal.TimeMinPerEnergy(), 60.0),
                    [this] { return Global().NumFullEnergy(props.IsDoubleEnergy()); }, true, false),
      freeHPManager(prefs, clock, KEY_FREE_HP_NUM, KEY_FREE_HP_TIME_STAMP,
                    PeriodSeconds(tables.exGlobal.FreeTrainingHour(), 3600.0),
                    [this] {
                      const int max = Global().MaxFreeTraining();
                      return props.IsDoubleTrain() ? ClampToInt(2LL * max) : max;
                    },
                    false, true),
      freeSpinManager(prefs, clock, KEY_FREE_SPIN_NUM, KEY_FREE_SPIN_TIME_STAMP,
                      PeriodSeconds(tables.exGlobal.FreeSpinHour(), 3600.0), [this] { return Global().MaxFreeSpin(); },
                      false, true) {
  // Seeding the global generator with a fixed number here would repeat every later draw of the
  // run (spin wheel, AI, spawns); the invite set has a generator of its own.
  eng::Random::Randomize();
  vantorAd.ForgetPendingReward();
  // Runs after Randomize because a new code draws its marker position from the global generator.
  invite.EnsureCode();
}

// A missing key reads as 1, so an empty store counts as a new player.
bool GXModel::IsNewUser() const { return context_.prefs.GetInt(KEY_IS_NEW_USER, 1) == 1; }

bool GXModel::NewUser() {
  if (!IsNewUser() && !context_.host.IsNewUserEveryStartup()) return false;
  const auto& global = Global();
  SetTutorialStep(0);
  SetUnlockLevelNum(1);
  SetLtoStartTimeTicks(kLtoNotStarted);
  SetIsAdFree(false);
  SetCash(PMConfig::TruncateToInt(global.InitialCash()));
  SetGold(PMConfig::TruncateToInt(global.InitialGold()));
  SetHP(global.InitialHP());
  SetNumHPUpgradeWithGold(1);
  SetSpinWithGoldNum(0);
  SetSpinStarNum(0);
  // Missing keys already read as these values; writing them wipes an earlier player's results when
  // the host asks for a new player at every start.
  for (int i = 0; i < context_.tables.level.Count(); ++i) {
    context_.prefs.SetInt(StarKey(i), kStarNeverPlayed);
    context_.prefs.SetInt(First3StarKey(i), 0);
  }
  train.NewUser();
  tutorial.NewUser();
  gxHudPosition.NewUser();
  weapon.NewUser();
  props.NewUser();
  setting.NewUser();
  energyManager.NewUser();
  freeHPManager.NewUser();
  freeSpinManager.NewUser();
  dailyBonus.NewUser();
  bonus199.NewUser();
  invite.NewUser();
  oneShot.NewUser();
  vantorAd.NewUser();
  dailyEvent.NewUser();
  // Written last, so on a first run the flag does not drop before the values are set.
  context_.prefs.SetInt(KEY_IS_NEW_USER, 0);
  return true;
}

int GXModel::Cash() const { return Int(KEY_CASH); }
void GXModel::SetCash(int value) { context_.prefs.SetInt(KEY_CASH, value); }
int GXModel::Gold() const { return Int(KEY_GOLD); }
void GXModel::SetGold(int value) { context_.prefs.SetInt(KEY_GOLD, value); }
int GXModel::HP() const { return Int(KEY_HP); }
void GXModel::SetHP(int value) { context_.prefs.SetInt(KEY_HP, value); }
int GXModel::UnlockLevelNum() const { return Int(KEY_UNLOCK_LEVEL_NUM); }
void GXModel::SetUnlockLevelNum(int value) { context_.prefs.SetInt(KEY_UNLOCK_LEVEL_NUM, value); }
int GXModel::TutorialStep() const { return Int(KEY_TUTORIAL_STEP); }

void GXModel::SetTutorialStep(int value) {
  const int old = TutorialStep();
  // Only a move by exactly one reports: from 4 to 5 reports step 4, while a repeat or a jump
  // reports nothing. The sum is widened so that the largest int cannot overflow.
  if (static_cast<std::int64_t>(value) == static_cast<std::int64_t>(old) + 1) {
    if (const PMConfig::TutorialBean* finished = context_.tables.tutorial.GetBean(old))
      context_.host.Tutorial_Complete(std::to_string(finished->Step));
  }
  context_.prefs.SetInt(KEY_TUTORIAL_STEP, value);
}

int GXModel::NumHPUpgradeWithGold() const { return Int(KEY_HP_NUM_UPGRADE_WITH_GOLD); }
void GXModel::SetNumHPUpgradeWithGold(int value) { context_.prefs.SetInt(KEY_HP_NUM_UPGRADE_WITH_GOLD, value); }
int GXModel::SpinWithGoldNum() const { return Int(KEY_GOLD_SPIN_NUM); }
void GXModel::SetSpinWithGoldNum(int value) { context_.prefs.SetInt(KEY_GOLD_SPIN_NUM, value); }
int GXModel::SpinStarNum() const { return Int(KEY_SPIN_STAR); }
void GXModel::SetSpinStarNum(int value) { context_.prefs.SetInt(KEY_SPIN_STAR, std::min(kMaxSpinStars, value)); }
bool GXModel::IsAdFree() const { return Int(KEY_AD_FREE) > 0; }

void GXModel::SetIsAdFree(bool value) {
  context_.prefs.SetInt(KEY_AD_FREE, value ? 1 : 0);
  context_.host.SetAdFree(value);
}

bool GXModel::UpdateFreeSpin() {
  if (!freeSpinManager.Regenerate()) return false;
  SetSpinWithGoldNum(0);
  return true;
}

int GXModel::GetStarOfLevel(int levelOrderFromZero) const {
  return context_.prefs.GetInt(StarKey(levelOrderFromZero), kStarNeverPlayed);
}

// True while three stars are still to be earned; ask before SetStarOfLevel, which sets the flag.
bool GXModel::IsFirst3Star(int levelOrderFromZero) const {
  return context_.prefs.GetInt(First3StarKey(levelOrderFromZero), 0) == 0;
}

void GXModel::SetStarOfLevel(int levelIdx, int star) {
  if (star > 3) return;
  // The negative markers take part in the comparison: leaving early raises -2 to -1, but never
  // lowers a level that already has stars.
  if (GetStarOfLevel(levelIdx) < star) context_.prefs.SetInt(StarKey(levelIdx), star);
  if (star == 3) context_.prefs.SetInt(First3StarKey(levelIdx), 1);
}

void GXModel::UpdateUnlockLevelNum(int curIdx) {
  const int unlocked = UnlockLevelNum();
  // Only the newest unlocked level opens the next: with 4 unlocked, index 3 gives 5 and index 1
  // changes nothing.
  if (static_cast<std::int64_t>(unlocked) == static_cast<std::int64_t>(curIdx) + 1)
    SetUnlockLevelNum(ClampToInt(static_cast<std::int64_t>(unlocked) + 1));
  // Runs on every call, so a stored count above the limit is pulled down as well.
  SetUnlockLevelNum(std::min(context_.tables.level.CommonLevelNum(), UnlockLevelNum()));
}

int GXModel::GetFirstUnpassLevel() const {
  const int unlocked = UnlockLevelNum();
  const int last = ClampToInt(static_cast<std::int64_t>(unlocked) - 1);
  if (unlocked < kFirstUnpassSearchFrom) return last;
  // Stored counts beyond the level list are not searched past it.
  const int searched = std::min(unlocked, context_.tables.level.Count());
  // With 6 unlocked and index 2 the first without a star, this returns 2; if all six have stars,
  // the result is 5.
  for (int i = 0; i < searched; ++i)
    if (GetStarOfLevel(i) <= 0) return i;
  return unlocked > searched ? searched : last;  // an index past the list reads "never played"
}

int GXModel::GetOwnedStarNum() const {
  const int searched = std::min(UnlockLevelNum(), context_.tables.level.Count());
  std::int64_t stars = 0;
  // The negative markers count as 0, so unplayed levels do not reduce the total.
  for (int i = 0; i < searched; ++i) stars += std::max(0, GetStarOfLevel(i));
  return ClampToInt(stars);
}

bool GXModel::IsEnableExit() const {
  for (int i = 0; i < kEnableExitLevels; ++i)
    if (GetStarOfLevel(i) < 1) return false;
  return true;
}

bool GXModel::IsReachMaxHP() const { return HP() >= Global().MaxHP(); }

void GXModel::UpgradeHP(int hp) {
  // With 95 HP and a maximum of 100, adding 10 gives 100.
  SetHP(ClampToInt(std::min<std::int64_t>(static_cast<std::int64_t>(HP()) + hp, Global().MaxHP())));
}

int GXModel::GetCostTypeTrainHP() const {
  const std::int64_t n = std::max(1, NumHPUpgradeWithGold());
  // This test must match the one in GetCostTrainHP, or the currency and the price would disagree.
  // At 100 cash a step and a maximum of 550, the fifth upgrade costs cash and the sixth gold.
  return n * Global().UnitTrainingCash() <= Global().MaxTrainingCash() ? 0 : 1;
}

int GXModel::GetCostTrainHP() const {
  const auto& global = Global();
  // The counter starts at 1; a lower stored value would make the training free.
  const std::int64_t n = std::max(1, NumHPUpgradeWithGold());
  const std::int64_t cash = n * global.UnitTrainingCash();
  if (cash <= global.MaxTrainingCash()) return ClampToInt(cash);
  // Whole cash steps only: counting a partial step too made the first gold price 0.
  const std::int64_t cashSteps = global.UnitTrainingCash() > 0 ? global.MaxTrainingCash() / global.UnitTrainingCash() : 0;
  // In the same example 550 / 100 gives 5 cash steps, so at 2 gold a step the sixth upgrade costs
  // 2 and the eighth 6, up to the maximum.
  return ClampToInt(std::min<std::int64_t>(global.UnitTrainingGold() * (n - cashSteps), global.MaxTrainingGold()));
}

int GXModel::GetCostSpinWithGold() const {
  const double spins = static_cast<double>(std::max(0, SpinWithGoldNum())) + 1.0;
  // The price grows with each gold spin: at 10 a spin, three earlier spins make the next cost 40,
  // or the maximum if that is lower.
  return std::min(PMConfig::TruncateToInt(Global().GoldCostPerSpin() * spins), Global().MaxCostPerSpin());
}

std::int64_t GXModel::LtoStartTimeTicks() const {
  return SavedTime::Read(context_.prefs, KEY_LTO_START_TIME_TICKS, 0, [] { return kLtoNotStarted; });
}

void GXModel::SetLtoStartTimeTicks(std::int64_t value) {
  SavedTime::Write(context_.prefs, KEY_LTO_START_TIME_TICKS, value);
}

bool GXModel::IsLtoOpen() const {
  const std::int64_t start = LtoStartTimeTicks();
  // Both markers, not started (-1) and bought (-2), are below 1 and close the offer here.
  if (start <= 0 || !ltOfferBean) return false;
  const double hours = (static_cast<double>(context_.clock.DeviceUtcTicks()) - static_cast<double>(start)) / kTicksPerHour;
  // The duration counts in whole hours: 24.5 closes the offer after 24.
  return hours < std::trunc(ltOfferBean->DurationHour);
}

void GXModel::BuyLto(const PMConfig::LTOfferBean& bean) {
  SetIsAdFree(true);
  weapon.Buy(bean.Reward2);
  SetGold(ClampToInt(static_cast<std::int64_t>(Gold()) + bean.NumReward3));
  SetLtoStartTimeTicks(kLtoBought);
  context_.prefs.Save();
}

void GXModel::SkarrowFirstDollarConsume(const std::string& type, const std::string& dollar) {
  if (!oneShot.FirstDollarConsume()) return;
  // Later calls return at the check above, so the event is not reported again while the flag stays
  // cleared.
  oneShot.SetFirstDollarConsume(false);
  context_.host.First_Dollar_Consumed(type, dollar);
}

void GXModel::SynServerTime() {
  for (RecoveryData* regenerator : {&energyManager, &freeHPManager, &freeSpinManager}) regenerator->SynTimeStamp();
  dailyEvent.RefreshEvent();
}

void GXModel::flush() { context_.prefs.Save(); }

const PMConfig::ExGlobal& GXModel::Global() const { return context_.tables.exGlobal; }

// A key never written reads as 0.
int GXModel::Int(const char* key) const { return context_.prefs.GetInt(key, 0); }

}  // namespace Database
