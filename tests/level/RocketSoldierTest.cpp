// The rocket soldier and the friendly soldier as a level runs them, on the game's own templates:
// the rocket's warning, flight and kill, the shot a hit postpones, the impact that a finished
// level voids; the friend's one-point hits, his long health bar and the failure his death is.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UIWidget.h"
#include "level/LevelLoader.h"
#include "level/actor/FriendAI.h"
#include "level/actor/RPGAI.h"
#include "level/actor/RPGWeapon.h"
#include "player/health/EnemyHealth.h"
#include "tests/level/SoldierRig.h"
#include "tests/level/StoredTemplate.h"
#include "tests/player/HealthFakes.h"
#include "tests/support/SoundsTestDouble.h"

namespace qJ::test {
namespace {

// The calls a sound makes, with the game second it was asked at.
struct TimedSounds : SoundsTestDouble {
  // Must be set before the first sound, since Play reads the clock through it without a null
  // check.
  const eng::World* world = nullptr;
  std::vector<std::pair<std::string, float>> played;
  void Play(std::string_view clip) override {
    played.emplace_back(std::string(clip), static_cast<float>(world->GetTime().GameTime()));
  }
  // Sounds played at an object land in the same list, so First finds a clip whichever overload was
  // called.
  void Play(std::string_view clip, const eng::SceneObject&) override { Play(clip); }
  void PlayEnemyHit() override {}
  void PlayEnemyDead() override {}
  // The game second of the clip's first call; none when it never sounded.
  std::optional<float> First(std::string_view clip) const {
    // The list is in call order, so the first match is the earliest call.
    for (const auto& [name, at] : played)
      if (name == clip) return at;
    return std::nullopt;
  }
};

// The mission that also hears why it failed.
struct FailingMission : RigMission {
  std::vector<std::string> fails;
  void MissionFail(std::string_view reason) override { fails.emplace_back(reason); }
};

// Ev and Hold are made public because the script constant below is built at namespace scope,
// outside the fixture.
class RocketSoldierTest : public SoldierRig {
 public:
  using SoldierRig::Ev;
  using SoldierRig::Hold;

 protected:
  RocketSoldierTest() {
    sounds->world = &world;
    world.SetService<ISoundManager>(sounds);
    world.SetService<ILevelMissionManager>(failing);
    world.Registry().Register<FakeBloodBar>();
    start = world.GetTime().GameTime();
  }
  // The flight time is static and outlives the test, so it is put back to 1 s for whichever test
  // runs next.
  ~RocketSoldierTest() override { RPGAI::rpgFlyTime = 1.0f; }

  // A rocket soldier 30 m ahead of the player on the script `events`.
  RPGAI& Rocket(const std::string& events) {
    eng::SceneObject* made = Make("Prefabs/Character/Enemy_RPG", {0, 0, 30});
    RPGAI* rocket = made ? made->GetComponent<RPGAI>() : nullptr;
    // Throws because the ASSERT macros return without a value and cannot be used in a function
    // that returns a reference; the exception still fails the test.
    if (!rocket) throw std::runtime_error("no rocket soldier");
    // The record is set before the signal is sent, with `events` pasted into its JSON array, so
    // the argument must be comma-separated events without the brackets.
    rocket->SetLevelEntity(Entity(R"("attackTarget": 4, "score": 250, "events": [)" + events + "]"),
                           GxEvent::DefaultSignalBoss());
    rocket->Signal("BossLevel");
    return *rocket;
  }
  // The subtraction is done in double and only the small difference is narrowed, which keeps
  // precision however long the world has run.
  float Now() const { return static_cast<float>(world.GetTime().GameTime() - start); }
  // Game seconds from the case's start to the clip's first call; none when it never sounded.
  std::optional<float> Since(std::string_view clip) const {
    const std::optional<float> at = sounds->First(clip);
    return at ? std::optional<float>(*at - static_cast<float>(start)) : std::nullopt;
  }
  // Takes a moment counted from `start`, not a duration: Until(0.5f) followed by Until(2.0f) runs
  // 1.5 s more. The half frame of slack keeps rounding in the clock from adding an extra frame.
  void Until(float seconds) {
    while (Now() < seconds - kFrame / 2) Frames(1);
  }
  // The rockets in flight or parked: the pool's objects of the rocket template.
  std::vector<eng::SceneObject*> Rockets() const {
    std::vector<eng::SceneObject*> out;
    // Matches on a part of the name, so it also finds objects whose name carries something before
    // or after the template's.
    for (eng::SceneObject* o : TempContainer::Instance().Owner().Children())
      if (o->Name().find("RPGRocket_Enemy") != std::string::npos) out.push_back(o);
    return out;
  }

  // Puts the fake bar on the stored health bar template, which lets the friend's test read the
  // show duration from it.
  StoredTemplate bar{world, "UIPanel/BloodBar",
                     [](eng::SceneObject& root) { root.AddComponent<FakeBloodBar>(); }};
  std::shared_ptr<TimedSounds> sounds = std::make_shared<TimedSounds>();
  std::shared_ptr<FailingMission> failing = std::make_shared<FailingMission>();
  double start = 0.0;
};

// Event 5 is the aim that gives the warning, event 3 waits its delay, and event 2 is the attack.
// The shot is therefore due 3 s after the warning unless something holds it back.
const std::string kAimThenAttack = RocketSoldierTest::Ev(5) + "," +
                                   RocketSoldierTest::Ev(3, "\"delaySeconds\": 3") + "," +
                                   RocketSoldierTest::Ev(2) + "," + RocketSoldierTest::Hold();

// Something done to the soldier or the level, some game seconds after a moment of his.
struct Beat {
  // Warned and Fired are the first alert and fire sounds of the case. Until that sound has come, a
  // beat tied to it cannot happen.
  enum Anchor { Start, Warned, Fired } anchor;
  float after;
  // A wound is one point of damage, a kill far more than his health, and LevelEnds only sets the
  // mission's `over` flag.
  enum What { Wound, Kill, LevelEnds } what;
};

TEST_F(RocketSoldierTest, TheRocketWarnsFliesAndKillsUnlessHeIsStoppedInTime) {
  // None expects no shot at all, ByScript one at the attack event, and the last one 5 s after the
  // latest wound, whatever the script says.
  enum class Shot { None, ByScript, FiveAfterTheLastWound };
  struct Case {
    const char* label;
    std::string events;
    std::vector<Beat> beats;
    bool warned;  // the alert call and the marker
    Shot shot;
    bool playerDies;  // a second after the launch
    int kills;
  };
  using B = Beat;
  // The waiting shot shows the numbers best: wounds at 1 and 2.5 s after the warning move it from
  // 3 s to 2.5 + 5 = 7.5 s. The kill at 2 s comes before the scripted 3 s, so no rocket leaves.
  const Case cases[] = {
      {"warned, he fires at his attack", kAimThenAttack, {}, true, Shot::ByScript, true, 0},
      {"a wound while he aims postpones the shot to 5 s after the last one",
       kAimThenAttack,
       {{B::Warned, 1.0f, B::Wound}, {B::Warned, 2.5f, B::Wound}},
       true,
       Shot::FiveAfterTheLastWound,
       true,
       0},
      {"killed while he aims, he never fires",
       kAimThenAttack,
       {{B::Warned, 1.0f, B::Wound}, {B::Warned, 2.0f, B::Kill}},
       true,
       Shot::None,
       false,
       1},
      {"killed while the rocket flies, the kill counts and the player still dies",
       kAimThenAttack,
       {{B::Fired, 0.5f, B::Kill}},
       true,
       Shot::ByScript,
       true,
       1},
      {"the level over while the rocket flies voids it",
       kAimThenAttack,
       {{B::Fired, 0.5f, B::LevelEnds}},
       true,
       Shot::ByScript,
       false,
       0},
      {"wounded before any aim, he fires unwarned",
       Hold(),
       {{B::Start, 1.0f, B::Wound}},
       false,
       Shot::FiveAfterTheLastWound,
       true,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // All cases share one world and one set of doubles, so the sounds, the player's death and the
    // mission's state are cleared before each. The start time is moved before the soldier is made,
    // so his first sound counts from this case.
    sounds->played.clear();
    playerHealth->isPlayDeadAnimation = false;
    failing->over = false;
    failing->kills = 0;
    start = world.GetTime().GameTime();
    // A killed soldier's body goes a few seconds after his death.
    eng::Handle<RPGAI> rocket(&Rocket(c.events));
    eng::Handle<EnemyHealth> health(rocket->Owner().GetComponent<EnemyHealth>());
    bool marked = false;
    std::optional<float> died;
    std::optional<float> lastWound;
    std::vector<bool> done(c.beats.size(), false);
    // Twelve game seconds cover the latest case: a shot 7.5 s after the warning and the flight
    // that follows.
    for (int frame = 0; frame < 12 / kFrame; ++frame) {
      for (std::size_t i = 0; i < c.beats.size(); ++i) {
        const Beat& beat = c.beats[i];
        const std::optional<float> anchor = beat.anchor == B::Start    ? std::optional<float>(0.0f)
                                            : beat.anchor == B::Warned ? Since(RPGAI::kAlertSound)
                                                                       : Since(RPGAI::kFireSound);
        // Skips a beat that is done, whose anchor has not sounded yet, or that is not due; half a
        // frame of slack absorbs rounding in the times.
        if (done[i] || !anchor || Now() < *anchor + beat.after - kFrame / 2) continue;
        done[i] = true;
        if (beat.what == B::Wound) {
          health->Damage(1, nullptr);
          // Overwritten by each wound, so after the loop it holds the last one, from which the
          // postponed shot is measured.
          lastWound = Now();
        }
        if (beat.what == B::Kill) health->Damage(100000, nullptr);
        if (beat.what == B::LevelEnds) failing->over = true;
      }
      Frames(1);
      // Keeps the first frame on which the player is seen dead; later frames must not move the
      // time.
      if (!died && playerHealth->isPlayDeadAnimation) died = Now();
      // Remembered across frames, because a killed soldier's body goes during the loop and his
      // marker can no longer be asked for. The handle is tested before it is used for the same
      // reason.
      marked = marked || (rocket && rocket->warn);
    }
    // Without this a case whose beat never fell due would be judged as if it had happened.
    for (bool d : done) EXPECT_TRUE(d) << "every beat came";
    const std::optional<float> warned = Since(RPGAI::kAlertSound);
    const std::optional<float> fired = Since(RPGAI::kFireSound);
    EXPECT_EQ(warned.has_value(), c.warned);
    EXPECT_EQ(marked, c.warned);
    // An ASSERT, since the timing checks below read *fired and must not run without a value.
    ASSERT_EQ(fired.has_value(), c.shot != Shot::None);
    if (c.shot == Shot::ByScript) {
      // The 3 s delay, and the script's two changes of step.
      EXPECT_GE(*fired - *warned, 3.0f);
      EXPECT_LE(*fired - *warned, 3.0f + 6 * kFrame);
    }
    if (c.shot == Shot::FiveAfterTheLastWound) {
      EXPECT_NEAR(*fired - *lastWound, 5.0f, kFrame);
    }
    ASSERT_EQ(died.has_value(), c.playerDies) << died.value_or(-1);
    if (died) {
      EXPECT_NEAR(*died - *fired, RPGAI::rpgFlyTime,
                  1.5f * kFrame);  // the impact waits from the next frame
    }
    EXPECT_EQ(failing->kills, c.kills);
    // Checked only while his body still exists. It also holds for the case where the finished
    // level voided the impact.
    if (fired && rocket) {
      EXPECT_TRUE(rocket->IsDead()) << "after the impact he counts as dead";
    }
    EXPECT_EQ(std::count_if(sounds->played.begin(), sounds->played.end(),
                            [](const auto& p) { return p.first == RPGAI::kFireSound; }),
              fired ? 1 : 0)
        << "one rocket at the most";
    // Clears this case's soldier and runs a frame, so that he is gone before the next case makes
    // its own.
    if (rocket) world.Destroy(&rocket->Owner());
    Frames(1);
  }
}

TEST_F(RocketSoldierTest, TheRocketFliesStraightBelowItsTargetAndHarmsNothing) {
  // The script attacks at once, with no aim, so the rocket is already under way half a second in.
  RPGAI& rocket = Rocket(Ev(2) + "," + Hold());
  Until(0.5f);
  const std::vector<eng::SceneObject*> rockets = Rockets();
  ASSERT_EQ(rockets.size(), 1u);
  eng::SceneObject& flying = *rockets.front();
  const eng::Vector3 muzzle = rocket.weapon->firePositionTo->Position();
  const eng::Vector3 aim =
      GlobalReference::Instance()->playerLook->Position() - eng::Vector3{0, RPGWeapon::kAimDrop, 0};
  const eng::Vector3 direction = (aim - muzzle).Normalized();
  // Both vectors have unit length, so a dot product above 0.999 allows a deviation of about 2.6
  // degrees.
  EXPECT_GT(eng::Vector3::Dot(flying.Rotation() * eng::Vector3{0, 0, -1}, direction), 0.999f)
      << "its back axis points along the flight";
  Until(2.0f);
  // Two seconds in, the flight is over, and the rocket is expected to rest where it arrived.
  EXPECT_LT(eng::Vector3::Distance(flying.Position(), aim), 0.05f);
  EXPECT_EQ(PlayerHits(), 0) << "the rocket itself deals no damage";
  EXPECT_TRUE(playerHealth->isPlayDeadAnimation) << "the impact does";
}

TEST_F(RocketSoldierTest, TheWarningShowsFromTheAimAndEachAimGlintsAnew) {
  // Two aims, each after a wait of 1 s: at 0.5 s the first wait still runs, and by 4 s both aims
  // have passed. There is no attack event, so no shot may come.
  RPGAI& rocket = Rocket(Ev(3, "\"delaySeconds\": 1") + "," + Ev(5) + "," +
                         Ev(3, "\"delaySeconds\": 1") + "," + Ev(5) + "," + Hold());
  Until(0.5f);
  EXPECT_FALSE(rocket.warn) << "no marker before the first aim";
  Until(4.0f);
  ASSERT_TRUE(rocket.warn);
  EXPECT_TRUE(rocket.warn->ActiveSelf());
  EXPECT_FLOAT_EQ(rocket.warn->GetComponent<eng::UIWidget>()->Alpha(), RPGAI::kWarnAlpha);
  std::vector<eng::SceneObject*> glints;
  for (eng::SceneObject* child : rocket.Owner().Children())
    if (child->Name() == "EnemyShine_Enemy") glints.push_back(child);
  // Each aim adds its own glint, while `shine` refers to the newest, which is the last among the
  // children.
  ASSERT_EQ(glints.size(), 2u);
  EXPECT_EQ(rocket.shine.Get(), glints.back());
  // No frame runs between this kill and the checks, so marker and glint must be hidden within the
  // Damage call itself.
  rocket.Owner().GetComponent<EnemyHealth>()->Damage(100000, nullptr);
  EXPECT_FALSE(rocket.warn->ActiveSelf());
  EXPECT_TRUE(glints.front()->ActiveSelf()) << "only the last glint goes";
  EXPECT_FALSE(glints.back()->ActiveSelf());
  EXPECT_FALSE(sounds->First(RPGAI::kFireSound));
}

// A friend beside the player, fighting the rifleman the level registered as his target.
TEST_F(RocketSoldierTest, AFriendHitsForOnePointKeepsHisBarUpLongAndHisDeathFailsTheLevel) {
  SoldierAI& enemy = Soldier({6, 0, 20}, Hold());
  // No level is loaded here, so the enemy is entered by hand in the loader's list. The loader is a
  // singleton, which is why the list is emptied at the end of the test.
  LevelLoader::Instance().loadedLevelEntities[EntityType::EnemySoldier].emplace_back(
      &enemy.Owner());
  eng::SceneObject* made = Make("Prefabs/Character/Friend", {2, 0, 0});
  FriendAI* mate = made ? made->GetComponent<FriendAI>() : nullptr;
  ASSERT_TRUE(mate);
  // The record asks for 50 damage and a hit rate of 0. The friend must disregard both: his hits
  // still land, cost one point each, and the stored damage reads 0 afterwards.
  mate->SetLevelEntity(
      Entity(
          R"("type": 8, "targetMission": 2, "attackTarget": 0, "attackDamage": 50, "hitRate": 0, "events": [)" +
          Ev(2) + "," + Hold() + "]"),
      GxEvent::DefaultSignalBoss());
  mate->Signal("BossLevel");
  auto& enemyHealth = *enemy.Owner().GetComponent<EnemyHealth>();
  const int full = enemyHealth.CurrentHealth();
  // Eight seconds allow between four and eight hits. Had the record's 50 counted, the first hit
  // alone would have broken the upper bound.
  Seconds(8);
  const int lost = full - enemyHealth.CurrentHealth();
  EXPECT_GE(lost, 4) << "he fires on his own timer, no line of sight asked";
  EXPECT_LE(lost, 8) << "one point a hit, whatever his record's attack damage";
  EXPECT_EQ(mate->GetLevelEntity()->attackDamage, 0);
  ASSERT_TRUE(mate->friendHealth);
  // The cast gives null for a bar of another type, so the check below also proves that the fake
  // was used.
  auto* friendBar = dynamic_cast<FakeBloodBar*>(mate->friendHealth->GetBloodBar());
  ASSERT_TRUE(friendBar) << "made at his first frame";
  EXPECT_EQ(friendBar->showDuration, FriendAI::kBarShowSeconds);
  // The failure is expected straight after this call, with no frame in between, and exactly once.
  mate->friendHealth->Damage(100000, nullptr);
  EXPECT_EQ(failing->fails, std::vector<std::string>{"HostageBeenKilled"});
  EXPECT_EQ(failing->kills, 0) << "a friend is no kill";
  LevelLoader::Instance().loadedLevelEntities.clear();
}

}  // namespace
}  // namespace qJ::test
