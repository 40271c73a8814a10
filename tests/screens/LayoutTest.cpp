// The layout components: stretches sized from the screen at a desktop's and at phones' sizes and
// by style, the settling of run-once stretches, the anchored buttons' press offset, and the spin
// wheel coming to rest on its sector.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/AngleChange.h"
#include "ui/BehaviourUtility.h"
#include "ui/ButtonTweenStretchRelative.h"
#include "ui/ScaleChange.h"
#include "ui/SpinRotation.h"
#include "ui/TweenHelper.h"
#include "ui/TweenStretchRelative.h"
#include "ui/UIAnchorButton.h"
#include "ui/UICenterHelper.h"
#include "ui/UIStretch.h"
#include "ui/UIStretcher.h"

namespace mv::ui::test {
namespace {

using Style = UIStretch::Style;

class Layout : public ScreenTest {
 protected:
  UIStretch& AddStretch(Style style, eng::Vector2 relative, const std::string& name = "stretched") {
    eng::UISprite& sprite = Add<eng::UISprite>(name, nullptr, {0, 0}, 10, 10);
    UIStretch& stretch = sprite.Owner().AddComponent<UIStretch>();
    stretch.style = style;
    stretch.relativeSize = relative;
    return stretch;
  }
  eng::UIWidget& WidgetOf(UIStretch& s) { return *s.Owner().GetComponent<eng::UIWidget>(); }
};

// The UI root keeps the screen 720 units high: a share of the screen is a share of its units.
TEST_F(Layout, AStretchTakesItsShareOfTheScreenAtThreeSizes) {
  const struct {
    int width, height;
    int expectedWidth, expectedHeight;
  } sizes[] = {{1280, 720, 640, 180}, {2340, 1080, 780, 180}, {1600, 720, 800, 180}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    world.Screen().width = size.width;
    world.Screen().height = size.height;
    UIStretch& stretch = AddStretch(Style::Both, {0.5f, 0.25f});
    Frames(2);
    EXPECT_EQ(WidgetOf(stretch).Width(), size.expectedWidth);
    EXPECT_EQ(WidgetOf(stretch).Height(), size.expectedHeight);
    world.Destroy(&stretch.Owner());
  }
}

TEST_F(Layout, EachStyleSizesItsWayOnA1280x720Screen) {
  const struct {
    const char* what;
    Style style;
    eng::Vector2 relative, initial;
    int width, height;
  } cases[] = {
      {"horizontal keeps the height", Style::Horizontal, {0.5f, 0.5f}, {1, 1}, 640, 10},
      {"vertical keeps the width", Style::Vertical, {0.5f, 0.5f}, {1, 1}, 10, 360},
      {"based on height", Style::BasedOnHeight, {0.5f, 0.25f}, {1, 1}, 360, 180},
      {"fill keeping 4:3 covers the screen", Style::FillKeepingRatio, {1, 1}, {4, 3}, 1280, 960},
      {"fit keeping 4:3 fits inside it", Style::FitInternalKeepingRatio, {1, 1}, {4, 3}, 960, 720},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UIStretch& stretch = AddStretch(c.style, c.relative);
    stretch.initialSize = c.initial;
    Frames(2);
    EXPECT_EQ(WidgetOf(stretch).Width(), c.width);
    EXPECT_EQ(WidgetOf(stretch).Height(), c.height);
    world.Destroy(&stretch.Owner());
  }
}

TEST_F(Layout, ARunOnceStretchSettlesAfter101ResizesAndAFollowingOneNever) {
  UIStretch& once = AddStretch(Style::Both, {1, 1});
  UIStretch& follows = AddStretch(Style::Both, {1, 1});
  follows.runOnlyOnce = false;
  Frames(150);
  EXPECT_EQ(once.framesNum, 101);
  EXPECT_FALSE(once.Enabled());
  EXPECT_EQ(follows.framesNum, 150);
  EXPECT_TRUE(follows.Enabled());
}

// An older layout's widget container is followed like a container; while a clip animation of
// the object plays, the animation owns the size.
TEST_F(Layout, AStretchFollowsAnOldWidgetContainerAndWaitsForItsAnimation) {
  eng::UIWidget& box = Add("box", nullptr, {0, 0}, 400, 200);
  UIStretch& inner = AddStretch(Style::Both, {0.5f, 0.5f});
  inner.widgetContainer = &box;
  Frames(2);
  EXPECT_EQ(inner.container.Get(), &box.Owner());
  EXPECT_FALSE(inner.widgetContainer);
  EXPECT_EQ(WidgetOf(inner).Width(), 200);
  EXPECT_EQ(WidgetOf(inner).Height(), 100);

  UIStretch& animated = AddStretch(Style::Both, {0.5f, 0.25f});
  eng::Animation& clips = animated.Owner().AddComponent<eng::Animation>();
  clips.AddClip(std::make_shared<eng::AnimationClip>("grow", 10.0f, eng::WrapMode::Loop), "grow");
  ASSERT_TRUE(clips.Play("grow"));
  Frames(2);
  EXPECT_EQ(WidgetOf(animated).Width(), 10);
  clips.Stop();
  Frames(1);
  EXPECT_EQ(WidgetOf(animated).Width(), 640);
}

// A widget drawn 240 x 100 on the 480 x 800 design screen: Min follows the tighter side of the
// real screen once and for good.
TEST_F(Layout, AStretcherSizesFromTheDesignScreen) {
  using Type = UIStretcher::ScaleType;
  const struct {
    const char* what;
    int screenW, screenH;
    Type type;
    Type settled;
    eng::Vector2 relative;
  } cases[] = {
      {"min on a tall phone follows the width",
       720,
       1280,
       Type::Min,
       Type::Width,
       {0.5f, 1.5f * 100 / 1280}},
      {"min on a wide screen follows the height",
       1280,
       720,
       Type::Min,
       Type::Height,
       {0.9f * 240 / 1280, 0.125f}},
      {"width", 1280, 720, Type::Width, Type::Width, {0.5f, (1280.0f / 480) * 100 / 720}},
      {"both", 1280, 720, Type::Both, Type::Both, {0.5f, 0.125f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    world.Screen().width = c.screenW;
    world.Screen().height = c.screenH;
    eng::SceneObject& widget = Add("designed", nullptr, {0, 0}, 10, 10).Owner();
    UIStretcher& stretcher = widget.AddComponent<UIStretcher>();
    stretcher.scaleType = c.type;
    stretcher.width = 240;
    stretcher.height = 100;
    stretcher.Set();
    EXPECT_EQ(stretcher.scaleType, c.settled);
    EXPECT_FALSE(stretcher.Enabled());  // set up once
    const UIStretch& stretch = *widget.GetComponent<UIStretch>();
    EXPECT_EQ(stretch.style, Style::Both);
    EXPECT_NEAR(stretch.relativeSize.x, c.relative.x, 1e-5f);
    EXPECT_NEAR(stretch.relativeSize.y, c.relative.y, 1e-5f);
    EXPECT_FALSE(stretch.container);
    world.Destroy(&widget);
  }
  eng::UIWidget& box = Add("box", nullptr, {0, 0}, 400, 200);
  UIStretcher& free = Add("free", nullptr, {0, 0}, 10, 10).Owner().AddComponent<UIStretcher>();
  free.relativeSize = {0.5f, 0.5f};
  free.container = &box.Owner();
  free.SetScale(false);
  Frames(2);
  EXPECT_EQ(free.Owner().GetComponent<eng::UIWidget>()->Width(), 200);
}

// The centre mark reports the hit area under it each frame, and nothing without listeners.
TEST_F(Layout, ACentreMarkReportsTheItemUnderIt) {
  eng::UIWidget& item = Add("item", nullptr, {200, 0}, 100, 100);
  eng::UIBoxCollider::AddFitted(item.Owner());
  eng::SceneObject& mark = world.CreateObject("mark", root);
  mark.SetLocalPosition({200, 10, 0});
  UICenterHelper& centre = mark.AddComponent<UICenterHelper>();
  Frames(2);
  EXPECT_FALSE(centre.last);
  std::vector<std::string> seen;
  centre.onCenterUpdate.Add([&seen](eng::SceneObject& o) { seen.push_back(o.Name()); });
  Frames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"item", "item"}));
  EXPECT_EQ(centre.last.Get(), &item.Owner());
  mark.SetLocalPosition({-300, 0, 0});
  Frames(1);
  EXPECT_EQ(seen.size(), 2u);  // nothing under the mark
}

// The glow's scale jitters around its layout scale and the flash turns about z only.
TEST_F(Layout, JittersStayInTheirRanges) {
  eng::Random::InitState(7);
  eng::SceneObject& glow = world.CreateObject("glow", root);
  glow.SetLocalScale({2, 2, 2});
  ScaleChange& jitter = glow.AddComponent<ScaleChange>();
  eng::SceneObject& flash = world.CreateObject("flash", root);
  flash.SetLocalEulerAngles({10, 20, 0});
  flash.AddComponent<AngleChange>();
  for (int frame = 0; frame < 40; ++frame) {
    Frames();
    EXPECT_EQ(jitter.scale, (eng::Vector3{2, 2, 2}));
    EXPECT_NEAR(glow.LocalScale().x, 2.0f, 0.1f + 1e-5f);
    EXPECT_FLOAT_EQ(glow.LocalScale().x, 2.0f - jitter.scaleRandom);
    const eng::Vector3 angles = flash.LocalEulerAngles();
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 20.0f, 1e-3f);
    EXPECT_GE(angles.z, -1e-3f);
    EXPECT_LE(angles.z, 90.0f + 1e-3f);
  }
}

TEST_F(Layout, AnAnchoredButtonMovesWhilePressed) {
  eng::UISprite& sprite = Add<eng::UISprite>("button", nullptr, {0, 0}, 120, 60);
  eng::UIAnchor& anchor = sprite.Owner().AddComponent<eng::UIAnchor>();
  anchor.relativeOffset = {0.1f, 0.2f};
  anchor.runOnlyOnce = false;
  sprite.color = {0.2f, 0.4f, 0.6f, 1.0f};
  eng::UIButton& button = BehaviourUtility::AddButton(sprite.Owner());
  EXPECT_EQ(button.hover, sprite.color);  // the button keeps its colour
  Frames(2);
  pointer.Press(*root, "button");
  EXPECT_NEAR(anchor.relativeOffset.x, 0.12f, 1e-6f);
  EXPECT_NEAR(anchor.relativeOffset.y, 0.19f, 1e-6f);
  pointer.Release();
  EXPECT_NEAR(anchor.relativeOffset.x, 0.1f, 1e-6f);
  EXPECT_NEAR(anchor.relativeOffset.y, 0.2f, 1e-6f);
}

// A stretch pulse makes the stretch follow every frame, so the size really swings (on real time,
// also while the game is paused); a scale pulse stops a following stretch from undoing it.
TEST_F(Layout, AStretchPulseSwellsTheSizeAndAScalePulseSettlesTheStretch) {
  UIStretch& stretch = AddStretch(Style::Both, {0.5f, 0.25f});
  Frames(2);
  world.GetTime().SetTimeScale(0.0f);
  TweenHelper::AddStretchScaleTween(stretch.Owner(), 1.0f, 1.2f, 1.0f);
  EXPECT_FALSE(stretch.runOnlyOnce);
  Step(9, 0.0f, 0.125f);  // the stretch applies, a frame later, what the tween wrote at 1 s
  EXPECT_EQ(WidgetOf(stretch).Width(), 768);
  EXPECT_EQ(WidgetOf(stretch).Height(), 216);
  Step(8, 0.0f, 0.125f);
  EXPECT_EQ(WidgetOf(stretch).Width(), 640);
  Step(150, 0.0f, 0.125f);
  EXPECT_TRUE(stretch.Enabled());

  TweenHelper::AddScaleTween(stretch.Owner(), 0.98f, 1.04f, 1.0f);
  EXPECT_TRUE(stretch.runOnlyOnce);
}

// Pressed, the button swells to 1.1 times the size its layout gave it; released, it shrinks back.
TEST_F(Layout, AButtonSwellsByItsRelativeStretchWhilePressed) {
  UIStretch& stretch = AddStretch(Style::Both, {0.5f, 0.25f}, "button");
  stretch.runOnlyOnce = false;
  BehaviourUtility::AddButtonWithNoEffect(stretch.Owner());
  TweenStretchRelative& swell = stretch.Owner().AddComponent<TweenStretchRelative>();
  swell.to = {1.1f, 1.1f};
  swell.duration = 0.25f;
  swell.SetEnabled(false);
  ButtonTweenStretchRelative& press = stretch.Owner().AddComponent<ButtonTweenStretchRelative>();
  EXPECT_EQ(press.to, (eng::Vector2{1.1f, 1.1f}));
  Frames(2);
  EXPECT_EQ(WidgetOf(stretch).Width(), 640);
  pointer.Press(*root, "button");
  Frames(3);
  EXPECT_EQ(WidgetOf(stretch).Width(), 704);
  EXPECT_EQ(WidgetOf(stretch).Height(), 198);
  pointer.Release();
  Frames(3);
  EXPECT_EQ(WidgetOf(stretch).Width(), 640);
  EXPECT_EQ(WidgetOf(stretch).Height(), 180);
  EXPECT_EQ(swell.origRelativeSize, (eng::Vector2{0.5f, 0.25f}));
}

// Sector 2 rests at 90 degrees from any start; a curve that ends short of 1 still stops the
// wheel on its sector at the end of the spin.
TEST_F(Layout, ASpinEndsOnItsSectorAtItsDuration) {
  eng::KeyframeCurve shortCurve;
  shortCurve.keys = {{0.0f, 0.0f, 0.98f, 0.98f}, {1.0f, 0.98f, 0.98f, 0.98f}};
  const struct {
    const char* what;
    float startZ;
    eng::KeyframeCurve curve;
  } cases[] = {{"from 0", 0.0f, eng::KeyframeCurve::Linear()},
               {"from 100 degrees", 100.0f, eng::KeyframeCurve::Linear()},
               {"with a curve ending at 0.98", 30.0f, shortCurve}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::SceneObject& wheel = world.CreateObject("wheel", root);
    wheel.SetLocalEulerAngles({0, 0, c.startZ});
    SpinRotation& spin = wheel.AddComponent<SpinRotation>();
    spin.animationCurve = c.curve;
    int finished = 0;
    spin.Rotate(2, [&finished] { ++finished; });
    Frames(8 * 5 - 1);  // just short of 5 s
    EXPECT_TRUE(spin.Spinning());
    Frames(2);
    EXPECT_FALSE(spin.Spinning());
    EXPECT_EQ(finished, 1);
    const float z = std::fmod(wheel.LocalEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(z, 90.0f, 0.01f);
    world.Destroy(&wheel);
  }
}

TEST_F(Layout, ADragAlongXFlingsTheWheelAndOtherwiseYSetsTheSpeed) {
  SpinRotation& spin = world.CreateObject("wheel", root).AddComponent<SpinRotation>();
  spin.DragStart();
  spin.Drag(10.0f, 2.0f);
  spin.Drag(10.0f, 2.0f);
  EXPECT_FLOAT_EQ(spin.rotateTarget, -20.0f);
  spin.Drag(5.0f, 5.0f);
  EXPECT_FLOAT_EQ(spin.rotateTarget, 5.0f);
}

}  // namespace
}  // namespace mv::ui::test
