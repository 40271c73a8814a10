#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "framework/scene/LoadingHelperBase.h"
#include "framework/singleton/GlobalSingleton.h"

namespace mv {

class ISwitchUi;

// The only way the game changes scene: it shows the loading page, passes through the empty
// scene "Transit", unloads unreferenced assets, loads the target, runs the target's loading
// helper and, half a second later, its finishing action. One switch at a time.
class SceneSwitcher : public qJ::GlobalSingleton<SceneSwitcher> {
 public:
  static constexpr int kTailWaits = 5;
  static constexpr float kTailWait = 0.1f;  // game seconds each

  bool isLoading = false;       // from the first stage of a switch until its finishing action
  float progress = 0.0f;        // the whole switch, 0..1; 1.1 once the loading steps are done
  std::string targetSceneName;  // the last scene asked for

  // Starts a switch to "Main" or "Loading". Refused (logged, nothing changed) while a switch is
  // under way, from the request until its finishing action has run, and for any other name.
  void EnterScene(const std::string& sceneName);
  bool IsSwitching() const { return switching_; }

 protected:
  // Once a frame while a switch runs, the loading page gets the progress.
  void OnFrame() override;

 private:
  eng::Routine EnterC(std::string sceneName, eng::Handle<LoadingHelperBase> helper);
  // Runs the helper's steps, mapping its progress onto the last share of the bar.
  eng::Routine PreLoad(LoadingHelperBase& helper);
  void DirtyClear();
  void OnFinished(const std::function<void()>& onFinished);
  // Ends a switch that cannot finish: logged, the flag cleared and the top bar unlocked.
  void Abandon(const std::string& why);
  ISwitchUi& Ui();

  bool switching_ = false;  // a switch is under way, its finishing action not yet run
};

}  // namespace mv
