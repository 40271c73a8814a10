// The zoom slider's snapping and relative drag, the camera's easing toward the zoomed view and
// its limits, and the scope switch's camera swap.
#include <functional>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/zoom/AimZoomFovController.h"
#include "player/zoom/AimZoomModifier.h"
#include "player/zoom/GunCameraSwich.h"
#include "player/zoom/ZScrollBar.h"
#include "tests/shot/ShotFixture.h"

namespace qJ::test {
namespace {

// Drives the zoom slider, the view controller and the scope switch in a simulated world and checks
// what they leave in the label, the camera and the scene tree. In the slider tests a value set on
// the scroll bar, with the modifier on the same object, shows up in the label and in the
// controller's target view, which the camera then approaches frame by frame. The scope tests wire
// the normal camera, the weapon and its scope camera before the first frame, then run the flight
// in short fixed steps and look at parents, positions and active flags.
class ZoomTest : public ShotFixture {
 protected:
  // Asks for the controller first and settles afterwards, so that a test reads it, and its
  // starting view, after it has been through its first frames.
  AimZoomFovController& Fov() {
    AimZoomFovController& fov = AimZoomFovController::Instance();
    Settle();
    return fov;
  }
  // The slider with its label, set up by a frame.
  void Slider() {
    eng::SceneObject& bar = world.CreateObject("ZoomBar");
    scroll = &bar.AddComponent<ZScrollBar>();
    label = &world.CreateObject("Scale", &bar).AddComponent<eng::UILabel>();
    modifier = &bar.AddComponent<AimZoomModifier>();
    // Starts from a known zero before the first frame, so a later setScrollValue with a nonzero
    // value is a real change.
    scroll->setScrollValue(0.0f);
    Settle();
  }
  // Null until a test builds the bar, through Slider or by hand.
  ZScrollBar* scroll = nullptr;
  eng::UILabel* label = nullptr;
  AimZoomModifier* modifier = nullptr;
};

TEST_F(ZoomTest, TheViewClosesThirtyPercentOfTheGapEachFrame) {
  AimZoomFovController& fov = Fov();
  EXPECT_FLOAT_EQ(fov.initFov, 60.0f);
  fov.OnValueChange(0.5f);
  EXPECT_FLOAT_EQ(fov.targetFov, 45.0f);
  // The view starts at 60 with a target of 45. The gap of 15 closes by 4.5 to 55.5, the next gap
  // of 10.5 by 3.15 to 52.35, and the gap of 7.35 by 2.205 to 50.145. The steps shrink, so the
  // target is approached and not reached in these three frames.
  const float expected[] = {55.5f, 52.35f, 50.145f};
  for (float e : expected) {
    Step(1, 0.5f);  // the frame time does not matter
    EXPECT_NEAR(camera->fieldOfView, e, 1e-3f);
  }
  // No frame is stepped between this call and the check, so the camera has to be moved by the call
  // itself and not by the easing.
  fov.SetTargetFov(40.0f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f) << "at once";
}

TEST_F(ZoomTest, TheZoomedViewStaysWithinSaneLimits) {
  AimZoomFovController& fov = Fov();
  // The view is the starting 60 less offset times value, then clamped. An offset of 100 at full
  // slider would give -40 and one of 60 would give 0, so both end at kMinFov; -200 would give 260
  // and ends at kMaxFov.
  const struct {
    const char* name;
    float offset, value, fov;
  } cases[] = {
      {"default offset, full slider", 30.0f, 1.0f, 30.0f},
      {"no zoom", 30.0f, 0.0f, 60.0f},
      {"an offset beyond the view stops at the narrowest", 100.0f, 1.0f, AimZoomFovController::kMinFov},
      {"an offset equal to the view", 60.0f, 1.0f, AimZoomFovController::kMinFov},
      {"a negative offset stops at the widest", -200.0f, 1.0f, AimZoomFovController::kMaxFov},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The offset is changed on the live config after the controller has settled, so Ratio2Fov must
    // read it on each call and not keep a copy from its start.
    config->aimZoomFovMaxOffset = c.offset;
    EXPECT_FLOAT_EQ(fov.Ratio2Fov(c.value), c.fov);
  }
}

TEST_F(ZoomTest, SmallSliderValuesDrawAndActAsZero) {
  Slider();
  AimZoomFovController& fov = AimZoomFovController::Instance();
  // The threshold is 0.2 and belongs to the zoom side: 0.19 counts as no zoom and keeps 60, while
  // 0.2 gives 60 - 30 * 0.2 = 54. The closing 0 follows 0.5, so the target also has to come back
  // from 45 to 60.
  const struct {
    float value;
    const char* text;
    float target;
  } cases[] = {{0.1f, "0.00x", 60.0f}, {0.19f, "0.00x", 60.0f}, {0.2f, "0.20x", 54.0f}, {0.5f, "0.50x", 45.0f},
               {0.0f, "0.00x", 60.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    scroll->setScrollValue(c.value);
    EXPECT_EQ(label->Text(), c.text);
    EXPECT_FLOAT_EQ(fov.targetFov, c.target);
    EXPECT_FLOAT_EQ(scroll->scrollValue(), c.value) << "the stored value stays";
  }
}

// Builds the bar by hand because Slider has no foreground widget. The widget and the size are set
// before the first frame.
TEST_F(ZoomTest, TheHandleIsDrawnAtTheRemappedValue) {
  eng::SceneObject& bar = world.CreateObject("ZoomBar");
  scroll = &bar.AddComponent<ZScrollBar>();
  auto& handle = world.CreateObject("Handle", &bar).AddComponent<eng::UISprite>();
  handle.SetDimensions(100, 10);
  scroll->foregroundWidget = &handle;
  scroll->mSize = 0.2f;
  modifier = &bar.AddComponent<AimZoomModifier>();
  Settle();
  // The handle covers mSize of the bar and its left edge is the remapped value times the free 0.8:
  // 0.5 gives 0.4 to 0.6 and 1 gives 0.8 to 1. A value of 0.1 is drawn as 0, so the handle sits at
  // 0 to 0.2, while lastValue still keeps the raw 0.1.
  const struct {
    float value, left, right;
  } cases[] = {{0.1f, 0.0f, 0.2f}, {0.5f, 0.4f, 0.6f}, {1.0f, 0.8f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    scroll->setScrollValue(c.value);
    EXPECT_NEAR(handle.drawRegion.left, c.left, 1e-5f);
    EXPECT_NEAR(handle.drawRegion.right, c.right, 1e-5f);
    EXPECT_FLOAT_EQ(scroll->lastValue, c.value);
  }
}

TEST_F(ZoomTest, DuringAReloadTheLabelMovesButTheViewKeepsItsTarget) {
  Slider();
  FireButtonHandler& button = world.CreateObject("FireButton").AddComponent<FireButtonHandler>();
  // Set before the slider moves, because the reload flag has to be up when the change arrives. The
  // target then stays at 60 instead of going to 45, and needRefresh stays raised to mark that the
  // view has not followed the label.
  button.isReload = true;
  scroll->setScrollValue(0.5f);
  EXPECT_EQ(label->Text(), "0.50x");
  EXPECT_FLOAT_EQ(AimZoomFovController::Instance().targetFov, 60.0f);
  EXPECT_TRUE(modifier->needRefresh);
}

TEST_F(ZoomTest, ABackgroundDragMovesTheValueByTheFingersTravelInSteps) {
  Slider();
  scroll->setScrollValue(0.5f);
  scroll->firstPress = true;  // a press on the background: the value stays
  EXPECT_FLOAT_EQ(scroll->scrollValue(), 0.5f);
  // The steps are one continuous drag, so their order matters. Touch 0.9 is the anchor for the
  // value 0.5. At 0.91 the travel of 0.01 is too small and must not shift the anchor: 0.95 then
  // counts the full 0.05 and gives 0.55, where an anchor moved to 0.91 would give 0.54. Touch 0.85
  // gives 0.45, and touch 0 would give -0.4, which is clamped to 0.
  const struct {
    const char* name;
    float touch, value;
  } steps[] = {
      {"the first drag event only anchors", 0.9f, 0.5f},
      {"less than a step moves nothing", 0.91f, 0.5f},
      {"a step moves by the travel since the anchor", 0.95f, 0.55f},
      {"back down", 0.85f, 0.45f},
      {"clamped at the end", 0.0f, 0.0f},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    scroll->DragBackgroundTo(s.touch);
    EXPECT_NEAR(scroll->scrollValue(), s.value, 1e-5f);
  }
}

TEST_F(ZoomTest, TheBarSizeIsClampedAndNotifies) {
  Slider();
  int changes = 0;
  // Counts notifications by reference. The size starts at 1, so 2 is clamped to the same 1 and
  // stays silent; 0.25 and the clamped 0 are real changes, which makes two.
  scroll->onChange.Add([&](eng::UIProgressBar&) { ++changes; });
  scroll->setBarSize(2.0f);
  EXPECT_EQ(changes, 0) << "1 already";
  scroll->setBarSize(0.25f);
  EXPECT_FLOAT_EQ(scroll->barSize(), 0.25f);
  scroll->setBarSize(-1.0f);
  EXPECT_FLOAT_EQ(scroll->barSize(), 0.0f);
  EXPECT_EQ(changes, 2);
}

class ScopeSwitchTest : public ShotFixture {
 protected:
  ScopeSwitchTest() {
    GlobalReference& refs = *GlobalReference::Instance();
    normal = &world.CreateObject("CameraNormalAim", refs.player.Get());
    normal->AddComponent<eng::Camera>().fieldOfView = 50.0f;
    normal->SetLocalPosition({0.0f, 1.6f, 0.0f});
    // The references and the weapon's scope camera must be in place before the switch is fetched
    // and settled, since by the end of that setup the scope has already taken the normal camera's
    // view of 50.
    refs.camNormalAim = normal;
    scope = &world.CreateObject("CameraAim", decor->currentWeapon.Get());
    scope->SetLocalPosition({0.0f, 0.1f, 0.3f});
    decor->camZoomIn = &scope->AddComponent<eng::Camera>();
    swich = &GunCameraSwich::Instance();
    Settle();
  }
  eng::SceneObject* normal = nullptr;
  eng::SceneObject* scope = nullptr;
  GunCameraSwich* swich = nullptr;
};

TEST_F(ScopeSwitchTest, TheScopeFliesInThenTakesOver) {
  EXPECT_FLOAT_EQ(scope->GetComponent<eng::Camera>()->fieldOfView, 50.0f) << "the normal aim camera's view";
  // Taken before TriggerAim, because that call moves the scope to the normal camera at once and
  // its home position could no longer be read.
  const eng::Vector3 home = scope->Position();
  int called = 0;
  swich->TriggerAim([&] { ++called; });
  EXPECT_TRUE(swich->isZooming);
  EXPECT_FALSE(normal->ActiveSelf());
  EXPECT_TRUE(scope->ActiveSelf());
  EXPECT_NEAR(scope->Position().y, normal->Position().y, 1e-4f) << "starts at the normal camera";
  // Twelve frames of 0.015 make 0.18 seconds, enough for the flight and its callback. The zooming
  // flag outlasts the callback and falls within the next 0.3 seconds, when the scope also changes
  // parent.
  Step(12, 0.015f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(scope->Parent(), decor->currentWeapon.Get()) << "back in its home on the weapon";
  EXPECT_NEAR((scope->Position() - home).Length(), 0.0f, 1e-3f) << "at its home";
  EXPECT_TRUE(swich->isZooming) << "settling";
  Step(20, 0.015f);
  EXPECT_FALSE(swich->isZooming);
  EXPECT_EQ(scope->Parent(), GlobalReference::Instance()->player.Get()) << "aim mode holds it under the player";
  EXPECT_FLOAT_EQ(scope->GetComponent<eng::Camera>()->depth, GunCameraSwich::kScopeDepth);
  swich->NormalMode();
  EXPECT_TRUE(normal->ActiveSelf());
  EXPECT_FALSE(scope->ActiveSelf());
}

// Each weapon's scope camera flies to its own home, also after aiming with another weapon.
TEST_F(ScopeSwitchTest, EachWeaponsScopeGoesToItsOwnHome) {
  eng::SceneObject* first = decor->currentWeapon.Get();
  eng::SceneObject& second = world.CreateObject("Weapon_2", first->Parent());
  second.SetLocalPosition({0.4f, -0.2f, 0.1f});
  eng::SceneObject& secondScope = world.CreateObject("CameraAim", &second);
  secondScope.SetLocalPosition({0.0f, 0.05f, 0.5f});
  auto& secondCamera = secondScope.AddComponent<eng::Camera>();
  // Both homes are recorded as world positions before any aiming, while the scopes still hang on
  // their weapons.
  const eng::Vector3 firstHome = scope->Position();
  const eng::Vector3 secondHome = secondScope.Position();

  struct Aim {
    eng::SceneObject* weapon;
    eng::Camera* camera;
    eng::Vector3 home;
  };
  // Going back to the first weapon in the third pass matters: by then its scope has been held
  // under the player and another scope has flown, so a home remembered just once, or for the wrong
  // weapon, would show here.
  for (const Aim& aim : {Aim{first, scope->GetComponent<eng::Camera>(), firstHome},
                         Aim{&second, &secondCamera, secondHome},
                         Aim{first, scope->GetComponent<eng::Camera>(), firstHome}}) {
    SCOPED_TRACE(aim.weapon == first ? "first weapon" : "second weapon");
    // Leaves the aim of the pass before, then swaps weapon and camera together, so that TriggerAim
    // finds a matching pair.
    swich->NormalMode();
    decor->currentWeapon = aim.weapon;
    decor->camZoomIn = aim.camera;
    int called = 0;
    swich->TriggerAim([&] { ++called; });
    Step(12, 0.015f);
    ASSERT_EQ(called, 1);
    EXPECT_EQ(aim.camera->Owner().Parent(), aim.weapon);
    EXPECT_NEAR((aim.camera->Owner().Position() - aim.home).Length(), 0.0f, 1e-3f);
    Step(20, 0.015f);
  }
}

TEST_F(ScopeSwitchTest, WithoutAScopeNothingHappensAndTheCallbackNeverRuns) {
  decor->camZoomIn = nullptr;
  int called = 0;
  swich->TriggerAim([&] { ++called; });
  // Forty frames are more than the 32 that a whole aim takes in the tests above, so a late
  // callback would be caught.
  Step(40, 0.015f);
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(swich->isZooming);
  swich->AimMode();
  EXPECT_FALSE(normal->ActiveSelf()) << "only the normal aim camera switches";
}

}  // namespace
}  // namespace qJ::test
