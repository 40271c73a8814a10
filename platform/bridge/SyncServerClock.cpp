/*
 * Keeps server time as a pair, the accepted answer and the real time of its arrival, and adds the
 * elapsed real time on each read. On the phone, reads before the first Rebase ask the host again
 * instead of waiting.
 */
#include "platform/bridge/SyncServerClock.h"

#include <cmath>

#include "engine/core/World.h"
#include "platform/bridge/PlatformSession.h"

namespace qJ {

bool SyncServerClock::DropAnswer() {
  if (getTimeCount > 1) return false;
  ++getTimeCount;
  return true;
}

void SyncServerClock::Rebase(std::int64_t serverUtcSeconds) {
  serverSynSec = serverUtcSeconds;
  realTimeSinceStartUp = RealNow();
}

void SyncServerClock::AskHost() { session_.Call({"getTime", {}}, vq::SDK::HostResultKind::None); }

std::int64_t SyncServerClock::GetSynServerTimeSec() {
  if (!session_.IsAndroid()) return session_.GetWorld().Clock().UtcSeconds();
  if (serverSynSec == 0) {
    AskHost();
    return 0;
  }
  // A base of 1000 taken at 20.0 s gives 1005 at 25.9 s.
  return serverSynSec + static_cast<std::int64_t>(std::trunc(RealNow() - realTimeSinceStartUp));
}

bool SyncServerClock::IsSynServerTime() {
  if (!session_.IsAndroid() || serverSynSec > 0) return true;
  AskHost();
  return false;
}

double SyncServerClock::RealNow() const { return session_.GetWorld().GetTime().RealtimeSinceStartup(); }

}  // namespace qJ
