#pragma once

namespace eng {

// The keys the game reads. The desktop window maps its own key events onto these; a phone
// only ever reports Back.
enum class KeyCode {
  W,
  A,
  S,
  D,
  F,
  R,
  Back,  // Escape on a desktop, the phone's back key
  Up,    // arrow keys
  Down,
  Left,
  Right,
  Space,
  Enter,
  Backspace,
  Tab,
  G,
  Z,
  Q,
  E,
  Count,  // number of keys, not a key
};

}  // namespace eng
