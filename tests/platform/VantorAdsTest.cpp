// The older video wrapper: its per-key counters in the preference store, and the host methods it
// calls only when asked for a key's video.
#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "platform/bridge/VantorAds.h"
#include "tests/platform/PlatformTest.h"

namespace qJ::test {
namespace {

class VantorAdsTest : public PlatformTest {
 protected:
  VantorAdsTest() { world.SetService<eng::PreferenceStore>(eng::PreferenceStore::InMemory()); }
};

TEST_F(VantorAdsTest, AFinishedVideoCountsForTheLastKeyOnlyAndEveryKeyStaysAvailable) {
  VantorAds& ads = VantorAds::Instance();
  ads.VantorAdsFinish("");  // no video was asked for: nothing counts
  EXPECT_EQ(VantorAds::GetCurrentCount(VantorAds::TYPE_GOLD), 0);
  ads.ShowVantorAds(VantorAds::TYPE_GOLD);  // off the phone nothing is shown, the key is kept
  ads.VantorAdsFinish("");
  ads.VantorAdsFinish("");  // the key is not cleared: a repeated answer counts again
  EXPECT_EQ(VantorAds::GetCurrentCount(VantorAds::TYPE_GOLD), 2);
  EXPECT_EQ(VantorAds::GetCurrentCount(VantorAds::TYPE_ENERGY), 0);
  for (const char* key : {VantorAds::TYPE_GOLD, VantorAds::TYPE_ENERGY, "any"})
    EXPECT_TRUE(VantorAds::IsKeyAvailable(key)) << key;
  VantorAds::Reset();
  EXPECT_EQ(VantorAds::GetCurrentCount(VantorAds::TYPE_GOLD), 0);
}

TEST_F(VantorAdsTest, OnThePhoneItAsksTheHostAndShowsItsOwnVideo) {
  vq::SDK::TestHost& phone = UsePhone();
  phone.Answer("isVantorAdsReady", true);
  EXPECT_TRUE(VantorAds::IsVantorAdsReady());
  VantorAds::Instance().ShowVantorAds(VantorAds::TYPE_ENERGY);
  EXPECT_EQ(phone.CountOf("showVantorAds"), 1u);
  EXPECT_EQ(VantorAds::Instance().lastKey, VantorAds::TYPE_ENERGY);
}

}  // namespace
}  // namespace qJ::test
