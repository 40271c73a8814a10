// A barrel's blast: one fixed, unscaled hit per soldier body part inside the radius, and the
// barrel's own answer to the mission question.
#include <array>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "player/health/BarrelHealth.h"
#include "player/health/EnemyHealth.h"
#include "player/receivers/EnemyColliderManager.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

constexpr float kOut = 40.0f;  // a part distance well outside any blast

// Distances of a soldier's six part boxes from the barrel, along one direction.
using PartDistances = std::array<float, 6>;

// Each test places soldiers and a barrel in one world, calls Settle and then shoots the barrel
// through BarrelHealth::Damage. The soldiers are put together by hand, so every part box has an
// exact distance; the barrel comes from its prefab and is left where Make puts it, which the
// distances take to be the origin.
class AreaDamageTest : public HealthFixture {
 protected:
  // A soldier whose part boxes sit at the distances along `direction` from the origin.
  EnemyHealth& Soldier(const std::string& name, const eng::Vector3& direction, const PartDistances& at, int total,
                       bool mustKill = true) {
    eng::SceneObject& root = world.CreateObject(name);
    for (std::size_t i = 0; i < at.size(); ++i) {
      const auto& part = EnemyColliderManager::kParts[i];
      eng::SceneObject* bone = &root;
      std::string_view path = part.bone;
      // Walks the bone path one step at a time and reuses a child that exists, so parts with a
      // common ancestor share it. For "Hip/Spine" the first round takes "Hip" and leaves "Spine";
      // the second finds no slash, takes the rest and empties the path, which ends the loop.
      while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string step(path.substr(0, slash));
        eng::SceneObject* next = bone->FindChild(step);
        bone = next ? next : &world.CreateObject(step, bone);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
      }
      // The box is offset from its bone by the part's centre, so the bone is moved back by that
      // much to put the box itself at the distance. For distance 3 along x and a centre of (0,
      // 0.5, 0), the bone goes to (3, -0.5, 0) and the box centre to (3, 0, 0).
      bone->SetPosition(direction * at[i] - part.centre);
    }
    root.AddComponent<FakeActor>().mustKill = mustKill;
    auto& health = root.AddComponent<EnemyHealth>();
    health.SetTotalHealth(total);
    // Added last, when every bone named in kParts exists and is in place.
    root.AddComponent<EnemyColliderManager>();
    return health;
  }
  eng::SceneObject& Barrel() {
    eng::SceneObject& barrel = Make("Prefabs/Scene/barrel01");
    return barrel;
  }
  // The player's shot on the barrel's collider.
  static HitParam ShotAt(eng::SceneObject& barrel) {
    eng::ColliderHit hit;
    hit.object = &barrel;
    hit.point = barrel.Position();
    return HitParam(hit);
  }
};

// The soldiers stand in five directions around one barrel, so a single blast settles all rows.
// Each part in reach costs 1000 points: 3500 falls to 500 after three, 2500 stops at 0 instead of
// -500, and 800 is gone at the first, so the other two parts add no text. The rows put 6.5 inside
// the radius and 7.5 outside.
TEST_F(AreaDamageTest, EveryPartInsideTheRadiusTakesOneFixedHit) {
  struct SoldierCase {
    const char* name;
    eng::Vector3 direction;
    PartDistances parts;
    int total;
    int expectLeft;
    int expectTexts;
  } cases[] = {
      {"three parts in reach, 2500 points", {1, 0, 0}, {1, 3, 5, 9, 11, 13}, 2500, 0, 3},
      {"three parts in reach, 3500 points", {-1, 0, 0}, {2, 4, 6, kOut, kOut, kOut}, 3500, 500, 3},
      {"dead at the first of three", {0, 0, 1}, {1, 2, 3, kOut, kOut, kOut}, 800, 0, 1},
      {"one part just inside", {0, 0, -1}, {6.5f, kOut, kOut, kOut, kOut, kOut}, 1500, 500, 1},
      {"every part outside", {0.6f, 0, 0.8f}, {7.5f, 8, 9, 10, 12, kOut}, 100, 100, 0},
  };
  // A blast that used this factor would take 4000 from a head instead of 1000, so the expected
  // numbers hold only for unscaled hits.
  config->damageFactor.head = 4.0f;
  std::vector<EnemyHealth*> soldiers;
  for (const auto& c : cases) soldiers.push_back(&Soldier(c.name, c.direction, c.parts, c.total));
  eng::SceneObject& barrel = Barrel();
  Settle();
  const HitParam shot = ShotAt(barrel);
  // One hit far above the barrel's points. The checks follow without a frame step, so the blast
  // must do its damage within this call.
  barrel.GetComponent<BarrelHealth>()->Damage(1000, &shot);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(soldiers[i]->CurrentHealth(), cases[i].expectLeft);
    // The slash ends the soldier's name in the logged path, so the filter picks texts on parts
    // below this soldier.
    const auto texts = Only({"ui.PopText " + soldiers[i]->Owner().Name() + "/"});
    EXPECT_EQ(static_cast<int>(texts.size()), cases[i].expectTexts);
    for (const auto& line : texts) EXPECT_TRUE(line.ends_with(" EXPLOSIVE KILL")) << line;
  }
}

struct PredictionCase {
  const char* name;
  int levelType;
  int deadEnemies;
  int totalEnemies;
  bool expect;
};

TEST_F(AreaDamageTest, TheBarrelPredictsTheMissionFromTheLivingMustKillSoldiersInReach) {
  // In reach: two must-kill soldiers (one with three parts in reach, counted once) and one
  // that need not die; out of reach: a must-kill soldier.
  Soldier("A", {1, 0, 0}, {1, 2, 3, kOut, kOut, kOut}, 100);
  Soldier("B", {-1, 0, 0}, {2, kOut, kOut, kOut, kOut, kOut}, 100);
  Soldier("Uncare", {0, 0, 1}, {2, kOut, kOut, kOut, kOut, kOut}, 100, false);
  Soldier("Far", {0, 0, -1}, {kOut, kOut, kOut, kOut, kOut, kOut}, 100);
  // Its part is about 1.98 from the barrel, well in reach, so only its death can keep it out of
  // the count.
  EnemyHealth& dead = Soldier("Dead", {0.7f, 0, 0.7f}, {2, kOut, kOut, kOut, kOut, kOut}, 100);
  eng::SceneObject& barrel = Barrel();
  Settle();
  dead.Damage(1000, nullptr);
  auto* health = barrel.GetComponent<BarrelHealth>();
  // The barrel is only asked, not shot, so all rows see the same soldiers. The second row is the
  // sharp one: 1 dead + 2 in reach = 3 of 4. Counting Uncare, Dead, or soldier A once per part
  // would bring the sum to 4 or more and turn the answer to true.
  const PredictionCase cases[] = {
      {"the two in reach finish the level", 0, 1, 3, true},
      {"one more is still out there", 0, 1, 4, false},
      {"counted already", 0, 4, 4, true},
      {"never on a target-score level", ILevelMissionManager::kTargetScoreLevel, 4, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mission->levelType = c.levelType;
    mission->deadEnemyNum = c.deadEnemies;
    mission->totalEnemyNum = c.totalEnemies;
    // The death of Dead may have logged a mission question; clearing here leaves only what the
    // barrel's own call logs.
    log.clear();
    EXPECT_EQ(health->IsSucceed(), c.expect);
    EXPECT_EQ(Count("mission.IsSucceed"), 0) << "the barrel never runs the mission's own test";
  }
}

TEST_F(AreaDamageTest, ABlastThatFinishesTheLevelStopsTheFiring) {
  for (int levelType : {0, ILevelMissionManager::kTargetScoreLevel}) {
    SCOPED_TRACE(levelType);
    log.clear();
    mission->levelType = levelType;
    mission->deadEnemyNum = 0;
    mission->totalEnemyNum = 2;
    const bool scoreLevel = levelType == ILevelMissionManager::kTargetScoreLevel;
    Soldier(scoreLevel ? "A7" : "A0", {1, 0, 0}, {1, kOut, kOut, kOut, kOut, kOut}, 100);
    Soldier(scoreLevel ? "B7" : "B0", {-1, 0, 0}, {1, kOut, kOut, kOut, kOut, kOut}, 100);
    eng::SceneObject& barrel = Barrel();
    Settle();
    const HitParam shot = ShotAt(barrel);
    // Exactly the barrel's 30 points, so this one hit sets off the blast.
    barrel.GetComponent<BarrelHealth>()->Damage(30, &shot);
    // Each soldier's death asks the mission once; the barrel's own death does not.
    EXPECT_EQ(Count("mission.IsSucceed"), 2);
    EXPECT_EQ(Count("fire.StopFire"), scoreLevel ? 0 : 1);
    // The next pass builds at the same spots, so this pass's soldiers and barrel are removed and a
    // frame is run first.
    for (auto* s : world.FindComponents<EnemyHealth>()) world.Destroy(&s->Owner());
    world.Destroy(&barrel);
    Step(1);
  }
}

TEST_F(AreaDamageTest, TheBarrelExplodesWhereItWasShotIsFlungAndHides) {
  eng::SceneObject& barrel = Barrel();
  Settle();
  auto* health = barrel.GetComponent<BarrelHealth>();
  EXPECT_EQ(health->TotalHealth(), BarrelHealth::kDefaultTotal);
  EXPECT_FALSE(barrel.FindChild("DeadCamWatchPosition")->ActiveSelf());
  eng::SceneObject* blast = health->exploreEffect.Get();
  ASSERT_NE(blast, nullptr);
  // The struck object stands away from the barrel and the hit's point is not set, so the effect
  // can match this position only by taking it from the hit's object.
  eng::SceneObject& struck = world.CreateObject("StruckCollider");
  struck.SetPosition({0.2f, 0.6f, 0.1f});
  eng::ColliderHit hit;
  hit.object = &struck;
  const HitParam shot(hit);
  health->Damage(10, &shot);
  EXPECT_EQ(barrel.GetComponent<eng::Rigidbody>(), nullptr) << "still standing";
  // 25 is more than the 20 points left; the bar must still show 0.
  health->Damage(25, &shot);
  EXPECT_EQ(Only({"score.", "bar.Hitted", "sound"}),
            (std::vector<std::string>{"bar.Hitted 20/30", "score.AddScore 100", "bar.Hitted 0/30", "sound fx_barrelExplode"}));
  EXPECT_EQ(blast->Position(), struck.Position());
  for (auto* p : blast->GetComponentsInChildren<eng::ParticleSystem>()) EXPECT_TRUE(p->IsPlaying() && p->EmissionEnabled());
  auto* body = barrel.GetComponent<eng::Rigidbody>();
  ASSERT_NE(body, nullptr);
  Step(3);
  EXPECT_GT(body->Velocity().Length(), 1.0f) << "flung by the blast";
  StepUntil([&] { return !barrel.ActiveSelf(); }, 300);
  // This compares the world's whole game time, not the time since death. It works because the
  // barrel dies almost at the start; more frames before the kill would use up the 0.05 tolerance.
  EXPECT_NEAR(world.GetTime().GameTime(), config->deadDisapearTime, 0.05f);
  for (auto* p : blast->GetComponentsInChildren<eng::ParticleSystem>()) EXPECT_FALSE(p->IsPlaying() || p->EmissionEnabled());
}

}  // namespace
}  // namespace qJ::test
