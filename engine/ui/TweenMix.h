#pragma once
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// a × (1 − f) + b × f for the tweened value types (f may leave 0-1 on overshooting curves).
inline float TweenMix(float a, float b, float f) { return a * (1.0f - f) + b * f; }
inline int TweenMix(int a, int b, float f) { return static_cast<int>(std::lround(static_cast<float>(a) * (1.0f - f) + static_cast<float>(b) * f)); }
inline Vector2 TweenMix(const Vector2& a, const Vector2& b, float f) {
  return a * (1.0f - f) + b * f;
}
inline Vector3 TweenMix(const Vector3& a, const Vector3& b, float f) { return a * (1.0f - f) + b * f; }
inline Color TweenMix(const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); }

}  // namespace eng
