/*
 * Picks and places the effects of one vehicle hit from the remaining points and the running hit
 * count. A single hit can make two: a death blast or smoke, plus a mid-health explosion.
 */
#include "player/health/VehicleHitEffects.h"

#include "engine/core/SceneObject.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "player/health/Health.h"

namespace qJ {
namespace {

constexpr const char* kSmoke = "Texiao/VehicleHit_01";
constexpr const char* kExplosion = "Texiao/paodan_explosion";
constexpr float kEffectLife = 30.0f;  // seconds
constexpr int kMaxSmoke = 3;
constexpr int kMaxExplosions = 2;
constexpr eng::Vector3 kDeathOffset{0.0f, 1.0f, 0.0f};  // a car's death explosion, local

}  // namespace

void VehicleHitEffects::Apply(Health& vehicle, const eng::Vector3& hitPoint, const char* deathExplosion,
                              eng::SceneObject& mount, Mount style) {
  const bool dead = vehicle.currentHealth <= 0;
  eng::SceneObject* effect = nullptr;
  if (dead) {
    effect = SceneObjectHelper::Initiate(deathExplosion, kEffectLife);
  } else if (injuredNum % 5 == 0 && smogNum < kMaxSmoke) {
    ++smogNum;
    effect = SceneObjectHelper::Initiate(kSmoke, kEffectLife);
    if (effect && style == Mount::Container) effect->SetParent(&mount);
  }
  // Checked apart from the branch above: with 100 points in total, a first hit that leaves 40 has
  // count 0 and makes both smoke and an explosion.
  if (vehicle.currentHealth <= vehicle.totalHealth / 2 && exploreNum < kMaxExplosions && injuredNum % 4 == 0) {
    ++exploreNum;
    if (eng::SceneObject* blast = SceneObjectHelper::Initiate(kExplosion, kEffectLife)) {
      vehicle.effects.emplace_back(blast);
      blast->SetParent(&mount);
      blast->SetPosition(hitPoint);
    }
  }
  if (effect) {
    vehicle.effects.emplace_back(effect);
    if (style == Mount::Body) effect->SetParent(&mount);
    // The offset is local, so the parent must be set first; every other case lands on the hit
    // point.
    if (style == Mount::Body && dead) effect->SetLocalPosition(kDeathOffset);
    else effect->SetPosition(hitPoint);
  }
  // Raised last, so the first hit has count 0 and smoke falls on the 1st, 6th and 11th hits.
  ++injuredNum;
}

}  // namespace qJ
