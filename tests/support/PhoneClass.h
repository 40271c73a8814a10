#pragma once
#include <memory>

#include "engine/core/World.h"
#include "platform/bridge/PlatformSession.h"
#include "tests/support/TestHost.h"

namespace qJ::test {

// Makes the world's phone a good one or a weak one (too little memory for the costly extras:
// blood, decals, shells, head-shot sounds) through a scripted host, since the game asks the host
// bridge's phone test. Off the phone, without this, the phone counts as good.
inline void SetGoodPhone(eng::World& world, bool good) {
  auto host = std::make_shared<vq::SDK::TestHost>();
  host->facts.systemMemoryMB = good ? 4096 : 256;
  PlatformSession::Install(world, std::move(host));
}

}  // namespace qJ::test
