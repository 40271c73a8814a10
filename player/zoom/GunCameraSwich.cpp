/*
 * Flies a scope camera from the normal aim camera's pose to its recorded home and switches which
 * of the two cameras is active. TriggerAim picks the home, makes sure its world pose is known,
 * puts the scope camera at the normal camera and starts two tweens. The position tween's finish
 * handler returns the camera to its home parent and starts TriggerAimC, which waits and then
 * applies AimMode again. The recorded local and world poses are shared by these steps, so they
 * have to be read while the camera stands at home.
 */
#include "player/zoom/GunCameraSwich.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "framework/debug/GlobalReference.h"
#include "player/hands/HandAnimationController.h"
#include "player/weapon/PlayerDecor.h"

namespace qJ {
namespace {

void HandsIdle(bool stopAnimation) {
  HandAnimationController* hands = HandAnimationController::Instance();
  if (!hands) return;
  hands->Idle();
  if (stopAnimation) hands->StopAnimation();
}

}  // namespace

eng::SceneObject* GunCameraSwich::ScopeCamera() const {
  PlayerDecor* decor = PlayerDecor::Instance();
  eng::Camera* camera = decor ? decor->CamZoomIn() : nullptr;
  return camera ? &camera->Owner() : nullptr;
}

eng::SceneObject* GunCameraSwich::NormalCamera() const {
  GlobalReference* refs = GlobalReference::Instance();
  return refs ? refs->camNormalAim.Get() : nullptr;
}

void GunCameraSwich::OnFirstFrame() { RecordHome(); }

void GunCameraSwich::RecordHome() {
  eng::SceneObject* scope = ScopeCamera();
  if (!scope) return;
  eng::SceneObject* normal = NormalCamera();
  auto* scopeCamera = scope->GetComponent<eng::Camera>();
  auto* normalCamera = normal ? normal->GetComponent<eng::Camera>() : nullptr;
  if (scopeCamera && normalCamera) scopeCamera->fieldOfView = normalCamera->fieldOfView;
  UseHomeOf(*scope);
}

// Keeps the first pose seen for a scope camera, because later calls may find it under the player
// or in flight. The first call for a camera must therefore come while it stands at home. Entries
// whose camera or parent is gone are dropped before the search, so a camera that lost its home
// parent is recorded afresh.
bool GunCameraSwich::UseHomeOf(eng::SceneObject& scope) {
  std::erase_if(homes_, [](const Home& h) { return !h.scope || !h.parent; });
  auto home = std::find_if(homes_.begin(), homes_.end(),
                           [&](const Home& h) { return h.scope.Get() == &scope; });
  if (home == homes_.end())
    home = homes_.insert(
        homes_.end(), Home{&scope, scope.LocalPosition(), scope.LocalRotation(), scope.Parent()});
  aimCamOriginLocalPos = home->localPos;
  aimCamOriginRot = home->rot;
  aimCamOriginParent = home->parent;
  const bool changed = homeScope_.Get() != &scope;
  homeScope_ = &scope;
  return changed;
}

void GunCameraSwich::NormalMode() {
  if (eng::SceneObject* normal = NormalCamera()) normal->SetActive(true);
  if (eng::SceneObject* scope = ScopeCamera()) scope->SetActive(false);
}

void GunCameraSwich::AimMode() {
  if (eng::SceneObject* normal = NormalCamera()) normal->SetActive(false);
  eng::SceneObject* scope = ScopeCamera();
  if (!scope) return;
  scope->SetActive(true);
  if (auto* camera = scope->GetComponent<eng::Camera>()) camera->depth = kScopeDepth;
  GlobalReference* refs = GlobalReference::Instance();
  if (refs && refs->player) scope->SetParent(refs->player.Get(), true);
}

void GunCameraSwich::InitAimOrigin(bool forceInit) {
  if (isInitOrigin && !forceInit) return;
  eng::SceneObject* scope = ScopeCamera();
  if (!scope) return;
  isInitOrigin = true;
  aimCamOriginWorldPos = scope->Position();
  aimCamOriginWorldEuler = scope->EulerAngles();
}

void GunCameraSwich::TriggerAim(std::function<void()> callback) {
  eng::SceneObject* scope = ScopeCamera();
  if (!scope) return;
  // Each weapon's scope camera flies to its own home; a weapon mounted after the first frame has
  // its home recorded on its first switch, and a new world pose with it.
  const bool otherScope = UseHomeOf(*scope);
  isZooming = true;
  HandsIdle(true);
  if (otherScope && aimCamOriginParent) {
    scope->SetParent(aimCamOriginParent.Get(), false);
    scope->SetLocalPosition(aimCamOriginLocalPos);
    scope->SetLocalRotation(aimCamOriginRot);
    // Forced, since isInitOrigin may still be set from the previous scope camera. This one has
    // just been put at its home, so the pose read here is the right target for the flight.
    InitAimOrigin(true);
  }
  AimMode();
  // Has an effect only while no world pose is recorded, as on a first switch. It must run before
  // the scope camera is moved to the normal camera's place, or the flight would end where it
  // starts.
  InitAimOrigin(false);
  if (eng::SceneObject* normal = NormalCamera()) scope->SetPositionAndRotation(normal->Position(), normal->Rotation());
  auto& move = eng::TweenPosition::Begin(*scope, kFlyTime, aimCamOriginWorldPos, true);
  eng::TweenRotation::Begin(*scope, kFlyTime, aimCamOriginWorldEuler, true);
  eng::Handle<GunCameraSwich> self(this);
  eng::Handle<eng::SceneObject> scopeHandle(scope);
  move.onFinished.AddOnce([self, scopeHandle, callback = std::move(callback)] {
    GunCameraSwich* swich = self.Get();
    eng::SceneObject* camera = scopeHandle.Get();
    // Either object may be gone by the time the tween ends.
    if (!swich || !camera) return;
    if (auto* t = camera->GetComponent<eng::TweenPosition>()) t->SetEnabled(false);
    if (auto* t = camera->GetComponent<eng::TweenRotation>()) t->SetEnabled(false);
    if (callback) callback();
    camera->SetParent(swich->aimCamOriginParent.Get(), false);
    camera->SetLocalPosition(swich->aimCamOriginLocalPos);
    camera->SetLocalRotation(swich->aimCamOriginRot);
    // The weapon may have moved during the flight, so the world pose is read again for the next
    // switch.
    swich->InitAimOrigin(true);
    HandsIdle(false);
    swich->StartRoutine(swich->TriggerAimC());
  });
}

eng::Routine GunCameraSwich::TriggerAimC() {
  co_yield eng::WaitForSeconds{kSettleTime};
  // The finish handler put the camera back under its home parent, so AimMode has to hand it to the
  // player once more.
  AimMode();
  isZooming = false;
}

}  // namespace qJ
