#pragma once
#include <algorithm>

#include "engine/math/Vector3.h"

namespace eng {

// An axis-aligned box around widgets, in the space of the object it was measured against.
struct WidgetBounds {
  Vector3 min;
  Vector3 max;
  bool empty = true;   // nothing was measured: min and max are zero

  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }
  void Encapsulate(const Vector3& p) {
    if (empty) {
      min = max = p;
      empty = false;
      return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
};

}  // namespace eng
