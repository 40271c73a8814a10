#pragma once

namespace eng {

// How AddForce and its relatives read their vector.
enum class ForceMode {
  Force,           // newtons, spread over the next step (depends on mass)
  Acceleration,    // units/s², spread over the next step (ignores mass)
  Impulse,         // newton-seconds, at once (depends on mass)
  VelocityChange,  // units/s, at once (ignores mass)
};

}  // namespace eng
