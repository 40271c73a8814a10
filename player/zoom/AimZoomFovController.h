#pragma once
#include "engine/core/Handle.h"
#include "framework/singleton/SingletonScript.h"

namespace eng {
class Camera;
}

namespace qJ {

// Eases the scene camera's field of view toward the zoom slider's target every frame.
class AimZoomFovController : public SingletonScript<AimZoomFovController> {
 public:
  static constexpr float kEase = 0.3f;     // share of the remaining difference closed per frame
  static constexpr float kMinFov = 5.0f;   // narrowest view a zoom may ask for, degrees
  static constexpr float kMaxFov = 170.0f; // widest view, degrees

  eng::Handle<eng::Camera> sceneCamera;  // cached on first use
  float initFov = 60.0f;                 // the camera's field of view when first cached, degrees
  float targetFov = 60.0f;               // degrees

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 public:
  eng::Camera* GetSceneCamera();
  // The target for a slider value in 0..1.
  void OnValueChange(float value);
  // initFov narrowed by the tuning offset times the value, kept within [kMinFov, kMaxFov].
  float Ratio2Fov(float value);
  // Target and camera at once.
  void SetTargetFov(float fov);
  void Reset() { OnValueChange(0.0f); }
  float CurFovDivideInitFov();
};

}  // namespace qJ
