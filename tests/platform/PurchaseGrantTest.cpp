// Real-money purchases end to end: asked of the host only when it can take them, recorded as a
// saved request, granted on the host's report against that request exactly once (by the shop
// screen when one of its kind is there, else by the controller), and saved at once. Off the
// phone nothing is granted unless the debug instant grant is on, and the shop says so.
#include <functional>
#include <stdexcept>

#include "data/tables/PMConfigReader.h"
#include "engine/core/SceneObject.h"
#include "framework/debug/DebugConfig.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/controller/CurrencyPacks.h"
#include "platform/controller/PendingPurchases.h"
#include "platform/messages/VantorHandler.h"
#include "tests/platform/ControllerFixture.h"

namespace Database::test {
namespace {

using BP = qJ::BrumblePlatform;
using qJ::VantorHandler;

// The tests walk a purchase through its round trip: Buy asks through the static platform calls,
// Reported plays the host's answer, and Pending reads the request count from the preference store.
// Gold and cash are compared as differences from a value read beforehand, so the model's starting
// amounts don't matter.
class PurchaseGrantTest : public ControllerTest {
 protected:
  void Buy(int id) {
    BP::Purchase(id);
    // The frame lets anything the request set off arrive before the test goes on. With the debug
    // instant grant on, the report comes by itself in this frame.
    Step();
  }
  void Reported(int id) { Deliver("PurchaseSuccess", std::to_string(id)); }
  int Pending(int id) const { return PendingPurchases::Count(*prefs, id); }
};

// The amounts are what one purchase adds, while adFree is the flag's final value, because the loop
// resets it before each purchase.
struct ProductCase {
  int id;
  int cash;  // granted
  int gold;
  bool adFree;
  std::vector<std::string> events;  // analytics events of the grant
  vq::SDK::HostStringMap revenue;   // the revenue event's parameters; empty for none
};

TEST_F(PurchaseGrantTest, EachProductIsGrantedOnceOnTheHostsReportAndSaved) {
  // Taken from the configuration table, so the expected amount for product 12 follows the table
  // when the offer changes.
  const int offerGold = PMConfig::PMConfigReader::Instance().ltOffer.GetLtoBean()->NumReward3;
  // The rows take products from each kind: 0 to 5 are gold packs, 6 to 11 cash packs, 12 the
  // limited offer and 13 the daily gold plan. They run against one model, so what a row leaves
  // behind is still there for the next, and their order is part of the test.
  const ProductCase cases[] = {
      {0, 0, 50, false, {"First_Dollar_Consumed", "Dollar_Consumed"}, {{"type", "gold"}, {"dollars", "1.99"}}},
      {3, 0, 650, true, {"Dollar_Consumed"}, {{"type", "gold"}, {"dollars", "19.99"}}},
      {5, 0, 3500, true, {"Dollar_Consumed"}, {{"type", "gold"}, {"dollars", "99.99"}}},
      {6, 5000, 0, false, {"Dollar_Consumed"}, {{"type", "cash"}, {"dollars", "1.99"}}},
      {7, 13000, 0, true, {"Dollar_Consumed"}, {{"type", "cash"}, {"dollars", "4.99"}}},
      {11, 350000, 0, true, {"Dollar_Consumed"}, {{"type", "cash"}, {"dollars", "99.99"}}},
      {12, 0, offerGold, true, {"Dollar_Consumed", "LimitedOffer_Purchased"}, {{"type", "LTO"}, {"dollars", "4.99"}}},
      {13, 0, 0, false, {"DailyGoldPlan_Purchased"}, {}},
  };
  UsePhone(true);
  GXModel& m = Model();
  for (const ProductCase& c : cases) {
    // Product 5 leaves the flag on and product 6 must leave it off, so without this reset the row
    // for 6 would fail on its predecessor's result.
    m.SetIsAdFree(false);
    const int cash = m.Cash();
    const int gold = m.Gold();
    Buy(c.id);
    EXPECT_EQ(host->CallsOf("purchase").back().args, std::vector<vq::SDK::HostArg>{c.id}) << c.id;
    EXPECT_EQ(Pending(c.id), 1) << c.id;
    EXPECT_FALSE(prefs->HasUnsavedChanges()) << "the request is saved: " << c.id;
    EXPECT_EQ(m.Gold(), gold) << "nothing before the report: " << c.id;
    // Drops whatever the request itself sent, so the list compared below holds only the events of
    // the grant.
    events.clear();
    Reported(c.id);
    Reported(c.id);  // the host repeats itself
    // Measured after both reports: for product 3 the gold must rise by 650, and a second grant
    // would make it 1300.
    EXPECT_EQ(m.Cash() - cash, c.cash) << c.id;
    EXPECT_EQ(m.Gold() - gold, c.gold) << c.id;
    EXPECT_EQ(m.IsAdFree(), c.adFree) << c.id;
    EXPECT_EQ(Pending(c.id), 0) << c.id;
    EXPECT_FALSE(prefs->HasUnsavedChanges()) << "saved with the grant: " << c.id;
    EXPECT_EQ(EventNames(), c.events) << c.id;
    // Product 13 is expected to send no such event. The pointer is then null and an empty map
    // stands in for its parameters.
    const qJ::AnalyticsEvent* revenue = LastEvent("Dollar_Consumed");
    EXPECT_EQ(revenue ? *revenue->parameters : vq::SDK::HostStringMap{}, c.revenue) << c.id;
  }
  EXPECT_TRUE(m.Bonus199().HasBonus199());
  // The offer hands out two things: the gold from NumReward3, checked in its row, and the weapon
  // named by Reward2, checked here because it is lasting state and not an amount.
  EXPECT_TRUE(m.Weapon().IsBought(PMConfig::PMConfigReader::Instance().ltOffer.GetLtoBean()->Reward2));
}

TEST_F(PurchaseGrantTest, AReportWithoutARequestAndAnUnknownProductGrantNothing) {
  UsePhone(true);
  GXModel& m = Model();
  const int gold = m.Gold();
  // Product 3 is a real product but was never asked for. The gold was read before both attempts,
  // so the single check below covers this report and the one for product 14.
  Reported(3);
  Buy(14);
  Reported(14);
  EXPECT_EQ(m.Gold(), gold);
  // No request may stay behind for the unknown product, or a later report could still be matched
  // against it.
  EXPECT_EQ(Pending(14), 0);
  EXPECT_TRUE(LoggedError("product 14"));
}

TEST_F(PurchaseGrantTest, ThePhoneRefusesWithAToastWhilePurchasingIsOff) {
  // The argument sets the host's answer to whether purchasing is on.
  UsePhone(false);
  GXModel& m = Model();
  const int gold = m.Gold();
  Buy(2);
  EXPECT_EQ(host->CountOf("purchase"), 0u);
  ASSERT_EQ(host->CountOf("showToast"), 1u);
  EXPECT_EQ(host->CallsOf("showToast")[0].args, std::vector<vq::SDK::HostArg>{std::string(BP::kPurchaseOffToast)});
  EXPECT_EQ(Pending(2), 0);
  // The refused purchase left no request, so even a success report from the host has nothing to be
  // granted against.
  Reported(2);
  EXPECT_EQ(m.Gold(), gold);
  EXPECT_EQ(Controller().PurchaseNotice(), "") << "the phone's shop has nothing to add";
}

TEST_F(PurchaseGrantTest, TheShopScreenGrantsItsOwnProductsAndWhenItGoesTheControllerDoes) {
  UsePhone(true);
  GXController& c = Controller();
  GXModel& m = Model();
  eng::SceneObject& shop = world.CreateObject("currencyspanel");
  VantorHandler& handler = VantorHandler::Instance();
  handler.onGoldSuccess.Assign(&shop, [&](int id) {
    // The callback also hears ids that are not gold packs, so the range check must come before the
    // id is used as an index into goldNum.
    if (id >= 0 && id < 6) c.ChangeGold(CurrencyPacks::goldNum[id]);
  });
  const int gold = m.Gold();
  Buy(1);
  Reported(1);
  EXPECT_EQ(m.Gold() - gold, CurrencyPacks::goldNum[1]) << "once, by the shop";
  EXPECT_FALSE(prefs->HasUnsavedChanges()) << "what the shop granted is saved too";
  // The controller's own grant of product 1 turns this flag on, as the end of the test shows. That
  // it is still off here proves the controller added nothing to the shop's grant.
  EXPECT_FALSE(m.IsAdFree()) << "the shop's own rules apply";

  world.Destroy(&shop);
  // Gives the destroyed shop a frame to go, so that its callback no longer counts as a taker when
  // the next report arrives.
  Step();
  Buy(1);
  Reported(1);
  // Still measured from the start of the test: one pack from the shop and one from the controller
  // make two.
  EXPECT_EQ(m.Gold() - gold, 2 * CurrencyPacks::goldNum[1]) << "the controller grants once the shop has gone";
  EXPECT_TRUE(m.IsAdFree());
}

TEST_F(PurchaseGrantTest, ThePaidProductIsGrantedAndSavedWhateverTheCallbacksThrow) {
  UsePhone(true);
  GXModel& m = Model();
  eng::SceneObject& screen = world.CreateObject("currencyspanel");
  VantorHandler& handler = VantorHandler::Instance();
  // The second callback throws an int, which a handler for std::exception alone would let through,
  // so both kinds of failure need covering.
  const std::function<void(int)> failures[] = {
      [](int) { throw std::runtime_error("label missing"); },
      [](int) { throw 42; },  // no standard exception
  };
  for (const auto& fail : failures) {
    handler.onCashSuccess.Assign(&screen, fail);
    handler.onGoldSuccess.Assign(&screen, fail);  // the gold screen fails before it grants
    const int gold = m.Gold();
    Buy(1);
    Reported(1);
    EXPECT_EQ(m.Gold() - gold, CurrencyPacks::goldNum[1])
        << "the model grants for the failed screen";
    EXPECT_EQ(Pending(1), 0);
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    EXPECT_TRUE(LoggedError("the screen's callback for product 1 failed"));
  }
}

// A shop that takes the grant has granted, even when its callback fails afterwards (a missing
// sound, a label): the model must not grant the pack a second time. The grant is taken once per
// report and only for the product reported.
TEST_F(PurchaseGrantTest, AShopThatGrantsAndThenFailsIsNotGrantedAgain) {
  UsePhone(true);
  GXController& c = Controller();
  GXModel& m = Model();
  eng::SceneObject& shop = world.CreateObject("currencyspanel");
  VantorHandler& handler = VantorHandler::Instance();
  std::vector<bool> taken;
  handler.onGoldSuccess.Assign(&shop, [&](int id) {
    // With product 2 reported, this asks for product 3 and must get false. The next call asks for
    // 2 and gets true, and the third finds the grant already taken.
    taken.push_back(handler.TakeGrant(id + 1));  // not the product reported
    taken.push_back(handler.TakeGrant(id));
    if (taken.back()) c.ChangeGold(CurrencyPacks::goldNum[id]);
    taken.push_back(handler.TakeGrant(id));  // once only
    // Thrown after the grant was taken. In the test before this one nothing was taken before the
    // throw, and there the model had to step in.
    throw std::runtime_error("sound missing");
  });
  const int gold = m.Gold();
  Buy(2);
  Reported(2);
  EXPECT_EQ(m.Gold() - gold, CurrencyPacks::goldNum[2]) << "granted once, by the shop";
  EXPECT_EQ(taken, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(handler.TakeGrant(2)) << "outside a report";
  EXPECT_EQ(Pending(2), 0);
  EXPECT_FALSE(prefs->HasUnsavedChanges());
}

TEST_F(PurchaseGrantTest, TheUsedUpRequestIsSavedOnlyTogetherWithTheGrant) {
  UsePhone(true);
  GXModel& m = Model();
  eng::SceneObject& watcher = world.CreateObject("watcher");
  bool removalSavedAlone = false;
  // Product 2 is a gold pack, so the cash callback hears of it without taking it and the model
  // still grants. That makes it a window between the removal of the request and the grant, where
  // the store must still have unsaved changes.
  qJ::VantorHandler::Instance().onCashSuccess.Assign(&watcher, [&](int) {
    removalSavedAlone = !prefs->HasUnsavedChanges();  // a save here would leave neither on disk
  });
  const int gold = m.Gold();
  Buy(2);
  Reported(2);
  EXPECT_FALSE(removalSavedAlone);
  EXPECT_EQ(m.Gold() - gold, CurrencyPacks::goldNum[2]);
  EXPECT_EQ(Pending(2), 0);
  EXPECT_FALSE(prefs->HasUnsavedChanges()) << "the removal and the grant are saved together";
}

TEST_F(PurchaseGrantTest, TheOffersTimeLeftGoesOutInWholeMinutesAtLeastOne) {
  UsePhone(true);
  GXModel& m = Model();
  const auto& offer = *PMConfig::PMConfigReader::Instance().ltOffer.GetLtoBean();
  const std::int64_t duration = static_cast<std::int64_t>(offer.DurationHour) * 3600;
  struct Case {
    std::int64_t leftSeconds;
    const char* minutes;
  };
  // 1230 seconds are 20.5 minutes and go out as 20. Thirty seconds would round down to 0 and are
  // raised to 1, as is an offer that ended an hour ago.
  for (const Case& t : {Case{20 * 60 + 30, "20"}, Case{30, "1"}, Case{-3600, "1"}}) {
    // Solved backwards from the time left: start plus duration lies leftSeconds after kNow. It
    // must be set again in each round, because the purchase overwrites the start time with
    // kLtoBought.
    const std::int64_t start = kNow + t.leftSeconds - duration;
    m.SetLtoStartTimeTicks(ModelClock::kEpochTicks + start * ModelClock::kTicksPerSecond);
    Buy(VantorHandler::kLimitedOffer);
    Reported(VantorHandler::kLimitedOffer);
    ASSERT_NE(LastEvent("LimitedOffer_Purchased"), nullptr);
    EXPECT_EQ(LastEvent("LimitedOffer_Purchased")->parameters, (vq::SDK::HostStringMap{{"timeLeft", t.minutes}}))
        << t.leftSeconds;
    EXPECT_EQ(m.LtoStartTimeTicks(), GXModel::kLtoBought);
  }
}

TEST_F(PurchaseGrantTest, OffThePhoneNothingIsSoldUnlessTheDebugInstantGrantIsOn) {
  GXModel& m = Model();
  const int gold = m.Gold();
  Controller().OnShopShown();
  EXPECT_TRUE(Warned("shop: purchases need the phone's store: nothing can be bought here"));
  Buy(0);
  // Off the phone the purchase recorded no request, so a report delivered by hand finds nothing to
  // grant either.
  Reported(0);
  EXPECT_EQ(m.Gold(), gold);
  EXPECT_EQ(Pending(0), 0);
  EXPECT_FALSE(qJ::DebugConfig::Instance().instantPurchaseOffAndroid) << "off by default";
}

TEST_F(PurchaseGrantTest, TheDebugInstantGrantHandsOutEachPurchaseOnceAndTheShopSaysSo) {
  qJ::DebugConfig::Instance().instantPurchaseOffAndroid = true;
  // Cleared before the model is first asked for, so the start-up warning found below was raised
  // with the switch already on.
  warnings.clear();
  GXModel& m = Model();
  EXPECT_TRUE(qJ::PlatformSession::Of(world).instantPurchaseOffAndroid);
  EXPECT_TRUE(Warned("purchases are granted without payment")) << "the start-up warns";
  warnings.clear();
  Controller().OnShopShown();
  EXPECT_TRUE(Warned("shop: debug switch instantPurchaseOffAndroid is on"));
  const int gold = m.Gold();
  Buy(0);
  // The automatic report already came in the frame inside Buy. This one is a repeat and finds no
  // request, so the gold rises by one pack, not two.
  Reported(0);
  EXPECT_EQ(m.Gold() - gold, CurrencyPacks::goldNum[0]);
  EXPECT_TRUE(events.empty()) << "no revenue events for a purchase nobody paid";
}

}  // namespace
}  // namespace Database::test
