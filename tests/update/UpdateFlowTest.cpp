// The content update from start to end, against file fixtures and a loopback HTTP server the
// test starts: what is fetched, what is stored, when the callback runs, and how it fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/update/ResourceCommon.h"
#include "data/update/ResourceUpdateManager.h"
#include "tests/support/LoopbackServer.h"
#include "tests/update/UpdateFixture.h"

namespace update_test {
namespace {

using Database::ResourceCommon;
using Database::ResourceUpdateManager;
using eng::test::LoopbackServer;

class UpdateFlow : public UpdateFixture {
 protected:
  // The component is created on first use and then reused, so a second Start in the same test
  // meets the state the first run left behind.
  ResourceUpdateManager& Manager() {
    if (!manager_)
      manager_ = &world.CreateObject("ResourceUpdateManager").AddComponent<ResourceUpdateManager>();
    return *manager_;
  }
  // Returns whether the manager accepted the run. The callback count is not reset between runs, so
  // a test that starts twice checks a running total.
  bool Start() {
    return Manager().UpdateApkVersion([this] { ++callbacks; });
  }
  // False means the frame limit was reached first: 4000 frames of 0.25 s, or 1000 s on the frame
  // clock.
  bool RunToEnd() {
    return RunUntil([this] { return !Manager().IsRunning(); });
  }
  // Serves the client's files from `server` instead of the packaged folder.
  void UseServer(const LoopbackServer& server) {
    // Call this before Start. Files must then be put on the server under "AssetBundles/Android/",
    // the same prefix the address ends in.
    ResourceCommon::isAssetOnServer = true;
    ResourceCommon::serverAddress = server.Url("AssetBundles/Android/");
  }
  bool Logged(const std::vector<std::string>& lines, std::string_view part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  int callbacks = 0;

 private:
  ResourceUpdateManager* manager_ = nullptr;
};

// With no stored list, both entries count as new. The two size counters count bundles, 2 of 2,
// while the byte total adds up the listed sizes, 10 + 20 = 30, whatever the packed files really
// measure.
TEST_F(UpdateFlow, WithoutALocalListEveryBundleIsFetchedAndTheListSavedLast) {
  const std::string list = AssetList({{"b1", "m1", 10}, {"b2", "m2", 20}});
  PutSource("Apk_version.bytes", VersionFile("1.0.0", "False"));
  PutSource("Asset_info.bytes", list);
  PutSource("b1.bytes", Packed("bundle one"));
  PutSource("b2.bytes", Packed("bundle two"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(Manager().mComplete);
  EXPECT_EQ(ReadPersist("b1.bytes"), "bundle one");
  EXPECT_EQ(ReadPersist("b2.bytes"), "bundle two");
  EXPECT_EQ(ReadPersist("Asset_info.bytes"), list);
  EXPECT_EQ(Manager().mAllNeedDownLoadSize, 2);
  EXPECT_EQ(Manager().mCurrentDownLoadSize, 2);
  EXPECT_EQ(Manager().mAllNeedDownLoadBytes, 30);
  EXPECT_EQ(Manager().message, "it is same with server version, ready update assets!");
  EXPECT_FALSE(Manager().isUpdateApkState);
}

// The decision rests on the two lists and not on the files present: b1.bytes is missing locally,
// yet it is not fetched because guid and md5 agree. The stored list keeps size 10 rather than the
// offered 99, which shows it was not rewritten. The "True" for forceUpdate changes nothing while
// the version is the same.
TEST_F(UpdateFlow, EqualListsFetchNothingAndCallBackOnce) {
  const std::string list = AssetList({{"b1", "m1", 10}});
  PutSource("Apk_version.bytes", VersionFile("1.0.0", "True"));
  PutSource("Asset_info.bytes", AssetList({{"b1", "m1", 99}}));  // only the size differs
  PutPersist("Asset_info.bytes", list);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(Manager().mComplete);
  EXPECT_FALSE(PersistHas("b1.bytes"));
  EXPECT_EQ(ReadPersist("Asset_info.bytes"), list) << "the list is not saved again";
}

// No asset list is provided, since the run ends after the version check; mComplete stays false
// because the asset step never ran.
TEST_F(UpdateFlow, WithBundlesOffTheSameVersionCallsBackAtOnce) {
  ResourceCommon::isUseAssetBundle = false;
  PutSource("Apk_version.bytes", VersionFile("1.0.0", "False"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(Manager().mComplete);
  EXPECT_FALSE(Manager().isUpdateApkState);
}

// The forceUpdate value picks the outcome for a differing version: "False" ends the run with a
// message, "True" also downloads the package from updateAddress.
TEST_F(UpdateFlow, AnotherVersionStopsOrStoresThePackageWithoutInstallingIt) {
  PutSource("Apk_version.bytes", VersionFile("2.0.0", "False"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Manager().message, "check min version:2.0.0");
  EXPECT_EQ(callbacks, 0);

  // The package is written as plain bytes and must be stored unchanged, unlike bundles, which are
  // unpacked on the way in.
  const auto package = temp.Write("release/Project.apk", "PK package bytes");
  PutSource("Apk_version.bytes", VersionFile("2.0.0", "True", "file://" + package.string()));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Manager().message, "check max version: 2.0.0");
  EXPECT_EQ(ReadPersist("Project.apk"), "PK package bytes");
  EXPECT_TRUE(Logged(infos, "install apk!"));
  EXPECT_EQ(callbacks, 0) << "the package step never calls back";
  EXPECT_TRUE(Manager().isUpdateApkState);
  EXPECT_FLOAT_EQ(Manager().apk_progress, 1.0f);
  // The owner's execute bit is masked out of the stored file's permissions and must be clear.
  const auto permissions = std::filesystem::status(PersistFolder() / "Project.apk").permissions();
  EXPECT_EQ(permissions & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
}

TEST_F(UpdateFlow, AFailedVersionFileIsNotRetried) {
  LoopbackServer server;
  UseServer(server);
  // The 1 makes the first request fail and a later one would succeed, so a request count of 1
  // proves that nobody asked again.
  server.Put("AssetBundles/Android/Apk_version.bytes", {VersionFile("1.0.0", "False"), 1});
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(server.Requests("AssetBundles/Android/Apk_version.bytes"), 1);
  EXPECT_FALSE(Manager().mNetworkConnections);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(UpdateFlow, RetriesBackOffAndSucceedOnTheSixthTry) {
  LoopbackServer server;
  UseServer(server);
  const std::string listPath = "AssetBundles/Android/Asset_info.bytes";
  server.Put("AssetBundles/Android/Apk_version.bytes", {VersionFile("1.0.0", "False")});
  // Five failures are one short of the limit: the first try and four retries fail, and the fifth
  // retry gets the list.
  server.Put(listPath, {AssetList({{"b1", "m1", 4}}), 5});
  server.Put("AssetBundles/Android/b1.bytes", {Packed("retried")});
  ASSERT_TRUE(Start());
  // Stops at the sixth request, before the bundle and the final list fetch, so the time checked
  // next is mainly the back-off.
  ASSERT_TRUE(RunUntil([&] { return server.Requests(listPath) >= 6; }));
  // The pauses before the five retries: 1 + 2 + 4 + 8 + 16 real seconds.
  EXPECT_GE(RealTime(), 31.0f);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(Manager().mForceTermination);
  EXPECT_EQ(ReadPersist("b1.bytes"), "retried");
  EXPECT_EQ(server.Requests(listPath), 7) << "six tries, then the list fetched again to be saved";
}

TEST_F(UpdateFlow, SixFailuresEndTheUpdateWithoutTheCallback) {
  LoopbackServer server;
  UseServer(server);
  const std::string listPath = "AssetBundles/Android/Asset_info.bytes";
  server.Put("AssetBundles/Android/Apk_version.bytes", {VersionFile("1.0.0", "False")});
  // Six failures use up the first try and all five retries. A seventh request would be answered,
  // so the count of 6 below shows that the client gave up by itself.
  server.Put(listPath, {AssetList({}), 6});
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(Manager().mForceTermination);
  EXPECT_EQ(server.Requests(listPath), 6);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(UpdateFlow, AnInterruptedDownloadIsFetchedAgain) {
  LoopbackServer server;
  UseServer(server);
  // The distinct ending lets the comparison catch a file that lost its last bytes. The size of 4
  // in the list is a made-up figure, not the bundle's length of 40004.
  const std::string bundle = std::string(40000, 'i') + "tail";
  server.Put("AssetBundles/Android/Apk_version.bytes", {VersionFile("1.0.0", "False")});
  server.Put("AssetBundles/Android/Asset_info.bytes", {AssetList({{"b1", "m1", 4}})});
  // The 0 asks for no failed responses and the 1 for one interrupted transfer, hence two requests
  // in all.
  server.Put("AssetBundles/Android/b1.bytes", {Packed(bundle), 0, 1});
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(server.Requests("AssetBundles/Android/b1.bytes"), 2);
  EXPECT_EQ(ReadPersist("b1.bytes"), bundle);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(UpdateFlow, ASecondRunIsRefusedWhileOneIsActive) {
  PutSource("Apk_version.bytes", VersionFile("1.0.0", "False"));
  PutSource("Asset_info.bytes", AssetList({{"b1", "m1", 1}}));
  PutSource("b1.bytes", Packed("once"));
  ASSERT_TRUE(Start());
  // No frame has been stepped since the first Start, so that run is still active and both entry
  // points must refuse.
  EXPECT_FALSE(Start());
  EXPECT_FALSE(Manager().UpdateAssets());
  EXPECT_TRUE(Logged(warnings, "refused"));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(callbacks, 1);
  // UpdateAssets is given no callback here, yet the total rises to 2: the one passed to Start is
  // kept and runs again.
  EXPECT_TRUE(Manager().UpdateAssets()) << "once the run is over a new one may start";
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(callbacks, 2);
}

TEST_F(UpdateFlow, BadListsAndStreamsStopTheUpdateAndKeepTheOldList) {
  // The stored md5 "old" differs from the "new" in the last two cases, so b1 has to be fetched and
  // the unpacking is really reached.
  const std::string oldList = AssetList({{"b1", "old", 1}});
  struct Case {
    const char* what;
    std::string serverList;
    std::string bundle;
    std::uint64_t unpackLimit;
  };
  // Each case has one cause of failure. The second unpacks to 5000 bytes against a limit of 1000;
  // the others get 1048576, so the limit cannot be what stops them.
  const Case cases[] = {
      {"a bundle name leading out of the folder", AssetList({{"../evil", "m", 1}}), Packed("x"),
       1u << 20},
      {"a bundle that unpacks to more than the limit", AssetList({{"b1", "new", 1}}),
       Packed(std::string(5000, 'o')), 1000},
      {"a truncated bundle", AssetList({{"b1", "new", 1}}),
       Packed(std::string(5000, 't')).substr(0, 30), 1u << 20},
  };
  // The cases share one manager, folder and callback count, so the inputs are written afresh for
  // each, and a callback from an earlier case would also show up in later ones.
  for (const Case& k : cases) {
    PutPersist("Asset_info.bytes", oldList);
    PutSource("Apk_version.bytes", VersionFile("1.0.0", "False"));
    PutSource("Asset_info.bytes", k.serverList);
    PutSource("b1.bytes", k.bundle);
    temp.Write("Data/evil.bytes.none", "");
    ResourceCommon::unpackLimits.maxOutputBytes = k.unpackLimit;
    // Without this, an error logged by an earlier case would satisfy the final check of the next
    // one.
    errors.clear();
    ASSERT_TRUE(Start()) << k.what;
    ASSERT_TRUE(RunToEnd()) << k.what;
    EXPECT_EQ(callbacks, 0) << k.what;
    EXPECT_FALSE(Manager().mComplete) << k.what;
    EXPECT_EQ(ReadPersist("Asset_info.bytes"), oldList) << k.what;
    EXPECT_FALSE(PersistHas("b1.bytes")) << k.what << ": no undecodable file poses as the bundle";
    // From Data/AssetBundles the name "../evil" plus ".bytes" would resolve to Data/evil.bytes, so
    // that is where a stray file would appear.
    EXPECT_FALSE(std::filesystem::exists(temp / "Data" / "evil.bytes")) << k.what;
    EXPECT_FALSE(errors.empty()) << k.what;
  }
}

}  // namespace
}  // namespace update_test
