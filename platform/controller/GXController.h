#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/model/GXModel.h"
#include "data/model/ModelClock.h"
#include "engine/core/Handle.h"
#include "framework/singleton/GlobalSingleton.h"
#include "framework/time/TimeAcc.h"
#include "platform/bridge/IPlatformModel.h"
#include "platform/controller/BridgeServerClock.h"
#include "platform/controller/ControllerScreens.h"
#include "platform/controller/PlatformModelHost.h"
#include "platform/messages/OwnedCallbacks.h"

namespace Database::PMConfig {
class PMConfigReader;
struct PropBean;
struct WeaponBean;
}  // namespace Database::PMConfig

namespace Database {

// The run's owner of the saved model, kept across scene loads. Made, it builds the model over the
// preference store, the design tables, the device clock and the host's synchronised clock, and
// fixes the start-up values that depend on the player's history. Once a second of game time the
// regenerators catch up and the open screens' clock slots run; every 60 s the host gets the
// notification times. Every spend of cash, gold or energy and every in-game purchase goes through
// its paying operations: a false result means the player cannot pay, nothing changed, and the
// matching dialog has been asked for. Real-money purchases are paid on the host and granted here
// on its report, against a saved request, once; every such grant and every video reward is saved
// at once.
class GXController : public qJ::GlobalSingleton<GXController>, public qJ::IPlatformModel {
 public:
  using FailListener = std::function<void()>;
  // One screen's per-second refresh: a screen takes the slot with Assign(owner, refresh) when it
  // opens and frees it with Clear() when it closes; a later owner replaces an earlier one, and a
  // destroyed owner's refresh never runs.
  using ClockSlot = qJ::OwnedCallbacks<>;

  // --- start-up values ---
  static constexpr float kSensitiveFirstRelease = 0.65f;  // look sensitivity of players who started on 1.0.0
  static constexpr float kSensitiveLaterRelease = 0.82f;
  static constexpr int kLtoFromTutorialStep = 23;  // the offer's clock starts at this tutorial step...
  static constexpr int kLtoFromUnlockedLevels = 7;  // ...or with this many levels unlocked

  // --- state ---
  bool isInit = false;                 // Init has run; the per-second tick waits for it
  std::unique_ptr<GXModel> model;      // the saved model, made by Init
  qJ::TimeAcc energyAcc{1.0f, false};  // the per-second tick, game seconds
  qJ::TimeAcc flushAcc{60.0f, false};  // the notification flush, game seconds
  float defaultSensitive = 0.0f;       // the default look sensitivity, for the player motor

  // --- clock slots, run once a second of game time in this order ---
  ClockSlot dailyEventUpdate;            // daily-event dialog
  ClockSlot freeHPUpdate;  // store screen; kept after it closes, until the scene switch
  ClockSlot buyFreeHPUpdate;             // free-training dialog
  ClockSlot energyWinUpdate;             // energy dialog
  ClockSlot spinStarNumUpdate;           // spin screen; only in a second in which a free spin came back
  ClockSlot freeSpinUpdate;              // spin screen
  ClockSlot specialOfferUpdate;          // offer screen
  ClockSlot mainPageSpecialOfferUpdate;  // main page and weapon screen: the offer countdown

  ~GXController() override;

  // Empties every clock slot; a scene switch does it as it starts.
  void ClearClockSlots();

  // --- start-up ---
  // Asks the host for its time three times, builds the model with its first-run values, logs a
  // weak phone, sets the default look sensitivity, starts the offer's clock for players far
  // enough along, moves an interrupted tutorial back to its resume step and refreshes the daily
  // event. Runs once, when the controller is made.
  void Init();
  // The weak-phone event and the default look sensitivity only.
  void BootGameInit();

  // --- paying and granting: false means not paid and nothing granted ---
  // A negative amount spends, a positive one grants (0 changes nothing but still redraws). A
  // shortfall asks for "nocurrencypanel" with the currency's name and the amount missing; a
  // spend with a reason is reported to analytics.
  bool ChangeCash(int num, const std::string& reason = "");
  // As ChangeCash; on a shortfall `failListener` runs first.
  bool ChangeGold(int num, const FailListener& failListener = {}, const std::string& reason = "");
  // A grant may go above full; a spend below 0 asks for "energypanel".
  bool ChangeEnergy(int num, bool forceRefreshTopBar = false);
  // One paid maximum-HP training in cash or gold by its count; false at the maximum.
  bool UpgradeHPWithGold();
  // Spends one free maximum-HP training.
  bool UseFreeHPUpgrade();
  // Energy exactly full for the gold price of "RefillEnergy".
  bool BuyEnergy();
  // Free trainings at their maximum for the gold price of "RefillFreeTraining".
  bool BuyFreeTrain();
  // The item for its price in its currency ("cash" or "gold"; any other is not paid).
  bool BuyProps(const PMConfig::PropBean& bean);
  // The weapon bought and equipped for its unlock price in gold.
  bool UnlockWeapon(const PMConfig::WeaponBean& bean, const FailListener& failListener = {});
  // One gold spin at the current price; the spin screen turns the wheel.
  bool SpinWithGold();
  // The daily gold plan's collectable gold; false without the plan or with nothing to collect.
  bool ClaimBonus199();

  // --- rewarded videos ---
  // Records a video of reward `type` ("TYPE_BUCK", "TYPE_GOLD", "TYPE_ENERGY") and asks the host
  // to show it.
  void ShowVantorAd(const std::string& type);
  // Grants the pending video reward (100 cash, 1 gold or 5 energy) with its sound and saves;
  // returns the type granted, empty for none.
  std::string ClaimedReward();

  // --- purchases ---
  // What a shop tells about buying here: empty on the phone; off it, that nothing can be bought,
  // or that the debug instant grant hands purchases out without payment.
  std::string PurchaseNotice() const;
  // A shop has opened: logs the notice when there is one.
  void OnShopShown() const;
  // The bought limited-time offer: its revenue and purchase events, the weapon, the gold and the
  // end of the ads. The offer's screen calls it on the host's report; without the screen the
  // report's grant does.
  void GrantOffer();
  // The bought daily gold plan starts today, on the server clock.
  void GrantDailyGoldPlan();

  // --- the host bridge's side ---
  int TutorialStep() override;
  FullRemain RemainFullTimes() override;
  void SynServerTime(std::int64_t serverUtcSeconds) override;
  void UpdateLoginTime(std::int64_t serverUtcSeconds) override;
  void RecordPurchaseRequest(int id) override;
  bool TakePendingPurchase(int id) override;
  void GrantPurchase(int id, bool takenByScreen) override;
  void OnVideoClosed() override;

 protected:
  // --- hooks ---
  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override;

 private:
  struct Currency;

  void Tick(float delta);
  bool ChangeCurrency(const Currency& currency, int num, const FailListener& failListener, const std::string& reason);
  void OpenDialog(const char* key, ControllerScreens::Messages messages);
  void OpenVideoReward();
  void GrantPack(int id);
  void PlaySound(std::string_view clip);
  void EntryGame();
  void VersionCustomSetting();
  std::string UnlockedLevels() const;
  ControllerScreens& Screens();
  eng::PreferenceStore& Prefs();
  bool TablesAlive() const { return bool(tables_); }

  eng::Handle<eng::Component> tables_;  // the design tables the model reads
  bool wasSwitching_ = false;           // a scene switch ran in the last frame
  std::optional<BridgeServerClock> serverClock_;
  std::optional<ModelClock> clock_;
  std::optional<PlatformModelHost> host_;
};

}  // namespace Database
