#pragma once
#include <string>

#include "engine/math/Vector2.h"

namespace eng {

// Keys the game reads; everything else arrives as Other.
// A table laid out by hand.
// clang-format off
enum class Key {
  Other,
  W, A, S, D, F, R, G, Z, E, Q,
  Back,  // Escape on desktop, the phone's back key
  Space, Enter, Tab, Backspace,
  Up, Down, Left, Right,
  Shift, Control,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
};
// clang-format on

enum class WindowEventType {
  MouseDown,    // button, position
  MouseUp,      // button, position
  MouseMove,    // position, delta
  MouseWheel,   // delta (y > 0: away from the user)
  KeyDown,      // key, repeat
  KeyUp,        // key
  TextInput,    // text
  Resized,      // size
  FocusGained,  // the window takes the keyboard again
  FocusLost,    // another window took the keyboard (keys and buttons held may never come up)
  Quit,         // the user closed the window
};

enum class MouseButton { Left, Right, Middle, Other };

// One input or window event, in our own terms. Positions are window pixels with a
// bottom-left origin (as the screen maths uses), deltas are in pixels with +y up.
struct WindowEvent {
  WindowEventType type = WindowEventType::Quit;
  Vector2 position;
  Vector2 delta;
  MouseButton button = MouseButton::Left;
  Key key = Key::Other;
  bool repeat = false;     // a key held long enough to auto-repeat
  std::string text;        // UTF-8, TextInput only
  Vector2 size;            // new drawable size in pixels, Resized only
};

}  // namespace eng
