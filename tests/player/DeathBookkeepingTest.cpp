// What each kind's death tells the rest of the level, in order.
#include <functional>

#include "data/tables/PMConfigReader.h"
#include "framework/debug/GlobalReference.h"
#include "player/health/BarrelHealth.h"
#include "player/health/EnemyCarHealth.h"
#include "player/health/EnemyHealth.h"
#include "player/health/HelicopterHealth.h"
#include "player/health/HostageHealth.h"
#include "player/health/ScoreObjectHealth.h"
#include "player/health/TargetHealth.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

using Lines = std::vector<std::string>;

// Ready makes and dresses a thing, Kill shoots it once, and the test compares the lines logged in
// between with an exact list. The order of the lines is part of the check, so moving a step in a
// health class's death code fails here even if the same calls are made.
class DeathBookkeepingTest : public HealthFixture {
 protected:
  // The player and the scene camera need these names because the expected sound lines end in "at
  // Player" or "at SceneCamera".
  DeathBookkeepingTest() {
    auto& refs = world.CreateObject("References").AddComponent<GlobalReference>();
    refs.player = &world.CreateObject("Player");
    refs.camScene = &world.CreateObject("SceneCamera");
    mission->totalEnemyNum = 99;  // no kill here completes the level
  }

  // The kind's thing, ready to die: set up, its bar made, the log cleared.
  Health& Ready(const std::string& path, const std::function<Health&(eng::SceneObject&)>& dress) {
    eng::SceneObject& thing = Make(path);
    Health& health = dress(thing);
    // The order matters: dress adds its components before Settle, so set-up runs with them
    // present, and the log is cleared last, so nothing from set-up or from making the bar shows
    // among the death's lines.
    Settle();
    health.GetBloodBar();
    log.clear();
    return health;
  }
  // The player's killing shot on the thing's own collider.
  void Kill(Health& health) {
    eng::ColliderHit hit;
    hit.object = &health.Owner();
    hit.point = health.Owner().Position();
    const HitParam shot(hit);
    // Far above the largest total used here, the helicopter's 300, so one hit kills every kind.
    health.Damage(100000, &shot);
  }
  static FakeActor& Actor(eng::SceneObject& thing, bool mustKill) {
    auto& actor = thing.AddComponent<FakeActor>();
    actor.mustKill = mustKill;
    return actor;
  }

  // Only these prefixes are compared. A death that logs under a new prefix passes unnoticed until
  // the prefix is added.
  Lines Watched() const {
    return Only({"actor.Dead", "actor.WalkEnd", "anim.", "weapons.", "bots.", "sound", "map.", "score.", "mission.",
                 "fire.", "ui.", "bar.", "hud.Remove"});
  }
};

// dress adds what the prefab needs for the case and returns the health to kill, since each kind
// has its own class.
struct DeathCase {
  const char* name;
  const char* path;
  std::function<Health&(eng::SceneObject&)> dress;
  Lines expect;
};

TEST_F(DeathBookkeepingTest, EachKindsDeathRunsItsBookkeepingInOrder) {
  // Read from the game's table, so the expected score text follows a change of the data.
  const int oneShot = Database::PMConfig::PMConfigReader::Instance().exGlobal.OneShotKillScore();
  // The lists also fix what must be absent: the hostage logs no KillOneEnemy, and the barrel logs
  // no mission line at all. The bars end at 0, such as 0/50, although the hit is 100000.
  const DeathCase cases[] = {
      {"enemy soldier", "Prefabs/Character/EnemySoldier",
       [](eng::SceneObject& o) -> Health& {
         Actor(o, true);
         o.AddComponent<FakeAnimation>();
         return *o.GetComponent<EnemyHealth>();
       },
       {"actor.Dead", "mission.KillOneEnemy", "bots.ReadyAttack", "actor.WalkEnd", "sound enemy-dead", "anim.Dead",
        "bar.Hitted 0/50", "map.RemoveIcon EnemySoldier", "mission.IsSucceed"}},
      {"hostage", "Prefabs/Character/Hostage",
       [](eng::SceneObject& o) -> Health& {
         Actor(o, false);
         return *o.GetComponent<HostageHealth>();
       },
       {"actor.Dead", "mission.IsSucceed"}},
      {"range target killed by its first hit", "Prefabs/Character/EnemyStaticTarget",
       [](eng::SceneObject& o) -> Health& { return *o.GetComponent<TargetHealth>(); },
       {"sound fx_target_down", "mission.KillOneEnemy", "mission.AddOneShotKill",
        "ui.PopScore EnemyStaticTarget/headcollider " + std::to_string(oneShot), "bar.Hide", "mission.IsSucceed"}},
      {"score object", "Prefabs/Scene/CrateL",
       [](eng::SceneObject& o) -> Health& {
         auto& h = o.AddComponent<ScoreObjectHealth>();
         // A value set only here, so "score.AddScore 40" shows that the object's own score is paid
         // out.
         h.score = 40;
         return h;
       },
       {"hud.Remove CrateL", "score.AddScore 40", "bar.Hitted 0/30", "sound fx_barrelExplode at Player",
        "mission.KillOneEnemy", "mission.IsSucceed"}},
      {"barrel", "Prefabs/Scene/barrel01",
       [](eng::SceneObject& o) -> Health& { return *o.GetComponent<BarrelHealth>(); },
       {"score.AddScore 100", "bar.Hitted 0/30", "sound fx_barrelExplode at SceneCamera"}},
      {"enemy car", "Prefabs/Vehicle/TroopCarrier_1",
       [](eng::SceneObject& o) -> Health& {
         Actor(o, true);
         return *o.GetComponent<EnemyCarHealth>();
       },
       {"actor.Dead", "mission.KillOneEnemy", "bar.Hitted 0/150", "sound fx_barrelExplode at SceneCamera",
        "mission.IsSucceed"}},
      {"helicopter", "Prefabs/Vehicle/Enemy_helicopter",
       [](eng::SceneObject& o) -> Health& {
         Actor(o, true);
         o.AddComponent<FakeHelicWeapons>();
         return *o.GetComponent<HelicopterHealth>();
       },
       {"actor.Dead", "mission.KillOneEnemy", "bar.Hitted 0/300", "weapons.Dead", "mission.IsSucceed"}},
  };
  // Nothing is destroyed between cases. The soldier and the hostage are already dead when the
  // barrel blows up, so its list holds only its own lines; keep this in mind when changing the
  // order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Health& health = Ready(c.path, c.dress);
    Kill(health);
    EXPECT_EQ(Watched(), c.expect);
    log.clear();
    Kill(health);
    EXPECT_EQ(Watched(), Lines{}) << "a second killing hit changes nothing";
  }
}

TEST_F(DeathBookkeepingTest, AKillThatCompletesTheMissionStopsTheFiringAtOnce) {
  // Makes the fake mission answer yes when the death asks it, which must lead to StopFire as the
  // last line.
  mission->succeed = true;
  Health& soldier = Ready("Prefabs/Character/EnemySoldier", [](eng::SceneObject& o) -> Health& {
    Actor(o, true);
    return *o.GetComponent<EnemyHealth>();
  });
  Kill(soldier);
  const Lines tail{"mission.IsSucceed", "fire.StopFire"};
  const Lines seen = Only({"mission.", "fire."});
  // Guards the iterator arithmetic below: end() - 2 is undefined on a shorter list.
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(Lines(seen.end() - 2, seen.end()), tail);
}

TEST_F(DeathBookkeepingTest, TheCrashFollowsTheHelicoptersDeath) {
  Health& heli = Ready("Prefabs/Vehicle/Enemy_helicopter", [](eng::SceneObject& o) -> Health& {
    Actor(o, true);
    return *o.GetComponent<HelicopterHealth>();
  });
  Kill(heli);
  // No frame has run since the kill, which is also why the helicopter's list in the test above has
  // no crash sound.
  EXPECT_EQ(Count("sound fx_barrelExplode at SceneCamera"), 0) << "the crash waits";
  StepUntil([&] { return Count("sound fx_barrelExplode at SceneCamera") == 1; }, 30);
  // StepUntil gives up after 30 frames and its result is not used, so this line is what fails if
  // the crash never comes.
  EXPECT_EQ(Count("sound fx_barrelExplode at SceneCamera"), 1);
}

}  // namespace
}  // namespace qJ::test
