/*
 * Plays what accompanies a shot: muzzle flash, sounds, an ejected shell, crosshair growth and
 * camera recoil, then passes the shot to the ballistics. LoadFinished collects the objects these
 * effects work on, and the later calls test the handles, so a missing part is skipped while the
 * rest still plays. Fire starts the effects and StopFire ends them. LastShotBulletMovement stands
 * apart: it launches the bullet that carries the kill camera and hands control to its Move.
 */
#include "player/effects/GunFireEffectManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TweenPosition.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TempContainer.h"
#include "framework/cache/TemplateManager.h"
#include "framework/debug/GlobalReference.h"
#include "framework/routine/Handler.h"
#include "platform/bridge/BrumblePlatform.h"
#include "player/effects/AimCrossEffect.h"
#include "player/effects/BulletWithCam.h"
#include "player/effects/CameraFireShake.h"
#include "player/effects/GunFeel.h"
#include "player/effects/GunFireEffectService.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ISoundManager.h"
#include "player/shot/BallisticController.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/FireButtonListener.h"
#include "player/weapon/PlayerDecor.h"

namespace qJ {

void GunFireEffectManager::OnCreate() {
  SingletonScript::OnCreate();
  // Only the object that holds the singleton registers the service, so a duplicate does not
  // replace it.
  if (!IsInstance()) return;
  GetWorld().SetService<IGunFireEffectManager>(std::make_shared<GunFireEffectService>());
}

void GunFireEffectManager::LoadFinished() {
  eng::World& world = GetWorld();
  if (GlobalReference* refs = GlobalReference::Instance()) sceneCamera = refs->camScene;
  if (auto* ui = world.GetService<IInLevelUIHelper>()) aimPointCross = ui->AimPointCross();
  aimCrossEffect = aimPointCross ? aimPointCross->GetComponent<AimCrossEffect>() : AimCrossEffect::Instance();
  if (sceneCamera) camShake = &sceneCamera->GetOrAddComponent<CameraFireShake>();
  if (auto flash = TemplateManager::Instance().Get(kGunFirePath)) {
    eng::SceneObject& effect = world.Instantiate(flash->Root(), eng::Vector3{}, eng::Quaternion::Identity());
    fireParticleEffect = &effect;
    gunFireParticles.clear();
    for (eng::ParticleSystem* system : effect.GetComponentsInChildren<eng::ParticleSystem>(true))
      gunFireParticles.emplace_back(system);
    // The effect object stays in the scene between shots and only its emission is switched, so
    // that has to be off until the first shot.
    SetFlash(false);
  } else {
    eng::Log::Error(kGunFirePath, ": the muzzle flash is not an object template");
  }
  // Cleared first, so that a weapon without smoke leaves no handle from an earlier load.
  gunSmokeParticle = nullptr;
  if (PlayerDecor* decor = PlayerDecor::Instance()) {
    if (eng::SceneObject* smoke = decor->GunSmoke()) gunSmokeParticle = smoke->GetComponent<eng::ParticleSystem>();
  }
  if (gunSmokeParticle) gunSmokeParticle->Stop();
}

void GunFireEffectManager::Fire(int fireSeq) {
  FireEffects();
  BallisticController::Instance().Fire(fireSeq);
}

void GunFireEffectManager::FireEffects() {
  const FireButtonHandler* button = FireButtonHandler::Instance();
  const bool aiming = button && button->currentState == FireButtonHandler::State::Aim;
  PlayerDecor* decor = PlayerDecor::Instance();
  // There is no flash while the button is in its Aim state. The muzzle is looked up for each shot;
  // without one the flash fires from where it last was.
  if (!aiming && fireParticleEffect) {
    if (eng::SceneObject* muzzle = decor ? decor->FireEffectPoint() : nullptr) {
      fireParticleEffect->SetParent(muzzle, false);
      fireParticleEffect->SetLocalPosition(eng::Vector3{});
      fireParticleEffect->SetLocalRotation(eng::Quaternion::Identity());
    }
    SetFlash(true);
  }
  PlayFireSound();
  EjectShell();
  if (aimCrossEffect) aimCrossEffect->Fire();
  if (camShake) camShake->Fire();
}

void GunFireEffectManager::PlayFireSound() {
  eng::World& world = GetWorld();
  const GunFeel feel = GunFeel::Current(world);
  auto* sounds = world.GetService<ISoundManager>();
  if (sounds && !feel.fireSound.empty()) sounds->Play(feel.fireSound);
  if (!BrumblePlatform::IsGoodPhone()) return;
  // The sound service is looked up again when the delay ends, so it may be gone by then; the world
  // is held by reference and has to outlive the delay.
  Handler::Instance().ExecDelay(kShellSoundDelay, [&world] {
    if (auto* later = world.GetService<ISoundManager>()) later->Play("fx_bullet_shell");
  });
}

void GunFireEffectManager::EjectShell() {
  eng::World& world = GetWorld();
  if (!BrumblePlatform::IsGoodPhone()) return;
  PlayerDecor* decor = PlayerDecor::Instance();
  eng::SceneObject* spawn = decor ? decor->ShellSpawnPos() : nullptr;
  if (!spawn) return;
  if (auto* body = spawn->GetComponent<eng::Rigidbody>()) {
    const eng::Vector3 tilt{static_cast<float>(eng::Random::Range(0, 2)), static_cast<float>(eng::Random::Range(0, 2)),
                            static_cast<float>(eng::Random::Range(0, 2))};
    body->MoveRotation(spawn->Rotation() * eng::Quaternion::Euler(tilt));
  }
  eng::SceneObject* shell = MvObjectPool::Instance().Obtain(kShellPath, spawn->Position(), spawn->Rotation(), kShellPoolTime);
  if (!shell) return;
  float yaw = 0.0f;
  if (GlobalReference* refs = GlobalReference::Instance(); refs && refs->player) yaw = refs->player->EulerAngles().y;
  const eng::Vector3 kick{eng::Random::Range(0.7f, 1.0f), eng::Random::Range(3.2f, 4.0f), 0.0f};
  // The kick points sideways and up; after the factor 0.7 it is 0.49 to 0.7 sideways and 2.24 to
  // 2.8 up. Only the player's yaw turns it, so a pitch of the player object does not tilt it.
  const eng::Vector3 velocity = (eng::Quaternion::AngleAxis(yaw, eng::Vector3::Up()) * kick) * 0.7f;
  shell->SetParent(&TempContainer::Instance().Owner(), true);
  auto* body = shell->GetComponent<eng::Rigidbody>();
  if (!body) return;
  const eng::Vector3 spin{static_cast<float>(eng::Random::Range(200, 300)), static_cast<float>(eng::Random::Range(200, 300)),
                          static_cast<float>(eng::Random::Range(200, 300))};
  // The shell keeps its real-time motion in slowed time. A stopped clock has no real-time
  // motion to keep: the shell then gets the values of normal time instead of a division by 0.
  const float timeScale = world.GetTime().TimeScale();
  // At a time scale of 0.5 the factor is 2, which doubles mass, velocity and spin below; at normal
  // speed it is 1.
  const float slow = timeScale >= kMinShellTimeScale ? 1.0f / timeScale : 1.0f;
  body->SetMass(kShellMass * slow);
  body->SetVelocity(velocity * slow);
  body->SetAngularVelocity(spin * slow);
}

void GunFireEffectManager::StopFire() {
  SetFlash(false);
  if (aimCrossEffect) aimCrossEffect->StopFire();
  if (camShake) camShake->StopFire();
  const FireButtonListener* listener = FireButtonListener::Instance();
  // Smoke needs the listener's isShooted to be set, and smoke that is still playing is not
  // restarted.
  if (gunSmokeParticle && !gunSmokeParticle->IsPlaying() && listener && listener->isShooted) gunSmokeParticle->Play();
}

void GunFireEffectManager::SetFlash(bool on) {
  for (const eng::Handle<eng::ParticleSystem>& system : gunFireParticles)
    if (system) system->SetEmissionEnabled(on);
}

void GunFireEffectManager::BeShoot() {
  if (camShake) camShake->BeShoot();
}

eng::Vector3 GunFireEffectManager::getShellVelocity() const {
  // The Z draw is negated: bounds of 1 and 2 would give a value between -2 and -1.
  return {eng::Random::Range(shellMinX, shellMaxX), eng::Random::Range(shellMinY, shellMaxY),
          -eng::Random::Range(shellMinZ, shellMaxZ)};
}

BulletWithCam* GunFireEffectManager::LastShotBulletMovement(const eng::Vector3& point,
                                                            float duration,
                                                            eng::SceneObject* target) {
  PlayerDecor* decor = PlayerDecor::Instance();
  const eng::SceneObject* muzzle = decor ? decor->FireEffectPoint() : nullptr;
  auto bullet = TemplateManager::Instance().Get(TemplateURI::bulletWithCam);
  // Checked before anything is made, so a failure here leaves no bullet in the scene and the
  // caller gets null.
  if (!muzzle || !bullet) {
    eng::Log::Error(TemplateURI::bulletWithCam,
                    ": no muzzle or no bullet template, the last shot is not followed");
    return nullptr;
  }
  const eng::Vector3 start = muzzle->Position();
  eng::Vector3 aim = eng::Quaternion::LookRotation(point - start).EulerAngles();
  // Drops any roll, so that the bullet and the cameras under it do not start tilted sideways.
  aim.z = 0.0f;
  eng::SceneObject& shot =
      GetWorld().Instantiate(bullet->Root(), start, eng::Quaternion::Euler(aim));
  shot.SetName("hello");
  // The flight runs on real time: the game stands still while the bullet flies.
  eng::TweenPosition::Begin(shot, duration, point, true).ignoreTimeScale = true;
  auto* camera = shot.GetComponent<BulletWithCam>();
  // By now the flight tween has begun, so a bullet without the component stays in the scene, but
  // game time is not stopped and the caller gets null.
  if (!camera) {
    eng::Log::Error(TemplateURI::bulletWithCam, ": the bullet template carries no BulletWithCam");
    return nullptr;
  }
  // Takes the same duration as the flight tween, so EndC's wait ends as the bullet reaches the
  // point.
  camera->Move(start, point, duration, target);
  return camera;
}

}  // namespace qJ
