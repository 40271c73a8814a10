/*
 * Converts between a camera's local position and fractions of the collider's size, with x and y
 * negated both ways so that reading undoes writing: at a width of 200, a value of 0.5 puts x at
 * -100, which reads back as 0.5.
 */
#include "ui/TweenCameraPosition.h"

namespace mv::ui {

void TweenCameraPosition::OnCreate() {
  mCamera = Owner().GetComponent<eng::Camera>();
  mBoxCollider = Owner().GetComponent<eng::UIBoxCollider>();
}

eng::Vector3 TweenCameraPosition::Size() const {
  return mBoxCollider ? mBoxCollider->size : eng::Vector3{};
}

eng::Vector3 TweenCameraPosition::Value() const {
  if (!mCamera) return {};
  const eng::Vector3 p = mCamera->Owner().LocalPosition();
  const eng::Vector3 size = Size();
  return {size.x != 0.0f ? -p.x / size.x : 0.0f, size.y != 0.0f ? -p.y / size.y : 0.0f, p.z};
}

void TweenCameraPosition::SetValue(const eng::Vector3& value) {
  if (!mCamera) return;
  const eng::Vector3 size = Size();
  eng::SceneObject& eye = mCamera->Owner();
  eye.SetLocalPosition({-value.x * size.x, -value.y * size.y, eye.LocalPosition().z});
}

}  // namespace mv::ui
