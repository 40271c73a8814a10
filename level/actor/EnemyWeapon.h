#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace eng {
class ParticleSystem;
}

namespace qJ {

// The visible side of an enemy soldier's rifle, on the soldier's object above its model "enemy":
// at the first frame it mounts the gun model in the right hand; each shot of the soldier flashes
// the muzzle for a moment and sends one or two tracers from the muzzle toward points scattered
// around the target; at the soldier's death the gun falls and goes. It decides nothing about
// hits or damage: the soldier does. The rocket launcher is a subclass that fires one rocket
// straight at the target instead of tracers.
class EnemyWeapon : public eng::Component {
 public:
  // Below the weapon's object: the right hand's holding point.
  static constexpr const char* kGunHolderPath =
      "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/"
      "Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/Dummy002 R";
  static constexpr const char* kRifleTemplate = "Prefabs/Weapon/EnemyWeapon";
  static constexpr const char* kTracerTemplate = "Prefabs/BulletTrack";
  static constexpr const char* kMuzzleName = "firePositionTo";
  static constexpr const char* kTracerName = "bulletTrack1";
  static constexpr float kFlashSeconds = 0.3f;   // game seconds the muzzle flashes per shot
  static constexpr float kTracerSeconds = 2.0f;  // game seconds before a tracer is parked again
  static constexpr float kTracerSpeed = 70.0f;   // world units per second
  static constexpr float kScatter = 2.0f;        // a tracer's aim is up to this far off, per axis
  // A tracer stretches its template's scale this much: a thin streak along its flight.
  static constexpr eng::Vector3 kTracerStretch{2.0f, 2.0f, 200.0f};
  static constexpr float kDropMass = 10.0f;  // kilograms
  // The dropped gun's collider, in the space of the model's root: the rifle lies along -X there,
  // turned so that the hand holds it pointing forward.
  static constexpr eng::Vector3 kDropBox{0.9f, 0.08f, 0.2f};
  static constexpr eng::Vector3 kDropBoxCentre{-0.1f, 0.0f, 0.0f};

  // --- fields (per life: set at the first frame) ---
  std::vector<eng::Handle<eng::ParticleSystem>> emitters;  // the muzzle flash, gun's included
  eng::Handle<eng::SceneObject> gunHolder;                 // may be set on the template
  eng::Handle<eng::SceneObject> gun;                       // the mounted gun model
  eng::Handle<eng::SceneObject> firePositionTo;            // the muzzle: tracers start here

  template <class S>
  static void Describe(S& s) {
    s.Field("gunHolder", &EnemyWeapon::gunHolder);
  }

  // --- the soldier's part ---
  // One shot at the target: the tracers (or the rocket) and the muzzle flash.
  void Shoot(const eng::SceneObject& target);
  // Every emitter of the muzzle flash on or off.
  void SetEmit(bool on);
  // The gun leaves the hand, falls with a little push and goes after the bodies' delay.
  void DropWeapon();

  // --- what a kind of weapon changes ---
  // How far off the target, per axis, a shot may aim.
  virtual float GetRandomTargetLen() const { return kScatter; }
  // Streaks per shot: one or two.
  virtual int GetShootNum() const;
  // One streak (or rocket) from the muzzle toward the point.
  virtual void CastRay(const eng::Vector3& aimPoint);

 protected:
  std::string gunTemplate = kRifleTemplate;  // the gun model mounted in the hand

  void OnFirstFrame() override;

 private:
  eng::Routine Flash();
};

}  // namespace qJ
