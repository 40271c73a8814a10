// The costly extras follow the same phone test as the play loading steps.
#include <gtest/gtest.h>

#include <memory>

#include "platform/bridge/BrumblePlatform.h"
#include "platform/bridge/PlatformSession.h"
#include "tests/support/TestHost.h"
#include "player/seams/IDeviceClass.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

class DeviceClass : public eng::test::EngineTest {};

TEST_F(DeviceClass, WithoutAServiceTheHostBridgeDecides) {
  auto host = std::make_shared<vq::SDK::TestHost>();
  PlatformSession::Install(world, host);
  host->Answer("getAndroidVersion", 28);
  struct Case {
    int memoryMB;
    bool renderTextures;
  };
  for (const Case c : {Case{256, true}, Case{4096, false}, Case{4096, true}}) {
    host->facts.systemMemoryMB = c.memoryMB;
    host->facts.supportsRenderTextures = c.renderTextures;
    EXPECT_EQ(IDeviceClass::IsGoodPhone(world), BrumblePlatform::IsGoodPhone())
        << c.memoryMB << " MB";
  }
  host->facts.systemMemoryMB = 256;
  EXPECT_FALSE(IDeviceClass::IsGoodPhone(world)) << "a weak phone skips blood, decals and shells";
}

}  // namespace
}  // namespace qJ::test
