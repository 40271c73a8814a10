#pragma once

namespace eng {

// Values a routine yields to say when it wants to go on. Yielding nothing (nullptr) or any
// other value resumes it on the next frame.

// Resumes once this many seconds of scaled game time have passed; never while time stands still.
struct WaitForSeconds {
  float seconds = 0.0f;
};

// Resumes once this many seconds of unscaled real time have passed.
struct WaitForRealSeconds {
  float seconds = 0.0f;
};

// Resumes at the end of this frame, after rendering.
struct WaitForEndOfFrame {};

}  // namespace eng
