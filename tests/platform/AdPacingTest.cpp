// Interstitial pacing: the run's first two requests use "showAds", later ones "showInterstitial"
// after their analytics event; tutorials hold back unforced requests; the main page waits for
// the table's interval after the last request or flush.
#include "data/tables/PMConfigReader.h"
#include "platform/analytics/SkarrowAgent.h"
#include "platform/bridge/BrumblePlatform.h"
#include "tests/platform/PlatformTest.h"

namespace qJ::test {
namespace {

using BP = BrumblePlatform;

// The recorder set up here keeps only event ids, so a test can tell a request that was announced
// from one that was not.
class AdPacingTest : public PlatformTest {
 protected:
  AdPacingTest() {
    UsePhone();
    SkarrowAgent::Instance().onEvent = [this](const AnalyticsEvent& e) { events.push_back(e.eventId); };
  }
  // The ads and their analytics events, in order.
  std::vector<std::string> AdLog() const {
    // Copies the method name of each recorded host call in call order and drops its arguments.
    // Event ids are not mixed in; they are compared through the events list.
    std::vector<std::string> out;
    for (const auto& call : host->calls) out.push_back(call.method);
    return out;
  }
  std::vector<std::string> events;
};

TEST_F(AdPacingTest, TheThirdAndLaterRequestsAreInterstitialsAnnouncedToAnalytics) {
  BP::ShowAds(true);
  BP::ShowAds(true);
  EXPECT_TRUE(events.empty());
  // Two requests have been counted by now, and the next one goes out as "showInterstitial".
  EXPECT_TRUE(BP::IsNextAdmobFB());
  BP::ShowAds(true);
  BP::ShowAds(true);
  EXPECT_EQ(AdLog(), (std::vector<std::string>{"showAds", "showAds", "showInterstitial", "showInterstitial"}));
  EXPECT_EQ(events, (std::vector<std::string>{"ShowInterstitialAd", "ShowInterstitialAd"}));
  EXPECT_EQ(Session().showAdCount, 4);
}

TEST_F(AdPacingTest, ATutorialHoldsBackUnforcedRequestsAndTheFeatureView) {
  InstallTutorial();
  tutorial->tutoring = true;
  BP::ShowAds(false);
  BP::ShowFeatureview();
  BP::ShowFeatureviewRect(BP::LAND_TOP);
  EXPECT_TRUE(host->calls.empty());
  EXPECT_EQ(Session().showAdCount, 0);
  // The argument forces the request past the tutorial. Nothing was counted while held back, so
  // this is still the run's first request and uses "showAds".
  BP::ShowAds(true);
  EXPECT_EQ(AdLog(), std::vector<std::string>{"showAds"});
}

TEST_F(AdPacingTest, AFailedRequestIsNeitherCountedNorStamped) {
  host->Fail("showAds");
  // Moves real time on by 50 seconds, so that a stamp written by mistake would differ from the
  // starting -100000.
  Step(1, 0.1f, 50.0f);
  BP::ShowAds(true);
  EXPECT_EQ(Session().showAdCount, 0);
  EXPECT_DOUBLE_EQ(Session().lastAdTimeStamp, -100000.0);
  host->Answer("showAds", {});
  BP::ShowAds(true);
  EXPECT_EQ(Session().showAdCount, 1);
  EXPECT_DOUBLE_EQ(Session().lastAdTimeStamp, world.GetTime().RealtimeSinceStartup());
}

struct MainPageCase {
  int tutorialStep;
  float secondsAfterFlush;  // real seconds from the flush to the main page, as a share of the interval
  bool shows;
};

TEST_F(AdPacingTest, TheMainPageShowsAnAdOnceTheIntervalHasPassedAfterTheTutorialsThirdStep) {
  InstallModel();
  const int interval = Database::PMConfig::PMConfigReader::Instance().exGlobal.MainPageShowADInterval();
  // With an interval of 0 the 0.99 and 1.0 rows would both wait no time and could not tell early
  // from due.
  ASSERT_GT(interval, 1);
  const MainPageCase cases[] = {
      {3, 1.0f, true}, {3, 1.5f, true}, {3, 0.99f, false}, {2, 2.0f, false}, {5, 0.0f, false},
  };
  for (const MainPageCase& c : cases) {
    host->calls.clear();
    model->tutorialStep = c.tutorialStep;
    // Restarts the wait for each row, so an ad shown by an earlier row cannot affect this one.
    BP::FlushMainPageAdTime();
    Step(1, 0.0f, c.secondsAfterFlush * static_cast<float>(interval));
    // Read after the flush and the wait, so a difference can only come from ShowMainPageAds.
    const double before = Session().lastAdTimeStamp;
    BP::ShowMainPageAds();
    EXPECT_EQ(host->CountOf("showAds"), c.shows ? 1u : 0u) << "step " << c.tutorialStep << " after " << c.secondsAfterFlush;
    EXPECT_EQ(Session().lastAdTimeStamp != before, c.shows) << "a shown ad restarts the interval";
  }
}

TEST_F(AdPacingTest, TheFirstMainPageVisitOfARunQualifiesAtOnceUnlessSomethingFlushed) {
  InstallModel();
  // The stamp starts at -100000, so after one second far more than the interval has already
  // passed.
  Step(1, 0.0f, 1.0f);
  BP::ShowMainPageAds();
  EXPECT_EQ(host->CountOf("showAds"), 1u);
  BP::ShowMainPageAds();
  EXPECT_EQ(host->CountOf("showAds"), 1u) << "the interval restarted";
}

TEST_F(AdPacingTest, OffThePhoneNothingIsRequestedOrCounted) {
  // A null host means no phone. It replaces the session that the fixture's constructor installed.
  PlatformSession::Install(world, nullptr);
  BP::ShowAds(true);
  InstallModel();
  BP::ShowMainPageAds();
  EXPECT_EQ(Session().showAdCount, 0);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace qJ::test
