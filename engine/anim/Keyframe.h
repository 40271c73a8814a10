#pragma once

namespace eng {

// One key of a track: a value at a clip-local time.
template <class T>
struct Keyframe {
  float time = 0.0f;  // seconds from the clip's start
  T value{};
};

}  // namespace eng
