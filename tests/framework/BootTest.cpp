#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/GameBoot.h"
#include "data/model/ISettingStore.h"
#include "data/sound/ISoundAnchor.h"
#include "data/sound/SettingManager.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/scene/SceneSwitcher.h"
#include "platform/analytics/SkarrowAgent.h"
#include "platform/controller/GXController.h"
#include "player/hooks/IPlayerSettings.h"
#include "player/hooks/IWeaponHooks.h"
#include "player/hooks/IWeaponModel.h"
#include "player/seams/ISoundManager.h"
#include "player/input/JoyStick.h"
#include "tests/support/EngineTest.h"
#include "ui/MainUIManager.h"

namespace qJ::test {
namespace {

class Boot : public eng::test::EngineTest {};

// The game as the executable runs it: from the start scene through "Transit" into the menus.
TEST_F(Boot, TheGameStartsAndEntersTheMenus) {
  std::vector<std::string> journal;
  const int id = eng::Log::AddCallback([&](eng::LogLevel, const std::string& m) { journal.push_back(m); });
  EXPECT_FALSE(game::BootGame(world, GAME_CONTENT_DIR).has_value());
  EXPECT_EQ(world.SceneName(), "Start");
  EXPECT_TRUE(StepUntil([&] { return world.SceneName() == "Main" && !mv::SceneSwitcher::Instance().IsSwitching(); }));
  eng::Log::RemoveCallback(id);
  // Each line's place in the log, in the order the run must print them.
  const std::vector<std::string> lines{"Loading 0%", "scene 'Transit' loaded",
                                       "scene 'Main' loaded", "Loading 100%",
                                       "scene switch to 'Main' finished"};
  std::vector<long> places;
  for (const auto& line : lines) {
    const auto it = std::find(journal.begin(), journal.end(), line);
    EXPECT_NE(it, journal.end()) << line;
    places.push_back(it - journal.begin());
  }
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
  // The window opens on the start panel.
  EXPECT_EQ(qJ::MainUIManager::Instance().CurrentStateKey(), qJ::MainUIManager::UI_LOADING);
  EXPECT_TRUE(errors.empty());
}

// The player's look and joystick follow the saved settings of the run, not first-run stand-ins.
TEST_F(Boot, ThePlayerReadsTheSavedSettings) {
  ASSERT_FALSE(game::BootGame(world, GAME_CONTENT_DIR).has_value());
  Database::GXController& controller = Database::GXController::Instance();
  controller.model->Setting().SetSensitive(0.3f);
  controller.model->Setting().SetToggleStaticJoystick(true);
  ASSERT_TRUE(IPlayerSettings::Of(world)) << "the boot installs the saved settings";
  const IPlayerSettings& settings = *IPlayerSettings::Of(world);
  EXPECT_FLOAT_EQ(settings.Sensitive(), 0.3f);
  EXPECT_TRUE(settings.ToggleStaticJoystick());
  EXPECT_FLOAT_EQ(settings.DefaultSensitive(), controller.defaultSensitive);
  EXPECT_GT(settings.DefaultSensitive(), 0.0f);
}

// The player's services are the boot's; a world without them says which is missing, once, rather
// than answering with first-run stand-ins.
TEST_F(Boot, ThePlayersServicesComeWithTheBootAndAWorldWithoutThemSaysSo) {
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_FALSE(IPlayerSettings::Of(world));
    EXPECT_FALSE(IWeaponModel::Of(world));
    EXPECT_FALSE(IWeaponHooks::Of(world));
  }
  ASSERT_EQ(errors.size(), 3u) << "one error a service, however often it is asked for";
  for (const char* what : {"saved player settings", "saved weapon model", "weapon hooks"})
    EXPECT_TRUE(LoggedError(what)) << what;
  errors.clear();
  ASSERT_FALSE(game::BootGame(world, GAME_CONTENT_DIR).has_value());
  EXPECT_TRUE(IPlayerSettings::Of(world) && IWeaponModel::Of(world) && IWeaponHooks::Of(world));
  EXPECT_TRUE(world.GetService<ISoundManager>());
  EXPECT_TRUE(world.GetService<Database::ISoundAnchor>())
      << "the play scene's sounds follow the player";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The music and effects switches, the settings handlers, their analytics event and the joystick
// switch all work on the saved settings of the run.
TEST_F(Boot, TheSoundAndTheSettingsHandlersUseTheSavedSettings) {
  ASSERT_FALSE(game::BootGame(world, GAME_CONTENT_DIR).has_value());
  Database::GXSetting& saved = Database::GXController::Instance().model->Setting();
  saved.SetToggleMusic(false);
  const Database::ISettingStore* store = world.GetService<Database::ISettingStore>();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->ToggleMusic())
      << "the saved music switch is what the sound service reads at start";

  std::vector<std::string> sent;
  SkarrowAgent::Instance().onEvent = [&](const AnalyticsEvent& e) { sent.push_back(e.eventId); };
  JoyStick& joystick = world.CreateObject("joystick").AddComponent<JoyStick>();
  Database::SettingManager& handlers = Database::SettingManager::Instance();
  handlers.OnSfxChange(false);
  handlers.OnJoystickChange(true);
  handlers.OnTouchSensitivityChange(0.8f);
  SkarrowAgent::Instance().onEvent = nullptr;
  EXPECT_FALSE(saved.ToggleSfx());
  EXPECT_TRUE(saved.ToggleStaticJoystick());
  EXPECT_FLOAT_EQ(saved.Sensitive(), 0.8f);
  EXPECT_FALSE(joystick.isDynamic) << "a fixed joystick stays at its home";
  EXPECT_FALSE(world.GetService<eng::PreferenceStore>()->HasUnsavedChanges())
      << "saved for the next start";
  EXPECT_EQ(sent, (std::vector<std::string>{"Setting_Action", "Setting_Action", "Setting_Action"}));
}

// Broken design tables stop the boot with one message naming the file, row and field.
TEST_F(Boot, BrokenTablesStopTheGameBeforeItStarts) {
  const auto root = std::filesystem::temp_directory_path() / ("boot-bad-tables-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::copy(GAME_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
  std::ofstream(root / "Excel" / "#Prop.json") << R"([{"StringID": "MedKit", "Price": "cheap"}])";
  const auto problem = game::BootGame(world, root);
  std::filesystem::remove_all(root);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("Excel/#Prop"), std::string::npos) << *problem;
  EXPECT_NE(world.SceneName(), "Start");
}

}  // namespace
}  // namespace qJ::test
