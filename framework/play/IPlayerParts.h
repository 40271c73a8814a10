#pragma once

namespace eng {
class World;
}

namespace qJ {

// The player's weapon-side parts as the play loading and the in-play actions reach them: the
// fire effects (GunFireEffectManager), the shot (BallisticController), the scope switch
// (GunCameraSwich), the crosshair (AimCrossEffect), the hands (HandAnimationController), the
// fire button (FireButtonListener) and the bullet camera (BulletWithCam). The weapon parts
// install it as a world service; without one, this class's own answers run (bare hands).
class IPlayerParts {
 public:
  virtual ~IPlayerParts() = default;

  // The world's parts; this class's own answers when none is installed.
  static IPlayerParts& Of(eng::World& world);

  // The play services come into being: fire effects, shot, scope switch, in this order.
  virtual void CreatePlayServices() {}
  // The level is in place: the load-finished hooks of the fire effects, the shot, the crosshair
  // and the hands, in this order (the motor's own hook runs before them).
  virtual void LoadFinished() {}
  // The fire button lets go (its pressed flag false); a missing button is skipped.
  virtual void ReleaseFireButton() {}
  // The firing stops at once (the mission ended).
  virtual void StopFire() {}
  // A bullet-camera shot is flying.
  virtual bool IsBulletCamFlying() const { return false; }
};

}  // namespace qJ
