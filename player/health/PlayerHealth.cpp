#include "player/health/PlayerHealth.h"

namespace qJ {

void PlayerHealth::OnFirstFrame() { Health::OnFirstFrame(); }
void PlayerHealth::OnFrame() {}
void PlayerHealth::Damage(int damage, const HitParam* parm) { Health::Damage(damage, parm); }
void PlayerHealth::BeInjured(const HitParam*) {}
void PlayerHealth::Dead(const HitParam* parm) { Health::Dead(parm); }
void PlayerHealth::OnCurrentBloodChange() {}
void PlayerHealth::Hit() {}
void PlayerHealth::DeadAnimation() { isPlayDeadAnimation = true; }
void PlayerHealth::ShowBloodBar() {}
void PlayerHealth::Heal(int) {}
void PlayerHealth::SetVehicle(eng::SceneObject*) {}
eng::Routine PlayerHealth::CamDead() { co_return; }
void PlayerHealth::TurnDangerSound(bool on) { isDangerSoundOn = on; }

}  // namespace qJ
