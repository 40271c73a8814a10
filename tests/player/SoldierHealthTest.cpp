// Soldiers' and hostages' reactions to hits: the bar's floor, blood, the rocket soldier's aim,
// and the removal of the dead.
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TemplateURI.h"
#include "player/health/EnemyHealth.h"
#include "player/health/HostageHealth.h"
#include "player/health/RPGHealth.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

using Lines = std::vector<std::string>;

class SoldierHealthTest : public HealthFixture {
 protected:
  // A total of zero or less keeps the health that the template brings. The actor is added before
  // the caller settles the scene, so the soldier finds it when it starts.
  EnemyHealth& Soldier(int total, bool isFriend = false) {
    eng::SceneObject& o = Make("Prefabs/Character/EnemySoldier");
    o.AddComponent<FakeActor>().isFriend = isFriend;
    auto& h = *o.GetComponent<EnemyHealth>();
    if (total > 0) h.SetTotalHealth(total);
    return h;
  }
  // A pointer to such a hit marks the damage as the player's; the tests pass null for a blast or
  // any other source. Only the point is filled in.
  static HitParam PlayersShot(const eng::Vector3& at) {
    eng::ColliderHit hit;
    hit.point = at;
    return HitParam(hit);
  }
};

struct BarCase {
  const char* name;
  bool isFriend;
  bool fromPlayer;
  int total;
  int damage;
  // An empty list means that the bar is not touched at all, which differs from a bar that shows 0.
  Lines expectBar;
};

// The floor for a total of 100 is 10, so 3 points left are shown as 10 while 60 are shown as they
// are. It applies to living enemies only: friends show 3, and the dead show 0.
TEST_F(SoldierHealthTest, TheBarOfALivingEnemyNeverShowsLessThanATenth) {
  const BarCase cases[] = {
      {"an enemy hit down to 3 of 100 shows 10", false, true, 100, 97, {"bar.Hitted 10/100"}},
      {"above the floor it shows the points", false, true, 100, 40, {"bar.Hitted 60/100"}},
      {"a friend shows its points", true, true, 100, 97, {"bar.Hitted 3/100"}},
      {"an enemy killed shows 0", false, true, 100, 100, {"bar.Hitted 0/100"}},
      {"an enemy hit by a blast shows nothing", false, false, 100, 40, {}},
      {"an enemy killed by a blast shows nothing", false, false, 100, 100, {}},
      {"a friend hit by anything shows", true, false, 100, 40, {"bar.Hitted 60/100"}},
      {"a friend killed by anything shrinks", true, false, 100, 100, {"bar.Hitted 0/100"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyHealth& h = Soldier(c.total, c.isFriend);
    Settle();
    // The bar is made before the log is cleared, so that lines from its creation do not mix with
    // those of the hit.
    h.GetBloodBar();
    log.clear();
    // The shot needs a name because Damage takes its address, and it must live until that call
    // returns.
    const HitParam shot = PlayersShot({});
    h.Damage(c.damage, c.fromPlayer ? &shot : nullptr);
    EXPECT_EQ(Only({"bar.Hitted"}), c.expectBar);
  }
}

TEST_F(SoldierHealthTest, AnInjuryStaggersAlertsAndSounds) {
  EnemyHealth& h = Soldier(100);
  h.Owner().AddComponent<FakeAnimation>();
  int injuries = 0;
  h.onInjured = [&] { ++injuries; };
  Settle();
  h.Damage(10, nullptr);
  // Only keeps the log lines with these prefixes in their order, so this checks the sequence as
  // well as the content.
  EXPECT_EQ(Only({"anim.", "actor.Hitted", "bots.", "sound"}),
            (Lines{"anim.Hit", "actor.Hitted", "bots.ReadyAttack", "sound enemy-hit"}));
  EXPECT_EQ(injuries, 1);
  log.clear();
  h.Owner().GetComponent<FakeActor>()->hitting = true;
  h.Damage(10, nullptr);
  EXPECT_EQ(Count("anim.Hit"), 0) << "no new stagger during one";
}

TEST_F(SoldierHealthTest, ABrokenDeathReactionStillEndsTheWalkAndPlaysTheDeath) {
  EnemyHealth& h = Soldier(50);
  h.Owner().AddComponent<FakeAnimation>();
  // The throw stands for a listener that fails in the middle of a death. The exception must not
  // leave Damage, or the test would fail.
  h.onDead = [] { throw std::runtime_error("wave bot gone"); };
  Settle();
  h.Damage(50, nullptr);
  // The filter also lets sound and map lines through, so their absence from the expected list is
  // part of the check.
  EXPECT_EQ(Only({"bots.", "actor.WalkEnd", "sound", "anim.", "map."}),
            (Lines{"bots.ReadyAttack", "actor.WalkEnd", "anim.Dead"}));
}

TEST_F(SoldierHealthTest, EveryHitPostponesTheRocketSoldiersShot) {
  eng::SceneObject& o = world.CreateObject("RocketSoldier");
  o.AddComponent<FakeActor>();
  auto& h = o.AddComponent<RPGHealth>();
  Settle();
  EXPECT_EQ(h.TotalHealth(), EnemyHealth::kDefaultTotal);
  h.Damage(5, nullptr);
  h.Damage(5, nullptr);
  // The full total is more than the 10 points already taken leave over, so this hit is sure to
  // kill.
  h.Damage(h.TotalHealth(), nullptr);  // the killing shot postpones nothing
  EXPECT_EQ(Count("actor.ResetAttack"), 2);
}

struct BloodCase {
  const char* name;
  bool hostage;
  // The phone matters for soldiers only: a hostage bleeds on a weak one too, as long as the hit is
  // the player's.
  bool goodPhone;
  bool fromPlayer;
  bool expectBlood;
};

TEST_F(SoldierHealthTest, BloodSpraysForThePlayersHits) {
  const BloodCase cases[] = {
      {"soldier, capable phone", false, true, true, true},
      {"soldier, weak phone", false, false, true, false},
      {"soldier, not the player's hit", false, true, false, false},
      {"hostage, weak phone", true, false, true, true},
      {"hostage, not the player's hit", true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetGoodPhone(world, c.goodPhone);
    Health* h = nullptr;
    if (c.hostage) h = Make("Prefabs/Character/Hostage").GetComponent<HostageHealth>();
    else h = &Soldier(100);
    Settle();
    // Systems from earlier cases may still be in the world, so the check looks for a rise in their
    // number and not for a fixed count.
    const int before = static_cast<int>(world.FindComponents<eng::ParticleSystem>().size());
    const HitParam shot = PlayersShot({1, 2, 3});
    h->Damage(10, c.fromPlayer ? &shot : nullptr);
    const auto systems = world.FindComponents<eng::ParticleSystem>();
    EXPECT_EQ(static_cast<int>(systems.size()) > before, c.expectBlood);
    if (!c.expectBlood) continue;
    eng::SceneObject* spray = nullptr;
    for (auto* p : systems)
      if (p->Owner().Name() == "FX_Bloodshot_04") spray = &p->Owner();
    ASSERT_NE(spray, nullptr);
    EXPECT_EQ(spray->Position(), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(spray->Parent() != nullptr, !c.hostage) << "a soldier's spray goes into the temporary container";
    EXPECT_FALSE(systems.back()->IsPlaying()) << "the particles wait for the pool to place the spray";
    Step(2);
    for (auto* p : spray->GetComponentsInChildren<eng::ParticleSystem>()) EXPECT_TRUE(p->IsPlaying());
    Step(40);
    EXPECT_EQ(MvObjectPool::Instance().GetPool(TemplateURI::blood).FreeSize(), 1) << "back in its pool";
    // The pool is reached through a shared instance, so it is emptied here to let the next case
    // start without a leftover spray.
    MvObjectPool::Instance().Clear();
  }
}

TEST_F(SoldierHealthTest, ADeadSoldierGoesAfterItsTimeOthersStay) {
  EnemyHealth& soldier = Soldier(50);
  // A handle turns false once its object is destroyed, so it can be asked after the removal, when
  // the soldier reference must no longer be used.
  eng::Handle<eng::SceneObject> body = &soldier.Owner();
  Health& hostage = *Make("Prefabs/Character/Hostage").GetComponent<HostageHealth>();
  eng::Handle<eng::SceneObject> hostageBody = &hostage.Owner();
  Settle();
  soldier.Damage(50, nullptr);
  hostage.Damage(100, nullptr);
  // The colliders must be off right after the hit, before another frame runs; the argument true
  // includes inactive children.
  for (auto* c : body->GetComponentsInChildren<eng::Collider>(true)) EXPECT_FALSE(c->Enabled());
  world.GetTime().SetTimeScale(0.0f);
  Step(600);
  EXPECT_TRUE(body) << "time standing still holds the body";
  world.GetTime().SetTimeScale(1.0f);
  // No game time passed while the scale was 0, so this still equals the moment of death.
  const float diedAt = world.GetTime().GameTime();
  // The wait gives up after 600 frames, so the next line is what tells a removal from a timeout.
  StepUntil([&] { return !body; }, 600);
  EXPECT_FALSE(body);
  EXPECT_NEAR(world.GetTime().GameTime() - diedAt, config->deadDisapearTime, 0.05f);
  EXPECT_TRUE(hostageBody) << "a hostage stays";
}

}  // namespace
}  // namespace qJ::test
