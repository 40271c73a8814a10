/*
 * Sums touch moves into yaw and pitch and eases the object toward the rotation they give. The rest
 * rotation is taken once, on the first frame, and each target is built anew from it and the two
 * sums, so unfinished easing never alters where the look will end.
 */
#include "player/input/SmoothMouseLook.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"  // Rigidbody.h needs it first
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "player/input/SmoothLook.h"

namespace qJ {

void SmoothMouseLook::OnFirstFrame() {
  // Adds to the existing constraints, so those already set stay, and physics does not turn the
  // body against the look.
  if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>())
    body->SetConstraints(body->Constraints() | eng::BodyConstraints::FreezeRotation);
  myTransform = eng::Handle<eng::SceneObject>(&Owner());
  originalRotation = Owner().LocalRotation();
}

void SmoothMouseLook::OnPhysicsStep() {
  const eng::Input* input = eng::Input::Of(GetWorld());
  const int touches = input ? input->TouchCount() : 0;
  if (GetWorld().Platform() == eng::DevicePlatform::Desktop || touches == 0) {
    // Still called without a touch, because the easing must go on after the finger lifts.
    UpdateSmoothMouseLook(0);
    return;
  }
  for (int i = 0; i < touches; ++i) UpdateSmoothMouseLook(i);
}

void SmoothMouseLook::UpdateSmoothMouseLook(int touchIndex) {
  const eng::Time& time = GetWorld().GetTime();
  if (!myTransform || time.TimeScale() <= 0.0f || time.DeltaTime() <= 0.0f) return;
  if (const auto d = SmoothLook::MovedDelta(eng::Input::Of(GetWorld()), touchIndex)) {
    const eng::Camera* camera = SmoothLook::SceneCamera();
    const float fov = camera ? camera->fieldOfView : 0.0f;
    // At time scale 1 and a 60 degree view this is 0.65 * 60 * 0.0167, about 0.65 degrees per
    // pixel. Without a camera it is 0, so moves add nothing.
    const float perPixel = time.TimeScale() * sensitivityValue * fov * SmoothLook::kPerFovDegree;
    rotationX += d->x * perPixel;
    rotationY += d->y * perPixel;
  }
  rotationX = SmoothLook::ClampAngle(rotationX, minimumX, maximumX);
  rotationY = SmoothLook::ClampAngle(rotationY, minimumY, maximumY);
  SmoothLook::EaseTowards(*myTransform, SmoothLook::Target(originalRotation, rotationX, rotationY), smoothSpeed, time);
}

}  // namespace qJ
