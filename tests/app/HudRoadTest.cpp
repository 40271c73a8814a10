// A level played on the HUD alone, the way a player's thumbs do it: every button through a
// tap on its widget, the joystick and the look area through drags, to a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISlider.h"
#include "framework/debug/GlobalReference.h"
#include "level/PlayingUIManager.h"
#include "level/actor/SoldierAI.h"
#include "player/hands/HandAnimationController.h"
#include "player/health/Health.h"
#include "player/health/PlayerHealth.h"
#include "player/hooks/IWeaponModel.h"
#include "player/motor/PlayerMotor.h"
#include "player/motor/PlayerMovementEffect.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/GunParm.h"
#include "player/weapon/PlayerDecor.h"
#include "player/zoom/AimZoomFovController.h"
#include "tests/app/HudThumb.h"
#include "tests/app/PlayRoad.h"
#include "tests/support/UITestPointer.h"
#include "ui/PlaySceneUi.h"
#include "ui/UIManager.h"
#include "ui/UIPauseState.h"
#include "ui/UIPlayingState.h"

namespace qJ::test {
namespace {

using mv::ui::UIPlayingState;

class HudRoad : public PlayRoad {
 protected:
  HudRoad() { mv::ui::PlaySceneUi::Install(world); }  // the real HUD, not the recording helper

  // In the first level, the first weapon in hand.
  void Enter() {
    ASSERT_TRUE(ReachMenus());
    ASSERT_TRUE(EnterLevel(0));
    ASSERT_TRUE(StepUntil(Settled));
    ASSERT_EQ(PlayingUIManager::Instance().CurrentStateKey(), PlayingUIManager::UI_PLAYING);
    eng::Random::InitState(7);  // the same recoil and spread every run
  }
  static bool Settled() {
    return PlayerDecor::Instance() && !PlayerDecor::Instance()->IsSwitching();
  }
  eng::SceneObject& Hud() { return HudThumb::Hud(); }
  eng::SceneObject* Tap(const std::string& path) { return pointer.Tap(Hud(), path); }
  static std::string Booster(const char* root) {
    return std::string(root) + "/" + UIPlayingState::kBoosterButton;
  }
  eng::Camera& Eye() { return HudThumb::Eye(); }
  PlayerHealth& Player() { return *PlayerHealth::Instance(); }

  bool AimAt(const eng::Vector3& point) { return thumb.AimAt(point); }
  bool AimAndFireAt(eng::SceneObject& soldier) { return thumb.AimAndFireAt(soldier); }

  eng::UITestPointer pointer{world, [this] { Step(); }};
  HudThumb thumb{pointer, [this](int frames) { Step(frames); }};
};

// Each button of the HUD does its action when tapped, as the finger lands or lifts.
TEST_F(HudRoad, EveryHudButtonDoesItsActionWhenTapped) {
  Enter();
  PlayerDecor& decor = *PlayerDecor::Instance();
  PlayerMotor& motor = *PlayerMotor::Instance();

  // The joystick walks the player forward while the thumb holds it up.
  ASSERT_TRUE(pointer.Press(Hud(), UIPlayingState::kJoystickRing));
  float walked = 0.0f;  // the motor's move (the level's spawn keeps the body itself still)
  for (int i = 0; i < 4; ++i) {
    pointer.MoveBy({0, 25});
    walked = std::max(walked, motor.CharacterMove().z);
  }
  pointer.Release();
  EXPECT_GT(walked, 0.0f) << "walked forward";

  // The look area turns the view.
  const eng::Vector3 facing = Eye().Owner().Forward();
  pointer.Drag(Hud(), UIPlayingState::kDragArea, {300, 0}, 6);
  Step(20);
  EXPECT_LT(eng::Vector3::Dot(facing, Eye().Owner().Forward()), 0.99f) << "turned";

  // Fire spends rounds and the label follows; reload fills the clip again.
  ASSERT_TRUE(pointer.Press(Hud(), UIPlayingState::kShootButton));
  Step(30);
  pointer.Release();
  GunParm& gun = *decor.CurrentGunParm();
  ASSERT_LT(gun.currentAmmo, gun.ClipSize());
  const eng::UILabel& ammo = *Hud().FindChild(UIPlayingState::kAmmo)->GetComponent<eng::UILabel>();
  EXPECT_EQ(ammo.Text(), std::to_string(gun.currentAmmo) + "/" + std::to_string(gun.ClipSize()));
  Step(90);
  Tap(UIPlayingState::kReloadButton);
  EXPECT_TRUE(FireButtonHandler::Instance()->isReload);
  ASSERT_TRUE(StepUntil([&] { return !FireButtonHandler::Instance()->isReload; }, 600));
  EXPECT_EQ(gun.currentAmmo, gun.ClipSize());

  // Switch takes the other weapon; the grenade button takes a grenade, fire pulls and throws it.
  const std::string first = decor.CurrentWeapon()->Name();
  Tap(UIPlayingState::kSwitchButton);
  ASSERT_TRUE(StepUntil(Settled));
  EXPECT_NE(decor.CurrentWeapon()->Name(), first);
  const int grenades = IWeaponModel::Of(world)->NumGrenade();
  ASSERT_GT(grenades, 0);
  Tap(Booster(UIPlayingState::kGrenadeRoot));
  ASSERT_TRUE(StepUntil(Settled));
  EXPECT_EQ(decor.GunType(), PlayerDecor::EquipGunType::Grenade);
  ASSERT_TRUE(pointer.Press(Hud(), UIPlayingState::kShootButton));
  Step(30);
  pointer.Release();
  EXPECT_TRUE(
      StepUntil([&] { return IWeaponModel::Of(world)->NumGrenade() == grenades - 1; }, 300));
  ASSERT_TRUE(StepUntil([] { return !FireButtonHandler::Instance()->IsGrenadePull(); }, 300));
  Step(60);
  Tap(UIPlayingState::kSwitchButton);  // with a grenade in hand: back to the last weapon
  ASSERT_TRUE(StepUntil(
      [&] { return Settled() && decor.GunType() != PlayerDecor::EquipGunType::Grenade; }, 600));

  // The zoom slider narrows the view as it is dragged up.
  eng::Camera& view = *AimZoomFovController::Instance().GetSceneCamera();
  const float wide = view.fieldOfView;
  const char* zoom = "gameplay_edit_ui/gameplay_zoom/gameplay_zoom_bar";
  pointer.Drag(Hud(), zoom, {0, 200}, 8);
  EXPECT_GT(Hud().FindChild(zoom)->GetComponent<eng::UISlider>()->Value(), 0.5f);
  Step(40);
  EXPECT_LT(view.fieldOfView, wide - 1.0f);

  // Crouch and jump act as the finger lands.
  ASSERT_TRUE(pointer.Press(Hud(), UIPlayingState::kCrouchButton));
  pointer.Release();
  ASSERT_TRUE(StepUntil([] { return PlayerMovementEffect::Instance()->IsCrouched(); }, 120));
  EXPECT_TRUE(Hud().FindChild(UIPlayingState::kIconStand)->ActiveSelf())
      << "the button now offers to stand";
  Tap(UIPlayingState::kCrouchButton);
  ASSERT_TRUE(StepUntil([] { return !PlayerMovementEffect::Instance()->IsCrouching(); }, 120));
  // A scripted level keeps the player's body off at its spawn point; a jump needs it on.
  ASSERT_TRUE(motor.CanMove());
  motor.CharacterController()->SetEnabled(true);
  Step(30);  // on the ground
  pointer.Press(Hud(), UIPlayingState::kJumpButton);
  EXPECT_TRUE(motor.IsJumping());
  pointer.Release();

  // Pause stops game time under the pause screen.
  Step(60);
  Tap(UIPlayingState::kPauseButton);
  Step(2);
  EXPECT_EQ(PlayingUIManager::Instance().CurrentStateKey(), PlayingUIManager::UI_PAUSE);
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The med kit restores its share of the total, capped at the total, and is spent; none at full
// health; with none left the button offers to buy more.
TEST_F(HudRoad, TheMedKitHealsItsShareUpToTheTotalAndOffersMoreWhenNoneIsLeft) {
  Enter();
  PlayerHealth& player = Player();
  const int total = player.TotalHealth();
  const int attribute = Database::PMConfig::PMConfigReader::Instance().prop.MedKit()->Attribute;
  Database::GXProps& props = Model().Props();
  props.SetNumMedKit(2);
  const std::string kit = Booster(UIPlayingState::kMedKitRoot);
  const eng::UILabel& count =
      *Hud()
           .FindChild(std::string(UIPlayingState::kMedKitRoot) + "/gameplay_num_pirece")
           ->GetComponent<eng::UILabel>();

  Tap(kit);  // full health: nothing used
  EXPECT_EQ(props.NumMedKit(), 2);
  player.SetCurrentHealth(total / 4);
  Tap(kit);
  EXPECT_EQ(player.CurrentHealth(), total / 4 + static_cast<int>(total * attribute / 100.0f));
  EXPECT_EQ(props.NumMedKit(), 1);
  EXPECT_EQ(count.Text(), "1");
  player.SetCurrentHealth(total - 1);
  Tap(kit);
  EXPECT_EQ(player.CurrentHealth(), total) << "capped at the total";
  EXPECT_EQ(props.NumMedKit(), 0);
  EXPECT_FALSE(count.Owner().ActiveSelf());
  EXPECT_TRUE(Hud()
                  .FindChild(std::string(UIPlayingState::kMedKitRoot) + "/gameplay_booster_plus")
                  ->ActiveSelf());

  player.SetCurrentHealth(total / 2);
  Tap(kit);
  Step(2);
  EXPECT_EQ(PlayingUIManager::Instance().CurrentStateKey(), PlayingUIManager::UI_BUY_BOOSTER);
  EXPECT_EQ(player.CurrentHealth(), total / 2);
}

// A mission's tip hides after a real second and lets game time run, unless the player paused
// meanwhile: the pause keeps the game stopped.
TEST_F(HudRoad, AMissionTipEndsWithoutUnpausingAGamePausedMeanwhile) {
  Enter();
  auto* hud = PlayingUIManager::Instance().GetState<UIPlayingState>(PlayingUIManager::UI_PLAYING);
  ASSERT_NE(hud, nullptr);
  hud->levelHelper.ShowBossTip("ProtectAndKillAllEnemy");
  eng::SceneObject& tip = *Hud().FindChild(UIPlayingState::LevelHelper::kTip);
  ASSERT_TRUE(tip.ActiveSelf());
  EXPECT_EQ(
      Hud().FindChild(UIPlayingState::LevelHelper::kBossTip)->GetComponent<eng::UILabel>()->Text(),
      "Progect the hostages");
  Tap(UIPlayingState::kPauseButton);
  Step(2);
  ASSERT_EQ(world.GetTime().TimeScale(), 0.0f);
  Step(90);  // past the tip's real second
  EXPECT_FALSE(tip.ActiveSelf());
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f) << "still paused";
  EXPECT_EQ(PlayingUIManager::Instance().CurrentStateKey(), PlayingUIManager::UI_PAUSE);

  // Unpaused, the tip's end sets game time to normal speed.
  pointer.Tap(*PlayingUIManager::Instance().Owner().FindChild(PlayingUIManager::UI_PAUSE),
              mv::ui::UIPauseState::kResumeButton);
  Step(4);
  const eng::UILabel& next =
      *Hud().FindChild(UIPlayingState::LevelHelper::kTipLabel)->GetComponent<eng::UILabel>();
  mv::ui::PlaySceneUi levelsWay;  // how the level's waves reach the HUD
  levelsWay.NextWave(1);
  EXPECT_FALSE(tip.ActiveSelf()) << "no tip for the first target";
  levelsWay.NextWave(2);
  EXPECT_TRUE(tip.ActiveSelf());
  EXPECT_EQ(next.Text(), "FIND NEXT TARGET");
  Step(50);  // 50 of 60 frames to a game second
  EXPECT_TRUE(tip.ActiveSelf());
  Step(20);
  EXPECT_FALSE(tip.ActiveSelf());
  hud->levelHelper.ShowBossTip("DestroyCrates");
  world.GetTime().SetTimeScale(0.5f);
  Step(90);
  EXPECT_FALSE(tip.ActiveSelf());
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
}

// Each of the first four levels unlocks its successor as soon as its HUD first opens, once.
TEST_F(HudRoad, AnEarlyLevelUnlocksTheNextWhenItStarts) {
  ASSERT_TRUE(ReachMenus());
  constexpr int kThirdLevel = 2;  // order 3
  ASSERT_EQ(Row(kThirdLevel).Order, 3);
  Model().SetUnlockLevelNum(3);
  ASSERT_TRUE(EnterLevel(kThirdLevel));
  ASSERT_TRUE(StepUntil(Settled));
  EXPECT_EQ(Model().UnlockLevelNum(), 4) << "before any result";
  Tap(UIPlayingState::kPauseButton);
  Step(2);
  PlayingUIManager::Instance().Last();  // back on the HUD: not its first entry
  Step(4);
  EXPECT_EQ(PlayingUIManager::Instance().CurrentStateKey(), PlayingUIManager::UI_PLAYING);
  EXPECT_EQ(Model().UnlockLevelNum(), 4);
}

// With the UI's input switched off (a bullet camera's flight) no tap reaches the HUD.
TEST_F(HudRoad, TheUiTouchSwitchBlocksEveryTapUntilSwitchedBackOn) {
  Enter();
  mv::ui::UIManager::SetTouchable(false);
  Tap(UIPlayingState::kPauseButton);
  Step(2);
  EXPECT_EQ(PlayingUIManager::Instance().CurrentStateKey(), PlayingUIManager::UI_PLAYING);
  mv::ui::UIManager::SetTouchable(true);
  Tap(UIPlayingState::kPauseButton);
  Step(2);
  EXPECT_EQ(PlayingUIManager::Instance().CurrentStateKey(), PlayingUIManager::UI_PAUSE);
}

// The whole level from the HUD: the level's riflemen stand in a fan before the player, who
// walks, turns to each with the look area, fires the fire button, reloads, switches weapon,
// throws a grenade and uses a med kit, until the level is won.
TEST_F(HudRoad, ALevelIsWonFromTheHudAlone) {
  Enter();
  ASSERT_TRUE(pointer.Press(Hud(), UIPlayingState::kJoystickRing));
  pointer.MoveBy({0, 60});
  Step(20);
  pointer.Release();
  Step(30);

  std::vector<eng::SceneObject*> soldiers = Soldiers();
  ASSERT_FALSE(soldiers.empty());
  HudThumb::LineUpAhead(soldiers);  // they stand where the test puts them, and hold their fire
  Player().SetCurrentHealth(Player().TotalHealth() / 3);
  Tap(Booster(UIPlayingState::kMedKitRoot));
  EXPECT_GT(Player().CurrentHealth(), Player().TotalHealth() / 3);

  for (std::size_t i = 0; i < soldiers.size(); ++i) {
    SCOPED_TRACE(i);
    eng::SceneObject& soldier = *soldiers[i];
    ASSERT_TRUE(AimAndFireAt(soldier));
    if (i == 0) {
      Tap(UIPlayingState::kReloadButton);
      ASSERT_TRUE(StepUntil([] { return !FireButtonHandler::Instance()->isReload; }, 600));
      Tap(UIPlayingState::kSwitchButton);
      ASSERT_TRUE(StepUntil(Settled));
    }
    if (i == 1) {
      Tap(Booster(UIPlayingState::kGrenadeRoot));
      ASSERT_TRUE(StepUntil(Settled));
      ASSERT_TRUE(pointer.Press(Hud(), UIPlayingState::kShootButton));
      Step(20);
      pointer.Release();
      ASSERT_TRUE(StepUntil([] { return !FireButtonHandler::Instance()->IsGrenadePull(); }, 300));
      Step(60);
      Tap(UIPlayingState::kSwitchButton);
      ASSERT_TRUE(StepUntil(
          [] {
            return Settled() &&
                   PlayerDecor::Instance()->GunType() != PlayerDecor::EquipGunType::Grenade;
          },
          600));
    }
  }
  EXPECT_TRUE(StepUntil([&] { return Mission().isSuccess; }, 600));
  EXPECT_TRUE(play->ShowedResult(true));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace qJ::test
