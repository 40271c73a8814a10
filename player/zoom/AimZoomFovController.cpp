/*
 * Turns a zoom value into a target field of view and moves the scene camera toward it frame by
 * frame. GetSceneCamera finds the camera on first use and records its starting view, on which the
 * zoom and ratio calculations rest.
 */
#include "player/zoom/AimZoomFovController.h"

#include <algorithm>

#include "data/config/GlobalConfig.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "framework/debug/GlobalReference.h"

namespace qJ {

eng::Camera* AimZoomFovController::GetSceneCamera() {
  if (sceneCamera) return sceneCamera.Get();
  GlobalReference* refs = GlobalReference::Instance();
  eng::Camera* camera = refs && refs->camScene ? refs->camScene->GetComponent<eng::Camera>() : nullptr;
  if (!camera) return nullptr;
  sceneCamera = camera;
  // This must be read before any zoom changes the camera, or the zoomed view would become the
  // base.
  initFov = camera->fieldOfView;
  return camera;
}

void AimZoomFovController::OnFirstFrame() {
  if (eng::Camera* camera = GetSceneCamera()) targetFov = camera->fieldOfView;
}

void AimZoomFovController::OnFrame() {
  eng::Camera* camera = GetSceneCamera();
  if (!camera) return;
  // From 60 toward 40 the view goes to 54, then 49.8.
  camera->fieldOfView = eng::math::LerpUnclamped(camera->fieldOfView, targetFov, kEase);
}

void AimZoomFovController::OnValueChange(float value) {
  targetFov = Ratio2Fov(value);
}

float AimZoomFovController::Ratio2Fov(float value) {
  // Called for its side effect of filling initFov. With 60, an offset of 40 and a value of 0.5 the
  // result is 40.
  GetSceneCamera();
  const float fov = initFov - Database::GlobalConfig::Instance().aimZoomFovMaxOffset * value;
  // A tuning offset larger than the view would turn the camera inside out.
  return std::clamp(fov, kMinFov, kMaxFov);
}

void AimZoomFovController::SetTargetFov(float fov) {
  targetFov = fov;
  // Setting the target as well keeps OnFrame from easing the view away again.
  if (eng::Camera* camera = GetSceneCamera()) camera->fieldOfView = fov;
}

float AimZoomFovController::CurFovDivideInitFov() {
  eng::Camera* camera = GetSceneCamera();
  // Without a camera or a positive starting view the ratio is 1, meaning no zoom.
  return camera && initFov > 0.0f ? camera->fieldOfView / initFov : 1.0f;
}

}  // namespace qJ
