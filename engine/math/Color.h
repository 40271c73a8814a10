/*
 * Holds a colour as four floats, with blending and componentwise multiplication that also work in
 * constant expressions.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// An RGBA colour with components in 0..1.
struct Color {
  // The default is opaque white, which leaves another colour unchanged under operator*.
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // The factor is not clamped, unlike math::Lerp: from 0 to 1 at t = 1.5 a component becomes 1.5.
  static constexpr Color Lerp(const Color& p, const Color& q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
  }
  // "rrggbb" or "rrggbbaa" hex digits; nothing when the text is not exactly that.
  static std::optional<Color> FromHex(std::string_view hex);

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Compares floats exactly, so computed colours may differ by rounding.
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace eng
