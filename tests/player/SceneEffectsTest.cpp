// The small scene effects, driven by stepping frames in a headless play world: particle sizing,
// the waving flag, drifting clouds, tree cards, camera-facing objects, the speed limiter and the
// browsing camera.
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "framework/debug/GlobalReference.h"
#include "player/effects/CameraOrbitBrowse.h"
#include "player/effects/FlagWave.h"
#include "player/effects/LookAtCamera.h"
#include "player/effects/ScaleParticle.h"
#include "player/effects/SimpleVelocityLimiter.h"
#include "player/effects/Tree.h"
#include "player/effects/sky.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

// A vector with three equal parts s has the length s × sqrt 3, which is where this factor comes
// from.
constexpr float kRoot3 = 1.7320508f;

using SceneEffectsTest = HealthFixture;

TEST_F(SceneEffectsTest, EverySceneEffectCanBeNamedByContent) {
  // The names must match letter for letter, including the lower-case sky, since the registry is
  // asked for these exact strings.
  for (const char* name : {"ScaleParticle", "FlagWave", "sky", "Tree", "LookAtCamera",
                           "ShellTimeScale", "SimpleVelocityLimiter", "CameraOrbitBrowse"})
    EXPECT_TRUE(world.Registry().Has(name)) << name;
}

// The effect's sizes grow by the length of its scale vector, ScaleSize x sqrt 3.
TEST_F(SceneEffectsTest, ScaleParticleScalesTheObjectAndEverySystemBelowIt) {
  struct Case {
    // In the second row a start size of 0.5 becomes 0.5 × 2 × 1.732 = 1.732 and a stretch of 0.05
    // becomes 0.173, while the end size stays at -1.
    float scaleSize, startSize, endSize, stretch;
    float wantEnd;  // an end size below 0 means "as the start" and stays so
  } cases[] = {
      {1.0f, 0.2f, 0.6f, 0.0f, 0.6f * kRoot3},
      {2.0f, 0.5f, -1.0f, 0.05f, -1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scaleSize);
    eng::SceneObject& fx = world.CreateObject("Smoke");
    eng::SceneObject& child = world.CreateObject("Sparks", &fx);
    // Parent and child get the same values but only the parent gets the effect, so a change in the
    // child shows that the effect reaches down the tree.
    for (eng::SceneObject* o : {&fx, &child}) {
      auto& p = o->AddComponent<eng::ParticleSystem>();
      p.startSize = c.startSize;
      p.endSize = c.endSize;
      p.stretch = c.stretch;
    }
    // The scale is set before the first frame because the effect is applied once, and a later
    // change would come too late.
    fx.AddComponent<ScaleParticle>().ScaleSize = c.scaleSize;
    Step();
    EXPECT_EQ(fx.LocalScale(), (eng::Vector3{c.scaleSize, c.scaleSize, c.scaleSize}));
    for (eng::SceneObject* o : {&fx, &child}) {
      const auto* p = o->GetComponent<eng::ParticleSystem>();
      EXPECT_NEAR(p->startSize, c.startSize * c.scaleSize * kRoot3, 1e-4f) << o->Name();
      // The wanted end size already contains sqrt 3 but not the scale, so the scale is multiplied
      // in here. A negative one is multiplied by 1 and must come out unchanged.
      EXPECT_NEAR(p->endSize, c.wantEnd * (c.wantEnd < 0.0f ? 1.0f : c.scaleSize), 1e-4f)
          << o->Name();
      EXPECT_NEAR(p->stretch, c.stretch * c.scaleSize * kRoot3, 1e-4f) << o->Name();
    }
    Step();  // once only: a later frame leaves the sizes alone
    EXPECT_NEAR(fx.GetComponent<eng::ParticleSystem>()->startSize,
                c.startSize * c.scaleSize * kRoot3, 1e-4f);
  }
}

class FlagWaveTest : public HealthFixture {
 protected:
  // The renderer must stay declared above the system: members are built in the order of
  // declaration, and the system's initialiser already passes the renderer on.
  FlagWaveTest() : system(eng::RenderSystem::Install(world, renderer)) {}
  // The render system holds the renderer, which goes first.
  ~FlagWaveTest() override { world.SetService<eng::RenderSystem>(nullptr); }
  eng::NullRenderer renderer;
  eng::RenderSystem& system;
};

TEST_F(FlagWaveTest, TheClothMovesEveryFrameAndItsTriggerFollows) {
  eng::SceneObject& flag = world.CreateObject("Flag");
  flag.AddComponent<eng::MeshRenderer>().mesh = "plane";
  flag.AddComponent<FlagWave>();
  Step();
  // The flag has its own mesh only after the first frame. The checks below read that mesh through
  // the render system, so an invalid handle ends the test here.
  const eng::MeshHandle own = flag.GetComponent<eng::MeshRenderer>()->OwnMesh();
  ASSERT_TRUE(own);
  // This is a copy, so the comparison at the end would reveal a change to the stored rest shape.
  const std::vector<eng::Vector3> rest = flag.GetComponent<FlagWave>()->baseHeight;
  ASSERT_FALSE(rest.empty());

  std::vector<eng::Vector3> last = system.EditableMeshData(own)->positions;
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    // A reference to the live vertices, unlike last, which is a copy. Taking last by reference
    // would compare the mesh with itself and find no movement.
    const std::vector<eng::Vector3>& now = system.EditableMeshData(own)->positions;
    int moved = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      // The test looks at the rest shape and not at the current one, so the vertices at the pole
      // are picked the same way in each frame.
      if (rest[i].x == 0.0f) {
        EXPECT_EQ(now[i], last[i]) << "the edge at the pole holds still";
      }
      if (!(now[i] == last[i])) ++moved;
    }
    // One moved vertex is enough, because the column at the pole must not move at all.
    EXPECT_GT(moved, 0) << "frame " << frame;
    last = now;
  }
  const auto* collider = flag.GetComponent<eng::MeshCollider>();
  ASSERT_TRUE(collider);
  EXPECT_TRUE(collider->IsTrigger());
  // After the loop, last holds the vertices of the third frame, so the collider must have followed
  // the cloth up to its newest shape.
  EXPECT_EQ(collider->Vertices(), last);
  EXPECT_EQ(flag.GetComponent<FlagWave>()->baseHeight, rest)
      << "the rest shape is kept, not waved again";
}

// No render system is installed here, so there is no mesh data to wave. The flag must then go
// without its own mesh and its collider, and report no error.
TEST_F(SceneEffectsTest, AFlagWithoutARenderSystemStaysStill) {
  eng::SceneObject& flag = world.CreateObject("Flag");
  flag.AddComponent<eng::MeshRenderer>().mesh = "plane";
  flag.AddComponent<FlagWave>();
  Step(3);
  EXPECT_FALSE(flag.GetComponent<eng::MeshRenderer>()->OwnMesh());
  EXPECT_FALSE(flag.GetComponent<eng::MeshCollider>());
  EXPECT_TRUE(errors.empty());
}

TEST_F(SceneEffectsTest, TheSkyDriftsWithGameTime) {
  for (float t : {1.0f, -2.5f}) {
    SCOPED_TRACE(t);
    eng::SceneObject& dome = world.CreateObject("Sky");
    auto& r = dome.AddComponent<eng::MeshRenderer>();
    r.textureOffset = {0.25f, 0.5f};
    dome.AddComponent<sky>().t = t;
    Step(120);
    // The 120 frames make two seconds, hence the factor 2. A negative t drifts the other way, and
    // the vertical offset must stay exactly as it was.
    EXPECT_NEAR(r.textureOffset.x, 0.25f + t * sky::kDrift * 2.0f, 1e-4f);
    EXPECT_EQ(r.textureOffset.y, 0.5f);
  }
}

TEST_F(SceneEffectsTest, ATreeCardTurnsWithTheCameraAboutTheVerticalOnly) {
  struct Case {
    const char* name;
    bool globalReference;  // the play scene names its camera; else the main camera serves
  } cases[] = {{"scene camera", true}, {"main camera", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World& w = world;
    eng::SceneObject& tree = w.CreateObject("TreeCard");
    // The tilts of 10 and 5 degrees must survive the turn. The camera's pitch of 20 would show up
    // in x if more than the heading were copied.
    tree.SetEulerAngles({10.0f, 0.0f, 5.0f});
    tree.AddComponent<Tree>();
    Step(2);  // no camera yet: nothing turns, and it keeps looking
    EXPECT_NEAR(tree.EulerAngles().y, 0.0f, 1e-3f);

    // The camera appears only after the tree has run two frames, so the tree cannot settle for a
    // single search at its start.
    eng::SceneObject& cam = w.CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<eng::Camera>();
    cam.SetEulerAngles({20.0f, 70.0f, 0.0f});
    eng::SceneObject* holder = nullptr;
    if (c.globalReference) {
      holder = &w.CreateObject("GlobalReference");
      holder->AddComponent<GlobalReference>().camScene = &cam;
    }
    Step();
    EXPECT_NEAR(tree.EulerAngles().y, 70.0f, 1e-2f);
    EXPECT_NEAR(tree.EulerAngles().x, 10.0f, 1e-2f);
    EXPECT_NEAR(tree.EulerAngles().z, 5.0f, 1e-2f);
    // The camera has to go before the next case, which begins by expecting a tree that finds none.
    // The extra frame lets the removal take effect.
    w.Destroy(&tree);
    w.Destroy(&cam);
    if (holder) w.Destroy(holder);
    Step();
  }
}

TEST_F(SceneEffectsTest, LookAtCameraFacesTheMainCamera) {
  eng::SceneObject& cam = world.CreateObject("Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<eng::Camera>();
  cam.SetPosition({10.0f, 5.0f, -3.0f});
  eng::SceneObject& sign = world.CreateObject("Sign");
  sign.AddComponent<LookAtCamera>();
  Step();
  const eng::Vector3 toCamera = (cam.Position() - sign.Position()).Normalized();
  // Both vectors have length 1, so a dot product of 1 means that they point the same way.
  EXPECT_NEAR(eng::Vector3::Dot(sign.Forward(), toCamera), 1.0f, 1e-4f);
  cam.SetPosition({-4.0f, 0.0f, 8.0f});
  Step();
  // The sign stands at the origin, so the camera's position is also the direction towards it.
  EXPECT_NEAR(eng::Vector3::Dot(sign.Forward(), cam.Position().Normalized()), 1.0f, 1e-4f);
}

TEST_F(SceneEffectsTest, TheSpeedLimiterRaisesDragWithSpeedAndCapsIt) {
  struct Case {
    const char* name;
    float start, max, cap, maxDrag;
    float speed;
    // The blend runs on squared speeds. At 15 between 10 and 20 it is (225 - 100) / (400 - 100) =
    // 0.417, so the drag is 0.5 + 1.5 × 0.417 = 1.125.
    float wantDrag;
  } cases[] = {
      {"below the start: its own drag", 10, 20, 35, 2, 5, 0.5f},
      {"between: blended", 10, 20, 35, 2, 15, 0.5f + 1.5f * (225.0f - 100.0f) / 300.0f},
      {"above the cap: full drag", 10, 20, 35, 2, 40, 2.0f},
      {"no range between the speeds: full drag at once", 0, 0, 35, 0, 1, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject& body = world.CreateObject("Crate");
    body.AddComponent<eng::BoxCollider>();
    auto& rb = body.AddComponent<eng::Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetDrag(0.5f);
    auto& limiter = body.AddComponent<SimpleVelocityLimiter>();
    // In the last row both speeds are 0, which leaves no range to divide by. Full drag is then
    // expected, and that is 0 in this row, not the body's own 0.5.
    limiter.Initialize(c.start, c.max, c.cap, c.maxDrag);
    EXPECT_EQ(limiter.originalDrag, 0.5f);
    Step();
    rb.SetVelocity({0.0f, 0.0f, c.speed});
    // Drag depends on the current speed and also lowers it, so a second physics step would be
    // judged at a different speed from the one in the table.
    Step(1, world.GetTime().FixedDeltaTime());  // one physics step
    EXPECT_NEAR(rb.Drag(), c.wantDrag, 1e-3f);
    // Only the row with speed 40 starts above the cap of 35; the others must simply stay below it.
    EXPECT_LE(rb.Velocity().Length(), c.cap + 1e-3f);
    world.Destroy(&body);
    Step();
  }
}

TEST_F(SceneEffectsTest, TheBrowsingCameraSwingsBetweenItsEndsWithoutEnd) {
  eng::SceneObject& start = world.CreateObject("From");
  start.SetPosition({0.0f, 2.0f, 0.0f});
  eng::SceneObject& end = world.CreateObject("To");
  end.SetPosition({10.0f, 4.0f, 0.0f});
  end.SetEulerAngles({0.0f, 90.0f, 0.0f});
  eng::SceneObject& rig = world.CreateObject("Browse");
  // The rig is given no camera here, so the one found after the first frame was added by the
  // browser itself.
  auto& browse = rig.AddComponent<CameraOrbitBrowse>();
  browse.from = &start;
  browse.to = &end;
  Step();
  EXPECT_TRUE(rig.GetComponent<eng::Camera>());
  ASSERT_TRUE(browse.tweenPosition);
  ASSERT_TRUE(browse.tweenRotation);

  struct Mark {
    float seconds;  // since the swing began
    float x;
  } marks[] = {{14.0f, 5.0f}, {14.0f, 10.0f}, {28.0f, 0.0f}};  // halfway, at the far end, back
  // The waits add up, so the checks fall at 14, 28 and 56 seconds. One way takes 28 seconds, and
  // the object that moves is the one set as from, not the rig.
  for (const auto& m : marks) {
    StepSeconds(m.seconds);
    EXPECT_NEAR(start.Position().x, m.x, 0.3f) << "after " << m.seconds << " s more";
  }
  // The tween is switched off by hand first, so finding it on again can only come from the rig
  // being deactivated and activated.
  browse.tweenPosition->SetEnabled(false);
  rig.SetActive(false);
  rig.SetActive(true);
  EXPECT_TRUE(browse.tweenPosition->Enabled()) << "enabling the browser starts the swing again";
}

TEST_F(SceneEffectsTest, TheBrowsingCameraWithoutBothEndsStaysPut) {
  eng::SceneObject& rig = world.CreateObject("Browse");
  auto& browse = rig.AddComponent<CameraOrbitBrowse>();
  // Only one end is given and to stays unset. The browser must then add neither a camera nor a
  // tween.
  browse.from = &world.CreateObject("From");
  Step(2);
  EXPECT_FALSE(rig.GetComponent<eng::Camera>());
  EXPECT_FALSE(browse.tweenPosition);
}

}  // namespace
}  // namespace qJ::test
