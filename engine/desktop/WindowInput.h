#pragma once
#include <optional>
#include <span>

#include "engine/input/KeyCode.h"
#include "engine/render/WindowEvent.h"

namespace eng {

class Input;
class World;

// Hands the window's events on: mouse buttons and motion to the input layer's mouse (its left
// button is the widget kit's fixed-id pointer), the keys the game reads, typed text, the
// window's size to the world's screen, focus to the world's focus hooks, and the close button
// to the world's quit, the way the game itself quits.
class WindowInput {
 public:
  // The input layer's key for a window key; none for keys the game does not read.
  static std::optional<KeyCode> ToKeyCode(Key key);
  // The input layer's button number; none for buttons beyond the ones it tracks.
  static std::optional<int> ToButton(MouseButton button);

  // Applies events in the order they happened; the input layer sees them next frame.
  static void Apply(std::span<const WindowEvent> events, World& world, Input& input);
  static void Apply(const WindowEvent& event, World& world, Input& input);
};

}  // namespace eng
