#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/model/GXBonus199.h"
#include "data/model/GXDailyBonus.h"
#include "data/model/GXDailyEvent.h"
#include "data/model/GXHudPosition.h"
#include "data/model/GXInvite.h"
#include "data/model/GXOneShot.h"
#include "data/model/GXProps.h"
#include "data/model/GXSetting.h"
#include "data/model/GXTrain.h"
#include "data/model/GXTutorial.h"
#include "data/model/GXVantorAd.h"
#include "data/model/GXWeapon.h"
#include "data/model/ModelContext.h"
#include "data/model/RecoveryData.h"

namespace Database::PMConfig {
class ExGlobal;
struct LTOfferBean;
}  // namespace Database::PMConfig

namespace Database {

// The player's saved state. It keeps no copy: every property reads or writes its own preference
// key when used, so the store is the single source of truth. The controller owns one for the
// run; the first start (or every start, when the host asks) writes the first-run values.
class GXModel {
 public:
  // --- keys, in the order of the first-run values ---
  static constexpr const char* KEY_IS_NEW_USER = "KEY_IS_NEW_USER";
  static constexpr const char* KEY_CASH = "CASH";
  static constexpr const char* KEY_GOLD = "GOLD";
  static constexpr const char* KEY_UNLOCK_LEVEL_NUM = "KEY_UNLOCK_LEVEL_NUM";
  static constexpr const char* KEY_STAR_OF_LEVEL = "KEY_STAR_OF_LEVEL";      // + level index
  static constexpr const char* KEY_IS_FIRST_3_STAR = "KEY_IS_FIRST_3_STAR";  // + level index
  static constexpr const char* KEY_HP = "KEY_HP";
  static constexpr const char* KEY_HP_NUM_UPGRADE_WITH_GOLD = "KEY_HP_NUM_UPGRADE_WITH_GOLD";
  static constexpr const char* KEY_SPIN_STAR = "KEY_SPIN_STAR";
  static constexpr const char* KEY_GOLD_SPIN_NUM = "KEY_GOLD_SPIN_NUM";
  static constexpr const char* KEY_AD_FREE = "KEY_AD_FREE";
  static constexpr const char* KEY_TUTORIAL_STEP = "KEY_TUTORIAL_STEP";
  static constexpr const char* KEY_LTO_START_TIME_TICKS = "KEY_LTO_START_TIME_TICKS";
  // Regenerator keys.
  static constexpr const char* KEY_ENERGY = "KEY_ENERGY";
  static constexpr const char* KEY_ENERGY_TIME_STAMP = "KEY_ENERGY_TIME_STAMP";
  static constexpr const char* KEY_FREE_HP_NUM = "KEY_FREE_HP_NUM";
  static constexpr const char* KEY_FREE_HP_TIME_STAMP = "KEY_FREE_HP_TIME_STAMP";
  static constexpr const char* KEY_FREE_SPIN_NUM = "KEY_FREE_SPIN_NUM";
  static constexpr const char* KEY_FREE_SPIN_TIME_STAMP = "KEY_FREE_SPIN_TIME_STAMP";

  // Stored star values below 1.
  static constexpr int kStarNeverPlayed = -2;
  static constexpr int kStarLeftEarly = -1;
  // Stored values of the offer's start below 1.
  static constexpr std::int64_t kLtoNotStarted = -1;
  static constexpr std::int64_t kLtoBought = -2;
  static constexpr int kMaxSpinStars = 3;

  // Everything the model reads is given here; `release` is the running release ("1.2.4"). Making
  // the model makes its parts, seeds the engine's global random generator from entropy (the
  // invite scheme has its own generator), forgets a video pending from the last run and makes
  // the own invite code when there is none.
  GXModel(eng::PreferenceStore& prefs, const PMConfig::PMConfigReader& tables, const ModelClock& clock,
          ModelHost& host, std::string release);
  GXModel(const GXModel&) = delete;
  GXModel& operator=(const GXModel&) = delete;

  // --- first run ---
  bool IsNewUser() const;
  // Writes the complete set of first-run values when the store has none (or the host asks for a
  // new player at every start); true when it did.
  bool NewUser();

  // --- currencies and plain values ---
  int Cash() const;
  void SetCash(int value);
  int Gold() const;
  void SetGold(int value);
  int HP() const;  // the player's maximum hit points
  void SetHP(int value);
  int UnlockLevelNum() const;
  void SetUnlockLevelNum(int value);
  int TutorialStep() const;
  // Reports the finished step to analytics when the step moves on by one.
  void SetTutorialStep(int value);
  int NumHPUpgradeWithGold() const;  // paid HP upgrades, counted from 1
  void SetNumHPUpgradeWithGold(int value);
  int SpinWithGoldNum() const;  // gold spins since the last free spin came back
  void SetSpinWithGoldNum(int value);
  int SpinStarNum() const;
  void SetSpinStarNum(int value);  // at most 3
  bool IsAdFree() const;
  void SetIsAdFree(bool value);  // also tells the host

  // --- regenerators ---
  RecoveryData& EnergyManager() { return energyManager; }
  RecoveryData& FreeHPManager() { return freeHPManager; }
  RecoveryData& FreeSpinManager() { return freeSpinManager; }
  const RecoveryData& EnergyManager() const { return energyManager; }
  const RecoveryData& FreeHPManager() const { return freeHPManager; }
  const RecoveryData& FreeSpinManager() const { return freeSpinManager; }
  int Energy() const { return energyManager.RemainNum(); }
  void SetEnergy(int value) { energyManager.SetRemainNum(value); }  // may exceed full
  int FreeTrainNum() const { return freeHPManager.RemainNum(); }
  int RemainFreeHPNum() const { return freeHPManager.RemainNum(); }
  int MaxFreeTrainNum() const { return freeHPManager.MaxNum(); }
  bool IsEnergyFull() const { return energyManager.IsFull(); }
  bool IsFreeTrainFull() const { return freeHPManager.IsFull(); }
  bool UpdateEnergy() { return energyManager.Regenerate(); }
  bool UpdateFreeHP() { return freeHPManager.Regenerate(); }
  // A free spin that comes back also restarts the gold spins' price.
  bool UpdateFreeSpin();

  // --- progress (levels by index, Order - 1) ---
  int GetStarOfLevel(int levelOrderFromZero) const;
  bool IsFirst3Star(int levelOrderFromZero) const;
  // The stored value only rises; three stars set the level's first-three-star flag.
  void SetStarOfLevel(int levelIdx, int star);
  void UpdateUnlockLevelNum(int curIdx);
  int GetFirstUnpassLevel() const;
  int GetOwnedStarNum() const;
  bool IsEnableExit() const;

  // --- hit points ---
  bool IsReachMaxHP() const;
  void UpgradeHP(int hp);
  // 0 (cash) while the cash price stays within MaxTrainingCash, then 1 (gold).
  int GetCostTypeTrainHP() const;
  // The price of the next paid HP training in the currency above. Gold prices count from the
  // first upgrade past the whole cash steps, so the first gold price is one gold step.
  int GetCostTrainHP() const;

  // --- spins ---
  int GetCostSpinWithGold() const;

  // --- limited-time offer (ticks: 100 ns since the year 1, UTC) ---
  // An unreadable value reads as "not started".
  std::int64_t LtoStartTimeTicks() const;
  void SetLtoStartTimeTicks(std::int64_t value);
  bool IsLtoOpen() const;
  // A bought offer: grants the weapon, the gold and no more ads, then marks it bought and saves.
  void BuyLto(const PMConfig::LTOfferBean& bean);

  // --- other ---
  void SkarrowFirstDollarConsume(const std::string& type, const std::string& dollar);
  // The server time arrived: the server-clock regenerators take their first stamp and the daily
  // event refreshes.
  void SynServerTime();
  void flush();

  // --- parts ---
  GXHudPosition& GxHudPosition() { return gxHudPosition; }
  GXWeapon& Weapon() { return weapon; }
  GXProps& Props() { return props; }
  GXDailyBonus& DailyBonus() { return dailyBonus; }
  GXSetting& Setting() { return setting; }
  GXTutorial& Tutorial() { return tutorial; }
  GXTrain& Train() { return train; }
  GXBonus199& Bonus199() { return bonus199; }
  GXVantorAd& VantorAd() { return vantorAd; }
  GXInvite& Invite() { return invite; }
  GXOneShot& OneShot() { return oneShot; }
  GXDailyEvent& DailyEvent() { return dailyEvent; }
  const GXWeapon& Weapon() const { return weapon; }
  const GXProps& Props() const { return props; }
  const GXDailyBonus& DailyBonus() const { return dailyBonus; }
  const GXBonus199& Bonus199() const { return bonus199; }
  const GXInvite& Invite() const { return invite; }
  const GXDailyEvent& DailyEvent() const { return dailyEvent; }
  const PMConfig::LTOfferBean* LtOfferBean() const { return ltOfferBean; }

 private:
  static std::string StarKey(int index) { return KEY_STAR_OF_LEVEL + std::to_string(index); }
  static std::string First3StarKey(int index) { return KEY_IS_FIRST_3_STAR + std::to_string(index); }
  const PMConfig::ExGlobal& Global() const;
  int Int(const char* key) const;

  ModelContext context_;
  const PMConfig::LTOfferBean* ltOfferBean;  // the offer "LTO_1"; none when the table lacks it
  GXHudPosition gxHudPosition;
  GXWeapon weapon;
  GXProps props;
  GXDailyBonus dailyBonus;
  GXSetting setting;
  GXTutorial tutorial;
  GXTrain train;
  GXBonus199 bonus199;
  GXVantorAd vantorAd;
  GXInvite invite;
  GXOneShot oneShot;
  GXDailyEvent dailyEvent;
  RecoveryData energyManager;    // device clock, may be granted above full
  RecoveryData freeHPManager;    // server clock, capped, doubled with the double-training item
  RecoveryData freeSpinManager;  // server clock, capped
};

}  // namespace Database
