// The level editor's prop map: an editor scene's zones, layers and props exported as the file
// the game reads, read back into the same records; the zones' layer lists per quality; and the
// reader's refusals, each naming the file and the field.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fstream>

#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "framework/debug/FileHelper.h"
#include "level/LevelComponents.h"
#include "level/SceneLoader.h"
#include "level/editor/BossLevelManager.h"
#include "level/editor/LevelEntity.h"
#include "level/editor/SceneEntity.h"
#include "level/editor/SceneLayer.h"
#include "level/editor/SceneMap.h"
#include "level/editor/SceneZone.h"
#include "level/file/JsonSceneMap.h"
#include "level/file/LevelSubEvent.h"
#include "tests/support/EngineTest.h"

namespace qJ {
namespace {

namespace fs = std::filesystem;

// Checks the prop map from both ends. The first tests build zones, layers and props as scene
// objects, export them, and read the JSON back through the reader the game uses. The later ones
// write a map by hand and let SceneLoader count and make its props. Lengths and angles travel as
// whole thousandths, so 1.25 becomes 1250 in the file and is divided again when a prop is made.
// The tests share one folder path, which is made and removed around each test, so no file is left
// for the next.
class SceneMapTest : public eng::test::EngineTest {
 protected:
  SceneMapTest() { fs::create_directories(folder); }
  ~SceneMapTest() override { fs::remove_all(folder); }

  // Returns the layer object rather than its component, so a call can be nested straight into Prop
  // as its parent.
  eng::SceneObject& Layer(eng::SceneObject& zone, QualityScene quality) {
    eng::SceneObject& layer = world.CreateObject("layer", &zone);
    layer.AddComponent<SceneLayer>().quality = quality;
    return layer;
  }
  // The uneven scale and the quarter turn make a swapped axis or a lost factor visible after
  // export: 1.5, 1 and 2 must come out as 1500, 1000 and 2000, and 90 degrees as 90000. The drawn
  // child "body" is what gives the record its single lightmap entry.
  eng::SceneObject& Prop(eng::SceneObject& layer, const char* path, eng::Vector3 at) {
    eng::SceneObject& prop = world.CreateObject(path, &layer);
    prop.AddComponent<SceneEntity>().prefabPath = path;
    prop.SetPosition(at);
    prop.SetLocalScale({1.5f, 1.0f, 2.0f});
    prop.SetEulerAngles({0.0f, 90.0f, 0.0f});
    world.CreateObject("body", &prop).AddComponent<eng::MeshRenderer>();
    return prop;
  }

  // The process id keeps test processes running side by side out of each other's files. As a
  // member initialiser it is set before the constructor body, which already creates the folder.
  const fs::path folder = fs::temp_directory_path() / ("scene-map-" + std::to_string(::getpid()));
};

TEST_F(SceneMapTest, TheExportIsReadBackIntoTheSameProps) {
  eng::SceneObject& root = world.CreateObject("Map");
  SceneMap& map = root.AddComponent<SceneMap>();
  eng::SceneObject& zone1 = world.CreateObject("zone1", &root);
  zone1.AddComponent<SceneZone>().zoneNo = 1;
  Prop(Layer(zone1, QualityScene::Low), "Scene/barrel01", {1.25f, 0.0f, -3.5f});
  eng::SceneObject& high = Layer(zone1, QualityScene::High);
  Prop(high, "Scene/CrateL", {2.0f, 0.5f, 4.0f});
  Prop(high, "Scene/CrateS", {-2.0f, 0.5f, 4.0f});
  eng::SceneObject& zone2 = world.CreateObject("zone2", &root);
  // The number is deliberately not the zone's place in the list, so a lookup by index instead of
  // by zoneNo would fail further down.
  zone2.AddComponent<SceneZone>().zoneNo = 7;
  Layer(zone2, QualityScene::Medium);
  Prop(Layer(zone2, QualityScene::Medium), "Scene/barrel01", {0.0f, 0.0f, 9.0f});  // replaces

  ASSERT_TRUE(map.Export2Json(folder));
  const auto text = FileHelper::ReadFile(folder, JsonSceneMap::kFileName);
  ASSERT_TRUE(text);
  std::vector<std::string> problems;
  const auto read = JsonSceneMap::Read(JsonSceneMap::kFileName, *text, problems);
  // The streamed text is evaluated only when the assertion fails, so front() is not reached on the
  // empty list of a good read.
  ASSERT_TRUE(read) << problems.front();
  // Covers whatever the records' equality compares, but a mistake in Build itself would sit on
  // both sides and pass. The literal numbers below are there to catch that.
  EXPECT_EQ(*read, map.Build());

  ASSERT_EQ(read->zones.size(), 2u);
  const JsonSceneZone& first = read->zones[0];
  // These must be ASSERTs: the layers are optional, and first.low is dereferenced two lines on.
  ASSERT_TRUE(first.low && first.high);
  EXPECT_FALSE(first.medium);
  const JsonSceneEntity& barrel = first.low->entities.at(0);
  EXPECT_EQ(barrel.prefabPath, "Scene/barrel01");
  EXPECT_EQ(barrel.position, MvVector3(1250, 0, -3500));
  EXPECT_EQ(barrel.scale, MvVector3(1500, 1000, 2000));
  EXPECT_EQ(barrel.eulerAngles.y, 90000);
  ASSERT_EQ(barrel.lightmapInfos.size(), 1u);
  EXPECT_EQ(barrel.lightmapInfos[0].name, "body");
  EXPECT_EQ(first.high->entities.size(), 2u);
  const JsonSceneZone* seventh = read->GetZone(7);
  ASSERT_NE(seventh, nullptr);
  ASSERT_TRUE(seventh->medium);
  EXPECT_EQ(seventh->medium->entities.size(), 1u) << "the later medium layer replaced the first";
  EXPECT_EQ(read->GetZone(3), nullptr);

  // Exporting again replaces the whole file.
  world.Destroy(&root);
  Step();
  eng::SceneObject& empty = world.CreateObject("Empty");
  ASSERT_TRUE(empty.AddComponent<SceneMap>().Export2Json(folder));
  // A map without zones is still a successful export with a readable, empty list. Comparing the
  // exact text also shows that nothing of the two earlier zones is left behind, as it would be if
  // the file were appended to.
  EXPECT_EQ(FileHelper::ReadFile(folder, JsonSceneMap::kFileName), "{\"zones\":[]}\n");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The list is cumulative and its index is the quality: a missing medium layer keeps its place as a
// null, so High gives low, null, high. Whoever walks the list has to skip nulls. A quality above
// High, here 5, gets the same list as High.
TEST_F(SceneMapTest, EachQualityLoadsItsLayerAndThoseBelowIt) {
  JsonSceneZone zone;
  zone.low = JsonSceneLayer{QualityScene::Low, {JsonSceneEntity{}, JsonSceneEntity{}}};
  zone.high = JsonSceneLayer{QualityScene::High, {JsonSceneEntity{}}};
  struct Case {
    QualityScene quality;
    std::vector<const JsonSceneLayer*> layers;
  };
  // The pointers are taken after low and high are assigned and are compared as addresses, so
  // GetLoadLayer must return the zone's own layers, not copies.
  const Case cases[] = {
      {QualityScene::Low, {&*zone.low}},
      {QualityScene::Medium, {&*zone.low, nullptr}},
      {QualityScene::High, {&*zone.low, nullptr, &*zone.high}},
      {static_cast<QualityScene>(5), {&*zone.low, nullptr, &*zone.high}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zone.GetLoadLayer(c.quality), c.layers) << static_cast<int>(c.quality);
}

TEST_F(SceneMapTest, ABrokenPropMapIsRefusedNamingTheFileAndField) {
  struct Case {
    const char* text;
    const char* message;
  };
  // One case for each kind of refusal: text cut short, a word where a number belongs, a number
  // outside the enum, and a fraction in a field of whole thousandths, which is refused rather than
  // rounded.
  const Case cases[] = {
      {"{\"zones\": [", "Level/scene: not valid JSON"},
      {R"({"zones": [{"zoneNo": "one"}]})", "zoneNo"},
      {R"({"zones": [{"zoneNo": 1, "medium": {"quality": 9, "entities": []}}]})",
       "Level/scene: zones[0].medium.quality: unknown quality 9"},
      {R"({"zones": [{"low": {"entities": [{"position": {"x": 0.5}}]}}]})", "position"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    EXPECT_FALSE(JsonSceneMap::Read(JsonSceneMap::kResource, c.text, problems)) << c.text;
    // Stops here if nothing was reported, since front() on an empty vector is undefined.
    ASSERT_FALSE(problems.empty()) << c.text;
    EXPECT_NE(problems.front().find(c.message), std::string::npos) << problems.front();
  }
}

TEST_F(SceneMapTest, TheLevelFilesOfAFolderAreListedWithoutItsSubfolders) {
  // Written in the order b, a, so the expected a, b shows that the listing is sorted and not just
  // in order of creation. The text file shows that it is filtered by extension.
  for (const char* name : {"b.level", "a.level", "notes.txt"})
    ASSERT_TRUE(FileHelper::WriteFile(folder, name, "x"));
  // The subfolder does not exist yet, so WriteFile has to create it for this to succeed.
  ASSERT_TRUE(FileHelper::WriteFile(folder / "sub", "c.level", "x"));
  EXPECT_EQ(FileHelper::AllFileInfo(folder),
            (std::vector<fs::path>{folder / "a.level", folder / "b.level"}));
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(FileHelper::AllFileInfo(folder / "missing").empty());
}

// The game's side: the prop map read from its resource, the props each zone loads per quality,
// and props made from it, each under the container with mesh colliders where bullets mark it.
class PropMapLoading : public SceneMapTest {
 protected:
  // The template below names its components by type, so those types are registered before anything
  // loads it. Both the barrel and its child are drawn, which lets a test see whether colliders
  // reach the children too.
  PropMapLoading() {
    eng::RegisterRenderComponents(world.Registry());
    RegisterLevelComponents(world.Registry());
    eng::InstallPhysics(world);
    fs::create_directories(folder / "Level");
    fs::create_directories(folder / "Props");
    std::ofstream(folder / "Props" / "Barrel.tpl.json") << R"({"name": "Barrel", "components": [
        {"type": "MeshRenderer", "mesh": "box"},
        {"type": "SceneEntity", "prefabPath": "Props/Barrel", "bulletHole": true}],
      "children": [{"name": "lid", "components": [{"type": "MeshRenderer", "mesh": "box"}]}]})";
    world.GetResources().SetContentRoot(folder);
  }
  // Call it before creating the loader that should read the map. The temporary stream closes at
  // the end of the statement, so the text is on disk on return; it cannot create the Level folder,
  // which the constructor has already made.
  void WriteMap(const std::string& text) { std::ofstream(folder / "Level" / "scene.json") << text; }
};

TEST_F(PropMapLoading, ZonesCountTheirLoadedLayersAndPropsAreMadeUnderTheContainer) {
  WriteMap(R"({"zones": [{"zoneNo": 4,
      "low": {"quality": 0, "entities": [
        {"prefabPath": "Props/Missing"},
        {"prefabPath": "Props/Barrel", "position": {"x": 2000, "y": 0, "z": 5500},
         "scale": {"x": 2000, "y": 1000, "z": 1000}, "eulerAngles": {"x": 0, "y": 90000, "z": 0}}]},
      "high": {"quality": 2, "entities": [{"prefabPath": "Props/Barrel"}]}}]})");
  SceneLoader& loader = world.CreateObject("SceneLoader").AddComponent<SceneLoader>();
  struct Case {
    QualityScene quality;
    int zoneNo;
    int props;
  };
  // Low has two records and high one. Medium has no layer and adds nothing, so the counts are 2, 2
  // and 2 + 1 = 3; zone 5 is not in the map and gives 0. The count is of records, so the prop
  // whose template is missing is included.
  for (const Case& c : {Case{QualityScene::Low, 4, 2}, Case{QualityScene::Medium, 4, 2},
                        Case{QualityScene::High, 4, 3}, Case{QualityScene::High, 5, 0}})
    EXPECT_EQ(loader.GetZoneEntityNum(c.quality, c.zoneNo), c.props)
        << static_cast<int>(c.quality) << " in zone " << c.zoneNo;
  ASSERT_TRUE(loader.sceneContainer);
  EXPECT_EQ(loader.sceneContainer->Name(), SceneLoader::kContainerName);

  // A reference into the loader's own map, so it is good only while the loader lives.
  const std::vector<JsonSceneEntity>& props = loader.GetMap().zones.at(0).low->entities;
  EXPECT_EQ(loader.InstantiateEntity(props[0]), nullptr) << "a missing template is passed over";
  eng::SceneObject* barrel = loader.InstantiateEntity(props[1]);
  ASSERT_NE(barrel, nullptr);
  EXPECT_EQ(barrel->Parent(), loader.sceneContainer.Get());
  // The file's 2000 and 5500 thousandths come back as 2 and 5.5 units.
  EXPECT_NEAR(barrel->Position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(barrel->Position().z, 5.5f, 1e-4f);
  EXPECT_NEAR(barrel->LocalScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(barrel->EulerAngles().y, 90.0f, 1e-2f);
  EXPECT_NE(barrel->GetComponent<eng::MeshCollider>(), nullptr);
  EXPECT_NE(barrel->FindChild("lid")->GetComponent<eng::MeshCollider>(), nullptr);
  EXPECT_EQ(errors.size(), 1u) << "only the missing template, named";
  EXPECT_TRUE(LoggedError("Props/Missing"));
}

TEST_F(PropMapLoading, AMissingOrBrokenPropMapIsLoggedAndLoadsNothing) {
  struct Case {
    const char* text;  // nothing: no file
    const char* logged;
  };
  for (const Case& c : {Case{nullptr, "Level/scene is missing"},
                        Case{R"({"zones": [{"zoneNo": 1, "low": {"quality": 7}}]})",
                             "Level/scene: zones[0].low.quality"}}) {
    // Each case must see only its own error, and the map file of the case before must not be found
    // by this one.
    errors.clear();
    fs::remove(folder / "Level" / "scene.json");
    if (c.text) WriteMap(c.text);
    world.GetResources().SetContentRoot(folder);  // read afresh
    eng::SceneObject& object = world.CreateObject("SceneLoader");
    SceneLoader& loader = object.AddComponent<SceneLoader>();
    // One bad field refuses the whole map: zone 1 has a valid number, yet it is not kept without
    // its layer.
    EXPECT_TRUE(loader.GetMap().zones.empty());
    EXPECT_EQ(loader.GetZoneEntityNum(QualityScene::High, 1), 0);
    EXPECT_TRUE(LoggedError(c.logged)) << (errors.empty() ? "nothing logged" : errors.front());
    world.Destroy(&object);
    Step();
  }
}

// The level editor's entity and boss exports are the level file's records of what it placed.
TEST_F(SceneMapTest, EditorEntitiesExportAsLevelFileRecords) {
  eng::SceneObject& boss = world.CreateObject("Boss");
  BossLevelManager& manager = boss.AddComponent<BossLevelManager>();
  manager.levelType = LevelType::KillAllEnemy;
  manager.levelTime = 90.0;
  eng::SceneObject& soldier = world.CreateObject("Soldier", &boss);
  soldier.SetPosition({1.5f, 0.0f, -2.0f});
  LevelEntity& entity = soldier.AddComponent<LevelEntity>();
  entity.score = 30;
  entity.hitRate = 0.25;
  // The target stands outside the boss and has no LevelEntity, so it yields no record of its own.
  // It reaches the file only as the position inside the walk event.
  eng::SceneObject& target = world.CreateObject("Target");
  target.SetPosition({4.0f, 0.0f, 4.0f});
  GxEvent walk;
  walk.eventType = GxEventType::Walk;
  walk.moveTarget = eng::Handle<eng::SceneObject>(&target);
  GxEvent loop;
  loop.eventType = GxEventType::SubEvent;
  loop.subEvent = std::make_shared<LevelSubEvent>();
  loop.subEvent->loopTime = 3;
  loop.subEvent->events.push_back(GxEvent::DefaultDelay());
  entity.events = {walk, loop};

  std::string error;
  const auto record = manager.ExportJsonObject(&error);
  ASSERT_TRUE(record) << error;
  // Times stay plain numbers; only positions, scales and angles are turned into thousandths.
  EXPECT_EQ(record->levelTime, 90.0);
  ASSERT_EQ(record->entities.size(), 1u);
  const JsonLevelEntity& e = record->entities[0];
  EXPECT_EQ(e.spawnPosition, MvVector3(1500, 0, -2000));
  EXPECT_EQ(e.spawnScale, MvVector3(1000, 1000, 1000));
  EXPECT_EQ(e.score, 30);
  EXPECT_EQ(e.speedFactor, 1.0) << "a new entity's speed";
  ASSERT_EQ(e.events.size(), 2u);
  ASSERT_TRUE(e.events[0].moveTarget);
  EXPECT_EQ(e.events[0].moveTarget->position, MvVector3(4000, 0, 4000));
  ASSERT_TRUE(e.events[1].subEvent);
  EXPECT_EQ(e.events[1].subEvent->loopTime, 3);
  EXPECT_EQ(e.events[1].subEvent->events.size(), 1u);

  // A level file cannot nest a nested script: the export says so and gives nothing.
  GxEvent nested;
  // No subEvent is set on it: the event type alone is enough for the refusal.
  nested.eventType = GxEventType::SubEvent;
  loop.subEvent->events.push_back(nested);
  entity.events = {loop};
  // The delay beside the nested script is valid, but no partial record is returned.
  EXPECT_FALSE(manager.ExportJsonObject(&error));
  EXPECT_EQ(error, "sub event can't contain sub event!");
}

}  // namespace
}  // namespace qJ
