// The radar: where an enemy shows relative to the player and the view, its icon's list kept in
// step with its enemies, the refresh rate, and the icons' heading.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UIWidget.h"
#include "framework/FrameworkComponents.h"
#include "framework/debug/GlobalReference.h"
#include "level/LevelComponents.h"
#include "level/radar/MapPlayer.h"
#include "level/radar/MapSystem.h"
#include "player/motor/PlayerMotor.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

constexpr float kNear = 1e-4f;

// The yaw (degrees) at which the engine's camera looks along +x.
float YawAlongX() {
  // A candidate is taken only if its turned forward vector equals +x. Rounding in the turn can
  // defeat that comparison, so the fallback below merely asks which side of zero the x of a 90
  // degree turn falls on.
  for (float yaw : {90.0f, -90.0f, 270.0f})
    if (eng::Quaternion::Euler(0.0f, yaw, 0.0f) * eng::Vector3::Forward() ==
        eng::Vector3{1.0f, 0.0f, 0.0f})
      return yaw;
  const eng::Vector3 f = eng::Quaternion::Euler(0.0f, 90.0f, 0.0f) * eng::Vector3::Forward();
  return f.x > 0.5f ? 90.0f : -90.0f;
}

// The expected offsets grow with distance up to the rim at 0.5: 10 units give 0.25 and 20 give
// 0.5, and anything farther is held on the rim. The enemy at (30, 30) is about 42.4 units away, so
// his offset is cut to length 0.5, about 0.354 on each axis.
TEST(RadarOffset, PlacesEnemiesByDistanceAndTheViewsTurn) {
  const float alongX = YawAlongX();
  struct Case {
    const char* name;
    eng::Vector3 enemy;
    float yaw;
    eng::Vector2 shown;
  } cases[] = {
      {"ahead of a camera along +x", {10, 0, 0}, alongX, {0.0f, 0.25f}},
      {"ahead of an unturned camera", {0, 5, 10}, 0.0f, {0.0f, 0.25f}},  // height is ignored
      {"to its right", {20, 0, 0}, 0.0f, {0.5f, 0.0f}},
      {"40 units away sits on the rim", {0, 0, -40}, 0.0f, {0.0f, -0.5f}},
      {"on the rim in its true direction",
       {30, 0, 30},
       0.0f,
       {0.5f / std::sqrt(2.0f), 0.5f / std::sqrt(2.0f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Enemy and player are both shifted by (3, 0, 4), so an offset taken from the enemy's world
    // position alone would fail.
    const eng::Vector2 at =
        MapSystem::RadarOffset(c.enemy + eng::Vector3{3, 0, 4}, {3, 0, 4}, c.yaw);
    EXPECT_NEAR(at.x, c.shown.x, kNear);
    EXPECT_NEAR(at.y, c.shown.y, kNear);
  }
}

class Radar : public eng::test::EngineTest {
 protected:
  Radar() {
    RegisterFrameworkComponents(world.Registry());
    eng::RegisterUiComponents(world.Registry());
    RegisterLevelComponents(world.Registry());
    world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
    refs = &world.CreateObject("References").AddComponent<GlobalReference>();
    camera = &world.CreateObject("SceneCamera");
    refs->camScene = camera;
    // The player stays where he is created, so the enemy positions in the tests serve as offsets
    // from him.
    world.CreateObject("Player").AddComponent<PlayerMotor>();
    eng::SceneObject& widget = world.CreateObject("Radar");
    widget.AddComponent<eng::UIWidget>().SetDimensions(200, 200);
    radar = &widget.AddComponent<MapSystem>();
  }
  // Only places the object; the test itself decides when the radar hears of it through AddIcon.
  eng::SceneObject& Enemy(const char* name, const eng::Vector3& at) {
    eng::SceneObject& e = world.CreateObject(name);
    e.SetPosition(at);
    return e;
  }

  GlobalReference* refs = nullptr;
  eng::SceneObject* camera = nullptr;
  MapSystem* radar = nullptr;
};

TEST_F(Radar, KeepsOneIconPerEnemyInStepWithItsList) {
  EXPECT_EQ(world.GetService<IMapSystem>(), radar) << "the soldiers' death reaches it";
  eng::SceneObject& a = Enemy("A", {0, 0, 10});
  eng::SceneObject& b = Enemy("B", {10, 0, 0});
  eng::SceneObject& c = Enemy("C", {0, 0, -10});
  radar->AddIcon(a);
  radar->AddIcon(a);
  radar->AddIcon(b);
  radar->AddIcon(c);
  ASSERT_EQ(radar->icons.size(), 3u);
  auto* icon = radar->icons[0]->Owner().GetComponent<eng::UIWidget>();
  EXPECT_EQ(icon->Width(), 14) << "7 % of the radar";
  EXPECT_EQ(radar->icons[0]->container.Get(), &radar->Owner());
  // Taken before the removal, because afterwards index 1 belongs to C. The removed icon is still
  // read below: it is parked, not destroyed at once.
  eng::UIAnchor* bIcon = radar->icons[1].Get();
  radar->RemoveIcon(b);
  EXPECT_EQ(bIcon->relativeOffset, MapSystem::kParked);
  ASSERT_EQ(radar->enemies.size(), 2u);
  EXPECT_EQ(radar->enemies[1].Get(), &c);
  // Runs long enough for a refresh. C is 10 units behind the player, hence -0.25; had the icons
  // not moved up together with the enemies, icons[1] would not follow C.
  Step(20);
  EXPECT_NEAR(radar->icons[1]->relativeOffset.y, -0.25f, kNear) << "C's icon still shows C";
}

TEST_F(Radar, ATurnOfTheViewShowsAtTheNextRefresh) {
  radar->AddIcon(Enemy("A", {0, 0, 10}));
  // Two long frames bring a refresh, so the icon stands at its unturned place before the view
  // changes.
  Step(1, 0.2f);
  Step(1, 0.2f);
  eng::UIAnchor& icon = *radar->icons[0];
  ASSERT_NEAR(icon.relativeOffset.y, 0.25f, kNear);
  camera->SetEulerAngles({0, 90, 0});
  Step(1, 0.1f);
  EXPECT_NEAR(icon.relativeOffset.y, 0.25f, kNear) << "not before the refresh";
  // With the 0.1 s before it this makes 0.2 s since the turn, enough for the refresh that the
  // first half did not bring.
  Step(1, 0.1f);
  // A quarter turn moves an enemy ahead to one side. Only the size is checked, so the test does
  // not depend on which way a positive yaw turns.
  EXPECT_NEAR(std::abs(icon.relativeOffset.x), 0.25f, kNear);
  EXPECT_NEAR(icon.relativeOffset.y, 0.0f, kNear);
}

TEST_F(Radar, AnIconTurnsWithItsEnemysHeading) {
  eng::SceneObject& a = Enemy("A", {0, 0, 10});
  radar->AddIcon(a);
  eng::SceneObject& icon = radar->icons[0]->Owner();
  camera->SetEulerAngles({0, 45, 0});  // the view's turn does not turn the icon
  for (float heading : {0.0f, 30.0f, 135.0f}) {
    a.SetEulerAngles({0, heading, 0});
    // A single frame is enough here: the heading does not wait for the refresh that moves the
    // icons.
    Step(1);
    const float z = icon.LocalEulerAngles().z;
    // The icon's z is the negated heading, up to whole turns. For a heading of 30 a z of 330 sums
    // to 360, and remainder brings that to 0.
    EXPECT_NEAR(std::remainder(z + heading, 360.0f), 0.0f, 1e-3f) << heading;
  }
}

}  // namespace
}  // namespace qJ::test
