/*
 * Converts between world points and screen pixels using the camera on the same object, and adds a
 * camera on creation if there is none. Each conversion reads the current view and screen size
 * again, so a moved camera or resized screen takes effect on the next call. A projector from
 * MakeProjector holds the mapping as it was when made.
 */
#include "engine/ui/UICamera.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"
#include "engine/ui/UIGeometry.h"

namespace eng {
namespace {

// With no camera, the object's own position and rotation still give a usable orthographic view, so
// callers need no separate case.
CameraView ViewOf(const UICamera& ui) {
  if (const Camera* c = ui.GetCamera()) return c->View();
  CameraView v;
  v.position = ui.Owner().Position();
  v.rotation = ui.Owner().Rotation();
  v.orthographic = true;
  v.orthographicSize = 1.0f;
  return v;
}

Vector2 ScreenSize(const UICamera& ui) {
  const ScreenInfo& s = ui.GetWorld().Screen();
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

}  // namespace

void UICamera::OnCreate() {
  // A camera already on the object keeps its own settings; the values below apply only to one
  // added here.
  if (GetCamera()) return;
  Camera& c = Owner().AddComponent<Camera>();
  c.orthographic = true;
  c.orthographicSize = 1.0f;
  c.nearClipPlane = -10.0f;
  c.farClipPlane = 10.0f;
  c.clearFlags = static_cast<int>(ClearMode::DepthOnly);
  c.cullingMask = 1u << Layers::kUI;
}

void UICamera::SetInputEnabled(bool enabled) { useMouse = useTouch = useKeyboard = useController = enabled; }

Camera* UICamera::GetCamera() const { return Owner().GetComponent<Camera>(); }

float UICamera::Depth() const {
  const Camera* c = GetCamera();
  return c ? c->depth : 0.0f;
}

UIRect UICamera::PixelRect() const {
  const ScreenRect r = CameraMath::PixelRect(ViewOf(*this), ScreenSize(*this));
  return {r.x, r.y, r.width, r.height};
}

UIProjector UICamera::MakeProjector() const {
  const CameraView v = ViewOf(*this);
  const Vector2 screen = ScreenSize(*this);
  const ScreenRect r = CameraMath::PixelRect(v, screen);
  return {CameraMath::View(v), CameraMath::Projection(v, screen), {r.x, r.y, r.width, r.height}};
}

Vector3 UICamera::ScreenToWorldPoint(const Vector3& screen) const {
  return CameraMath::ScreenToWorld(ViewOf(*this), ScreenSize(*this), screen);
}

// Subtracting the points at depths 0 and 1 gives the ray's direction. For origin z 0, direction
// (0,0,1) and a plane at z 5 facing (0,0,1), denom is 1 and t is 5. A negative t still succeeds,
// with the hit behind the origin; on failure `hit` is left untouched.
bool UICamera::ScreenToPlane(Vector2 screen, const Vector3& planePoint, const Vector3& planeNormal, Vector3& hit) const {
  const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  const Vector3 dir = (ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - origin).Normalized();
  const float denom = Vector3::Dot(planeNormal, dir);
  if (std::fabs(denom) < 1e-6f) return false;
  const float t = Vector3::Dot(planeNormal, planePoint - origin) / denom;
  hit = origin + dir * t;
  return true;
}

Vector3 UICamera::Forward() const { return Owner().Rotation() * Vector3::Forward(); }

UIRoot* UICamera::Root() const { return UIGeometry::RootOf(Owner()); }

}  // namespace eng
