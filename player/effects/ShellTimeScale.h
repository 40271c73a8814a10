#pragma once
#include "engine/core/Component.h"

namespace qJ {

// A marker that shell templates carry; it acts on nothing, so a shell plays the same with
// or without it.
class ShellTimeScale : public eng::Component {
 public:
  template <class S>
  static void Describe(S&) {}
};

}  // namespace qJ
