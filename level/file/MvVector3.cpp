/*
 * Converts engine vectors to whole thousandths, one component at a time, and prints the stored
 * integers unscaled.
 */
#include "level/file/MvVector3.h"

#include <cmath>
#include <limits>

namespace qJ {
namespace {

std::int32_t Thousandths(float value) {
  const float scaled = value * 1000.0f;
  // A NaN fails both range comparisons below and would reach the cast, whose result is undefined
  // for it.
  if (std::isnan(scaled)) return 0;
  // Compared in double: the int limits are not exact floats.
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  // Infinities and huge values end in these two tests, so the cast sees only values that fit:
  // 3000000 scales to 3e9 and clamps to 2147483647.
  if (static_cast<double>(scaled) <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (static_cast<double>(scaled) >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(scaled);
}

}  // namespace

MvVector3::MvVector3(const eng::Vector3& value)
    : x(Thousandths(value.x)), y(Thousandths(value.y)), z(Thousandths(value.z)) {}

std::string MvVector3::ToString() const {
  std::string text = "[";
  text += std::to_string(x);
  text += ", ";
  text += std::to_string(y);
  text += ", ";
  text += std::to_string(z);
  text += ']';
  return text;
}

}  // namespace qJ
