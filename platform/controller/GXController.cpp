/*
 * Builds the saved model with its clocks and host, ticks its regenerators, and carries out
 * payments, video rewards and purchase grants on it. Init has to run first, because the paying
 * operations use the model without checking it. Cash and gold prices go through ChangeCurrency,
 * which takes the full amount or opens a dialog and returns false, and the selling operations
 * grant only after true. The host bridge reaches the same object as IPlatformModel, a service that
 * Init installs and OnRemove withdraws.
 */
#include "platform/controller/GXController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/debug/DebugConfig.h"
#include "framework/debug/Release.h"
#include "framework/helpers/ISoundPlayer.h"
#include "framework/routine/Handler.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneSwitcher.h"
#include "framework/singleton/WorldServices.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/AndroidManager.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/controller/CurrencyPacks.h"
#include "platform/controller/PendingPurchases.h"
#include "platform/controller/ScreenlessControllerScreens.h"
#include "platform/messages/VantorHandler.h"

namespace Database {
namespace {

using qJ::BrumblePlatform;
using qJ::SkarrowLogger;
using qJ::VantorHandler;
using Counter = ControllerScreens::Counter;

constexpr int kStartupTimeQuestions = 3;  // the host's first two answers are dropped
constexpr float kVideoRewardDelay = 0.5f;  // game seconds from a closed video to its reward screen
constexpr std::int64_t kTicksPerMinute = 60 * ModelClock::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

// Narrows a 64-bit sum to int so that a full counter stays at its limit instead of wrapping:
// 2147483647 + 1 gives 2147483647.
int Clamped(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// What an item of the store grants, by its StringID.
struct PropGrant {
  const char* id;
  void (*grant)(GXModel& model, const PMConfig::PropBean& bean);
};

// BuyProps runs the row whose id equals the bought StringID, after payment. A new store item needs
// a row here to grant anything.
const PropGrant kPropGrants[] = {
    {PMConfig::Prop::kGrenade, [](GXModel& m, const PMConfig::PropBean& b) { m.Props().ChangeGrenade(b.NumItem); }},
    {PMConfig::Prop::kMedKit, [](GXModel& m, const PMConfig::PropBean& b) { m.Props().ChangeMedKit(b.NumItem); }},
    {PMConfig::Prop::kMedkitGrenade,
     [](GXModel& m, const PMConfig::PropBean& b) {
       // NumItem is given in full for both kinds, not split: a row with 3 adds 3 grenades and 3
       // med kits.
       m.Props().ChangeGrenade(b.NumItem);
       m.Props().ChangeMedKit(b.NumItem);
     }},
    {PMConfig::Prop::kDoubleEnergy, [](GXModel& m, const PMConfig::PropBean&) { m.Props().SetIsDoubleEnergy(true); }},
    {PMConfig::Prop::kDoubleTrain,
     [](GXModel& m, const PMConfig::PropBean&) {
       m.Props().SetIsDoubleTrain(true);
       // The trainings of the doubled maximum come at once, up to that maximum.
       const std::int64_t more = PMConfig::PMConfigReader::Instance().exGlobal.MaxFreeTraining();
       m.FreeHPManager().SetRemainNum(Clamped(m.FreeHPManager().RemainNum() + more));
     }},
    {PMConfig::Prop::kAllGun,
     [](GXModel& m, const PMConfig::PropBean&) {
       m.Props().SetIsUnlockAllGun(true);
       m.Weapon().BuyAllWeapon();
     }},
};

// A rewarded video's grant by its type; energy goes straight into the model, above full too.
struct VideoGrant {
  const char* type;
  const char* sound;
  void (*grant)(GXController& controller, int amount);
};

}  // namespace

// One in-game currency as the paying operations see it.
struct GXController::Currency {
  const char* name;  // the no-currency dialog's first message
  Counter counter;
  // The member pointers let one ChangeCurrency serve both cash and gold; a getter and setter of
  // different currencies in one record would mix the balances.
  int (GXModel::*get)() const;
  void (GXModel::*set)(int);
  void (SkarrowLogger::*logSpend)(const std::string& level, const std::string& type);
};

// ---------------------------------------------------------------- lifecycle

GXController::~GXController() { model.reset(); }  // before the clock and host it refers to

void GXController::OnCreate() {
  GlobalSingleton::OnCreate();
  // Only the object that became the singleton instance builds a model and registers itself as a
  // service; a duplicate stops here.
  if (!IsInstance()) return;
  Init();
  isInit = true;
}

void GXController::Init() {
  if (model) return;
  eng::World& world = GetWorld();
  BrumblePlatform::LogSystemInfo();
  // SyncServerClock::DropAnswer discards two answers, so three questions are the fewest that can
  // yield an accepted time from start-up alone.
  for (int i = 0; i < kStartupTimeQuestions; ++i) BrumblePlatform::GetTime();

  PMConfig::PMConfigReader& tables = PMConfig::PMConfigReader::Instance();
  tables_ = &tables;
  // The order of construction matters: clock_ takes a pointer to serverClock_, and the model is
  // built on clock_ and host_.
  serverClock_.emplace(world);
  clock_.emplace(world.Clock(), &*serverClock_);
  host_.emplace(world);
  model = std::make_unique<GXModel>(Prefs(), tables, *clock_, *host_, std::string(qJ::Release::current_version));
  model->NewUser();
  // The empty deleter lets the service registry hold the controller without owning it. The
  // registration must therefore be withdrawn before the controller goes away, which OnRemove does.
  world.SetService<qJ::IPlatformModel>(std::shared_ptr<qJ::IPlatformModel>(this, [](qJ::IPlatformModel*) {}));

  EntryGame();
  VersionCustomSetting();
  // The offer's countdown begins at the first start-up that finds either threshold reached. A
  // start time already stored is left alone, so later start-ups do not restart it. It is device
  // time, the same clock GrantOffer measures the remaining minutes with.
  if (model->LtoStartTimeTicks() == GXModel::kLtoNotStarted &&
      (model->TutorialStep() >= kLtoFromTutorialStep || model->UnlockLevelNum() >= kLtoFromUnlockedLevels))
    model->SetLtoStartTimeTicks(clock_->DeviceUtcTicks());
  // A saved step whose row names a nonzero ResetStep is moved to that step, so a row for step 2
  // with ResetStep 1 resumes at 1; a ResetStep of 0 keeps the step. The offer check above still
  // sees the step as it was saved.
  if (const PMConfig::TutorialBean* row = tables.tutorial.GetBean(model->TutorialStep()); row && row->ResetStep != 0)
    model->SetTutorialStep(row->ResetStep);
  model->DailyEvent().RefreshEvent();

  qJ::PlatformSession& session = qJ::PlatformSession::Of(world);
  // The configuration can only turn the switch on; a session that already has it set keeps it.
  if (qJ::DebugConfig::Instance().instantPurchaseOffAndroid) session.instantPurchaseOffAndroid = true;
  if (session.instantPurchaseOffAndroid && !session.IsAndroid()) eng::Log::Warning(PurchaseNotice());
}

void GXController::BootGameInit() {
  EntryGame();
  VersionCustomSetting();
}

void GXController::OnRemove() {
  // Read before GlobalSingleton::OnRemove, so that the answer describes the state before the
  // removal.
  const bool instance = IsInstance();
  GlobalSingleton::OnRemove();
  if (!instance || !model) return;
  Prefs().Save();
  // The flush needs the regenerators' full times, which the bridge reads through the model
  // service, so it has to come before the service is withdrawn.
  if (TablesAlive()) BrumblePlatform::FlushNotify();
  // Withdraws only its own registration; a model service installed by another object stays in
  // place.
  if (GetWorld().GetService<qJ::IPlatformModel>() == this) GetWorld().SetService<qJ::IPlatformModel>(nullptr);
}

void GXController::EntryGame() {
  // Only phones below the IsGoodPhone bar are reported, with the screen size as text such as
  // 480x800 and the API level.
  if (BrumblePlatform::IsGoodPhone()) return;
  const eng::ScreenInfo& screen = GetWorld().Screen();
  SkarrowLogger::Instance().EntryPhone(std::to_string(screen.width) + "x" + std::to_string(screen.height),
                                       std::to_string(BrumblePlatform::getAndroidVersion()));
}

void GXController::VersionCustomSetting() {
  if (!model) return;
  float base = model->OneShot().UserBirthReleaseVersion() == qJ::Release::history_version.front()
                   ? kSensitiveFirstRelease
                   : kSensitiveLaterRelease;
  // The base is scaled by 221.4485 / dpi, so a screen of 442.897 dpi gets half of it.
  if (qJ::AndroidManager::IS_USE_ANDROID()) base = BrumblePlatform::DefaultSensitive(base);
  defaultSensitive = base;
}

// ---------------------------------------------------------------- the tick

void GXController::OnFrame() {
  // A scene switch takes the open screens with it: their refreshes go with them at its start.
  const mv::SceneSwitcher* switcher = mv::SceneSwitcher::Existing();
  const bool switching = switcher && switcher->IsSwitching();
  // Only the first frame of a switch clears the slots. Clearing on every frame of it would also
  // drop the callbacks that the incoming scene registers before the switch ends.
  if (switching && !wasSwitching_) ClearClockSlots();
  wasSwitching_ = switching;
  Tick(GetWorld().GetTime().DeltaTime());
}

// Clears the same eight slots that Tick invokes. A slot added there belongs here too, or it would
// go on calling into a screen that left with its scene.
void GXController::ClearClockSlots() {
  for (ClockSlot* slot :
       {&dailyEventUpdate, &freeHPUpdate, &buyFreeHPUpdate, &energyWinUpdate, &spinStarNumUpdate,
        &freeSpinUpdate, &specialOfferUpdate, &mainPageSpecialOfferUpdate})
    slot->Clear();
}

void GXController::Tick(float delta) {
  // The accumulator is tested last, so it gathers time only once the model is ready. The
  // notification flush below has its own accumulator and does not wait for the model.
  if (isInit && model && energyAcc.Update(delta)) {
    if (model->UpdateEnergy()) Screens().RefreshTopBar();
    model->UpdateFreeHP();
    // These run after the model's energy and free HP updates, so the screens' callbacks read the
    // new values.
    for (ClockSlot* slot : {&dailyEventUpdate, &freeHPUpdate, &buyFreeHPUpdate, &energyWinUpdate}) slot->Invoke();
    // Unlike the other slots, which run on every beat, this one runs only when UpdateFreeSpin
    // returns true.
    if (model->UpdateFreeSpin()) spinStarNumUpdate.Invoke();
    for (ClockSlot* slot : {&freeSpinUpdate, &specialOfferUpdate, &mainPageSpecialOfferUpdate}) slot->Invoke();
  }
  if (flushAcc.Update(delta)) BrumblePlatform::FlushNotify();
}

// ---------------------------------------------------------------- paying and granting

bool GXController::ChangeCash(int num, const std::string& reason) {
  static const Currency kCash{"cash", Counter::Cash, &GXModel::Cash, &GXModel::SetCash, &SkarrowLogger::Coins_Consume};
  return ChangeCurrency(kCash, num, {}, reason);
}

bool GXController::ChangeGold(int num, const FailListener& failListener, const std::string& reason) {
  static const Currency kGold{"gold", Counter::Gold, &GXModel::Gold, &GXModel::SetGold, &SkarrowLogger::Gems_Consume};
  return ChangeCurrency(kGold, num, failListener, reason);
}

bool GXController::ChangeCurrency(const Currency& currency, int num, const FailListener& failListener,
                                  const std::string& reason) {
  // Added in 64 bits, because the balance plus num can leave the range of int in either direction.
  const std::int64_t after = static_cast<std::int64_t>((*model.*currency.get)()) + num;
  // With 300 cash and num -500, after is -200: the listener runs first, then the dialog gets
  // "cash" and 200, and the balance stays at 300. A price equal to the balance passes and leaves
  // 0.
  if (after < 0) {
    if (failListener) failListener();
    OpenDialog(ControllerScreens::UI_NOCURRENCY, {std::string(currency.name), Clamped(-after)});
    return false;
  }
  ControllerScreens& screens = Screens();
  const bool effects = screens.HasEffectLayer();
  if (effects) screens.ShowChange(currency.counter, num);
  (*model.*currency.set)(Clamped(after));
  // Spending redraws the bar at once, with or without labels, and is logged only when a reason was
  // given. Gains are never logged here.
  if (num < 0) {
    if (!reason.empty()) (SkarrowLogger::Instance().*currency.logSpend)(UnlockedLevels(), reason);
    screens.RefreshTopBar();
  } else if (!effects) {
    screens.RefreshTopBar();  // the change label redraws the bar when it lands
  }
  return true;
}

bool GXController::ChangeEnergy(int num, bool forceRefreshTopBar) {
  // A refused change opens the energy dialog and returns before the top bar or a label is touched.
  if (!model->EnergyManager().ChangeRemainNum(num)) {
    OpenDialog(ControllerScreens::UI_ENERGY, {});
    return false;
  }
  ControllerScreens& screens = Screens();
  const bool effects = screens.HasEffectLayer();
  // A gain shown by a label normally leaves the redraw to the label; forceRefreshTopBar redraws
  // now as well.
  if (forceRefreshTopBar || num < 0 || !effects) screens.RefreshTopBar();
  if (effects) screens.ShowChange(Counter::Energy, num);
  return true;
}

bool GXController::UpgradeHPWithGold() {
  // Checked before the price is taken, so a player at maximum HP is not charged.
  if (model->IsReachMaxHP()) return false;
  const int cost = model->GetCostTrainHP();
  // Cost type 1 is paid in gold and every other value in cash. The cost is negated because
  // ChangeCurrency adds its amount.
  const bool paid = model->GetCostTypeTrainHP() == 1 ? ChangeGold(-cost, {}, "Upgrade_HP") : ChangeCash(-cost, "Upgrade_HP");
  if (!paid) return false;
  // Counts trainings paid in either currency, despite its name, and moves only after the payment
  // went through.
  model->SetNumHPUpgradeWithGold(Clamped(static_cast<std::int64_t>(model->NumHPUpgradeWithGold()) + 1));
  model->UpgradeHP(PMConfig::PMConfigReader::Instance().exGlobal.HPPerTraining());
  PlaySound("fx_HP_inc");
  return true;
}

bool GXController::UseFreeHPUpgrade() { return model->FreeHPManager().ChangeRemainNum(-1); }

bool GXController::BuyEnergy() {
  const PMConfig::PropBean* item = PMConfig::PMConfigReader::Instance().prop.Energy();
  // A missing row is refused before any gold is taken, since it holds the price.
  if (!item) {
    eng::Log::Error("Excel/#Prop: no row '", PMConfig::Prop::kEnergy, "': energy cannot be bought");
    return false;
  }
  if (!ChangeGold(-item->NumCurrency, {}, "Buy:Energy")) return false;
  model->SetEnergy(model->EnergyManager().MaxNum());  // exactly full, also from above full
  return true;
}

bool GXController::BuyFreeTrain() {
  const PMConfig::PropBean* item = PMConfig::PMConfigReader::Instance().prop.FreeTrain();
  if (!item) {
    eng::Log::Error("Excel/#Prop: no row '", PMConfig::Prop::kFreeTrain, "': free trainings cannot be bought");
    return false;
  }
  if (!ChangeGold(-item->NumCurrency, {}, "RefreshHPTraining")) return false;
  // Sets the remainder to the maximum instead of adding to it, so with a maximum of 5 both 1 left
  // and 4 left end at 5.
  model->FreeHPManager().SetRemainNum(model->FreeHPManager().MaxNum());
  return true;
}

bool GXController::BuyProps(const PMConfig::PropBean& bean) {
  // The table may write the currency in any letter case: "Gold" and "GOLD" both sell for gold. Any
  // other text leaves paid false, so nothing is charged or granted.
  const std::string currency = Lower(bean.CurrencyType);
  const std::string reason = "Buy:" + bean.StringID;
  bool paid = false;
  if (currency == "cash") paid = ChangeCash(-bean.NumCurrency, reason);
  else if (currency == "gold") paid = ChangeGold(-bean.NumCurrency, {}, reason);
  else eng::Log::Error("Excel/#Prop: row '", bean.StringID, "': CurrencyType '", bean.CurrencyType, "' is neither cash nor gold: not sold");
  if (!paid) return false;
  for (const PropGrant& grant : kPropGrants)
    if (bean.StringID == grant.id) grant.grant(*model, bean);
  return true;
}

bool GXController::UnlockWeapon(const PMConfig::WeaponBean& bean, const FailListener& failListener) {
  // On a short balance failListener runs before the no-currency dialog opens, and the weapon is
  // neither bought nor equipped.
  if (!ChangeGold(-bean.UnlockGold, failListener, "Unlock:" + bean.StringID)) return false;
  model->Weapon().Buy(bean.StringID);
  model->Weapon().EquipWeapon(bean);
  return true;
}

bool GXController::SpinWithGold() {
  // This operation only charges and counts the spin; the prize is not granted here. The price is
  // read before the counters below move.
  if (!ChangeGold(-model->GetCostSpinWithGold(), {}, "Spin")) return false;
  model->SetSpinWithGoldNum(Clamped(static_cast<std::int64_t>(model->SpinWithGoldNum()) + 1));
  model->OneShot().SetSpinTotNum(Clamped(static_cast<std::int64_t>(model->OneShot().SpinTotNum()) + 1));
  return true;
}

bool GXController::ClaimBonus199() {
  if (!model->Bonus199().HasBonus199()) return false;
  // The bonus pays through ChangeGold, so the gold also gets its label or top-bar redraw. A result
  // of 0 or less counts as nothing claimed.
  return model->Bonus199().ClaimBonus([this](int gold) { ChangeGold(gold); }) > 0;
}

// ---------------------------------------------------------------- rewarded videos

void GXController::ShowVantorAd(const std::string& type) {
  // The type goes to the model before the host is asked, because OnVideoClosed opens the reward
  // screen only when the model names a pending type.
  model->VantorAd().ShowVantorAd(type);
  BrumblePlatform::ShowVideoAds();
}

std::string GXController::ClaimedReward() {
  static constexpr VideoGrant kGrants[] = {
      {GXVantorAd::TYPE_BUCK, "fx_get_buck", [](GXController& c, int amount) { c.ChangeCash(amount); }},
      {GXVantorAd::TYPE_GOLD, "fx_get_gold", [](GXController& c, int amount) { c.ChangeGold(amount); }},
      {GXVantorAd::TYPE_ENERGY, "fx_energy_refill",
       [](GXController& c, int amount) {
         // Bypasses ChangeEnergy, so a reward opens no energy dialog; an energy of 28 plus a
         // reward of 5 is set as 33.
         c.model->SetEnergy(Clamped(static_cast<std::int64_t>(c.model->Energy()) + amount));
         if (ControllerScreens& screens = c.Screens(); screens.HasEffectLayer()) screens.ShowChange(Counter::Energy, amount);
       }},
  };
  // The model supplies the type and amount, and the callback pays them. A type without a row in
  // kGrants pays nothing and plays no sound.
  return model->VantorAd().ClaimedReward([this](const std::string& type, int amount) {
    for (const VideoGrant& grant : kGrants) {
      if (type != grant.type) continue;
      grant.grant(*this, amount);
      PlaySound(grant.sound);
    }
  });
}

void GXController::OnVideoClosed() {
  if (!model || model->VantorAd().LastRewardType().empty()) return;
  // The delayed call captures no pointer and looks the controller up again, so one removed during
  // the delay is not touched.
  qJ::Handler::Instance().ExecDelay(kVideoRewardDelay, [] {
    if (GXController* controller = Existing()) controller->OpenVideoReward();
  });
}

void GXController::OpenVideoReward() {
  // The type as it stands now: a reward claimed meanwhile leaves nothing to show.
  const std::string type = model->VantorAd().LastRewardType();
  if (type.empty()) return;
  Screens().Next(false, ControllerScreens::UI_VIDEO_REWARD, {type});
}

// ---------------------------------------------------------------- purchases

std::string GXController::PurchaseNotice() const {
  const qJ::PlatformSession& session = qJ::PlatformSession::Of(GetWorld());
  // Empty on the phone, which OnShopShown takes as nothing to log.
  if (session.IsAndroid()) return {};
  if (session.instantPurchaseOffAndroid)
    return "debug switch instantPurchaseOffAndroid is on: purchases are granted without payment off the phone";
  return "purchases need the phone's store: nothing can be bought here";
}

void GXController::OnShopShown() const {
  if (const std::string notice = PurchaseNotice(); !notice.empty()) eng::Log::Warning("shop: ", notice);
}

void GXController::RecordPurchaseRequest(int id) { PendingPurchases::Add(Prefs(), id); }

bool GXController::TakePendingPurchase(int id) { return PendingPurchases::Take(Prefs(), id); }

void GXController::GrantPurchase(int id, bool takenByScreen) {
  PMConfig::PMConfigReader::Instance().Init();
  if (!takenByScreen) {
    // The two single products are matched first, which leaves ids 0 to 11 for the packs. An id
    // outside 0 to 13 grants nothing, though the save below still runs.
    if (id == VantorHandler::kDailyGoldPlan) GrantDailyGoldPlan();
    else if (id == VantorHandler::kLimitedOffer) GrantOffer();
    else if (id >= VantorHandler::kFirstGoldPack && id < VantorHandler::kLimitedOffer) GrantPack(id);
  }
  Prefs().Save();  // also what a screen granted: a kill right after must not lose it
}

void GXController::GrantDailyGoldPlan() {
  SkarrowLogger::Instance().DailyGoldPlan_Purchased(UnlockedLevels());
  // Buying the plan only joins it; its gold is paid out later through ClaimBonus199.
  model->Bonus199().JoinBonus();
}

void GXController::GrantOffer() {
  const PMConfig::LTOfferBean* offer = model->LtOfferBean();
  if (!offer) {
    eng::Log::Error("Excel/#LTOffer: no row '", PMConfig::LTOffer::kOfferID, "': the bought offer grants nothing");
    return;
  }
  // IsPurchaseOn is false off the phone, so an offer granted by the debug switch is not logged as
  // revenue.
  if (BrumblePlatform::IsPurchaseOn()) {
    model->SkarrowFirstDollarConsume("LTO", CurrencyPacks::kOfferPrice);
    SkarrowLogger::Instance().Dollar_Consumed("LTO", CurrencyPacks::kOfferPrice);
  }
  // Only whole hours count: a DurationHour of 24.9 gives 24. The end is computed in double, so a
  // huge duration cannot overflow an integer.
  const double hours = std::trunc(offer->DurationHour);
  const double endTicks = hours * static_cast<double>(kTicksPerHour) + static_cast<double>(model->LtoStartTimeTicks());
  const double leftMinutes = (endTicks - static_cast<double>(clock_->DeviceUtcTicks())) / static_cast<double>(kTicksPerMinute);
  // The logged minutes are whole and at least 1: 90.7 left gives 90, and an offer already past its
  // end gives 1. The upper bound keeps the cast within the range of int64.
  const std::int64_t minutes = leftMinutes >= 1.0 ? static_cast<std::int64_t>(std::min(leftMinutes, 1e15)) : 1;
  SkarrowLogger::Instance().LimitedOffer_Purchased(std::to_string(minutes));
  model->BuyLto(*offer);  // also ends the ads
}

void GXController::GrantPack(int id) {
  struct Kind {
    int first;
    const char* type;
    const std::array<int, CurrencyPacks::kPacksPerKind>& amounts;
    int (GXModel::*get)() const;
    void (GXModel::*set)(int);
  };
  static const Kind kKinds[] = {
      {VantorHandler::kFirstGoldPack, "gold", CurrencyPacks::goldNum, &GXModel::Gold, &GXModel::SetGold},
      {VantorHandler::kFirstCashPack, "cash", CurrencyPacks::cashNum, &GXModel::Cash, &GXModel::SetCash},
  };
  for (const Kind& kind : kKinds) {
    // Id 8 is position 8 for gold, which is out of range, and 8 - 6 = 2 for cash. It grants 30000
    // cash, ends the ads and is logged at "9.99".
    const int position = id - kind.first;
    if (position < 0 || position >= CurrencyPacks::kPacksPerKind) continue;
    if (position >= 1) model->SetIsAdFree(true);  // every pack but the cheapest ends the ads
    if (BrumblePlatform::IsPurchaseOn()) {
      // Indexing the prices by position instead of id works for both kinds because the six prices
      // repeat in the same order for ids 6 to 11.
      model->SkarrowFirstDollarConsume(kind.type, CurrencyPacks::dollarNum[position]);
      SkarrowLogger::Instance().Dollar_Consumed(kind.type, CurrencyPacks::dollarNum[position]);
    }
    (*model.*kind.set)(Clamped(static_cast<std::int64_t>((*model.*kind.get)()) + kind.amounts[position]));
  }
}

// ---------------------------------------------------------------- the bridge's reads

int GXController::TutorialStep() { return model ? model->TutorialStep() : 0; }

qJ::IPlatformModel::FullRemain GXController::RemainFullTimes() {
  // The bridge may ask before Init has built the model; every remaining time is then 0.
  if (!model) return {};
  return {model->EnergyManager().RemainFullTimeSec(), model->FreeHPManager().RemainFullTimeSec(),
          model->FreeSpinManager().RemainFullTimeSec()};
}

// The argument is not used: Init built the model on clock_, which already wraps the bridge's
// server clock.
void GXController::SynServerTime(std::int64_t) {
  if (model) model->SynServerTime();
}

void GXController::UpdateLoginTime(std::int64_t serverUtcSeconds) {
  if (model) model->DailyBonus().UpdateLoginTime(serverUtcSeconds);
}

// ---------------------------------------------------------------- helpers

void GXController::OpenDialog(const char* key, ControllerScreens::Messages messages) {
  // The loaded scene decides which screen manager gets the key. A refused move is ignored, because
  // the callers return false in either case.
  Screens().Next(mv::SceneManager::Instance().IsPlayingScene(), key, messages);
}

void GXController::PlaySound(std::string_view clip) {
  // Without a sound player in the world the clip is skipped, and the grant it accompanies still
  // stands.
  if (qJ::ISoundPlayer* sounds = GetWorld().GetService<qJ::ISoundPlayer>()) sounds->PlayOneShot(clip);
}

std::string GXController::UnlockedLevels() const { return std::to_string(model->UnlockLevelNum()); }

ControllerScreens& GXController::Screens() {
  // Falls back to the screenless implementation, so callers use the result without a null check.
  return qJ::WorldServices::Get<ControllerScreens, ScreenlessControllerScreens>(GetWorld());
}

eng::PreferenceStore& GXController::Prefs() {
  eng::World& world = GetWorld();
  if (eng::PreferenceStore* prefs = world.GetService<eng::PreferenceStore>()) return *prefs;
  eng::Log::Warning("no preference store installed: the saved state of this run stays in memory");
  // The memory store becomes the world's service, so later calls find the same store and the
  // warning is not repeated.
  world.SetService<eng::PreferenceStore>(eng::PreferenceStore::InMemory());
  return *world.GetService<eng::PreferenceStore>();
}

}  // namespace Database
