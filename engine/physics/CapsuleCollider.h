#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace eng {

// A capsule along its object's local Y. The radius scales with the larger of the X and Z
// scales, the height with Y; a height under twice the radius becomes a sphere.
class CapsuleCollider : public Collider {
 public:
  const Vector3& Centre() const { return centre_; }  // object-local, unscaled
  void SetCentre(const Vector3& centre);
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }           // tip to tip
  void SetHeight(float height);

  template <class S>
  static void Describe(S& s) {
    DescribeCollider(s);
    s.Field("centre", &CapsuleCollider::centre_).Field("radius", &CapsuleCollider::radius_);
    s.Field("height", &CapsuleCollider::height_);
  }

 protected:
  ColliderShape ScaledShape(const Vector3& scale) const override;

 private:
  Vector3 centre_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace eng
