#pragma once
#include "framework/singleton/BootService.h"

namespace eng {
class SceneObject;
}

namespace qJ {

// What the motor and the touch input ask of the weapon side: the hands animation
// (HandAnimationController), the fire button (FireButtonHandler, FireButtonListener), the scope
// switch (GunCameraSwich) and the shot's target lock (BallisticController). The boot installs the
// real one (WeaponHooks, which answers from the play scene's weapon parts) as a world service;
// tests install doubles with answers of their own.
class IWeaponHooks {
 public:
  virtual ~IWeaponHooks() = default;

  // The world's hooks; none, with a logged error, in a world the boot did not set up.
  static IWeaponHooks* Of(eng::World& world) {
    return BootService<IWeaponHooks>(world, "weapon hooks");
  }

  // --- state read by the look and the hand sway
  // Zoomed in, reloading or switching the scope camera: the hands keep still.
  virtual bool HoldsHandsStill() const = 0;
  // The crosshair rests on a lockable target: the look slows down.
  virtual bool IsLockEnemy() const = 0;
  // The fire button is being dragged: background drags do not turn the view.
  virtual bool IsFireButtonDragging() const = 0;

  // --- the hands animation
  virtual void HandsIdle() = 0;
  virtual void HandsWalk() = 0;
  // The hands' death group (HandAnimationController::Die).
  virtual void HandsDie() = 0;
  // The object holding the hands (the parent of the hands component's object); none without hands.
  virtual eng::SceneObject* HandsHolder() = 0;

  // --- the player's death
  // Releases a held fire button (FireButtonListener::StopPress), when the listener exists.
  virtual void StopFirePress() = 0;
  // Back to the normal aim camera (GunCameraSwich::NormalMode).
  virtual void AimNormalMode() = 0;
};

}  // namespace qJ
