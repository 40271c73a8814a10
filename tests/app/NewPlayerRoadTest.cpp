// The whole game as a new player plays it, by taps on the real widgets of a booted game from an
// empty data folder, the phone's host answering as a test scripts it: the menu tutorial into the
// first level and its HUD tutorial, the levels it leads to, the store, the weapon and upgrade
// screens and the offer; then the daily event's level with the pause screen, the daily gold
// plan, a loss on the result screen, the currency shop, levels left until the energy runs out and
// the energy dialog's refill, the spin wheel, a rifle unlocked for gold, a friend's invite code,
// the seven-day gift, the settings dialog with the HUD layout editor, and the quit dialog. A
// restart on the same data folder then finds everything the first start saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/model/GXModel.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "menu/UIBonus199State.h"
#include "menu/UIDailyEventState.h"
#include "menu/UIDailyGiftState.h"
#include "menu/UIInviteState.h"
#include "menu/UILoadingState.h"
#include "menu/UIMainPageState.h"
#include "menu/UISpinRewardState.h"
#include "menu/UISpinState.h"
#include "menu/UIUnlockWeaponState.h"
#include "menu/UIWeaponState.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/controller/CurrencyPacks.h"
#include "platform/messages/VantorHandler.h"
#include "tests/app/MenuTutorialRoad.h"
#include "tests/support/FriendCode.h"
#include "tests/support/TestHost.h"
#include "ui/UICurrencyState.h"
#include "ui/UICustomizeHudState.h"
#include "ui/UIEnergyState.h"
#include "ui/UIPauseState.h"
#include "ui/UIQuitState.h"
#include "ui/UISettingState.h"

namespace qJ::test {
namespace {

using Database::GXModel;
using mv::ui::UIWinLoseState;

// 2024-03-10 12:00:00 UTC: the clock of both starts, a few minutes apart.
constexpr std::int64_t kNow = 1'710'072'000;
constexpr std::int64_t kRestart = kNow + 300;
constexpr const char* kRifle = "Weapon_2";       // unlocked at the sixth level, or for gold
constexpr const char* kFirstRifle = "Weapon_4";  // the new player's, upgraded in the tutorial

std::filesystem::path Folder() {
  return std::filesystem::temp_directory_path() / ("new-player-road-" + std::to_string(::getpid()));
}
// An empty data folder of this run's own: test runs in parallel never share one.
std::filesystem::path FreshPrefs() {
  std::filesystem::remove_all(Folder());
  std::filesystem::create_directories(Folder());
  return Folder() / "prefs.db";
}

// The phone's host app as a test plays it: the server's time on every question, purchases on.
std::shared_ptr<vq::SDK::TestHost> PhoneHost(std::int64_t now) {
  auto host = std::make_shared<vq::SDK::TestHost>();
  host->Answer("isPurchaseOn", true);
  host->Answer("getAndroidVersion", 30);
  host->ReplyWith("getTime", {VantorHandler::kObjectName, "GetServerTime", std::to_string(now)});
  return host;
}

// What a player expects to find again after a restart.
struct Saved {
  std::vector<int> stars;  // of the first levels
  int cash = 0, gold = 0, energy = 0, tutorialStep = 0;
  std::string rifle;  // in the player's hands
  bool bought = false;
  int firstRifleDamage = 0;  // the level of the upgrade the tutorial bought
  float joystickX = 0.0f;
  bool music = true, sfx = true, firstGiftClaimed = false;
  int loginDays = 0, friendsRedeemed = 0;
  bool operator==(const Saved&) const = default;

  static Saved Of(GXModel& m) {
    Saved s;
    for (int q = 0; q < 5; ++q) s.stars.push_back(m.GetStarOfLevel(q));
    s.cash = m.Cash();
    s.gold = m.Gold();
    s.energy = m.Energy();
    s.tutorialStep = m.TutorialStep();
    s.rifle = m.Weapon().MachineGunEuip();
    s.bought = m.Weapon().IsBought(kRifle);
    s.firstRifleDamage =
        m.Weapon().CurrentLevel(kFirstRifle, Database::PMConfig::GunComponentType::Damage);
    s.joystickX = m.GxHudPosition().JoyStick().x;
    s.music = m.Setting().ToggleMusic();
    s.sfx = m.Setting().ToggleSfx();
    s.firstGiftClaimed = m.DailyBonus().IsClaimed(1);
    s.loginDays = m.DailyBonus().NumConsecutiveLoginDay();
    s.friendsRedeemed = m.Invite().RedeemedNum();
    return s;
  }
};

std::ostream& operator<<(std::ostream& out, const Saved& s) {
  out << "stars";
  for (int star : s.stars) out << " " << star;
  return out << ", cash " << s.cash << ", gold " << s.gold << ", energy " << s.energy
             << ", tutorial step " << s.tutorialStep << ", " << s.rifle << " in hand, bought "
             << s.bought << ", first rifle's damage " << s.firstRifleDamage << ", joystick x "
             << s.joystickX << ", music " << s.music << ", effects " << s.sfx << ", first gift "
             << s.firstGiftClaimed << ", login days " << s.loginDays << ", friends' codes "
             << s.friendsRedeemed;
}

class NewPlayerRoad : public MenuTutorialRoad {
 protected:
  NewPlayerRoad() : MenuTutorialRoad(eng::PreferenceStore::Open(FreshPrefs())) {
    eng::WallClock::SetTimeZone("UTC");
    world.Clock().SetFixedUtc(static_cast<double>(kNow));
    PlatformSession::Install(world, host);
    world.SetService<mv::ILoadingHooks>(std::make_shared<GameLoadingHooks>());  // the game's own
  }
  ~NewPlayerRoad() override { std::filesystem::remove_all(Folder()); }

  eng::SceneObject& Page(const char* key) { return *Menus().Owner().FindChild(key); }
  // A tap on a widget of the menu screen, which must take it.
  void Tap(const char* key, const std::string& path) {
    ASSERT_NE(pointer.Tap(Page(key), path), nullptr) << key << "/" << path;
  }
  void TapBar(const char* path) {
    ASSERT_NE(pointer.Tap(mv::ui::WinTopBar::Instance()->Owner(), path), nullptr) << path;
  }
  // The top bar's BACK until the screen is current.
  void BackTo(const char* key) {
    for (int i = 0; i < 6 && Menus().CurrentStateKey() != key; ++i) {
      ASSERT_NO_FATAL_FAILURE(TapBar(mv::ui::WinTopBar::strBack));
      Settle();
    }
    ASSERT_TRUE(ReachScreen(key)) << Menus().CurrentStateKey();
  }
  void PressBack() {
    eng::Input::Of(world)->InjectKeyDown(eng::KeyCode::Back);
    eng::Input::Of(world)->InjectKeyUp(eng::KeyCode::Back);
    Settle();
  }
  PlayingUIManager& PlayScreens() { return PlayingUIManager::Instance(); }
  eng::SceneObject& PlayPage(const char* key) { return *PlayScreens().Owner().FindChild(key); }
  // In the level that the last tap started, until its HUD is up.
  void IntoTheLevel() {
    ASSERT_TRUE(Reach("Loading")) << world.SceneName();
    ASSERT_TRUE(StepUntil([] { return mv::PlayLoadingHelper::Instance().IsLoadingFinished(); }));
    ASSERT_FALSE(Level().IsBuildFailed()) << Level().BuildFailure();
    ASSERT_TRUE(OnTheHud());
  }
  // The HUD's pause button: the pause screen up and the game stopped.
  void Pause() {
    ASSERT_NE(pointer.Tap(HudThumb::Hud(), mv::ui::UIPlayingState::kPauseButton), nullptr);
    ASSERT_TRUE(StepUntil([&] {
      return PlayScreens().CurrentStateKey() == PlayingUIManager::UI_PAUSE &&
             PlayScreens().CurrentState()->IsAvailable();
    })) << PlayScreens().CurrentStateKey();
    Step(20, 1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f) << "paused";
  }
  // The pause screen's Exit: back in the menus.
  void PauseAndExit() {
    ASSERT_NO_FATAL_FAILURE(Pause());
    ASSERT_NE(pointer.Tap(PlayPage(PlayingUIManager::UI_PAUSE), mv::ui::UIPauseState::kExitButton),
              nullptr);
    ASSERT_TRUE(ReachMenus());
  }
  // The main page's PLAY, then on the level list the first level's tile and START: a level in
  // the new player's reach.
  void StartTheFirstLevel() {
    using mv::ui::UILevelModeState;
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_MAIN_PAGE)) << Menus().CurrentStateKey();
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_MAIN_PAGE, mv::ui::UIMainPageState::strPlay));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_CHOOSE_LEVEL)) << Menus().CurrentStateKey();
    ASSERT_NO_FATAL_FAILURE(
        Tap(MainUIManager::UI_CHOOSE_LEVEL,
            std::string(UILevelModeState::strTile) + "1/" + UILevelModeState::Entrance::strButton));
    ASSERT_EQ(Menus()
                  .GetState<UILevelModeState>(MainUIManager::UI_CHOOSE_LEVEL)
                  ->selectLevelBean->LevelID,
              0);
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_CHOOSE_LEVEL, UILevelModeState::strStart));
  }
  // The third level's tutorial by taps on its copies of the pause button and of the pause
  // screen's layout button; the editor left by CANCEL and the pause screen by Resume.
  void PlayThirdLevelsTutorial() {
    using mv::ui::PlayingTutorialManager;
    PlayingTutorialManager& tutorial = *PlayingTutorialManager::Instance();
    ASSERT_EQ(tutorial.step, 0);
    ASSERT_TRUE(OnTheHud());
    ASSERT_TRUE(StepUntil([&] {
      const eng::SceneObject* copy =
          tutorial.panel->FindChild(PlayingTutorialManager::kPauseCopyButton);
      return copy && copy->ActiveInHierarchy();
    })) << "the pause button's copy shows";
    Step(20, 1.0f / 60.0f, 1.0f / 60.0f);
    ASSERT_TRUE(pointer.Tap(*tutorial.panel, PlayingTutorialManager::kPauseCopyButton));
    ASSERT_TRUE(StepUntil([&] {
      return PlayScreens().CurrentStateKey() == PlayingUIManager::UI_PAUSE &&
             PlayScreens().CurrentState()->IsAvailable();
    }));
    Step(20, 1.0f / 60.0f, 1.0f / 60.0f);
    ASSERT_TRUE(pointer.Tap(*tutorial.panel, PlayingTutorialManager::kCustomizeCopyButton));
    ASSERT_TRUE(StepUntil([&] { return tutorial.step == 3; }, 600))
        << tutorial.step << " " << PlayScreens().CurrentStateKey() << " "
        << world.GetTime().TimeScale();
    ASSERT_NE(pointer.Tap(PlayPage(PlayingUIManager::UI_CUSTOMIZE_HUD),
                          mv::ui::UICustomizeHudState::kCancelButton),
              nullptr);
    ASSERT_TRUE(StepUntil([&] {
      return PlayScreens().CurrentStateKey() == PlayingUIManager::UI_PAUSE &&
             PlayScreens().CurrentState()->IsAvailable();
    })) << PlayScreens().CurrentStateKey();
    Step(20, 1.0f / 60.0f, 1.0f / 60.0f);
    ASSERT_NE(
        pointer.Tap(PlayPage(PlayingUIManager::UI_PAUSE), mv::ui::UIPauseState::kResumeButton),
        nullptr);
    ASSERT_TRUE(StepUntil([&] { return !tutorial.isTutoring; }, 600)) << tutorial.step;
    ASSERT_TRUE(OnTheHud());
  }
  // A scripted level is won by the player's thumbs on the HUD too, each soldier under the
  // crosshair and the fire button; a level of wave bots and the training range as the tutorial's
  // own road wins them.
  void Fight() override {
    if (lastLevelId == 2) {  // the third level teaches the pause screen and the layout editor
      ASSERT_NO_FATAL_FAILURE(PlayThirdLevelsTutorial());
    }
    if (IsWaveLevel() || Level().IsTrain()) return MenuTutorialRoad::Fight();
    eng::Random::InitState(7);  // the same recoil and spread every run
    const std::vector<eng::SceneObject*> soldiers = Soldiers();
    HudThumb::LineUpAhead(soldiers);
    for (eng::SceneObject* soldier : soldiers)
      ASSERT_TRUE(thumb.AimAndFireAt(*soldier)) << "level " << lastLevelId;
    ASSERT_TRUE(StepUntil([&] { return Mission().isSuccess; })) << "level " << lastLevelId;
  }

  std::shared_ptr<vq::SDK::TestHost> host = PhoneHost(kNow);
};

TEST_F(NewPlayerRoad, AFirstStartPlaysThroughEveryScreenAndARestartFindsItAllSaved) {
  GXModel& m = Model();
  {
    SCOPED_TRACE("the menu tutorial, its levels and the offer");
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorial());
    EXPECT_GE(m.GetStarOfLevel(0), 1);
  }
  {
    SCOPED_TRACE("the daily event's level, paused, resumed and left by the pause screen");
    ASSERT_NO_FATAL_FAILURE(
        Tap(MainUIManager::UI_MAIN_PAGE, mv::ui::UIMainPageState::strDailyEvent));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_DAILY_EVENT));
    const int energy = m.Energy();
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_DAILY_EVENT, mv::ui::UIDailyEventState::kGo));
    ASSERT_NO_FATAL_FAILURE(IntoTheLevel());
    EXPECT_EQ(Level().LevelBean()->LevelID, mv::MenuEntry::kDailyEventLevel);
    EXPECT_EQ(m.Energy(), energy) << "the daily event is free";
    // The effects turned off on the pause screen, then Resume: the level runs on.
    ASSERT_NO_FATAL_FAILURE(Pause());
    ASSERT_TRUE(m.Setting().ToggleSfx());
    ASSERT_NE(pointer.Tap(PlayPage(PlayingUIManager::UI_PAUSE), mv::ui::UIPauseState::kSfxToggle),
              nullptr);
    EXPECT_FALSE(m.Setting().ToggleSfx());
    ASSERT_NE(
        pointer.Tap(PlayPage(PlayingUIManager::UI_PAUSE), mv::ui::UIPauseState::kResumeButton),
        nullptr);
    ASSERT_TRUE(StepUntil([&] {
      return PlayScreens().CurrentStateKey() == PlayingUIManager::UI_PLAYING &&
             PlayScreens().CurrentState()->IsAvailable();
    }));
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
    Step(30, 1.0f / 60.0f, 1.0f / 60.0f);  // past the double-tap window
    ASSERT_NO_FATAL_FAILURE(PauseAndExit());
    ASSERT_NO_FATAL_FAILURE(BackTo(MainUIManager::UI_MAIN_PAGE));
  }
  {
    SCOPED_TRACE("the daily gold plan, which pops once a run on the main page");
    ASSERT_TRUE(ReachScreen(mv::ui::UIBonus199State::kKey)) << Menus().CurrentStateKey();
    ASSERT_NO_FATAL_FAILURE(Tap(mv::ui::UIBonus199State::kKey, mv::ui::UIBonus199State::kClose));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_MAIN_PAGE));
  }
  {
    SCOPED_TRACE("a loss and its result screen");
    const int stars = m.GetStarOfLevel(0);
    ASSERT_NO_FATAL_FAILURE(StartTheFirstLevel());
    ASSERT_NO_FATAL_FAILURE(IntoTheLevel());
    EXPECT_EQ(Level().LevelBean()->LevelID, 0);
    ASSERT_TRUE(LoseByStandingStill(pointer));
    const auto* screen = PlayScreens().GetState<UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE);
    ASSERT_TRUE(StepUntil([&] { return screen->isRevealed; }, 2000));
    ASSERT_TRUE(PassRateDialog(pointer));
    Settle();
    EXPECT_TRUE(
        PlayPage(PlayingUIManager::UI_WIN_LOSE).FindChild("winlose_lose_title")->ActiveSelf());
    EXPECT_EQ(m.GetStarOfLevel(0), stars) << "a loss keeps the stars of the earlier win";
    ASSERT_NE(pointer.Tap(PlayPage(PlayingUIManager::UI_WIN_LOSE), UIWinLoseState::kContinueButton),
              nullptr);
    ASSERT_TRUE(ReachMenus());
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_CHOOSE_LEVEL));
    ASSERT_NO_FATAL_FAILURE(BackTo(MainUIManager::UI_MAIN_PAGE));
  }
  {
    SCOPED_TRACE("the currency shop, paid through the phone's host");
    ASSERT_NO_FATAL_FAILURE(TapBar(mv::ui::WinTopBar::strBtnGold));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_CURRENCY));
    const int gold = m.Gold();
    host->ReplyWith("purchase", {VantorHandler::kObjectName, "PurchaseSuccess", "1"});
    ASSERT_NO_FATAL_FAILURE(
        Tap(MainUIManager::UI_CURRENCY, mv::ui::UICurrencyState::GoldPackButton(2)));
    Settle();
    EXPECT_EQ(host->CountOf("purchase"), 1u);
    EXPECT_EQ(m.Gold(), gold + Database::CurrencyPacks::goldNum[1]) << "granted once";
    ASSERT_NO_FATAL_FAILURE(BackTo(MainUIManager::UI_MAIN_PAGE));
  }
  {
    SCOPED_TRACE("levels left by the pause screen until the energy runs out");
    const int full = m.Energy();
    int entries = 0;
    for (; entries < 30; ++entries) {
      ASSERT_NO_FATAL_FAILURE(StartTheFirstLevel());
      // Into the level, or the energy dialog over the list when too little is left.
      ASSERT_TRUE(StepUntil(
          [&] { return Switching() || Menus().CurrentStateKey() == MainUIManager::UI_ENERGY; }));
      if (!Switching()) break;
      ASSERT_NO_FATAL_FAILURE(IntoTheLevel());
      ASSERT_NO_FATAL_FAILURE(PauseAndExit());
      ASSERT_NO_FATAL_FAILURE(BackTo(MainUIManager::UI_MAIN_PAGE));
    }
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_ENERGY));
    EXPECT_EQ(m.Energy(), full - entries * Row(0).EnergyCost) << "each entry charged once";
    EXPECT_LT(m.Energy(), Row(0).EnergyCost);
    const int gold = m.Gold();
    const int price = Database::PMConfig::PMConfigReader::Instance().prop.Energy()->NumCurrency;
    ASSERT_NO_FATAL_FAILURE(
        Tap(MainUIManager::UI_ENERGY, mv::ui::UIEnergyState::strBtnRefillEnergy));
    Settle();
    EXPECT_EQ(m.Gold(), gold - price);
    EXPECT_TRUE(m.IsEnergyFull());
    ASSERT_NO_FATAL_FAILURE(BackTo(MainUIManager::UI_MAIN_PAGE));
  }
  {
    SCOPED_TRACE("the spin wheel");
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_MAIN_PAGE, mv::ui::UIMainPageState::strSpin));
    ASSERT_TRUE(ReachScreen(mv::ui::UISpinState::kKey));
    const int spins = m.OneShot().SpinTotNum();
    ASSERT_NO_FATAL_FAILURE(Tap(mv::ui::UISpinState::kKey, m.FreeSpinManager().RemainNum() > 0
                                                               ? mv::ui::UISpinState::kFreeSpin
                                                               : mv::ui::UISpinState::kGoldSpin));
    ASSERT_TRUE(ReachScreen(mv::ui::UISpinRewardState::kKey));
    ASSERT_NO_FATAL_FAILURE(
        Tap(mv::ui::UISpinRewardState::kKey, mv::ui::UISpinRewardState::kClaim));
    ASSERT_TRUE(ReachScreen(mv::ui::UISpinState::kKey));
    EXPECT_EQ(m.OneShot().SpinTotNum(), spins + 1);
    ASSERT_NO_FATAL_FAILURE(BackTo(MainUIManager::UI_MAIN_PAGE));
  }
  {
    SCOPED_TRACE("the weapon screen: a rifle beyond the player's level unlocked for gold");
    using mv::ui::UIWeaponState;
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_MAIN_PAGE, mv::ui::UIMainPageState::strWeapon));
    ASSERT_TRUE(ReachScreen(UIWeaponState::kKey));
    ASSERT_TRUE(CentreWeaponCard(pointer, kRifle));
    const auto& rifle = *Menus().GetState<UIWeaponState>(UIWeaponState::kKey)->chooseBean;
    ASSERT_LT(m.UnlockLevelNum(), rifle.UnlockLevel) << "the rifle is still beyond reach";
    const int gold = m.Gold();
    ASSERT_NO_FATAL_FAILURE(Tap(UIWeaponState::kKey, "weapon_lock/weapon_lock_di"));
    ASSERT_TRUE(ReachScreen(mv::ui::UIUnlockWeaponState::kKey));
    ASSERT_NO_FATAL_FAILURE(
        Tap(mv::ui::UIUnlockWeaponState::kKey, mv::ui::UIUnlockWeaponState::kAction));
    Tap(mv::ui::UIUnlockWeaponState::kKey, mv::ui::UIUnlockWeaponState::kAction);  // once more
    ASSERT_TRUE(ReachScreen(UIWeaponState::kKey));
    EXPECT_EQ(m.Gold(), gold - rifle.UnlockGold) << "paid once";
    EXPECT_TRUE(m.Weapon().IsBought(kRifle));
    EXPECT_EQ(m.Weapon().MachineGunEuip(), kRifle);
    ASSERT_NO_FATAL_FAILURE(BackTo(MainUIManager::UI_MAIN_PAGE));
  }
  {
    SCOPED_TRACE("invites: a friend's code typed and redeemed");
    using mv::ui::UIInviteState;
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_MAIN_PAGE, mv::ui::UIMainPageState::strInvite));
    ASSERT_TRUE(ReachScreen(UIInviteState::kKey));
    const int gold = m.Gold();
    // The phone's keyboard types into the field; the taps are the player's.
    Menus()
        .GetState<UIInviteState>(UIInviteState::kKey)
        ->input->SetValue(eng::test::FriendCode(m.Invite(), 1));
    ASSERT_NO_FATAL_FAILURE(Tap(UIInviteState::kKey, UIInviteState::kRedeem));
    Tap(UIInviteState::kKey, UIInviteState::kRedeem);  // once more while it closes
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_MAIN_PAGE));
    EXPECT_EQ(m.Gold(),
              gold + Database::PMConfig::PMConfigReader::Instance().exGlobal.InviteFriendGold());
    EXPECT_EQ(m.Invite().RedeemedNum(), 1);
  }
  {
    SCOPED_TRACE("the seven-day gift, which pops on the return to the start panel");
    ASSERT_NO_FATAL_FAILURE(TapBar(mv::ui::WinTopBar::strBack));
    ASSERT_TRUE(ReachScreen(mv::ui::UIDailyGiftState::kKey)) << Menus().CurrentStateKey();
    ASSERT_FALSE(m.DailyBonus().IsClaimed(1));
    const int cash = m.Cash();
    ASSERT_NO_FATAL_FAILURE(
        Tap(mv::ui::UIDailyGiftState::kKey, mv::ui::UIDailyGiftState::ClaimPath(1)));
    Tap(mv::ui::UIDailyGiftState::kKey, mv::ui::UIDailyGiftState::ClaimPath(1));  // once more
    Settle();
    EXPECT_TRUE(m.DailyBonus().IsClaimed(1));
    const int paid = m.Cash() - cash;
    EXPECT_GT(paid, 0);
    ASSERT_NO_FATAL_FAILURE(Tap(mv::ui::UIDailyGiftState::kKey, mv::ui::UIDailyGiftState::kClose));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_LOADING));
    // The start panel's gift button opens it again: the day is collected and pays no more.
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_LOADING, mv::ui::UILoadingState::strDailyGift));
    ASSERT_TRUE(ReachScreen(mv::ui::UIDailyGiftState::kKey));
    EXPECT_FALSE(Page(mv::ui::UIDailyGiftState::kKey)
                     .FindChild(mv::ui::UIDailyGiftState::ClaimPath(1))
                     ->ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Tap(mv::ui::UIDailyGiftState::kKey, mv::ui::UIDailyGiftState::kClose));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_LOADING));
    EXPECT_EQ(m.Cash() - cash, paid);
  }
  {
    SCOPED_TRACE("the settings dialog and the HUD layout editor");
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_LOADING, mv::ui::UILoadingState::strSetting));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_SETTING));
    ASSERT_TRUE(m.Setting().ToggleMusic());
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_SETTING, mv::ui::UISettingState::kMusicToggle));
    EXPECT_FALSE(m.Setting().ToggleMusic());
    ASSERT_NO_FATAL_FAILURE(
        Tap(MainUIManager::UI_SETTING, mv::ui::UISettingState::kCustomizeHudButton));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_CUSTOMIZE_HUD));
    const float x = m.GxHudPosition().JoyStick().x;
    ASSERT_NE(pointer.Drag(Page(MainUIManager::UI_CUSTOMIZE_HUD),
                           mv::ui::UICustomizeHudState::Copies()[3].path, {320.0f, 0.0f}),
              nullptr);
    ASSERT_NO_FATAL_FAILURE(
        Tap(MainUIManager::UI_CUSTOMIZE_HUD, mv::ui::UICustomizeHudState::kFinishButton));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_SETTING));
    EXPECT_NEAR(m.GxHudPosition().JoyStick().x, x + 0.25f, 1e-4f);
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_SETTING, mv::ui::UISettingState::kCloseButton));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_LOADING));
  }
  const Saved left = Saved::Of(m);
  {
    SCOPED_TRACE("the quit dialog, by the phone's back key on the start panel");
    PressBack();
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_QUIT));
    using mv::ui::UIQuitState;
    eng::SceneObject* withAd = Page(MainUIManager::UI_QUIT).FindChild(UIQuitState::kAdLayout);
    const std::string layout =
        withAd && withAd->ActiveInHierarchy() ? UIQuitState::kAdLayout : UIQuitState::kNoAdLayout;
    ASSERT_NO_FATAL_FAILURE(Tap(MainUIManager::UI_QUIT, layout + "/" + UIQuitState::kYesButton));
    EXPECT_TRUE(world.QuitRequested());
  }
  EXPECT_EQ(left.tutorialStep, Database::PMConfig::PMConfigReader::Instance().tutorial.Count());
  EXPECT_EQ(left.firstRifleDamage, 2);
  EXPECT_TRUE(errors.empty()) << errors.front();

  SCOPED_TRACE("a restart on the same data folder");
  GameStart again(Folder() / "prefs.db");
  again.world.Clock().SetFixedUtc(static_cast<double>(kRestart));
  PlatformSession::Install(again.world, PhoneHost(kRestart));
  ASSERT_TRUE(again.Reach("Main"));
  ASSERT_TRUE(again.StepUntil([&] { return TestLevelEntry::MenusReady(again.world); }));
  GXModel& reloaded = *Database::GXController::Instance().model;
  ASSERT_NE(&reloaded, &m) << "the restart's own model, read from the data folder";
  EXPECT_EQ(Saved::Of(reloaded), left);
  // The tutorial is over: START leads to the main page, not into the first level.
  eng::UITestPointer thumb(again.world, [&] { again.Step(); });
  MainUIManager& menus = MainUIManager::Instance();
  ASSERT_TRUE(again.StepUntil([&] {
    return menus.CurrentStateKey() == MainUIManager::UI_LOADING &&
           menus.CurrentState()->IsAvailable();
  }));
  for (int i = 0; i < kSettleFrames; ++i) again.Step();
  ASSERT_NE(thumb.Tap(*menus.Owner().FindChild(MainUIManager::UI_LOADING),
                      mv::ui::UILoadingState::strStart),
            nullptr);
  ASSERT_TRUE(
      again.StepUntil([&] { return menus.CurrentStateKey() == MainUIManager::UI_MAIN_PAGE; }));
  EXPECT_FALSE(mv::ui::MainUITutorialManager::Instance()->isTutoring);
  EXPECT_EQ(again.world.SceneName(), "Main");
}

}  // namespace
}  // namespace qJ::test
