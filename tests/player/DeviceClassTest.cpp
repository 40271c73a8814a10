// The costly extras (blood, decals, shells, head-shot sounds) follow the host bridge's phone
// test, the same the play loading steps ask; the player's tests pick the phone through the host.
#include <gtest/gtest.h>

#include <memory>

#include "platform/bridge/BrumblePlatform.h"
#include "platform/bridge/PlatformSession.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhoneClass.h"
#include "tests/support/TestHost.h"

namespace qJ::test {
namespace {

class DeviceClass : public eng::test::EngineTest {};

TEST_F(DeviceClass, TheHostBridgeDecidesAndOffThePhoneThePhoneIsGood) {
  EXPECT_TRUE(BrumblePlatform::IsGoodPhone()) << "off the phone the desktop affords every extra";
  auto host = std::make_shared<vq::SDK::TestHost>();
  PlatformSession::Install(world, host);
  host->Answer("getAndroidVersion", 28);
  struct Case {
    int memoryMB;
    bool renderTextures;
    bool good;
  };
  for (const Case c : {Case{256, true, false}, Case{4096, false, false}, Case{4096, true, true}}) {
    host->facts.systemMemoryMB = c.memoryMB;
    host->facts.supportsRenderTextures = c.renderTextures;
    EXPECT_EQ(BrumblePlatform::IsGoodPhone(), c.good) << c.memoryMB << " MB";
  }
  for (const bool good : {false, true}) {
    SetGoodPhone(world, good);
    EXPECT_EQ(BrumblePlatform::IsGoodPhone(), good) << "the tests' phone switch";
  }
}

}  // namespace
}  // namespace qJ::test
