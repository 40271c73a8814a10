#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkComponents.h"
#include "platform/PlatformComponents.h"
#include "platform/bridge/IPlatformModel.h"
#include "platform/bridge/ITutorialState.h"
#include "platform/bridge/PlatformSession.h"
#include "tests/support/TestHost.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {

// The saved model's side of the bridge, written down: each call with the number of host calls
// made before it, so tests can tell what came first.
class RecordingModel : public IPlatformModel {
 public:
  struct Call {
    std::string what;     // "sync 100", "login 100", "grant 3 taken", "video closed", ...
    std::size_t hostCallsBefore = 0;
  };
  int tutorialStep = 3;
  FullRemain remain{60, 120, 180};
  std::map<int, int> pending;  // requests per product
  std::vector<Call> calls;
  const vq::SDK::TestHost* host = nullptr;  // for the call counts, when tests use one

  std::vector<std::string> Whats() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.what);
    return out;
  }

  int TutorialStep() override { return tutorialStep; }
  FullRemain RemainFullTimes() override { return remain; }
  void SynServerTime(std::int64_t t) override { Note("sync " + std::to_string(t)); }
  void UpdateLoginTime(std::int64_t t) override { Note("login " + std::to_string(t)); }
  void RecordPurchaseRequest(int id) override {
    ++pending[id];
    Note("request " + std::to_string(id));
  }
  bool TakePendingPurchase(int id) override {
    if (pending[id] == 0) return false;
    --pending[id];
    return true;
  }
  void GrantPurchase(int id, bool takenByScreen) override {
    Note("grant " + std::to_string(id) + (takenByScreen ? " taken" : " free"));
  }
  void OnVideoClosed() override { Note("video closed"); }

 private:
  void Note(std::string what) { calls.push_back({std::move(what), host ? host->calls.size() : 0}); }
};

class SwitchableTutorial : public ITutorialState {
 public:
  bool tutoring = false;
  bool IsTutoring() override { return tutoring; }
};

// A headless world in an empty menu scene with the platform installed: the off-phone host unless
// a test asks for the scripted phone host.
class PlatformTest : public eng::test::EngineTest {
 protected:
  PlatformTest() {
    RegisterFrameworkComponents(world.Registry());
    world.SetBuildList({"Start", "Main", "Loading", "Transit"});
    world.RegisterSceneBuilder("Main", [](eng::World&) {});
    world.RegisterSceneBuilder("Loading", [](eng::World&) {});
    world.LoadScene("Main");
    InstallPlatform(world);
    model->host = host.get();
  }
  // The scripted phone host from now on.
  vq::SDK::TestHost& UsePhone() {
    PlatformSession::Install(world, host);
    return *host;
  }
  void InstallModel() { world.SetService<IPlatformModel>(model); }
  void InstallTutorial() { world.SetService<ITutorialState>(tutorial); }
  PlatformSession& Session() { return PlatformSession::Of(world); }

  std::shared_ptr<vq::SDK::TestHost> host = std::make_shared<vq::SDK::TestHost>();
  std::shared_ptr<RecordingModel> model = std::make_shared<RecordingModel>();
  std::shared_ptr<SwitchableTutorial> tutorial = std::make_shared<SwitchableTutorial>();
};

}  // namespace qJ::test
