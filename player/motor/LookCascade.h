#pragma once
#include <algorithm>

#include "engine/math/Vector2.h"

namespace qJ {

// The desktop look smoothing: a drag lands in the deepest stage and flows one stage on each
// frame by that stage's hand-over factor; the view turns by a share of the first stage. All
// offsets are degrees still to turn, x = pitch, y = yaw. Reset at every spawn.
struct LookCascade {
  eng::Vector2 rotateOffset;       // turned from, a share each frame
  eng::Vector2 rotateOffsetLv2;
  eng::Vector2 rotateOffsetLv3;
  eng::Vector2 rotateOffsetLv4;    // where drags land
  float lerpLv2 = 1.0f;            // hand-over factors, Lv2 into rotateOffset, Lv3 into Lv2, ...
  float lerpLv3 = 1.0f;
  float lerpLv4 = 1.0f;

  void Add(eng::Vector2 pitchYaw) { rotateOffsetLv4 += pitchYaw; }
  // Hands every stage on, deepest first, and returns the share k of rotateOffset to turn this
  // frame, which leaves rotateOffset. A long frame (or a stopped clock) asks for more than the
  // whole; it turns the whole, as a share above 2 would swing the offset wider every frame.
  eng::Vector2 Advance(float k) {
    k = k > 0.0f ? std::min(k, 1.0f) : 0.0f;
    rotateOffsetLv3 += rotateOffsetLv4 * lerpLv4;
    rotateOffsetLv4 *= 1.0f - lerpLv4;
    rotateOffsetLv2 += rotateOffsetLv3 * lerpLv3;
    rotateOffsetLv3 *= 1.0f - lerpLv3;
    rotateOffset += rotateOffsetLv2 * lerpLv2;
    rotateOffsetLv2 *= 1.0f - lerpLv2;
    const eng::Vector2 turn = rotateOffset * k;
    rotateOffset *= 1.0f - k;
    return turn;
  }
  void Reset() { rotateOffset = rotateOffsetLv2 = rotateOffsetLv3 = rotateOffsetLv4 = {}; }
};

}  // namespace qJ
