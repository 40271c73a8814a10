#pragma once
#include <cstdint>
#include <functional>

#include "data/model/ServerClock.h"

namespace Database {

// The server clock the host bridge feeds: the host's last time answer, advanced by the real time
// that has passed since it arrived.
class SyncedServerClock final : public ServerClock {
 public:
  using RealClock = std::function<double()>;  // real seconds since start-up

  // --- hooks ---
  std::function<void()> onAskTime;  // run by a question asked before the first answer

  explicit SyncedServerClock(RealClock realTimeSinceStartup) : realTime_(std::move(realTimeSinceStartup)) {}

  // --- feeding ---
  // A time answer from the host, Unix UTC seconds; an answer of 0 or less is ignored.
  void Synchronise(std::int64_t serverUtcSeconds);

  // --- ServerClock ---
  bool IsSynchronised() override;
  std::int64_t UtcSeconds() override;

 private:
  RealClock realTime_;
  std::int64_t serverSynSec_ = 0;  // the host's last answer; 0 before the first
  double realTimeAtSync_ = 0.0;    // real seconds since start-up when it arrived
};

}  // namespace Database
