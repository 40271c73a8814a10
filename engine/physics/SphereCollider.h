#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace eng {

// A sphere in its object's frame. Under an uneven scale it takes the largest axis.
class SphereCollider : public Collider {
 public:
  const Vector3& Centre() const { return centre_; }  // object-local, unscaled
  void SetCentre(const Vector3& centre);
  float Radius() const { return radius_; }           // unscaled
  void SetRadius(float radius);

  template <class S>
  static void Describe(S& s) {
    DescribeCollider(s);
    s.Field("centre", &SphereCollider::centre_).Field("radius", &SphereCollider::radius_);
  }

 protected:
  ColliderShape ScaledShape(const Vector3& scale) const override;

 private:
  Vector3 centre_;
  float radius_ = 0.5f;
};

}  // namespace eng
