// The window's events as the game sees them: keys, mouse, text, screen size, focus and quit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/desktop/WindowInput.h"
#include "engine/input/Input.h"
#include "tests/ui/UiFixture.h"

namespace eng::test {
namespace {

WindowEvent KeyEvent(WindowEventType type, Key key, bool repeat = false) {
  WindowEvent e;
  e.type = type;
  e.key = key;
  e.repeat = repeat;
  return e;
}
WindowEvent MouseEvent(WindowEventType type, MouseButton button, Vector2 at) {
  WindowEvent e;
  e.type = type;
  e.button = button;
  e.position = at;
  return e;
}
WindowEvent Move(Vector2 at) {
  WindowEvent e;
  e.type = WindowEventType::MouseMove;
  e.position = at;
  return e;
}
WindowEvent Other(WindowEventType type, Vector2 size = {}, std::string text = {}) {
  WindowEvent e;
  e.type = type;
  e.size = size;
  e.text = std::move(text);
  return e;
}

constexpr auto kDown = WindowEventType::KeyDown;
constexpr auto kUp = WindowEventType::KeyUp;
constexpr auto kPress = WindowEventType::MouseDown;
constexpr auto kRelease = WindowEventType::MouseUp;

class WindowInputTest : public EngineTest {
 protected:
  WindowInputTest() : input(Input::Install(world)) {}

  // Hands the events on and runs the frame that applies them.
  void Frame(const std::vector<WindowEvent>& events) {
    WindowInput::Apply(events, world, input);
    Step();
  }
  int KeysHeld() const {
    int held = 0;
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k) held += input.GetKey(static_cast<KeyCode>(k)) ? 1 : 0;
    return held;
  }

  Input& input;
};

// The keys the game reads, each as itself: down and held the frame it is pressed, up the frame
// it is released. Escape arrives from the window as the back key.
TEST_F(WindowInputTest, GameKeysArriveAsTheInputLayersKeys) {
  // A table laid out by hand.
  // clang-format off
  const struct {
    Key key;
    KeyCode code;
  } keys[] = {{Key::W, KeyCode::W}, {Key::A, KeyCode::A},       {Key::S, KeyCode::S},       {Key::D, KeyCode::D},
              {Key::F, KeyCode::F}, {Key::R, KeyCode::R},       {Key::Back, KeyCode::Back}, {Key::Up, KeyCode::Up},
              {Key::Enter, KeyCode::Enter}, {Key::Backspace, KeyCode::Backspace}, {Key::Space, KeyCode::Space},
              {Key::Tab, KeyCode::Tab}, {Key::G, KeyCode::G}, {Key::Z, KeyCode::Z},
              {Key::E, KeyCode::E}, {Key::Q, KeyCode::Q}};
  // clang-format on
  for (const auto& k : keys) {
    Frame({KeyEvent(kDown, k.key)});
    EXPECT_TRUE(input.GetKeyDown(k.code) && input.GetKey(k.code)) << static_cast<int>(k.key);
    EXPECT_EQ(KeysHeld(), 1);
    // A held key's auto-repeat is no new press.
    Frame({KeyEvent(kDown, k.key, true)});
    EXPECT_FALSE(input.GetKeyDown(k.code));
    EXPECT_TRUE(input.GetKey(k.code));
    Frame({KeyEvent(kUp, k.key)});
    EXPECT_TRUE(input.GetKeyUp(k.code)) << static_cast<int>(k.key);
    EXPECT_EQ(KeysHeld(), 0);
  }
  // Keys the game does not read change nothing.
  Frame({KeyEvent(kDown, Key::Shift), KeyEvent(kDown, Key::Num3), KeyEvent(kDown, Key::Other)});
  EXPECT_EQ(KeysHeld(), 0);
  // W and D held give the movement axes.
  Frame({KeyEvent(kDown, Key::W), KeyEvent(kDown, Key::D)});
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
}

TEST_F(WindowInputTest, MouseButtonsPressWhereThePointerIs) {
  const struct {
    MouseButton button;
    int index;  // -1: not tracked
  } buttons[] = {{MouseButton::Left, Input::kLeftButton},
                 {MouseButton::Right, Input::kRightButton},
                 {MouseButton::Middle, Input::kMiddleButton},
                 {MouseButton::Other, -1}};
  for (const auto& b : buttons) {
    Frame({Move({1, 1})});
    // A button the game does not track changes nothing, not even where the pointer is.
    const Vector2 pressAt = b.index < 0 ? Vector2{1, 1} : Vector2{100, 200};
    const Vector2 releaseAt = b.index < 0 ? Vector2{1, 1} : Vector2{140, 180};
    Frame({MouseEvent(kPress, b.button, {100, 200})});
    EXPECT_EQ(input.MousePosition(), pressAt);
    for (int i = 0; i < Input::kMouseButtons; ++i) EXPECT_EQ(input.GetMouseButtonDown(i), i == b.index) << i;
    // Released elsewhere: the release is seen where it happened.
    Frame({MouseEvent(kRelease, b.button, {140, 180})});
    EXPECT_EQ(input.MousePosition(), releaseAt);
    for (int i = 0; i < Input::kMouseButtons; ++i) EXPECT_EQ(input.GetMouseButtonUp(i), i == b.index) << i;
  }
}

TEST_F(WindowInputTest, MotionGivesPositionAndTravel) {
  Frame({Move({10, 10})});
  Frame({Move({20, 15}), Move({30, 50})});
  EXPECT_EQ(input.MousePosition(), (Vector2{30, 50}));
  EXPECT_EQ(input.MouseDelta(), (Vector2{20, 40}));
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse Y"), 40 * Input::kMouseAxisPerPixel);
  // A press and release within one frame's events: a press frame, then a release frame.
  Frame({MouseEvent(kPress, MouseButton::Left, {30, 50}), MouseEvent(kRelease, MouseButton::Left, {30, 50})});
  EXPECT_TRUE(input.GetMouseButtonDown(Input::kLeftButton));
  Step();
  EXPECT_TRUE(input.GetMouseButtonUp(Input::kLeftButton));
}

TEST_F(WindowInputTest, TextSizeFocusAndQuitReachTheWorld) {
  Frame({Other(WindowEventType::TextInput, {}, "h"), Other(WindowEventType::TextInput, {}, "\xC3\xA9")});
  EXPECT_EQ(input.TypedText(), "h\xC3\xA9");

  Frame({Other(WindowEventType::Resized, {800, 600})});
  EXPECT_EQ(world.Screen().width, 800);
  EXPECT_EQ(world.Screen().height, 600);
  Frame({Other(WindowEventType::Resized, {0, 0})});  // minimised: the last size stays
  EXPECT_EQ(world.Screen().width, 800);

  // Losing focus lets go of what was held: its release never comes through the window.
  Frame({KeyEvent(kDown, Key::W), MouseEvent(kPress, MouseButton::Left, {5, 5})});
  Frame({Other(WindowEventType::FocusLost)});
  EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
  EXPECT_EQ(KeysHeld(), 0);
  Step();
  EXPECT_FALSE(input.GetMouseButton(Input::kLeftButton));

  EXPECT_FALSE(world.QuitRequested());
  Frame({Other(WindowEventType::MouseWheel), Other(WindowEventType::FocusGained)});
  EXPECT_FALSE(world.QuitRequested());
  Frame({Other(WindowEventType::Quit)});
  EXPECT_TRUE(world.QuitRequested());
}

// The left button is the widget kit's pointer with its fixed id: a press and release over a
// button is a click, a press dragged past the threshold is a drag.
class MouseAsPointer : public UiTest {};

TEST_F(MouseAsPointer, TheLeftButtonClicksAndDragsWidgets) {
  EventLog& button = AddButton("button", nullptr, {0, 0});
  const Vector2 centre = Screen({0, 0});
  const auto frame = [&](std::vector<WindowEvent> events) {
    WindowInput::Apply(events, world, input);
    Step();
  };
  frame({Move(centre)});
  frame({MouseEvent(kPress, MouseButton::Left, centre)});
  frame({MouseEvent(kRelease, MouseButton::Left, centre)});
  frame({MouseEvent(kPress, MouseButton::Left, centre)});
  frame({Move(centre + Vector2{30, 0})});
  frame({MouseEvent(kRelease, MouseButton::Left, centre + Vector2{30, 0})});
  // The right button is no pointer.
  frame({MouseEvent(kPress, MouseButton::Right, centre)});
  frame({MouseEvent(kRelease, MouseButton::Right, centre)});
  const std::vector<std::string> expected{"hover", "press", "release", "click", "press", "dragstart", "drag 30,0",
                                          "dragend", "release"};
  EXPECT_EQ(button.events, expected);
  EXPECT_EQ(button.touchIds, std::vector<int>(expected.size(), UISystem::kMouseId));
}

}  // namespace
}  // namespace eng::test
