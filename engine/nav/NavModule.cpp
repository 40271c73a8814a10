/*
 * Ties navigation to a world: the first install makes the NavScene, stores it as a service and
 * adds its per-frame step, and later calls find that service.
 */
#include "engine/nav/NavModule.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavScene.h"

namespace eng {

NavScene& InstallNavigation(World& world) {
  if (NavScene* existing = NavScene::Of(world)) return *existing;
  auto scene = std::make_shared<NavScene>(world);
  world.SetService<NavScene>(scene);
  // The step holds a plain pointer, so the scene must stay alive while registered; its destructor
  // removes the system by systemId_.
  NavScene* s = scene.get();
  s->systemId_ = world.AddSystem(FramePhase::Navigation,
                                 [s] { s->Step(s->GetWorld().GetTime().DeltaTime()); });
  for (NavAgent* agent : world.FindComponents<NavAgent>()) s->Enter(*agent);
  return *s;
}

bool BuildOrReuseNavMesh(World& world, const std::string& mapKey, uint32_t layerMask,
                         const SceneObject* map, std::string_view baked) {
  return InstallNavigation(world).BuildOrReuse(mapKey, layerMask, map, baked);
}

void RegisterNavComponents(ComponentRegistry& registry) { registry.Register<NavAgent>(); }

}  // namespace eng
