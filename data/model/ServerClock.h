#pragma once
#include <cstdint>

namespace Database {

// The synchronised server clock as the saved model reads it: the host's time answer advanced by
// real time, which the host bridge keeps; the controller hands the model an adapter over it. The
// questions are not const because on the phone a question asked before the first answer also
// asks the host for the time again.
class ServerClock {
 public:
  virtual ~ServerClock() = default;
  // Whether a server time has arrived.
  virtual bool IsSynchronised() = 0;
  // Unix UTC seconds of the server's time now; 0 while no server time has arrived.
  virtual std::int64_t UtcSeconds() = 0;
};

}  // namespace Database
