/*
 * Turns angles, axes and directions into rotations and back, with glm doing much of the work on
 * converted copies. Inputs that define no rotation, such as a zero axis or direction, give
 * Identity rather than NaN. Euler builds on AngleAxis, and RotateTowards measures with Angle, then
 * steps with Slerp.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/math/Math.h"

namespace eng {
namespace {

glm::quat ToGlm(const Quaternion& q) { return glm::quat(q.w, q.x, q.y, q.z); }
Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 ToGlm(const Vector3& v) { return {v.x, v.y, v.z}; }

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 n = axis.Normalized();
  if (n.SqrLength() < 1e-12f) return Identity();
  return FromGlm(glm::angleAxis(degrees * math::kDeg2Rad, ToGlm(n)));
}

Quaternion Quaternion::Euler(const Vector3& d) {
  // Z first, then X, then Y: q = qy * qx * qz.
  return AngleAxis(d.y, Vector3::Up()) * AngleAxis(d.x, Vector3::Right()) * AngleAxis(d.z, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
  const glm::mat3 r = glm::mat3_cast(ToGlm(*this));
  // glm is column-major: r[col][row]. The rotation is Ry * Rx * Rz.
  const float r12 = r[2][1];
  // r12 is -sin(x); rounding can push it just past 1, where asin would give NaN.
  const float sx = std::clamp(-r12, -1.0f, 1.0f);
  const float ax = std::asin(sx);
  float ay = 0.0f;
  float az = 0.0f;
  // Near x = 90 or 270, cos(x) vanishes and Y and Z turn about the same axis: Euler(90, 30, 10)
  // reads back as about (90, 20, 0).
  if (std::fabs(sx) < 0.9999f) {
    ay = std::atan2(r[2][0], r[2][2]);
    az = std::atan2(r[0][1], r[1][1]);
  } else {
    // Looking straight up or down: put the whole turn in Y.
    ay = std::atan2(-r[0][2], r[0][0]);
  }
  return {math::Repeat360(ax * math::kRad2Deg), math::Repeat360(ay * math::kRad2Deg),
          math::Repeat360(az * math::kRad2Deg)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 z = forward.Normalized();
  if (z.SqrLength() < 1e-12f) return Identity();
  Vector3 x = Vector3::Cross(up, z);
  // up is parallel to forward, or zero, so another axis stands in: Right when forward is itself
  // nearly vertical.
  if (x.SqrLength() < 1e-12f) x = Vector3::Cross(std::fabs(z.y) < 0.99f ? Vector3::Up() : Vector3::Right(), z);
  x = x.Normalized();
  const Vector3 y = Vector3::Cross(z, x);
  glm::mat3 m;
  m[0] = ToGlm(x);
  m[1] = ToGlm(y);
  m[2] = ToGlm(z);
  return FromGlm(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a.SqrLength() < 1e-12f || b.SqrLength() < 1e-12f) return Identity();
  return FromGlm(glm::rotation(ToGlm(a), ToGlm(b)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), math::Clamp01(t)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = math::Clamp01(t);
  // q and -q are the same rotation, so b is negated when that gives the shorter way round.
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  Quaternion q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
               a.w + (b.w * sign - a.w) * t};
  return q.Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The dot is the cosine of half the angle: 0.707 for a 90 degree turn, and 2 * 45 gives 90. fabs
  // treats q and -q alike; min keeps acos in range.
  const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  return 2.0f * std::acos(d) * math::kRad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Returns early so that the division below has no zero divisor. With 90 degrees to go and
  // maxDegrees 30, t is 1/3.
  if (angle < 1e-4f) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Normalized() const {
  const float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < 1e-12f) return Identity();
  return {x / len, y / len, z / len, w / len};
}

float Vector3::Angle(const Vector3& a, const Vector3& b) {
  const float denom = std::sqrt(a.SqrLength() * b.SqrLength());
  // A zero-length vector has no direction; the angle is then 0.
  if (denom < 1e-12f) return 0.0f;
  return std::acos(std::clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * math::kRad2Deg;
}

}  // namespace eng
