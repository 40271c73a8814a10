#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/ValueTween.h"

namespace mv::ui {

// Tweens a camera's local position in units of a hit area's size, so a camera pans over a
// widget by fractions of it whatever its size: the value v puts the camera at
// (-v.x × width, -v.y × height) and keeps its depth.
class TweenCameraPosition : public eng::ValueTween<eng::Vector3> {
 public:
  eng::Handle<eng::Camera> mCamera;              // on its own object, found at creation
  eng::Handle<eng::UIBoxCollider> mBoxCollider;  // likewise

  template <class S>
  static void Describe(S& s) {
    eng::UITweener::Describe(s);
    s.Field("from", &TweenCameraPosition::from).Field("to", &TweenCameraPosition::to);
  }

  // Zero without a camera; an axis of zero size reads 0.
  eng::Vector3 Value() const override;
  void SetValue(const eng::Vector3& value) override;

 protected:
  void OnCreate() override;

 private:
  eng::Vector3 Size() const;
};

}  // namespace mv::ui
