// The HUD's pieces on the game's own page: the movable controls and the stored layout, the
// floating health bars and the markers over the world, the hit-direction arrows, the aim marks,
// the clock, the floating hit texts and the low-health warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/GXModel.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/debug/GlobalReference.h"
#include "level/PlayingUIManager.h"
#include "platform/controller/GXController.h"
#include "player/input/JoyStick.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/UITestPointer.h"
#include "ui/BloodBar.h"
#include "ui/HitWarnManager.h"
#include "ui/HudWidget.h"
#include "ui/TweenTextPosition.h"
#include "ui/UIDangerWarn.h"
#include "ui/UIManager.h"
#include "ui/UIPlayingState.h"
#include "ui/UIStretch.h"
#include "ui/WorldObjectUIManager.h"

namespace mv::ui::test {
namespace {

using Database::GXHudPosition;
using qJ::PlayingUIManager;

// The play scene's screens with the HUD open, and a scene camera at the origin looking along +z.
class HudPieces : public ScreenTest {
 protected:
  // Loads the play screens, registers the scene camera, then opens the HUD. gtest's fatal
  // assertions cannot be used in a constructor, so a failed load is recorded with EXPECT and left
  // by an early return, with both pointers still null.
  HudPieces() {
    auto screens = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
    EXPECT_TRUE(screens);
    if (!screens) return;
    world.Instantiate(screens->Root());
    eye = &world.CreateObject("SceneCamera").AddComponent<eng::Camera>();
    eye->fieldOfView = 60.0f;
    qJ::GlobalReference& refs = world.CreateObject("Refs").AddComponent<qJ::GlobalReference>();
    refs.camScene = &eye->Owner();
    Frames();  // the manager builds its screens
    manager = &PlayingUIManager::Instance();
    EXPECT_TRUE(manager->Next(PlayingUIManager::UI_PLAYING));
    Frames(2);
  }
  eng::SceneObject& Hud() { return *manager->Owner().FindChild(PlayingUIManager::UI_PLAYING); }
  // Finds a control by its layout key among the HUD's widgets. The result is a reference, so an
  // unknown key records a failure and hands back the first widget in place of nothing.
  HudWidget& Control(const char* key) {
    for (HudWidget* widget : Hud().GetComponentsInChildren<HudWidget>(true))
      if (widget->key == key) return *widget;
    ADD_FAILURE() << "no control " << key;
    return *Hud().GetComponentInChildren<HudWidget>(true);
  }
  // Leaves the HUD for the pause screen and comes back: the HUD's entry runs again.
  void ReenterHud() {
    // A failed ASSERT here leaves only this helper; the calling test goes on with the HUD as it
    // was.
    ASSERT_TRUE(manager->Next(PlayingUIManager::UI_PAUSE));
    Frames(2);
    manager->Last();
    Frames(2);
  }
  // A world object the scene camera sees at `at`.
  eng::SceneObject& Thing(eng::Vector3 at) {
    eng::SceneObject& thing = world.CreateObject("Thing");
    thing.SetPosition(at);
    return thing;
  }
  // A marker with an anchor kept over the thing.
  eng::SceneObject& Marker(eng::SceneObject& thing, eng::Vector2 offset = {0, 0}) {
    eng::SceneObject& marker = world.CreateObject("Marker");
    marker.AddComponent<eng::UIAnchor>().side = eng::UIAnchor::Side::BottomLeft;
    WorldObjectUIManager::Instance()->Add(thing, marker, offset);
    return marker;
  }
  eng::SceneObject& Bar() {
    auto bar = world.GetResources().Load<eng::TemplateAsset>("UIPanel/BloodBar");
    EXPECT_TRUE(bar);
    return world.Instantiate(bar->Root(), &Hud());
  }

  static Database::GXModel& model() { return AbsBrumbleGameUIState::model(); }

  PlayingUIManager* manager = nullptr;
  eng::Camera* eye = nullptr;
};

// enableDrag is off after the HUD's entry, so the first drag is dropped. Once it is set, pixels
// become shares of the screen: 128 / 1280 adds 0.1 to x and -72 / 720 takes 0.1 from y.
TEST_F(HudPieces, ControlsDragOnlyWhenAllowedAndResetToTheSceneLayout) {
  HudWidget& crouch = Control(GXHudPosition::KEY_POS_CROUCH);
  const eng::Vector2 stored = model().GxHudPosition().Crouch();
  EXPECT_EQ(crouch.CurrentAnchorOffset(), stored) << "the HUD placed it from the stored layout";
  crouch.OnDrag({128, -72});
  EXPECT_EQ(crouch.CurrentAnchorOffset(), stored) << "the HUD's controls keep still";
  crouch.enableDrag = true;
  crouch.OnDrag({128, -72});  // a tenth of the screen each way
  EXPECT_NEAR(crouch.CurrentAnchorOffset().x, stored.x + 0.1f, 1e-5f);
  EXPECT_NEAR(crouch.CurrentAnchorOffset().y, stored.y - 0.1f, 1e-5f);
  // A third place, neither the stored one nor the scene's, so that Reset has something to undo and
  // its target shows.
  crouch.SetAnchor({0.5f, 0.5f});
  crouch.Reset();
  EXPECT_EQ(crouch.CurrentAnchorOffset(), crouch.originParentAnchor)
      << "the page's place, not the stored one";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HudPieces, ABlinkPulsesEverySpriteOnceAndItsStopLeavesThemAtEightyPercentWhite) {
  HudWidget& medKit = Control(GXHudPosition::KEY_POS_HEALTHKIT);
  // Blinking covers the whole group under the control's parent, so the sprites are collected from
  // there and not from the control itself.
  const std::vector<eng::UISprite*> sprites =
      medKit.Owner().Parent()->GetComponentsInChildren<eng::UISprite>();
  ASSERT_FALSE(sprites.empty());
  medKit.Blink();
  Frames(1);
  // Blinks again one frame into the first pulse. No frame passes before the checks, so a second
  // tween left on a sprite would be counted and a half-faded colour would show.
  medKit.Blink();
  for (eng::UISprite* sprite : sprites) {
    EXPECT_EQ(sprite->Owner().GetComponents<eng::TweenColor>().size(), 1u)
        << sprite->Owner().Name();
    EXPECT_EQ(sprite->color, HudWidget::kBlinkFrom) << "restarted from white";
  }
  medKit.StopBlink();
  Frames(1);
  for (eng::UISprite* sprite : sprites) {
    EXPECT_EQ(sprite->Owner().GetComponent<eng::TweenColor>(), nullptr);
    EXPECT_EQ(sprite->color, HudWidget::kRestColor);
  }
}

TEST_F(HudPieces, EveryEntryPlacesTheNineControlsAndTheJoystickFromTheStoredLayout) {
  GXHudPosition& layout = model().GxHudPosition();
  std::vector<std::pair<const char*, eng::Vector2>> placed;
  float step = 0.0f;
  for (const UIPlayingState::Control& control : UIPlayingState::Controls()) {
    // Each control gets its own place, so two swapped keys cannot pass: the first goes to {0.25,
    // 0.85}, the second to {0.3, 0.8}.
    step += 0.05f;
    placed.emplace_back(control.key, eng::Vector2{0.2f + step, 0.9f - step});
    layout.SetPrefV2(control.key, placed.back().second);
  }
  ReenterHud();
  for (const auto& [key, at] : placed) {
    HudWidget& widget = Control(key);
    // Compared exactly, as the stored value must arrive unchanged; the screen position below may
    // be a pixel off. The first control is looked for at 320, 612.
    EXPECT_EQ(widget.CurrentAnchorOffset(), at) << key;
    // Where a finger finds it on the screen (the control's first hit area).
    const std::optional<eng::Vector2> screen = pointer.ScreenPosition(widget.Owner());
    ASSERT_TRUE(screen.has_value()) << key;
    EXPECT_NEAR(screen->x, at.x * 1280.0f, 1.0f) << key;
    EXPECT_NEAR(screen->y, at.y * 720.0f, 1.0f) << key;
  }
  EXPECT_EQ(qJ::JoyStick::Instance()->JoyStickOriginPos(), layout.JoyStick());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each hit restarts the 3 s wait. Hits at 0, 2 and 4 s keep the bar up until 7 s, so it is still
// seen at 6 s and gone after the loop; without the restart, the hit at 0 s would hide it at 3 s.
TEST_F(HudPieces, ABarStaysUpWhileHitsComeFasterThanItsDisplayTime) {
  eng::SceneObject& object = Bar();
  Frames(1);
  BloodBar& bar = *object.GetComponent<BloodBar>();
  ASSERT_EQ(bar.showDuration, 3.0f);
  bar.Hide();
  for (int second = 0; second < 7; ++second) {
    if (second == 0 || second == 2 || second == 4) bar.Hitted(200, 300);
    EXPECT_TRUE(bar.IsShown()) << "at " << second << " s";
    Frames(8);  // one game second
  }
  EXPECT_FALSE(bar.IsShown()) << "3 s after the last hit";
  EXPECT_NEAR(object.GetComponent<eng::UISlider>()->Value(), 2.0f / 3.0f, 1e-5f);

  bar.Hitted(0, 300);
  EXPECT_EQ(object.GetComponent<eng::UISlider>()->Value(), 0.0f);
  EXPECT_FALSE(bar.IsShown()) << "the killing hit takes it away at once";

  object.SetActive(false);
  bar.Hitted(100, 300);  // an inactive bar gets no wait: it stays up once active again
  object.SetActive(true);
  Frames(40);
  EXPECT_TRUE(bar.IsShown());
}

TEST_F(HudPieces, MarkersFollowTheirObjectsAndWaitOutOfSightBehindTheCamera) {
  eng::SceneObject& thing = Thing({0, 0, 10});
  eng::SceneObject& marker = Marker(thing, {0, 2});
  EXPECT_EQ(marker.Parent(), UIManager::Instance()->aimPointCross->Parent())
      << "drawn with the HUD";
  Frames(1);
  // The marker's offset is in world units and is added before projecting: the object at {0, 0, 10}
  // is marked at {0, 2, 10}. Dividing by 1280 and 720 turns pixels into the anchor's shares.
  const eng::Vector3 seen = eye->WorldToScreenPoint({0, 2, 10});
  eng::UIAnchor& anchor = *marker.GetComponent<eng::UIAnchor>();
  EXPECT_NEAR(anchor.relativeOffset.x, seen.x / 1280.0f, 1e-4f);
  EXPECT_NEAR(anchor.relativeOffset.y, seen.y / 720.0f, 1e-4f);
  EXPECT_FALSE(anchor.runOnlyOnce);

  // For a point behind the camera the perspective divide flips both axes, so a plain projection
  // would still land inside the screen. The marker is parked at kOutOfSight instead, and returns
  // when the camera turns back.
  eye->Owner().SetEulerAngles({0, 180, 0});  // the thing is now behind
  Frames(1);
  EXPECT_EQ(anchor.relativeOffset, WorldObjectUIManager::kOutOfSight)
      << "not mirrored onto the screen";
  EXPECT_TRUE(marker.ActiveSelf()) << "hidden, not deactivated";
  eye->Owner().SetEulerAngles({0, 0, 0});
  Frames(1);
  EXPECT_NEAR(anchor.relativeOffset.x, seen.x / 1280.0f, 1e-4f) << "back once in front";

  // A destroyed object switches its marker off but does not shorten records, so the list's size is
  // no count of living objects. The thing reference must not be used after this.
  world.Destroy(&thing);
  Frames(2);
  EXPECT_FALSE(marker.ActiveSelf()) << "its object is gone";
  EXPECT_EQ(WorldObjectUIManager::Instance()->records.size(), 1u) << "the record stays";
}

TEST_F(HudPieces, RemovingAnObjectDeactivatesEachOfItsMarkersForGood) {
  eng::SceneObject& thing = Thing({0, 0, 10});
  eng::SceneObject& bar = Marker(thing);
  eng::SceneObject& role = Marker(thing, {0, 3});
  eng::SceneObject& other = Marker(Thing({2, 0, 10}));
  // One call must reach both markers of this object and leave the other object's alone. The two
  // frames after it show that the per-frame update does not switch them back on.
  WorldObjectUIManager::Instance()->Remove(thing);
  Frames(2);
  EXPECT_FALSE(bar.ActiveSelf());
  EXPECT_FALSE(role.ActiveSelf());
  EXPECT_TRUE(other.ActiveSelf());
  ReenterHud();  // showing the HUD again leaves the markers as their owners set them
  EXPECT_FALSE(bar.ActiveSelf());
  EXPECT_TRUE(other.ActiveSelf());
}

TEST_F(HudPieces, TheBearingBinsFollowTheirTableEarlierRowsWinningSharedBounds) {
  using H = HitWarnManager;
  // Bearings are degrees, with 90 to the right and 270 to the left. UP wraps through 0, taking in
  // both 355 and 5. On the shared bounds 15 stays RIGHT_UP, 165 stays RIGHT and 345 is LEFT, not
  // LEFT_UP.
  const struct {
    float y;
    int dir;
  } cases[] = {{0, H::UP},          {5, H::UP},          {355, H::UP},    {359.9f, H::UP},
               {180, H::DOWN},      {175, H::DOWN},      {185, H::DOWN},  {10, H::RIGHT_UP},
               {15, H::RIGHT_UP},   {90, H::RIGHT},      {165, H::RIGHT}, {170, H::RIGHT_DOWN},
               {190, H::LEFT_DOWN}, {195, H::LEFT_DOWN}, {270, H::LEFT},  {345, H::LEFT},
               {350, H::LEFT_UP}};
  for (const auto& c : cases) EXPECT_EQ(H::getDir(c.y), c.dir) << c.y;
}

TEST_F(HudPieces, AHitLightsTheArrowTowardTheShooterForOneGameSecond) {
  HitWarnManager& warns = *HitWarnManager::Instance();
  // The shooters' heights do not change the arrow, only their horizontal bearing does. {1.76, 0,
  // 10} lies at atan(1.76 / 10), about 10 degrees, and {10, 3, 1} at about 84.
  const struct {
    eng::Vector3 shooter;
    int dir;
  } cases[] = {{{0, 1, 10}, HitWarnManager::UP},
               {{0, -1, -10}, HitWarnManager::DOWN},
               {{-10, 0, 0}, HitWarnManager::LEFT},
               {{10, 3, 1}, HitWarnManager::RIGHT},
               {{1.76f, 0, 10}, HitWarnManager::RIGHT_UP}};
  for (const auto& c : cases) {
    // No frame runs inside this loop, so no arrow can time out between cases; the last one is
    // cleared here, as the check below wants exactly one lit.
    warns.HideAll();
    warns.ShowDir(Thing(c.shooter));
    for (int i = 0; i < HitWarnManager::kCount; ++i)
      EXPECT_EQ(warns.warns[i]->ActiveSelf(), i == c.dir)
          << "shooter " << c.shooter.x << "," << c.shooter.z;
  }
  warns.HideAll();
  world.GetTime().SetTimeScale(0.5f);  // slow motion: still one game second
  warns.ShowDir(Thing({0, 0, 10}));
  Step(15, 0.125f, 0.125f);  // 0.9375 game seconds
  EXPECT_TRUE(warns.warns[HitWarnManager::UP]->ActiveSelf());
  // Now 17 x 0.125 x 0.5 = 1.0625 game seconds have passed. The first 15 steps already took 1.875
  // s of real time, so a wait on real time would have ended too early.
  Step(2, 0.125f, 0.125f);
  EXPECT_FALSE(warns.warns[HitWarnManager::UP]->ActiveSelf());
}

TEST_F(HudPieces, TheClockShowsMinutesAndSecondsUnpadded) {
  const struct {
    // Fractions are cut, not rounded, and seconds get no leading zero: 65.7 is 1 minute and 5
    // seconds, shown as 1:5, and 9.9 stays 0:9.
    double seconds;
    const char* text;
  } cases[] = {{65.7, "1:5"}, {9.9, "0:9"}, {600, "10:0"}, {0, "0:0"}};
  for (const auto& c : cases) EXPECT_EQ(UIManager::RemainTimeText(c.seconds), c.text) << c.seconds;
  UIManager& ui = *UIManager::Instance();
  ui.UpdateRemainTime(125, true);
  EXPECT_EQ(ui.lbRemainSec->Text(), "2:5");
  ui.UpdateRemainTime(125, false);
  EXPECT_FALSE(ui.lbRemainSec->Owner().ActiveSelf());
}

TEST_F(HudPieces, HitsFloatTheirBodyPartsTextAndGoBackToThePoolAfterTwoSeconds) {
  UIManager& ui = *UIManager::Instance();
  eng::SceneObject& target = Thing({0, 0, 10});
  using Organ = Database::GlobalConfig::BodyOrgan;
  // Body and limb hits draw from the kText pool, head shots and scores from pools of their own,
  // which is why the free counts at the end are 2, 1 and 1.
  ui.PopEnemyDamage(target, Organ::Body);
  ui.PopEnemyDamage(target, Organ::Limb);
  ui.PopEnemyDamage(target, Organ::Head);
  ui.PopScore(target, 150, eng::Color::White());
  Frames(1);
  std::vector<std::string> texts;
  // TweenTextPosition tells the floating texts from the HUD's other labels. The list is compared
  // whole, so an extra text or another order fails.
  for (eng::UILabel* label : Hud().GetComponentsInChildren<eng::UILabel>())
    if (label->Owner().GetComponent<TweenTextPosition>()) texts.push_back(label->Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"BODY SHOT", "LEG SHOT", "HEAD SHOT", "+150"}));
  qJ::MvObjectPool& pools = qJ::MvObjectPool::Instance();
  EXPECT_EQ(pools.GetPool(UIManager::kText).FreeSize(), 0);
  Frames(17);  // past 2 game seconds
  EXPECT_EQ(pools.GetPool(UIManager::kText).FreeSize(), 2);
  EXPECT_EQ(pools.GetPool(UIManager::kHeadShot).FreeSize(), 1);
  EXPECT_EQ(pools.GetPool(UIManager::kTextScore).FreeSize(), 1);
}

TEST_F(HudPieces, TheAimMarksSwitchBetweenCrossAndCircle) {
  UIManager& ui = *UIManager::Instance();
  EXPECT_TRUE(ui.aimPointCross->ActiveSelf()) << "the HUD's entry shows the cross";
  ui.setAimCircle();
  EXPECT_FALSE(ui.aimPointCross->ActiveSelf());
  EXPECT_TRUE(ui.aimPointCircle->ActiveSelf());
  ui.HideAim();
  EXPECT_FALSE(ui.aimPointCross->ActiveSelf());
  EXPECT_FALSE(ui.aimPointCircle->ActiveSelf());
}

TEST_F(HudPieces, LowHealthShowsThePulsingOverlayAndBlinksTheMedKitUntilHealed) {
  UIDangerWarn& warn = *UIDangerWarn::Instance();
  HudWidget& medKit = Control(GXHudPosition::KEY_POS_HEALTHKIT);
  eng::SceneObject& arrow = *Hud().FindChild(UIPlayingState::kArrowHealth);
  // One call drives the overlay with its tween, the arrow and the med kit's blink. Their start is
  // checked without a frame in between, their end after one.
  warn.SetBlood(true);
  EXPECT_TRUE(warn.bgBlood->ActiveSelf());
  EXPECT_TRUE(warn.tween->Enabled());
  EXPECT_TRUE(arrow.ActiveSelf()) << "a new player is shown the med kit";
  EXPECT_NE(medKit.Owner().GetComponent<eng::TweenColor>(), nullptr);
  warn.SetBlood(false);
  Frames(1);
  EXPECT_FALSE(warn.bgBlood->ActiveSelf());
  EXPECT_FALSE(arrow.ActiveSelf());
  EXPECT_EQ(medKit.Owner().GetComponent<eng::TweenColor>(), nullptr);
}

}  // namespace
}  // namespace mv::ui::test
