#pragma once
#include "engine/core/Component.h"

namespace qJ {

// Turns its object to face the main camera's position every frame (signs, glows).
class LookAtCamera : public eng::Component {
 public:
  template <class S>
  static void Describe(S&) {}

 protected:
  void OnFrame() override;
};

}  // namespace qJ
