#pragma once
#include "engine/core/Component.h"

namespace qJ {

// A marker a scene may put on a car; it does nothing by itself.
class CarMovementSimulate : public eng::Component {
 public:
  template <class S>
  static void Describe(S&) {}
};

}  // namespace qJ
