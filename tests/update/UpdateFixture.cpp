/*
 * Gives an update test its own client setup and drives it frame by frame. The constructor rewrites
 * the static ResourceCommon settings, which outlive a single test, so the destructor resets them
 * for the next one. A test writes the offered files with PutSource and the already stored ones
 * with PutPersist, starts the client, advances it with StepReal and compares the result through
 * ReadPersist. The free functions build the payloads: asset list, version file and packed bundle.
 */
#include "tests/update/UpdateFixture.h"

#include <chrono>
#include <sstream>
#include <thread>
#include <tuple>

#include "engine/codec/LzmaAloneCodec.h"

namespace update_test {

using Database::ResourceCommon;

UpdateFixture::UpdateFixture() {
  ResourceCommon::isUseAssetBundle = true;
  ResourceCommon::isAssetCompress = true;
  ResourceCommon::isAssetOnServer = false;
  ResourceCommon::buildTarget = "Android";
  ResourceCommon::platform = ResourceCommon::Platform::Other;
  // SourceFolder and PutSource spell out the path below this folder, ending in the build target
  // "Android", so the three must change together.
  ResourceCommon::dataPath = (temp / "App").string();
  ResourceCommon::persistentDataPath = temp / "Data";
  ResourceCommon::serverAddress.clear();
  ResourceCommon::unpackLimits = {};
  ResourceCommon::downloadSettings = {};
  // The tests' loopback server speaks plain http.
  ResourceCommon::downloadSettings.protocols = "http,file";
  ResourceCommon::downloadSettings.connectTimeoutSeconds = 5;
  // The callback captures this, so the destructor has to remove it before the fixture's members go
  // away.
  infoId_ = eng::Log::AddCallback([this](eng::LogLevel level, const std::string& message) {
    if (level == eng::LogLevel::Info) infos.push_back(message);
  });
}

UpdateFixture::~UpdateFixture() {
  eng::Log::RemoveCallback(infoId_);
  // These are fixed values rather than saved ones; they also undo what a test changed itself, such
  // as serverAddress or unpackLimits.
  ResourceCommon::isUseAssetBundle = false;
  ResourceCommon::isAssetCompress = true;
  ResourceCommon::isAssetOnServer = false;
  ResourceCommon::dataPath.clear();
  ResourceCommon::persistentDataPath.clear();
  ResourceCommon::serverAddress.clear();
  ResourceCommon::unpackLimits = {};
  ResourceCommon::downloadSettings = {};
}

std::filesystem::path UpdateFixture::SourceFolder() const {
  return temp / "App" / "StreamingAssets" / "AssetBundles" / "Android";
}

void UpdateFixture::PutSource(std::string_view name, std::string_view content) const {
  temp.Write((std::filesystem::path("App/StreamingAssets/AssetBundles/Android") / name).string(),
             content);
}

void UpdateFixture::PutPersist(std::string_view name, std::string_view content) const {
  temp.Write((std::filesystem::path("Data/AssetBundles") / name).string(), content);
}

std::string UpdateFixture::ReadPersist(std::string_view name) const {
  return eng::test::TempDir::Read(PersistFolder() / name);
}

bool UpdateFixture::PersistHas(std::string_view name) const {
  return std::filesystem::exists(PersistFolder() / name);
}

void UpdateFixture::StepReal() {
  // Transfers need wall-clock time while back-off pauses count frame time: a 31 s wait takes 124
  // steps of 0.25 s, but sleeps only about 62 ms.
  std::this_thread::sleep_for(std::chrono::microseconds(500));
  Step(1, 1.0f / 60.0f, 0.25f);
}

float UpdateFixture::RealTime() const {
  return static_cast<float>(world.GetTime().FrameRealTime());
}

std::string AssetList(const std::vector<std::tuple<std::string, std::string, int>>& entries) {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<AssetInfo>\n";
  for (const auto& [guid, md5, size] : entries) {
    // Values go in unescaped, so a guid must hold no quote, ampersand or angle bracket.
    out += "  <Asset guid=\"" + guid + "\" md5=\"" + md5 + "\" size=\"" + std::to_string(size) +
           "\" path=\"Assets/Resources/" + guid + ".tpl.json\" name=\"" + guid +
           "\" suffix=\".tpl.json\" level=\"0\" depency=\"\"/>\n";
  }
  return out + "</AssetInfo>\n";
}

std::string VersionFile(std::string_view version, std::string_view forceUpdate,
                        std::string_view address) {
  return "<ApkVersion version=\"" + std::string(version) + "\" forceUpdate=\"" +
         std::string(forceUpdate) + "\" size=\"100\" updateAddress=\"" + std::string(address) +
         "\"/>";
}

std::string Packed(std::string_view plain) {
  std::istringstream in{std::string(plain)};
  std::ostringstream out;
  eng::LzmaAloneCodec::Encode(in, out);
  return out.str();
}

}  // namespace update_test
