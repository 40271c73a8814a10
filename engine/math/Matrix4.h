#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// A column-major 4x4 matrix (m[column][row]) for poses and projections.
struct Matrix4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4 Identity() { return {}; }
  static Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  // Perspective projection with a vertical field of view in degrees, looking down +Z.
  static Matrix4 Perspective(float fovDeg, float aspect, float nearPlane, float farPlane);
  // Orthographic projection where `halfHeight` world units span half the view's height.
  static Matrix4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);

  Matrix4 operator*(const Matrix4& o) const;
  Vector3 MultiplyPoint(const Vector3& p) const;  // with the perspective divide
  Vector3 MultiplyVector(const Vector3& v) const;  // no translation
  Matrix4 Inverse() const;
};

}  // namespace eng
