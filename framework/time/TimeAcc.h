#pragma once

namespace qJ {

// An interval timer fed with frame times: true each time its sum of deltas reaches its
// duration (the overshoot is dropped); a one-shot timer then stays off until reset.
class TimeAcc {
 public:
  float duration = 0.0f;  // seconds
  float acc = 0.0f;       // seconds accumulated
  bool oneShot = false;
  bool active = true;

  TimeAcc(float seconds, bool isOneShot) : duration(seconds), oneShot(isOneShot) {}

  bool Update(float delta);
  // With the frame's game delta time.
  bool Update();
  void Reset() {
    active = true;
    acc = 0.0f;
  }
  void Reset(float seconds) {
    Reset();
    duration = seconds;
  }
};

}  // namespace qJ
