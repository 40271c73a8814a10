// Hostages: the body's animation machine, the scripts they walk on the navmesh, and their
// death, which fails the mission whoever fired.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataComponents.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UISprite.h"
#include "framework/scene/MySceneParm.h"
#include "level/LevelLoader.h"
#include "level/actor/HostageAI.h"
#include "level/anim/HostageAnimationController.h"
#include "player/health/HostageHealth.h"
#include "tests/level/ActorFixture.h"
#include "tests/level/StoredTemplate.h"
#include "tests/player/HealthFakes.h"

namespace qJ::test {
namespace {

using Body = HostageAnimationController;
using S = Body::HostageStateEnum;
// At the animation tests' frame of 0.125 s, six frames make 0.75 s, which also outlasts the 0.4 s
// hold of a flinch.
constexpr int kSettle = 6;  // frames enough for any queued change to be applied
// The figure loads its clips from this list and PlayingSuffixes reports in its order, so a clip
// left out here would be neither loaded nor noticed.
constexpr const char* kSuffixes[] = {"Crouch_idle", "Crouch_dead", "Crouch_hit", "stand_idle",
                                     "stand_dead",  "stand_hit",   "stand_walk", "stand_run"};

// The enum's value is the index into the table, so the names must keep the enum's order; a state
// past Idle would read beyond the end.
const char* StateName(S state) {
  constexpr const char* names[] = {"Crouch", "Stand", "Hit", "Dead", "Walk", "Run", "Idle"};
  return names[static_cast<int>(state)];
}

// A hostage's figure: the body at the root, the clips on the model child "hostage" (the clips
// name bones this bare figure lacks; they are passed over).
class HostageFigure {
 public:
  // The root has to exist before the body of the constructor runs, because the model child is
  // created under it.
  explicit HostageFigure(eng::World& world) : root_(world.CreateObject("Hostage")) {
    eng::RegisterAnimComponents(world.Registry());
    animation_ = &world.CreateObject("hostage", &root_).AddComponent<eng::Animation>();
    for (const char* suffix : kSuffixes)
      animation_->AddClip("Anim/Hostage/Hostage_" + std::string(suffix));
  }
  eng::SceneObject& Root() const { return root_; }
  eng::Animation& Animation() const { return *animation_; }
  // A clip is added by its path, Anim/Hostage/Hostage_stand_idle, but asked for by the last part
  // alone, Hostage_stand_idle.
  bool Playing(const std::string& suffix) const {
    return animation_->IsPlaying("Hostage_" + suffix);
  }
  // The suffixes of the clips playing now.
  std::vector<std::string> PlayingSuffixes() const {
    // Collects every match instead of stopping at the first, so a clip left playing beside the
    // expected one shows up in the comparison.
    std::vector<std::string> out;
    for (const char* suffix : kSuffixes)
      if (Playing(suffix)) out.emplace_back(suffix);
    return out;
  }

 private:
  // A reference into the world, which owns the object: dropping the figure does not destroy the
  // hostage, so the tests call world.Destroy themselves.
  eng::SceneObject& root_;
  eng::Animation* animation_ = nullptr;
};

class HostageAnimationTest : public eng::test::EngineTest {
 protected:
  // Three frames make 0.375 s, just short of the hold, and four make 0.5 s.
  static constexpr float kDelta =
      0.125f;  // exact in binary: the 0.4 s hold ends in the fourth frame

  HostageAnimationTest() { Database::RegisterDataComponents(world.Registry()); }
  // The scene manager is a singleton that outlives the test, so the Play parameter set by the
  // easy-level test would otherwise carry over into later tests.
  ~HostageAnimationTest() override {
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play, nullptr);
  }

  // A fresh hostage whose machine has entered its first state.
  Body& Make() {
    // Replaces the figure of the case before, whose hostage must already have been destroyed
    // through Remove or he would stay in the world.
    figure = std::make_unique<HostageFigure>(world);
    Body& body = figure->Root().AddComponent<Body>();
    Frames(kSettle);
    return body;
  }
  // After this the figure still refers to the destroyed objects, so it must not be asked about
  // clips until Make has built a new one.
  void Remove() {
    world.Destroy(&figure->Root());
    Frames(1);
  }
  void Frames(int count) { Step(count, kDelta); }
  // Looks after each frame because a short clip such as a flinch can be over by the end of the
  // wait. It returns on the first frame that shows the clip, so anywhere from one frame to the
  // full count may have run.
  bool SeenPlaying(const std::string& suffix, int frames = kSettle) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (figure->Playing(suffix)) return true;
    }
    return false;
  }

  std::unique_ptr<HostageFigure> figure;
};

using Requests = std::vector<std::function<void(Body&)>>;
// Wrapping the calls lets a case table hold requests as data and play them on whichever body the
// case makes.
const auto kIdle = [](Body& b) { b.Idle(); };
const auto kWalk = [](Body& b) { b.Walk(); };
const auto kRun = [](Body& b) { b.Run(); };
const auto kCrouch = [](Body& b) { b.CrouchAim(); };
const auto kDead = [](Body& b) { b.Dead(); };

// Each case gets a new hostage, so neither a posture nor a queued change leaks from one row into
// the next.
TEST_F(HostageAnimationTest, RequestsEndInTheirStatesWithTheirClips) {
  struct Case {
    const char* label;
    // Requests inside one batch come before any frame runs: {{kWalk, kRun}} asks both at once,
    // while {{kCrouch}, {kIdle}} leaves six frames between them.
    std::vector<Requests> batches;  // a settle apart (two changes in one batch take two)
    S state;
    const char* clip;  // the one clip playing afterwards
  };
  const Case cases[] = {
      {"a fresh hostage stands idle", {}, S::Stand, "stand_idle"},
      {"walk", {{kWalk}}, S::Walk, "stand_walk"},
      {"run", {{kRun}}, S::Run, "stand_run"},
      {"crouch kneels", {{kCrouch}}, S::Crouch, "Crouch_idle"},
      {"idle after a crouch stays on his knees", {{kCrouch}, {kIdle}}, S::Idle, "Crouch_idle"},
      {"a second idle stands him up", {{kCrouch}, {kIdle}, {kIdle}}, S::Idle, "stand_idle"},
      {"idle after a walk stands", {{kWalk}, {kIdle}}, S::Idle, "stand_idle"},
      {"a run drops the walk asked in the same frame", {{kWalk, kRun}}, S::Run, "stand_run"},
      {"a crouch queues behind a walk", {{kWalk, kCrouch}, {}}, S::Crouch, "Crouch_idle"},
      {"death on his knees", {{kCrouch}, {kDead}}, S::Dead, "Crouch_dead"},
      {"death while idling on his knees falls standing",
       {{kCrouch}, {kIdle}, {kDead}},
       S::Dead,
       "stand_dead"},
      {"death while walking", {{kWalk}, {kDead}}, S::Dead, "stand_dead"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Body& body = Make();
    // An empty batch asks nothing but still runs its six frames. The crouch queued behind a walk
    // uses one to gain time for its second change.
    for (const Requests& batch : c.batches) {
      for (const auto& request : batch) request(body);
      Frames(kSettle);
    }
    // Compared as words so that a failure names the states. The std::string on one side makes it a
    // comparison of text, not of pointers.
    EXPECT_EQ(StateName(body.CurrentStateEnum()), std::string(StateName(c.state)));
    // The whole list must equal the one clip, so an earlier clip that goes on playing fails the
    // case too.
    EXPECT_EQ(figure->PlayingSuffixes(), std::vector<std::string>{c.clip});
    EXPECT_EQ(body.IsDead(), c.state == S::Dead);
    Remove();
  }
}

TEST_F(HostageAnimationTest, AFlinchFitsThePostureAndStandingStatesPickTheirClipUpAgain) {
  struct Case {
    const char* label;
    Requests posture;
    const char* flinch;
    const char* postureClip;
    // False for the crouch alone: its state stays current after the flinch, but Crouch_idle is not
    // started again.
    bool picksUp;  // the posture's clip plays again after the flinch
  };
  const Case cases[] = {
      {"on his knees the flinch plays out", {kCrouch}, "Crouch_hit", "Crouch_idle", false},
      {"idling on his knees flinches standing, then kneels again",
       {kCrouch, kIdle},
       "stand_hit",
       "Crouch_idle",
       true},
      {"standing", {}, "stand_hit", "stand_idle", true},
      {"walking", {kWalk}, "stand_hit", "stand_walk", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Body& body = Make();
    // Each request settles by itself here, so crouch followed by idle really reaches the idle on
    // his knees before the hit.
    for (const auto& request : c.posture) {
      request(body);
      Frames(kSettle);
    }
    // Taken before the hit, since a flinch is expected to come and go without changing it.
    const S posture = body.CurrentStateEnum();
    body.Hit();
    // Stops on the first frame of the flinch, which is the moment when the next check wants the
    // posture's clip to have given way.
    EXPECT_TRUE(SeenPlaying(c.flinch));
    EXPECT_FALSE(figure->Playing(c.postureClip));
    // Six more frames are 0.75 s, enough for the 0.4 s hold to end and the posture's clip to
    // return.
    Frames(kSettle);
    EXPECT_EQ(body.CurrentStateEnum(), posture);  // the flinch leaves the state current
    EXPECT_EQ(figure->Playing(c.postureClip), c.picksUp);
    Remove();
  }
}

TEST_F(HostageAnimationTest, DeathDuringAFlinchWaitsForTheHoldAndEndsTheMachine) {
  Body& body = Make();
  body.Hit();
  ASSERT_TRUE(SeenPlaying("stand_hit"));
  body.Dead();
  // One frame adds 0.125 s, less than the 0.4 s hold, so the death must still be waiting.
  Frames(1);
  EXPECT_FALSE(body.IsDead()) << "the flinch's 0.4 s hold runs out first";
  Frames(kSettle);
  ASSERT_TRUE(body.IsDead());
  // A death clip that looped would make him fall again and again; Once lets it end.
  EXPECT_EQ(figure->Animation().State("Hostage_stand_dead")->EffectiveWrapMode(),
            eng::WrapMode::Once);
  // Asks for each of the other states and a flinch after death; the state and the clip must both
  // stay as they were, which shows that Dead is final.
  for (const auto& request : Requests{kWalk, kRun, kCrouch, kIdle}) request(body);
  body.Hit();
  Frames(kSettle);
  EXPECT_EQ(body.CurrentStateEnum(), S::Dead);
  EXPECT_EQ(figure->PlayingSuffixes(), std::vector<std::string>{"stand_dead"});
}

TEST_F(HostageAnimationTest, WalksAndRunsKeepTheirSpeedOnAnEasyLevel) {
  // The parameter has to be in place before the level info is loaded, as the loader's easy mode is
  // checked right after.
  mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play,
                                             std::make_shared<mv::MySceneParm>(-7, true));
  eng::Routine build = LevelLoader::Instance().LoadLevelInfo();
  // One step of the routine is enough to settle the easy mode. The assertion after it keeps the
  // speed checks from passing on a level that is not easy.
  build.MoveNext();
  ASSERT_TRUE(LevelLoader::Instance().IsEasyMode());
  // Made after easy mode is on, so a slower speed chosen at start-up would show as well as one
  // chosen at each walk or run.
  Body& body = Make();
  body.Walk();
  Frames(kSettle);
  EXPECT_EQ(figure->Animation().State("Hostage_stand_walk")->Speed(), 1.0f);
  body.Run();
  Frames(kSettle);
  EXPECT_EQ(figure->Animation().State("Hostage_stand_run")->Speed(), 1.0f);
}

// --- the hostage as an actor ---

// A 30 x 30 floor with its navmesh; hostages made as the hostage template makes them.
class HostageActorTest : public ActorFixture {
 protected:
  HostageActorTest() {
    eng::InstallNavigation(world);
    eng::SceneObject& floor = world.CreateObject("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height of the hostages
    // and their targets.
    floor.SetPosition({0, -0.5f, 0});
    floor.AddComponent<eng::BoxCollider>().SetSize({30, 1, 30});
    // Built after the floor is placed and sized, since the mesh comes from it. EXPECT is used
    // because the ASSERT macros cannot return from a constructor.
    EXPECT_TRUE(eng::BuildOrReuseNavMesh(world, "hostage-yard", 1u << 0));
    world.Registry().Register<FakeBloodBar>();
  }

  // Both templates are members, so they last as long as the fixture and serve each hostage a test
  // makes.
  StoredTemplate bar{world, "UIPanel/BloodBar",
                     [](eng::SceneObject& root) { root.AddComponent<FakeBloodBar>(); }};
  StoredTemplate marker{world, HostageAI::kProtectMarker,
                        [](eng::SceneObject& root) { root.AddComponent<eng::UISprite>(); }};

  // A hostage at the origin running the entity's script.
  HostageAI& Hostage(const std::string& entityJson) {
    figure = std::make_unique<HostageFigure>(world);
    eng::SceneObject& o = figure->Root();
    o.AddComponent<HostageHealth>();
    o.AddComponent<Body>();
    // The agent starts disabled, the same state the template test demands; the script test then
    // sees it enabled only through a move.
    o.AddComponent<eng::NavAgent>().SetEnabled(false);
    HostageAI& hostage = o.AddComponent<HostageAI>();
    // The second argument is a step that waits for the signal BossLevel, so the script stays idle
    // until a test sends that signal.
    hostage.SetLevelEntity(Entity(entityJson), GxEvent::DefaultSignalBoss());
    return hostage;
  }

  bool SeenPlaying(const std::string& suffix) {
    for (int i = 0; i < kSettle; ++i) {
      Frames(1);
      if (figure->Playing(suffix)) return true;
    }
    return false;
  }

  std::unique_ptr<HostageFigure> figure;
};

// Level-file steps.
std::string Step(int type) { return "{\"eventType\": " + std::to_string(type) + "}"; }
// The target is given in the level file's thousandths, so 4000 means z = 4. It lies straight ahead
// of the origin with no turn.
std::string MoveTo(int type, int zThousandths) {
  return "{\"eventType\": " + std::to_string(type) +
         R"(, "moveTarget": {"position": {"x": 0, "y": 0, "z": )" + std::to_string(zThousandths) +
         R"(}, "rotation": {"x": 0, "y": 0, "z": 0}}})";
}
// The steps are built out here at namespace scope because inside a fixture the name Step finds the
// member that runs frames.
const std::string kCrouchStep = Step(9);
const std::string kStandStep = Step(10);
const std::string kAttackStep = Step(2);
const std::string kWalk4 = MoveTo(0, 4000);
const std::string kRun4 = MoveTo(1, 4000);

// Drives each script from its JSON to its end and compares the history of states, not just the
// last one, so a skipped or extra state fails.
TEST_F(HostageActorTest, ScriptsDriveTheBodyAndTheAgent) {
  struct Case {
    const char* label;
    std::vector<std::string> steps;
    bool started;        // the start signal comes
    const char* states;  // the body's states as they came, one word each
    const char* clip;    // playing at the end
    // Compared with the speed last seen while the agent was enabled: 1.7 for a walk and 3.0 for a
    // run.
    float speed;         // the agent's speed while it moved (0: it never moved)
    float endZ;          // where the hostage stands at the end
  };
  const Case cases[] = {
      {"nothing before the start", {kCrouchStep}, false, "Stand", "stand_idle", 0, 0},
      {"kneels", {kCrouchStep}, true, "Stand Crouch", "Crouch_idle", 0, 0},
      {"standing up leaves the posture alone",
       {kCrouchStep, kStandStep},
       true,
       "Stand Crouch",
       "Crouch_idle",
       0,
       0},
      {"walks to the target and idles standing there",
       {kCrouchStep, kWalk4, kStandStep},
       true,
       "Stand Crouch Walk Idle",
       "stand_idle",
       1.7f,
       4},
      {"runs there, then kneels",
       {kRun4, kCrouchStep},
       true,
       "Stand Run Idle Crouch",
       "Crouch_idle",
       3.0f,
       4},
      {"an attack stops the walk where it is",
       {kWalk4, kAttackStep},
       true,
       "Stand Walk Idle",
       "stand_idle",
       1.7f,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The lambda joins the steps and is called on the spot. The comma goes in front of each step
    // but the first, as a trailing one would break the JSON.
    HostageAI& hostage = Hostage("\"targetMission\": 2, \"events\": [" + [&] {
      std::string joined;
      for (const std::string& s : c.steps) joined += (joined.empty() ? "" : ",") + s;
      return joined;
    }() + "]");
    // A frame runs before the signal so that the script is already waiting when it comes.
    Frames(1);
    if (c.started) hostage.Signal("BossLevel");
    std::string states;
    S last = S::Dead;  // not a state a living hostage shows
    float speed = 0.0f;
    // The state is read after each of the 80 frames and added only when it changes, so a long walk
    // gives the single word Walk.
    for (int frame = 0; frame < 80; ++frame) {
      Frames(1);
      const S now = hostage.animController->CurrentStateEnum();
      if (now != last) states += (states.empty() ? "" : " ") + std::string(StateName(now));
      last = now;
      // Kept from the last frame with the agent on, because the agent is off again by the time the
      // loop ends. Without a move it stays 0.
      if (hostage.agent->Enabled()) speed = hostage.agent->Speed();
    }
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(figure->PlayingSuffixes(), std::vector<std::string>{c.clip});
    EXPECT_EQ(speed, c.speed);
    EXPECT_FALSE(hostage.agent->Enabled()) << "every move ends with the agent off";
    EXPECT_NEAR(hostage.Owner().Position().z, c.endZ, 0.05f);
    world.Destroy(&hostage.Owner());
    Frames(1);
  }
}

// Runs the same death twice, and the expected trace is identical whether the player or an enemy
// fired.
TEST_F(HostageActorTest, HisDeathFailsTheMissionWhoeverFiredAndHisMarkerStays) {
  for (const bool byPlayer : {true, false}) {
    SCOPED_TRACE(byPlayer ? "the player's shot" : "enemy fire");
    // The trace is compared whole below, so entries of the first pass must not remain for the
    // second.
    trace.clear();
    HostageAI& hostage =
        Hostage(R"("targetMission": 2, "score": 40, "events": [)" + kCrouchStep + "]");
    Frames(1);
    hostage.Signal("BossLevel");
    Frames(kSettle);
    ASSERT_TRUE(hostage.health);
    HostageHealth& health = *hostage.health;
    // The cast gives null for any other kind of bar, and the assertion stops the test before
    // showDuration is read.
    auto* bar = dynamic_cast<FakeBloodBar*>(health.GetBloodBar());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->showDuration, HostageAI::kBarShowSeconds);
    EXPECT_EQ(Joined(),
              "marker BloodBar over Hostage at 2.2 marker protect_target over Hostage at 2.6");

    HitParam enemyFire;
    enemyFire.isFromPlayer = false;
    // A small hit comes first: he must flinch and live, and the trace must gain nothing from it.
    health.Damage(10, &enemyFire);
    EXPECT_TRUE(SeenPlaying("Crouch_hit"));
    HitParam shot;
    shot.isFromPlayer = byPlayer;
    // With 10 already lost, damage equal to TotalHealth is enough to kill him.
    health.Damage(health.TotalHealth(), &shot);
    // The actor is dead at once, before another frame runs. The body's own death is checked only
    // after twelve more frames, as the flinch may still be holding it back.
    EXPECT_TRUE(hostage.IsDead());
    // A protected hostage counts no kill; his score is added and the mission fails.
    EXPECT_EQ(
        Joined(),
        "marker BloodBar over Hostage at 2.2 marker protect_target over Hostage at 2.6 score 40 "
        "fail HostageBeenKilled");
    Frames(kSettle * 2);
    EXPECT_TRUE(hostage.animController->IsDead());
    EXPECT_EQ(figure->PlayingSuffixes(), std::vector<std::string>{"Crouch_dead"});
    ASSERT_TRUE(hostage.warn);
    EXPECT_TRUE(hostage.warn->ActiveSelf()) << "the protect marker stays after his death";
    // The marker outlives him, so it is destroyed separately; otherwise it would still be there in
    // the second pass.
    world.Destroy(hostage.warn.Get());
    world.Destroy(&hostage.Owner());
    Frames(1);
  }
}

TEST_F(HostageActorTest, AHostageKilledOnHisWayFallsWhereHeIs) {
  HostageAI& hostage = Hostage("\"targetMission\": 2, \"events\": [" + kRun4 + "]");
  Frames(1);
  hostage.Signal("BossLevel");
  // The two assertions below make sure that he is well between the start at 0 and the target at 4,
  // or staying in place would prove nothing.
  Frames(12);  // on his way
  const float z = hostage.Owner().Position().z;
  ASSERT_GT(z, 0.5f);
  ASSERT_LT(z, 3.5f);
  // The damage carries no hit details, so dying must work without them.
  hostage.health->Damage(100000, nullptr);
  // A hostage still running would cover far more than the 0.01 allowed below in these 16 frames.
  Frames(16);
  EXPECT_NEAR(hostage.Owner().Position().z, z, 0.01f);
  EXPECT_FALSE(hostage.agent->Enabled());
}

}  // namespace
}  // namespace qJ::test
