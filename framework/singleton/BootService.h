#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace qJ {

// A service the boot installs in every world the game runs (the saved settings and weapon model,
// the weapon hooks): the world's one, or none after one logged error a world that names what is
// missing, so a world built without it is reported instead of answered by a stand-in.
template <class S>
S* BootService(eng::World& world, std::string_view what) {
  if (S* service = world.GetService<S>()) return service;
  struct Reported {};
  if (!world.GetService<Reported>()) {
    world.SetService(std::make_shared<Reported>());
    eng::Log::Error("this world has no ", what,
                    ": the boot installs it; what asks for it does nothing");
  }
  return nullptr;
}

}  // namespace qJ
