/*
 * Checks how templates and scenes are read from JSON files and turned into live objects. Each test
 * writes small files into its own temporary content folder or registers scene builders, loads
 * through the world, and inspects the resulting objects. Templates stay apart from the live scene,
 * and Instantiate makes the copies that can be found and updated. The rest covers error reports
 * for bad content, reuse of one template inside another, and scene changes that carry kept objects
 * over.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Template.h"
#include "tests/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace eng::test {
namespace {

class Content : public EngineTest {
 protected:
  Content() {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders. Leftovers under the same name are removed before use.
    root_ = std::filesystem::temp_directory_path() / ("content-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    world.GetResources().SetContentRoot(root_);
    // Templates name components by type, so Recorder must be registered before a file that
    // mentions it is loaded. The fields a file may set are those in its Describe.
    world.Registry().Register<Recorder>();
  }
  ~Content() override {
    Recorder::Silence(world);
    std::filesystem::remove_all(root_);
  }

  void Write(const std::string& relative, const std::string& text) {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    std::ofstream(file) << text;
  }
  // The path is given without its ending: "Prefabs/Soldier" finds Prefabs/Soldier.tpl.json.
  std::shared_ptr<TemplateAsset> Template(const std::string& path) {
    return world.GetResources().Load<TemplateAsset>(path);
  }

  std::filesystem::path root_;
};

TEST_F(Content, InstantiateCopiesFieldsAndRepointsReferencesIntoTheCopy) {
  Write("Prefabs/Soldier.tpl.json", R"({
    "name": "Soldier", "tag": "Enemy", "layer": 2, "position": [1, 2, 3],
    "components": [ { "type": "Recorder", "counter": 7, "buddy": "Body/Head" } ],
    "children": [ { "name": "Body", "children": [ { "name": "Head", "active": false } ] } ]
  })");
  auto t = Template("Prefabs/Soldier");
  ASSERT_TRUE(t);
  // Without a pose the copy keeps the template's position (1, 2, 3). The next call replaces it
  // with (5, 0, 0).
  SceneObject& a = world.Instantiate(t->Root());
  SceneObject& b = world.Instantiate(t->Root(), {5, 0, 0}, Quaternion::Identity());
  auto* ra = a.GetComponent<Recorder>();
  ASSERT_NE(ra, nullptr);
  EXPECT_EQ(ra->counter, 7);
  EXPECT_EQ(a.Tag(), "Enemy");
  EXPECT_EQ(a.Layer(), 2);
  EXPECT_EQ(a.LocalPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(b.Position(), (Vector3{5, 0, 0}));
  // The file gives "buddy" as a path below the root. Each copy's handle must lead to its own Head,
  // not to that of the template or the other copy, and this works although Head is inactive.
  EXPECT_EQ(ra->buddy.Get(), a.FindChild("Body/Head"));
  EXPECT_EQ(b.GetComponent<Recorder>()->buddy.Get(), b.FindChild("Body/Head"));
  // Templates themselves are never found or updated.
  EXPECT_EQ(world.Find("Soldier"), &a);

  // A copy of a live object takes its current values.
  ra->counter = 42;
  // The source is the live object, so the copy gets 42 and not the 7 from the file.
  EXPECT_EQ(world.Instantiate(a).GetComponent<Recorder>()->counter, 42);
}

TEST_F(Content, BadContentIsReportedWithFileAndFieldAndSkipped) {
  Write("Prefabs/Broken.tpl.json", R"({
    "name": "Broken",
    "components": [ { "type": "NoSuchThing" }, { "type": "Recorder", "counter": 2.5, "nonsense": 1 } ]
  })");
  auto t = Template("Prefabs/Broken");
  // A bad part does not sink the whole template: the unknown component is left out, while the
  // Recorder stays without its refused fields.
  ASSERT_TRUE(t);
  EXPECT_TRUE(LoggedError("Broken.tpl.json: components[0]: unknown component type 'NoSuchThing'"));
  EXPECT_TRUE(LoggedError("Broken.tpl.json: components[1].counter: expected a whole number"));
  EXPECT_TRUE(LoggedError("components[1].nonsense: no field of that name"));
  // 2.5 is refused rather than rounded, so the counter keeps its default of 0.
  EXPECT_EQ(world.Instantiate(t->Root()).GetComponent<Recorder>()->counter, 0);

  Write("Prefabs/NotJson.tpl.json", "{ oops");
  // Text that cannot be parsed at all gives no asset, unlike the single bad fields above.
  EXPECT_FALSE(Template("Prefabs/NotJson"));
  EXPECT_TRUE(LoggedError("NotJson.tpl.json: not valid JSON"));
}

TEST_F(Content, ReuseWithOverridesAndCaseInsensitiveLookup) {
  Write("UI/Tile.tpl.json", R"({ "name": "Tile", "children": [ { "name": "Label",
      "components": [ { "type": "Recorder", "counter": 1 } ] } ] })");
  Write("UI/Row.tpl.json", R"({ "name": "Row", "children": [
      { "use": "UI/Tile", "name": "tile_1" },
      { "use": "UI/Tile", "name": "tile_2",
        "overrides": [ { "path": "Label", "component": "Recorder", "fields": { "counter": 2 } } ] } ] })");
  auto row = Template("ui/row");  // folders are spelled in two cases in places
  ASSERT_TRUE(row);
  SceneObject& r = world.Instantiate(row->Root());
  // Both rows reuse the same tile. The override applies only to the second use, so the first keeps
  // the tile's own value of 1.
  EXPECT_EQ(r.FindChild("tile_1/Label")->GetComponent<Recorder>()->counter, 1);
  EXPECT_EQ(r.FindChild("tile_2/Label")->GetComponent<Recorder>()->counter, 2);
  EXPECT_FALSE(world.GetResources().LoadText("../etc/passwd"));
}

TEST_F(Content, AsyncSceneLoadKeepsKeptObjectsAndReplacesTheRest) {
  std::vector<std::string> journal;
  // A scene's index is its place in this list, so "Next" is expected at 1 below.
  world.SetBuildList({"Start", "Next"});
  world.RegisterSceneBuilder("Start", [&](World& w) {
    w.CreateObject("old").AddComponent<Recorder>().journal = &journal;
  });
  world.RegisterSceneBuilder("Next", [&](World& w) {
    // Every object of the scene exists before any creation hook runs.
    auto& a = w.CreateObject("new-a").AddComponent<Recorder>();
    // This fixture sets no sink, so "new-a.create" reaches the journal only because the hook waits
    // until the pointer is set here.
    a.journal = &journal;
    w.CreateObject("new-b");
  });
  ASSERT_TRUE(world.LoadScene("Start"));
  SceneObject& keeper = world.CreateObject("keeper");
  SceneObject& keptChild = world.CreateObject("kept-child", &keeper);
  // Only the parent is marked, and its child must survive the load along with it.
  world.KeepAcrossLoads(keeper);
  int ticks = 0;
  auto tick = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_yield nullptr;
    }
  };
  keptChild.AddComponent<Recorder>().StartRoutine(tick(ticks));
  Step();

  AsyncOperation op = world.LoadSceneAsync("Next");
  std::vector<float> progress;
  // The limit of ten frames keeps a load that never finishes from hanging the test. The check
  // after the loop then reports it.
  while (!op.IsDone() && progress.size() < 10) {
    Step();
    progress.push_back(op.Progress());
  }
  ASSERT_TRUE(op.IsDone());
  EXPECT_GE(progress.size(), 3u);  // frames ran while it loaded
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(world.SceneName(), "Next");
  EXPECT_EQ(world.SceneIndex(), 1);
  EXPECT_NE(world.Find("keeper"), nullptr);
  EXPECT_NE(world.Find("kept-child"), nullptr);
  // The count is taken after the load, so one more frame must add exactly one tick. A routine lost
  // in the load would add none, and one resumed twice would add two.
  const int before = ticks;
  Step();
  EXPECT_EQ(ticks, before + 1);  // its routine went on through the load
  EXPECT_EQ(world.Find("old"), nullptr);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "old.remove"), journal.end());
  const auto enable = std::find(journal.begin(), journal.end(), "new-a.enable");
  // The neighbours of the enable entry prove that create, enable and first frame follow each other
  // with no other journal entry between them.
  EXPECT_EQ(*(enable - 1), "new-a.create");
  EXPECT_EQ(*(enable + 1), "new-a.first");

  // This name is not in the build list and has no builder, so the returned operation reports
  // failure straight away, without a Step.
  EXPECT_TRUE(world.LoadSceneAsync("Nowhere").Failed());
}

TEST_F(Content, SceneFilesBuildTheirObjects) {
  world.SetBuildList({"Yard"});
  // No builder is registered for "Yard", so its objects come from this file.
  Write("Scenes/Yard.scene.json", R"({ "objects": [ { "name": "floor" }, { "name": "light", "active": false } ] })");
  ASSERT_TRUE(world.LoadScene("Yard"));
  EXPECT_NE(world.Find("floor"), nullptr);
  // The inactive light counts as a root too, which makes two.
  EXPECT_EQ(world.Roots().size(), 2u);
}

}  // namespace
}  // namespace eng::test
