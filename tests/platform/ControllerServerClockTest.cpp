// The saved model on the host's clock: the controller asks three times at start-up, the third
// answer sets the clock the model reads (regenerators, login gift, videos), real time advances
// it, and a resume asks again. Before any answer the model reads 1970 and asks once more.
#include "tests/platform/ControllerFixture.h"

namespace Database::test {
namespace {

TEST_F(ControllerTest, TheModelReadsTheHostsClockFromItsThirdStartUpAnswerOn) {
  UsePhone();
  GXModel& m = Model();
  ASSERT_GE(host->calls.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(host->calls[i].method, "getTime") << "the start-up asks first, three times";

  // No answer yet: the model's clock reads 0 and each reading asks again.
  const std::size_t asked = host->CountOf("getTime");
  EXPECT_EQ(m.VantorAd().GetTodayGoldOrBuck(), GXVantorAd::TYPE_BUCK) << "1970 is the stored day of no claim";
  EXPECT_GT(host->CountOf("getTime"), asked);
  // A free training spent now stamps 0; the answer starts its period.
  m.FreeHPManager().SetRemainNum(m.FreeHPManager().MaxNum());
  ASSERT_TRUE(m.FreeHPManager().ChangeRemainNum(-1));
  EXPECT_EQ(m.FreeHPManager().TimeStampSec(), 0);
  m.DailyBonus().SetLastLoginTimeUtcSec(kNow - kDay);
  m.DailyBonus().SetNumConsecutiveLoginDay(2);

  Deliver("GetServerTime", std::to_string(kNow - 30));
  Deliver("GetServerTime", std::to_string(kNow - 20));
  EXPECT_EQ(m.DailyBonus().NumConsecutiveLoginDay(), 2) << "two answers dropped";
  host->calls.clear();
  std::string padded = " ";  // blanks around the digits are the host's
  padded.append(std::to_string(kNow)).append("\n");
  Deliver("GetServerTime", padded);
  EXPECT_EQ(m.FreeHPManager().TimeStampSec(), kNow);
  EXPECT_EQ(m.DailyBonus().NumConsecutiveLoginDay(), 3) << "the next local day";
  EXPECT_EQ(m.VantorAd().GetTodayGoldOrBuck(), GXVantorAd::TYPE_GOLD);
  // The notification times went out with the model's own numbers.
  const auto remain = host->CallsOf("setFreeTrainFullRemain");
  ASSERT_EQ(remain.size(), 1u);
  EXPECT_EQ(remain[0].args, std::vector<vq::SDK::HostArg>{m.FreeHPManager().RemainFullTimeSec()});
  EXPECT_EQ(host->CountOf("getTime"), 0u) << "no more questions once the time is known";

  // Real time moves the clock; game time does not.
  WaitReal(12.7f);
  Step(10, 1.0f, 0.0f);
  Controller().ShowVantorAd(GXVantorAd::TYPE_GOLD);
  EXPECT_EQ(m.VantorAd().LastWatchTimeStampUtcSec(), kNow + 12);

  // A resume asks again; its answer is used at once.
  host->calls.clear();
  Deliver("Handle", "onResume");
  EXPECT_EQ(host->CountOf("getTime"), 1u);
  Deliver("GetServerTime", std::to_string(kNow + 1000));
  Controller().ShowVantorAd(GXVantorAd::TYPE_GOLD);
  EXPECT_EQ(m.VantorAd().LastWatchTimeStampUtcSec(), kNow + 1000);
}

TEST_F(ControllerTest, OffThePhoneTheModelReadsTheDeviceClockAndNothingIsAsked) {
  GXModel& m = Model();
  Controller().ShowVantorAd(GXVantorAd::TYPE_GOLD);
  EXPECT_EQ(m.VantorAd().LastWatchTimeStampUtcSec(), kNow);
  world.Clock().SetFixedUtc(static_cast<double>(kNow + 3600));
  Controller().ShowVantorAd(GXVantorAd::TYPE_GOLD);
  EXPECT_EQ(m.VantorAd().LastWatchTimeStampUtcSec(), kNow + 3600);
  EXPECT_TRUE(host->calls.empty());
}

}  // namespace
}  // namespace Database::test
