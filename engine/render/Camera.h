#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"

namespace eng {

// A camera on a scene object: it looks along its object's +Z.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;              // vertical, degrees
  float nearClipPlane = 0.3f;             // world units
  float farClipPlane = 1000.0f;           // world units
  float depth = 0.0f;                     // render order: lower first
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn
  int clearFlags = 0;                     // ClearMode: 0 colour and depth, 1 depth only, 2 none
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  bool orthographic = false;
  float orthographicSize = 5.0f;          // half the view's height in world units
  float viewportX = 0.0f, viewportY = 0.0f, viewportWidth = 1.0f, viewportHeight = 1.0f;  // 0..1

  template <class S>
  static void Describe(S& s) {
    s.Field("fieldOfView", &Camera::fieldOfView).Field("nearClipPlane", &Camera::nearClipPlane);
    s.Field("farClipPlane", &Camera::farClipPlane).Field("depth", &Camera::depth);
    s.Field("cullingMask", &Camera::cullingMask).Field("clearFlags", &Camera::clearFlags);
    s.Field("backgroundColor", &Camera::backgroundColor).Field("orthographic", &Camera::orthographic);
    s.Field("orthographicSize", &Camera::orthographicSize).Field("viewportX", &Camera::viewportX);
    s.Field("viewportY", &Camera::viewportY).Field("viewportWidth", &Camera::viewportWidth);
    s.Field("viewportHeight", &Camera::viewportHeight);
  }

  // The first active camera whose object is tagged "MainCamera", or nullptr.
  static Camera* Main();
  // Every active and enabled camera, by depth.
  static std::vector<Camera*> AllCameras();

  CameraView View() const;
  // A world point to pixels (bottom-left origin) with z its depth along the view; no clipping.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector2 ScreenSize() const;
};

}  // namespace eng
