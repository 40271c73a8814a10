#include "player/shot/BallisticController.h"

namespace qJ {

void BallisticController::OnFrame() {}
void BallisticController::LoadFinished() {}
void BallisticController::Fire(int fireSeq) { Shot(fireSeq); }
void BallisticController::Shot(int) {}
bool BallisticController::IsLockEnemy() const { return isLockEnemy && !IsEnemyMoving(); }
bool BallisticController::IsEnemyMoving() const { return false; }
bool BallisticController::LineCast(const eng::Vector3&, const eng::SceneObject*) const { return false; }
void BallisticController::CheckUseMachineGun() {}
void BallisticController::GenerateShellHole(const eng::ColliderHit&, bool) {}
float BallisticController::SpreadSize() const { return 0.0f; }
void BallisticController::DetectAimCross() {}
float BallisticController::TrackSpeed() const { return 0.0f; }
eng::Camera* BallisticController::SceneCamera() const { return nullptr; }

}  // namespace qJ
