/*
 * Measures the time between loop passes and sleeps off what is left of the period, through a clock
 * and sleep that are passed in.
 */
#include "engine/desktop/FramePacer.h"

#include <chrono>
#include <thread>

namespace eng {

FramePacer::FramePacer()
    : FramePacer(
          [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

FramePacer::FramePacer(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {}

float FramePacer::NextDelta(int targetFrameRate) {
  const double period = 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
  double now = clock_();
  if (!started_) {
    started_ = true;
    last_ = now;
    return static_cast<float>(period);
  }
  if (now - last_ < period) {
    sleep_(period - (now - last_));
    // Read again because a sleep can overrun: with 10 ms of a 16.7 ms period gone it asks for 6.7
    // ms, but the delta reports what really passed.
    now = clock_();
  }
  const double delta = now - last_;
  last_ = now;
  return static_cast<float>(delta);
}

}  // namespace eng
