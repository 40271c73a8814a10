// The game's tweens: what each drives and how it maps the factor, on real time (the default,
// moving while the game is paused) or on game time, and the run-time pulse.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/debug/GlobalReference.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/QuietUIHelper.h"
#include "ui/TweenAlphas.h"
#include "ui/TweenAnchor.h"
#include "ui/TweenCameraPosition.h"
#include "ui/TweenCameraScale.h"
#include "ui/TweenHelper.h"
#include "ui/TweenProgress.h"
#include "ui/TweenSprite.h"
#include "ui/TweenTextPosition.h"
#include "ui/TweenWorldPosition.h"
#include "ui/TweenWorldRotation.h"

namespace mv::ui::test {
namespace {

class GameTweens : public ScreenTest {
 protected:
  // Frames of 1/8 s of real time while the game is paused.
  void PausedFrames(int count) { Step(count, 0.0f, 0.125f); }
};

TEST_F(GameTweens, TheSpriteSwapsAtTheMiddleAndAlwaysEndsOnTo) {
  eng::UISprite& icon = Add<eng::UISprite>("icon", nullptr, {0, 0});
  TweenSprite& swap = icon.Owner().AddComponent<TweenSprite>();
  swap.target = &icon;
  swap.from = "star";
  swap.to = "panel";
  const struct {
    float factor;
    bool finished;
    const char* shown;
  } cases[] = {
      {0.0f, false, "star"}, {0.49f, false, "star"}, {0.5f, false, "panel"}, {0.2f, true, "panel"}};
  for (const auto& c : cases) {
    swap.Sample(c.factor, c.finished);
    EXPECT_EQ(icon.SpriteName(), c.shown) << c.factor << (c.finished ? " (last step)" : "");
  }
}

TEST_F(GameTweens, EachTweenMapsTheFactorOntoItsValue) {
  eng::SceneObject& eye = world.CreateObject("eye", root);
  eye.SetLocalPosition({0, 0, -3});
  eng::Camera& camera = eye.AddComponent<eng::Camera>();
  eye.AddComponent<eng::UIBoxCollider>().size = {200, 100, 0};

  TweenCameraScale& zoom = eye.AddComponent<TweenCameraScale>();
  zoom.from = 1.0f;
  zoom.to = 2.0f;
  zoom.Sample(1.0f, true);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 0.5f);
  EXPECT_FLOAT_EQ(zoom.Value(), 2.0f);
  zoom.SetValue(0.0f);
  EXPECT_EQ(camera.orthographicSize, 0.0f);
  EXPECT_EQ(zoom.Value(), 0.0f);

  TweenCameraPosition& pan = eye.AddComponent<TweenCameraPosition>();
  pan.from = {};
  pan.to = {1.0f, 0.5f, 0};
  pan.Sample(0.5f, false);
  EXPECT_EQ(eye.LocalPosition(),
            (eng::Vector3{-100, -25, -3}));  // half of (1, 0.5) of 200 × 100, depth kept
  EXPECT_EQ(pan.Value(), (eng::Vector3{0.5f, 0.25f, -3}));

  eng::UISprite& bar = Add<eng::UISprite>("bar", nullptr, {0, 0});
  TweenProgress& fill = bar.Owner().AddComponent<TweenProgress>();
  fill.from = 0.2f;
  fill.to = 1.0f;
  fill.Sample(0.5f, false);
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0.6f);

  eng::SceneObject& label = Add("label", nullptr, {0, 0}).Owner();
  eng::UIAnchor& anchor = label.AddComponent<eng::UIAnchor>();
  TweenAnchor& rise = label.AddComponent<TweenAnchor>();
  rise.from = {0.5f, 0.5f};
  rise.to = {0.5f, 0.7f};
  rise.Sample(0.5f, false);
  EXPECT_FLOAT_EQ(anchor.relativeOffset.y, 0.6f);
  TweenAnchor& loose = Add("loose", nullptr, {0, 0}).Owner().AddComponent<TweenAnchor>();
  loose.Sample(1.0f, true);  // no anchor: nothing to move
  EXPECT_EQ(loose.Value(), (eng::Vector2{}));

  eng::UISprite& lit = Add<eng::UISprite>("lit", nullptr, {0, 0});
  eng::UISprite& unlit = Add<eng::UISprite>("unlit", nullptr, {0, 0});
  TweenAlphas& blink = lit.Owner().AddComponent<TweenAlphas>();
  EXPECT_EQ(blink.style, eng::UITweener::Style::PingPong);
  EXPECT_FLOAT_EQ(blink.duration, 0.9f);
  blink.alpha1 = {&lit};
  blink.alpha2 = {&unlit};
  blink.Sample(0.25f, false);
  EXPECT_FLOAT_EQ(lit.Alpha(), 0.75f);
  EXPECT_FLOAT_EQ(unlit.Alpha(), 0.25f);
}

TEST_F(GameTweens, WorldMovesRunOnRealTimeOrOnGameTimeAndAnInstantMoveEndsAtOnce) {
  eng::SceneObject& crate = world.CreateObject("crate");
  TweenWorldPosition& now = TweenWorldPosition::Begin(crate, 0.0f, {1, 2, 3});
  EXPECT_EQ(crate.Position(), (eng::Vector3{1, 2, 3}));
  EXPECT_FALSE(now.Enabled());

  // Paused: the real-time move goes on, the game-time move waits.
  eng::SceneObject& paused = world.CreateObject("paused");
  TweenWorldPosition& onGame = TweenWorldPosition::Begin(paused, 1.0f, {0, 0, 8});
  onGame.ignoreTimeScale = false;
  TweenWorldRotation& turn = TweenWorldRotation::Begin(crate, 1.0f, {0, 90, 0});
  world.GetTime().SetTimeScale(0.0f);
  PausedFrames(4);
  EXPECT_NEAR(crate.EulerAngles().y, 45.0f, 0.5f);
  EXPECT_EQ(paused.Position(), (eng::Vector3{}));
  world.GetTime().SetTimeScale(1.0f);
  Step(8, 0.125f, 0.125f);
  EXPECT_NEAR(paused.Position().z, 8.0f, 1e-4f);
  EXPECT_NEAR(crate.EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FALSE(turn.Enabled());
}

// A pulse of (0.98, 1.04, 1 s) swings between 0.98 and 1.04 times the normal size, one second
// each way, while the game is paused.
TEST_F(GameTweens, APulseSwingsBetweenItsScalesOnRealTime) {
  eng::SceneObject& icon = Add("icon", nullptr, {0, 0}).Owner();
  world.GetTime().SetTimeScale(0.0f);
  TweenHelper::AddScaleTween(icon, 0.98f, 1.04f, 1.0f);
  EXPECT_FLOAT_EQ(icon.LocalScale().x, 0.98f);
  PausedFrames(8);
  EXPECT_NEAR(icon.LocalScale().x, 1.04f, 1e-5f);
  PausedFrames(4);
  EXPECT_NEAR(icon.LocalScale().y, 1.01f, 1e-5f);
  PausedFrames(4);
  EXPECT_NEAR(icon.LocalScale().x, 0.98f, 1e-5f);
  EXPECT_TRUE(icon.GetComponent<eng::TweenScale>()->Enabled());
}

// The HUD as the floating texts find it: its aim cross.
struct HudWithCross : qJ::QuietUIHelper {
  eng::SceneObject* cross = nullptr;
  eng::SceneObject* AimPointCross() const override { return cross; }
};

// A text floated from a point straight ahead of the scene camera starts at the middle of the
// screen, over the HUD, and rises a tenth of the screen a game second.
TEST_F(GameTweens, AFloatingTextRisesFromWhereTheCameraSeesThePoint) {
  eng::SceneObject& hudRoot = Add("hud", nullptr, {0, 0}).Owner();
  auto hud = std::make_shared<HudWithCross>();
  hud->cross = &Add("aim_cross", &hudRoot, {0, 0}).Owner();
  world.SetService<qJ::IInLevelUIHelper>(hud);
  eng::SceneObject& eye = world.CreateObject("scene camera");
  eye.AddComponent<eng::Camera>();
  qJ::GlobalReference& scene = world.CreateObject("PlayRoot").AddComponent<qJ::GlobalReference>();
  scene.camScene = &eye;

  eng::SceneObject& text = Add<eng::UILabel>("text", nullptr, {0, 0}).Owner();
  eng::UIAnchor& anchor = text.AddComponent<eng::UIAnchor>();
  TweenTextPosition& floating = text.AddComponent<TweenTextPosition>();
  floating.Begin(eng::Vector3{0, 0, 10});
  EXPECT_EQ(text.Parent(), &hudRoot);
  EXPECT_FALSE(anchor.runOnlyOnce);
  EXPECT_EQ(anchor.side, eng::UIAnchor::Side::BottomLeft);
  EXPECT_NEAR(anchor.relativeOffset.x, 0.5f, 1e-4f);
  EXPECT_NEAR(anchor.relativeOffset.y, 0.5f, 1e-4f);
  Step(16, 0.125f, 0.125f);
  EXPECT_NEAR(anchor.relativeOffset.y, 0.7f, 1e-4f);
  EXPECT_FLOAT_EQ(floating.acc, 2.0f);
  // Paused, the text waits.
  world.GetTime().SetTimeScale(0.0f);
  PausedFrames(8);
  EXPECT_NEAR(anchor.relativeOffset.y, 0.7f, 1e-4f);
}

}  // namespace
}  // namespace mv::ui::test
