/*
 * Checks when the engine calls component hooks and systems, and what happens to objects that are
 * created, switched off, moved or destroyed. Most tests attach a Recorder, drive the world frame
 * by frame with Step, and compare the shared journal with the expected order. The journal is often
 * cleared after a setup frame, so that the one-time entries of creation and first frame do not mix
 * with the recurring ones. The last tests cover exceptions thrown from hooks and systems, and
 * which world counts as current.
 */
#include <memory>

#include "engine/core/SceneObject.h"
#include "tests/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace eng::test {
namespace {

class Lifecycle : public EngineTest {
 protected:
  // The create and enable hooks run inside AddComponent, before the journal pointer is set, so
  // they arrive through the static sink. The sink points to the same vector, which keeps all
  // entries in one sequence. Under an inactive parent nothing is written yet.
  Recorder& Make(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& o = world.CreateObject(name, parent);
    Recorder& r = o.AddComponent<Recorder>();
    r.journal = &journal;
    return r;
  }
  // This must happen before the first Make, or its create and enable entries would be lost.
  Lifecycle() { Recorder::sink = &journal; }
  // The journal belongs to this class and is gone before the base class releases the world, whose
  // removal hooks would otherwise write into a dead vector.
  ~Lifecycle() override { Recorder::Silence(world); }
  std::vector<std::string> journal;
};

TEST_F(Lifecycle, OneFrameRunsTheHooksInTheDocumentedOrder) {
  // With the fixed step as long as the frame, exactly one physics step falls into each frame.
  world.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
  Make("a");
  // Creation and enable run inside AddComponent, before any frame.
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0], "a.create");
  EXPECT_EQ(journal[1], "a.enable");
  journal.clear();
  Step(1, 1.0f / 60.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.first", "a.physics", "a.frame", "a.late"}));
}

TEST_F(Lifecycle, EngineSystemsRunAtTheirPointsOfTheFrame) {
  world.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
  Make("a");
  // The phases are listed out of order, so the expected sequence can only come from the phase and
  // not from the order of registration. Where a phase has both, the component hooks come before
  // the systems, as "a.frame" before "frame-systems".
  const std::pair<FramePhase, const char*> points[] = {
      {FramePhase::Render, "render"},          {FramePhase::Input, "input"},
      {FramePhase::LateFrame, "late-systems"}, {FramePhase::PhysicsSimulate, "simulate"},
      {FramePhase::Frame, "frame-systems"},    {FramePhase::Navigation, "navigation"}};
  for (const auto& [phase, name] : points) world.AddSystem(phase, [this, n = name] { journal.push_back(n); });
  // This frame uses up "a.first", so the journal of the next one holds only what recurs in every
  // frame.
  Step();
  journal.clear();
  Step();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"input", "a.physics", "simulate", "a.frame", "navigation",
                                      "frame-systems", "a.late", "late-systems", "render"}));
}

TEST_F(Lifecycle, ComponentsOfOnePhaseRunInCreationOrder) {
  Make("first");
  Make("second");
  Make("third");
  Step();
  journal.clear();
  Step();
  std::vector<std::string> frames;
  for (const auto& j : journal)
    if (j.ends_with(".frame")) frames.push_back(j);
  EXPECT_EQ(frames, (std::vector<std::string>{"first.frame", "second.frame", "third.frame"}));
}

TEST_F(Lifecycle, NoPhysicsStepsWhileTimeStandsStill) {
  Make("a");
  world.GetTime().SetTimeScale(0.0f);
  // At time scale zero the frame hook still runs in all ten frames, but no game time builds up for
  // physics.
  Step(10);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.physics"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.frame"), 10);
  world.GetTime().SetTimeScale(1.0f);
  world.GetTime().SetFixedDeltaTime(0.02f);
  // One frame of 0.1 s holds five fixed steps of 0.02 s. The journal was not cleared, so the count
  // also shows that the frozen frames left no steps to catch up on.
  Step(1, 0.1f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.physics"), 5);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesDie) {
  Recorder& r = Make("doomed");
  Make("child", &r.Owner());
  Handle<SceneObject> object(&r.Owner());
  Handle<Recorder> component(&r);
  Step();
  // Destroy only marks the object here. The next Step still runs its frame and removes it at the
  // end.
  world.Destroy(object.Get());
  EXPECT_TRUE(object);  // still there until the frame ends
  journal.clear();
  Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_TRUE(object == nullptr);
  // A dead handle compares equal to null, but using it throws instead of reaching freed memory.
  EXPECT_THROW(object->Name(), DeadHandleError);
  // Disable hooks of the subtree first, then the removal hooks.
  const std::vector<std::string> tail(journal.end() - 4, journal.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"doomed.disable", "child.disable", "doomed.remove", "child.remove"}));
  EXPECT_EQ(world.Find("doomed"), nullptr);
}

TEST_F(Lifecycle, InactiveObjectsDeferCreationAndFirstFrameUntilActivated) {
  SceneObject& parent = world.CreateObject("parent");
  parent.SetActive(false);
  // The parent is already inactive, so adding the component runs no hook at all.
  Recorder& r = Make("child", &parent);
  Step(3);
  EXPECT_TRUE(journal.empty());
  // Activation runs create and enable at once, inside SetActive. The first-frame hook still waits
  // for the next Step.
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.create", "child.enable"}));
  Step();
  EXPECT_EQ(journal[2], "child.first");
  parent.SetActive(false);
  EXPECT_EQ(journal.back(), "child.disable");
  EXPECT_FALSE(r.IsActiveAndEnabled());
}

TEST_F(Lifecycle, HierarchyTransformsAndLookups) {
  SceneObject& root = world.CreateObject("root");
  SceneObject& body = world.CreateObject("Body", &root);
  SceneObject& head = world.CreateObject("Head", &body);
  head.SetActive(false);
  root.SetPosition({10, 0, 0});
  root.SetEulerAngles({0, 90, 0});
  body.SetLocalPosition({0, 0, 1});
  // The turn of 90 degrees about y carries the child's local +z onto world +x, so x is 10 + 1 =
  // 11.
  EXPECT_NEAR(body.Position().x, 11.0f, 1e-4f);
  EXPECT_EQ(root.FindChild("Body/Head"), &head);  // inactive children are found by path
  EXPECT_EQ(root.FindChild("Body/Nope"), nullptr);
  EXPECT_EQ(world.Find("Head"), nullptr);  // but not by a global search
  EXPECT_EQ(world.Find("Body"), &body);

  // Re-parenting keeps the world pose unless told otherwise.
  SceneObject& other = world.CreateObject("other");
  other.SetPosition({0, 5, 0});
  // With true the local position is recomputed: world (11, 0, 0) under a parent at (0, 5, 0)
  // becomes about (11, -5, 0). With false, below, those local numbers stay and the world pose
  // changes instead.
  body.SetParent(&other, true);
  EXPECT_NEAR(body.Position().x, 11.0f, 1e-4f);
  const Vector3 local = body.LocalPosition();
  body.SetParent(&root, false);
  EXPECT_EQ(body.LocalPosition(), local);
  EXPECT_NEAR(root.EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(Lifecycle, SubclassLookupAndGetOrAdd) {
  struct Special : Recorder {};
  SceneObject& o = world.CreateObject("o");
  o.AddComponent<Special>();
  EXPECT_NE(o.GetComponent<Recorder>(), nullptr);
  // The lookup accepts a subclass, so the existing Special satisfies the request and no second
  // Recorder is added.
  EXPECT_EQ(&o.GetOrAddComponent<Recorder>(), o.GetComponent<Recorder>());
  EXPECT_EQ(o.GetComponents<Recorder>().size(), 1u);
  EXPECT_EQ(o.GetComponent<Special>()->TypeName(), "Special");
}

TEST_F(Lifecycle, HookExceptionsAreLoggedAndTheFrameGoesOn) {
  struct Throws : Component {
    void OnFrame() override { throw std::runtime_error("boom"); }
  };
  // Created before "good", it throws earlier in the same phase, so the two "good.frame" entries
  // show that the rest of the phase still runs.
  world.CreateObject("bad").AddComponent<Throws>();
  Make("good");
  Step(2);
  EXPECT_TRUE(LoggedError("boom"));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.frame"), 2);
}

// The current world is always a live one, whatever order worlds go in.
TEST(CurrentWorld, IsTheNewestLiveWorldAfterAnyDestruction) {
  // This test uses no fixture, because a fixture's own world would still be alive at the last
  // check, where no current world may be left.
  struct Case {
    const char* what;
    bool firstGoesFirst;
  };
  for (const Case& c : {Case{"A then B", true}, Case{"B then A", false}}) {
    SCOPED_TRACE(c.what);
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    EXPECT_EQ(World::Current(), b.get());
    // These are references to the owners, so each reset really destroys a or b. When b goes first,
    // the current world falls back to the older a.
    std::unique_ptr<World>& first = c.firstGoesFirst ? a : b;
    std::unique_ptr<World>& second = c.firstGoesFirst ? b : a;
    first.reset();
    EXPECT_EQ(World::Current(), second.get());
    second.reset();
    EXPECT_EQ(World::Current(), nullptr);
  }
}

TEST_F(Lifecycle, ASystemThrowingAnythingIsLoggedAndTheFrameGoesOn) {
  int ran = 0;
  // An int is not a std::exception, so only a handler that catches everything stops it. The second
  // system must still run in the same frame.
  world.AddSystem(FramePhase::Frame, [] { throw 7; });
  world.AddSystem(FramePhase::Frame, [&] { ++ran; });
  Step();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(LoggedError("engine system failed"));
}

}  // namespace
}  // namespace eng::test
