#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/ScreenRect.h"

namespace eng {

// What a camera clears before it draws.
enum class ClearMode { ColorAndDepth, DepthOnly, None };

// One camera of a frame: its pose, projection and what it draws.
struct CameraView {
  Vector3 position;                          // world position
  Quaternion rotation;                       // world rotation; the camera looks along its +Z
  float fieldOfView = 60.0f;                 // vertical, degrees (perspective only)
  float nearPlane = 0.3f;                    // world units
  float farPlane = 1000.0f;                  // world units
  float depth = 0.0f;                        // render order: lower depths draw first
  std::uint32_t cullingMask = 0xFFFFFFFFu;   // bit n set: draws meshes on layer n
  ClearMode clear = ClearMode::ColorAndDepth;
  Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
  bool orthographic = false;
  float orthographicSize = 5.0f;             // half the view's height in world units
  ScreenRect viewport{0, 0, 1, 1};           // fractions of the screen, bottom-left origin
};

}  // namespace eng
