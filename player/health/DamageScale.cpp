#include "player/health/DamageScale.h"

#include <cmath>
#include <limits>

namespace qJ {

int DamageScale::Apply(float factor, int damage) { return Truncate(factor * static_cast<float>(damage)); }

int DamageScale::Truncate(float value) {
  if (std::isnan(value)) return 0;
  // 2^31 is exact in float; anything at or beyond it does not fit an int.
  constexpr float kLimit = 2147483648.0f;
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace qJ
