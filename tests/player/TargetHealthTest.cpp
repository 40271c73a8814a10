// Range targets: hits counted while standing, the one-shot reward, the fall, the pool and the
// standing up again; score objects: invisible, blown up where they were shot.
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TweenRotation.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TemplateURI.h"
#include "player/health/ScoreObjectHealth.h"
#include "player/health/TargetHealth.h"
#include "player/receivers/TargetColliderReceiver.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

using Lines = std::vector<std::string>;

class TargetHealthTest : public HealthFixture {
 protected:
  // The target comes from the pool instead of being built by hand, so a test can later watch it go
  // back there. Its total is set before the caller runs Settle.
  TargetHealth& PooledTarget(int total) {
    eng::SceneObject* o = MvObjectPool::Instance().Obtain(TemplateURI::target, 1000.0f);
    auto* h = o->GetComponent<TargetHealth>();
    h->SetTotalHealth(total);
    return *h;
  }
  // The name must be a child of EnemyStaticTarget that carries a receiver, because both lookups
  // are dereferenced at once.
  static TargetColliderReceiver& Part(TargetHealth& h, const char* name) {
    return *h.Owner().FindChild(std::string("EnemyStaticTarget/") + name)->GetComponent<TargetColliderReceiver>();
  }
};

struct OneShotCase {
  const char* name;
  std::vector<int> hits;  // body-part damages in order
  // Counts hits up to and including the one that kills.
  int expectHitNum;
  bool expectBonus;
};

TEST_F(TargetHealthTest, OnlyAKillByTheFirstHitEarnsTheOneShotBonus) {
  const OneShotCase cases[] = {
      {"killed by its first hit", {100}, 1, true},
      {"two hits, the second kills", {50, 50}, 2, false},
      {"hits while falling are not counted", {100, 100, 100}, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TargetHealth& h = PooledTarget(100);
    Settle();
    // Lines logged while the target was set up are dropped, so the counts below cover this case's
    // hits alone.
    log.clear();
    for (int d : c.hits) Part(h, "bodycollider").Damage(d, nullptr);
    EXPECT_EQ(h.hitNum, c.expectHitNum);
    // With 50 and 50 against a total of 100 the kill comes at hitNum 2, so no bonus. With three
    // hits of 100 the first one fells the target, and the other two change neither hitNum nor the
    // kill count.
    EXPECT_EQ(Count("mission.AddOneShotKill"), c.expectBonus ? 1 : 0);
    EXPECT_EQ(Count("mission.KillOneEnemy"), 1);
    EXPECT_EQ(Only({"ui.PopEnemyDamage"}), (Lines{"ui.PopEnemyDamage EnemyStaticTarget/bodycollider 1"}))
        << "the part's text when the hit felled the target, once";
  }
}

TEST_F(TargetHealthTest, AFallenTargetReturnsToItsPoolAndStandsUpAgain) {
  TargetHealth& h = PooledTarget(60);
  Settle();
  // 30 points doubled by the head make 60, exactly the total, so one hit fells the target.
  Part(h, "headcollider").Damage(30, nullptr);
  EXPECT_EQ(h.CurrentHealth(), 0) << "the head's factor 2";
  auto* fall = h.FallTarget()->GetComponent<eng::TweenRotation>();
  ASSERT_NE(fall, nullptr);
  EXPECT_EQ(fall->to, (eng::Vector3{-90, 0, 0}));
  EXPECT_EQ(fall->duration, TargetHealth::fallDuration);
  MvPool& pool = MvObjectPool::Instance().GetPool(TemplateURI::target);
  // Checking after 20 steps and again after 35 bounds the return from both sides: neither too
  // early nor too late.
  Step(20);
  EXPECT_EQ(pool.FreeSize(), 0);
  Step(15);
  EXPECT_EQ(pool.FreeSize(), 1) << "half a second after the fall";
  // The tween's -90 reads back as 270.
  EXPECT_NEAR(h.FallTarget()->LocalEulerAngles().x, 270.0f, 0.5f) << "lying";

  log.clear();
  // With the counter at zero and the total at 60 again, the 60-point body hit below is both a
  // first hit and a kill.
  h.hitNum = 0;
  h.SetTotalHealth(60);
  h.Stand();
  EXPECT_EQ(Only({"sound"}), (Lines{"sound fx_target_up"}));
  // This is the pointer fetched before the fall, so standing up has to drive the same tween, now
  // starting from the lying pose.
  EXPECT_EQ(fall->from, (eng::Vector3{-90, 0, 0}));
  Step(40);
  EXPECT_NEAR(h.FallTarget()->LocalEulerAngles().x, 0.0f, 0.5f) << "standing";
  Part(h, "bodycollider").Damage(60, nullptr);
  EXPECT_EQ(Count("mission.AddOneShotKill"), 1) << "a new stand counts anew";
}

TEST_F(TargetHealthTest, AScoreObjectVanishesAndExplodesWhereItWasShot) {
  eng::SceneObject& crate = Make("Prefabs/Scene/CrateS", {5, 0, 5});
  auto& h = crate.AddComponent<ScoreObjectHealth>();
  h.score = 25;
  Settle();
  EXPECT_EQ(h.TotalHealth(), ScoreObjectHealth::kDefaultTotal);
  EXPECT_EQ(Only({"hud.Add"}), (Lines{"hud.Add CrateS Marker", "hud.Add CrateS BloodBar"})) << "marker, then bar";
  EXPECT_EQ(h.bloodBar.Get() ? dynamic_cast<FakeBloodBar*>(h.bloodBar.Get())->showDuration : 0.0f,
            ScoreObjectHealth::kBarShowDuration);
  // The lid is a separate object at height 0.7, so a blast placed at the crate's own origin would
  // be told apart from one placed at the part hit.
  eng::SceneObject& part = world.CreateObject("Lid");
  part.SetPosition({5, 0.7f, 5});
  eng::ColliderHit hit;
  hit.object = &part;
  const HitParam shot(hit);
  h.Damage(30, &shot);
  for (auto* r : crate.GetComponentsInChildren<eng::MeshRenderer>(true)) EXPECT_FALSE(r->Enabled());
  ASSERT_EQ(h.effects.size(), 1u);
  eng::SceneObject* blast = h.effects.front().Get();
  // The blast is a child of the crate, yet its world position is the lid's.
  EXPECT_EQ(blast->Parent(), &crate);
  EXPECT_EQ(blast->Position(), part.Position());
  EXPECT_EQ(Count("score.AddScore 25"), 1);
  EXPECT_EQ(Count("mission.KillOneEnemy"), 1) << "a kill even when the mission counts no enemies";
}

}  // namespace
}  // namespace qJ::test
