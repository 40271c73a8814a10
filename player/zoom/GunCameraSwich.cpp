#include "player/zoom/GunCameraSwich.h"

namespace qJ {

void GunCameraSwich::OnFirstFrame() {}
void GunCameraSwich::NormalMode() {}
void GunCameraSwich::AimMode() {}
void GunCameraSwich::InitAimOrigin(bool) {}
void GunCameraSwich::TriggerAim(std::function<void()>) {}
eng::Routine GunCameraSwich::TriggerAimC() { co_return; }
eng::SceneObject* GunCameraSwich::ScopeCamera() const { return nullptr; }
eng::SceneObject* GunCameraSwich::NormalCamera() const { return nullptr; }
void GunCameraSwich::RecordHome() {}

}  // namespace qJ
