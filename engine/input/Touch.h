#pragma once
#include "engine/math/Vector2.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels with a bottom-left origin.
struct Touch {
  int fingerId = 0;                 // stable while the finger stays down
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;                 // pixels
  Vector2 delta;                    // pixels moved since the previous frame
};

}  // namespace eng
