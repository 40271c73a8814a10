#include "app/GameBoot.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "framework/FrameworkComponents.h"
#include "framework/scene/CfgSceneSwicher.h"
#include "framework/scene/SceneName.h"

namespace game {

void BootGame(eng::World& world, const std::filesystem::path& contentRoot) {
  world.GetResources().SetContentRoot(contentRoot);
  world.SetBuildList({kStartScene, mv::SceneName::Main, mv::SceneName::Play, mv::CfgSceneSwicher::Transit});
  qJ::RegisterFrameworkComponents(world.Registry());
  world.LoadScene(kStartScene);
}

}  // namespace game
