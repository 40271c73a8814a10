#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace eng {

// A box in its object's frame; centre and size change at run time (hit areas that fit their
// widget, body parts sized by code).
class BoxCollider : public Collider {
 public:
  const Vector3& Centre() const { return centre_; }  // object-local, unscaled
  void SetCentre(const Vector3& centre);
  const Vector3& Size() const { return size_; }      // full edge lengths, unscaled
  void SetSize(const Vector3& size);

  template <class S>
  static void Describe(S& s) {
    DescribeCollider(s);
    s.Field("centre", &BoxCollider::centre_).Field("size", &BoxCollider::size_);
  }

 protected:
  ColliderShape ScaledShape(const Vector3& scale) const override;

 private:
  Vector3 centre_;
  Vector3 size_ = Vector3::One();
};

}  // namespace eng
