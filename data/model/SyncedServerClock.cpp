/*
 * Holds the host's last time answer and adds the real time passed since; until one arrives, each
 * question runs onAskTime.
 */
#include "data/model/SyncedServerClock.h"

#include <cmath>

namespace Database {

void SyncedServerClock::Synchronise(std::int64_t serverUtcSeconds) {
  if (serverUtcSeconds <= 0) return;
  serverSynSec_ = serverUtcSeconds;
  realTimeAtSync_ = realTime_ ? realTime_() : 0.0;
}

bool SyncedServerClock::IsSynchronised() {
  if (serverSynSec_ > 0) return true;
  if (onAskTime) onAskTime();
  return false;
}

std::int64_t SyncedServerClock::UtcSeconds() {
  if (!IsSynchronised()) return 0;
  // An answer of 1000 taken at 5.0 reads 1002 at 7.9.
  const double passed = (realTime_ ? realTime_() : realTimeAtSync_) - realTimeAtSync_;
  return serverSynSec_ + static_cast<std::int64_t>(std::trunc(passed));
}

}  // namespace Database
