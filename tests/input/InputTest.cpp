/*
 * Feeds touch, key and mouse events into the input service and reads the resulting state back
 * frame by frame. The Inject calls only queue; a Step plays the queue, and an event that would
 * change the same finger or key a second time waits for a later frame. The fixture installs the
 * service into the test's world, so the tests queue events, step, then check what that frame
 * shows.
 */
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace eng::test {
namespace {

class InputTest : public EngineTest {
 protected:
  InputTest() : input(Input::Install(world)) {}
  Input& input;
};

TEST_F(InputTest, EachFingerChangesOncePerFrameInTheOrderInjected) {
  // Injected all at once, played out frame by frame.
  input.InjectTouchBegin(4, {10, 10});
  input.InjectTouchMove(4, {15, 12});
  input.InjectTouchEnd(4);
  input.InjectTouchBegin(9, {100, 100});
  struct Frame {
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
  };
  const Frame expected[] = {{TouchPhase::Began, {10, 10}, {0, 0}},
                            {TouchPhase::Moved, {15, 12}, {5, 2}},
                            {TouchPhase::Ended, {15, 12}, {0, 0}}};
  for (const Frame& f : expected) {
    Step();
    // An ended touch still counts during its last frame, so both fingers are listed in all three
    // frames.
    ASSERT_EQ(input.TouchCount(), 2);
    const Touch& t = input.GetTouch(0);
    EXPECT_EQ(t.fingerId, 4);
    EXPECT_EQ(t.phase, f.phase);
    EXPECT_EQ(t.position, f.position);
    EXPECT_EQ(t.delta, f.delta);
  }
  // Finger 9 began in the first frame and has held still since.
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
  Step();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 9);
}

TEST_F(InputTest, KeysReportDownHeldAndUpAndDriveTheAxes) {
  input.InjectKeyDown(KeyCode::D);
  input.InjectKeyUp(KeyCode::D);  // a tap inside one frame still shows as two frames
  input.InjectKeyDown(KeyCode::W);
  Step(1, 0.1f);
  EXPECT_TRUE(input.GetKeyDown(KeyCode::D));
  EXPECT_TRUE(input.GetKey(KeyCode::D));
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-5f);  // smoothed at 3 per real second
  // D went down in the first frame, so its release waited for this one; W is past its down frame
  // and reads only as held.
  Step(1, 0.1f);
  EXPECT_TRUE(input.GetKeyUp(KeyCode::D));
  EXPECT_FALSE(input.GetKey(KeyCode::D));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::W));
  EXPECT_TRUE(input.GetKey(KeyCode::W));
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);

  struct Held {
    std::vector<KeyCode> keys;
    float horizontal;
    float vertical;
  };
  // Opposite keys cancel, and two keys for the same direction give 1, not 2.
  const Held table[] = {{{KeyCode::A}, -1, 0},
                        {{KeyCode::Left, KeyCode::Right}, 0, 0},
                        {{KeyCode::S, KeyCode::D}, 1, -1},
                        {{KeyCode::Up, KeyCode::W}, 0, 1}};
  // W is still held from above and would turn the first row's vertical 0 into 1.
  input.InjectKeyUp(KeyCode::W);
  Step();
  for (const Held& h : table) {
    for (KeyCode k : h.keys) input.InjectKeyDown(k);
    Step();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), h.horizontal);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), h.vertical);
    for (KeyCode k : h.keys) input.InjectKeyUp(k);
    Step();
  }
  EXPECT_EQ(input.GetAxisRaw("Sideways"), 0.0f);
  EXPECT_TRUE(LoggedError("no axis named 'Sideways'"));
}

TEST_F(InputTest, TheMouseMergesMovesAndReleasesWhereThePointerWas) {
  EXPECT_FALSE(input.MousePresent());
  input.InjectMouseMove({100, 100});
  input.InjectMouseDown(Input::kLeftButton);
  input.InjectMouseMove({130, 90});
  input.InjectMouseMove({150, 80});
  input.InjectMouseUp(Input::kLeftButton);
  Step();
  EXPECT_TRUE(input.GetMouseButtonDown(Input::kLeftButton));
  EXPECT_EQ(input.MousePosition(), (Vector2{100, 100}));
  Step();
  // Both moves in one frame, the release after them.
  EXPECT_EQ(input.MousePosition(), (Vector2{150, 80}));
  // Measured from the previous frame's position, not from the last move: 150 - 100 = 50 and 80 -
  // 100 = -20. The axis below is a tenth of it.
  EXPECT_EQ(input.MouseDelta(), (Vector2{50, -20}));
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 5.0f);
  EXPECT_TRUE(input.GetMouseButtonUp(Input::kLeftButton));
  Step();
  EXPECT_EQ(input.MouseDelta(), (Vector2{0, 0}));
  EXPECT_FALSE(input.GetMouseButtonUp(Input::kLeftButton));
}

}  // namespace
}  // namespace eng::test
