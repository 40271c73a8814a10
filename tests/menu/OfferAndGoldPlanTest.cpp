// The limited-time offer and the daily gold plan on their shipped pages, worked by taps on the
// phone's host: the offer counts down and closes when over, a purchase is asked once and granted
// once however the host reports it, and a late report moves back only from the offer; the first
// close of the offer shows the plan; the plan pays one day's gold per local day of the server
// clock in two time zones, also across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/ModelClock.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UIButton.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UIBonus199State.h"
#include "menu/UIMainPageState.h"
#include "menu/UISpecialOfferState.h"
#include "menu/WeaponPageKit.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/messages/VantorHandler.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/TestHost.h"
#include "tests/support/UITestPointer.h"

namespace mv::ui::test {
namespace {

using Database::ModelClock;
using qJ::MainUIManager;

constexpr std::int64_t kNow = 1'710'072'000;  // 2024-03-10 12:00:00 UTC
constexpr std::int64_t kHour = 3600;

class OfferAndGoldPlan : public MenuScreensTest {
 protected:
  OfferAndGoldPlan() {
    world.Clock().SetFixedUtc(static_cast<double>(kNow));
    host->Answer("isPurchaseOn", true);
    qJ::PlatformSession::Install(world, host);
    for (int i = 0; i < 3; ++i) ServerTime(kNow);
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    UIMainPageState::isAutoOpenBonus199 = true;  // no pop-up of its own over these tests
    Go(MainUIManager::UI_MAIN_PAGE);
  }
  ~OfferAndGoldPlan() override { eng::WallClock::SetTimeZone("UTC"); }

  void Go(const std::string& key) {
    ASSERT_TRUE(manager->Next(key)) << key;
    Frames(4);
  }
  void ServerTime(std::int64_t utc) { Deliver("GetServerTime", std::to_string(utc)); }
  void Deliver(const std::string& method, const std::string& argument) {
    qJ::PlatformSession::Of(world).Post({qJ::VantorHandler::kObjectName, method, argument});
    Frames();
  }
  // The offer started `hoursAgo` hours before now on the device clock.
  void StartOffer(double hoursAgo) {
    const double start = static_cast<double>(kNow) - hoursAgo * static_cast<double>(kHour);
    Model().SetLtoStartTimeTicks(ModelClock::kEpochTicks +
                                 static_cast<std::int64_t>(start) * ModelClock::kTicksPerSecond);
  }
  eng::SceneObject& Page(const char* key) { return *manager->Owner().FindChild(key); }
  eng::UILabel* Label(const char* key, const char* path) {
    eng::SceneObject* o = Page(key).FindChild(path);
    return o ? o->GetComponent<eng::UILabel>() : nullptr;
  }
  std::string Text(const char* key, const char* path) {
    eng::UILabel* label = Label(key, path);
    return label ? label->Text() : "<missing>";
  }
  void Tap(const char* key, const char* path, int frames = 4) {
    ASSERT_NE(pointer.Tap(Page(key), path), nullptr) << key << "/" << path;
    Frames(frames);
  }
  // Two clicks inside one frame, before the close that the first asks for acts.
  void DoubleTap(const char* key, const char* path) {
    auto* button = Page(key).FindChild(path)->GetComponent<eng::UIButton>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Invoke();
    button->onClick.Invoke();
    Frames(6);
  }
  std::size_t Purchases() const { return host->CountOf("purchase"); }
  std::string Current() const { return manager->CurrentStateKey(); }

  std::shared_ptr<vq::SDK::TestHost> host = std::make_shared<vq::SDK::TestHost>();
  eng::UITestPointer pointer{world, [this] { Frames(); }};
};

TEST_F(OfferAndGoldPlan, ThePagesHoldTheirContracts) {
  for (const eng::PageContract& c : {UISpecialOfferState::Contract(), UIBonus199State::Contract()})
    EXPECT_EQ(c.CheckTemplate(world.GetResources()), std::vector<std::string>{}) << c.Page();
}

// From the main page's entrance: the bundle and the time left, which runs down once a second and
// closes the offer when it is over; an offer over before it opens closes at once.
TEST_F(OfferAndGoldPlan, TheOfferCountsDownAndClosesWhenItIsOver) {
  Model().OneShot().SetIsOpenBonus199Lto(true);
  StartOffer(48 - 30 - (5 * 60 + 9) / 3600.0);  // 30 h 05 min 09 s left
  Go(MainUIManager::UI_LOADING);
  Go(MainUIManager::UI_MAIN_PAGE);
  Tap(UIMainPageState::kKey, "main_lto/main_lto_saleitem");
  ASSERT_EQ(Current(), UISpecialOfferState::kKey);
  const auto& offer = *Database::PMConfig::PMConfigReader::Instance().ltOffer.GetLtoBean();
  EXPECT_EQ(Text(UISpecialOfferState::kKey, UISpecialOfferState::kNumGold),
            std::to_string(offer.NumReward3));
  EXPECT_EQ(
      Text(UISpecialOfferState::kKey, UISpecialOfferState::kGunName),
      WeaponPageKit::Upper(
          Database::PMConfig::PMConfigReader::Instance().weapon.GetWeapon(offer.Reward2)->Name));
  EXPECT_EQ(Text(UISpecialOfferState::kKey, UISpecialOfferState::kTimeLeft), "30 H 05 M 09 S");
  world.Clock().SetFixedUtc(static_cast<double>(kNow + 2));
  Frames(8);  // a second of game time
  EXPECT_EQ(Text(UISpecialOfferState::kKey, UISpecialOfferState::kTimeLeft), "30 H 05 M 07 S");
  world.Clock().SetFixedUtc(static_cast<double>(kNow + 30 * kHour + 5 * 60 + 9));
  Frames(12);
  EXPECT_EQ(Current(), MainUIManager::UI_MAIN_PAGE) << "over while shown";

  // Opened when already over (the page was entered before the end): it goes at once.
  world.Clock().SetFixedUtc(static_cast<double>(kNow));
  Go(MainUIManager::UI_LOADING);
  Go(MainUIManager::UI_MAIN_PAGE);
  world.Clock().SetFixedUtc(static_cast<double>(kNow + 31 * kHour));
  Go(MainUIManager::UI_SPECIAL_OFFER);
  Frames(3);
  EXPECT_EQ(Current(), MainUIManager::UI_MAIN_PAGE);

  // Never started: the countdown keeps its text.
  Model().SetLtoStartTimeTicks(Database::GXModel::kLtoNotStarted);
  Label(UISpecialOfferState::kKey, UISpecialOfferState::kTimeLeft)->SetText("as laid out");
  Go(MainUIManager::UI_SPECIAL_OFFER);
  EXPECT_EQ(Current(), UISpecialOfferState::kKey);
  EXPECT_EQ(Text(UISpecialOfferState::kKey, UISpecialOfferState::kTimeLeft), "as laid out");
}

// A double tap asks once; the report grants the weapon and the gold once, also when the host
// repeats it or the game was restarted in between, and closes the offer. A report that arrives
// after the player has moved on pays but leaves the player where he is.
TEST_F(OfferAndGoldPlan, TheOfferIsAskedAndGrantedOnceAndALateReportMovesNoScreen) {
  Model().OneShot().SetIsOpenBonus199Lto(true);
  const auto& offer = *Database::PMConfig::PMConfigReader::Instance().ltOffer.GetLtoBean();
  for (const std::string how : {"while shown", "late", "after a restart"}) {
    SCOPED_TRACE(how);
    Model().SetIsAdFree(false);
    StartOffer(1);
    const int gold = Model().Gold();
    const std::size_t asked = Purchases();
    Go(MainUIManager::UI_SPECIAL_OFFER);
    DoubleTap(UISpecialOfferState::kKey, UISpecialOfferState::kBuy);
    EXPECT_EQ(Purchases(), asked + 1);
    EXPECT_EQ(host->CallsOf("purchase").back().args, std::vector<vq::SDK::HostArg>{12});
    EXPECT_EQ(Model().Gold(), gold) << "nothing before the report";
    if (how == "late") {
      Tap(UISpecialOfferState::kKey, UISpecialOfferState::kClose);
      Go(MainUIManager::UI_STORE);
    } else if (how == "after a restart") {
      world.Destroy(&Controller().Owner());
      Frames();
      Controller();  // the next run's, over the saved state
    }
    Deliver("PurchaseSuccess", "12");
    Deliver("PurchaseSuccess", "12");  // the host repeats itself
    Frames(4);
    Database::GXModel& m = Model();
    EXPECT_EQ(m.Gold(), gold + offer.NumReward3);
    EXPECT_TRUE(m.Weapon().IsBought(offer.Reward2));
    EXPECT_TRUE(m.IsAdFree());
    EXPECT_EQ(m.LtoStartTimeTicks(), Database::GXModel::kLtoBought);
    EXPECT_EQ(Current(), how == "late" ? MainUIManager::UI_STORE : MainUIManager::UI_MAIN_PAGE);
    if (how == "late") Go(MainUIManager::UI_MAIN_PAGE);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The first close on the main page shows the plan 0.8 s later, once an install; a close after
// which the player left the page shows nothing and keeps the once-only flag.
TEST_F(OfferAndGoldPlan, TheFirstCloseOfTheOfferShowsTheGoldPlanOnce) {
  StartOffer(1);
  Database::GXOneShot& once = Model().OneShot();
  Go(MainUIManager::UI_SPECIAL_OFFER);
  Tap(UISpecialOfferState::kKey, UISpecialOfferState::kClose, 2);
  Go(MainUIManager::UI_STORE);  // left the page within the 0.8 s
  Frames(8);
  EXPECT_EQ(Current(), MainUIManager::UI_STORE);
  EXPECT_FALSE(once.IsOpenBonus199Lto());

  Go(MainUIManager::UI_MAIN_PAGE);
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first close" : "second close");
    Go(MainUIManager::UI_SPECIAL_OFFER);
    Tap(UISpecialOfferState::kKey, UISpecialOfferState::kClose);
    EXPECT_EQ(Current(), MainUIManager::UI_MAIN_PAGE);
    Frames(4);  // 1 s after the close
    EXPECT_EQ(Current(), first ? MainUIManager::UI_BONUS_199 : MainUIManager::UI_MAIN_PAGE);
    EXPECT_TRUE(once.IsOpenBonus199Lto());
    Frames(4);  // the plan's pop
    if (first) Tap(UIBonus199State::kKey, UIBonus199State::kClose);
  }
}

// Joined by a report of the host, the plan pays the day's gold once (a double tap, a second
// opening the same day, a restart), shows the wait in grey until the next local day on the
// server clock, and then pays again; in a zone east and a zone west of UTC.
TEST_F(OfferAndGoldPlan, TheGoldPlanPaysOncePerLocalDayInEveryZone) {
  struct Zone {
    const char* tz;
    std::int64_t toMidnight;  // seconds from kNow to the next local midnight
  };
  for (const Zone& zone : {Zone{"JST-9", 3 * kHour}, Zone{"EST5", 17 * kHour}}) {
    SCOPED_TRACE(zone.tz);
    eng::WallClock::SetTimeZone(zone.tz);
    world.Clock().SetFixedUtc(static_cast<double>(kNow));
    ServerTime(kNow);
    Model().Bonus199().NewUser();
    const int daily = Model().Bonus199().dailyGoldNum;
    const int total = Model().Bonus199().totalGold;
    Go(MainUIManager::UI_BONUS_199);
    const char* key = UIBonus199State::kKey;
    EXPECT_EQ(Text(key, UIBonus199State::kJoin), UIBonus199State::kJoinText);
    EXPECT_EQ(Text(key, UIBonus199State::kAvailable), std::to_string(daily));
    EXPECT_EQ(Text(key, UIBonus199State::kTotRemain), std::to_string(total));
    const std::size_t asked = Purchases();
    DoubleTap(key, UIBonus199State::kJoin);
    EXPECT_EQ(Purchases(), asked + 1);
    Deliver("PurchaseSuccess", "13");
    Deliver("PurchaseSuccess", "13");
    EXPECT_EQ(Text(key, UIBonus199State::kJoin), UIBonus199State::kClaimText);

    const int gold = Model().Gold();
    DoubleTap(key, UIBonus199State::kJoin);
    EXPECT_EQ(Model().Gold(), gold + daily);
    EXPECT_EQ(Current(), MainUIManager::UI_MAIN_PAGE);
    Database::GXModel& again = *[this] {
      world.Destroy(&Controller().Owner());
      Frames();
      return Controller().model.get();
    }();
    // Just before local midnight: nothing to collect, the button greyed and off.
    world.Clock().SetFixedUtc(static_cast<double>(kNow + zone.toMidnight - 60));
    ServerTime(kNow + zone.toMidnight - 60);
    Go(MainUIManager::UI_BONUS_199);
    EXPECT_EQ(Text(key, UIBonus199State::kJoin), UIBonus199State::kWaitText);
    EXPECT_EQ(Label(key, UIBonus199State::kJoin)->color, UIBonus199State::kWaitColor);
    EXPECT_FALSE(
        Page(key).FindChild(UIBonus199State::kJoin)->GetComponent<eng::UIButton>()->IsEnabled());
    EXPECT_EQ(Text(key, UIBonus199State::kTotRemain), std::to_string(total - daily));
    Tap(key, UIBonus199State::kClose);
    EXPECT_EQ(again.Gold(), gold + daily);
    // Past it: the next day's gold.
    ServerTime(kNow + zone.toMidnight + 60);
    Go(MainUIManager::UI_BONUS_199);
    EXPECT_EQ(Text(key, UIBonus199State::kJoin), UIBonus199State::kClaimText);
    EXPECT_EQ(Label(key, UIBonus199State::kJoin)->color, eng::Color::White());
    Tap(key, UIBonus199State::kJoin);
    EXPECT_EQ(again.Gold(), gold + 2 * daily);
    EXPECT_EQ(Current(), MainUIManager::UI_MAIN_PAGE);
  }
}

}  // namespace
}  // namespace mv::ui::test
