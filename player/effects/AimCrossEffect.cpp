#include "player/effects/AimCrossEffect.h"

namespace qJ {

void AimCrossEffect::OnCreate() { SingletonBehaviour::OnCreate(); }
void AimCrossEffect::SnapValue() {}
void AimCrossEffect::Fire() {}
void AimCrossEffect::StopFire() {}
float AimCrossEffect::GetCurrentEnlarge() const { return 0.0f; }
void AimCrossEffect::SetDuration(float) {}
void AimCrossEffect::SetStyleType(eng::UITweener::Style) {}
void AimCrossEffect::SetLockable(bool) {}
int AimCrossEffect::MinWidth() const { return originWidth; }
int AimCrossEffect::MinHeight() const { return originHeight; }
int AimCrossEffect::MaxWidth() const { return originWidth; }
int AimCrossEffect::MaxHeight() const { return originHeight; }

}  // namespace qJ
