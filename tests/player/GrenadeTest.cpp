// A thrown grenade: its fall on game time, the silent end of a grenade that touches nothing,
// the blast on first contact, what never sets it off, and the blast's damage to soldiers.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/cache/AutoDestroyInTime.h"
#include "framework/debug/GlobalReference.h"
#include "player/grenade/GrenadeDetector.h"
#include "player/health/EnemyHealth.h"
#include "player/health/PlayerHealth.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

constexpr float kDt = 0.01f;          // game seconds per frame
constexpr float kThrowSpeed = 18.0f;  // the launch speed along the view

struct BlastSounds : FakeSounds {
  void PlayOneShot(std::string_view clip) override { log->push_back("oneshot " + std::string(clip)); }
};

class GrenadeTest : public HealthFixture {
 protected:
  GrenadeTest() {
    blastSounds->log = &log;
    world.SetService<ISoundManager>(blastSounds);
    // The game's UI layers, named on spare layers for the test and restored after it.
    for (std::size_t i = 0; i < kSpare.size(); ++i) {
      saved_[i] = eng::Layers::LayerToName(kSpare[i]);
      if (eng::Layers::NameToLayer(kExtraUiLayers[i]) < 0) eng::Layers::SetName(kSpare[i], kExtraUiLayers[i]);
    }
  }
  ~GrenadeTest() override {
    for (std::size_t i = 0; i < kSpare.size(); ++i) eng::Layers::SetName(kSpare[i], saved_[i]);
  }

  // The game's grenade at a position, thrown along +z (or at `velocity`).
  GrenadeDetector& Throw(const eng::Vector3& from, const eng::Vector3& velocity = {0, 0, kThrowSpeed},
                         eng::SceneObject* thrower = nullptr) {
    eng::SceneObject& g = Make("Prefabs/Weapon/Grenade", from);
    auto* detector = g.GetComponent<GrenadeDetector>();
    EXPECT_TRUE(detector) << "the grenade template carries no GrenadeDetector";
    if (thrower) detector->SetThrower(thrower);
    detector->Move(velocity);
    return *detector;
  }
  // A box collider of `size` centred at `at`.
  eng::SceneObject& Box(const std::string& name, const eng::Vector3& at, const eng::Vector3& size,
                        int layer = eng::Layers::kDefault, eng::SceneObject* parent = nullptr) {
    eng::SceneObject& o = world.CreateObject(name, parent);
    o.SetPosition(at);
    o.SetLayer(layer);
    o.AddComponent<eng::BoxCollider>().SetSize(size);
    return o;
  }
  // A soldier whose body parts (small boxes) sit at the positions.
  EnemyHealth& Soldier(const std::string& name, const std::vector<eng::Vector3>& parts, int total) {
    eng::SceneObject& root = world.CreateObject(name);
    root.AddComponent<FakeActor>();
    auto& health = root.AddComponent<EnemyHealth>();
    health.SetTotalHealth(total);
    int i = 0;
    for (const auto& at : parts) {
      eng::SceneObject& part = Box("Part" + std::to_string(i++), at, {0.2f, 0.2f, 0.2f}, eng::Layers::kDefault, &root);
      part.AddComponent<EnemyColliderReceiver>().enemy = &root;
    }
    return health;
  }
  bool Exploded() const { return Count("oneshot fx_grenade_explode") > 0; }

  static constexpr std::array<int, 3> kSpare{26, 27, 28};
  static constexpr std::array<const char*, 3> kExtraUiLayers{"ui", "ui_controller", "ui_info"};
  std::shared_ptr<BlastSounds> blastSounds = std::make_shared<BlastSounds>();

 private:
  std::array<std::string, 3> saved_;
};

TEST_F(GrenadeTest, InTheOpenItFallsWithGravityAndVanishesUnexplodedAfterFourSeconds) {
  const eng::Vector3 from{0, 100, 0};
  GrenadeDetector& g = Throw(from);
  struct Check {
    int frame;  // frames of kDt since the throw
  } checks[] = {{50}, {100}, {200}, {350}, {399}};
  int done = 0;
  for (const auto& c : checks) {
    Step(c.frame - done, kDt);
    done = c.frame;
    const float t = static_cast<float>(c.frame) * kDt;
    SCOPED_TRACE(t);
    ASSERT_TRUE(g.Owner().ActiveSelf());
    // Gravity applies after each move: the n-th move still has the speed of n - 1 steps, so the
    // stepped drop is g dt² n(n-1)/2, trailing g t²/2 by g t dt / 2.
    const float drop = from.y - g.Owner().Position().y;
    const float n = static_cast<float>(c.frame);
    EXPECT_NEAR(drop, GrenadeDetector::kGravity * kDt * kDt * n * (n - 1.0f) / 2.0f, 2e-3f);
    EXPECT_NEAR(drop, GrenadeDetector::kGravity * t * t / 2.0f, GrenadeDetector::kGravity * t * kDt / 2.0f + 2e-3f);
    EXPECT_NEAR(g.Owner().Position().z, kThrowSpeed * t, 1e-2f);
  }
  Step(2, kDt);
  EXPECT_FALSE(g.Owner().ActiveSelf());
  EXPECT_FALSE(g.IsMoving());
  EXPECT_FALSE(Exploded());
  EXPECT_EQ(world.Find("GrenadeExplode"), nullptr);
}

TEST_F(GrenadeTest, ItExplodesOnFirstContactWithAWall) {
  // The wall's near face at z = 10.
  Box("Wall", {0, 1, 10.5f}, {10, 10, 1});
  GrenadeDetector& g = Throw({0, 1, 0}, {0, 0, kThrowSpeed});
  ASSERT_TRUE(StepUntil([&] { return !g.IsMoving(); }, 200, kDt));
  EXPECT_TRUE(Exploded());
  EXPECT_EQ(Count("oneshot fx_grenade_explode"), 1);
  EXPECT_FALSE(g.Owner().ActiveSelf());
  EXPECT_EQ(g.Owner().GetComponent<eng::Rigidbody>(), nullptr) << "the blast removes the rigid body";
  // The first frame that brings the face within the contact sphere, not one before.
  const float z = g.Owner().Position().z;
  const float reach = 10.0f - GrenadeDetector::kContactRadius;
  EXPECT_GE(z, reach - 1e-3f);
  EXPECT_LT(z, reach + kThrowSpeed * kDt);
  eng::SceneObject* effect = world.Find("GrenadeExplode");
  ASSERT_NE(effect, nullptr);
  eng::test::ExpectNear(effect->Position(), g.Owner().Position());
  auto* lifetime = effect->GetComponent<AutoDestroyInTime>();
  ASSERT_NE(lifetime, nullptr);
  EXPECT_EQ(lifetime->Duration(), GrenadeDetector::kEffectLifetime);
  // Gone for good: no second blast however long it lies there.
  Step(100, kDt);
  EXPECT_EQ(Count("oneshot fx_grenade_explode"), 1);
}

TEST_F(GrenadeTest, UiLayersAndTheThrowerNeverSetItOff) {
  struct Case {
    const char* name;
    const char* layer;   // the collider's layer around the grenade
    bool ofThrower;      // the collider is below the named thrower
    bool ofScenePlayer;  // the collider is below the scene's player (no thrower named)
    bool expectBlast;
  } cases[] = {
      {"a plain collider does", "Default", false, false, true},
      {"layer ui", "ui", false, false, false},
      {"layer UI", "UI", false, false, false},
      {"layer ui_controller", "ui_controller", false, false, false},
      {"layer ui_info", "ui_info", false, false, false},
      {"the thrower's body", "Default", true, false, false},
      {"the scene's player without a named thrower", "Default", false, true, false},
  };
  float x = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    x += 20.0f;
    log.clear();
    eng::SceneObject& thrower = world.CreateObject("Thrower");
    thrower.SetPosition({x, 0, 0});
    if (c.ofScenePlayer) world.CreateObject("References").AddComponent<GlobalReference>().player = &thrower;
    const int layer = eng::Layers::NameToLayer(c.layer);
    ASSERT_GE(layer, 0);
    // A big box around the grenade's whole path for the first frames.
    eng::SceneObject* parent = (c.ofThrower || c.ofScenePlayer) ? &thrower : nullptr;
    Box("Body", {x, 1, 1}, {2, 4, 4}, layer, parent);
    GrenadeDetector& g = Throw({x, 1, 0}, {0, 0, 1}, c.ofThrower ? &thrower : nullptr);
    Step(10, kDt);
    EXPECT_EQ(Exploded(), c.expectBlast);
    EXPECT_EQ(g.IsMoving(), !c.expectBlast);
    world.Destroy(&thrower);
    world.Destroy(&g.Owner());
    Step();
  }
}

TEST_F(GrenadeTest, TheBlastKillsSoldiersWithAPartInsideTheRadiusAndNothingElse) {
  const float radius = config->GrenadeRadius;
  const eng::Vector3 blast{0, 1, 0};
  Box("Wall", {0, 1, -0.5f}, {4, 4, 0.4f});  // the grenade starts touching it
  EnemyHealth& inside = Soldier("Inside", {{radius - 0.5f, 1, 0}, {radius + 4, 1, 0}}, 900);
  EnemyHealth& outside = Soldier("Outside", {{-(radius + 0.5f), 1, 0}, {0, 1, radius + 2}}, 900);
  EnemyHealth& threeParts = Soldier("ThreeParts", {{0, 1, 1}, {0, 1, 1.5f}, {0, 1, 2}}, 800);
  EnemyHealth& tough = Soldier("Tough", {{0, 2, 0}, {0, 2.5f, 0}}, 2500);
  // The player close by: a blast never touches the player's points.
  eng::SceneObject& player = Box("Player", {1, 1, 1}, {0.5f, 1.8f, 0.5f});
  auto& playerHealth = player.AddComponent<PlayerHealth>();
  playerHealth.SetTotalHealth(100);
  Settle();
  log.clear();

  GrenadeDetector& g = Throw(blast, {0, 0, 0});
  Step(1, kDt);
  ASSERT_TRUE(Exploded());
  EXPECT_TRUE(inside.IsDead());
  EXPECT_EQ(outside.CurrentHealth(), 900);
  EXPECT_TRUE(threeParts.IsDead());
  EXPECT_EQ(tough.CurrentHealth(), 500) << "two parts in range: 1000 each";
  EXPECT_EQ(playerHealth.CurrentHealth(), 100);
  // Every part in range gets the call; only the first one of a soldier finds it alive.
  EXPECT_EQ(Only({"ui.PopText ThreeParts"}).size(), 1u);
  EXPECT_EQ(Only({"ui.PopText Tough"}).size(), 2u);
  EXPECT_EQ(Only({"ui.PopText Outside"}).size(), 0u);
  EXPECT_EQ(Count("actor.Dead"), 2);
  EXPECT_FALSE(g.IsMoving());
}

}  // namespace
}  // namespace qJ::test
