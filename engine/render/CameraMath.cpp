#include "engine/render/CameraMath.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Clip-space x, y, w of a camera-space point (the projection is affine in z, so the full
// 4-vector is needed for the divide).
struct Clip {
  float x, y, w;
};

Clip ToClip(const Matrix4& p, const Vector3& v) {
  return {p.m[0][0] * v.x + p.m[1][0] * v.y + p.m[2][0] * v.z + p.m[3][0],
          p.m[0][1] * v.x + p.m[1][1] * v.y + p.m[2][1] * v.z + p.m[3][1],
          p.m[0][3] * v.x + p.m[1][3] * v.y + p.m[2][3] * v.z + p.m[3][3]};
}

}  // namespace

ScreenRect CameraMath::PixelRect(const CameraView& camera, Vector2 screenSize) {
  const ScreenRect& v = camera.viewport;
  const float x0 = std::clamp(v.x, 0.0f, 1.0f);
  const float y0 = std::clamp(v.y, 0.0f, 1.0f);
  const float x1 = std::clamp(v.x + v.width, 0.0f, 1.0f);
  const float y1 = std::clamp(v.y + v.height, 0.0f, 1.0f);
  return {x0 * screenSize.x, y0 * screenSize.y, std::max(0.0f, x1 - x0) * screenSize.x,
          std::max(0.0f, y1 - y0) * screenSize.y};
}

float CameraMath::Aspect(const CameraView& camera, Vector2 screenSize) {
  const ScreenRect r = PixelRect(camera, screenSize);
  return (r.width > 0.0f && r.height > 0.0f) ? r.width / r.height : 1.0f;
}

Matrix4 CameraMath::View(const CameraView& camera) {
  // The inverse of a rotation-translation pose: rotate back, then undo the translation.
  const Quaternion inv = camera.rotation.Normalized().Inverse();
  const Vector3 t = inv * (-camera.position);
  Matrix4 view = Matrix4::TRS(Vector3::Zero(), inv, Vector3::One());
  view.m[3][0] = t.x;
  view.m[3][1] = t.y;
  view.m[3][2] = t.z;
  return view;
}

Matrix4 CameraMath::Projection(const CameraView& camera, Vector2 screenSize) {
  const float aspect = Aspect(camera, screenSize);
  if (camera.orthographic) {
    return Matrix4::Orthographic(camera.orthographicSize, aspect, camera.nearPlane, camera.farPlane);
  }
  return Matrix4::Perspective(camera.fieldOfView, aspect, camera.nearPlane, camera.farPlane);
}

Vector3 CameraMath::WorldToScreen(const CameraView& camera, Vector2 screenSize, const Vector3& world) {
  const Vector3 local = View(camera).MultiplyPoint(world);
  const Clip clip = ToClip(Projection(camera, screenSize), local);
  // A point in the camera's plane has no projection; keep the sign so it lands far away.
  const float w = std::fabs(clip.w) > 1e-12f ? clip.w : std::copysign(1e-12f, clip.w);
  const ScreenRect r = PixelRect(camera, screenSize);
  return {r.x + (clip.x / w + 1.0f) * 0.5f * r.width, r.y + (clip.y / w + 1.0f) * 0.5f * r.height,
          local.z};
}

Vector3 CameraMath::ScreenToWorld(const CameraView& camera, Vector2 screenSize, const Vector3& screen) {
  const ScreenRect r = PixelRect(camera, screenSize);
  const float ndcX = r.width > 0.0f ? (screen.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
  const float ndcY = r.height > 0.0f ? (screen.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
  // Unproject the pixel's ray at both clip planes, then take the point at the asked depth.
  const Matrix4 inverse = Projection(camera, screenSize).Inverse();
  const Vector3 nearPoint = inverse.MultiplyPoint({ndcX, ndcY, -1.0f});
  const Vector3 farPoint = inverse.MultiplyPoint({ndcX, ndcY, 1.0f});
  const float span = farPoint.z - nearPoint.z;
  const float t = std::fabs(span) > 1e-12f ? (screen.z - nearPoint.z) / span : 0.0f;
  const Vector3 local = Vector3::Lerp(nearPoint, farPoint, t);
  return camera.position + camera.rotation.Normalized() * local;
}

}  // namespace eng
