#include "player/grenade/GrenadeDetector.h"

namespace qJ {

void GrenadeDetector::OnFrame() {}
void GrenadeDetector::OnLateFrame() {}
void GrenadeDetector::OnPhysicsStep() {}

void GrenadeDetector::Move(const eng::Vector3& v) {
  velocity = v;
  isMove = true;
  t = 0.0f;
}

void GrenadeDetector::SetThrower(eng::SceneObject* who) { thrower = who; }

void GrenadeDetector::CheckContact() {}
void GrenadeDetector::Explode() {}
void GrenadeDetector::DamageAround(const eng::Vector3&) {}

}  // namespace qJ
