/*
 * Provides the 3-D float arithmetic that the rotation and matrix code builds on. Results are
 * returned as new values, apart from the compound operators, which change the left side.
 * Everything is inline except Angle, which is defined in Quaternion.cpp.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

// A 3-D vector. The world is Y up, +Z forward, +X right.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Saves the square root where only a comparison is needed; compare it with a squared limit.
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  // Vectors no longer than 1e-6 become Zero instead of a direction made of rounding noise. Callers
  // detect that case by testing the result's length, as Quaternion::AngleAxis does.
  Vector3 Normalized() const {
    const float len = Length();
    return len > 1e-6f ? *this / len : Zero();
  }

  static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: Cross(Up, Forward) is Right, and swapping the arguments flips the sign.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Length(); }
  // t outside 0 to 1 runs past the ends; ClampedLerp stops there.
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
  static Vector3 ClampedLerp(const Vector3& a, const Vector3& b, float t) { return Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }
  // Returns the target itself once it is within reach, so repeated steps land on it without
  // overshooting: from x = 0 to x = 10 in steps of 3 gives 3, 6, 9, 10.
  static Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
    const Vector3 d = to - from;
    const float len = d.Length();
    return (len <= maxStep || len < 1e-6f) ? to : from + d / len * maxStep;
  }
  // Unsigned angle in degrees between two directions.
  static float Angle(const Vector3& a, const Vector3& b);
};

constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace eng
