#pragma once

namespace eng {
class SceneObject;
class World;
}

namespace qJ {

// What the motor and the touch input ask of the weapon side: the hands animation
// (HandAnimationController), the fire button (FireButtonHandler, FireButtonListener), the scope
// switch (GunCameraSwich) and the shot's target lock (BallisticController). The weapon parts
// fill this seam as a world service; until then this class answers as bare hands would.
class IWeaponHooks {
 public:
  virtual ~IWeaponHooks() = default;

  // The world's hooks; this class's own answers when none is installed.
  static IWeaponHooks& Of(eng::World& world);

  // --- state read by the look and the hand sway
  // Zoomed in, reloading or switching the scope camera: the hands keep still.
  virtual bool HoldsHandsStill() const { return false; }
  // The crosshair rests on a lockable target: the look slows down.
  virtual bool IsLockEnemy() const { return false; }
  // The fire button is being dragged: background drags do not turn the view.
  virtual bool IsFireButtonDragging() const { return false; }

  // --- the hands animation
  virtual void HandsIdle() {}
  virtual void HandsWalk() {}
  // The hands' death group (HandAnimationController::Die).
  virtual void HandsDie() {}
  // The object holding the hands (the parent of the hands component's object); none without hands.
  virtual eng::SceneObject* HandsHolder() { return nullptr; }

  // --- the player's death
  // Releases a held fire button (FireButtonListener::StopPress), when the listener exists.
  virtual void StopFirePress() {}
  // Back to the normal aim camera (GunCameraSwich::NormalMode).
  virtual void AimNormalMode() {}
};

}  // namespace qJ
