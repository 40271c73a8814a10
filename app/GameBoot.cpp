#include "app/GameBoot.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"
#include "data/DataComponents.h"
#include "data/tables/PMConfigReader.h"
#include "engine/ui/UISystem.h"
#include "framework/FrameworkComponents.h"
#include "framework/helpers/WidgetButtonKit.h"
#include "framework/scene/CfgSceneSwicher.h"
#include "framework/scene/SceneName.h"
#include "platform/PlatformComponents.h"
#include "platform/controller/GXController.h"

namespace game {

std::optional<std::string> BootGame(eng::World& world, const std::filesystem::path& contentRoot) {
  world.GetResources().SetContentRoot(contentRoot);
  world.SetBuildList({kStartScene, mv::SceneName::Main, mv::SceneName::Play, mv::CfgSceneSwicher::Transit});
  eng::RegisterAudioComponents(world.Registry());
  eng::RegisterAnimComponents(world.Registry());
  eng::RegisterRenderComponents(world.Registry());
  eng::RegisterPhysicsComponents(world.Registry());
  eng::InstallPhysics(world);
  eng::UISystem::Install(world);  // the widget kit and the input layer
  qJ::WidgetButtonKit::Install(world);
  qJ::RegisterFrameworkComponents(world.Registry());
  Database::RegisterDataComponents(world.Registry());
  qJ::InstallPlatform(world);
  // The tables load at boot rather than with the menu's loading steps, so that broken tables stop
  // the game before anything else runs; the menu's step then finds them loaded.
  if (auto problem = Database::PMConfig::PMConfigReader::Instance().Validate()) return problem;
  Database::GXController::Instance();  // the saved model for the whole run, before any scene
  world.LoadScene(kStartScene);
  return std::nullopt;
}

}  // namespace game
