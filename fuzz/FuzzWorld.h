#pragma once
#include <functional>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace fuzz {

// One world for the whole process: building a world (its physics, its tables, its content) for
// every input would cost far more than the input. Between inputs the scene is replaced by an
// empty one, and the cached resources nobody holds any more (the input's template among them)
// are dropped, so each input starts from the same empty scene over the same loaded services.
class FuzzWorld {
 public:
  // `install` readies the world once: its services, components and content root.
  // The world is never destroyed: it lives until the process ends, and tearing it down at exit
  // would run after the engine's own static tables have gone.
  explicit FuzzWorld(const std::function<void(eng::World&)>& install) : world_(new eng::World()) {
    world_->RegisterSceneBuilder(kScene, [](eng::World&) {});
    install(*world_);
    world_->LoadScene(kScene);
  }

  // The world, its scene emptied of the last input's objects and its unheld resources dropped.
  eng::World& Reset() {
    world_->LoadScene(kScene);
    world_->GetResources().UnloadUnusedAssets();
    world_->RunFrame({0.0f, 0.0f});  // the destroyed objects go, the unload completes
    return *world_;
  }

 private:
  static constexpr const char* kScene = "FuzzInput";
  eng::World* world_;
};

}  // namespace fuzz
