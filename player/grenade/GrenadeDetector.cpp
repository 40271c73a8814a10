/*
 * Flies a thrown grenade and sets it off. Move starts the flight, OnFrame advances it, and the
 * frame, late-frame and physics callbacks share CheckContact, which hides the grenade and calls
 * Explode at the first collider that counts. isMove ties them together: it is raised by Move and
 * cleared by the blast or the timeout, so one flight gives at most one explosion.
 */
#include "player/grenade/GrenadeDetector.h"

#include "data/config/GlobalConfig.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/debug/GlobalReference.h"
#include "framework/helpers/GameLayers.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "player/seams/ISoundManager.h"

namespace qJ {
namespace {

// The object is `tree` itself or below it.
bool InTree(const eng::SceneObject& object, const eng::SceneObject* tree) {
  return tree && object.IsChildOf(*tree);
}

}  // namespace

void GrenadeDetector::OnFrame() {
  if (!isMove) return;
  const float dt = GetWorld().GetTime().DeltaTime();
  t += dt;
  if (t >= kLifetime) {
    // Touched nothing: it vanishes without a blast.
    isMove = false;
    Owner().SetActive(false);
  }
  // The position uses the velocity from before gravity: with a step of 0.1 s and an upward speed
  // of 2 the grenade rises 0.2, then the speed drops to 1.42.
  Owner().SetPosition(Owner().Position() + velocity * dt);
  velocity.y -= kGravity * dt;
  CheckContact();
}

void GrenadeDetector::OnLateFrame() { CheckContact(); }

void GrenadeDetector::OnPhysicsStep() { CheckContact(); }

void GrenadeDetector::Move(const eng::Vector3& v) {
  velocity = v;
  // The HUD's and the hands' colliders never count as a contact.
  contactMask = ~GameLayers::UiMask();
  isMove = true;
  // The clock restarts with each Move, so a grenade that is thrown again gets its full lifetime.
  t = 0.0f;
}

void GrenadeDetector::SetThrower(eng::SceneObject* who) { thrower = who; }

void GrenadeDetector::CheckContact() {
  if (!isMove) return;
  // The player stands in when no thrower is set or its object is gone; with neither, only the
  // grenade's own tree is skipped.
  const eng::SceneObject* ignored = thrower.Get();
  if (!ignored)
    if (GlobalReference* refs = GlobalReference::Instance()) ignored = refs->player.Get();
  for (eng::Collider* c : eng::Physics::OverlapSphere(Owner().Position(), kContactRadius, contactMask)) {
    const eng::SceneObject& hit = c->Owner();
    if (InTree(hit, &Owner()) || InTree(hit, ignored)) continue;
    Owner().SetActive(false);
    Explode();
    return;
  }
}

void GrenadeDetector::Explode() {
  isMove = false;
  if (auto* body = Owner().GetComponent<eng::Rigidbody>()) GetWorld().Destroy(body);
  const eng::Vector3 centre = Owner().Position();
  if (eng::SceneObject* effect = SceneObjectHelper::Initiate(kExplosionEffect, kEffectLifetime))
    effect->SetPosition(centre);
  DamageAround(centre);
  if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->PlayOneShot(kExplosionSound);
}

void GrenadeDetector::DamageAround(const eng::Vector3& centre) {
  const float radius = Database::GlobalConfig::Instance().GrenadeRadius;
  // This search passes no contactMask, and colliders without an EnemyColliderReceiver are passed
  // over.
  for (eng::Collider* c : eng::Physics::OverlapSphere(centre, radius))
    if (auto* part = c->GetComponent<EnemyColliderReceiver>()) part->ExploreDamage();
}

}  // namespace qJ
