#pragma once
#include <cmath>
#include <limits>

namespace Database::PMConfig {

// Table numbers are doubles; the game reads many as ints (truncated toward zero) or floats.
// These conversions stay defined for any value a file can hold: out-of-range values clamp.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

inline float NarrowToFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::isfinite(value) && std::fabs(value) > kMax) return value > 0 ? std::numeric_limits<float>::max()
                                                                        : std::numeric_limits<float>::lowest();
  return static_cast<float>(value);
}

}  // namespace Database::PMConfig
