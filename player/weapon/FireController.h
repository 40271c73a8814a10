#pragma once
#include "engine/core/Component.h"

namespace qJ {

// Kept so content may name it; it has no state and no behaviour.
class FireController : public eng::Component {
 public:
  template <class S>
  static void Describe(S&) {}
};

}  // namespace qJ
