#pragma once
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameBoot.h"
#include "data/tables/PMConfigReader.h"
#include "engine/prefs/PreferenceStore.h"
#include "flow/GameLoadingHooks.h"
#include "flow/IMenuScreens.h"
#include "flow/IPlayScreens.h"
#include "framework/debug/DebugConfig.h"
#include "framework/scene/MainLoadingHelper.h"
#include "framework/scene/MenuEntry.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"
#include "level/LevelLoader.h"
#include "level/LevelMissionManager.h"
#include "level/PlayingScreens.h"
#include "level/PlayingUIManager.h"
#include "level/TestLevelEntry.h"
#include "menu/UIWeaponState.h"
#include "platform/controller/GXController.h"
#include "player/health/Health.h"
#include "player/health/PlayerHealth.h"
#include "player/seams/ILevelLoader.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/app/HudThumb.h"
#include "tests/support/EngineTest.h"
#include "tests/support/QuietUIHelper.h"
#include "tests/support/UITestPointer.h"
#include "ui/MainUIManager.h"
#include "ui/UIPlayingState.h"
#include "ui/UIWinLoseState.h"

namespace qJ::test {

// The menu screens, written down: every first screen opened.
struct RecordingMenuScreens : IMenuScreens {
  std::vector<mv::MenuEntry> opened;
  int topBarRefreshes = 0;
  void Open(const mv::MenuEntry& entry) override { opened.push_back(entry); }
  void RefreshTopBar() override { ++topBarRefreshes; }
};

// The play screens, written down: each key asked for with its first message (the result's
// "won" flag), each passed on to the play scene's real screen manager.
struct RecordingPlayScreens : PlayingScreens {
  struct Move {
    std::string key;
    std::any first;  // the first message, when there was one
  };
  std::vector<Move> moves;
  bool firstWin = false;
  int resultLockClears = 0;
  bool Next(const std::string& key, const UIMessages& messages) override {
    moves.push_back({key, messages.empty() ? std::any{} : messages.front()});
    return PlayingScreens::Next(key, messages);
  }
  // The screen the play scene's manager has current; "" without a manager or a screen.
  static std::string CurrentKey() {
    PlayingUIManager* manager = PlayingUIManager::Existing();
    return manager ? manager->CurrentStateKey() : std::string();
  }
  bool IsFirstWin() const override { return firstWin; }
  void ClearResultLock() override { ++resultLockClears; }
  // The result screen was asked for, with this "won" flag.
  bool ShowedResult(bool won) const {
    for (const Move& m : moves)
      if (m.key == UI_WIN_LOSE && m.first.has_value() && std::any_cast<bool>(m.first) == won)
        return true;
    return false;
  }
};

// The play scene's UI helper, written down: its input switch.
struct RecordingUIHelper : QuietUIHelper {
  bool touchable = false;
  void SetTouchable(bool on) override { touchable = on; }
};

// The game's loading steps on a chosen device class.
struct DeviceLoadingHooks : GameLoadingHooks {
  bool goodPhone = true;
  bool IsGoodPhone() override { return goodPhone; }
};

constexpr int kKillingDamage = 100000;  // more than any hit points

// Every living enemy and crate the level built takes a killing damage call.
inline void KillSoldiers() {
  const LevelLoader* loader = LevelLoader::Existing();
  if (!loader) return;
  constexpr EntityType kTargets[] = {EntityType::EnemySoldier, EntityType::EnemyHelicopter,
                                     EntityType::EnemyCar,     EntityType::EnemyRPG,
                                     EntityType::CrateL,       EntityType::CrateS,
                                     EntityType::EnemySoldier2};
  for (EntityType type : kTargets)
    for (eng::SceneObject* entity : loader->GetEntities(type))
      if (Health* health = entity->GetComponent<Health>(); health && !health->IsDead())
        health->Damage(kKillingDamage, nullptr);
}

// The player takes a killing damage call: its death fails the mission with "PlayerDead".
inline void KillPlayer() {
  if (PlayerHealth* player = PlayerHealth::Instance(); player && !player->IsDead())
    player->Damage(kKillingDamage, nullptr);
}

// The game booted as the executable boots it, with the screens written down and the device
// class chosen, in the menus once ReachMenus has run.
class PlayRoad : public eng::test::EngineTest {
 protected:
  static constexpr int kSwitchFrames = 900;  // enough frames for any one switch

  // On a data folder's preference store when one is given, else on one the game makes itself.
  explicit PlayRoad(std::shared_ptr<eng::PreferenceStore> prefs = nullptr) {
    if (prefs) world.SetService<eng::PreferenceStore>(std::move(prefs));
    EXPECT_FALSE(game::BootGame(world, GAME_CONTENT_DIR).has_value());
    world.SetService<IMenuScreens>(menu);
    world.SetService<IPlayScreens>(play);
    world.SetService<mv::ILoadingHooks>(hooks);
    world.SetService<IInLevelUIHelper>(uiHelper);
    // These roads play as a player who has been through the menu tutorial; its own road turns
    // it back on.
    DebugConfig::Instance().openTutorial = false;
  }

  bool Switching() const { return mv::SceneSwitcher::Instance().IsSwitching(); }
  // Until the scene is loaded and its switch has finished.
  bool Reach(const char* scene) {
    return StepUntil([&] { return world.SceneName() == scene && !Switching(); }, kSwitchFrames);
  }
  // In the menus, with the first levels' tutorial as `playingTutorial` says.
  bool ReachMenus() {
    if (!Reach("Main")) return false;
    DebugConfig::Instance().openPlayingTutor = playingTutorial;
    return true;
  }
  // From the menus into the level, until play has started.
  bool EnterLevel(int levelId) {
    if (!TestLevelEntry::Enter(world, levelId)) return false;
    return Reach("Loading") && mv::PlayLoadingHelper::Instance().IsLoadingFinished();
  }
  // Into the level without the menus' charge (for tests that enter many levels in a row).
  bool EnterFree(int levelId) {
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play,
                                               std::make_shared<mv::MySceneParm>(levelId, false));
    mv::SceneSwitcher::Instance().EnterScene(mv::SceneName::Play);
    return Reach("Loading") && mv::PlayLoadingHelper::Instance().IsLoadingFinished();
  }
  // On the revealed result screen: the rating dialog that the game opens over it after a first
  // win is closed by its close button, until the result screen takes taps again.
  bool PassRateDialog(eng::UITestPointer& pointer) {
    PlayingUIManager& manager = PlayingUIManager::Instance();
    const auto* screen = manager.GetState<mv::ui::UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE);
    if (!screen || !screen->isRevealed) return false;
    if (screen->isGoRate) {
      if (!StepUntil([&] { return manager.CurrentStateKey() == PlayingUIManager::UI_RATE; }))
        return false;
      Step(20, 1.0f / 60.0f, 1.0f / 60.0f);  // past the dialog's pop
      if (!pointer.Tap(*manager.Owner().FindChild(PlayingUIManager::UI_RATE),
                       "rate_closepanel/rate_closebutton"))
        return false;
    }
    return StepUntil([&] {
      return manager.CurrentStateKey() == PlayingUIManager::UI_WIN_LOSE &&
             manager.CurrentState()->IsAvailable();
    });
  }
  // Until the HUD is up and the weapon in hand.
  bool OnTheHud() {
    return StepUntil([] {
      return PlayingUIManager::Instance().CurrentStateKey() == PlayingUIManager::UI_PLAYING &&
             PlayerDecor::Instance() && !PlayerDecor::Instance()->IsSwitching();
    });
  }
  // One shot by a tap on the fire button wakes the soldiers; the player then stands still and
  // their fire shoots him down.
  bool LoseByStandingStill(eng::UITestPointer& pointer) {
    if (!OnTheHud() || !pointer.Tap(HudThumb::Hud(), mv::ui::UIPlayingState::kShootButton))
      return false;
    return StepUntil([&] { return Mission().IsFail(); }, 4000, 1.0f / 10.0f);
  }
  // On the weapon screen: the carousel dragged one card at a time until the weapon's card is
  // in the middle.
  bool CentreWeaponCard(eng::UITestPointer& pointer, const std::string& weaponId) {
    mv::ui::UIWeaponState& weapons =
        *MainUIManager::Instance().GetState<mv::ui::UIWeaponState>(mv::ui::UIWeaponState::kKey);
    const float card =
        weapons.uiGrid->cellWidth * static_cast<float>(world.Screen().height) / 720.0f;
    for (int drags = 0; drags < 10 && weapons.chooseBean->StringID != weaponId; ++drags) {
      if (!pointer.PressAt(*pointer.ScreenPosition(*weapons.CenteredCard()))) return false;
      for (int move = 0; move < 8; ++move) pointer.MoveBy({-card / 8, 0});
      pointer.Release();
      Step(60);
    }
    return weapons.chooseBean->StringID == weaponId;
  }
  LevelLoader& Level() { return LevelLoader::Instance(); }
  LevelMissionManager& Mission() { return *LevelMissionManager::Instance(); }
  // The level's must-kill riflemen, as the builder registered them.
  std::vector<eng::SceneObject*> Soldiers() {
    std::vector<eng::SceneObject*> out = Level().GetEntities(EntityType::EnemySoldier);
    for (eng::SceneObject* s : Level().GetEntities(EntityType::EnemySoldier2)) out.push_back(s);
    return out;
  }
  Database::GXModel& Model() { return *Database::GXController::Instance().model; }
  const Database::PMConfig::LevelBean& Row(int levelId) {
    return *Database::PMConfig::PMConfigReader::Instance().level.GetLevel(levelId);
  }

  // Off: the roads that are not about it play the first levels as a player who has been taught.
  bool playingTutorial = false;
  std::shared_ptr<RecordingMenuScreens> menu = std::make_shared<RecordingMenuScreens>();
  std::shared_ptr<RecordingPlayScreens> play = std::make_shared<RecordingPlayScreens>();
  std::shared_ptr<RecordingUIHelper> uiHelper = std::make_shared<RecordingUIHelper>();
  std::shared_ptr<DeviceLoadingHooks> hooks = std::make_shared<DeviceLoadingHooks>();
};

// One start of the game on a data folder's preference file, stepped as the game steps: a restart
// on the same folder finds what the last start saved.
struct GameStart {
  eng::World world;
  explicit GameStart(const std::filesystem::path& prefs) {
    world.SetService<eng::PreferenceStore>(eng::PreferenceStore::Open(prefs));
    EXPECT_FALSE(game::BootGame(world, GAME_CONTENT_DIR).has_value());
  }
  void Step() { world.RunFrame({1.0f / 60.0f, 1.0f / 60.0f}); }
  template <class Pred>
  bool StepUntil(Pred done, int maxFrames = 900) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }
  bool Reach(const char* scene) {
    return StepUntil(
        [&] { return world.SceneName() == scene && !mv::SceneSwitcher::Instance().IsSwitching(); });
  }
};

}  // namespace qJ::test
