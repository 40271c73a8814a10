#include "engine/core/ComponentRegistry.h"
#include "engine/core/Json.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenWidth.h"
#include "tests/ui/UiFixture.h"

namespace eng::test {
namespace {

class TweenTest : public UiTest {};

TEST_F(TweenTest, RealTimeTweensRunWhilePausedAndGameTimeTweensStandStill) {
  struct Case {
    const char* name;
    bool ignoreTimeScale;
    float timeScale;
    float expectedX;  // after 0.5 s of real and unscaled time, tween 0 → 10 over 1 s
  };
  const Case cases[] = {{"real time at scale 0", true, 0.0f, 5.0f},
                        {"game time at scale 0", false, 0.0f, 0.0f},
                        {"game time at scale 1", false, 1.0f, 5.0f},
                        {"game time at half speed", false, 0.5f, 2.5f},
                        {"real time at half speed", true, 0.5f, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A 3-D object, not a widget: vehicles move this way.
    SceneObject& mover = world.CreateObject("mover");
    TweenPosition& t = TweenPosition::Begin(mover, 1.0f, {10, 0, 0}, true);
    EXPECT_TRUE(t.ignoreTimeScale);  // the default for tweens made at run time
    t.ignoreTimeScale = c.ignoreTimeScale;
    world.GetTime().SetTimeScale(c.timeScale);
    Step(5, 0.1f, 0.1f);
    EXPECT_NEAR(mover.Position().x, c.expectedX, 1e-4f);
    world.Destroy(&mover);
  }
}

TEST_F(TweenTest, OneShotFinishEntriesRunOnceAndTheFadeEndsDuringAPause) {
  UIWidget& fade = Add("fade", nullptr, {0, 0}, 1280, 720);
  fade.SetAlpha(0);
  world.GetTime().SetTimeScale(0);  // paused: the fade still completes
  int once = 0, always = 0;
  TweenAlpha& t = TweenAlpha::Begin(fade.Owner(), 0.5f, 1.0f);
  t.onFinished.AddOnce([&] { ++once; });
  t.onFinished.Add([&] { ++always; });
  Step(29, 1.0f / 60, 1.0f / 60);
  EXPECT_EQ(once, 0);
  EXPECT_NEAR(fade.Alpha(), 29.0f / 30, 1e-4f);
  Step(1, 1.0f / 60, 1.0f / 60);  // 0.5 s: done on this frame
  EXPECT_EQ(fade.Alpha(), 1.0f);
  EXPECT_FALSE(t.Enabled());
  EXPECT_EQ(once, 1);
  EXPECT_EQ(always, 1);

  fade.SetAlpha(0);
  TweenAlpha::Begin(fade.Owner(), 0.2f, 1.0f);  // the same component again
  Step(20);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(always, 2);

  // A duration of 0 places the value at once and leaves the tween off.
  TweenAlpha& instant = TweenAlpha::Begin(fade.Owner(), 0.0f, 0.25f);
  EXPECT_EQ(fade.Alpha(), 0.25f);
  EXPECT_FALSE(instant.Enabled());
}

TEST_F(TweenTest, StylesDirectionsAndStoredCurvesShapeTheFactor) {
  UIWidget& w = Add("w", nullptr, {0, 0}, 100, 100);
  TweenWidth& t = w.Owner().AddComponent<TweenWidth>();
  t.from = 100;
  t.to = 200;
  t.duration = 1.0f;
  auto run = [&](UITweener::Style style, int frames) {
    t.style = style;
    std::vector<int> widths;
    for (int i = 0; i < frames; ++i) {
      Step(1, 0.25f, 0.25f);
      widths.push_back(w.Width());
    }
    return widths;
  };
  EXPECT_EQ(run(UITweener::Style::PingPong, 6), (std::vector<int>{125, 150, 175, 200, 175, 150}));
  t.SetTweenFactor(0);
  t.PlayForward();
  EXPECT_EQ(run(UITweener::Style::Loop, 5), (std::vector<int>{125, 150, 175, 200, 125}));
  t.PlayReverse();
  t.ResetToBeginning();
  EXPECT_EQ(w.Width(), 200);
  EXPECT_EQ(run(UITweener::Style::Once, 5), (std::vector<int>{175, 150, 125, 100, 100}));
  EXPECT_FALSE(t.Enabled());

  // An ease-in curve from content: flat start, steep end.
  const auto json = JsonValue::Parse(R"({ "style": 0, "duration": 1, "ignoreTimeScale": false,
    "animationCurve": { "keys": [ { "time": 0, "value": 0, "inTangent": 0, "outTangent": 0 },
                                  { "time": 1, "value": 1, "inTangent": 2, "outTangent": 2 } ] } })");
  ReadContext ctx("test");
  ASSERT_TRUE(world.Registry().ReadFields(t, *json, ctx)) << ctx.Errors().front();
  EXPECT_FALSE(t.ignoreTimeScale);
  t.Sample(0.5f, false);
  EXPECT_EQ(w.Width(), 125);  // the curve gives 0.25 at half time
}

TEST_F(TweenTest, RotationsLerpAnglesOrTakeTheShortestArc) {
  SceneObject& o = world.CreateObject("turret");
  TweenRotation& t = o.AddComponent<TweenRotation>();
  t.SetEnabled(false);
  t.from = {0, 350, 0};
  t.to = {0, 10, 0};
  t.Sample(0.5f, false);
  EXPECT_NEAR(o.LocalEulerAngles().y, 180.0f, 1e-3f);  // angle by angle: the long way round
  t.quaternionLerp = true;
  t.Sample(0.5f, false);
  EXPECT_NEAR(Quaternion::Angle(o.LocalRotation(), Quaternion::Identity()), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace eng::test
