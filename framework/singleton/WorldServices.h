#pragma once
#include <memory>

#include "engine/core/World.h"

namespace qJ {

// Seams that later parts of the game fill: the world's service of kind S, or a stand-in of kind
// Fallback installed on first use.
struct WorldServices {
  template <class S, class Fallback = S>
  static S& Get(eng::World& world) {
    if (S* service = world.GetService<S>()) return *service;
    auto made = std::make_shared<Fallback>();
    S& out = *made;
    world.SetService<S>(std::move(made));
    return out;
  }
};

}  // namespace qJ
