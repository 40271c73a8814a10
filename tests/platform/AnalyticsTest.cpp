// Analytics: each of the 28 events is built with its parameters in order; the client hands it
// to the host's "logEvent" only on the phone with the analytics switch on, and then without the
// empty parameters.
#include <functional>

#include "platform/analytics/SkarrowAgent.h"
#include "platform/analytics/SkarrowLogger.h"
#include "tests/platform/PlatformTest.h"

namespace qJ::test {
namespace {

using vq::SDK::HostArg;
using vq::SDK::HostCall;
using vq::SDK::HostStringMap;

// One logger call paired with the event it must build, so the same table serves the test of
// building and the test of delivery.
struct EventCase {
  std::function<void(SkarrowLogger&)> log;
  AnalyticsEvent built;
};

// The table names each tutorial step once per method, "4" for the start and "5" for the
// completion, because a repeated step is not reported again within a run and would leave the lists
// unequal in length.
std::vector<EventCase> EventCases() {
  using L = SkarrowLogger;
  // No parameters at all, which is not the same as an empty map: the host then gets the name alone
  // instead of the name and a map.
  const auto none = std::nullopt;
  return {
      {[](L& l) { l.Dollar_Consumed("gold", "4.99"); }, {"Dollar_Consumed", HostStringMap{{"type", "gold"}, {"dollars", "4.99"}}}},
      {[](L& l) { l.First_Dollar_Consumed("cash", "1.99"); }, {"First_Dollar_Consumed", HostStringMap{{"type", "cash"}, {"dollars", "1.99"}}}},
      {[](L& l) { l.Coins_Consume("12", "weapon"); }, {"Coins_Consume", HostStringMap{{"level", "12"}, {"type", "weapon"}}}},
      {[](L& l) { l.Gems_Consume("3", "spin"); }, {"Gems_Consume", HostStringMap{{"level", "3"}, {"type", "spin"}}}},
      {[](L& l) { l.Tutorial_start("4"); }, {"Tutorial_start", HostStringMap{{"step", "4"}}}},
      {[](L& l) { l.Tutorial_Complete("5"); }, {"Tutorial_Complete", HostStringMap{{"step", "5"}}}},
      {[](L& l) { l.Level_Play_First("7"); }, {"Level_Play_First", HostStringMap{{"level", "7"}}}},
      {[](L& l) { l.Level_Play_First_ovrel("7"); }, {"Level_Play_First_ovrel", HostStringMap{{"level", "7"}}}},
      {[](L& l) { l.Level_Complete_First("8"); }, {"Level_Complete_First", HostStringMap{{"level", "8"}}}},
      {[](L& l) { l.Level_Complete_First_ovrel("8"); }, {"Level_Complete_First_ovrel", HostStringMap{{"level", "8"}}}},
      {[](L& l) { l.CoreFunction("Play"); }, {"CoreFunction", HostStringMap{{"action", "Play"}}}},
      {[](L& l) { l.Spin("Pay2"); }, {"Spin", HostStringMap{{"type", "Pay2"}}}},
      {[](L& l) { l.HPTraining("free"); }, {"HPTraining", HostStringMap{{"type", "free"}}}},
      {[](L& l) { l.LimitedOffer_Open(); }, {"LimitedOffer_Open", none}},
      {[](L& l) { l.LimitedOffer_Purchased("20"); }, {"LimitedOffer_Purchased", HostStringMap{{"timeLeft", "20"}}}},
      {[](L& l) { l.Setting_Open("game"); }, {"Setting_Open", HostStringMap{{"type", "game"}}}},
      {[](L& l) { l.Setting_Action("DIY_HUD"); }, {"Setting_Action", HostStringMap{{"type", "DIY_HUD"}}}},
      {[](L& l) { l.DailyGoldPlan_Open(); }, {"DailyGoldPlan_Open", none}},
      {[](L& l) { l.DailyGoldPlan_Purchased("9"); }, {"DailyGoldPlan_Purchased", HostStringMap{{"level", "9"}}}},
      {[](L& l) { l.WatchVideoAD("TYPE_GOLD", "2"); }, {"WatchVideoAD", HostStringMap{{"type", "TYPE_GOLD"}, {"count", "2"}}}},
      {[](L& l) { l.ShowInterstitialAd(); }, {"ShowInterstitialAd", none}},
      {[](L& l) { l.EntryPhone("800x480", "19"); }, {"EntryPhone", HostStringMap{{"res", "800x480"}, {"os", "19"}}}},
      {[](L& l) { l.QN_Open(); }, {"QN_Open", none}},
      {[](L& l) { l.QN_Share(); }, {"QN_Share", none}},
      {[](L& l) { l.QN_Input(); }, {"QN_Input", none}},
      {[](L& l) { l.QN_Redeem(); }, {"QN_Redeem", none}},
      {[](L& l) { l.QN_RedeemOK(); }, {"QN_RedeemOK", none}},
      {[](L& l) { l.PlayDailyEvent(); }, {"PlayDailyEvent", none}},
  };
}

// What the host receives for an event: the name, and the non-empty pairs when it has parameters.
HostCall Delivered(const AnalyticsEvent& e) {
  // Works out the expected host call independently of the client, starting from the event id as
  // first argument.
  HostCall call{"logEvent", {e.eventId}};
  if (!e.parameters) return call;
  HostStringMap kept;
  // A pair is dropped when either its key or its value is empty, and the rest keep their order.
  // Level "12" with type "" leaves only the level pair.
  for (const auto& pair : *e.parameters)
    if (!pair.first.empty() && !pair.second.empty()) kept.push_back(pair);
  // Added even when no pair was kept, so an event that had parameters still has two arguments, the
  // second an empty map.
  call.args.emplace_back(kept);
  return call;
}

// Records events where they are built, before the switch and the phone decide on delivery.
// Comparing this list with the host's calls shows which of the two steps dropped an event.
class AnalyticsTest : public PlatformTest {
 protected:
  AnalyticsTest() {
    UsePhone();
    SkarrowAgent::Instance().onEvent = [this](const AnalyticsEvent& e) { built.push_back(e); };
  }
  std::vector<AnalyticsEvent> built;
};

TEST_F(AnalyticsTest, EveryEventIsBuiltWithItsParametersButNotDeliveredWhileTheSwitchIsOff) {
  ASSERT_FALSE(SkarrowAgent::Instance().enabled) << "the switch starts off";
  const auto cases = EventCases();
  // Pins the table's size, so a row that is lost makes the test fail instead of quietly checking
  // less.
  ASSERT_EQ(cases.size(), 28u);
  for (const EventCase& c : cases) c.log(SkarrowLogger::Instance());
  // Must hold before the loop below indexes both lists with the same i.
  ASSERT_EQ(built.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(built[i], cases[i].built) << cases[i].built.eventId;
  EXPECT_TRUE(host->calls.empty());
}

TEST_F(AnalyticsTest, WithTheSwitchOnEveryEventReachesTheHostWithItsNonEmptyParameters) {
  SkarrowAgent::Instance().enabled = true;
  for (const EventCase& c : EventCases()) {
    // Cleared for each row, so the single call checked below belongs to this event.
    host->calls.clear();
    c.log(SkarrowLogger::Instance());
    ASSERT_EQ(host->calls.size(), 1u) << c.built.eventId;
    EXPECT_EQ(host->calls[0], Delivered(c.built)) << c.built.eventId;
  }
  host->calls.clear();
  // One parameter empty: the call keeps the level and loses the type.
  SkarrowLogger::Instance().Coins_Consume("12", "");
  EXPECT_EQ(host->calls.at(0), (HostCall{"logEvent", {std::string("Coins_Consume"), HostStringMap{{"level", "12"}}}}));
  host->calls.clear();
  SkarrowLogger::Instance().Dollar_Consumed("", "");
  EXPECT_EQ(host->calls.at(0), (HostCall{"logEvent", {std::string("Dollar_Consumed"), HostStringMap{}}}))
      << "an event whose parameters are all empty still goes out";
}

TEST_F(AnalyticsTest, OffThePhoneOrWithAFailingHostTheSwitchChangesNothingForTheGame) {
  SkarrowAgent::Instance().enabled = true;
  // The host throws on each call. The test reaching its end shows that the exception does not
  // escape the logger, and the count of 2 shows that the first failure does not stop later
  // attempts.
  host->Fail("logEvent", /*throws=*/true);
  SkarrowLogger::Instance().QN_Open();
  SkarrowLogger::Instance().Spin("free");
  EXPECT_EQ(host->CountOf("logEvent"), 2u);
  // The switch stays on and the same host stays installed; only the phone flag changes, and the
  // count stays at 2.
  host->android = false;
  SkarrowLogger::Instance().QN_Open();
  EXPECT_EQ(host->CountOf("logEvent"), 2u);
}

// Five calls give two events: the first start and the first completion of step 3. Starts and
// completions are remembered separately, otherwise the completion would be lost as a repeat.
TEST_F(AnalyticsTest, EachTutorialStepIsReportedOncePerRun) {
  SkarrowLogger& logger = SkarrowLogger::Instance();
  logger.Tutorial_start("3");
  logger.Tutorial_start("3");
  logger.Tutorial_Complete("3");
  // The leading space does not make this a new step, so no further event is built.
  logger.Tutorial_Complete(" 3");
  // Text that is not a number builds no event and leaves an error naming the method and the text.
  logger.Tutorial_start("step");
  EXPECT_TRUE(LoggedError("Tutorial_start: tutorial step 'step'"));
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(built[0].eventId, "Tutorial_start");
  EXPECT_EQ(built[1].eventId, "Tutorial_Complete");
  // A new run (a new world) reports every step again.
  {
    eng::World next;
    // The instance fetched now belongs to the new world, so the recorder has to be attached again
    // for the third event to be seen.
    SkarrowAgent::Instance().onEvent = [this](const AnalyticsEvent& e) { built.push_back(e); };
    SkarrowLogger::Instance().Tutorial_start("3");
  }
  EXPECT_EQ(built.size(), 3u);
}

}  // namespace
}  // namespace qJ::test
