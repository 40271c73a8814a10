#pragma once
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/ValueTween.h"

namespace mv::ui {

// Tweens an orthographic camera's zoom: a value of 2 shows things twice as large (orthographic
// size 0.5); a value of 0 or less gives a size of 0.
class TweenCameraScale : public eng::ValueTween<float> {
 public:
  eng::Handle<eng::Camera> mCamera;  // on its own object, found at creation

  template <class S>
  static void Describe(S& s) {
    eng::UITweener::Describe(s);
    s.Field("from", &TweenCameraScale::from).Field("to", &TweenCameraScale::to);
  }

  float Value() const override {
    return mCamera && mCamera->orthographicSize > 0.0f ? 1.0f / mCamera->orthographicSize : 0.0f;
  }
  void SetValue(const float& zoom) override {
    if (mCamera) mCamera->orthographicSize = zoom > 0.0f ? 1.0f / zoom : 0.0f;
  }

 protected:
  void OnCreate() override { mCamera = Owner().GetComponent<eng::Camera>(); }
};

}  // namespace mv::ui
