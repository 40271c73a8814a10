// The particle operations reach an object's systems and its children's, except Play.
#include "engine/particles/ParticleSystem.h"
#include "player/effects/ParticleHelper.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {
namespace {

class ParticleHelperTest : public HealthFixture {
 protected:
  // A root system over a child's system, both stopped and emitting.
  void Build() {
    root = &world.CreateObject("Effect");
    eng::SceneObject& child = world.CreateObject("Child", root);
    own = &root->AddComponent<eng::ParticleSystem>();
    inner = &child.AddComponent<eng::ParticleSystem>();
    own->Stop();
    inner->Stop();
  }
  eng::SceneObject* root = nullptr;
  eng::ParticleSystem* own = nullptr;
  eng::ParticleSystem* inner = nullptr;
};

// Since both systems begin stopped with emission on, a true in the playing columns or a false in
// the emitting ones is the operation's doing. Play is the one that leaves the child stopped.
TEST_F(ParticleHelperTest, EachOperationReachesTheSystemsItShould) {
  struct Case {
    const char* name;
    void (*op)(eng::SceneObject&);
    bool ownPlaying, innerPlaying, ownEmits, innerEmits;
  } cases[] = {
      {"turn on", [](eng::SceneObject& o) { ParticleHelper::TurnParticles(o, true); }, true, true, true, true},
      {"turn off", [](eng::SceneObject& o) { ParticleHelper::TurnParticles(o, false); }, false, false, false, false},
      {"play: the object's own only", [](eng::SceneObject& o) { ParticleHelper::Play(o); }, true, false, true, true},
      {"emission off", [](eng::SceneObject& o) { ParticleHelper::SetParticleEmit(o, false); }, false, false, false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    c.op(*root);
    EXPECT_EQ(own->IsPlaying(), c.ownPlaying);
    EXPECT_EQ(inner->IsPlaying(), c.innerPlaying);
    EXPECT_EQ(own->EmissionEnabled(), c.ownEmits);
    EXPECT_EQ(inner->EmissionEnabled(), c.innerEmits);
  }
}

TEST_F(ParticleHelperTest, ASystemPlaysWhenItFirstExistsUnlessToldNotTo) {
  eng::SceneObject& o = world.CreateObject("Burst");
  // Nothing calls Play here: adding the component is enough to start it.
  EXPECT_TRUE(o.AddComponent<eng::ParticleSystem>().IsPlaying());
  Make("Texiao/FX_Bloodshot_04");
  for (auto* p : world.FindComponents<eng::ParticleSystem>()) {
    // The search covers the whole world, so the burst made above, which does play, must be left
    // out. The remaining systems come from the template and must stay silent until told.
    if (&p->Owner() == &o) continue;
    EXPECT_FALSE(p->IsPlaying()) << p->Owner().Name();
  }
}

}  // namespace
}  // namespace qJ::test
