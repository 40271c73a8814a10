// The store, the currency shop and the paying dialogs on their shipped pages in the menu scene,
// worked by taps on the real widgets: every item and pack is charged and granted exactly once
// (double taps, repeated and late host reports), a short payment leads through the no-currency
// dialog to the shop, and the energy and free-training countdowns run on a set clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/PMConfigReader.h"
#include "engine/core/WallClock.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "framework/scene/SceneSwitcher.h"
#include "menu/UIFreeTrainState.h"
#include "menu/UIStoreState.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/controller/CurrencyPacks.h"
#include "platform/messages/VantorHandler.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/TestHost.h"
#include "tests/support/UITestPointer.h"
#include "ui/UIBuyBoosterState.h"
#include "ui/UICurrencyState.h"
#include "ui/UIEnergyState.h"
#include "ui/UINOCurrencyState.h"

namespace mv::ui::test {
namespace {

using qJ::MainUIManager;

// 2024-03-10 12:00:00 UTC, 21:00 in the player's zone nine hours east.
constexpr std::int64_t kNow = 1'710'072'000;

class Store : public MenuScreensTest {
 protected:
  Store() {
    eng::WallClock::SetTimeZone("JST-9");
    world.Clock().SetFixedUtc(static_cast<double>(kNow));
    host->Answer("isPurchaseOn", true);
    host->Answer("isVideoAdsReady", true);
    host->Answer("getAndroidVersion", 30);
    qJ::PlatformSession::Install(world, host);
    for (int i = 0; i < 3; ++i) Deliver("GetServerTime", std::to_string(kNow));
    Model().SetCash(100000);
    Model().SetGold(10000);
    Go(MainUIManager::UI_MAIN_PAGE);
  }
  ~Store() override { eng::WallClock::SetTimeZone("UTC"); }

  void Go(const std::string& key, const qJ::UIMessages& messages = {}) {
    ASSERT_TRUE(manager->Next(key, messages)) << key;
    Frames(4);  // both transitions and the pop
  }
  void Deliver(const std::string& method, const std::string& argument) {
    qJ::PlatformSession::Of(world).Post({qJ::VantorHandler::kObjectName, method, argument});
    Frames();
  }
  eng::SceneObject& Page(const char* key) { return *manager->Owner().FindChild(key); }
  bool Shown(const char* key, const std::string& path) {
    eng::SceneObject* o = Page(key).FindChild(path);
    return o && o->ActiveInHierarchy();
  }
  std::string Text(const char* key, const std::string& path) {
    eng::SceneObject* o = Page(key).FindChild(path);
    auto* label = o ? o->GetComponent<eng::UILabel>() : nullptr;
    return label ? label->Text() : "<missing>";
  }
  void Tap(const char* key, const std::string& path) {
    ASSERT_NE(pointer.Tap(Page(key), path), nullptr) << key << "/" << path;
    Frames(4);
  }
  // Two taps of one button inside one frame, before the close that the first asks for acts.
  void DoubleTap(const char* key, const std::string& path, int frames = 6) {
    eng::SceneObject* o = Page(key).FindChild(path);
    ASSERT_NE(o, nullptr) << path;
    auto* button = o->GetComponent<eng::UIButton>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Invoke();
    button->onClick.Invoke();
    Frames(frames);
  }

  std::shared_ptr<vq::SDK::TestHost> host = std::make_shared<vq::SDK::TestHost>();
  eng::UITestPointer pointer{world, [this] { Frames(); }};
};

TEST_F(Store, ThePagesHoldTheirContracts) {
  for (const eng::PageContract& contract :
       {UIStoreState::Contract(), UICurrencyState::Contract(), UIBuyBoosterState::Contract(),
        UINOCurrencyState::Contract(), UIEnergyState::Contract(), UIFreeTrainState::Contract()})
    EXPECT_EQ(contract.CheckTemplate(world.GetResources()), std::vector<std::string>{});
}

// Each tile through the buy-booster dialog: the price once in its currency, the item once, the
// dialog's texts from the row; a one-time item then blocks its tile.
TEST_F(Store, EveryItemIsChargedAndGrantedOnceEvenOnADoubleTap) {
  struct Case {
    int tile;
    int cash, gold;         // paid
    int grenades, medkits;  // granted
    const char* amount;     // the dialog's amount label, "" when hidden
    const char* title;
    bool oneTime;
  };
  const Case cases[] = {
      {0, 500, 0, 0, 3, "x3", "MED KIT", false},
      {1, 600, 0, 3, 0, "x3", "GRENADE", false},
      {2, 0, 20, 5, 5, "x5", "COMBAT PACK", false},
      {3, 0, 150, 0, 0, "x2", "DOUBLE ENERGY", true},
      {4, 0, 100, 0, 0, "x2", "DOUBLE TRAINING", true},
      {5, 0, 900, 0, 0, "", "ALL WEAPONS", true},
  };
  Go(MainUIManager::UI_STORE);
  Database::GXModel& m = Model();
  for (const Case& c : cases) {
    const std::string tile = UIStoreState::TilePath(c.tile) + "/";
    const int cash = m.Cash(), gold = m.Gold();
    const int grenades = m.Props().NumGrenade(), medkits = m.Props().NumMedKit();
    Tap(UIStoreState::kKey, tile + UIStoreState::strTileBuy);
    ASSERT_EQ(manager->CurrentStateKey(), MainUIManager::UI_BUY_BOOSTER) << c.tile;
    EXPECT_EQ(Text("buyboosterpanel", UIBuyBoosterState::strTitle), c.title);
    EXPECT_EQ(Shown("buyboosterpanel", UIBuyBoosterState::strNumProp), *c.amount != '\0') << c.tile;
    if (*c.amount) {
      EXPECT_EQ(Text("buyboosterpanel", UIBuyBoosterState::strNumProp), c.amount);
    }
    EXPECT_EQ(Shown("buyboosterpanel", UIBuyBoosterState::strOnSale), c.tile == 5);
    DoubleTap("buyboosterpanel", UIBuyBoosterState::strBuy);
    EXPECT_EQ(manager->CurrentStateKey(), UIStoreState::kKey) << c.tile;
    EXPECT_EQ(cash - m.Cash(), c.cash) << c.tile;
    EXPECT_EQ(gold - m.Gold(), c.gold) << c.tile;
    EXPECT_EQ(m.Props().NumGrenade() - grenades, c.grenades) << c.tile;
    EXPECT_EQ(m.Props().NumMedKit() - medkits, c.medkits) << c.tile;
    EXPECT_EQ(Shown(UIStoreState::kKey, tile + UIStoreState::strTileOwned), c.oneTime) << c.tile;
    if (c.oneTime) {  // the owned overlay takes the next tap
      Tap(UIStoreState::kKey, tile + UIStoreState::strTileBuy);
      EXPECT_EQ(manager->CurrentStateKey(), UIStoreState::kKey) << c.tile;
    }
  }
  EXPECT_TRUE(m.Props().IsDoubleEnergy());
  EXPECT_TRUE(m.Props().IsDoubleTrain());
  EXPECT_TRUE(m.Props().IsUnlockAllGun());
  EXPECT_EQ(Text(UIStoreState::kKey, UIStoreState::strOwnGrenade),
            std::string("x").append(std::to_string(m.Props().NumGrenade())));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Too little gold: nothing is paid, the top bar still refreshes on its next showing, and the
// no-currency dialog names the shortfall and leads to the gold packs.
TEST_F(Store, AShortPaymentLeadsThroughTheNoCurrencyDialogToTheGoldPacks) {
  Model().SetGold(5);
  Go(MainUIManager::UI_STORE);
  Tap(UIStoreState::kKey, UIStoreState::TilePath(2) + "/" + UIStoreState::strTileBuy);
  Tap("buyboosterpanel", UIBuyBoosterState::strBuy);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_NOCURRENCY);
  EXPECT_EQ(Model().Gold(), 5);
  EXPECT_TRUE(WinTopBar::isNextTimeRefresh) << "cleared only by a grant";
  EXPECT_TRUE(Shown("nocurrencypanel", UINOCurrencyState::strTitleGold));
  EXPECT_FALSE(Shown("nocurrencypanel", UINOCurrencyState::strTitleCash));
  EXPECT_EQ(Text("nocurrencypanel", UINOCurrencyState::strNeedMore), "You need more gold:");
  EXPECT_EQ(Text("nocurrencypanel", UINOCurrencyState::strNum), "15");
  Tap("nocurrencypanel", UINOCurrencyState::strBuy);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_CURRENCY);
  EXPECT_TRUE(Shown("currencyspanel", UICurrencyState::GoldPackButton(1)));
  EXPECT_FALSE(Shown("currencyspanel", UICurrencyState::CashPackButton(1)));
  Tap("currencyspanel", UICurrencyState::strCashView);
  EXPECT_TRUE(Shown("currencyspanel", UICurrencyState::CashPackButton(6)));
  EXPECT_FALSE(Shown("currencyspanel", UICurrencyState::GoldPackButton(6)));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every pack: the tap only asks the host; the host's report grants the pack once, a repeated
// report nothing, and a report that comes after the shop was left still grants.
TEST_F(Store, EveryPackIsGrantedOncePerReportWhetherTheShopIsOpenOrNot) {
  Database::GXModel& m = Model();
  for (int n = 1; n <= 6; ++n) {
    for (const bool gold : {false, true}) {
      const int id = gold ? n - 1 : n + 5;
      const int amount =
          gold ? Database::CurrencyPacks::goldNum[n - 1] : Database::CurrencyPacks::cashNum[n - 1];
      m.SetIsAdFree(false);
      Go(MainUIManager::UI_CURRENCY, {std::string(gold ? "gold" : "cash")});
      const int before = gold ? m.Gold() : m.Cash();
      Tap("currencyspanel",
          gold ? UICurrencyState::GoldPackButton(n) : UICurrencyState::CashPackButton(n));
      ASSERT_FALSE(host->CallsOf("purchase").empty());
      EXPECT_EQ(host->CallsOf("purchase").back().args, std::vector<vq::SDK::HostArg>{id});
      EXPECT_EQ(gold ? m.Gold() : m.Cash(), before) << "nothing before the report: " << id;
      const bool late = n % 2 == 0;  // every other report comes once the shop is left
      if (late) Go(MainUIManager::UI_MAIN_PAGE);
      Deliver("PurchaseSuccess", std::to_string(id));
      Deliver("PurchaseSuccess", std::to_string(id));  // the host repeats itself
      Frames(30);                                      // the change label lands
      EXPECT_EQ((gold ? m.Gold() : m.Cash()) - before, amount) << id;
      EXPECT_EQ(m.IsAdFree(), n > 1) << id;
      if (!late) Go(MainUIManager::UI_MAIN_PAGE);
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The energy dialog on a set clock: the amount and the time to the next unit; a refill to full
// for gold once on a double tap; the double-energy item hides its offer and centres the refill.
TEST_F(Store, TheEnergyDialogCountsDownRefillsOnceAndCentresTheRefillOnceDoubled) {
  Database::GXModel& m = Model();
  m.SetEnergy(0);
  m.EnergyManager().SetTimeStampSec(m.EnergyManager().CurrentTimeSec() - 61);
  Go(MainUIManager::UI_ENERGY);
  const std::string full = std::to_string(m.EnergyManager().MaxNum());
  EXPECT_EQ(Text("energypanel", UIEnergyState::strNumEnergy), "[ff9292]0[-]/" + full);
  EXPECT_EQ(Text("energypanel", UIEnergyState::strTimeRemain), "04 M 59 S");
  EXPECT_EQ(Text("energypanel", UIEnergyState::strNumGold), "20");
  EXPECT_EQ(Text("energypanel", UIEnergyState::strDoubleNumGold), "150");
  world.Clock().SetFixedUtc(static_cast<double>(kNow + 2));
  Frames(8);  // a second of game time: the dialog's clock slot
  EXPECT_EQ(Text("energypanel", UIEnergyState::strTimeRemain), "04 M 57 S");

  const int gold = m.Gold();
  DoubleTap("energypanel", UIEnergyState::strBtnRefillEnergy);
  EXPECT_EQ(gold - m.Gold(), 20);
  EXPECT_TRUE(m.IsEnergyFull());
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);

  m.SetEnergy(1);
  Go(MainUIManager::UI_ENERGY);
  auto* refill =
      Page("energypanel").FindChild(UIEnergyState::strRefill)->GetComponent<eng::UIAnchor>();
  const float laidOut = refill->relativeOffset.x;
  EXPECT_NE(laidOut, 0.5f);
  DoubleTap("energypanel", UIEnergyState::strBtnDoubleEnergy);
  EXPECT_EQ(gold - 20 - m.Gold(), 150);
  EXPECT_TRUE(m.Props().IsDoubleEnergy());
  Go(MainUIManager::UI_ENERGY);
  EXPECT_FALSE(Shown("energypanel", UIEnergyState::strDoubleEnergy));
  EXPECT_EQ(refill->relativeOffset.x, 0.5f);

  m.SetEnergy(m.EnergyManager().MaxNum());  // full while open: it closes within a second
  Frames(8);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The energy video: once a local day of the server clock. After the day's reward the group is
// hidden until the player's next midnight, not UTC's.
TEST_F(Store, TheEnergyVideoIsOfferedOnceADayInThePlayersZone) {
  Database::GXModel& m = Model();
  m.SetEnergy(0);
  Go(MainUIManager::UI_ENERGY);
  ASSERT_TRUE(Shown("energypanel", UIEnergyState::strVideoAd));
  Tap("energypanel", UIEnergyState::strVideoAd);
  EXPECT_EQ(host->CountOf("showVideoAds"), 1u);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
  EXPECT_EQ(m.VantorAd().LastRewardType(), Database::GXVantorAd::TYPE_ENERGY);
  m.VantorAd().SetLastEnergyClaimTimeUtcSec(kNow);  // the day's reward, as its dialog claims it
  struct Case {
    std::int64_t at;
    bool offered;
  };
  const Case cases[] = {
      {kNow + 2 * 3600, false},      // 23:00 local, the same day
      {kNow + 3 * 3600 + 60, true},  // 00:01 local the next day, still the day before in UTC
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) Deliver("GetServerTime", std::to_string(c.at));
    m.SetEnergy(0);
    Go(MainUIManager::UI_ENERGY);
    EXPECT_EQ(Shown("energypanel", UIEnergyState::strVideoAd), c.offered) << c.at;
    Go(MainUIManager::UI_MAIN_PAGE);
  }
}

// The free trainings: the store shows the count or, with none left, the server-clock countdown
// (or "offline"); the dialog refills them for gold once; a double tap spends one training.
TEST_F(Store, TheFreeTrainingsCountDownRefillForGoldAndStartOneLevelPerTap) {
  Database::GXModel& m = Model();
  Database::RecoveryData& free = m.FreeHPManager();
  free.SetRemainNum(0);
  free.SetTimeStampSec(kNow - 3661);
  Go(MainUIManager::UI_STORE);
  EXPECT_FALSE(Shown(UIStoreState::kKey, UIStoreState::strFreeTrain));
  EXPECT_EQ(Text(UIStoreState::kKey, UIStoreState::strRemainTime), "02H58M59S");
  EXPECT_EQ(Text(UIStoreState::kKey, UIStoreState::strOffline), "FREE TRAINING:");

  Tap(UIStoreState::kKey, UIStoreState::strGrayButton);
  ASSERT_EQ(manager->CurrentStateKey(), MainUIManager::UI_FREE_TRAIN);
  // The server clock runs on while the dialog opens.
  EXPECT_EQ(Text("trainpanel", UIFreeTrainState::strTimeRemain).rfind("02 H 58 M 5", 0), 0u);
  EXPECT_EQ(Text("trainpanel", UIFreeTrainState::strNumGold), "10");
  const int gold = m.Gold();
  DoubleTap("trainpanel", UIFreeTrainState::strBtnBuy);
  EXPECT_EQ(gold - m.Gold(), 10);
  EXPECT_EQ(m.RemainFreeHPNum(), m.MaxFreeTrainNum());
  EXPECT_EQ(manager->CurrentStateKey(), UIStoreState::kKey);
  EXPECT_TRUE(Shown(UIStoreState::kKey, UIStoreState::strFreeTrain));
  EXPECT_EQ(Text(UIStoreState::kKey, std::string(UIStoreState::strFreeRedDot) + "/lb_num"),
            std::to_string(m.MaxFreeTrainNum()));

  EXPECT_TRUE(errors.empty()) << errors.front();
  const int trainings = m.RemainFreeHPNum();
  DoubleTap(UIStoreState::kKey, UIStoreState::strGreenButton, 0);
  EXPECT_EQ(m.RemainFreeHPNum(), trainings - 1);
  EXPECT_TRUE(SceneSwitcher::Instance().IsSwitching()) << "on its way to a training level";
}

}  // namespace
}  // namespace mv::ui::test
