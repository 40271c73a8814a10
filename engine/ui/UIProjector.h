#pragma once
#include "engine/math/Matrix4.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIRect.h"

namespace eng {

// A UI camera's world-to-screen mapping taken once, for projecting many points (a frame's
// widgets) without reading the camera for each. The same numbers as the renderer's camera maths.
struct UIProjector {
  Matrix4 view;            // world to camera
  Matrix4 projection;      // camera to clip
  UIRect pixels;           // the camera's viewport, pixels

  // World point → screen pixels; z is the depth in front of the camera.
  Vector3 Project(const Vector3& world) const {
    const Vector3 v = view.MultiplyPoint(world);
    const auto& p = projection.m;
    const float x = p[0][0] * v.x + p[1][0] * v.y + p[2][0] * v.z + p[3][0];
    const float y = p[0][1] * v.x + p[1][1] * v.y + p[2][1] * v.z + p[3][1];
    float w = p[0][3] * v.x + p[1][3] * v.y + p[2][3] * v.z + p[3][3];
    if (w > -1e-12f && w < 1e-12f) w = w < 0.0f ? -1e-12f : 1e-12f;  // keep the side it is on
    return {pixels.x + (x / w + 1.0f) * 0.5f * pixels.width, pixels.y + (y / w + 1.0f) * 0.5f * pixels.height, v.z};
  }
};

}  // namespace eng
