/*
 * Passes requests from the movement, touch and death code on to the weapon objects of the scene.
 * It keeps no state and looks its target up on every call, so it may be installed before those
 * objects exist. When a target is missing, questions answer false or null and commands do nothing.
 */
#include "player/weapon/WeaponHooks.h"

#include <memory>

#include "engine/core/World.h"
#include "player/hands/HandAnimationController.h"
#include "player/shot/BallisticController.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/FireButtonListener.h"
#include "player/zoom/GunCameraSwich.h"

namespace qJ {

void WeaponHooks::Install(eng::World& world) { world.SetService<IWeaponHooks>(std::make_shared<WeaponHooks>()); }

bool WeaponHooks::HoldsHandsStill() const {
  // Any one of the three conditions is enough. A missing handler does not end the check, as the
  // scope switch is still asked.
  if (const FireButtonHandler* handler = FireButtonHandler::Instance())
    if (handler->IsZoomIn() || handler->isReload) return true;
  const GunCameraSwich* zoom = GunCameraSwich::Existing();
  return zoom && zoom->isZooming;
}

bool WeaponHooks::IsLockEnemy() const {
  const BallisticController* shot = BallisticController::Existing();
  return shot && shot->IsLockEnemy();
}

// The flag is static, so this needs no listener in the scene.
bool WeaponHooks::IsFireButtonDragging() const { return FireButtonListener::isDragging; }

void WeaponHooks::HandsIdle() {
  if (HandAnimationController* hands = HandAnimationController::Instance()) hands->Idle();
}

void WeaponHooks::HandsWalk() {
  if (HandAnimationController* hands = HandAnimationController::Instance()) hands->Walk();
}

void WeaponHooks::HandsDie() {
  if (HandAnimationController* hands = HandAnimationController::Instance()) hands->Die();
}

eng::SceneObject* WeaponHooks::HandsHolder() {
  HandAnimationController* hands = HandAnimationController::Instance();
  // The holder is the parent of the hands' object, not that object.
  return hands ? hands->Owner().Parent() : nullptr;
}

void WeaponHooks::StopFirePress() {
  // StopPress clears only isPressed and leaves the listener's pressing flag as it was.
  if (FireButtonListener* listener = FireButtonListener::Instance()) listener->StopPress();
}

void WeaponHooks::AimNormalMode() {
  if (GunCameraSwich* zoom = GunCameraSwich::Existing()) zoom->NormalMode();
}

}  // namespace qJ
