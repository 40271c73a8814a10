// Host messages come from outside the game: any object name, method and argument bytes must be
// handled or dropped with a message, never crash, on the phone's paths and off them, with
// screens registering, answering back into the host and going away in between.
// The input's first byte picks the set-up; the rest are messages split at the byte 0x1E, each
// "object 0x1F method 0x1F argument" (a missing object means "VantorHandler").
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "platform/PlatformComponents.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/bridge/IPlatformModel.h"
#include "platform/bridge/PlatformSession.h"
#include "tests/support/TestHost.h"
#include "platform/messages/VantorHandler.h"

namespace {

// A model that takes every purchase report, so the grant paths run.
class AcceptingModel : public qJ::IPlatformModel {
 public:
  int TutorialStep() override { return 3; }
  FullRemain RemainFullTimes() override { return {}; }
  void SynServerTime(std::int64_t) override {}
  void UpdateLoginTime(std::int64_t) override {}
  void RecordPurchaseRequest(int) override {}
  bool TakePendingPurchase(int) override { return true; }
  void GrantPurchase(int, bool) override {}
  void OnVideoClosed() override {}
};

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// A screen's callbacks, some of which call the host again.
void RegisterScreen(qJ::VantorHandler& handler, eng::SceneObject& screen) {
  handler.onVideoAdReady.Add(&screen, [] { qJ::BrumblePlatform::ShowVideoAds(); });
  handler.onFullScreenClosed.Add(&screen, [] { qJ::BrumblePlatform::HideAds(); });
  handler.onGoldSuccess.Assign(&screen, [](int id) { qJ::BrumblePlatform::Purchase(id); });
  // A shop that takes the grant and then fails: the report must still end consistently.
  handler.onCashSuccess.Assign(&screen, [&handler](int id) {
    if (handler.TakeGrant(id)) throw std::runtime_error("the shop failed after granting");
  });
  handler.onGetServerTime.Add(&screen, [](std::int64_t) { qJ::BrumblePlatform::GetSynServerTimeSec(); });
  handler.onHandle.Add(&screen, [](qJ::VantorHandler::Message) { qJ::BrumblePlatform::IsSynServerTime(); });
  handler.onClaim.Add(&screen, [](const std::string& text) { qJ::BrumblePlatform::ShowToast(text); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const std::uint8_t setup = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

  eng::World world;
  world.SetBuildList({"Main", "Loading"});
  world.RegisterSceneBuilder("Main", [](eng::World&) {});
  world.RegisterSceneBuilder("Loading", [](eng::World&) {});
  world.LoadScene((setup & 1) ? "Loading" : "Main");
  auto host = std::make_shared<vq::SDK::TestHost>();
  host->android = (setup & 2) != 0;
  host->Answer("isPurchaseOn", (setup & 4) != 0);
  host->ReplyWith("getTime", {qJ::VantorHandler::kObjectName, "GetServerTime", "1800000000"});
  host->ReplyWith("showVideoAds", {qJ::VantorHandler::kObjectName, "VideoReady", ""});
  qJ::InstallPlatform(world, host);
  qJ::PlatformSession::Of(world).instantPurchaseOffAndroid = (setup & 8) != 0;
  if (setup & 16) world.SetService<qJ::IPlatformModel>(std::make_shared<AcceptingModel>());

  eng::SceneObject& screen = world.CreateObject("screen");
  eng::SceneObject& dialog = world.CreateObject("dialog");
  RegisterScreen(qJ::VantorHandler::Instance(), screen);
  RegisterScreen(qJ::VantorHandler::Instance(), dialog);

  int count = 0;
  for (std::string_view record : Split(input, '\x1e')) {
    const std::vector<std::string_view> fields = Split(record, '\x1f');
    const bool addressed = fields.size() >= 3;
    const std::string object = addressed ? std::string(fields[0]) : qJ::VantorHandler::kObjectName;
    const std::string method(fields[addressed ? 1 : 0]);
    const std::string argument = fields.size() >= 2 ? std::string(fields[addressed ? 2 : 1]) : std::string();
    host->Deliver(object, method, argument);
    if (++count % 3 == 0) world.RunFrame({});
    if (count == 4) world.Destroy(&dialog);  // a screen goes while answers are under way
    if (count > 64) break;
  }
  world.RunFrame({});
  world.RunFrame({});
  return 0;
}
