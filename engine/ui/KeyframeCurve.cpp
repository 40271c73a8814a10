/*
 * Clamps to the end keys, then blends the two keys around the requested time with the cubic
 * Hermite weights.
 */
#include "engine/ui/KeyframeCurve.h"

namespace eng {

KeyframeCurve KeyframeCurve::Linear() {
  KeyframeCurve c;
  c.keys = {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
  return c;
}

float KeyframeCurve::Evaluate(float t) const {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  std::size_t i = 1;
  while (i < keys.size() && keys[i].time < t) ++i;
  const CurveKey& a = keys[i - 1];
  const CurveKey& b = keys[i];
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float s = (t - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time, so span rescales them to s. Linear() at 0.25 gives
  // 0.140625 + 0.15625 - 0.046875 = 0.25.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

}  // namespace eng
