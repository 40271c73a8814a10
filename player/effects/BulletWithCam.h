#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace qJ {

// The slow-motion kill camera on the root of the last-shot bullet ("Prefabs/BulletWithCam"):
// while the launcher's position tween carries the bullet from the muzzle to the hit in real
// time, the game stands still and a camera riding with the bullet swings from a start pose to
// its own pose and on to an end pose. At the hit the game runs at half speed and the camera
// watches the target from the target's own viewpoint (else its fallback pose); then the view
// comes back to normal and the scene camera takes over from where the riding camera was, left
// under the bullet, which stays in the scene. The latest bullet made is the one Instance()
// answers; leaving the level waits while its shot flies.
//
// Children looked up directly under the root: "Shell" (the visible bullet, spun every frame),
// "Camera0" (start pose), "Camera1" (the riding camera, with a camera component), "Camera2"
// (end pose), "CameraAfterHit" (the fallback viewpoint). The root carries an audio source,
// which follows the effects switch.
class BulletWithCam : public SingletonBehaviour<BulletWithCam> {
 public:
  static constexpr const char* kShell = "Shell";
  static constexpr const char* kCamStart = "Camera0";
  static constexpr const char* kCam = "Camera1";
  static constexpr const char* kCamEnd = "Camera2";
  static constexpr const char* kCamAfterHit = "CameraAfterHit";
  // The target's viewpoints, the first found is taken (a helicopter keeps its one under
  // "Container").
  static constexpr const char* kWatch = "DeadCamWatchPosition";
  static constexpr const char* kWatchInContainer = "Container/DeadCamWatchPosition";
  // The component that spins the shell, made by its registered name: it belongs to the
  // vehicles, which sit above the player's parts.
  static constexpr const char* kSpinner = "HelicopterFanEngine";
  static constexpr float kHitTimeScale = 0.5f;   // from the hit until the hand-over
  static constexpr float kAfterHitSwing = 1.0f;  // to the fallback viewpoint, real seconds
  static constexpr float kHandOverHold = 0.5f;   // after the hand-over, game seconds

  float tRatio0 =
      1.0f / 3.0f;  // share of the flight swinging from the start pose to the camera's own
  float tRatio1 =
      1.0f / 3.0f;  // share of the flight swinging from the camera's own pose to the end pose

  // --- state ---
  eng::Vector3 from;  // the flight's start and end, world space
  eng::Vector3 to;
  eng::Handle<eng::SceneObject> cam;
  eng::Handle<eng::SceneObject> camStart;
  eng::Handle<eng::SceneObject> camEnd;
  eng::Handle<eng::SceneObject> target;  // what the shot hits; may be none
  eng::Handle<eng::SceneObject> camAfterHit;
  eng::Handle<eng::SceneObject> shell;
  bool isFlying = false;  // from Move until the scene camera has taken over

  template <class S>
  static void Describe(S& s) {
    s.Field("tRatio0", &BulletWithCam::tRatio0).Field("tRatio1", &BulletWithCam::tRatio1);
  }

  // The live bullet camera's shot is flying.
  static bool IsShotFlying() {
    const BulletWithCam* live = Instance();
    return live && live->isFlying;
  }

  // Starts the shot: `duration` real seconds of flight from `from` to `to`, hitting `target`.
  void Move(const eng::Vector3& from, const eng::Vector3& to, float duration,
            eng::SceneObject* target);
  // Swings `obj` from the local pose of `from` to the local pose of `to` (Euler angles and
  // position) over `duration` real seconds, from the start.
  static void TweenRotAndPos(eng::SceneObject& obj, const eng::SceneObject& from,
                             const eng::SceneObject& to, float duration);

 protected:
  // Puts the root's audio source on the effects switch.
  void OnCreate() override;
  // Spins the shell.
  void OnFirstFrame() override;

 private:
  eng::Routine CameraC(float delay, float length);
  eng::Routine EndC(float duration);
  // A named child directly under the root; a missing one is a template fault, logged.
  eng::SceneObject* Child(const char* name) const;
  // The target's viewpoint, if it has one.
  eng::SceneObject* WatchPosition() const;
};

}  // namespace qJ
