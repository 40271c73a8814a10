/*
 * Mounts the gun model, then turns a shot into a muzzle flash and scattered tracers, and finally
 * lets the gun go as a free physical body. Shoot draws the number and scatter of streaks through
 * the virtual methods and passes the points to CastRay, so a subclass can change the projectile
 * and keep the flash. The first frame must have run before a shot, since it fills the emitters and
 * the muzzle that SetEmit and CastRay use. DropWeapon clears the gun handle, which makes a second
 * drop do nothing.
 */
#include "level/actor/EnemyWeapon.h"

#include "data/config/GlobalConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/cache/AutoDestroyInTime.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TempContainer.h"
#include "framework/helpers/SceneObjectHelper.h"

namespace qJ {

void EnemyWeapon::OnFirstFrame() {
  if (!gunHolder) gunHolder = Owner().FindChild(kGunHolderPath);
  if (eng::SceneObject* made = SceneObjectHelper::Initiate(gunTemplate)) {
    if (gunHolder) made->SetParent(gunHolder.Get(), false);
    made->SetLocalPosition(eng::Vector3::Zero());
    made->SetLocalRotation(eng::Quaternion::Identity());
    gun = made;
  }
  // Collected after the gun is mounted, so its muzzle particles are among them.
  emitters.clear();
  for (eng::ParticleSystem* emitter : Owner().GetComponentsInChildren<eng::ParticleSystem>(true))
    emitters.emplace_back(emitter);
  SetEmit(false);
  // Searched for after mounting, so that a muzzle inside the gun model can be found.
  firePositionTo = SceneObjectHelper::FindFromAllChildren(Owner(), kMuzzleName);
}

// The upper bound of the whole-number range is exclusive: 1 or 2, never 3.
int EnemyWeapon::GetShootNum() const { return eng::Random::Range(1, 3); }

void EnemyWeapon::Shoot(const eng::SceneObject& target) {
  const int count = GetShootNum();
  const float len = GetRandomTargetLen();
  const eng::Vector3 centre = target.Position();
  for (int i = 0; i < count; ++i) {
    // Drawn anew for each streak. With a scatter of 2 and a target at (10, 1, 5), the aim lies
    // between (8, -1, 3) and (12, 3, 7).
    const eng::Vector3 scatter{eng::Random::Range(-len, len), eng::Random::Range(-len, len),
                               eng::Random::Range(-len, len)};
    CastRay(centre + scatter);
  }
  StartRoutine(Flash());
}

eng::Routine EnemyWeapon::Flash() {
  SetEmit(true);
  co_yield eng::WaitForSeconds{kFlashSeconds};
  SetEmit(false);  // the first flash to end puts out an overlapping one too
}

void EnemyWeapon::SetEmit(bool on) {
  for (const auto& handle : emitters) {
    eng::ParticleSystem* emitter = handle.Get();
    if (!emitter) continue;
    emitter->SetEmissionEnabled(on);
    // An emitter still playing from an overlapping flash is not started again.
    if (on && !emitter->IsPlaying()) emitter->Play();
  }
}

void EnemyWeapon::CastRay(const eng::Vector3& aimPoint) {
  // Without a muzzle the streak starts at the weapon's own object.
  const eng::Vector3 from = firePositionTo ? firePositionTo->Position() : Owner().Position();
  const eng::Vector3 direction = (aimPoint - from).Normalized();
  eng::SceneObject* tracer = MvObjectPool::Instance().Obtain(
      kTracerTemplate, from, eng::Quaternion::FromToRotation(eng::Vector3::Up(), direction),
      kTracerSeconds);
  if (!tracer) return;
  tracer->SetName(kTracerName);
  // Kept apart from the soldier, so that his movement does not carry the tracer along.
  tracer->SetParent(&TempContainer::Instance().Owner());
  // Handed out parked, the tracer still has its template's scale.
  tracer->SetLocalScale(eng::Vector3::Scale(tracer->LocalScale(), kTracerStretch));
  // A tracer reused from the pool may already have its body from an earlier flight. At 70 units
  // per second for 2 seconds it covers 140 units if nothing stops it.
  auto& body = tracer->GetOrAddComponent<eng::Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity(direction * kTracerSpeed);
}

void EnemyWeapon::DropWeapon() {
  eng::SceneObject* dropped = gun.Get();
  if (!dropped) return;
  // A box round the rifle, so that it lands on the ground instead of falling through it.
  if (!dropped->GetComponent<eng::Collider>()) {
    auto& box = dropped->AddComponent<eng::BoxCollider>();
    box.SetSize(kDropBox);
    box.SetCentre(kDropBoxCentre);
  }
  auto& body = dropped->GetOrAddComponent<eng::Rigidbody>();
  body.SetMass(kDropMass);
  // Whole-number draws again: the upward and the forward part are each 0 or 1, along the world's
  // axes.
  body.SetVelocity({0.0f, static_cast<float>(eng::Random::Range(0, 2)),
                    static_cast<float>(eng::Random::Range(0, 2))});
  // Out of the hand before the timer is set, so the gun no longer follows the body's movement and
  // lies for its own time.
  dropped->SetParent(nullptr);
  dropped->GetOrAddComponent<AutoDestroyInTime>().duration =
      Database::GlobalConfig::Instance().deadDisapearTime;
  gun = nullptr;
}

}  // namespace qJ
