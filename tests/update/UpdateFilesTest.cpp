// The update client's files: the version file, the asset lists, which bundles need fetching,
// and the names and paths a list may make the client write.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/update/AssetInfoManager.h"
#include "data/update/ResourceCommon.h"
#include "data/update/ResourceUpdateManager.h"
#include "engine/prefs/DataFolder.h"
#include "tests/update/UpdateFixture.h"

namespace update_test {
namespace {

using Database::ApkVersionFile;
using Database::AssetInfoManager;
using Database::AssetVersionTable;
using Database::ResourceCommon;
using Database::ResourceUpdateManager;

// Returns the message of an std::invalid_argument, or an empty string if the call succeeds. Any
// other exception passes through and fails the test, so the readers are held to this one type.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return {};
}

TEST(UpdateFiles, VersionFileReadsItsAttributes) {
  struct Case {
    const char* forceUpdate;
    const char* size;
    bool ok;
    bool force;
  };
  // The flag must be the word true or false in any letter case, and spaces around either value are
  // ignored. The size must be a whole number with at most one sign; 99999999999 is refused because
  // it does not fit into 32 bits.
  const Case cases[] = {
      {"True", "12", true, true},    {"false", "0", true, false},
      {" TRUE ", " 7 ", true, true}, {"tRuE", "-3", true, true},
      {"yes", "1", false, false},    {"", "1", false, false},
      {"1", "1", false, false},      {"True", "1.5", false, false},
      {"True", "x", false, false},   {"True", "99999999999", false, false},
      {"True", "", false, false},    {"True", "+4", true, true},
      {"True", "+-3", false, false},
  };
  for (const Case& k : cases) {
    ApkVersionFile version;
    const std::string text = std::string("<v version=\"1.0.0\" forceUpdate=\"") + k.forceUpdate +
                             "\" size=\"" + k.size + "\" updateAddress=\"https://host/p.apk\"/>";
    const std::string error =
        ErrorOf([&] { ResourceUpdateManager::ParseApkVersionFile(text, version); });
    EXPECT_EQ(error.empty(), k.ok) << text << ": " << error;
    if (!k.ok) {
      // The message has to name the file, so that a log shows which download was bad.
      EXPECT_NE(error.find("Apk_version.bytes"), std::string::npos) << error;
      // After a refusal the fields are not checked, since nothing is promised about them.
      continue;
    }
    EXPECT_EQ(version.version, "1.0.0");
    EXPECT_EQ(version.forceUpdate, k.force) << text;
    EXPECT_EQ(version.updateAddress, "https://host/p.apk");
  }
  ApkVersionFile bare;
  // Only the text attributes may be missing here; the flag and the size are both given.
  ResourceUpdateManager::ParseApkVersionFile("<v forceUpdate=\"False\" size=\"1\"/>", bare);
  EXPECT_EQ(bare.version, "") << "a missing text attribute reads as empty";
}

// NeedUpdate over a local and a server list.
std::vector<std::string> Needed(const std::string& local, const std::string& server,
                                std::int64_t* bytes = nullptr) {
  // Fills the two tables directly from text, so the comparison runs without any download. The
  // world lives only for this call, which is why the ids are copied out.
  eng::World world;
  auto& manager = world.CreateObject("u").AddComponent<ResourceUpdateManager>();
  ResourceUpdateManager::ParseAssetInfoFile(local, manager.mLocalAssetInfo);
  ResourceUpdateManager::ParseAssetInfoFile(server, manager.mServerAssetInfo);
  // Starts the sum at zero so that it covers this comparison only.
  manager.mAllNeedDownLoadBytes = 0;
  const bool need = manager.NeedUpdate();
  std::vector<std::string> out;
  for (const auto& info : manager.mUpdateAssets) out.push_back(info.mGUID);
  // The returned flag and the list must agree: an update is needed exactly when something is to be
  // fetched.
  EXPECT_EQ(need, !out.empty());
  if (bytes) *bytes = manager.mAllNeedDownLoadBytes;
  return out;
}

TEST(UpdateFiles, OnlyNewAndChangedDigestsAreFetchedInServerOrder) {
  const std::string local = AssetList({{"a", "aaaa", 10}, {"b", "bbbb", 20}, {"gone", "g", 5}});
  std::int64_t bytes = 0;
  EXPECT_EQ(
      Needed(local, AssetList({{"new", "n", 7}, {"a", "AAAA", 10}, {"b", "bbbb", 99}}), &bytes),
      (std::vector<std::string>{"new", "a"}))
      << "an unknown id and a digest differing in letter case are fetched; a size change alone is "
         "not";
  // Only fetched entries count, with the server's sizes: 7 for "new" and 10 for "a". The 99 of "b"
  // is left out because its digest is unchanged.
  EXPECT_EQ(bytes, 17);
  EXPECT_TRUE(Needed(local, AssetList({{"a", "aaaa", 1}, {"b", "bbbb", 2}})).empty());
  // Entries that exist only locally cause no fetch, so an empty server list asks for nothing.
  EXPECT_TRUE(Needed(local, AssetList({})).empty());
  // "z" stays before "y", as the server lists them; the result is not sorted by id.
  EXPECT_EQ(Needed(AssetList({}), AssetList({{"z", "1", 1}, {"y", "2", 1}})),
            (std::vector<std::string>{"z", "y"}));
}

TEST(UpdateFiles, ListsThatCannotBeTrustedAreRefused) {
  // The text ends inside the open guid attribute, so each case below adds just the id and the
  // closing characters.
  const std::string entry = "<e md5=\"m\" size=\"1\" path=\"p\" guid=\"";
  struct Case {
    const char* what;
    std::string text;
    const char* errorPart;
  };
  // An id becomes the name of a file the client writes. Separators, dots, spaces, an empty id and
  // one of 129 characters are therefore refused before any path is built from it.
  const Case cases[] = {
      {"not XML", "<list><e", "well-formed"},
      {"text beside the entries", "<list>hello<e guid=\"a\" md5=\"m\" size=\"1\"/></list>",
       "text or comments"},
      {"a comment beside the entries",
       "<list><!-- c --><e guid=\"a\" md5=\"m\" size=\"1\"/></list>", "text or comments"},
      {"a duplicate id",
       "<list><e guid=\"a\" md5=\"m\" size=\"1\"/><e guid=\"a\" md5=\"n\" size=\"1\"/></list>",
       "twice"},
      {"a size that is no number", "<list><e guid=\"a\" md5=\"m\" size=\"big\"/></list>", "size"},
      {"a parent folder", "<list>" + entry + "../evil\"/></list>", "guid"},
      {"a folder", "<list>" + entry + "sub/evil\"/></list>", "guid"},
      {"an absolute path", "<list>" + entry + "/tmp/evil\"/></list>", "guid"},
      {"a back slash", "<list>" + entry + "..\\evil\"/></list>", "guid"},
      {"a dot", "<list>" + entry + "evil.sh\"/></list>", "guid"},
      {"an empty id", "<list>" + entry + "\"/></list>", "guid"},
      {"a space", "<list>" + entry + "a b\"/></list>", "guid"},
      {"an id too long", "<list>" + entry + std::string(129, 'a') + "\"/></list>", "guid"},
  };
  for (const Case& k : cases) {
    AssetVersionTable table;
    const std::string error =
        ErrorOf([&] { ResourceUpdateManager::ParseAssetInfoFile(k.text, table, "server list"); });
    EXPECT_NE(error.find(k.errorPart), std::string::npos) << k.what << ": " << error;
    // The caller's label has to appear in the message, because the same parser reads both the
    // local and the server list.
    EXPECT_NE(error.find("server list"), std::string::npos) << k.what << ": " << error;
    // The local index must refuse the same texts, though here any message will do.
    AssetInfoManager index;
    EXPECT_FALSE(ErrorOf([&] { index.ReadAssetInfo(k.text, "local list"); }).empty()) << k.what;
    // A list is taken as a whole or not at all. In the duplicate case the first entry is fine by
    // itself, yet it must not stay behind.
    EXPECT_TRUE(index.mGUIDAssetInfos.empty()) << k.what << ": a failed list adds nothing";
  }
}

TEST(UpdateFiles, AssetIndexReadsEntriesAndDependencies) {
  AssetInfoManager index;
  index.ReadAssetInfo(
      "<list>"
      "<e guid=\"scene1\" md5=\"m\" size=\"30\" path=\"Assets/Scenes/One.vantor\" name=\"One\" "
      "suffix=\".vantor\" level=\"2\" "
      "depency=\"tex1,mesh-2\"/>"
      "<e guid=\"tex1\" size=\"5\" path=\"Assets/Resources/Tex\" level=\"0\" depency=\"\"/>"
      "<e guid=\"mesh-2\" size=\"7\" path=\"Assets/Resources/Mesh\" level=\"0\"/>"
      "</list>",
      "list");
  const auto scene = index.GetAssetInfoByPath("Assets/Scenes/One.vantor");
  // The entry is dereferenced below, so a failed lookup ends the test here.
  ASSERT_TRUE(scene);
  // Both lookups lead to the same object, so a change made through one is seen through the other.
  EXPECT_EQ(scene, index.GetAssetInfoByGUID("scene1"));
  EXPECT_EQ(scene->mDependencys, (std::vector<std::string>{"tex1", "mesh-2"}));
  EXPECT_EQ(scene->mLevel, 2);
  EXPECT_EQ(scene->mName, "One");
  // An empty attribute and a missing one both mean no dependencies, not one dependency with an
  // empty name.
  EXPECT_TRUE(index.GetAssetInfoByGUID("tex1")->mDependencys.empty());
  EXPECT_TRUE(index.GetAssetInfoByGUID("mesh-2")->mDependencys.empty());
  // The entry's own size plus its dependencies: 30 + 5 + 7 = 42.
  EXPECT_EQ(index.GetAllAssetSize(*scene), 42);
  EXPECT_EQ(index.GetAssetInfoByPath("Assets/None"), nullptr);

  // Items are split at commas and not trimmed, so " b" keeps its space and is refused. A doubled
  // or trailing comma yields an empty item, which is refused too.
  for (const char* depency : {"a, b", "a,,b", "a,", "../x"}) {
    AssetInfoManager other;
    const std::string text =
        std::string("<l><e guid=\"s\" size=\"1\" level=\"0\" depency=\"") + depency + "\"/></l>";
    EXPECT_NE(ErrorOf([&] { other.ReadAssetInfo(text, "list"); }).find("depency"),
              std::string::npos)
        << "items stand as written, and each must be a bundle name: " << depency;
  }
  // Two ids may not share a path, since a lookup by path could then return only one of them.
  EXPECT_NE(ErrorOf([&] {
              AssetInfoManager twice;
              twice.ReadAssetInfo(
                  "<l><e guid=\"a\" size=\"1\" level=\"0\" path=\"p\"/><e guid=\"b\" size=\"1\" "
                  "level=\"0\" path=\"p\"/></l>",
                  "l");
            }).find("path"),
            std::string::npos);
}

TEST(UpdateFiles, StringOperations) {
  // The second argument decides whether the suffix stays. Both kinds of slash separate folders.
  EXPECT_EQ(ResourceCommon::GetFileName("file://a/b.c/Project.apk", true), "Project.apk");
  EXPECT_EQ(ResourceCommon::GetFileName("C:\\x\\Project.apk", false), "Project");
  EXPECT_EQ(ResourceCommon::GetFileName("Assets/Scenes/One.vantor", false), "One");
  EXPECT_EQ(ResourceCommon::GetFloder("file://a\\b/c.txt"), "a/b/");
  EXPECT_EQ(ResourceCommon::GetFolderName("file://a/b/last"), "last");
  EXPECT_EQ(ResourceCommon::GetFileSuffix("a/b.meta"), "meta");
  // The path is cut at the last "Assets" folder, not the first; a text without one comes back
  // unchanged.
  EXPECT_EQ(ResourceCommon::GetAssetPath("D:\\p\\Assets\\x\\Assets\\Res\\a.png"),
            "Assets/Res/a.png");
  EXPECT_EQ(ResourceCommon::GetAssetPath("plain"), "plain");
  struct Throws {
    std::function<void()> call;
    const char* message;
  };
  // A bare file name is an error because the functions look for a separator first. A name without
  // a dot fails when the suffix is to be cut off or returned.
  const Throws throwing[] = {
      {[] { ResourceCommon::GetFileName("Project.apk", false); }, "can not find /!!!"},
      {[] { ResourceCommon::GetFileName("Project.apk", true); }, "can not find /!!!"},
      {[] { ResourceCommon::GetFileName("a/Project", false); }, "can not find .!!!"},
      {[] { ResourceCommon::GetFloder("nothing"); }, "can not find /!!!"},
      {[] { ResourceCommon::GetFileSuffix("a/none"); },
       "can not find Suffix!!! the filePath is : a/none"},
  };
  // The whole message is compared, so rewording one of these errors breaks the test.
  for (const Throws& k : throwing) EXPECT_EQ(ErrorOf(k.call), k.message);
}

class UpdatePaths : public UpdateFixture {};

TEST_F(UpdatePaths, SourcesAndThePersistentFolder) {
  EXPECT_EQ(ResourceCommon::ApkVersionAddress(),
            "file://" + (temp / "App").string() +
                "/StreamingAssets/AssetBundles/Android/Apk_version.bytes");
  // From here on addresses are built from serverAddress instead of the local StreamingAssets
  // folder.
  ResourceCommon::isAssetOnServer = true;
  ResourceCommon::serverAddress = "https://server/AssetBundles/Android/";
  EXPECT_EQ(ResourceCommon::GetServerPath("x.bytes"),
            "https://server/AssetBundles/Android/x.bytes");
  EXPECT_EQ(ResourceCommon::ApkAddress(), "https://server/AssetBundles/Android/Project.apk");
  EXPECT_EQ(ResourceCommon::GetPersistPath("Asset_info.bytes"),
            (temp / "Data").string() + "/AssetBundles/Asset_info.bytes");
  // Without the fallback an empty folder would turn the path into "/AssetBundles/", at the root of
  // the file system.
  ResourceCommon::persistentDataPath.clear();
  EXPECT_EQ(ResourceCommon::PersistPath(),
            eng::DataFolder::Default().Root().generic_string() + "/AssetBundles/")
      << "an unset folder is the game's data folder, never the root";
  // For this target, with the server switched off, there is no source folder and the result is
  // empty.
  ResourceCommon::buildTarget = "Other";
  ResourceCommon::isAssetOnServer = false;
  EXPECT_EQ(ResourceCommon::mServerAssetPath(), "");
}

TEST_F(UpdatePaths, FilesResolveOnlyInsideThePersistentFolder) {
  // The folder has to exist before the link below can be created in it.
  std::filesystem::create_directories(PersistFolder());
  EXPECT_TRUE(ResourceCommon::ResolvePersistFile("abc-1_2.bytes"));
  EXPECT_TRUE(ResourceCommon::ResolvePersistFile("Project.apk"));
  // A valid name is one plain stem and one suffix. This leaves out separators, an empty stem, a
  // second dot and spaces.
  for (const char* name :
       {"../x.bytes", "a/b.bytes", "", ".bytes", "a..bytes", "a.b.c", "/etc/passwd", "a.by tes"}) {
    EXPECT_FALSE(ResourceCommon::ResolvePersistFile(name)) << name;
  }
  // A link planted in the folder must not lead a write outside it.
  temp.Write("outside.bytes", "keep");
  // The name "link.bytes" follows the naming rules, so the refusal can only come from where the
  // link leads.
  std::filesystem::create_symlink(temp / "outside.bytes", PersistFolder() / "link.bytes");
  EXPECT_FALSE(ResourceCommon::ResolvePersistFile("link.bytes"));
  // A refused write returns an empty string instead of the path and logs an error. The file
  // outside must still read "keep" afterwards.
  EXPECT_EQ(ResourceUpdateManager::ReplaceLocalRes("link.bytes", {std::byte{'x'}}), "");
  EXPECT_EQ(ResourceUpdateManager::ReplaceLocalRes("../outside.bytes", {std::byte{'x'}}), "");
  EXPECT_EQ(eng::test::TempDir::Read(temp / "outside.bytes"), "keep");
  EXPECT_TRUE(LoggedError("refused"));
}

TEST_F(UpdatePaths, SettingsComeFromTheContent) {
  // Cleared first, so that the address checked below can only come from the loaded settings.
  ResourceCommon::serverAddress.clear();
  ASSERT_TRUE(ResourceCommon::LoadSettings(world.GetResources()));
  // Finding the text at position 0 means that the address starts with it.
  EXPECT_EQ(ResourceCommon::serverAddress.rfind("https://", 0), 0u);
  // The closing slash matters because GetServerPath appends the file name directly.
  EXPECT_TRUE(ResourceCommon::serverAddress.ends_with("/AssetBundles/Android/"));
  EXPECT_GT(ResourceCommon::unpackLimits.maxOutputBytes, 0u);
}

}  // namespace
}  // namespace update_test
