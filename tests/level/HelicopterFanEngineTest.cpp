// The bullet's spinner turns by the frame, not by the second, and whatever the time scale.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "level/vehicle/HelicopterFanEngine.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

class FanEngineTest : public eng::test::EngineTest {};

// The test runs a full second of frames for each case, comparing the rotation after each one.
TEST_F(FanEngineTest, TurnsFortyDegreesAFrameAboutItsOwnZ) {
  struct Case {
    int framesPerSecond;
    float timeScale;
    float degreesPerSecond;
  };
  // Each rate is 40 degrees times the frame rate: 40 x 30 = 1200 and 40 x 60 = 2400. The last row
  // sets the time scale to 0 and still expects 2400, so a turn taken from scaled time would fail
  // it.
  const Case cases[] = {{30, 1.0f, 1200.0f}, {60, 1.0f, 2400.0f}, {60, 0.0f, 2400.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.framesPerSecond << " fps at time scale " << c.timeScale);
    world.GetTime().SetTimeScale(c.timeScale);
    eng::SceneObject& shell = world.CreateObject("Shell");
    const eng::Quaternion tilt =
        eng::Quaternion::Euler(30.0f, 45.0f, 0.0f);  // its own z, not the world's
    shell.SetLocalRotation(tilt);
    shell.AddComponent<HelicopterFanEngine>();
    const float delta = 1.0f / static_cast<float>(c.framesPerSecond);
    for (int frame = 1; frame <= c.framesPerSecond; ++frame) {
      Step(1, delta, delta);
      // At 30 fps, frame 3 gives 1200 x 3 / 30 = 120 degrees.
      const float turned = c.degreesPerSecond * static_cast<float>(frame) * delta;
      // The tilt stands on the left, so the spin is about the shell's own axis; the other order
      // would spin it about its parent's.
      const eng::Quaternion expected =
          tilt * eng::Quaternion::AngleAxis(turned, eng::Vector3::Forward());
      ASSERT_LT(eng::Quaternion::Angle(shell.LocalRotation(), expected), 0.5f) << "frame " << frame;
    }
    world.Destroy(&shell);
  }
}

}  // namespace
}  // namespace qJ::test
