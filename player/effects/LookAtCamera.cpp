/*
 * Points the object at the main camera's position; in a frame without a main camera it keeps its
 * rotation.
 */
#include "player/effects/LookAtCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace qJ {

void LookAtCamera::OnFrame() {
  if (eng::Camera* main = eng::Camera::Main()) Owner().LookAt(main->Owner().Position());
}

}  // namespace qJ
