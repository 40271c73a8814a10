#pragma once
#include <cstdint>

namespace qJ {

// The synchronised server clock (the host's time answer advanced by real time). The platform
// bridge installs it as a world service; until then the device's UTC clock stands in.
class ISyncClock {
 public:
  virtual ~ISyncClock() = default;
  virtual std::int64_t ServerUtcSeconds() = 0;
};

}  // namespace qJ
