// The damage call and the point setters: whole numbers, the hooks each change runs, death once.
#include <climits>

#include "framework/debug/GlobalReference.h"

#include "player/health/Health.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

// Records the protocol's hooks.
class ProbeHealth : public Health {
 public:
  int injured = 0;
  int deaths = 0;
  int changes = 0;
  void BeInjured(const HitParam*) override { ++injured; }
  // This is the only hook that forwards to Health, so the real death sequence still runs after the
  // count. The other two just count, in place of whatever the base does there.
  void Dead(const HitParam* parm) override {
    ++deaths;
    Health::Dead(parm);
  }
  void OnCurrentBloodChange() override { ++changes; }
};

class HealthDamageTest : public HealthFixture {
 protected:
  // Writes both fields directly instead of through the setters, so no hook fires and a case may
  // begin at -5. Each call makes a new object, so counters never carry over between cases.
  ProbeHealth& Probe(int total, int current) {
    auto& h = world.CreateObject("Probe").AddComponent<ProbeHealth>();
    h.totalHealth = total;
    h.currentHealth = current;
    return h;
  }
};

struct DamageCase {
  const char* name;
  int total, current, damage;
  int expectCurrent, expectInjured, expectDeaths, expectChanges;
};

TEST_F(HealthDamageTest, DamageLowersHealsAndKills) {
  // Healing is held to the total: 90 - (-25) = 115 becomes 100. In the two INT_MAX healing rows a
  // plain int subtraction would overflow, so they pass only if the result is limited without
  // wrapping. A lethal hit reports a change and a death but no injury, and a target at or below 0
  // triggers no hook.
  const DamageCase cases[] = {
      {"a hit", 100, 100, 30, 70, 1, 0, 1},
      {"no damage still reacts", 100, 40, 0, 40, 1, 0, 1},
      {"negative damage heals up to the total", 100, 90, -25, 100, 1, 0, 1},
      {"overkill stops at 0 and dies", 100, 10, 500, 0, 0, 1, 1},
      {"exactly the rest dies", 50, 20, 20, 0, 0, 1, 1},
      {"a dead thing takes nothing", 100, 0, 10, 0, 0, 0, 0},
      {"below 0 counts as dead", 100, -5, -50, -5, 0, 0, 0},
      {"largest total healed does not wrap", INT_MAX, INT_MAX, -10, INT_MAX, 1, 0, 1},
      {"largest total hit by the smallest int", INT_MAX, INT_MAX, INT_MIN, INT_MAX, 1, 0, 1},
      {"the largest hit kills", INT_MAX, INT_MAX, INT_MAX, 0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeHealth& h = Probe(c.total, c.current);
    h.Damage(c.damage, nullptr);
    EXPECT_EQ(h.currentHealth, c.expectCurrent);
    EXPECT_EQ(h.injured, c.expectInjured);
    EXPECT_EQ(h.deaths, c.expectDeaths);
    EXPECT_EQ(h.changes, c.expectChanges);
  }
}

TEST_F(HealthDamageTest, SettersHoldTheTotalButNotZero) {
  ProbeHealth& h = Probe(100, 100);
  h.Damage(60, nullptr);
  h.SetTotalHealth(120);
  EXPECT_EQ(h.CurrentHealth(), 120) << "a new total restores full points";
  EXPECT_TRUE(h.isHealthSetted);
  h.SetCurrentHealth(500);
  EXPECT_EQ(h.CurrentHealth(), 120);
  h.SetCurrentHealth(-7);
  EXPECT_EQ(h.CurrentHealth(), -7);
  EXPECT_TRUE(h.IsDead());
  EXPECT_EQ(h.deaths, 0) << "a setter never runs the death";
  // One change each from Damage, SetTotalHealth and the two SetCurrentHealth calls, so the one cut
  // from 500 to 120 counts too.
  EXPECT_EQ(h.changes, 4);
}

TEST_F(HealthDamageTest, FirstFrameFillsAndRebornRefills) {
  ProbeHealth& h = Probe(80, 0);
  h.Damage(10, nullptr);
  EXPECT_EQ(h.injured, 0) << "before its first frame a thing has no points to lose";
  Settle();
  EXPECT_EQ(h.CurrentHealth(), 80);
  h.Damage(80, nullptr);
  // Without the refill the next hit would find a dead target and deaths would stay at 1.
  h.Reborn();
  EXPECT_EQ(h.CurrentHealth(), 80);
  h.Damage(80, nullptr);
  EXPECT_EQ(h.deaths, 2) << "one death per life";
}

TEST_F(HealthDamageTest, SimultaneousKillingHitsDieOnce) {
  eng::SceneObject& thing = world.CreateObject("Soldier");
  auto& actor = thing.AddComponent<FakeActor>();
  auto& h = thing.AddComponent<ProbeHealth>();
  h.ai = ComponentRef<ICharactorEventAI>(&actor);
  mission->totalEnemyNum = 1;
  Settle();
  // No frame passes between the five hits. The first takes the points to 0, so the other four meet
  // a dead target. The single KillOneEnemy line is written by FakeActor::Dead, whose mustKill is
  // true by default.
  for (int i = 0; i < 5; ++i) h.Damage(1000, nullptr);
  EXPECT_EQ(h.deaths, 1);
  EXPECT_EQ(Count("actor.Dead"), 1);
  EXPECT_EQ(Count("mission.KillOneEnemy"), 1);
  EXPECT_EQ(Count("mission.IsSucceed"), 1);
}

TEST_F(HealthDamageTest, AnActorAlreadyDeadStopsTheSequence) {
  eng::SceneObject& thing = world.CreateObject("Soldier");
  auto& actor = thing.AddComponent<FakeActor>();
  actor.dead = true;
  auto& h = thing.AddComponent<ProbeHealth>();
  h.ai = ComponentRef<ICharactorEventAI>(&actor);
  Settle();
  h.Damage(1000, nullptr);
  // The whole log is checked, so a sound, bar or score line would fail this too.
  EXPECT_TRUE(log.empty()) << "no bookkeeping and no mission question";
}

TEST_F(HealthDamageTest, ABrokenActorDoesNotStopTheDeath) {
  eng::SceneObject& thing = world.CreateObject("Soldier");
  auto& actor = thing.AddComponent<FakeActor>();
  actor.throwOnDead = true;
  auto& h = thing.AddComponent<ProbeHealth>();
  h.ai = ComponentRef<ICharactorEventAI>(&actor);
  Settle();
  h.Damage(1000, nullptr);
  // FakeActor::Dead logs its line and then throws, before it sets dead or calls KillOneEnemy. That
  // is why no kill is listed, yet the mission is still asked.
  EXPECT_EQ(Only({"actor.", "mission."}), (std::vector<std::string>{"actor.Dead", "mission.IsSucceed"}));
}

TEST_F(HealthDamageTest, ADeathThatCompletesTheMissionStopsTheFiring) {
  eng::SceneObject& player = world.CreateObject("Player");
  // Both deaths below happen with succeed true, but only the second is on the object registered
  // here as the player, and that one must not stop the firing.
  world.CreateObject("Refs").AddComponent<GlobalReference>().player = &player;
  auto& thing = Probe(10, 10);
  auto& self = player.AddComponent<ProbeHealth>();
  self.totalHealth = self.currentHealth = 10;
  mission->succeed = true;
  thing.Damage(10, nullptr);
  EXPECT_EQ(Only({"mission.", "fire."}), (std::vector<std::string>{"mission.IsSucceed", "fire.StopFire"}));
  log.clear();
  self.Damage(10, nullptr);
  EXPECT_EQ(Only({"mission.", "fire."}), (std::vector<std::string>{"mission.IsSucceed"}))
      << "the player's own death asks, but never counts as the mission's end";
}

}  // namespace
}  // namespace qJ::test
