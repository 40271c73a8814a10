#include "app/GameBoot.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "framework/FrameworkComponents.h"
#include "framework/scene/CfgSceneSwicher.h"
#include "framework/scene/SceneName.h"

namespace game {

void BootGame(eng::World& world, const std::filesystem::path& contentRoot) {
  world.GetResources().SetContentRoot(contentRoot);
  world.SetBuildList({kStartScene, mv::SceneName::Main, mv::SceneName::Play, mv::CfgSceneSwicher::Transit});
  eng::RegisterAudioComponents(world.Registry());
  eng::RegisterAnimComponents(world.Registry());
  eng::RegisterRenderComponents(world.Registry());
  qJ::RegisterFrameworkComponents(world.Registry());
  world.LoadScene(kStartScene);
}

}  // namespace game
