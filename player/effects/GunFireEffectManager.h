#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "framework/cache/TemplateURI.h"
#include "framework/singleton/SingletonScript.h"

namespace eng {
class ParticleSystem;
}

namespace qJ {

class AimCrossEffect;
class BulletWithCam;
class CameraFireShake;

// Everything the player sees and hears of a shot besides the bullet: the muzzle flash, the
// fire sound and the delayed shell sound, the ejected shell, the crosshair kick and the camera
// recoil; at the end of a burst the flash goes off, the crosshair shrinks, the camera returns
// and the barrel smokes. Also relays the camera's hit jolt.
class GunFireEffectManager : public SingletonScript<GunFireEffectManager> {
 public:
  static constexpr const char* kGunFirePath = "Texiao/GunFire";
  static constexpr const char* kShellPath = TemplateURI::bulletShell;
  static constexpr float kShellSoundDelay = 0.8f;  // "fx_bullet_shell" after the shot, game seconds
  static constexpr float kShellPoolTime = 0.5f;    // a shell's time out of the pool, game seconds
  static constexpr float kShellMass = 10.0f;       // a shell's mass at time scale 1
  static constexpr float kMinShellTimeScale = 0.001f;  // below it the clock counts as stopped

  eng::Handle<eng::SceneObject> sceneCamera;            // the scene camera's object
  eng::Handle<eng::SceneObject> aimPointCross;          // the in-level crosshair object
  float shellMinX = 0.1f, shellMaxX = 0.5f;             // ranges of getShellVelocity only
  float shellMinY = 2.2f, shellMaxY = 3.0f;
  float shellMinZ = 0.0f, shellMaxZ = 1.0f;
  eng::Handle<AimCrossEffect> aimCrossEffect;           // crosshair spread on aimPointCross
  eng::Handle<CameraFireShake> camShake;                // recoil, added to the scene camera
  eng::Handle<eng::SceneObject> fireParticleEffect;     // the muzzle-flash instance
  std::vector<eng::Handle<eng::ParticleSystem>> gunFireParticles;  // its particle systems
  eng::Handle<eng::ParticleSystem> gunSmokeParticle;    // barrel smoke of the weapon at load

 protected:
  void OnCreate() override;

 public:
  // Once per level after it is built.
  void LoadFinished();
  // One shot: the effects, then the bullet.
  void Fire(int fireSeq);
  void FireEffects();
  void PlayFireSound();
  void EjectShell();
  // End of a burst.
  void StopFire();
  // The camera's hit jolt.
  void BeShoot();
  // A random vector within the shell ranges.
  eng::Vector3 getShellVelocity() const;
  // The kill camera's shot ("Prefabs/BulletWithCam"): a bullet from the muzzle, aimed at
  // `point`, carried there over `duration` real seconds with its camera riding along, hitting
  // `target`. Nothing in the game fires it; none when there is no muzzle or no bullet template.
  BulletWithCam* LastShotBulletMovement(const eng::Vector3& point, float duration,
                                        eng::SceneObject* target);

 private:
  // The muzzle flash's emission on or off.
  void SetFlash(bool on);
};

}  // namespace qJ
