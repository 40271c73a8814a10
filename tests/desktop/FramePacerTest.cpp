// Frame pacing on a clock the test drives: frames come no faster than the target rate, and each
// delta is the frame's real time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/desktop/FramePacer.h"

namespace eng {
namespace {

TEST(FramePacer, WaitsOutShortFramesAndReportsLongOnes) {
  double now = 100.0;
  std::vector<double> sleeps;
  FramePacer pacer([&] { return now; }, [&](double s) {
    sleeps.push_back(s);
    now += s;
  });
  // The first frame has no previous one: it counts as one period.
  EXPECT_FLOAT_EQ(pacer.NextDelta(60), 1.0f / 60.0f);
  const struct {
    double work;       // seconds the frame itself took
    int target;        // the game's target frame rate
    double expected;   // the delta reported
    bool sleeps;       // whether the pacer waited
  } frames[] = {
      {0.005, 60, 1.0 / 60, true},   // a quick frame waits for the period
      {0.030, 60, 0.030, false},     // a slow one is reported as it was
      {0.002, 30, 1.0 / 30, true},   // the game's own rate
      {0.002, -1, 1.0 / FramePacer::kDefaultFrameRate, true},  // none set: the default rate
      {0.002, 0, 1.0 / FramePacer::kDefaultFrameRate, true},
  };
  for (const auto& f : frames) {
    sleeps.clear();
    now += f.work;
    EXPECT_NEAR(pacer.NextDelta(f.target), f.expected, 1e-6) << f.work << " at " << f.target;
    EXPECT_EQ(!sleeps.empty(), f.sleeps) << f.work << " at " << f.target;
  }
}

}  // namespace
}  // namespace eng
