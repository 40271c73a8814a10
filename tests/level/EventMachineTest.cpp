/*
 * Feeds level-file scripts to a tracing actor and compares the words it records with the expected
 * sequence. Small helpers write the steps as JSON, the fixture turns a record into an actor, and
 * signals or a forced arrival push the script on while frames are stepped. The trace and the world
 * are shared by the cases of a test, so the tables clear the trace before each case. Scripts wait
 * for the start signal, and without it nothing is recorded. Further tests cover reported mistakes,
 * pauses, reset, replacement, the choice of target and what a death adds up.
 */
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "framework/scene/MySceneParm.h"
#include "player/health/Health.h"
#include "player/seams/ComponentRef.h"
#include "tests/level/ActorFixture.h"

namespace qJ::test {
namespace {

// Level-file steps, as the files write them.
const std::string kTarget =
    R"("moveTarget": {"position": {"x": 0, "y": 0, "z": 5000}, "rotation": {"x": 0, "y": 0, "z": 0}})";
// The extra keys come without a leading comma, which is added here: Ev(9) gives {"eventType": 9},
// and Ev(3, "\"delaySeconds\": 1") gives {"eventType": 3, "delaySeconds": 1}.
std::string Ev(int type, const std::string& more = "") {
  return "{\"eventType\": " + std::to_string(type) + (more.empty() ? "" : ", " + more) + "}";
}
// All moves share one target, since the script cases end a move by setting the actor's arrived
// flag and not by where the target lies.
std::string Move(int type) { return Ev(type, kTarget); }
std::string Wait(const std::string& signal) { return Ev(4, "\"waitSignal\": \"" + signal + "\""); }
// Wraps steps in a nested script. The terminal key is left out when empty, so a script without one
// is written just as a file would omit it. Sub(1, kCrouch) gives {"eventType": 11, "subEvent":
// {"loopTime": 1, "events": [{"eventType": 9}]}}.
std::string Sub(int loops, const std::string& steps, const std::string& terminal = "") {
  std::string sub =
      "\"subEvent\": {\"loopTime\": " + std::to_string(loops) + ", \"events\": [" + steps + "]";
  if (!terminal.empty()) sub += ", \"terminalSignal\": \"" + terminal + "\"";
  return Ev(11, sub + "}");
}
// 100 seconds outlast the 5 seconds of a case, so the script stays here. Without it a final move
// would go on repeating its arrival and lengthen the trace.
const std::string kHold = Ev(3, "\"delaySeconds\": 100");  // a last step that holds the script
const std::string kCrouch = Ev(9);
const std::string kStand = Ev(10);

// Something that happens to the actor before a frame.
struct Beat {
  // Counted from 0 and applied before that frame is stepped.
  int frame;
  // Only a null pointer means arrival; an empty string is still sent as a signal.
  const char* signal;  // sent to the actor; none: the current move arrives
};

struct ScriptCase {
  const char* label;
  std::string entity;  // the entity record's script keys
  std::vector<Beat> beats;
  const char* trace;    // what the actor did in 40 frames (5 game seconds)
  bool prefix = false;  // the trace only begins so (a script that repeats itself)
};

class EventMachineTest : public ActorFixture {};

TEST_F(EventMachineTest, ScriptsRunTheirStepsInOrder) {
  const char* boss = "BossLevel";
  // Each trace lists the actor's calls in order. In the terminal signal case the signal comes at
  // frame 6, during the first walk, so the nested Crouch never appears; the wait after it finds
  // the same signal still stored and passes at once, which gives Stand.
  const ScriptCase cases[] = {
      {"nothing before the start signal", "\"events\": [" + kCrouch + "]", {}, ""},
      {"walk to the target and idle there",
       "\"events\": [" + Move(0) + "," + kHold + "]",
       {{1, boss}, {10, nullptr}},
       "Walk Idle Idle WalkEnd Delay"},
      {"run",
       "\"events\": [" + Move(1) + "," + kHold + "]",
       {{1, boss}, {10, nullptr}},
       "Run Idle Idle WalkEnd Delay"},
      {"run and attack",
       "\"events\": [" + Move(6) + "," + kHold + "]",
       {{1, boss}, {10, nullptr}},
       "RunAndAttack Idle RunAndAttackEnd Idle WalkEnd Delay"},
      {"walk and attack ends without a walk end",
       "\"events\": [" + Move(15) + "," + kHold + "]",
       {{1, boss}, {10, nullptr}},
       "WalkAndAttack Idle WalkAndAttackEnd Delay"},
      {"attack stops the walk",
       "\"events\": [" + Ev(2) + "," + kHold + "]",
       {{1, boss}},
       "Attack WalkEnd Delay"},
      {"instant steps",
       "\"events\": [" + Ev(5) + "," + kCrouch + "," + kStand + "," + Ev(14) + "," + Ev(13) + "," +
           Ev(8) + "," + kHold + "]",
       {{1, boss}},
       "Aim Crouch Stand CrouchHide StopAttack MissileAttack Delay"},
      {"transform waits a second",
       "\"events\": [" + Move(12) + "," + kCrouch + "]",
       {{1, boss}},
       "TransformTo Crouch"},
      {"mission fail",
       "\"events\": [" + Ev(7) + "," + kCrouch + "]",
       {{1, boss}},
       "fail EnemyArrivedBombsite Crouch"},
      {"a shot heard while walking passes a later wait at once",
       "\"events\": [" + Move(0) + "," + Wait("PlayerShoot") + "," + kCrouch + "]",
       {{1, boss}, {4, "PlayerShoot"}, {10, nullptr}},
       "Walk Idle Idle WalkEnd Crouch"},
      {"a newer signal replaces the shot",
       "\"events\": [" + Move(0) + "," + Wait("PlayerShoot") + "," + kCrouch + "]",
       {{1, boss}, {4, "PlayerShoot"}, {5, "Other"}, {10, nullptr}},
       "Walk Idle Idle WalkEnd"},
      {"signals match exactly",
       "\"events\": [" + Wait("PlayerShoot") + "," + kCrouch + "]",
       {{1, boss}, {4, "playershoot"}},
       ""},
      {"a wait without a signal waits for ever",
       "\"events\": [" + Ev(4) + "," + kCrouch + "]",
       {{1, boss}, {4, ""}},
       ""},
      {"three passes of two steps",
       "\"events\": [" + Sub(3, kCrouch + "," + kStand) + "," + kHold + "]",
       {{1, boss}},
       "Crouch Stand Crouch Stand Crouch Stand Delay"},
      {"no passes still starts the first step",
       "\"events\": [" + Sub(0, kCrouch + "," + kStand) + "," + kHold + "]",
       {{1, boss}},
       "Crouch Delay"},
      {"a terminal signal ends the passes and stays stored",
       "\"events\": [" + Sub(5, Move(0) + "," + kCrouch, "PlayerShoot") + "," +
           Wait("PlayerShoot") + "," + kStand + "]",
       {{1, boss}, {6, "PlayerShoot"}},
       "Walk Idle WalkEnd Stand"},
      {"the last pass and the terminal signal in one frame enter the next step once",
       "\"events\": [" + Sub(1, kCrouch, "PlayerShoot") + "," + kStand + "," + kHold + "]",
       {{1, boss}, {2, "PlayerShoot"}},
       "Crouch Stand Delay"},
      {"a looping script passes the start wait from the second round on",
       "\"eventLoop\": true, \"events\": [" + kCrouch + "," + kStand + "]",
       {{1, boss}},
       "Crouch Stand Crouch Stand Crouch Stand",
       true},
      {"a last move repeats its arrival",
       "\"events\": [" + Move(0) + "]",
       {{1, boss}, {10, nullptr}},
       "Walk Idle Idle Idle Idle",
       true},
      {"a nested script without steps is passed over",
       "\"events\": [" + Sub(2, "") + "," + Ev(11) + "," + kCrouch + "]",
       {{1, boss}},
       "Crouch"},
      {"a move without a target is passed over",
       "\"events\": [" + Ev(0) + "," + Ev(12) + "," + kCrouch + "]",
       {{1, boss}},
       "Crouch"},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.label);
    trace.clear();
    TracingActor& actor = Actor(c.entity);
    for (int frame = 0; frame < 40; ++frame) {
      // Beats of the same frame are applied in the order of the list, ahead of the step, so the
      // script sees them in that very frame.
      for (const Beat& beat : c.beats) {
        if (beat.frame != frame) continue;
        if (beat.signal)
          actor.Signal(beat.signal);
        else
          actor.arrived = true;
      }
      Frames(1);
    }
    const std::string got = Joined();
    // Looping scripts have no fixed end within 40 frames, so only the opening is compared. A trace
    // shorter than the expected text fails too, because substr then returns less.
    if (c.prefix)
      EXPECT_EQ(got.substr(0, std::string(c.trace).size()), c.trace) << got;
    else
      EXPECT_EQ(got, c.trace);
    world.Destroy(&actor.Owner());
    // The destruction gets a frame to take effect before the next case adds its own actor.
    Frames(1);
  }
}

TEST_F(EventMachineTest, StepsThatCannotRunAreReportedWithTheFileAndStep) {
  // The level is chosen before the loader is asked for, because the expected messages name
  // Level/0.
  mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play,
                                             std::make_shared<mv::MySceneParm>(0, false));
  LevelLoader::Instance();  // the builder of level 0
  Actor("\"events\": [" + Sub(2, "") + "," + Sub(1, kCrouch + "," + Ev(1)) + "," + Ev(15) + "]",
        "Sniper");
  // Looks for a part of a message after the level and entity names, so wording around it may
  // change without breaking the test.
  const auto logged = [&](const std::string& part) {
    for (const std::string& w : warnings)
      if (w.find("Level/0: Sniper " + part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(logged("events[0]: a SubEvent step without steps"));
  EXPECT_TRUE(logged("events[1].subEvent.events[1]: a move step without a moveTarget"));
  EXPECT_TRUE(logged("events[2]: a move step without a moveTarget"));
  // One message for each faulty step and none for the sound Crouch inside the second nested
  // script.
  EXPECT_EQ(warnings.size(), 3u);
}

// Frames from a step's start to its successor's start: its completion tests, then two frames
// for the change. Game time stands still while the game is paused.
TEST_F(EventMachineTest, DelaysRunOnGameTimeAndStandStillWhilePaused) {
  struct Case {
    const char* label;
    std::string step;
    const char* action;  // what the step's start does
    int pausedFrames;    // the game is paused for this many frames right after the start
    int frames;
  };
  // At 0.125 s a frame a one-second delay takes 8 tests and 2 frames for the change, 10 in all.
  // The transform must pass a full second, not just reach it, so it needs a ninth test and takes
  // 11. Paused frames are added one for one.
  const Case cases[] = {
      {"a zero delay passes at its first test", Ev(3), "Delay", 0, 3},
      {"a negative delay too", Ev(3, "\"delaySeconds\": -1"), "Delay", 0, 3},
      {"a one-second delay", Ev(3, "\"delaySeconds\": 1"), "Delay", 0, 8 + 2},
      {"a paused delay waits", Ev(3, "\"delaySeconds\": 1"), "Delay", 16, 8 + 2 + 16},
      {"a transform lasts more than a second", Move(12), "TransformTo", 0, 9 + 2},
      {"a paused transform waits", Move(12), "TransformTo", 8, 9 + 2 + 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    trace.clear();
    TracingActor& actor = Actor("\"events\": [" + c.step + "," + kCrouch + "]");
    actor.Signal("BossLevel");
    int started = -1;
    int next = -1;
    for (int frame = 0; frame < 80 && next < 0; ++frame) {
      // The start is noticed after its frame, so the pause covers the frames that follow: with 16
      // paused frames the scale is 0 for differences 1 to 16. With none the difference is already
      // 1 and time never stops.
      world.GetTime().SetTimeScale(started >= 0 && frame - started <= c.pausedFrames ? 0.0f : 1.0f);
      // Only words added by this frame are looked at, which dates each action to the frame it
      // happened in.
      const std::size_t before = trace.size();
      Frames(1);
      for (std::size_t i = before; i < trace.size(); ++i) {
        if (trace[i] == c.action) started = frame;
        if (trace[i] == "Crouch") next = frame;
      }
    }
    // The world is shared with the next case, so the scale is put back even if the loop gave up
    // during a pause.
    world.GetTime().SetTimeScale(1.0f);
    ASSERT_GE(started, 0);
    ASSERT_GE(next, 0);
    EXPECT_EQ(next - started, c.frames);
    world.Destroy(&actor.Owner());
    Frames(1);
  }
}

TEST_F(EventMachineTest, ResetGoesBackToTheSpawnAndTheFirstStep) {
  // The file's positions are in thousandths of a unit: 2000 and -1000 become 2 and -1 in the check
  // at the end.
  TracingActor& actor = Actor(R"("spawnPosition": {"x": 2000, "y": 0, "z": -1000}, "events": [)" +
                              kCrouch + "," + kHold + "]");
  actor.Signal("BossLevel");
  Frames(10);
  EXPECT_EQ(Joined(), "Crouch Delay");
  // Moved off the spawn, so that only the reset can bring it back.
  actor.Owner().SetPosition({9, 9, 9});
  actor.Reset();
  // After a reset the script waits for its start signal again. The trace is not cleared, so the
  // second "Crouch Delay" shows a restart from the first step.
  actor.Signal("BossLevel");
  Frames(10);
  EXPECT_EQ(Joined(), "Crouch Delay Crouch Delay");
  EXPECT_EQ(actor.Owner().Position(), (eng::Vector3{2, 0, -1}));
}

TEST_F(EventMachineTest, ANewRecordReplacesTheRunningScript) {
  TracingActor& actor = Actor("\"events\": [" + Ev(2) + "," + kHold + "]");
  actor.Signal("BossLevel");
  Frames(10);
  EXPECT_TRUE(actor.IsAttack());
  // The old script is still inside its 100-second delay here. A Crouch within 6 frames is
  // therefore possible only if the new record drops the old script at once.
  actor.SetLevelEntity(Entity("\"events\": [" + kCrouch + "]"), GxEvent::DefaultSignalBoss());
  EXPECT_FALSE(actor.IsAttack());
  actor.Signal("BossLevel");
  Frames(6);
  EXPECT_EQ(Joined(), "Attack WalkEnd Delay Crouch");
  actor.SetLevelEntity(Entity(R"("type": 8, "attackDamage": 30)"), GxEvent::DefaultSignalBoss());
  EXPECT_EQ(actor.GetLevelEntity()->attackDamage, 0);  // friends never hurt
  EXPECT_FALSE(actor.machine);                         // no steps, no script
}

// --- targets ---

TEST_F(EventMachineTest, TheAttackTargetIsTheClosestLivingEntityOfItsKind) {
  const auto at = [&](const char* name, eng::Vector3 position, int type, bool alive,
                      bool active = true) {
    eng::SceneObject& object = world.CreateObject(name);
    object.SetPosition(position);
    // Type 10 gets no Health at all, so its alive argument has no effect and the search must not
    // demand hit points of it.
    if (type != 10) object.AddComponent<Health>().currentHealth = alive ? 10 : 0;
    object.SetActive(active);
    Register(static_cast<EntityType>(type), object);
  };
  // The dead hostage at distance 1 and the hidden one at 2 lie nearer the origin than the living
  // one at 3, so distance alone would pick the wrong one.
  at("far hostage", {0, 0, 9}, 7, true);
  at("dead hostage", {0, 0, 1}, 7, false);
  at("hidden hostage", {0, 0, 2}, 7, true, false);
  at("near hostage", {0, 0, -3}, 7, true);
  at("zone", {4, 0, 0}, 10, false);
  at("dead barrel", {1, 0, 0}, 9, false);
  struct Case {
    const char* entity;
    const char* target;
  };
  // For type 9 there is only a dead barrel and for type 8 nothing is registered; both fall back to
  // the scene camera, so the actor still has a target.
  const Case cases[] = {
      {R"("attackTarget": 4)", "PlayerLook"},  {R"("attackTarget": 7)", "near hostage"},
      {R"("attackTarget": 10)", "zone"},  // zones have no hit points to ask
      {R"("attackTarget": 9)", "SceneCamera"}, {R"("attackTarget": 8)", "SceneCamera"},
  };
  for (const Case& c : cases) {
    TracingActor& actor = Actor(c.entity);
    eng::SceneObject* target = actor.GetAttackTarget();
    ASSERT_TRUE(target) << c.entity;
    EXPECT_EQ(target->Name(), c.target) << c.entity;
  }
}

TEST_F(EventMachineTest, AttackTurnsTheActorToItsTarget) {
  refs->playerLook->SetPosition({10, 0, 0});
  TracingActor& actor = Actor(R"("attackTarget": 4)");
  actor.Attack(nullptr);
  EXPECT_TRUE(actor.IsAttack());
  EXPECT_NEAR(actor.Owner().Forward().x, 1.0f, 1e-4f);
}

// --- death ---

TEST_F(EventMachineTest, DeathCountsOnceWithItsKillAndScoreByRole) {
  struct Case {
    int role;
    const char* books;  // what the death adds up
    const char* marker;
  };
  // Role 0 alone adds a kill to the score. Roles 1 and 2 show no marker, hence the empty text.
  const Case cases[] = {
      {0, "kill score 150", "marker kill_target over Soldier at 2.2"},
      {1, "score 150", ""},
      {2, "score 150", ""},
      {3, "score 150", "marker not_target over Soldier at 2.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    trace.clear();
    TracingActor& actor = Actor("\"targetMission\": " + std::to_string(c.role) +
                                ", \"score\": 150, \"events\": [" + kCrouch + "]");
    auto& health = actor.Owner().AddComponent<Health>();
    health.currentHealth = health.totalHealth;
    // Linked by hand so that the death caused by Damage reaches this actor.
    health.ai = ComponentRef<ICharactorEventAI>(&actor);
    actor.SetRoleWarn();
    // The second call must not add another marker: the trace may hold the marker words once.
    actor.SetRoleWarn();
    EXPECT_EQ(Joined(), c.marker);
    // Fetched before the death so that its hiding can be checked afterwards; null for the roles
    // without a marker.
    eng::SceneObject* marker = actor.roleWarn.Get();
    trace.clear();
    // A grenade and a shot in one frame, and the actor asked again.
    health.Damage(100000, nullptr);
    health.Damage(100000, nullptr);
    actor.Dead();
    EXPECT_EQ(Joined(), c.books);
    EXPECT_TRUE(actor.IsDead());
    EXPECT_FALSE(actor.IsAttack());
    if (marker) {
      EXPECT_FALSE(marker->ActiveSelf());
    }
    // The script does nothing from then on.
    trace.clear();
    // On a living actor this would start the script and record Crouch.
    actor.Signal("BossLevel");
    Frames(10);
    EXPECT_EQ(Joined(), "");
  }
}

}  // namespace
}  // namespace qJ::test
