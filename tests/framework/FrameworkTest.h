#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIButton.h"
#include "framework/FrameworkComponents.h"
#include "framework/scene/ILoadingHooks.h"
#include "framework/scene/ISwitchUi.h"
#include "framework/scene/MenuEntry.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {

// The loading page and top bar as a switch drives them, written down.
class RecordingSwitchUi : public mv::ISwitchUi {
 public:
  std::vector<float> progress;      // each frame's value, in order
  std::vector<double> times;        // the game time of each of those frames
  std::vector<std::string> events;  // "lock", "unlock", "clear", "show", "close"
  void SetTopBarCanPress(bool canPress) override { events.push_back(canPress ? "unlock" : "lock"); }
  void ClearPagesOnLoading() override { events.push_back("clear"); }
  void ShowLoadingPage() override { events.push_back("show"); }
  void UpdateLoadingProgress(float value) override {
    progress.push_back(value);
    times.push_back(eng::World::Current()->GetTime().GameTime());
  }
  void CloseAllPages() override { events.push_back("close"); }
};

// The later parts' loading hooks, written down with the game time of each call.
class RecordingLoadingHooks : public mv::ILoadingHooks {
 public:
  std::vector<std::string> calls;
  std::vector<mv::MenuEntry> menuEntries;
  double finishedAt = -1.0;                                      // game time of the last finishing hook
  std::function<void(mv::LoadingHelperBase&)> extraPlaySteps;  // what a test adds to the play list
  std::function<void()> onFinish;                                // runs inside either finishing hook

  bool IsGoodPhone() override { return true; }
  void BeforeMenuSteps() override {}
  void AddMenuSteps(mv::LoadingHelperBase&, bool) override {}
  void BeforePlaySteps() override {}
  void FinishMenu(const mv::MenuEntry& entry) override {
    menuEntries.push_back(entry);
    Finished("finish menu");
  }
  void AddPlaySteps(mv::LoadingHelperBase& helper, bool) override {
    if (extraPlaySteps) extraPlaySteps(helper);
  }
  void PlayerReady() override { calls.push_back("player ready"); }
  void FinishPlay() override { Finished("finish play"); }

 private:
  void Finished(const char* what) {
    calls.push_back(what);
    finishedAt = eng::World::Current()->GetTime().GameTime();
    if (onFinish) onFinish();
  }
};

// A headless world with the framework's components and the game's scenes, in the empty scene
// "Idle" (another empty scene, "Other", is there to switch to).
class FrameworkTest : public eng::test::EngineTest {
 protected:
  FrameworkTest() {
    RegisterFrameworkComponents(world.Registry());
    world.SetBuildList({"Start", "Main", "Loading", "Transit"});
    world.RegisterSceneBuilder("Idle", [](eng::World&) {});
    world.RegisterSceneBuilder("Other", [](eng::World&) {});
    world.LoadScene("Idle");
  }
  // Runs the click handlers of the widget-kit button the game's button set-up put on the object.
  static void Click(eng::SceneObject& object) {
    object.GetComponent<eng::UIButton>()->onClick.Invoke();
  }
  // Installs the recording stand-ins for the screens and the later loading hooks.
  void RecordSwitches() {
    world.SetService<mv::ISwitchUi>(ui);
    world.SetService<mv::ILoadingHooks>(hooks);
  }

  std::shared_ptr<RecordingSwitchUi> ui = std::make_shared<RecordingSwitchUi>();
  std::shared_ptr<RecordingLoadingHooks> hooks = std::make_shared<RecordingLoadingHooks>();
};

}  // namespace qJ::test
