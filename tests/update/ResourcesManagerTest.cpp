// The bundle resource manager: queued scene loads one after another with their progress, typed
// loads with a cache, and bundles counted by their users.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/update/ResourcesManager.h"
#include "tests/update/UpdateFixture.h"

namespace update_test {
namespace {

using Database::AssetInfo;
using Database::ResourceCommon;
using Database::ResourcesManager;

class ResourcesManagerTest : public UpdateFixture {
 protected:
  // Registers two scenes whose builders note their name in built, so a test can see which scenes
  // were really built and in what order. The name is captured as a pointer to a string literal,
  // which outlives the world.
  ResourcesManagerTest() {
    for (const char* scene : {"One", "Two"}) {
      world.RegisterSceneBuilder(scene, [this, scene](eng::World& w) {
        w.CreateObject(std::string("built ") + scene);
        built.push_back(scene);
      });
    }
  }
  // The manager is created at the first call, not in the constructor, because it looks for its
  // asset list when it is created. A test must therefore set isUseAssetBundle and write its files
  // before calling this.
  ResourcesManager& Manager() {
    if (!manager_)
      manager_ = &world.CreateObject("ResourcesManager").AddComponent<ResourcesManager>();
    return *manager_;
  }

  std::vector<std::string> built;
  std::vector<std::string> finished;

 private:
  // Owned by the world through its object; the fixture only remembers it.
  ResourcesManager* manager_ = nullptr;
};

TEST_F(ResourcesManagerTest, SceneLoadsRunOneAfterAnother) {
  ResourceCommon::isUseAssetBundle = false;
  ResourcesManager& manager = Manager();
  // The manager works through the queue across both scene changes, so its object has to survive
  // them.
  world.KeepAcrossLoads(manager.Owner());
  // The third argument asks for the asynchronous form, which exposes an engine operation while it
  // runs; the second request below passes false and gets none.
  auto first = manager.LoadLevel(
      "One", [this] { finished.push_back("One"); }, true, false);
  auto second = manager.LoadLevel(
      "Two", [this] { finished.push_back("Two"); }, false, false);
  std::vector<int> progress;
  ASSERT_TRUE(StepUntil([&] {
    // The predicate runs between frames, and these checks apply only while the first load is under
    // way. At most one scene may be built by then, which shows that the second request is still
    // waiting.
    if (first->asyncOperation && !first->Complete) {
      progress.push_back(first->Prograss());
      EXPECT_EQ(first->Prograss(), static_cast<int>(first->asyncOperation->Progress() * 100.0f));
      EXPECT_TRUE(built.empty() || built.size() == 1);
      EXPECT_FALSE(second->asyncOperation) << "the plain form hands out no engine operation";
    }
    return second->Complete;
  }));
  EXPECT_EQ(built, (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(finished, (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(first->Prograss(), 100);
  // Shows that the checks inside the predicate ran at least once.
  EXPECT_FALSE(progress.empty());
  // Once the queue is empty, no request is current.
  EXPECT_EQ(manager.mCurrentRequest, nullptr);
  EXPECT_EQ(world.SceneName(), "Two");
}

// Bundles make up 80 points and the scene 20. Half of the bundle bytes, 100 of 200, gives 40, and
// a scene at 0.55 adds 11. Complete overrides both parts and gives 100.
TEST_F(ResourcesManagerTest, ProgressWeighsBundlesAndTheScene) {
  Database::ResourceAsyncOperation operation(Database::RequestType::LOADSCENE);
  EXPECT_EQ(operation.Prograss(), 0);
  operation.mAllDependencesAssetSize = 200;
  operation.mLoadDependencesAssetSize = 100;
  EXPECT_EQ(operation.Prograss(), 40);
  eng::AsyncOperation scene;
  scene.SetProgress(0.55f);
  operation.asyncOperation = scene;
  EXPECT_EQ(operation.Prograss(), 40 + 11);
  operation.Complete = true;
  EXPECT_EQ(operation.Prograss(), 100);
}

TEST_F(ResourcesManagerTest, TypedLoadsAreCachedEvenWhenMissing) {
  ResourceCommon::isUseAssetBundle = false;
  ResourcesManager& manager = Manager();
  EXPECT_EQ(manager.LoadImmediate<eng::TemplateAsset>("No/Such/Template"), nullptr);
  // The failed load leaves an entry holding nothing, so the key is present although the result was
  // null.
  EXPECT_EQ(manager.mAssetInfoManager->mResourcesTemplateDic.count("No/Such/Template"), 1u);
  EXPECT_EQ(manager.LoadImmediate<eng::TemplateAsset>("No/Such/Template"), nullptr);
  manager.Release<eng::TemplateAsset>("No/Such/Template");
  EXPECT_EQ(manager.mAssetInfoManager->mResourcesTemplateDic.count("No/Such/Template"), 0u);
  manager.LoadImmediate<eng::TemplateAsset>("Other/Missing");
  // The cache is empty as soon as the call returns, while the returned operation may take some
  // frames to finish.
  const eng::AsyncOperation unload = manager.ReleaseAll();
  EXPECT_TRUE(manager.mAssetInfoManager->mResourcesTemplateDic.empty());
  EXPECT_TRUE(StepUntil([&] { return unload.IsDone(); }, 10));

  // A derived type gets no suffix of its own and does not inherit its base's.
  struct DerivedTemplate : eng::TemplateAsset {};
  EXPECT_EQ(AssetInfo::GetAssetSuffixByType<eng::TemplateAsset>(), ".tpl.json");
  EXPECT_EQ(AssetInfo::GetAssetSuffixByType<DerivedTemplate>(), "") << "exact types only";
}

TEST_F(ResourcesManagerTest, BundlesAreCountedAndUnloadedAtTheLastRelease) {
  // The list must be in place before Manager() is called. The gun and the scene both depend on
  // "shared", so its count follows its users.
  PutPersist("Asset_info.bytes",
             "<list>"
             "<e guid=\"gun\" size=\"10\" path=\"Assets/Resources/Gun.tpl.json\" level=\"0\" "
             "depency=\"shared\"/>"
             "<e guid=\"shared\" size=\"5\" path=\"Assets/Resources/Shared.tpl.json\" level=\"0\"/>"
             "<e guid=\"scene\" size=\"20\" path=\"Assets/Scenes/One.vantor\" level=\"0\" "
             "depency=\"shared\"/>"
             "</list>");
  PutPersist("gun.bytes", "gun data");
  PutPersist("shared.bytes", "shared data");
  PutPersist("scene.bytes", "scene data");
  ResourcesManager& manager = Manager();
  ASSERT_TRUE(manager.mInit);
  auto& index = *manager.mAssetInfoManager;
  const auto gun = index.GetAssetInfoByGUID("gun");
  const auto shared = index.GetAssetInfoByGUID("shared");

  // The short name "Gun" is matched to the listed path Assets/Resources/Gun.tpl.json.
  EXPECT_EQ(manager.LoadImmediate<eng::TemplateAsset>("Gun"), nullptr)
      << "bundles hold no readable assets yet";
  EXPECT_EQ(manager.LoadImmediate<eng::TemplateAsset>("Gun"), nullptr);
  // Each call counts as a user even though it returned null, and the dependency is counted along
  // with it. Every load therefore needs its own release.
  EXPECT_EQ(gun->mReferenceCount, 2);
  EXPECT_EQ(shared->mReferenceCount, 2);
  manager.Release<eng::TemplateAsset>("Gun");
  EXPECT_TRUE(gun->HasAssetBundle()) << "one user is left";
  manager.Release<eng::TemplateAsset>("Gun");
  // The second release brings both counts to zero, which unloads the bundle and its dependency.
  EXPECT_FALSE(gun->HasAssetBundle());
  EXPECT_FALSE(shared->HasAssetBundle());

  // An unknown name is only logged on release, but throws on load.
  manager.Release<eng::TemplateAsset>("Unknown");
  EXPECT_TRUE(LoggedError("AssetBundle can't find asset!!!"));
  EXPECT_THROW(manager.LoadImmediate<eng::TemplateAsset>("Unknown"), std::out_of_range);

  world.KeepAcrossLoads(manager.Owner());
  auto load = manager.LoadLevel("One", nullptr, true, false);
  std::vector<int> progress;
  ASSERT_TRUE(StepUntil([&] {
    progress.push_back(load->Prograss());
    return load->Complete;
  }));
  // The total covers the scene and its dependency: 20 + 5 = 25 bytes.
  EXPECT_EQ(load->mAllDependencesAssetSize, 25);
  EXPECT_EQ(load->mLoadDependencesAssetSize, 25);
  EXPECT_EQ(built, (std::vector<std::string>{"One"}));
  EXPECT_TRUE(index.GetAssetInfoByGUID("scene")->HasAssetBundle())
      << "the scene's bundle data goes, the bundle stays";
  EXPECT_TRUE(index.GetAssetInfoByGUID("scene")->mAssetBundle->Data().empty());
}

TEST_F(ResourcesManagerTest, WithBundlesOnAMissingListLeavesTheManagerIdle) {
  // The index throws when built without its list. Creating the manager in the same state logs the
  // error instead and leaves mInit false.
  EXPECT_THROW(Database::AssetInfoManager(), std::invalid_argument);
  ResourcesManager& manager = Manager();
  EXPECT_FALSE(manager.mInit);
  EXPECT_TRUE(LoggedError("the local asset list is missing"));
  auto load = manager.LoadLevel("One", nullptr, false, false);
  // The request is accepted but stays pending: in five frames it neither completes nor builds the
  // scene.
  Step(5);
  EXPECT_FALSE(load->Complete);
  EXPECT_TRUE(built.empty());
}

}  // namespace
}  // namespace update_test
