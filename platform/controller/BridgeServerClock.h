#pragma once
#include <cstdint>

#include "data/model/ServerClock.h"

namespace eng {
class World;
}

namespace Database {

// The saved model's server clock over the host bridge's synchronised clock: the host's last time
// answer advanced by real time. Off the phone the device clock answers and counts as
// synchronised; on the phone a question before the first answer asks the host again.
class BridgeServerClock final : public ServerClock {
 public:
  explicit BridgeServerClock(eng::World& world) : world_(world) {}

  bool IsSynchronised() override;
  std::int64_t UtcSeconds() override;

 private:
  eng::World& world_;
};

}  // namespace Database
