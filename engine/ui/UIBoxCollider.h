#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace eng {

class SceneObject;

// The hit area of a UI object: a box in the object's own space (only x and y count). Touches
// and clicks go to the topmost hit area under the pointer, and stop there, so a full-screen
// hit area blocks whatever lies beneath it.
class UIBoxCollider : public Component {
 public:
  Vector3 center;                 // object units
  Vector3 size{100, 100, 0};

  template <class S>
  static void Describe(S& s) {
    s.Field("center", &UIBoxCollider::center).Field("size", &UIBoxCollider::size);
  }

  // Fits the box to the object's widget, or, without one, to the widgets below it.
  void FitToWidget(bool considerInactive = false);
  // The object's hit area (added when missing), fitted to its widgets.
  static UIBoxCollider& AddFitted(SceneObject& object, bool considerInactive = false);
  // Whether a point in the object's space lies inside (x and y only).
  bool Contains(const Vector3& localPoint) const;
};

}  // namespace eng
