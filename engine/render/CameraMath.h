#pragma once
#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"
#include "engine/render/ScreenRect.h"

namespace eng {

// Projection maths of a camera on a screen of a given pixel size. Pure: no window, no GL, the
// same numbers the GL renderer uses. Screen points are pixels with a bottom-left origin.
class CameraMath {
 public:
  // The camera's viewport in pixels (its 0-1 rect clamped to the screen).
  static ScreenRect PixelRect(const CameraView& camera, Vector2 screenSize);
  // Width over height of the camera's pixel rect (1 when it is empty).
  static float Aspect(const CameraView& camera, Vector2 screenSize);

  static Matrix4 View(const CameraView& camera);                          // world to camera
  static Matrix4 Projection(const CameraView& camera, Vector2 screenSize);  // camera to clip

  // A world point to the screen: x and y in pixels, z its depth in world units along the
  // camera's forward axis. No clipping: points off screen or behind the camera (z < 0) are
  // returned as the projection puts them.
  static Vector3 WorldToScreen(const CameraView& camera, Vector2 screenSize, const Vector3& world);
  // The inverse: the world point under pixel (x, y) at depth z in front of the camera.
  static Vector3 ScreenToWorld(const CameraView& camera, Vector2 screenSize, const Vector3& screen);
};

}  // namespace eng
