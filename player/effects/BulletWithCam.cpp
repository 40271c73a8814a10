/*
 * Runs the last-shot sequence as one call followed by two timed routines. Move freezes game time,
 * swaps the scene camera for the bullet's own, and starts CameraC for the second camera swing and
 * EndC for the hit and the hand-over. Since the clock stands still in flight, the tweens and the
 * flight waits count real seconds; after the hit EndC waits in game seconds at the slowed rate.
 * The routines work on the child handles that Move fills, so Move has to run first.
 */
#include "player/effects/BulletWithCam.h"

#include "data/config/GlobalConfig.h"
#include "data/sound/SoundURI.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "framework/debug/GlobalReference.h"
#include "player/effects/CameraFireShake.h"
#include "player/effects/GunFireEffectManager.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ISoundManager.h"
#include "player/weapon/FireButtonListener.h"
#include "player/zoom/AimZoomFovController.h"
#include "player/zoom/GunCameraSwich.h"

namespace qJ {
namespace {

eng::SceneObject* SceneCamera() {
  GlobalReference* refs = GlobalReference::Instance();
  return refs ? refs->camScene.Get() : nullptr;
}

// Accepts null, so a child that Child has already logged as missing drops out of the sequence
// without stopping it.
void SetActive(eng::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

// A tween set for one forward run on real time from its start; a run of no length lands at once.
template <class Tween>
void RunFromStart(Tween& tween, const eng::Vector3& from, const eng::Vector3& to, float duration) {
  tween.from = from;
  tween.to = to;
  // The poses are local to the bullet, so the camera keeps riding along while it swings.
  tween.worldSpace = false;
  tween.duration = duration;
  tween.style = eng::UITweener::Style::Once;
  tween.ignoreTimeScale = true;
  tween.Play(true);
  // The same tween component serves several swings in turn, so it is rewound to begin at the new
  // `from`.
  tween.ResetToBeginning();
  if (duration > 0.0f) return;
  tween.Sample(1.0f, true);
  tween.SetEnabled(false);
}

}  // namespace

void BulletWithCam::OnCreate() {
  SingletonBehaviour::OnCreate();
  // At once rather than on the first frame: the bullet's flight sound starts with the bullet.
  if (auto* sounds = GetWorld().GetService<ISoundManager>())
    sounds->AddSfxAudio(Owner().GetComponent<eng::AudioSource>());
}

void BulletWithCam::OnFirstFrame() {
  if (!shell) shell = Child(kShell);
  if (eng::SceneObject* spinning = shell.Get()) {
    if (auto spinner = GetWorld().Registry().Create(kSpinner)) {
      spinning->Attach(std::move(spinner));
    } else {
      eng::Log::Error("BulletWithCam: no ", kSpinner,
                      " component is registered; the shell does not spin");
    }
  }
}

void BulletWithCam::Move(const eng::Vector3& start, const eng::Vector3& end, float duration,
                         eng::SceneObject* hit) {
  eng::World& world = GetWorld();
  if (FireButtonListener* fire = FireButtonListener::Instance()) fire->StopFire(false);
  isFlying = true;
  if (auto* sounds = world.GetService<ISoundManager>()) sounds->TurnPlayerDanger(false);

  from = start;
  to = end;
  target = hit;
  camStart = Child(kCamStart);
  camEnd = Child(kCamEnd);
  cam = Child(kCam);
  camAfterHit = Child(kCamAfterHit);
  if (!shell) shell = Child(kShell);
  // These three serve as poses to read, which are still read after they are made inactive; only
  // Camera1 is moved.
  SetActive(camStart.Get(), false);
  SetActive(camEnd.Get(), false);
  SetActive(camAfterHit.Get(), false);

  world.GetTime().SetTimeScale(0.0f);
  SetActive(SceneCamera(), false);
  if (auto* ui = world.GetService<IInLevelUIHelper>()) ui->SetTouchable(false);

  // With the default thirds and a flight of 3 s, this swing fills 0 to 1 s, CameraC's swing 1 to 2
  // s, and the camera rests at the end pose until EndC takes over at 3 s. Passing `*cam` as the
  // goal means the pose it has at this moment.
  if (cam && camStart) TweenRotAndPos(*cam, *camStart, *cam, tRatio0 * duration);
  StartRoutine(CameraC(tRatio0 * duration, tRatio1 * duration));
  StartRoutine(EndC(duration));
}

void BulletWithCam::TweenRotAndPos(eng::SceneObject& obj, const eng::SceneObject& from,
                                   const eng::SceneObject& to, float duration) {
  // Both ends are read before either tween moves `obj`, which may be one of them.
  const eng::Vector3 eulerFrom = from.LocalEulerAngles();
  const eng::Vector3 eulerTo = to.LocalEulerAngles();
  const eng::Vector3 positionFrom = from.LocalPosition();
  const eng::Vector3 positionTo = to.LocalPosition();
  RunFromStart(obj.GetOrAddComponent<eng::TweenRotation>(), eulerFrom, eulerTo, duration);
  RunFromStart(obj.GetOrAddComponent<eng::TweenPosition>(), positionFrom, positionTo, duration);
}

eng::Routine BulletWithCam::CameraC(float delay, float length) {
  co_yield eng::WaitForRealSeconds{delay};
  // Starts from wherever the camera is by now, so the second swing joins the first without a jump.
  if (cam && camEnd) TweenRotAndPos(*cam, *cam, *camEnd, length);
}

eng::Routine BulletWithCam::EndC(float duration) {
  eng::World& world = GetWorld();
  co_yield eng::WaitForRealSeconds{duration};

  // The hit: half speed, the camera on the target.
  if (auto* sounds = world.GetService<ISoundManager>())
    sounds->Play(Database::SoundURI::fx_enemy_lastHit, Owner());
  SetActive(shell.Get(), false);
  // From here on waits in game seconds last longer: at a scale of 0.5, one game second takes two
  // real ones.
  world.GetTime().SetTimeScale(kHitTimeScale);
  if (cam) {
    if (const eng::SceneObject* watch = WatchPosition()) {
      // A world pose copied once: the camera cuts there and does not follow later movement of the
      // target.
      cam->SetPosition(watch->Position());
      cam->SetRotation(watch->Rotation());
    } else if (camAfterHit) {
      TweenRotAndPos(*cam, *cam, *camAfterHit, kAfterHitSwing);
    }
  }
  co_yield eng::WaitForSeconds{Database::GlobalConfig::Instance().delayShowVictory};

  // Back to the normal view.
  GunCameraSwich::Instance().NormalMode();
  AimZoomFovController::Instance().OnValueChange(0.0f);
  if (auto* ui = world.GetService<IInLevelUIHelper>()) ui->HideAimCrossAndCircle();
  if (GlobalReference* refs = GlobalReference::Instance())
    SetActive(refs->camNormalAim.Get(), false);
  eng::SceneObject* sceneCamera = SceneCamera();
  SetActive(sceneCamera, true);
  if (auto* ui = world.GetService<IInLevelUIHelper>()) ui->SetTouchable(true);
  co_yield nullptr;

  if (GunFireEffectManager* effects = GunFireEffectManager::Existing()) effects->StopFire();
  if (cam) {
    // A swing still running, such as the one to the fallback viewpoint, would keep moving the
    // camera while its pose is being handed over.
    if (auto* tween = cam->GetComponent<eng::TweenRotation>()) tween->SetEnabled(false);
    if (auto* tween = cam->GetComponent<eng::TweenPosition>()) tween->SetEnabled(false);
  }
  if (sceneCamera) {
    if (auto* shake = sceneCamera->GetComponent<CameraFireShake>()) shake->SetEnabled(false);
  }
  co_yield nullptr;
  co_yield nullptr;
  co_yield nullptr;

  // The scene camera takes over where the riding camera is.
  if (sceneCamera && cam) {
    // Under the same parent the local angles of both cameras mean the same direction, so they can
    // be copied directly. The scale is set back to 1 because changing parents with the world pose
    // kept may alter it.
    sceneCamera->SetParent(cam->Parent(), true);
    sceneCamera->SetLocalScale({1.0f, 1.0f, 1.0f});
    sceneCamera->SetPosition(cam->Position());
    sceneCamera->SetLocalEulerAngles(cam->LocalEulerAngles());
    if (const auto* riding = cam->GetComponent<eng::Camera>())
      AimZoomFovController::Instance().SetTargetFov(riding->fieldOfView);
  }
  SetActive(shell.Get(), false);
  SetActive(cam.Get(), false);
  isFlying = false;
  // 0.5 game seconds at half speed is one real second of slow motion before normal time returns;
  // isFlying is already false by then.
  co_yield eng::WaitForSeconds{kHandOverHold};
  world.GetTime().SetTimeScale(1.0f);
}

eng::SceneObject* BulletWithCam::Child(const char* name) const {
  for (eng::SceneObject* child : Owner().Children())
    if (child->Name() == name) return child;
  eng::Log::Error("BulletWithCam: the bullet has no child \"", name, "\"");
  return nullptr;
}

eng::SceneObject* BulletWithCam::WatchPosition() const {
  const eng::SceneObject* hit = target.Get();
  if (!hit) return nullptr;
  if (eng::SceneObject* watch = hit->FindChild(kWatch)) return watch;
  return hit->FindChild(kWatchInContainer);
}

}  // namespace qJ
