#pragma once
#include <memory>

#include "engine/core/World.h"

namespace qJ {

// A scene-placed component standing as one of the world's services while it exists: the parts
// below the level (hit points, shots) reach the level's monitors through their seams this way.
// The world does not own it; a later component of the same kind takes the seat over.
struct WorldSeat {
  template <class Service, class C>
  static void Take(eng::World& world, C* component) {
    world.SetService<Service>(std::shared_ptr<Service>(std::shared_ptr<Service>(), component));
  }
  // Frees the seat when `component` still holds it.
  template <class Service, class C>
  static void Leave(eng::World& world, C* component) {
    if (world.GetService<Service>() == static_cast<Service*>(component))
      world.SetService<Service>(nullptr);
  }
};

}  // namespace qJ
