#include "player/zoom/AimZoomFovController.h"

namespace qJ {

void AimZoomFovController::OnFirstFrame() {}
void AimZoomFovController::OnFrame() {}
eng::Camera* AimZoomFovController::GetSceneCamera() { return nullptr; }
void AimZoomFovController::OnValueChange(float value) { targetFov = Ratio2Fov(value); }
float AimZoomFovController::Ratio2Fov(float) { return initFov; }
void AimZoomFovController::SetTargetFov(float fov) { targetFov = fov; }
float AimZoomFovController::CurFovDivideInitFov() { return 1.0f; }

}  // namespace qJ
