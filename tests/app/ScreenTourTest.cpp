// The screen tour: every screen and dialog of the menu scene and of the play scene, and a step of
// each scene's tutorial over them, drawn offscreen at 640 x 360 from the game's own pages and
// compared with the references kept in reference/tour/ (and in tests/screens/reference/ for the
// play screens drawn there already).
// Each stop is reached the way a player gets there where that is one tap away (START, SETTINGS,
// PLAY, WEAPONS, STORE, the spin wheel), otherwise by the screen manager's own open call, as the
// road tests already walk those routes by taps.
//
// To regenerate the references after a deliberate change (look at the results first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/app/test_tour_gl
// A failing run writes what it drew next to the test binary as <name>_actual.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/model/GXModel.h"
#include "data/model/GXVantorAd.h"
#include "data/model/ModelClock.h"
#include "data/tables/PMConfigReader.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsModule.h"
#include "framework/scene/MainLoadingHelper.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "level/LevelLoader.h"
#include "level/PlayingUIManager.h"
#include "menu/MenuComponents.h"
#include "menu/UIBonus199State.h"
#include "menu/UIBossRewardState.h"
#include "menu/UIDailyEventState.h"
#include "menu/UIDailyGiftState.h"
#include "menu/UIFreeTrainState.h"
#include "menu/UIInviteState.h"
#include "menu/UILoadingState.h"
#include "menu/UIMainPageState.h"
#include "menu/UINewWeaponState.h"
#include "menu/UISpecialOfferState.h"
#include "menu/UISpinRewardState.h"
#include "menu/UISpinState.h"
#include "menu/UIUnlockWeaponState.h"
#include "menu/UIUpgradeState.h"
#include "menu/UIVideoRewardState.h"
#include "menu/UIWeaponState.h"
#include "platform/controller/GXController.h"
#include "tests/screens/OffscreenScreensTest.h"
#include "tests/support/UITestPointer.h"
#include "ui/MainUIManager.h"
#include "ui/MainUITutorialManager.h"
#include "ui/PlayingTutorialManager.h"
#include "ui/WinTopBar.h"

namespace mv::ui::test {
namespace {

using Database::PMConfig::PMConfigReader;
using qJ::MainUIManager;
using qJ::PlayingUIManager;

constexpr double kNow = 1'710'072'000.0;  // 2024-03-10 12:00:00 UTC
constexpr int kStoreTutorialStep = 8;     // the menu tutorial's step on the main page's store
constexpr int kPauseTutorialLevel = 2;    // the level whose tutorial teaches the pause screen

enum class Scene { Menu, Play };

class ScreenTour;

// One stop: the picture's name, the scene whose screens it shows, how the player gets there and
// where its reference lies (the play screens drawn by tests/screens keep theirs there).
struct Stop {
  const char* name;
  Scene scene;
  void (*reach)(ScreenTour&);
  const char* referenceDir = TOUR_REFERENCE_DIR;
};

class ScreenTour : public OffscreenScreensTest, public ::testing::WithParamInterface<Stop> {
 public:
  // The scene parameters outlive the world: the next stop starts without a level chosen.
  void TearDown() override {
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play, nullptr);
    OffscreenScreensTest::TearDown();
  }
  void SetUp() override {
    Open(640, 360);
    if (IsSkipped()) return;
    eng::Random::InitState(7);  // the same wheel, tips and jitters every run
    world.Clock().SetFixedUtc(kNow);
    if (GetParam().scene == Scene::Menu)
      OpenMenuScene();
    else
      OpenPlayScene();
  }

  Database::GXModel& Model() { return *Database::GXController::Instance().model; }
  MainUIManager& Menus() { return MainUIManager::Instance(); }
  PlayingUIManager& PlayScreens() { return PlayingUIManager::Instance(); }
  void Wait(int frames) { Frames(frames); }
  using OffscreenScreensTest::Instantiate;

  // A finger on the widget at `path` below the menu manager, through the real hit test; the
  // screen it opens must be `opens`.
  void Tap(const std::string& path, const char* opens) {
    eng::UITestPointer pointer(world, [this] { ASSERT_TRUE(session->RunFrame(kStep)); });
    ASSERT_NE(pointer.Tap(Menus().Owner(), path), nullptr) << path;
    Frames(2);
    ASSERT_EQ(Menus().CurrentStateKey(), opens) << "after tapping " << path;
  }
  void OpenMenu(const char* key, const qJ::UIMessages& messages = {}) {
    ASSERT_TRUE(Menus().Next(key, messages)) << key;
  }
  void OpenPlay(const char* key, const qJ::UIMessages& messages = {}) {
    ASSERT_TRUE(PlayScreens().Next(key, messages)) << key;
  }
  // From the start panel to the main page by its START button.
  void StartToMainPage() {
    Tap(std::string(MainUIManager::UI_LOADING) + "/" + UILoadingState::strStart,
        MainUIManager::UI_MAIN_PAGE);
  }
  void TapOnMainPage(const char* button, const char* opens) {
    StartToMainPage();
    Tap(std::string(MainUIManager::UI_MAIN_PAGE) + "/" + button, opens);
  }
  // The play scene's screens again, now as the scene of a level being played (its row read by
  // the level builder), so that the level's own tutorial steps show.
  void PlayLevel(int levelId) {
    auto param = std::make_shared<mv::MySceneParm>();
    param->levelId = levelId;
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play, param);
    world.RegisterSceneBuilder(mv::SceneName::Play, [](eng::World& scene) {
      auto screens = scene.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
      if (screens) scene.Instantiate(screens->Root());
    });
    ASSERT_TRUE(world.LoadScene(mv::SceneName::Play));
    ASSERT_NE(qJ::LevelLoader::Instance().LevelBean(), nullptr);
    Frames(1);  // the manager builds and hides its screens
  }
  static const Database::PMConfig::WeaponBean& Weapon(const char* id) {
    return *PMConfigReader::Instance().weapon.GetWeapon(id);
  }

 private:
  // A player some levels in, with money to spend, on a good phone: the menu scene's screens with
  // its sky and the weapon preview as the menu scene carries them.
  void OpenMenuScene() {
    eng::RegisterAnimComponents(world.Registry());
    eng::RegisterPhysicsComponents(world.Registry());
    InstallMenuScreens(world);
    WinTopBar::isNextTimeRefresh = true;
    UILoadingState::isFirst = false;  // this run's welcome and gift have been and gone
    UILoadingState::isShowDailyBonus = true;
    UIMainPageState::isAutoOpenBonus199 = true;  // and so has the gold plan's own pop-up
    Instantiate("Prefabs/MenuScreens");
    InstantiateWeaponPreview();
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    Database::GXModel& model = Model();
    model.SetCash(12500);
    model.SetGold(340);
    model.SetUnlockLevelNum(6);
    const int stars[] = {3, 2, 1, 3, 0};
    for (int q = 0; q < 5; ++q) model.SetStarOfLevel(q, stars[q]);
    Frames(4);  // the manager opens the start panel
  }
  // The play scene's screens; the first level won once, so pause offers Exit and a win asks for
  // no rating.
  void OpenPlayScene() {
    Instantiate("Prefabs/PlayScreens");
    Model().SetStarOfLevel(0, 1);
    Frames(1);  // the manager builds and hides its screens
  }
};

// The menu scene's screens in the menu manager's order, then the play scene's.
const Stop kStops[] = {
    {"start_panel", Scene::Menu, [](ScreenTour&) {}},
    {"settings", Scene::Menu,
     [](ScreenTour& t) {
       t.Tap(std::string(MainUIManager::UI_LOADING) + "/" + UILoadingState::strSetting,
             MainUIManager::UI_SETTING);
       t.Wait(20);
     }},
    {"main_page", Scene::Menu,
     [](ScreenTour& t) {
       t.StartToMainPage();
       t.Wait(90);  // past the pulses' first swing
     }},
    {"currency_gold", Scene::Menu,
     [](ScreenTour& t) {
       t.OpenMenu(MainUIManager::UI_CURRENCY, {std::string("gold")});
       t.Wait(4);
     }},
    {"no_currency", Scene::Menu,
     [](ScreenTour& t) {
       t.StartToMainPage();
       t.OpenMenu(MainUIManager::UI_NOCURRENCY, {std::string("gold"), 120});
       t.Wait(30);
     }},
    {"energy", Scene::Menu,
     [](ScreenTour& t) {
       t.Model().SetEnergy(3);
       t.Model().EnergyManager().SetTimeStampSec(t.Model().EnergyManager().CurrentTimeSec() - 61);
       t.StartToMainPage();
       t.OpenMenu(MainUIManager::UI_ENERGY);
       t.Wait(30);  // past the pop
     }},
    {"daily_gift", Scene::Menu,
     [](ScreenTour& t) {
       t.Model().DailyBonus().SetNumConsecutiveLoginDay(4);
       for (int day : {1, 2}) t.Model().DailyBonus().SetIsClaimed(day, true);
       t.OpenMenu(UIDailyGiftState::kKey);
       t.Wait(8);  // the pop has ended; the claim markers' glow is mid-blink
     }},
    {"level_list", Scene::Menu,
     [](ScreenTour& t) {
       t.TapOnMainPage(UIMainPageState::strPlay, MainUIManager::UI_CHOOSE_LEVEL);
       t.Wait(30);
     }},
    {"level_warning", Scene::Menu,
     [](ScreenTour& t) {
       t.TapOnMainPage(UIMainPageState::strPlay, MainUIManager::UI_CHOOSE_LEVEL);
       t.OpenMenu(MainUIManager::UI_LEVEL_WARN,
                  {PMConfigReader::Instance().level.ListBean()[4], false});
       t.Wait(30);
     }},
    {"weapon_screen", Scene::Menu,
     [](ScreenTour& t) {
       t.TapOnMainPage(UIMainPageState::strWeapon, UIWeaponState::kKey);
       t.Wait(90);  // the carousel settles
     }},
    {"upgrade_screen", Scene::Menu,
     [](ScreenTour& t) {
       t.OpenMenu(UIUpgradeState::kKey, {ScreenTour::Weapon("Weapon_4")});
       t.Wait(90);
     }},
    {"unlock_weapon", Scene::Menu,
     [](ScreenTour& t) {
       t.OpenMenu(UIWeaponState::kKey, {ScreenTour::Weapon("Weapon_4")});
       t.Wait(10);
       t.OpenMenu(UIUnlockWeaponState::kKey, {ScreenTour::Weapon("Weapon_4")});
       t.Wait(30);
     }},
    {"new_weapon", Scene::Menu,
     [](ScreenTour& t) {
       t.TapOnMainPage(UIMainPageState::strPlay, MainUIManager::UI_CHOOSE_LEVEL);
       t.OpenMenu(UINewWeaponState::kKey, {ScreenTour::Weapon("Weapon_2")});
       t.Wait(30);
     }},
    {"store", Scene::Menu,
     [](ScreenTour& t) {
       t.Model().Props().SetNumGrenade(4);
       t.Model().Props().SetNumMedKit(2);
       t.TapOnMainPage(UIMainPageState::strStore, MainUIManager::UI_STORE);
       t.Wait(90);
     }},
    {"buy_booster", Scene::Menu,
     [](ScreenTour& t) {
       t.TapOnMainPage(UIMainPageState::strStore, MainUIManager::UI_STORE);
       t.OpenMenu(MainUIManager::UI_BUY_BOOSTER, {*PMConfigReader::Instance().prop.AllGun()});
       t.Wait(30);
     }},
    {"free_training", Scene::Menu,
     [](ScreenTour& t) {
       t.Model().FreeHPManager().SetRemainNum(0);
       t.Model().FreeHPManager().SetTimeStampSec(static_cast<std::int64_t>(kNow) - 3661);
       t.TapOnMainPage(UIMainPageState::strStore, MainUIManager::UI_STORE);
       t.OpenMenu(UIFreeTrainState::kKey);
       t.Wait(30);
     }},
    {"spin_wheel", Scene::Menu,
     [](ScreenTour& t) {
       t.Model().FreeSpinManager().SetRemainNum(1);
       t.Model().SetSpinStarNum(1);
       t.TapOnMainPage(UIMainPageState::strSpin, UISpinState::kKey);
       t.Wait(90);
     }},
    {"spin_reward", Scene::Menu,
     [](ScreenTour& t) {
       t.Model().FreeSpinManager().SetRemainNum(1);
       t.TapOnMainPage(UIMainPageState::strSpin, UISpinState::kKey);
       const auto* wheel = t.Menus().GetState<UISpinState>(UISpinState::kKey);
       ASSERT_NE(wheel, nullptr);
       t.OpenMenu(UISpinRewardState::kKey,
                  {wheel->spinManger.spinRewards[UISpinState::kJackpotSlot]});
       t.Wait(30);
     }},
    {"limited_offer", Scene::Menu,
     [](ScreenTour& t) {
       const std::int64_t start = static_cast<std::int64_t>(kNow) - (48 - 30) * 3600 + 5 * 60 + 9;
       t.Model().SetLtoStartTimeTicks(Database::ModelClock::kEpochTicks +
                                      start * Database::ModelClock::kTicksPerSecond);
       t.Model().OneShot().SetIsOpenBonus199Lto(true);
       t.StartToMainPage();
       t.OpenMenu(UISpecialOfferState::kKey);
       t.Wait(8);  // past the pop
     }},
    {"customize_hud", Scene::Menu,
     [](ScreenTour& t) {
       t.OpenMenu(MainUIManager::UI_CUSTOMIZE_HUD);
       t.Wait(10);
     }},
    {"quit", Scene::Menu,
     [](ScreenTour& t) {
       t.OpenMenu(MainUIManager::UI_QUIT);
       t.Wait(30);
     }},
    {"boss_reward", Scene::Menu,
     [](ScreenTour& t) {
       Database::PMConfig::LevelBean level;
       level.MissionType = "round";
       const Database::PMConfig::BossLevelRewardBean row{
           7, 3000, 20, "Booster_Grenade", 2, "The city breathes again"};
       t.TapOnMainPage(UIMainPageState::strPlay, MainUIManager::UI_CHOOSE_LEVEL);
       t.OpenMenu(UIBossRewardState::kKey, {level, row});
       t.Wait(30);
     }},
    {"daily_gold_plan", Scene::Menu,
     [](ScreenTour& t) {
       t.Model().Bonus199().SetHasBonus199(true);
       t.Model().Bonus199().SetJoinTimeSec(static_cast<std::int64_t>(kNow) - 86'400);
       t.Model().Bonus199().SetLastClaimTimeSec(static_cast<std::int64_t>(kNow) - 86'400);
       t.StartToMainPage();
       t.OpenMenu(UIBonus199State::kKey);
       t.Wait(8);
     }},
    {"video_reward", Scene::Menu,
     [](ScreenTour& t) {
       t.StartToMainPage();
       t.OpenMenu(UIVideoRewardState::kKey, {std::string(Database::GXVantorAd::TYPE_ENERGY)});
       t.Wait(30);
     }},
    {"invite", Scene::Menu,
     [](ScreenTour& t) {
       t.StartToMainPage();
       t.OpenMenu(UIInviteState::kKey);
       t.Wait(30);
     }},
    {"daily_event", Scene::Menu,
     [](ScreenTour& t) {
       t.Model().DailyEvent().SetCurrentRewardType(1);  // today's prize, drawn already
       t.Model().DailyEvent().SetLastRefreshTimeUtcSec(static_cast<std::int64_t>(kNow));
       t.StartToMainPage();
       t.OpenMenu(UIDailyEventState::kKey);
       t.Wait(30);
     }},
    // The menu tutorial's step that sends the player to the store: the overlay with its guide and
    // line, and a copy of the main page's store button over the real one.
    {"menu_tutorial", Scene::Menu,
     [](ScreenTour& t) {
       t.Instantiate("Prefabs/MenuTutorial");
       t.Model().SetTutorialStep(kStoreTutorialStep);
       t.StartToMainPage();
       t.Wait(90);  // as the main page's own stop
       ASSERT_TRUE(mv::ui::MainUITutorialManager::IsTutoring());
     }},

    {"hud", Scene::Play,
     [](ScreenTour& t) {
       t.OpenPlay(PlayingUIManager::UI_PLAYING);
       t.Wait(3);
     }},
    // The third level's first tutorial step: the HUD shaded, a copy of the pause button and the
    // line that asks for it.
    {"play_tutorial", Scene::Play,
     [](ScreenTour& t) {
       t.PlayLevel(kPauseTutorialLevel);
       t.OpenPlay(PlayingUIManager::UI_PLAYING);
       t.Wait(3);
       ASSERT_TRUE(mv::ui::PlayingTutorialManager::Instance()->IsTutoring());
     }},
    {"pause_640x360", Scene::Play,
     [](ScreenTour& t) {
       t.OpenPlay(PlayingUIManager::UI_PAUSE);
       t.Wait(2);
     },
     SCREENS_REFERENCE_DIR},
    {"pause_energy_640x360", Scene::Play,
     [](ScreenTour& t) {
       t.Model().SetEnergy(2);  // short of full: the dialog stays
       t.Model().EnergyManager().SetTimeStampSec(t.Model().EnergyManager().CurrentTimeSec() - 61);
       t.OpenPlay(PlayingUIManager::UI_PAUSE);
       t.Wait(3);
       t.OpenPlay(PlayingUIManager::UI_ENERGY);
       t.Wait(20);  // past the pop's 0.15 s
     },
     SCREENS_REFERENCE_DIR},
    {"play_buy_booster", Scene::Play,
     [](ScreenTour& t) {
       t.OpenPlay(PlayingUIManager::UI_PAUSE);
       t.Wait(3);
       t.OpenPlay(PlayingUIManager::UI_BUY_BOOSTER, {*PMConfigReader::Instance().prop.AllGun()});
       t.Wait(30);
     }},
    {"play_no_currency", Scene::Play,
     [](ScreenTour& t) {
       t.OpenPlay(PlayingUIManager::UI_PAUSE);
       t.Wait(3);
       t.OpenPlay(PlayingUIManager::UI_NOCURRENCY, {std::string("gold"), 120});
       t.Wait(30);
     }},
    {"play_currency_gold", Scene::Play,
     [](ScreenTour& t) {
       t.OpenPlay(PlayingUIManager::UI_CURRENCY, {std::string("gold")});
       t.Wait(4);
     }},
    {"customizehud_640x360", Scene::Play,
     [](ScreenTour& t) {
       t.OpenPlay(PlayingUIManager::UI_PAUSE);
       t.Wait(3);
       t.OpenPlay(PlayingUIManager::UI_CUSTOMIZE_HUD);
       t.Wait(2);
     },
     SCREENS_REFERENCE_DIR},
    {"win_640x360", Scene::Play,
     [](ScreenTour& t) {
       t.OpenPlay(PlayingUIManager::UI_WIN_LOSE, {true});
       t.Wait(400);  // the reveal, on real time
     },
     SCREENS_REFERENCE_DIR},
    {"lose", Scene::Play,
     [](ScreenTour& t) {
       t.OpenPlay(PlayingUIManager::UI_WIN_LOSE, {false});
       t.Wait(400);
     }},
    {"rate", Scene::Play,
     [](ScreenTour& t) {
       t.OpenPlay(PlayingUIManager::UI_RATE);
       t.Wait(30);
     }},
};

TEST_P(ScreenTour, TheScreenMatchesItsReference) {
  if (IsSkipped()) return;
  GetParam().reach(*this);
  if (HasFatalFailure()) return;
  ExpectMatches(GetParam().referenceDir, TOUR_OUTPUT_DIR, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, ScreenTour, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mv::ui::test
