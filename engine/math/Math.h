/*
 * Small float helpers for interpolation, stepping and angles in degrees.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace eng::math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of a division by zero; reversed ends work, so 2.5 between 10 and 0
// gives 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float from, float to, float maxStep) {
  return std::fabs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}
// An angle brought into [0, 360).
inline float Repeat360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which the range excludes.
  return r >= 360.0f ? 0.0f : r;
}
// The shortest signed difference from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped difference is 340, which becomes -20.
  float d = Repeat360(to - from);
  return d > 180.0f ? d - 360.0f : d;
}
inline bool Approximately(float a, float b) {
  // The tolerance is absolute up to magnitude 1 and relative above it: about 0.001 at 1000.
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace eng::math
