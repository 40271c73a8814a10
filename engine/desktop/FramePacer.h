#pragma once
#include <functional>

namespace eng {

// Real frame times for a window's loop. Each call first waits out what is left of the target
// frame rate's period, so frames never come faster than the game asks (where vsync is off or
// the screen refreshes faster), then says how long the frame really took.
class FramePacer {
 public:
  static constexpr int kDefaultFrameRate = 60;  // when the game asks for none (-1 or 0)
  using Clock = std::function<double()>;        // seconds on a steady clock
  using Sleep = std::function<void(double)>;    // waits about that many seconds

  FramePacer();                                 // the steady clock and a real sleep
  FramePacer(Clock clock, Sleep sleep);         // tests: a clock and a sleep of their own

  // Seconds since the previous call (one period on the first), after waiting so that calls
  // come no more often than `targetFrameRate` a second.
  float NextDelta(int targetFrameRate);

 private:
  Clock clock_;
  Sleep sleep_;
  double last_ = 0.0;    // clock reading at the previous call
  bool started_ = false;
};

}  // namespace eng
