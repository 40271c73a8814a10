// The synchronised server clock: the run's first two answers dropped, later ones re-basing the
// clock that real time (not game time) advances, a fresh question on every resume, and the device
// clock off the phone.
#include "framework/time/ISyncClock.h"
#include "framework/time/TimeHelper.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/messages/VantorHandler.h"
#include "tests/platform/PlatformTest.h"

namespace qJ::test {
namespace {

using BP = BrumblePlatform;

constexpr std::int64_t kServerTime = 1'800'000'000;

// Answer plays the host's reply to a time question, and WaitReal lets real time pass without game
// time. Tests that are not about the dropped answers set the clock's getTimeCount to 2, so that
// their first answer already counts.
class ServerClockTest : public PlatformTest {
 protected:
  void Answer(const std::string& text) {
    host->Deliver(VantorHandler::kObjectName, "GetServerTime", text);
    Step();
  }
  // Real seconds pass while the game is paused.
  void WaitReal(float seconds) {
    world.GetTime().SetTimeScale(0.0f);
    // One frame with no game time and the given real seconds. The time scale stays at zero
    // afterwards.
    Step(1, 0.0f, seconds);
  }
};

TEST_F(ServerClockTest, TheFirstTwoAnswersAreDroppedAndTheThirdIsTrimmedAndUsed) {
  UsePhone();
  InstallModel();
  // The dropped answers differ from the third, so using one of them by mistake would show in the
  // clock.
  Answer(std::to_string(kServerTime - 100));
  Answer(std::to_string(kServerTime - 50));
  EXPECT_FALSE(Session().Clock().serverSynSec) << "two answers dropped";
  EXPECT_TRUE(model->calls.empty());
  Answer("  " + std::to_string(kServerTime) + " \n");
  EXPECT_EQ(Session().Clock().serverSynSec, kServerTime);
  EXPECT_EQ(VantorHandler::Instance().serverTimeUTCSeconds, kServerTime);
  const std::string time = std::to_string(kServerTime);
  EXPECT_EQ(model->Whats(), (std::vector<std::string>{"sync " + time, "login " + time}));
  // The model hears of the time first, then the notification times go out, then the daily gift.
  EXPECT_EQ(model->calls[0].hostCallsBefore, 0u);
  EXPECT_EQ(host->MethodNames(), (std::vector<std::string>{"setEnergyFullRemain", "setFreeTrainFullRemain",
                                                            "setSpinFullRemain", "setFlushNoticeTimeStamp",
                                                            "setEnsureNotifies"}));
  EXPECT_EQ(model->calls[1].hostCallsBefore, 5u);
  // The values come from the model's remain {60, 120, 180}: the first call, for energy, carries 60
  // and the third, for the spin, carries 180.
  EXPECT_EQ(host->calls[0].args, std::vector<vq::SDK::HostArg>{60});
  EXPECT_EQ(host->calls[2].args, std::vector<vq::SDK::HostArg>{180});
}

TEST_F(ServerClockTest, TheClockAdvancesByWholeRealSecondsWhateverTheTimeScale) {
  UsePhone();
  Session().Clock().getTimeCount = 2;
  Answer(std::to_string(kServerTime));
  WaitReal(12.7f);
  // 12.7 real seconds count as 12: the fraction is cut off, not rounded up to 13.
  EXPECT_EQ(BP::GetSynServerTimeSec(), kServerTime + 12);
  EXPECT_EQ(world.GetService<ISyncClock>()->ServerUtcSeconds(), kServerTime + 12);
  EXPECT_TRUE(BP::IsSynServerTime());
  EXPECT_TRUE(BP::IsNetworkOk());
  // Once synchronised, reading the clock must not send the host another question.
  EXPECT_EQ(host->CountOf("getTime"), 0u);
  EXPECT_EQ(TimeHelper::TimeElapsedSecondsUtcToday(), TimeHelper::TimeSecondsElapsedToday(kServerTime + 12))
      << "calendar code reads the synchronised clock";
}

TEST_F(ServerClockTest, BeforeTheFirstAnswerThePhoneClockReadsZeroAndAsksAgainEachTime) {
  UsePhone();
  EXPECT_EQ(BP::GetSynServerTimeSec(), 0);
  EXPECT_FALSE(BP::IsSynServerTime());
  EXPECT_FALSE(BP::IsNetworkOk());
  // One question for each of the three reads above, since none of them had an answer to work with.
  EXPECT_EQ(host->CountOf("getTime"), 3u);
}

TEST_F(ServerClockTest, EveryResumeAsksForAFreshTimeAndItsAnswerRebasesTheClock) {
  UsePhone();
  Session().Clock().getTimeCount = 2;
  Answer(std::to_string(kServerTime));
  WaitReal(100.0f);
  host->Deliver(VantorHandler::kObjectName, "Handle", "onResume");
  Step();
  EXPECT_EQ(host->CountOf("getTime"), 1u);
  Answer(std::to_string(kServerTime + 5000));
  // The new answer replaces the old base and the 100 seconds counted on it. Had they been kept,
  // the clock would read 5100 past kServerTime.
  EXPECT_EQ(BP::GetSynServerTimeSec(), kServerTime + 5000);
}

TEST_F(ServerClockTest, AnswersThatAreNoTimeLeaveTheClockAsItWas) {
  UsePhone();
  InstallModel();
  Session().Clock().getTimeCount = 2;
  Answer(std::to_string(kServerTime));
  // "0" and "-5" are whole numbers but not times, and the one with twenty digits does not fit in
  // 64 bits. "12x" and "1.5" start with digits, so the whole text has to be checked.
  for (const char* bad : {"", "soon", "12x", "0", "-5", "99999999999999999999", "1.5"}) {
    errors.clear();
    Answer(bad);
    EXPECT_EQ(Session().Clock().serverSynSec, kServerTime) << "'" << bad << "'";
    EXPECT_TRUE(LoggedError("GetServerTime")) << "'" << bad << "'";
  }
  // The two calls are the sync and the login of the one good answer.
  EXPECT_EQ(model->calls.size(), 2u) << "only the good answer reached the model";
}

TEST_F(ServerClockTest, ServerTimeWaitsRunOnceFromTheLastAddedToTheFirst) {
  UsePhone();
  Session().Clock().getTimeCount = 2;
  VantorHandler& handler = VantorHandler::Instance();
  std::vector<std::string> order;
  eng::SceneObject& owner = world.CreateObject("screen");
  handler.onGetServerTime.Add(&owner, [&](std::int64_t t) { order.push_back("first " + std::to_string(t)); });
  handler.onGetServerTime.Add(&owner, [&](std::int64_t t) { order.push_back("second " + std::to_string(t)); });
  Answer("42");
  Answer("43");
  // The waits are gone after the first answer, so 43 reaches neither of them.
  EXPECT_EQ(order, (std::vector<std::string>{"second 42", "first 42"}));
}

TEST_F(ServerClockTest, OffThePhoneTheDeviceClockIsTheServerClock) {
  // UsePhone is not called and no answer is delivered, so the time read below can only come from
  // the device clock fixed here.
  world.Clock().SetFixedUtc(static_cast<double>(kServerTime));
  EXPECT_EQ(BP::GetSynServerTimeSec(), kServerTime);
  EXPECT_TRUE(BP::IsSynServerTime());
  EXPECT_EQ(world.GetService<ISyncClock>()->ServerUtcSeconds(), kServerTime);
}

}  // namespace
}  // namespace qJ::test
