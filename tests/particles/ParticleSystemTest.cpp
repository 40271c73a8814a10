// Particle systems emit while playing with emission on, live out their particles after a stop,
// stay within their bound and repeat with a seed; decals fade after a restart; both draw as quads.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/particles/Decal.h"
#include "engine/particles/ParticleDrawing.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/CameraView.h"
#include "tests/support/EngineTest.h"

namespace eng::test {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  ParticleSystemTest() { RegisterParticleComponents(world.Registry()); }
  // The defaults give round numbers: 10 particles a second, each living one second and covering 2
  // m in it. Tests change fields on the returned reference before they simulate.
  ParticleSystem& System(bool playOnAwake = true) {
    SceneObject& o = world.CreateObject("Effect");
    o.SetPosition({1.0f, 2.0f, 3.0f});
    auto& p = o.AddComponent<ParticleSystem>();
    p.playOnAwake = playOnAwake;
    p.emissionRate = 10.0f;
    p.startLifetime = 1.0f;
    p.startSpeed = 2.0f;
    return p;
  }
};

TEST_F(ParticleSystemTest, EmissionNeedsPlayAndTheSwitch) {
  struct Case {
    const char* name;
    bool play, emission;
    int after;  // particles after half a second at 10 a second
  } cases[] = {
      {"playing and emitting", true, true, 5},
      {"playing, emission off", true, false, 0},
      {"stopped, emission on", false, true, 0},
  };
  // Each case gets a system of its own and simulates only that one, so systems left by earlier
  // cases do not affect the count.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem& p = System();
    c.play ? p.Play() : p.Stop();
    p.SetEmissionEnabled(c.emission);
    p.Simulate(0.5f);
    EXPECT_EQ(p.ParticleCount(), c.after);
    EXPECT_EQ(p.IsPlaying(), c.play);
  }
}

TEST_F(ParticleSystemTest, AStoppedSystemsParticlesLiveOutTheirLifetime) {
  ParticleSystem& p = System();
  // Play is not called here: the system runs because playOnAwake is set.
  p.Simulate(0.5f);
  ASSERT_EQ(p.ParticleCount(), 5);
  p.Stop();
  EXPECT_TRUE(p.IsAlive());
  // The oldest particle can be at most 0.5 + 0.3 = 0.8 s old, still under its lifetime of 1 s.
  p.Simulate(0.3f);
  EXPECT_EQ(p.ParticleCount(), 5) << "no new ones, none dead yet";
  // Now 1.05 s have passed since the stop, so even the youngest particle is past its lifetime.
  p.Simulate(0.75f);
  EXPECT_EQ(p.ParticleCount(), 0);
  EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesMoveAtTheirSpeedInsideTheConeAndStayBounded) {
  ParticleSystem& p = System();
  p.coneAngle = 30.0f;
  // With emission off, only the 20 particles asked for by Emit exist, all of the same age: 0.25 s
  // at 2 m/s puts each 0.5 m from the start.
  p.SetEmissionEnabled(false);
  p.Emit(20);
  p.Simulate(0.25f);
  for (const Particle& q : p.Particles()) {
    const Vector3 travel = q.position - Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_NEAR(travel.Length(), 0.5f, 1e-4f);
    // The system is not rotated, so the cone opens along +z. The z part of the unit direction is
    // the cosine of its angle to the axis and must be at least cos 30°, about 0.866.
    EXPECT_GE(travel.z / travel.Length(), std::cos(30.0f * 3.14159265f / 180.0f) - 1e-4f) << "within the cone";
    EXPECT_FLOAT_EQ(q.size, p.startSize);
  }
  // Half a second at 1000 a second would ask for 500 more. The earlier 20 are only 0.75 s old by
  // then and count towards the bound of 30.
  p.maxParticles = 30;
  p.emissionRate = 1000.0f;
  p.SetEmissionEnabled(true);
  p.Simulate(0.5f);
  EXPECT_EQ(p.ParticleCount(), 30);
}

TEST_F(ParticleSystemTest, ASeedRepeatsARun) {
  auto run = [&] {
    // Reseeding at the start of each run is what makes them equal, because emission draws from the
    // shared generator. The first run's system stays in the world but is not simulated again, so
    // it draws nothing during the second.
    Random::InitState(42);
    ParticleSystem& p = System();
    p.Simulate(0.5f);
    p.Simulate(0.1f);
    return p.Particles();
  };
  const std::vector<Particle> a = run();
  const std::vector<Particle> b = run();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
}

TEST_F(ParticleSystemTest, FramesRunTheSimulationOnScaledTime) {
  ParticleSystem& p = System();
  // 30 frames of 1/60 s make the same half second as a direct Simulate(0.5f).
  Step(30, 1.0f / 60.0f);
  EXPECT_EQ(p.ParticleCount(), 5);
  // At scale 0 the next half second must neither emit nor age: the count would otherwise go on
  // rising towards 10.
  world.GetTime().SetTimeScale(0.0f);
  Step(30, 1.0f / 60.0f);
  EXPECT_EQ(p.ParticleCount(), 5) << "frozen while paused";
}

TEST_F(ParticleSystemTest, ADecalFadesOutAfterARestart) {
  Decal& d = world.CreateObject("Hole").AddComponent<Decal>();
  d.lifeTime = 0.5f;
  d.Restart();
  const struct {
    // The advances add up: after 0.45 s of a 0.5 s life the alpha is 1 - 0.9 = 0.1, and after 0.65
    // s it is held at 0 instead of going negative.
    float advance, alpha;
  } steps[] = {{0.0f, 1.0f}, {0.25f, 0.5f}, {0.2f, 0.1f}, {0.2f, 0.0f}};
  for (const auto& s : steps) {
    d.Advance(s.advance);
    EXPECT_NEAR(d.Alpha(), s.alpha, 1e-5f);
  }
  EXPECT_FALSE(d.IsVisible());
  d.Restart();
  EXPECT_FLOAT_EQ(d.Alpha(), 1.0f);
  d.lifeTime = 0.0f;
  EXPECT_FLOAT_EQ(d.Alpha(), 0.0f) << "no lifetime, nothing to show";
}

TEST_F(ParticleSystemTest, AReEnabledDecalStartsOver) {
  SceneObject& o = world.CreateObject("Hole");
  Decal& d = o.AddComponent<Decal>();
  d.lifeTime = 1.0f;
  // 30 frames of 1/30 s use up the whole lifetime of one second.
  Step(30, 1.0f / 30.0f);
  EXPECT_FALSE(d.IsVisible());
  // Switching the object off and on is the only restart here; Restart is not called.
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_FLOAT_EQ(d.Alpha(), 1.0f);
}

TEST_F(ParticleSystemTest, ParticlesAndVisibleDecalsDrawAsQuads) {
  ParticleSystem& p = System();
  p.Emit(3);
  Decal& shown = world.CreateObject("Hole").AddComponent<Decal>();
  shown.lifeTime = 1.0f;
  shown.Restart();
  shown.Advance(0.5f);
  Decal& faded = world.CreateObject("Faded").AddComponent<Decal>();
  faded.Advance(faded.lifeTime);  // faded out
  CameraView viewer;
  std::vector<MeshDraw> draws;
  ParticleDrawing::AppendDraws(world, viewer, MeshHandle{7}, draws);
  // Three particles and the half-faded decal; the decal that has used up its lifetime gets no
  // quad.
  ASSERT_EQ(draws.size(), 4u);
  for (const MeshDraw& d : draws) {
    EXPECT_EQ(d.mesh, MeshHandle{7});
    EXPECT_FALSE(d.material.lit);
  }
  // Decals are appended after the particles, so the last draw is the visible decal.
  EXPECT_NEAR(draws.back().material.color.a, 0.5f, 1e-5f) << "the decal's fade";
}

// The kinds a template asks for: a growing, fading textured flash and streaks along the flight.
TEST_F(ParticleSystemTest, FlashesGrowFadeAndTakeTheirTextureWhileStreaksLieAlongTheirFlight) {
  ParticleSystem& flash = System(false);
  flash.startSize = 0.2f;
  flash.endSize = 0.6f;
  flash.texture = "Texture/Fx/Flash";
  ParticleSystem& sparks = System(false);
  sparks.startSize = 0.02f;
  sparks.stretch = 0.1f;  // 2 m/s: a streak 0.2 m long
  sparks.fade = false;
  flash.Stop();  // the one particle each below only
  sparks.Stop();
  flash.Emit(1);
  sparks.Emit(1);
  flash.Simulate(0.5f);
  sparks.Simulate(0.5f);
  const CameraView viewer;  // at the origin
  std::vector<MeshDraw> draws;
  std::vector<std::string> looked;
  // The callback turns a texture path into a handle and records each path, which shows that
  // sparks, having no texture, ask for none.
  ParticleDrawing::AppendDraws(world, viewer, MeshHandle{7}, draws, [&](const std::string& path) {
    looked.push_back(path);
    return TextureHandle{3};
  });
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(looked, std::vector<std::string>{"Texture/Fx/Flash"}) << "one lookup per system";
  const MeshDraw& f = draws[0];
  // The quad's width is the length of its transformed x axis. Half way through the one-second life
  // it is 0.2 + (0.6 - 0.2) * 0.5 = 0.4.
  EXPECT_NEAR(f.world.MultiplyVector({1, 0, 0}).Length(), 0.4f, 1e-4f)
      << "half way to its end size";
  EXPECT_NEAR(f.material.color.a, 0.5f, 1e-4f) << "half faded";
  EXPECT_EQ(f.material.texture, TextureHandle{3});
  const MeshDraw& s = draws[1];
  const Vector3 flight = sparks.Particles().front().velocity.Normalized();
  const Vector3 up = s.world.MultiplyVector({0, 1, 0});
  // The streak's length runs along the quad's y axis: the start size of 0.02 plus 2 m/s * 0.1 =
  // 0.2, together 0.22.
  EXPECT_NEAR(up.Length(), 0.02f + 0.2f, 1e-4f) << "speed x stretch longer";
  EXPECT_NEAR(Vector3::Dot(up.Normalized(), flight), 1.0f, 1e-4f) << "along the flight";
  EXPECT_FLOAT_EQ(s.material.color.a, 1.0f) << "no fade asked";
  EXPECT_FALSE(s.material.texture);
}

}  // namespace
}  // namespace eng::test
