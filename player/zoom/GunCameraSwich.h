#pragma once
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/singleton/SingletonScript.h"

namespace qJ {

// Swaps the normal aim camera for the scope camera of the weapon in hand, flying the scope
// camera from the normal camera's place to its own home on the weapon.
class GunCameraSwich : public SingletonScript<GunCameraSwich> {
 public:
  static constexpr float kFlyTime = 0.15f;     // the scope camera's fly-in, seconds
  static constexpr float kSettleTime = 0.2f;   // after the fly-in until zoomed, game seconds
  static constexpr float kScopeDepth = -2.0f;  // the scope camera's render order in aim

  eng::Vector3 aimCamOriginLocalPos;  // the current scope camera's home on its weapon
  eng::Quaternion aimCamOriginRot;
  eng::Handle<eng::SceneObject> aimCamOriginParent;
  eng::Vector3 aimCamOriginWorldPos;               // its world pose at the end of a switch
  eng::Vector3 aimCamOriginWorldEuler;
  bool isInitOrigin = false;                       // the world pose is recorded
  bool isZooming = false;                          // a switch is under way

 protected:
  void OnFirstFrame() override;

 public:
  void NormalMode();
  void AimMode();
  void InitAimOrigin(bool forceInit);
  // Flies the scope camera in, then runs `callback`; nothing without a scope camera.
  void TriggerAim(std::function<void()> callback);

 private:
  eng::Routine TriggerAimC();
  eng::SceneObject* ScopeCamera() const;
  eng::SceneObject* NormalCamera() const;
  // Makes the scope camera's home the current one: recorded from its pose the first time that
  // camera is seen (each weapon has its own scope camera), else the recorded one. True when the
  // scope camera differs from the last switch's.
  bool UseHomeOf(eng::SceneObject& scope);
  void RecordHome();

  struct Home {
    eng::Handle<eng::SceneObject> scope;  // the weapon's scope camera
    eng::Vector3 localPos;
    eng::Quaternion rot;
    eng::Handle<eng::SceneObject> parent;
  };
  std::vector<Home> homes_;                  // per scope camera, for the level
  eng::Handle<eng::SceneObject> homeScope_;  // the scope camera whose home is current
};

}  // namespace qJ
