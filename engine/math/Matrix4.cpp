/*
 * Builds and applies 4x4 transforms by handing the work to glm. Operations on existing matrices
 * copy m into a glm::mat4, compute there and copy the result back; both sides are column-major, so
 * neither copy transposes anything.
 */
#include "engine/math/Matrix4.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/math/Math.h"

namespace eng {
namespace {

glm::mat4 ToGlm(const Matrix4& a) {
  glm::mat4 g;
  std::memcpy(glm::value_ptr(g), &a.m[0][0], sizeof(a.m));
  return g;
}
Matrix4 FromGlm(const glm::mat4& g) {
  Matrix4 a;
  std::memcpy(&a.m[0][0], glm::value_ptr(g), sizeof(a.m));
  return a;
}

}  // namespace

// The product is T * R * S, so a point is scaled first, then rotated, then moved. The glm::quat
// constructor takes w first.
Matrix4 Matrix4::TRS(const Vector3& p, const Quaternion& r, const Vector3& s) {
  glm::mat4 g = glm::translate(glm::mat4(1.0f), {p.x, p.y, p.z});
  g = g * glm::mat4_cast(glm::quat(r.w, r.x, r.y, r.z));
  g = glm::scale(g, {s.x, s.y, s.z});
  return FromGlm(g);
}

Matrix4 Matrix4::Perspective(float fovDeg, float aspect, float n, float f) {
  // Left-handed: the camera looks down +Z; clip space depth in -1..1.
  return FromGlm(glm::perspectiveLH_NO(fovDeg * math::kDeg2Rad, aspect, n, f));
}

Matrix4 Matrix4::Orthographic(float halfHeight, float aspect, float n, float f) {
  const float hw = halfHeight * aspect;
  return FromGlm(glm::orthoLH_NO(-hw, hw, -halfHeight, halfHeight, n, f));
}

Matrix4 Matrix4::operator*(const Matrix4& o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }

Vector3 Matrix4::MultiplyPoint(const Vector3& p) const {
  const glm::vec4 v = ToGlm(*this) * glm::vec4(p.x, p.y, p.z, 1.0f);
  // A w of almost 0 is replaced to avoid dividing by zero; a negative w, such as -2, keeps its
  // sign.
  const float w = std::fabs(v.w) > 1e-12f ? v.w : 1e-12f;
  return {v.x / w, v.y / w, v.z / w};
}

Vector3 Matrix4::MultiplyVector(const Vector3& d) const {
  const glm::vec4 v = ToGlm(*this) * glm::vec4(d.x, d.y, d.z, 0.0f);
  return {v.x, v.y, v.z};
}

Matrix4 Matrix4::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

}  // namespace eng
