/*
 * Takes a small subject type for each singleton base through creation, lookup, duplication or
 * scene loads, and checks which instance remains. Apart from Plain's value the subjects add
 * nothing, so the results show the bases at work. Components live in the fixture's world, which a
 * test advances with Load or Step before it reads the effect of a destruction or a duplicate. The
 * last two tests use DebugConfig, first with its template at hand, then with the content root
 * pointed elsewhere.
 */
#include <filesystem>

#include "framework/debug/DebugConfig.h"
#include "framework/singleton/GlobalSingleton.h"
#include "framework/singleton/RWGlobalSingleton.h"
#include "framework/singleton/RWSingleton.h"
#include "framework/singleton/Singleton.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "framework/singleton/SingletonScript.h"
#include "tests/framework/FrameworkTest.h"

namespace qJ::test {
namespace {

class SceneService : public SingletonScript<SceneService> {};
class RunService : public GlobalSingleton<RunService> {};
class Placed : public SingletonBehaviour<Placed> {};
class Watcher : public RWSingleton<Watcher> {};
class Keeper : public RWGlobalSingleton<Keeper> {};
// Not a component, so it has no owner object to compare; value is what tells one world's copy from
// another's.
struct Plain : Singleton<Plain> {
  int value = 0;
};

class Singletons : public FrameworkTest {
 protected:
  // The extra frame lets the load take effect before a test looks at the world.
  void Load(const std::string& scene) {
    world.LoadScene(scene);
    Step();
  }
};

TEST_F(Singletons, ScriptSingletonIsFoundOrMadeAndLivesWithItsScene) {
  SceneService& first = SceneService::Instance();
  EXPECT_EQ(first.Owner().Name(), "_SceneService");
  EXPECT_EQ(&SceneService::Instance(), &first);
  // A scene object of that name that already carries one is found, not duplicated.
  Load("Other");
  // Placed before Instance() is asked for again, since that call would otherwise make one itself.
  auto& placed = world.CreateObject("_SceneService").AddComponent<SceneService>();
  EXPECT_EQ(&SceneService::Instance(), &placed);
  Load("Idle");
  // Existing() looks without creating, so it has to be checked before Instance() fills the slot
  // again.
  EXPECT_EQ(SceneService::Existing(), nullptr);
  EXPECT_NE(&SceneService::Instance(), nullptr);
}

TEST_F(Singletons, ADuplicateDestroysItselfAndLeavesTheStoredInstance) {
  SceneService& first = SceneService::Instance();
  eng::SceneObject& other = world.CreateObject("other");
  other.AddComponent<SceneService>();
  Step();
  EXPECT_EQ(other.GetComponent<SceneService>(), nullptr);  // the duplicate component went
  EXPECT_EQ(world.Find("other"), &other);                  // its object stays
  EXPECT_EQ(SceneService::Existing(), &first);
  // Counts across the whole world, so a second component on some other object would show too.
  EXPECT_EQ(world.FindComponents<SceneService>().size(), 1u);
}

TEST_F(Singletons, GlobalSingletonSurvivesLoadsAndADuplicateGoesWithItsObject) {
  RunService& first = RunService::Instance();
  Load("Other");
  EXPECT_EQ(&RunService::Instance(), &first);
  // Placed again, as a scene loaded a second time would place it.
  world.CreateObject("copy").AddComponent<RunService>();
  Step();
  // Here the whole object goes, whereas a duplicate SceneService loses only its component.
  EXPECT_EQ(world.Find("copy"), nullptr);
  EXPECT_EQ(&RunService::Instance(), &first);
}

TEST_F(Singletons, SceneComponentSingletonIsNeverMadeAndOnlyItsOwnRemovalEmptiesIt) {
  EXPECT_EQ(Placed::Instance(), nullptr);
  // Checked after Instance() to show that asking did not create one.
  EXPECT_TRUE(world.FindComponents<Placed>().empty());
  Placed& a = world.CreateObject("a").AddComponent<Placed>();
  Placed& b = world.CreateObject("b").AddComponent<Placed>();
  EXPECT_EQ(Placed::Instance(), &b);  // the latest wins
  // a was replaced by b as the stored instance, so its removal must leave b in place; only b's own
  // removal gives null.
  world.Destroy(&a.Owner());
  Step();
  EXPECT_EQ(Placed::Instance(), &b);
  world.Destroy(&b.Owner());
  Step();
  EXPECT_EQ(Placed::Instance(), nullptr);
}

TEST_F(Singletons, RWSingletonsLiveOnAnObjectNamedByTheFullTypeName) {
  Watcher& w = Watcher::Singleton();
  EXPECT_EQ(w.Owner().Name(), eng::TypeName::Full<Watcher>());
  Load("Other");
  EXPECT_NE(&Watcher::Singleton(), nullptr);
  EXPECT_EQ(world.FindComponents<Watcher>().size(), 1u);

  Keeper* keeper = Keeper::Singleton();
  // Fatal on null because keeper is dereferenced further down.
  ASSERT_NE(keeper, nullptr);
  Load("Idle");
  EXPECT_EQ(Keeper::Singleton(), keeper);
  // A second one stays unregistered, and its removal does not end the access.
  eng::SceneObject& extra = world.CreateObject("extra");
  extra.AddComponent<Keeper>();
  world.Destroy(&extra);
  Step();
  EXPECT_EQ(Keeper::Singleton(), keeper);
  world.Destroy(&keeper->Owner());
  Step();
  EXPECT_EQ(Keeper::Singleton(), nullptr);
  // Follows the Singleton() call, so it also shows that asking after the removal made no
  // replacement.
  EXPECT_TRUE(world.FindComponents<Keeper>().empty());
}

TEST_F(Singletons, PlainSingletonIsOnePerWorld) {
  Plain::Instance().value = 7;
  EXPECT_EQ(Plain::Instance().value, 7);
  eng::World other;  // becomes current: a world of its own
  EXPECT_EQ(Plain::Instance().value, 0);
  // Reading 7 again shows that the first world kept its own copy while the other one was current.
  world.MakeCurrent();
  EXPECT_EQ(Plain::Instance().value, 7);
}

TEST_F(Singletons, TemplateSingletonIsOneCopyOfItsTemplateKeptAcrossLoads) {
  DebugConfig& config = DebugConfig::Instance();
  EXPECT_EQ(&DebugConfig::Instance(), &config);
  EXPECT_EQ(world.FindComponents<DebugConfig>().size(), 1u);
  EXPECT_EQ(config.Owner().Name(), "_DebugConfig");
  EXPECT_TRUE(config.openMissionFail);
  EXPECT_TRUE(config.EnableGunUpgrade);
  EXPECT_FALSE(config.EnableAllGun);
  Load("Other");
  EXPECT_EQ(&DebugConfig::Instance(), &config);
  // openMissionFail is true in the fallback as well, so the empty error list is what shows that
  // the template was really loaded.
  EXPECT_TRUE(errors.empty());
}

TEST_F(Singletons, TemplateSingletonWithoutItsTemplateFallsBackToBuiltInValues) {
  // Has to come before the first Instance(), because later calls return the instance already made.
  world.GetResources().SetContentRoot(std::filesystem::temp_directory_path() / "no-such-content");
  DebugConfig& config = DebugConfig::Instance();
  EXPECT_TRUE(LoggedError("Config/_DebugConfig"));
  EXPECT_TRUE(config.openMissionFail);
  EXPECT_EQ(&DebugConfig::Instance(), &config);
}

}  // namespace
}  // namespace qJ::test
