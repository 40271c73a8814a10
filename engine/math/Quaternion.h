/*
 * Holds a rotation as four floats, identity by default. Products and the rotation of vectors are
 * computed inline, while conversions and interpolation are declared here and defined out of line.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace eng {

// A rotation. Euler angles are in degrees and applied Z, then X, then Y; read back in [0, 360).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(const Vector3& degrees);
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) { return Euler({xDeg, yDeg, zDeg}); }
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // Rotation whose forward (+Z) is `forward` and whose up leans to `up`.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  static float Angle(const Quaternion& a, const Quaternion& b);
  static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  Vector3 EulerAngles() const;
  // The conjugate, which is the inverse only at unit length.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;

  // a * b applies b first, then a.
  Quaternion operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Equals q * v * q^-1 for a unit q, without building a matrix. A 90 degree turn about Y takes
  // (0, 0, 1) to (1, 0, 0): t is (1.414, 0, 0), t * w is (1, 0, 0), and the last cross adds (0, 0,
  // -1).
  Vector3 operator*(const Vector3& v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // Compares components exactly, so q and -q differ though they rotate alike.
  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace eng
