/*
 * Walks navigation agents through a walled yard and checks where they stand, how they turn and
 * what they report. The NavAgents fixture builds the yard's mesh before the test body runs; a test
 * then places agents, gives them destinations and advances frames with Step or StepUntil. Results
 * are read from the agent, its owner's transform and the collected warnings. World, mesh and
 * warnings are shared within a test, so loops over cases destroy their agent and step a frame
 * before the next one. PositionProbe samples positions in two frame hooks to pin down when agents
 * move.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "tests/nav/NavYard.h"

namespace eng::test {
namespace {

class NavAgents : public NavYard {
 protected:
  // GoogleTest constructs a new fixture for each test, so no agent or warning carries over from
  // another. ASSERT macros return from the function and cannot be used in a constructor, hence
  // EXPECT.
  NavAgents() { EXPECT_TRUE(BuildYard()); }

  // Steps until the agent stands within 0.01 of its destination on the ground; false after
  // `maxFrames`. Every frame's position must keep out of the middle wall.
  bool WalkUntilArrived(NavAgent& agent, int maxFrames = 1200) {
    // Both halves of the condition matter: an agent refused a destination has no path either, and
    // one that is merely close may still be walking. The wall check sits inside the condition so
    // that it runs during the walk, and being an EXPECT it does not cut the walk short.
    return StepUntil(
        [&] {
          EXPECT_FALSE(InMiddleWall(agent.Owner().Position())) << agent.Owner().Name();
          return Ground(agent.Owner().Position(), agent.Destination()) < 0.01f && !agent.HasPath();
        },
        maxFrames);
  }
  // A count rather than a yes or no, so a test can tell a single report from one repeated every
  // frame.
  int WarningsAbout(const std::string& fragment) const {
    return static_cast<int>(
        std::count_if(warnings.begin(), warnings.end(),
                      [&](const std::string& w) { return w.find(fragment) != std::string::npos; }));
  }
};

TEST_F(NavAgents, ArriveWithinACentimetreOfReachablePointsRoundTheWall) {
  const struct {
    const char* name;
    Vector3 from, to;
    float snap;  // how far the destination read back may lie from the point asked for
  } cases[] = {
      {"across the room", {-5, 0, -5}, {3, 0, -8}, 1e-3f},
      {"into the other room", {-5, 0, -5}, {-5, 0, 5}, 1e-3f},
      {"back again, fast", {-6, 0, 6}, {-2, 0, -3}, 1e-3f},
      {"a point inside a wall snaps beside it", {-5, 0, -5}, {-5, 1, 0}, 0.7f},
      {"under the platform", {3, 0, -3}, kPlatform - Vector3{0, 2.7f, 0}, 1e-3f},
  };
  // Only the wall point gets a loose snap of 0.7, because its destination has to move out of the
  // wall; the others must read back within 0.001.
  for (const auto& c : cases) {
    NavAgent& agent = Agent(c.name, c.from);
    // Only the "back again, fast" case starts at a positive z (6), so it runs at 6.0 and the
    // others walk at 1.7.
    agent.SetSpeed(c.from.z > 0 ? 6.0f : 1.7f);
    ASSERT_TRUE(agent.SetDestination(c.to)) << c.name;
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    // The destination reads back as the point the agent will really stand on.
    EXPECT_LT(Ground(agent.Destination(), c.to), c.snap) << c.name;
    // The default 1200 frames are 20 seconds at 60 a second. Across the room is about 8.5 units,
    // so at 1.7 it needs roughly 300 frames.
    EXPECT_TRUE(WalkUntilArrived(agent)) << c.name << " stopped at " << agent.Owner().Position().x
                                         << ", " << agent.Owner().Position().z;
    // Another half second catches an agent that slides on after its path has ended.
    Step(30);
    EXPECT_LT(Ground(agent.Owner().Position(), agent.Destination()), 0.01f) << c.name << " drifted";
    EXPECT_NEAR(agent.Owner().Position().y, 0.0f, 0.05f) << c.name;
    world.Destroy(&agent.Owner());
    Step();
  }
  // Covers all the cases, so snapping out of the wall must not warn either. The streamed front()
  // is evaluated only on failure, when the list is not empty.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(NavAgents, StoppingDistanceHaltsThatFarShort) {
  NavAgent& agent = Agent("soldier", {-5, 0, -5});
  agent.SetStoppingDistance(1.0f);
  ASSERT_TRUE(agent.SetDestination({3, 0, -5}));
  ASSERT_TRUE(StepUntil([&] { return !agent.HasPath(); }));
  const float left = Ground(agent.Owner().Position(), agent.Destination());
  // The distance is measured to the destination itself, which the stopping distance does not
  // shift. The lower bound catches an agent that coasts on towards the point after it should have
  // halted.
  EXPECT_LE(left, 1.0f);
  EXPECT_GT(left, 0.8f);
}

TEST_F(NavAgents, TwoAgentsPassEachOtherInTheDoorwayAndBothArrive) {
  NavAgent& north = Agent("north", {5, 0, 6});
  NavAgent& south = Agent("south", {5, 0, -6});
  // Both walk the line x = 5 in opposite directions, so they have to meet on the way.
  ASSERT_TRUE(north.SetDestination({5, 0, -6}));
  ASSERT_TRUE(south.SetDestination({5, 0, 6}));
  EXPECT_TRUE(StepUntil([&] { return !north.HasPath() && !south.HasPath(); }, 1800));
  EXPECT_LT(Ground(north.Owner().Position(), {5, 0, -6}), 0.01f);
  EXPECT_LT(Ground(south.Owner().Position(), {5, 0, 6}), 0.01f);
}

TEST_F(NavAgents, StopHoldsTheAgentAndResumeWalksOnToTheSameDestination) {
  NavAgent& agent = Agent("soldier", {-5, 0, -5});
  ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
  Step(60);
  agent.Stop();
  EXPECT_TRUE(agent.IsStopped());
  const Vector3 held = agent.Owner().Position();
  Step(60);
  // Compared exactly: the agent was walking when stopped, and not even a braking step is allowed.
  EXPECT_EQ(agent.Owner().Position(), held);
  EXPECT_EQ(agent.Velocity(), Vector3::Zero());
  // A stop is a pause that keeps the path, which is why Resume needs no new SetDestination.
  EXPECT_TRUE(agent.HasPath());
  agent.Resume();
  EXPECT_TRUE(WalkUntilArrived(agent));
}

TEST_F(NavAgents, AStaggerSavesAndRestoresSpeedAccelerationAndVelocity) {
  NavAgent& agent = Agent("soldier", {-5, 0, -8});
  agent.SetSpeed(3.0f);
  ASSERT_TRUE(agent.SetDestination({8, 0, -8}));
  Step(60);
  const float speed = agent.Speed(), acc = agent.Acceleration();
  const Vector3 velocity = agent.Velocity();
  EXPECT_NEAR(velocity.Length(), 3.0f, 0.1f);
  // The hit: everything to zero and the agent stopped, as a soldier's stagger does.
  agent.SetSpeed(0);
  agent.SetAcceleration(0);
  agent.SetVelocity(Vector3::Zero());
  agent.Stop();
  const Vector3 held = agent.Owner().Position();
  Step(24);
  EXPECT_EQ(agent.Owner().Position(), held);
  agent.SetSpeed(speed);
  agent.SetAcceleration(acc);
  agent.SetVelocity(velocity);
  agent.Resume();
  Step();
  // The limit is 0.9 * 3 / 60 = 0.045 units in one frame. Starting from rest, that would take an
  // acceleration of 162, so passing shows that the restored velocity is used.
  EXPECT_GT(Ground(agent.Owner().Position(), held),
            0.9f * speed / 60.0f);  // off at the old pace at once
  EXPECT_TRUE(WalkUntilArrived(agent));
}

TEST_F(NavAgents, TheAgentTurnsAlongItsPathOnlyWhileAskedTo) {
  NavAgent& turning = Agent("turning", {-8, 0, -3});
  NavAgent& aiming = Agent("aiming", {-8, 0, -7});
  aiming.SetUpdateRotation(false);
  const Quaternion aim = Quaternion::Euler(0, 200, 0);
  aiming.Owner().SetRotation(aim);
  ASSERT_TRUE(turning.SetDestination({3, 0, -3}));
  ASSERT_TRUE(aiming.SetDestination({3, 0, -7}));
  Step(60);
  // A dot product of 0.99 allows about 8 degrees between the agent's forward and the +x direction
  // of its path.
  EXPECT_GT(Vector3::Dot(turning.Owner().Forward(), Vector3::Right()), 0.99f);
  EXPECT_LT(Quaternion::Angle(aiming.Owner().Rotation(), aim), 0.01f);
  aiming.SetUpdateRotation(true);  // a run-and-fire ends: the path turns it again
  Step(60);
  EXPECT_GT(Vector3::Dot(aiming.Owner().Forward(), Vector3::Right()), 0.99f);
}

TEST_F(NavAgents, ADisabledAgentLeavesTheTransformAloneAndTeleportsWhenEnabledAgain) {
  NavAgent& agent = Agent("soldier", {-5, 0, -5});
  ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
  Step(30);
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_EQ(agent.Velocity(), Vector3::Zero());
  // Off the mesh and in the air: nothing pulls it back while the agent is off.
  const Vector3 aside{7, 3, 7};
  agent.Owner().SetPosition(aside);
  Step(60);
  EXPECT_EQ(agent.Owner().Position(), aside);
  // Enabled again, it stands on the floor below, with no walk left over.
  agent.Owner().SetPosition({7, 0.5f, 7});
  // The checks follow without a frame in between, so enabling itself must put the agent on the
  // mesh and lower it from 0.5 to the floor.
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_NEAR(agent.Owner().Position().y, 0.0f, 0.05f);
  Step(30);
  EXPECT_LT(Ground(agent.Owner().Position(), {7, 0, 7}), 0.01f);
  ASSERT_TRUE(agent.SetDestination({7, 0, -7}));
  EXPECT_TRUE(WalkUntilArrived(agent));
}

TEST_F(NavAgents, MovingAnEnabledAgentsTransformPlacesItThere) {
  NavAgent& agent = Agent("soldier", {-5, 0, -5});
  ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
  Step(30);
  agent.Owner().SetPosition({8, 0, 8});  // a reset to its spawn point
  Step();
  // Looser than the usual 0.01, to leave room for a step walked from the new spot within the same
  // frame.
  EXPECT_LT(Ground(agent.Owner().Position(), {8, 0, 8}), 0.1f);
  EXPECT_TRUE(WalkUntilArrived(agent));
}

TEST_F(NavAgents, AnUnreachablePointLeavesTheAgentStandingAndIsReportedOnce) {
  const struct {
    const char* name;
    Vector3 to;
    NavPathStatus status;
  } cases[] = {
      {"the platform", kPlatform, NavPathStatus::Partial},
      {"off the map", {60, 0, 60}, NavPathStatus::Invalid},
  };
  for (const auto& c : cases) {
    warnings.clear();
    NavAgent& agent = Agent(c.name, {-5, 0, -5});
    // One frame to settle on the mesh first, so that settling is not mistaken for walking in the
    // exact comparison below.
    Step();
    const Vector3 start = agent.Owner().Position();
    EXPECT_FALSE(agent.SetDestination(c.to)) << c.name;
    EXPECT_EQ(agent.PathStatus(), c.status) << c.name;
    // Even a Partial result leaves no path: the agent does not walk to the nearest point it could
    // reach.
    EXPECT_FALSE(agent.HasPath()) << c.name;
    Step(60);
    EXPECT_FALSE(agent.SetDestination(c.to)) << c.name;  // a script asking again every frame
    Step(60);
    EXPECT_EQ(agent.Owner().Position(), start) << c.name;
    EXPECT_EQ(WarningsAbout("cannot reach"), 1) << c.name;
    // A reachable point afterwards walks, and a later unreachable one is reported again.
    EXPECT_TRUE(agent.SetDestination({-3, 0, -5}));
    EXPECT_TRUE(WalkUntilArrived(agent));
    EXPECT_FALSE(agent.SetDestination(c.to));
    EXPECT_EQ(WarningsAbout("cannot reach"), 2) << c.name;
    world.Destroy(&agent.Owner());
    Step();
  }
}

TEST_F(NavAgents, AnAgentOffTheMeshStandsAndSaysSoOnce) {
  NavAgent& agent = Agent("lost", {50, 0, 50});
  Step(30);
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_EQ(agent.Owner().Position(), Vector3(50, 0, 50));
  // Accepted, unlike an unreachable point asked for from the mesh: here it is the agent's own
  // position that is missing from it.
  EXPECT_TRUE(agent.SetDestination({0, 0, -5}));  // kept until it stands on the mesh
  Step(30);
  EXPECT_EQ(WarningsAbout("no navmesh near"), 1);
  agent.Owner().SetPosition({-5, 0, -5});
  EXPECT_TRUE(WalkUntilArrived(agent));
}

TEST_F(NavAgents, AgentsWaitForTheMeshAndJoinWhenItIsBuilt) {
  NavScene& fresh = nav;
  // `fresh` is the fixture's own scene; this takes away the mesh that the constructor built.
  fresh.Use(nullptr);
  NavAgent& agent = Agent("early", {-5, 0, -5});
  EXPECT_TRUE(agent.SetDestination({3, 0, -8}));
  Step(10);
  EXPECT_EQ(agent.Owner().Position(), Vector3(-5, 0, -5));
  ASSERT_TRUE(BuildYard());  // the kept mesh
  // No frame has been stepped since the build, so the waiting agent joins during BuildYard itself.
  EXPECT_TRUE(agent.IsOnNavMesh());
  EXPECT_TRUE(WalkUntilArrived(agent));
}

// Where the crowd steps in the frame: after the per-frame hooks, before the late-frame hooks.
class PositionProbe : public Component {
 public:
  std::vector<Vector3> seen;

 protected:
  void OnFrame() override { seen.push_back(Owner().Position()); }
  void OnLateFrame() override { seen.push_back(Owner().Position()); }
};

TEST_F(NavAgents, TheCrowdMovesAgentsBetweenTheFrameAndLateFrameHooks) {
  NavAgent& agent = Agent("soldier", {-5, 0, -5});
  PositionProbe& probe = agent.Owner().AddComponent<PositionProbe>();
  Step();
  ASSERT_TRUE(agent.SetDestination({3, 0, -5}));
  probe.seen.clear();
  Step(2);
  // Two samples a frame: 0 and 1 are the frame and late-frame hooks of the first, 2 and 3 those of
  // the second. ASSERT, because the lines below index all four.
  ASSERT_EQ(probe.seen.size(), 4u);
  EXPECT_EQ(probe.seen[1], probe.seen[2]);  // nothing moves it between frames
  EXPECT_NE(probe.seen[2], probe.seen[3]);  // the step of the second frame moves it
  EXPECT_NE(probe.seen[0], probe.seen[1]);
}

TEST_F(NavAgents, TemplatesCarryTheAgentWithItsSettings) {
  RegisterNavComponents(world.Registry());
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto root =
      std::filesystem::temp_directory_path() / ("nav-template-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Prefabs");
  // The temporary stream closes at the end of this statement, so the file is fully written before
  // Load reads it.
  std::ofstream(root / "Prefabs/Walker.tpl.json") << R"({ "name": "Walker", "components": [
      { "type": "NavAgent", "speed": 1.7, "acceleration": 4, "angularSpeed": 90,
        "stoppingDistance": 0.5, "updateRotation": false, "radius": 0.3, "height": 1.6 } ] })";
  world.GetResources().SetContentRoot(root);
  auto walker = world.GetResources().Load<TemplateAsset>("Prefabs/Walker");
  // Removed before the assertion, so a failed load leaves no folder behind.
  std::filesystem::remove_all(root);
  ASSERT_TRUE(walker);
  SceneObject& copy = world.Instantiate(walker->Root(), {-5, 0, -5}, Quaternion::Identity());
  NavAgent* agent = copy.GetComponent<NavAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_FLOAT_EQ(agent->Speed(), 1.7f);
  EXPECT_FLOAT_EQ(agent->Acceleration(), 4.0f);
  EXPECT_FLOAT_EQ(agent->AngularSpeed(), 90.0f);
  EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.5f);
  EXPECT_FALSE(agent->UpdateRotation());
  EXPECT_FLOAT_EQ(agent->Radius(), 0.3f);
  EXPECT_FLOAT_EQ(agent->Height(), 1.6f);
  EXPECT_TRUE(agent->IsOnNavMesh());
}

}  // namespace
}  // namespace eng::test
