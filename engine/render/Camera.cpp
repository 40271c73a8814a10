/*
 * Finds the cameras of the current world and converts between world and screen points for one of
 * them. View() gathers the camera's fields and its object's pose into a CameraView, and both
 * conversions hand that and the screen size to CameraMath. Nothing is cached, so a moved object or
 * resized screen counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraMath.h"

namespace eng {

Camera* Camera::Main() {
  World* world = World::Current();
  if (!world) return nullptr;
  for (Camera* c : world->FindComponents<Camera>())
    if (c->Owner().CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  World* world = World::Current();
  if (!world) return {};
  auto cameras = world->FindComponents<Camera>();
  // Stable, so cameras of equal depth keep the order the world gave them.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

CameraView Camera::View() const {
  CameraView v;
  v.position = Owner().Position();
  v.rotation = Owner().Rotation();
  v.fieldOfView = fieldOfView;
  v.nearPlane = nearClipPlane;
  v.farPlane = farClipPlane;
  v.depth = depth;
  v.cullingMask = cullingMask;
  // Out-of-range numbers take the nearest mode: -1 becomes 0 and 7 becomes 2.
  v.clear = static_cast<ClearMode>(std::clamp(clearFlags, 0, 2));
  v.clearColor = backgroundColor;
  v.orthographic = orthographic;
  v.orthographicSize = orthographicSize;
  v.viewport = ScreenRect(viewportX, viewportY, viewportWidth, viewportHeight);
  return v;
}

Vector2 Camera::ScreenSize() const {
  const ScreenInfo& s = GetWorld().Screen();
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return CameraMath::WorldToScreen(View(), ScreenSize(), world);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return CameraMath::ScreenToWorld(View(), ScreenSize(), screen);
}

}  // namespace eng
