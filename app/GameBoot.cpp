#include "app/GameBoot.h"

#include <charconv>
#include <memory>

#include "data/DataComponents.h"
#include "data/model/ISettingStore.h"
#include "data/sound/IJoystickMode.h"
#include "data/sound/ISettingAnalytics.h"
#include "data/sound/SoundComponents.h"
#include "data/tables/PMConfigReader.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/nav/NavModule.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "flow/PlayComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/scene/CfgSceneSwicher.h"
#include "framework/scene/SceneName.h"
#include "menu/MenuComponents.h"
#include "level/LevelComponents.h"
#include "page/PageComponents.h"
#include "platform/PlatformComponents.h"
#include "platform/analytics/SettingActionEvents.h"
#include "platform/controller/GXController.h"
#include "player/PlayerComponents.h"
#include "player/hooks/SavedPlayerSettings.h"
#include "player/hooks/SavedWeaponModel.h"
#include "player/hooks/SoundServiceSounds.h"
#include "player/input/JoyStickMode.h"
#include "player/motor/MovementSoundAnchor.h"
#include "player/weapon/WeaponHooks.h"
#include "ui/GameUiComponents.h"

namespace game {

void InstallGameModules(eng::World& world) {
  // Engine services and the components content can name.
  eng::ComponentRegistry& registry = world.Registry();
  eng::RegisterAnimComponents(registry);
  eng::RegisterRenderComponents(registry);
  eng::RegisterPhysicsComponents(registry);
  eng::RegisterParticleComponents(registry);
  eng::RegisterNavComponents(registry);
  eng::InstallPhysics(world);
  eng::InstallNavigation(world);
  eng::UISystem::Install(world);  // the widget kit and the input layer

  // The game's modules, the framework first.
  qJ::RegisterFrameworkComponents(registry);
  Database::RegisterDataComponents(registry);
  qJ::InstallPlatform(world);  // the off-phone host: the bridge's fixed fallbacks
  Database::InstallSound(world);  // with the audio components
  mv::ui::RegisterGameUiComponents(registry);
  mv::ui::RegisterPageComponents(registry);
  mv::ui::InstallLoadingPage(world);
  qJ::RegisterPlayerComponents(registry);
  qJ::SoundServiceSounds::Install(world);
  qJ::WeaponHooks::Install(world);
  qJ::MovementSoundAnchor::Install(world);  // the play scene's sound service stands at the player
  qJ::RegisterPlayComponents(registry);
  qJ::InstallPlay(world);  // the menu and play loading steps
  qJ::RegisterLevelComponents(registry);
  qJ::InstallLevel(world);       // the level builder, made by the play scene
  mv::ui::InstallGameUi(world);  // the screens of both scenes
  mv::ui::InstallMenuScreens(world);
}

void InstallSavedSettings(eng::World& world, Database::GXController& controller) {
  // The model lives for the run, longer than the world's services: the service does not own it.
  Database::ISettingStore& saved = controller.model->Setting();
  world.SetService<Database::ISettingStore>(
      std::shared_ptr<Database::ISettingStore>(std::shared_ptr<void>(), &saved));
  world.SetService<Database::ISettingAnalytics>(std::make_shared<qJ::SettingActionEvents>());
  world.SetService<Database::IJoystickMode>(std::make_shared<qJ::JoyStickMode>());
}

std::optional<std::string> BootGame(eng::World& world, const std::filesystem::path& contentRoot) {
  world.GetResources().SetContentRoot(contentRoot);
  world.SetBuildList({kStartScene, mv::SceneName::Main, mv::SceneName::Play, mv::CfgSceneSwicher::Transit});
  InstallGameModules(world);

  // The tables load at boot rather than with the menu's loading steps, so that broken tables stop
  // the game before anything else runs; the menu's step then finds them loaded.
  if (auto problem = Database::PMConfig::PMConfigReader::Instance().Validate()) return problem;
  Database::GXController& controller = Database::GXController::Instance();  // the saved model for the whole run
  qJ::SavedPlayerSettings::Install(world, controller);
  qJ::SavedWeaponModel::Install(world, controller);
  InstallSavedSettings(world, controller);
  world.LoadScene(kStartScene);
  return std::nullopt;
}

std::optional<int> StartLevel(const std::string& text, std::string* error) {
  if (text.empty()) return std::nullopt;
  if (text == "test") return Database::PMConfig::Level::kTutorialLevelID;
  int id = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (ec != std::errc() || end != text.data() + text.size()) {
    if (error) *error = "--level '" + text + "': neither \"test\" nor a level id";
    return std::nullopt;
  }
  if (!Database::PMConfig::PMConfigReader::Instance().level.GetLevel(id)) {
    if (error) *error = "--level " + text + ": Excel/#Level has no row with LevelID " + text;
    return std::nullopt;
  }
  return id;
}

}  // namespace game
