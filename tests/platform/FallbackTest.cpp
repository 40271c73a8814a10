// Every host operation's fixed fallback, off the phone and when the host fails, and the exact
// method names and argument types that reach the phone's host.
#include <functional>
#include <sstream>

#include "framework/debug/DebugConfig.h"
#include "platform/bridge/AndroidManager.h"
#include "platform/bridge/BrumblePlatform.h"
#include "tests/platform/PlatformTest.h"

namespace qJ::test {
namespace {

using BP = BrumblePlatform;
using vq::SDK::HostArg;
using vq::SDK::HostCall;

// The Show overloads turn answers of different types into text, so one string column can hold
// them. The overload follows the operation's return type, which keeps a bool apart from an int:
// true gives "true", while 1 gives "1".
std::string Show(bool v) { return v ? "true" : "false"; }
std::string Show(int v) { return std::to_string(v); }
std::string Show(float v) {
  // A stream drops trailing zeros, so 0.8f reads "0.8" and 3.0f reads "3"; std::to_string would
  // give "0.800000" and the tables would not match.
  std::ostringstream out;
  out << v;
  return out.str();
}
// Wraps a call without arguments so that it can sit in a table and run later, as often as a test
// needs, with its result given as text.
template <class F>
std::function<std::string()> Says(F f) {
  // The callable is captured by copy because the returned function outlives the parameter f.
  return [f] {
    // The choice has to be made at compile time: for an operation that returns void, Show(f())
    // would not compile. Such operations answer "none", which shows only that the call came back.
    if constexpr (std::is_void_v<decltype(f())>) {
      f();
      return std::string("none");
    } else {
      return Show(f());
    }
  };
}

// The off-phone and failing-host results have separate columns because they are reached by
// different paths, although the two agree in each row of the table below.
struct FallbackCase {
  const char* method;  // the host method the operation calls
  std::function<std::string()> run;
  std::string offPhone;
  std::string onError;
};

// Some methods have several rows because their fallback depends on the argument: getLerp gives 1
// for 0, 0.8 for 1 to 3, and 0.9 for 4 and -1. For getAdapterScreen the result for 2.0 drops from
// 3 to 2 between heights 600 and 601. Two of the getAndroidVersion rows are yes-or-no questions
// that come out true with the fallback version 1000.
std::vector<FallbackCase> FallbackCases() {
  return {
      {"showAds", Says([] { BP::ShowAds(true); }), "none", "none"},
      {"hideAds", Says([] { BP::HideAds(); }), "none", "none"},
      {"showExitAds", Says([] { BP::ShowExitAds(); }), "none", "none"},
      {"hideExitAds", Says([] { BP::HideExitAds(); }), "none", "none"},
      {"showFeatureview", Says([] { BP::ShowFeatureview(); }), "none", "none"},
      {"showFeatureviewRect", Says([] { BP::ShowFeatureviewRect(BP::LAND_TOP); }), "none", "none"},
      {"hideFeatureview", Says([] { BP::HideFeatureview(); }), "none", "none"},
      {"isFullScreenShowing", Says([] { return BP::IsFullScreenShowing(); }), "false", "false"},
      {"isFullScreenSmallIsShowing", Says([] { return BP::IsFullScreenSmallIsShowing(); }), "false", "false"},
      {"isFullScreenSmallIsReady", Says([] { return BP::IsFullScreenSmallIsReady(); }), "false", "false"},
      {"showVideoAds", Says([] { BP::ShowVideoAds(); }), "none", "none"},
      {"isVideoAdsReady", Says([] { return BP::IsVideoAdsReady(); }), "false", "false"},
      {"setAdFree", Says([] { BP::SetAdFree(true); }), "none", "none"},
      {"setNotifiSwitch", Says([] { BP::SetNotifiSwitch(true); }), "none", "none"},
      {"setEnergyFullRemain", Says([] { BP::SetEnergyFullRemain(30); }), "none", "none"},
      {"setFreeTrainFullRemain", Says([] { BP::SetFreeTrainFullRemain(30); }), "none", "none"},
      {"setSpinFullRemain", Says([] { BP::SetSpinFullRemain(30); }), "none", "none"},
      {"setFlushNoticeTimeStamp", Says([] { BP::SetFlushNoticeTimeStamp(); }), "none", "none"},
      {"setEnsureNotifies", Says([] { BP::SetEnsureNotifies(); }), "none", "none"},
      {"clearNotification", Says([] { BP::ClearNotification(); }), "none", "none"},
      {"claimDailyBonus", Says([] { BP::ClaimDailyBonus(); }), "none", "none"},
      {"isPurchaseOn", Says([] { return BP::IsPurchaseOn(); }), "false", "false"},
      {"rate", Says([] { BP::Rate("com.studio.game"); }), "none", "none"},
      {"moreGames", Says([] { BP::MoreGames(); }), "none", "none"},
      {"getTime", Says([] { BP::GetTime(); }), "none", "none"},
      {"showQuests", Says([] { BP::ShowQuests(); }), "none", "none"},
      {"updateQuest", Says([] { BP::UpdateQuest("quest", 2); }), "none", "none"},
      {"showToast", Says([] { BP::ShowToast("hello"); }), "none", "none"},
      {"getLerp", Says([] { return BP::GetLerp(0); }), "1", "1"},
      {"getLerp", Says([] { return BP::GetLerp(1); }), "0.8", "0.8"},
      {"getLerp", Says([] { return BP::GetLerp(2); }), "0.8", "0.8"},
      {"getLerp", Says([] { return BP::GetLerp(3); }), "0.8", "0.8"},
      {"getLerp", Says([] { return BP::GetLerp(4); }), "0.9", "0.9"},
      {"getLerp", Says([] { return BP::GetLerp(-1); }), "0.9", "0.9"},
      {"isNewUserEveryStartup", Says([] { return BP::isNewUserEveryStartup(); }), "false", "false"},
      {"getAdapterScreen", Says([] { return BP::GetAdapterScreen(2.0f, 640, 600); }), "3", "3"},
      {"getAdapterScreen", Says([] { return BP::GetAdapterScreen(2.0f, 640, 601); }), "2", "2"},
      {"isOpenTutorial", Says([] { return BP::isOpenTutorial(); }), "true", "true"},
      {"isOpenPlayingTutor", Says([] { return BP::isOpenPlayingTutor(); }), "true", "true"},
      {"getAndroidVersion", Says([] { return BP::getAndroidVersion(); }), "1000", "1000"},
      {"getAndroidVersion", Says([] { return BP::isSupportVideoAd(); }), "true", "true"},
      {"getAndroidVersion", Says([] { return BP::isHigherThan50(); }), "true", "true"},
      {"sharePhoto", Says([] { BP::SharePhoto("shot.png", "look"); }), "none", "none"},
      {"shareText", Says([] { BP::ShareText("join me"); }), "none", "none"},
      {"EnableInput", Says([] { BP::EnableInput(true); }), "none", "none"},
  };
}

class FallbackTest : public PlatformTest {};

// The table runs twice, first on the host that is there by default and then on the recording test
// host with its phone flag off. The second pass is the one that can prove that nothing was called.
TEST_F(FallbackTest, OffThePhoneEveryOperationKeepsItsFallbackAndCallsNothing) {
  for (const FallbackCase& c : FallbackCases()) EXPECT_EQ(c.run(), c.offPhone) << c.method << " on the default host";
  host->android = false;  // a host that could answer, but the game is off the phone
  // Installing the test host puts it in the session's place of the default one, so a call that
  // slipped through would be recorded in host->calls.
  PlatformSession::Install(world, host);
  for (const FallbackCase& c : FallbackCases()) EXPECT_EQ(c.run(), c.offPhone) << c.method;
  EXPECT_TRUE(host->calls.empty());
  EXPECT_FALSE(AndroidManager::IS_USE_ANDROID());
  // ShowAds(true) ran in both passes, yet an interstitial that reached no host must not raise the
  // count.
  EXPECT_EQ(Session().showAdCount, 0);
}

TEST_F(FallbackTest, OnThePhoneAFailingHostGivesTheFallbackWhetherItRepliesWithAnErrorOrThrows) {
  UsePhone();
  host->failEverything = true;
  for (const FallbackCase& c : FallbackCases()) EXPECT_EQ(c.run(), c.onError) << c.method << " with an error reply";
  // The general error reply is switched off first, so that the second pass meets the thrown
  // failures set up on the next line and not the error replies again.
  host->failEverything = false;
  // Methods with several rows, such as getLerp, are set to throw more than once, which changes
  // nothing.
  for (const FallbackCase& c : FallbackCases()) host->Fail(c.method, /*throws=*/true);
  for (const FallbackCase& c : FallbackCases()) EXPECT_EQ(c.run(), c.onError) << c.method << " throwing";
  EXPECT_EQ(Session().showAdCount, 0) << "a failed interstitial is not counted";
}

// Answers are not converted between types. A plain conversion would turn 1 into true, 23.0 into 23
// and true into 1.0; the operations give their fallbacks false, 1000 and 0.8 instead.
TEST_F(FallbackTest, AnAnswerOfTheWrongKindCountsAsAFailure) {
  UsePhone();
  host->Answer("isVideoAdsReady", 1);
  host->Answer("getAndroidVersion", 23.0f);
  host->Answer("getLerp", true);
  EXPECT_FALSE(BP::IsVideoAdsReady());
  EXPECT_EQ(BP::getAndroidVersion(), 1000);
  EXPECT_FLOAT_EQ(BP::GetLerp(2), 0.8f);
}

TEST_F(FallbackTest, TheNewPlayerSwitchFallsBackOnTheDebugSwitchOnlyWhenItExists) {
  EXPECT_FALSE(BP::isNewUserEveryStartup());
  // The slot is looked at directly because DebugConfig::Instance() would itself make the component
  // and so spoil the check.
  EXPECT_FALSE(SingletonSlots::Of(world).For<DebugConfig>().component) << "the question made no debug switches";
  DebugConfig::Instance().IsNewUserEveryStart = true;
  // Still off the phone, so the true can come only from the switch set on the line above.
  EXPECT_TRUE(BP::isNewUserEveryStartup());
}

// The expected call holds the method's name and its typed arguments, so a right name with an
// argument of the wrong type or value also fails.
struct NameCase {
  std::function<std::string()> run;
  HostCall expected;
  std::string answer;  // what the operation returns with the host's scripted answer
};

TEST_F(FallbackTest, OnThePhoneEachOperationCallsItsMethodWithTypedArgumentsAndReturnsTheAnswer) {
  UsePhone();
  // Each scripted answer differs from the fallback for the call made below, for example 23 against
  // 1000 and 7.5 against 3, so a matching result must have come from the host.
  host->Answer("isFullScreenShowing", true);
  host->Answer("isFullScreenSmallIsShowing", true);
  host->Answer("isFullScreenSmallIsReady", true);
  host->Answer("isVideoAdsReady", true);
  host->Answer("isPurchaseOn", true);
  host->Answer("getLerp", 0.5f);
  host->Answer("isNewUserEveryStartup", true);
  host->Answer("getAdapterScreen", 7.5f);
  host->Answer("isOpenTutorial", false);
  host->Answer("isOpenPlayingTutor", false);
  host->Answer("getAndroidVersion", 23);
  const std::string s = "text";
  // The three remaining times are 61, 62 and 63 so that a mix-up between their methods would show.
  // ShowAds(true) is expected to send no argument at all, and LAND_BOTTOM_LEFT to arrive as the
  // plain number 2.
  const std::vector<NameCase> cases = {
      {Says([] { BP::ShowAds(true); }), {"showAds", {}}, "none"},
      {Says([] { BP::HideAds(); }), {"hideAds", {}}, "none"},
      {Says([] { BP::ShowExitAds(); }), {"showExitAds", {}}, "none"},
      {Says([] { BP::HideExitAds(); }), {"hideExitAds", {}}, "none"},
      {Says([] { BP::ShowFeatureview(); }), {"showFeatureview", {}}, "none"},
      {Says([] { BP::ShowFeatureviewRect(BP::LAND_BOTTOM_LEFT); }), {"showFeatureviewRect", {2}}, "none"},
      {Says([] { BP::HideFeatureview(); }), {"hideFeatureview", {}}, "none"},
      {Says([] { return BP::IsFullScreenShowing(); }), {"isFullScreenShowing", {}}, "true"},
      {Says([] { return BP::IsFullScreenSmallIsShowing(); }), {"isFullScreenSmallIsShowing", {}}, "true"},
      {Says([] { return BP::IsFullScreenSmallIsReady(); }), {"isFullScreenSmallIsReady", {}}, "true"},
      {Says([] { BP::ShowVideoAds(); }), {"showVideoAds", {}}, "none"},
      {Says([] { return BP::IsVideoAdsReady(); }), {"isVideoAdsReady", {}}, "true"},
      {Says([] { BP::SetAdFree(true); }), {"setAdFree", {true}}, "none"},
      {Says([] { BP::SetNotifiSwitch(false); }), {"setNotifiSwitch", {false}}, "none"},
      {Says([] { BP::SetEnergyFullRemain(61); }), {"setEnergyFullRemain", {61}}, "none"},
      {Says([] { BP::SetFreeTrainFullRemain(62); }), {"setFreeTrainFullRemain", {62}}, "none"},
      {Says([] { BP::SetSpinFullRemain(63); }), {"setSpinFullRemain", {63}}, "none"},
      {Says([] { BP::SetFlushNoticeTimeStamp(); }), {"setFlushNoticeTimeStamp", {}}, "none"},
      {Says([] { BP::SetEnsureNotifies(); }), {"setEnsureNotifies", {}}, "none"},
      {Says([] { BP::ClearNotification(); }), {"clearNotification", {}}, "none"},
      {Says([] { BP::ClaimDailyBonus(); }), {"claimDailyBonus", {}}, "none"},
      {Says([] { return BP::IsPurchaseOn(); }), {"isPurchaseOn", {}}, "true"},
      {Says([] { BP::Rate("com.studio.game"); }), {"rate", {std::string("com.studio.game")}}, "none"},
      {Says([] { BP::MoreGames(); }), {"moreGames", {}}, "none"},
      {Says([] { BP::GetTime(); }), {"getTime", {}}, "none"},
      {Says([] { BP::ShowQuests(); }), {"showQuests", {}}, "none"},
      {Says([] { BP::UpdateQuest("quest", 2); }), {"updateQuest", {std::string("quest"), 2}}, "none"},
      {Says([s] { BP::ShowToast(s); }), {"showToast", {s}}, "none"},
      {Says([] { return BP::GetLerp(4); }), {"getLerp", {4}}, "0.5"},
      {Says([] { return BP::isNewUserEveryStartup(); }), {"isNewUserEveryStartup", {}}, "true"},
      {Says([] { return BP::GetAdapterScreen(2.0f, 640, 600); }), {"getAdapterScreen", {2.0f, 640, 600}}, "7.5"},
      {Says([] { return BP::isOpenTutorial(); }), {"isOpenTutorial", {}}, "false"},
      {Says([] { return BP::isOpenPlayingTutor(); }), {"isOpenPlayingTutor", {}}, "false"},
      {Says([] { return BP::getAndroidVersion(); }), {"getAndroidVersion", {}}, "23"},
      {Says([] { BP::SharePhoto("shot.png", "look"); }), {"sharePhoto", {std::string("shot.png"), std::string("look")}}, "none"},
      {Says([] { BP::ShareText("join me"); }), {"shareText", {std::string("join me")}}, "none"},
      {Says([] { BP::EnableInput(true); }), {"EnableInput", {true}}, "none"},
  };
  for (const NameCase& c : cases) {
    // Clearing before each case makes calls[0] the call of this case.
    host->calls.clear();
    EXPECT_EQ(c.run(), c.answer) << c.expected.method;
    // Exactly one host call is allowed for an operation. The fatal check also leaves the test
    // before calls[0] is read from an empty list.
    ASSERT_EQ(host->calls.size(), 1u) << c.expected.method;
    EXPECT_EQ(host->calls[0], c.expected) << c.expected.method << " got " << host->calls[0].method;
  }
  EXPECT_TRUE(AndroidManager::IS_USE_ANDROID());
}

// One device and the expected verdict. A version of 0 switches the phone flag off, so the version
// check then works with the fallback 1000 and passes.
struct DeviceCase {
  int width, height;
  int memoryMB;
  bool renderTextures;
  int androidVersion;  // 0: off the phone
  bool good;
};

TEST_F(FallbackTest, AGoodPhoneHasRenderTexturesMemoryARecentSystemAndMoreThan383999Pixels) {
  // Each row that should fail breaks one condition only, and passing rows sit right on the limits:
  // 640 x 600 = 384000 pixels, 512 MB and version 11. Moving a limit by one step therefore fails a
  // row.
  const DeviceCase cases[] = {
      {640, 600, 1024, true, 0, true},    // 384000 pixels
      {640, 599, 1024, true, 0, false},   // 383360 pixels
      {1280, 720, 511, true, 0, false},   // too little memory
      {1280, 720, 512, true, 0, true},
      {1280, 720, 2048, false, 0, false}, // no render textures
      {1280, 720, 2048, true, 10, false}, // an old system
      {1280, 720, 2048, true, 11, true},
  };
  for (const DeviceCase& c : cases) {
    // A new host for each row keeps the answers and facts of the row before from leaking into this
    // one.
    auto device = std::make_shared<vq::SDK::TestHost>();
    device->android = c.androidVersion > 0;
    device->facts = {c.renderTextures, c.memoryMB};
    device->Answer("getAndroidVersion", c.androidVersion);
    PlatformSession::Install(world, device);
    // The pixel count comes from the world's screen and not from the host, so both have to be set
    // before IsGoodPhone() is asked.
    world.Screen().width = c.width;
    world.Screen().height = c.height;
    EXPECT_EQ(BP::IsGoodPhone(), c.good) << c.width << "x" << c.height << " " << c.memoryMB << " MB, API " << c.androidVersion;
  }
}

// The value goes down as density goes up: it is the given value times 221.4485 / dpi. At 442.897,
// twice that density, 3.0 becomes 1.5.
TEST_F(FallbackTest, TheDefaultSensitivityScalesWithTheScreenDensity) {
  world.Screen().dpi = 221.4485f;
  EXPECT_FLOAT_EQ(BP::DefaultSensitive(3.0f), 3.0f);
  world.Screen().dpi = 442.897f;
  EXPECT_FLOAT_EQ(BP::DefaultSensitive(3.0f), 1.5f);
}

}  // namespace
}  // namespace qJ::test
