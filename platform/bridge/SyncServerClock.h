#pragma once
#include <cstdint>

#include "framework/time/ISyncClock.h"

namespace qJ {

class PlatformSession;

// The synchronised server clock: the host's last time answer advanced by the real time since it
// arrived (the time scale does not touch it). Off the phone the device's UTC clock stands in.
// Calendar code reads it through the framework's ISyncClock seam.
class SyncServerClock final : public ISyncClock {
 public:
  std::int64_t serverSynSec = 0;      // Unix UTC seconds of the last accepted answer; 0: none yet
  double realTimeSinceStartUp = 0.0;  // real seconds since start-up when that answer arrived
  int getTimeCount = 0;               // answers dropped so far this run (the first two are)

  explicit SyncServerClock(PlatformSession& session) : session_(session) {}

  // --- answers ---
  // Counts one answer and tells whether it is one of the run's first two, which are dropped:
  // start-up asks three times and only the third answer is trusted.
  bool DropAnswer();
  // Re-bases the clock on an accepted answer.
  void Rebase(std::int64_t serverUtcSeconds);
  // Asks the host for its time ("getTime"); the answer comes later as a host message.
  void AskHost();

  // --- reading ---
  // On the phone before the first answer: 0, and the host is asked again.
  std::int64_t GetSynServerTimeSec();
  // Whether a server time is known (always off the phone); asks the host when not.
  bool IsSynServerTime();
  std::int64_t ServerUtcSeconds() override { return GetSynServerTimeSec(); }

 private:
  double RealNow() const;

  PlatformSession& session_;
};

}  // namespace qJ
